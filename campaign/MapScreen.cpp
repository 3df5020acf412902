#include "campaign/MapScreen.h"

#include "campaign/DialogMiniMap.h"
#include "campaign/GameDialogLook.h"
#include "campaign/GameDialogs.h"
#include "campaign/GameState.h"
#include "campaign/IntroScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/TitleScreen.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/ChannelArray.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/ImageBank.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingScreen.h"
#include "shell/LogFile.h"
#include "shell/MainBody.h"
#include "shell/Records.h"
#include "shell/Profile.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Snapshot.h"
#include "table/Tutorial.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/ToolTip.h"
#include "toolkit/Vector.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

constexpr float Pi = 3.14159265358979f;

// The music of the map is the title's; it goes on when the player comes from the title, the intro or the shop.
bool KeepsMusic(const std::shared_ptr<TScreen>& from) {
	return from && (from == TitleScreen || from == IntroScreen || from == ShopScreen);
}

std::shared_ptr<TCheckBox> MakeBox(float x, int ticked) {
	const std::string path = Game->MenuPath;
	auto box = TCheckBox::Create(
	    TGameImage::Create(path + "CheckBox.png", -1, 0), TGameImage::Create(path + "CheckBoxMO.png", -1, 0),
	    TGameImage::Create(path + "CheckMark.png", -1, 0), x, static_cast<float>(TMapScreen::CHECKBOX_Y), ticked);
	box->SetSounds(SoundBank->Find("ButtonClick"), SoundBank->Find("ButtonMO"));
	return box;
}

void PlaySound(const std::shared_ptr<TGameSound>& sound, float volume) {
	if (sound && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, volume, 0);
}

// The text of a key in a font, scaled down to fit a width at a base scale, at the given place and alignment.
void DrawFitted(const std::string& text, float x, float y, float fit, float baseScale) {
	if (!FontHeader) return;
	const double width = FontHeader->StringWidth(text) * baseScale;
	const float scale = width > fit ? baseScale * fit / static_cast<float>(width) : baseScale;
	plat::SetScale(scale, scale);
	FontHeader->DrawAlignedWithShadow(text, x, y, 3, 1, 1);
	plat::SetScale(1, 1);
}

} // namespace

int TMapScreen::Load() {
	name = "map";
	// Start runs after the map has become the current screen, so where the player came from is kept here.
	CameFrom = Game->CurrentTScreen;
	Game->LoadingScreen->DrawLoading(1);
	if (!KeepsMusic(CameFrom)) Game->MusicLoad("title.ogg", 1);
	Game->FadeMusic = 0;
	Background = TGameImage::Create(Game->ImagePath + "Backgrounds/MapBackground.jpg", -1, 0);
	GoldBox = ImageBank->Find("GoldPanel", 0);
	TopPanel = ImageBank->Find("toppanel", 0);
	BottomPanel = TGameImage::Create(Game->ImagePath + "MapScreen/BottomPanel.png", -1, 0);

	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
	auto back = CreateCaptionButton(Menu, "Button", "back", "Button Back", 0, 0, 0, 1, nullptr, 0, 0);
	back->MoveTo(0, static_cast<float>(VirtualHeight - back->h + 2));
	auto shop = CreateCaptionButton(Menu, "ButtonLong", "shop", "button shop", 0, 0, 0, 1, nullptr, 0, 0);
	shop->MoveTo(static_cast<float>((VirtualWidth - shop->w) / 2), static_cast<float>(VirtualHeight - 201));

	RelaxedCheckBox = MakeBox(CHECKBOX0_X, 0);
	NormalCheckBox = MakeBox(CHECKBOX1_X, 0);
	HardCheckBox = MakeBox(CHECKBOX2_X, 0);
	HardCheckBox->_boxDisabledImage = TGameImage::Create(Game->MenuPath + "CheckBoxDisabled.png", -1, 0);
	HardCheckBox->_checkDisabledImage = TGameImage::Create(Game->MenuPath + "CheckMarkDisabled.png", -1, 0);
	HardCheckBox->disabledSound = SoundBank->Find("InvalidClick");
	ShowProgress();

	Invalid = SoundBank->Find("InvalidClick");
	ZoomInSound = SoundBank->Find("mapzoom");
	GoalDone = SoundBank->Find("goal_done");
	SlideDownSound = SoundBank->Find("SlideDown");
	ScrollX = ScrollY = 0;
	Zoom = TAnimation::Create(10, 0, 0, 0, 0);
	ZoomIn = 1;
	Scale = 1;
	fadeOutUI = 0;
	CreateLargeToolTip(toolTip, 0);
	if (toolTip) {
		toolTip->lastToolTip = -1;
		// Each mode is told in three written lines: the parchment holds four at full size, where two would shrink them.
		toolTip->maxLines = 4;
	}
	TGameScreen::ClearParticles();
	return 1;
}

int TMapScreen::ShowProgress() {
	const int timer = SaveData->timer;
	RelaxedCheckBox->state = timer == 2 ? 1 : 0;
	NormalCheckBox->state = timer == 0 ? 1 : 0;
	HardCheckBox->state = timer == 1 ? 1 : 0;
	SetCheckboxDisabledState();
	Level = Player->Level;
	LoadMapNodes();
	// The title under the map names the chapter the map works on, once the dots have said whether there is one: a new
	// campaign has none yet. A chapter read from a damaged profile may be any number; Start finds it out.
	LastMOIndex = ChapterOnMap(Level) ? Level - 1 : -1;
	return 0;
}

int TMapScreen::ChapterOnMap(int chapter) const {
	return chapter >= 1 && chapter <= Game->MaxLevels ? 1 : 0;
}

int TMapScreen::LoadMapNodes() {
	mapNodes = std::make_shared<TMapNodeList>();
	mapNodes->Init(0, 0);
	mapNodes->canClickCompleted = 0;
	mapNodes->showLockedNodes = 0;
	selectedNodeID = -1;
	mapNodes->soundMouseOver = SoundBank->Find("buttonMO");
	mapNodes->soundClick = SoundBank->Find("buttonclick");
	mapNodes->soundInvalid = SoundBank->Find("InvalidClick");
	mapNodes->lockedNode = ImageBank->Find("MapDot_grey", 0);
	mapNodes->unlockedNode = ImageBank->Find("MapDot_orange", 0);
	mapNodes->unlockedNodeCurrent = ImageBank->Find("MapDot_orange_glow", 0);
	mapNodes->completedNode = ImageBank->Find("MapDot_blue", 0);
	mapNodes->completedNodeCurrent = ImageBank->Find("MapDot_blue_glow", 0);
	// Each chapter's gem carries its number in white, a little below the middle; the last chapter's own pictures
	// need none.
	auto number = TLabel::CreateSpecial("", 0, 0, 3, 0, 0);
	number->BitmapFont = FontMediumStat;
	mapNodes->drawNodeIDLabel = number;
	mapNodes->drawNodeIDOffset = TPoint::Create(0, 2);
	// Without the chapter map the map is empty and a later save could lose the chapters' states.
	mapNodes->LoadRequired("Chapters.txt");
	SaveData->ApplyToChapterNodes(*mapNodes);
	// A new campaign has no current chapter yet: no dot is highlighted and no mini-map reopens. Nor has a hero whose
	// chapter the record holds locked (a profile edited by hand, or written while the map editor's changes stayed on
	// screen): its dot would glow as the current chapter yet refuse every click. The player picks an open chapter
	// instead; the file's word is not taken to open one.
	const TMapNodePtr heroChapter = mapNodes->FindNodeByID(Level);
	if ((mapNodes->CountUnlocked() < 2 && SaveData->CountSubLevelsUnlocked(Level) < 2) ||
	    (heroChapter && heroChapter->unlocked == 0)) {
		Level = -1;
		SaveData->hand = 0;
	}
	mapNodes->currentNodeIndex = Level;
	if (auto boss = mapNodes->FindNodeByID(11)) {
		boss->lockedNode = ImageBank->Find("MapDotBoss_grey", 0);
		boss->unlockedNode = ImageBank->Find("MapDotBoss", 0);
		boss->unlockedNodeCurrent = ImageBank->Find("MapDotBoss_glow", 0);
		boss->completedNode = ImageBank->Find("MapDotBoss_blue", 0);
		boss->completedNodeCurrent = ImageBank->Find("MapDotBoss_blue_glow", 0);
	}
	return 0;
}

int TMapScreen::Start() {
	TScreen::Start();
	if (Tutorial) {
		// The map may be the first screen to show a tip in this run: the arrows are looked up before any hand loads.
		Tutorial->SetImages();
		Tutorial->Clear();
	}
	if (!KeepsMusic(CameFrom)) Game->MusicPlay(1, 0, 0);
	// A chapter outside the campaign is damage, found out before anything clamps it into a chapter that exists.
	if (!SetClampAndPosition()) RecoverDamagedProfile();
	FixPlayerLevel();
	if (CameFrom == ShopScreen && Game->CurrentProfile) {
		std::cout << "Saving backup profile" << std::endl;
		Game->CurrentProfile->Backup();
	}
	CameFrom = nullptr;
	Game->IgnoreEscapeKey = 1;
	if ((reopenMiniMap || SaveData->hand > 0) && Level > 0) {
		reopenMiniMap = 0;
		selectedNodeID = Level;
		LevelSelected(Level);
	}
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 0, nullptr, 0, 0, nullptr);
	Game->FixedRateLogic->Init();
	return 1;
}

int TMapScreen::SetClampAndPosition() {
	// The opening position is the hero's chapter's; a chapter that names no dot on the map cannot be shown.
	if (!ChapterOnMap(Player->Level)) return 0;
	// The map opens at its top-left corner whatever the chapter: the slide in runs from there towards the middle,
	// no further than the picture reaches.
	SlideInYDist = std::max(VirtualHeight / 2.0f, static_cast<float>(VirtualHeight - (Background ? Background->h : 0)));
	return 1;
}

int TMapScreen::RecoverDamagedProfile() {
	const auto profile = Game->CurrentProfile;
	ShowError("Profile " + (profile ? profile->Name : Game->ProfileName) + " is corrupt.", 0, 1);
	if (profile && profile->LoadBackup()) {
		// The backup's hero and progress replace the damaged ones, as when the profile is chosen anew.
		Player->ReadProfile(profile, 0);
		SaveData->handSnapshot->ApplyToCurrentState();
	} else {
		// Without a usable backup the hero goes on from the first chapter; the chapters opened so far stay open. The
		// next save writes over the damaged file, so it is kept aside first.
		const std::string kept = profile ? profile->KeepDamagedFile() : "";
		const std::string goesOn = "the hero goes on from the first chapter.";
		ShowError(kept.empty() ? "No backup profile could be loaded; " + goesOn
		                       : "No backup profile could be loaded. The damaged profile was kept as " +
		                             plat::StripDir(kept) + ", and " + goesOn,
		          0, 1);
	}
	const bool mended = !ChapterOnMap(Player->Level);
	if (mended) Player->Level = 1;
	FixPlayerLevel();
	// The mended chapter is stored at once, since a close on the map does not save and every later start would
	// otherwise find the damage again.
	if (mended) Player->WriteProfile(profile);
	ShowProgress();
	return SetClampAndPosition();
}

int TMapScreen::PostFadeIn() {
	// A long slide down the map is heard, a deeper whoosh than the sound's own.
	if (SlideInYDist < -300 && SlideDownSound && Game->Channels) {
		const float pitch = SlideDownSound->pitch;
		SlideDownSound->pitch = 0.75f;
		Game->Channels->PlayGameSound(SlideDownSound, nullptr, 1, 0);
		SlideDownSound->pitch = pitch;
	}
	return AnimateUnlockedNodes();
}

int TMapScreen::AnimateUnlockedNodes() {
	int played = 0;
	if (NewlyUnlockedChapter != 0) {
		auto node = mapNodes ? mapNodes->FindNodeByID(NewlyUnlockedChapter) : nullptr;
		if (node && node->unlocked == 1 && node->coords) {
			CreateMapNodeUnlockEffect(EffectParticles, static_cast<int>(std::lround(node->coords->X)),
			                          static_cast<int>(std::lround(node->coords->Y)));
			if (NewlyUnlockedChapter == 1 && Tutorial) Tutorial->ShowChapter1Arrow();
			played = 1;
		}
	}
	NewlyUnlockedChapter = 0;
	if (played) PlaySound(GoalDone, 1);
	return 0;
}

int TMapScreen::FixPlayerLevel() {
	Player->Level = std::min(Player->Level, Game->MaxLevels);
	Player->Unlocked = std::min(Player->Unlocked, Game->MaxLevels);
	return 0;
}

int TMapScreen::SetCheckboxDisabledState() {
	if (HardCheckBox) HardCheckBox->disabled = SaveData->hand > 0 && SaveData->timer != 1 ? 1 : 0;
	return 0;
}

float TMapScreen::GetUIAlpha() const {
	return Zoom ? Zoom->GetRatio() * 2 - 1 : 1;
}

int TMapScreen::Logic() {
	if (EffectParticles) EffectParticles->Manage();
	if (Tutorial) Tutorial->Manage();
	if (Game->GameFade->Active) {
		ManageToolTip(0);
		return 0;
	}
	if (AbortChapterDialog) {
		const int r = AbortChapterDialog->Manage();
		if (r != 0) {
			AbortChapterDialog->Kill();
			AbortChapterDialog.reset();
			Menu->ClearStates();
			Menu->ManageNoSound(0, 0);
			if (r == 1)
				AbortChapter();
			else
				mapNodes->currentNodeIndex = Level;
		}
		ManageToolTip(0);
		return 0;
	}
	if (ManageMiniMap()) return 0;
	TScreen::Logic();

	// Once a hand is chosen the map only zooms into its chapter, and leaves for the hand when the zoom ends.
	if (ZoomIn == 0) {
		if (Zoom->Manage() && !Game->GameFade->Active) {
			TGameState::ResetChapterFlags();
			Game->DestinationTScreen = GameScreen;
			Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
		}
		Scale = 1 + std::sin(Pi / 2 * Zoom->GetRatioInv());
		ManageToolTip(0);
		return 0;
	}
	Scale = 1;
	ManageCheckBoxes();
	CheckMapNodes();
	ManageToolTip(1);

	if (GameKeyHit(plat::VK_ESCAPE)) {
		if (auto back = Menu->FindButton("back")) back->SimulateClick();
		Close();
		return 0;
	}
	if (Menu->Clicked("back")) {
		Close();
	} else if (Menu->Clicked("shop")) {
		Player->WriteProfile(Game->CurrentProfile);
		TShopScreen::Open(MapScreen, 0);
	}
	return 1;
}

int TMapScreen::ManageCheckBoxes() {
	// Exactly one box stays ticked: unticking Relaxed or Hard falls back to Normal, unticking Normal to Relaxed.
	auto set = [this](int timer) {
		SaveData->timer = timer;
		RelaxedCheckBox->state = timer == 2 ? 1 : 0;
		NormalCheckBox->state = timer == 0 ? 1 : 0;
		HardCheckBox->state = timer == 1 ? 1 : 0;
	};
	if (RelaxedCheckBox->Logic()) set(RelaxedCheckBox->state ? 2 : 0);
	if (NormalCheckBox->Logic()) set(NormalCheckBox->state ? 0 : 2);
	if (HardCheckBox->Logic()) set(HardCheckBox->state ? 1 : 0);
	return 0;
}

int TMapScreen::ManageToolTip(int show) {
	if (!toolTip) return 0;
	if (!show) {
		toolTip->Collide(0, 0, 0);
		toolTip->lastToolTip = -1;
		return 0;
	}
	const float mx = Game->Mouse ? Game->Mouse->x : -1, my = Game->Mouse ? Game->Mouse->y : -1;
	const int h = RelaxedCheckBox->GetHeight() + 1;
	std::string key;
	int id = 0;
	// Each box has a tip id of its own: a pointer that goes from one box straight on to the next starts a new wait,
	// and the tip there takes that box's text once the old one has faded.
	const struct {
		int x, w;
		const char* key;
		int id;
	} areas[] = {{CHECKBOX0_X, 125, "Mode Relaxed", 5},
	             {CHECKBOX1_X, 125, "Mode Normal", 6},
	             {CHECKBOX2_X, 150, "Mode Hard", 7}};
	for (const auto& area : areas)
		if (mx >= area.x && mx < area.x + area.w && my >= CHECKBOX_Y && my < CHECKBOX_Y + h)
			key = area.key, id = area.id;
	const bool tipMayMove = toolTip->CanSetText();
	if (key.empty())
		toolTip->CollideWrapper("", 0, 0);
	else
		toolTip->CollideWrapper(GameText->FindString(key), id, 0);
	// Above the pointer the tip would cover the top of the boxes and their words: it stands clear above their row.
	if (!key.empty() && tipMayMove && toolTip->image)
		toolTip->y = static_cast<float>(CHECKBOX_Y - MODE_TIP_GAP - toolTip->image->h);
	return 0;
}

int TMapScreen::CheckMapNodes() {
	selectedNodeID = mapNodes->Manage();
	// What the editor's keys open or complete is what the campaign saves, and it is saved at once, as play saves a
	// hand's result: a chapter opened only on screen would let the hero into a chapter the profile still holds locked,
	// and one opened only in memory would be lost to a close of the window.
	if (mapNodes->editorMode && SaveData->UpdateFromChapterNodes(*mapNodes) > 0)
		Player->WriteProfile(Game->CurrentProfile);
	LastMOIndex = (mapNodes->MOIndex > 0 ? mapNodes->MOIndex : Level) - 1;
	if (selectedNodeID <= 0) return 0;
	if (Tutorial) Tutorial->FadeTips(0);
	if (selectedNodeID != Player->Level && SaveData->hand > 0) {
		AbortChapterDialog = CreateConfirmDialog(GameText->FindString("Abort Chapter"));
		SetupDialogHeader(*AbortChapterDialog, GameText->FindString("Abort Chapter Header"), 270, VirtualWidth / 2,
		                  395);
		return 0;
	}
	LevelSelected(selectedNodeID);
	LastMOIndex = Level - 1;
	return 0;
}

int TMapScreen::LevelSelected(int chapter) {
	Player->Level = chapter;
	Level = chapter;
	if (miniMapDialog) miniMapDialog->Kill();
	miniMapDialog = CreateMiniMapDialog(chapter);
	return 0;
}

int TMapScreen::ManageMiniMap() {
	if (!miniMapDialog) return 0;
	const int r = miniMapDialog->Manage();
	if (r != 0) {
		const int hand = miniMapDialog->selectedNodeID;
		miniMapDialog->Kill();
		miniMapDialog.reset();
		Menu->ClearStates();
		Menu->ManageNoSound(0, 0);
		if (r == 2) {
			RestartChapter();
		} else if (hand < 1) {
			selectedNodeID = -1;
			mapNodes->clickedNodeIndex = -1;
		} else {
			SubLevelSelected(hand);
		}
	}
	ManageToolTip(0);
	return 1;
}

int TMapScreen::SubLevelSelected(int hand) {
	Player->Level = Level;
	SaveData->hand = hand;
	std::cout << "Playing Level " << Level << "-" << hand << std::endl;
	// A chapter begun now keeps its starting state for a restart; every hand keeps its own for a retry.
	if (SaveData->CountSubLevelsUnlocked(Level) > 0 && hand == 1 && SaveData->GetSubLevelUnlocked(Level, 1) == 1)
		SaveData->chapterSnapshot->FillFromCurrentState();
	SaveData->handSnapshot->FillFromCurrentState();
	Player->WriteProfile(Game->CurrentProfile);
	Zoom = TAnimation::Create(500, 1, 0, 0, 0);
	Zoom->Start();
	ZoomIn = 0;
	LastX = static_cast<int>(std::lround(ScrollX));
	LastY = static_cast<int>(std::lround(ScrollY));
	if (auto back = Menu->FindButton("back")) back->Active = 0;
	PlaySound(ZoomInSound, 1);
	fadeOutUI = 1;
	selectedNodeID = Level;
	return 0;
}

int TMapScreen::RollBackChapter(const char* what) {
	SaveData->hand = 0;
	SaveData->chapterHealth = SaveData->maxHealth;
	SaveData->SpendGold(SaveData->chapterGold);
	std::cout << what << Level << std::endl;
	SaveData->RollbackChapterItemDrops();
	SaveData->chapterSnapshot->ApplyToCurrentState();
	SaveData->handSnapshot->FillFromCurrentState();
	return 0;
}

int TMapScreen::AbortChapter() {
	if (LogFile) LogFile->Log(19, Level, 0, nullptr, "", -1);
	RollBackChapter("Aborting Chapter ");
	LevelSelected(selectedNodeID);
	SetCheckboxDisabledState();
	return 0;
}

int TMapScreen::RestartChapter() {
	if (LogFile) LogFile->Log(25, Level, 0, nullptr, "", -1);
	RollBackChapter("Restarting Chapter ");
	LevelSelected(Level);
	SetCheckboxDisabledState();
	return 0;
}

int TMapScreen::Close() {
	Player->WriteProfile(Game->CurrentProfile);
	Game->DestinationTScreen = TitleScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, nullptr, 0, 0, nullptr);
	return 0;
}

int TMapScreen::SetEscDestination() {
	Game->DestinationTScreen = TitleScreen;
	return 0;
}

int TMapScreen::CalcScrollCoords() {
	auto node = mapNodes ? mapNodes->FindNodeByID(selectedNodeID) : nullptr;
	if (!node || !node->coords || !Background) return 0;
	const float w = static_cast<float>(Background->w), h = static_cast<float>(Background->h);
	const float tx = std::clamp(VirtualWidth / 2.0f - 2 * node->coords->X, -(2 * w - VirtualWidth), 0.0f);
	const float ty = std::clamp(VirtualHeight / 2.0f - 2 * node->coords->Y, -(2 * h - VirtualHeight), 0.0f);
	const float r = std::sin(Pi / 2 * Zoom->GetRatioInv());
	ScrollX = LastX - r * (LastX - tx);
	ScrollY = LastY - r * (LastY - ty);
	return 0;
}

int TMapScreen::Draw() {
	if (Zoom && Zoom->Active && ZoomIn == 0) CalcScrollCoords();
	plat::SetBlend(plat::SOLIDBLEND);
	plat::SetScale(Scale, Scale);
	if (Background) Background->Draw(ScrollX, ScrollY, 0, nullptr);
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetScale(1, 1);
	mapNodes->scale = Scale;
	mapNodes->SetOffset(ScrollX, ScrollY);
	mapNodes->Draw();

	const float a = fadeOutUI ? std::max(0.0f, GetUIAlpha()) : 1.0f;
	plat::SetAlpha(a);
	if (TopPanel) TopPanel->Draw((VirtualWidth - TopPanel->w) / 2.0f, 0, 0, nullptr);
	if (BottomPanel)
		BottomPanel->Draw((VirtualWidth - BottomPanel->w) / 2.0f,
		                  static_cast<float>(VirtualHeight - BottomPanel->h + 43), 0, nullptr);
	SetTextShadow(1, 1, 0.6f);
	const struct {
		const std::shared_ptr<TCheckBox>& box;
		const char* key;
	} boxes[] = {{RelaxedCheckBox, "Button Relaxed"}, {NormalCheckBox, "Button Normal"}, {HardCheckBox, "Button Hard"}};
	// Every label at one size: the longest one fitted into 100 pixels.
	double widest = 1;
	if (FontLevelEnd)
		for (const auto& entry : boxes)
			widest = std::max(widest, FontLevelEnd->StringWidth(GameText->FindString(entry.key)));
	const float scale = static_cast<float>(std::min(0.75, 100 / widest));
	for (const auto& entry : boxes) {
		if (FontLevelEnd) {
			const std::string text = GameText->FindString(entry.key);
			const double hh = std::round(FontLevelEnd->StringHeightAccurate("ABC123"));
			const double d = (hh - hh * scale) / 2 - 6;
			if (entry.box == HardCheckBox)
				HardCheckBox->disabled ? plat::SetColor(150, 150, 150) : plat::SetColor(255, 255, 255);
			else
				plat::SetColor(220, 220, 220);
			plat::SetScale(scale, scale);
			FontLevelEnd->DrawAlignedWithShadow(text, entry.box->x + 48, entry.box->y + 10 + d, 0, 1, 1);
			plat::SetScale(1, 1);
			plat::SetColor(255, 255, 255);
		}
		entry.box->Draw();
	}
	Menu->SetAlpha(a);
	Menu->Draw(0, 0);
	plat::SetColor(220, 220, 220);
	DrawFitted(GameText->FindString("Map Header"), VirtualWidth / 2.0f, 43, 450, 0.75f);
	if (LastMOIndex + 1 > 0) {
		const std::string n = std::to_string(LastMOIndex + 1);
		DrawFitted(n + " - " + GameText->FindString("Chapter " + n), VirtualWidth / 2.0f, VirtualHeight - 67.0f, 450,
		           0.6f);
	}
	plat::SetColor(255, 255, 255);
	if (GoldBox) GoldBox->Draw(0, 0, 0, nullptr);
	Player->DrawBankedCoins(77, 26);
	plat::SetAlpha(1);
	if (EffectParticles) EffectParticles->Draw();
	if (Tutorial) Tutorial->Draw();
	if (miniMapDialog) miniMapDialog->Draw();
	if (AbortChapterDialog) AbortChapterDialog->Draw();
	if (toolTip) toolTip->Draw();
	return 0;
}

int TMapScreen::Kill() {
	TScreen::Kill();
	Background = GoldBox = BottomPanel = TopPanel = nullptr;
	Invalid = ZoomInSound = GoalDone = SlideDownSound = nullptr;
	RelaxedCheckBox = NormalCheckBox = HardCheckBox = nullptr;
	Zoom = nullptr;
	toolTip = nullptr;
	if (mapNodes) mapNodes->Kill();
	mapNodes = nullptr;
	return 0;
}
