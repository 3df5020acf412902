#include "campaign/TitleScreen.h"

#include "campaign/CreditsScreen.h"
#include "campaign/DialogMoreGames.h"
#include "campaign/GameDialogs.h"
#include "campaign/GameFinishedScreen.h"
#include "campaign/GameState.h"
#include "campaign/IntroScreen.h"
#include "campaign/MapScreen.h"
#include "campaign/OptionsScreen.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "effects/ParticleList.h"
#include "shell/Achievements.h"
#include "shell/DrawHelpers.h"
#include "shell/FileHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "shell/Records.h"
#include "shell/ResourceLoading.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "table/Snapshot.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogTextInput.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/PlayerManager.h"
#include "toolkit/TextInput.h"

#include <string>
#include <vector>

namespace {

// Places a button of the main column: centred on the column's axis, right of the screen's middle.
void PlaceInColumn(const std::shared_ptr<TButton>& button, float y) {
	if (!button) return;
	button->MoveTo(static_cast<float>(VirtualWidth / 2 - button->w / 2 + TTitleScreen::BUTTON_OFFSET_X), y);
}

// The web pages the title leaves open when the program ends: each of the three games of the more-games dialog has
// its store page, used while the achievement service's switch is on, and its maker's page; the newsletter has one.
struct GamePages {
	const char* store;
	const char* maker;
};
constexpr GamePages MoreGamesPages[3] = {
    {"https://store.brimhallow.example/murkglove", "https://brimhallow.example/games/murkglove"},
    {"https://store.brimhallow.example/pemberwick", "https://brimhallow.example/games/pemberwick"},
    {"https://store.brimhallow.example/wispcombe", "https://brimhallow.example/games/wispcombe"},
};
constexpr const char* NewsletterPage = "https://brimhallow.example/newsletter";

// Game n (1..3) of the more-games dialog; the branding file's address stands in for the maker's pages.
std::string MoreGamesPage(int n) {
	const GamePages& pages = MoreGamesPages[n - 1];
	if (SteamEnabled) return pages.store;
	return HBUrl.empty() ? pages.maker : HBUrl;
}

// The look of the menu's captioned buttons, and the exit button's pictures.
constexpr const char* LongButtonPicture = "ButtonLong";
constexpr const char* ExitButtonPicture = "close";
constexpr const char* ExitButtonPressed = "CloseDown";

// A top-edge button whose two-line caption wraps at 168 pixels.
std::shared_ptr<TButton> CreateCornerButton(const std::shared_ptr<TMenu>& menu, const std::string& name,
                                            const std::string& key) {
	auto button = CreateCaptionButton(menu, LongButtonPicture, name, key, 0, 0, 196, 1, nullptr, 0, 0);
	if (button->Caption) {
		button->Caption->WordWrap = 168;
		button->Caption->PreCalcWordWrap();
	}
	return button;
}

} // namespace

int TTitleScreen::PreStart() {
	if (Game->CurrentTScreen != Game->LoadingScreen) LoadSpecial(0, RestartMusicTest());
	StartSpecial(RestartMusicTest());
	return 0;
}

int TTitleScreen::LoadSpecial(int firstLoad, int restartMusic) {
	name = "title";
	// The branding file decides whether the menu offers more games and where that button leads.
	TDemoGeneric::ReadURLsfile();
	if (firstLoad == 0) Game->LoadingScreen->DrawLoading(1);
	if (restartMusic) Game->MusicLoad("title.ogg", 1);
	Game->FadeMusic = 1;
	ForegroundImage = TGameImage::Create(Game->ImagePath + "TitleScreen/foreground.png", -1, 0);

	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
	auto play =
	    CreateCaptionButton(Menu, LongButtonPicture, "play", "Button Start Game", 0, 0, 196, 1, nullptr, 0, 0);
	play->OKButton = 1;
	auto change = CreateCaptionButton(Menu, LongButtonPicture, "changeplayer", "Button Change Player", 0, 0, 196, 1,
	                                  nullptr, 0, 0);
	auto options =
	    CreateCaptionButton(Menu, LongButtonPicture, "titleoptions", "Button Options", 0, 0, 196, 1, nullptr, 0, 0);
	auto exit = Menu->AddQuick(ExitButtonPicture, "exit");
	exit->LoadMouseClick(ExitButtonPressed, 350);
	exit->SetFixedGlowOnMO(0.2f, 0.007f, 0);
	auto moreGames = CreateCornerButton(Menu, "moregames", "Button More Games");
	auto newsletter = CreateCornerButton(Menu, "newsletter", "Button Newsletter");
	for (const auto& button : Menu->Buttons)
		button->CaptionDownOffsetX = button->CaptionDownOffsetY = 2;
	Menu->Centre();

	y = static_cast<float>(VirtualHeight - 280 + BUTTON_OFFSET_Y);
	PlaceInColumn(play, y);
	y = play->y + 50 + play->h / 2.0f;
	PlaceInColumn(options, y);
	y = options->y + 50 + options->h / 2.0f;
	PlaceInColumn(change, y);
	x = static_cast<float>(VirtualWidth - exit->w - 2);
	exit->MoveTo(x, 2);
	// Without the branding file's word the more-games button stays off the screen; the newsletter keeps its place.
	x = static_cast<float>(VirtualWidth - moreGames->w - 81);
	moreGames->MoveTo(x, -2);
	moreGames->visible = moreGames->Active = ShowMoreGames != 0 ? 1 : 0;
	x -= static_cast<float>(newsletter->w);
	newsletter->MoveTo(x, -2);

	WelcomeFont = LabelFont = FontGUI;
	if (firstLoad) PromptForNameOrLoadProfile();
	return 0;
}

std::vector<std::string> TTitleScreen::MenuPicturePaths() {
	const std::string captioned = LongButtonPicture, exit = ExitButtonPicture;
	std::vector<std::string> paths;
	// As the menu loads them: a button's picture, its mouse-over one where there is one, its pressed one.
	for (const std::string& file : {captioned, captioned + "MO", captioned + "Down", exit, exit + "MO",
	                                std::string(ExitButtonPressed)}) {
		const std::string path = Game->MenuPath + file + ".png";
		if (FileExists(path)) paths.push_back(path);
	}
	return paths;
}

int TTitleScreen::StartSpecial(int playMusic) {
	TScreen::Start();
	Game->DrawWidescreenBorders = 1;
	if (playMusic) Game->MusicPlay(1, 0, 0);
	if (EnterName)
		EnterName->Start();
	else
		SetupWelcome();
	Game->LoadingScreen->LoadingY = VirtualHeight / 2;
	Game->IgnoreEscapeKey = 1;
	Game->GameFade->Init(300, 0, nullptr, 0, 0, nullptr);
	Game->FixedRateLogic->Init();
	return 0;
}

int TTitleScreen::RestartMusicTest() {
	const auto& current = Game->CurrentTScreen;
	return current && (current == GameScreen || current == GameFinishedScreen || current == CreditsScreen) ? 1 : 0;
}

int TTitleScreen::PromptForNameOrLoadProfile() {
	if (Game->ProfileFolderInUse()) {
		if (!Game->ProfileName.empty()) {
			LoadCurrentProfile();
		} else if (const std::vector<std::string> names = ListProfileNames(); !names.empty()) {
			// Settings made anew (the file was lost) remember no player while players are there: the first of
			// them is chosen and remembered, as the player manager does when the current player is gone.
			SelectProfile(names.front());
		}
		// A hand left unfinished when the program last ended counts as not played.
		if (Game->CurrentProfile && SaveData && SaveData->handSnapshot) SaveData->handSnapshot->ApplyToCurrentState();
		if (Game->CurrentProfile) return 0;
	}
	return SetupPrompt();
}

int TTitleScreen::SetupPrompt() {
	EnterName = CreateEnterNameDialog(0);
	return 0;
}

int TTitleScreen::SetupWelcome() {
	if (!Game->CurrentProfile) return 0;
	SetPlayButtonCaption();
	Welcome = TLabel::CreateSpecial(GameText->FindString("Welcome") + " " + Game->CurrentProfile->Name,
	                                static_cast<float>(VirtualWidth / 2 + BUTTON_OFFSET_X),
	                                static_cast<float>(VirtualHeight - 313 + BUTTON_OFFSET_Y), 1, 0, 1);
	Welcome->Scale = WelcomeFontScale;
	Welcome->Color = TColor::Create(220, 220, 220, 1);
	Welcome->BitmapFont = WelcomeFont;
	Welcome->FitToWidth(280);
	Welcome->CalcSize();
	return 1;
}

int TTitleScreen::SetPlayButtonCaption() {
	auto play = Menu ? Menu->FindButton("play") : nullptr;
	if (!play || !play->Caption) return 0;
	const bool continuing = Game->CurrentProfile && SaveData && SaveData->GetSubLevelUnlocked(1, 1) == 2;
	play->Caption->Text = GameText->FindString(continuing ? "continue" : "Button Start Game");
	play->Caption->AutoScale(196);
	play->Caption->CalcSize();
	return 0;
}

int TTitleScreen::Logic() {
	if (ManageDialogs() == 0) return 0;
	TScreen::Logic();
	if (Game->GameFade->Active) return 1;
	if (Menu->Clicked("changeplayer")) ShowPlayerManager();
	if (Menu->Clicked("play")) {
		GameStart();
		ShowResumeDialog();
	}
	if (Menu->Clicked("titleoptions")) {
		// The options come back here when they close.
		Game->GameFade->Init(300, 1, nullptr, 0, 0, nullptr);
		Game->DestinationTScreen = OptionsScreen;
		if (OptionsScreen) OptionsScreen->Destination = TitleScreen;
	}
	if (Menu->Clicked("moregames")) MoreGamesDialog = CreateMoreGamesDialog();
	if (Menu->Clicked("newsletter")) NewsletterButtonClicked();
	if (GameKeyHit(plat::VK_ESCAPE)) {
		if (auto exit = Menu->FindButton("exit")) exit->SimulateClick();
		StartClose();
		return 0;
	}
	if (Menu->Clicked("exit")) StartClose();
	return 1;
}

int TTitleScreen::ManageDialogs() {
	if (EnterName) {
		const int r = EnterName->Manage();
		if (r == 1) {
			const std::string typed = EnterName->TextInput ? EnterName->TextInput->Text : "";
			SelectProfile(typed);
			SetupWelcome();
			EnterName->Kill();
			EnterName.reset();
			// The prompt held the game's keys while the name was typed; the menu takes them back.
			Game->BlockKeys = 0;
			FlushInput();
		}
		if (r != 0) {
			if (EnterName && r != 1) {
				// The prompt for another player was cancelled: the current player stays.
				EnterName->Kill();
				EnterName.reset();
				Game->BlockKeys = 0;
			}
			Menu->ManageNoSound(0, 0);
		}
		if (EnterName && EnterName->Active) return 0;
		if (r != 0) return 0;
	}
	if (PlayerManager) {
		// Accepted or cancelled, the current player may have changed (a new one, another one, or the first listed
		// after the current one was deleted): the greeting and the play button follow.
		if (PlayerManager->Manage() != 0) {
			PlayerManager->Kill();
			PlayerManager.reset();
			SetupWelcome();
			Menu->ClearStates();
			Menu->ManageNoSound(0, 0);
			Game->IgnoreEscapeKey = 1;
		} else {
			Menu->ManageFixedGlowOnly();
		}
		return 0;
	}
	// The exit question and the more-games list take every tick while they are open; the menu only glows meanwhile
	// and settles quietly on the tick they close.
	const auto answer = [this](auto& dialog) {
		const int r = dialog->Manage();
		if (r == 0) {
			Menu->ManageFixedGlowOnly();
			return 0;
		}
		dialog->Kill();
		dialog.reset();
		Menu->ClearStates();
		Menu->ManageNoSound(0, 0);
		return r;
	};
	if (ExitDialog) {
		if (answer(ExitDialog) == 1) Close();
		return 0;
	}
	if (MoreGamesDialog) {
		const int r = answer(MoreGamesDialog);
		if (r >= 11 && r <= 13) {
			ExitURL = MoreGamesPage(r - 10);
			Close();
		}
		return 0;
	}
	// A closing dialog hands Esc back to the shell; on the title Esc is the menu's own (the exit question).
	Game->IgnoreEscapeKey = 1;
	return 1;
}

int TTitleScreen::GameStart() {
	Player->Load();
	// A chapter beyond the campaign is left as read: it marks a damaged profile, which the map reports and replaces
	// by its backup, where resetting it here would save the hero back in the first chapter without a word.
	Player->ReadProfile(Game->CurrentProfile, 0);
	TGameState::ResetChapterFlags();
	return 0;
}

int TTitleScreen::ShowResumeDialog() {
	return ShowGameScreen();
}

int TTitleScreen::ShowGameScreen() {
	Player->AddDefaultItemDrops();
	if (Player->Level == 1 && SaveData->hand <= 0 && !SaveData->CurrentChapterIsComplete()) {
		NewlyUnlockedChapter = 1;
		NewlyUnlockedNodes.clear();
		NewlyUnlockedNodes.push_back(TIntObject::Create(1));
		if (Game->IntroShow) {
			Game->DestinationTScreen = IntroScreen;
			Game->GameFade->Init(300, 1, Game->MusicChannel, 0, 0, nullptr);
			return 0;
		}
	}
	Game->DestinationTScreen = MapScreen;
	Game->GameFade->Init(300, 1, nullptr, 0, 0, nullptr);
	return 0;
}

int TTitleScreen::ShowPlayerManager() {
	CurrentName = Game->CurrentProfile ? Game->CurrentProfile->Name : "";
	PlayerManager = CreatePlayerManager();
	return 0;
}

int TTitleScreen::StartClose() {
	ExitDialog = CreateConfirmDialog(GameText->FindString("Game Exit"));
	return 0;
}

int TTitleScreen::NewsletterButtonClicked() {
	ExitURL = NewsletterPage;
	return Close();
}

int TTitleScreen::Close() {
	Game->DestinationTScreen = Game->ExitScreen;
	Game->GameFade->Init(300, 1, Game->MusicIsPlaying() ? Game->MusicChannel : nullptr, 1, 0, nullptr);
	return 0;
}

int TTitleScreen::DrawWelcome() {
	if (Welcome) Welcome->Draw(0, 0, 1);
	return 0;
}

int TTitleScreen::Draw() {
	if (ForegroundImage) ForegroundImage->Draw(0, 0, 0, nullptr);
	if (Menu) Menu->Draw(0, 0);
	if (LabelFont && GameText) {
		SetTextShadow(1, 1, 0.6f);
		plat::SetScale(0.8f, 0.8f);
		plat::SetColor(255, 255, 255);
		const std::string notice = GameText->FindString("Copyright");
		LabelFont->DrawAlignedWithShadow(notice, 7, VirtualHeight - LabelFont->StringHeightAccurate(notice) * 0.8, 0, 1,
		                                 1);
		LabelFont->DrawAlignedWithShadow("V" + GameVersion, VirtualWidth - 6.0, VirtualHeight - 25.0, 2, 1, 1);
		plat::SetScale(1, 1);
	}
	DrawWelcome();
	if (EnterName) EnterName->Draw();
	if (PlayerManager) PlayerManager->Draw();
	if (ExitDialog) ExitDialog->Draw();
	if (MoreGamesDialog) MoreGamesDialog->Draw();
	const bool dialogActive = (EnterName && EnterName->Active) || (PlayerManager && PlayerManager->Active) ||
	                          (ExitDialog && ExitDialog->Active) || (MoreGamesDialog && MoreGamesDialog->Active);
	if (!dialogActive && EffectParticles) EffectParticles->Draw();
	return 0;
}

int TTitleScreen::Kill() {
	TScreen::Kill();
	ForegroundImage = nullptr;
	LabelFont = WelcomeFont = nullptr;
	Welcome = nullptr;
	if (PlayerManager) PlayerManager->Kill();
	PlayerManager = nullptr;
	TGameScreen::ClearParticles();
	return 0;
}
