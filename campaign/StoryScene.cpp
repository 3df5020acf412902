// Playing one story scene over the play screen: the fade in, the figures sliding on, the bubbles one click at a
// time, the figures leaving, the fade out, and what follows (the hand's intro, or the chapter's next screen).

#include "campaign/StoryMode.h"

#include "campaign/LevelDialogs.h"
#include "campaign/StoryCharacter.h"
#include "duel/ItemDropList.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "shell/ChannelArray.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/LogFile.h"
#include "shell/Profile.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/MousePointer.h"

namespace {

// Show and ShowCharacter call this last, after they have created their images, so the logic clock
// starts again once that work is done.
void RestartLogicClock() {
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
}

// Without a sound bank, channels or a sound of that name the call does nothing, so a missing sound
// never holds up a scene.
void PlaySound(const std::string& name, float volume) {
	if (!SoundBank || !Game->Channels) return;
	if (auto sound = SoundBank->Find(name)) Game->Channels->PlayGameSound(sound, nullptr, volume, 0);
}

std::shared_ptr<TButton> SkipButton() {
	return GameScreen ? GameScreen->SkipStoryButton : nullptr;
}

} // namespace

// Maps 1 to 1 and 0.5 to 0.45, and gives 0 for any x up to 1/11. A fade-out drawn with it is
// therefore fully gone shortly before its counter runs out.
float TStoryMode::TweakAlpha(float x) {
	return std::max(0.0f, 1.1f * x - 0.1f);
}

// Only prepares the fade in. The first command is picked by InitCharacters when Manage sees the
// counter reach zero, and the skip button, though visible from here on, is made active at that
// same moment.
int TStoryMode::Show(int chapterNumber, int start) {
	chapter = chapterNumber;
	chapterStart = start;
	enabled = 1;
	fadeLength = fadeCounter = Game->CalcAnimLength(FADE_TIME);
	fadeDirection = 1;
	// Draw returns at once while this flag is set, and Close may have left it set after an earlier
	// chapter-end scene.
	gameScreenFadingOut = 0;
	if (auto skip = SkipButton()) {
		skip->AlwaysDraw = 1;
		skip->visible = 1;
	}
	ShowClickToContinue = 1;
	LoadDialogs();
	PlayStoryMusic();
	RestartLogicClock();
	return 0;
}

int TStoryMode::LoadDialogs() {
	dialogLeft = TGameImage::Create(Game->ImagePath + "Dialogs/DialogLeft.png", -1, 1);
	dialogRight = TGameImage::Create(Game->ImagePath + "Dialogs/DialogLeft.png", -1, 1);
	return 0;
}

int TStoryMode::KillDialogs() {
	dialogLeft.reset();
	dialogRight.reset();
	return 0;
}

// The first command's music stands for the whole scene; names on later commands are not looked at
// here. An empty name starts nothing.
int TStoryMode::PlayStoryMusic() {
	auto scene = SceneCommands(chapter, chapterStart);
	if (!scene.empty() && !scene[0]->music.empty()) {
		Game->MusicLoad(scene[0]->music + ".ogg", 1);
		Game->MusicPlay(1, 0, 0);
	}
	return 0;
}

// Runs one logic tick: first the fade, then the skip button, then the figures. The figures wait
// for fadeCounter to be exactly 0, which is why an expired counter is set to 0 and not left
// negative.
int TStoryMode::Manage() {
	auto skip = SkipButton();
	if (fadeCounter > 0) {
		fadeCounter -= LogicDelta;
		// While the scene fades out, r falls from 1 to 0 and the music falls with it; before a
		// hand the speech channel rises by the same measure. With r at 0.25 and both volumes at
		// 80, music is at 0.2 and speech at 0.6.
		if (fadeDirection == 0 && fadeLength > 0) {
			const float r = std::max(0.0f, fadeCounter / fadeLength);
			if (Game->MusicChannel) Game->MusicChannel->SetVolume(r * Game->MusicVolume / 100.0f);
			if (chapterStart > 0 && Game->SpeechChannel)
				Game->SpeechChannel->SetVolume((1 - r) * Game->SpeechVolume / 100.0f);
		}
		if (fadeCounter <= 0) {
			fadeCounter = 0;
			// The end of a fade-out closes the scene, and the tick must stop there because Close
			// has dropped the figures and the command. The end of a fade-in goes on, so the first
			// figures can appear in this same tick.
			if (fadeDirection == 0) {
				Close();
				return 0;
			}
			if (skip) skip->Active = 1;
			InitCharacters();
		}
	}
	if (skip) {
		skip->Manage();
		// Escape counts only while the button is active, so it can't skip during either fade.
		const bool escaped = skip->Active && GameKeyHit(27);
		if (escaped) skip->SimulateClick();
		if (escaped || skip->Clicked) {
			if (LogFile) LogFile->Log(28, chapter, 0, nullptr, "", -1);
			Hide(1);
			return 0;
		}
	}
	if (fadeCounter == 0) ManageCharacters(1);
	return 0;
}

// Finds the first command with the scene's key and leaves currentIndex_ on it for GetNextCommand
// to step from. currentCommandCount counts from 1, and BlackScreen relies on that. If nothing
// matches, currentCommand stays null and ManageCharacters has nothing to do.
int TStoryMode::InitCharacters() {
	currentCommand.reset();
	currentCommandCount = 0;
	for (size_t i = 0; i < storyDataList.size(); i++) {
		if (storyDataList[i]->chapter == chapter && storyDataList[i]->chapterStart == chapterStart) {
			currentIndex_ = i;
			currentCommand = storyDataList[i];
			currentCommandCount = 1;
			return 0;
		}
	}
	ShowError("Story file doesn't contain any commands for Chapter " + std::to_string(chapter) +
	              " start=" + std::to_string(chapterStart),
	          1, 1);
	return 0;
}

// Carries the script forward as far as it can go without waiting. CharacterWasKilled passes 0 to
// go on at once; the regular tick passes 1 and holds while a figure is still moving on or off.
int TStoryMode::ManageCharacters(int waitForTransitions) {
	if (!currentCommand) return 0;
	if (waitForTransitions) {
		int running = 0;
		for (auto character : {leftCharacter, rightCharacter}) {
			if (!character) continue;
			// The |= calls both transitions for both figures even when one already reports
			// running, so neither side stalls behind the other.
			running |= character->TransitionOn();
			running |= character->TransitionOff();
		}
		// The command is tested again because a figure's kill callback can reach the end of the
		// scene and clear it.
		if (running || !currentCommand) return 0;
	}
	if (currentCommand->IsText()) {
		int fading = 0;
		for (auto character : {leftCharacter, rightCharacter})
			if (character) fading |= character->Manage();
		if (fading) return 0;
		const bool clicked = Game->Mouse && Game->Mouse->GetMh(1);
		// A click, Enter or Space only starts the bubble's fade-out. The script moves on later,
		// when TextWasKilled runs. The click also ends the click-to-continue marker for the rest
		// of the scene.
		if (clicked || GameKeyHit(13) || GameKeyHit(32)) {
			HideText();
			PlaySound("buttonclick", 0.7f);
			ShowClickToContinue = 0;
		}
		return 0;
	}
	// Figures listed one after another enter in the same tick. GetNextCommand gives 0 once it has
	// shown a text or ended the scene, so the loop goes on only for another figure and falls
	// through on "none".
	while (currentCommand && !currentCommand->IsText() && currentCommand->character != "none") {
		ShowCharacter();
		if (!GetNextCommand()) return 0;
	}
	if (currentCommand && currentCommand->character == "none") {
		HideCharacter();
		// Two "none" commands in a row make both figures leave together. If the second one belongs
		// to the next scene, GetNextCommand ends this scene instead, and HideCharacter then finds
		// no command and does nothing.
		if (currentIndex_ + 1 < storyDataList.size() && storyDataList[currentIndex_ + 1]->character == "none" &&
		    !storyDataList[currentIndex_ + 1]->IsText()) {
			GetNextCommand();
			HideCharacter();
		}
	}
	return 0;
}

// Returns 1 only when the new command is a figure command the caller still has to handle. A text
// is shown right here and gives 0. The first command with another key, or the end of the list,
// starts the normal fade-out and also gives 0.
int TStoryMode::GetNextCommand() {
	if (!currentCommand) return 0;
	currentIndex_++;
	currentCommandCount++;
	if (currentIndex_ >= storyDataList.size() || storyDataList[currentIndex_]->chapter != chapter ||
	    storyDataList[currentIndex_]->chapterStart != chapterStart) {
		currentCommand.reset();
		Hide(0);
		return 0;
	}
	currentCommand = storyDataList[currentIndex_];
	if (currentCommand->IsText()) {
		ShowText();
		return 0;
	}
	return 1;
}

std::shared_ptr<TStoryCharacter> TStoryMode::GetCurrentCharacter() const {
	if (!currentCommand) return nullptr;
	return currentCommand->side != 0 ? rightCharacter : leftCharacter;
}

int TStoryMode::ShowCharacter() {
	const auto& c = *currentCommand;
	auto picture = TGameImage::Create(Game->ImagePath + "characters/" + c.character + ".png", -1, 1);
	auto character = TStoryCharacter::Create(picture);
	character->SetName(c.character);
	float w = static_cast<float>(picture ? picture->GetWidth() : 0);
	const float h = static_cast<float>(picture ? picture->GetHeight() : 0);
	// These two figures use a fixed width of 400 for their starting place instead of the picture's
	// width, and have their story pose set up through Player.
	const bool hero = c.character == "playerready" || c.character == "playerdistraught";
	if (hero) {
		if (Player) Player->InitStoryPosition(c.mirror);
		character->murkGlove = 1;
		w = 400;
	}
	if (c.mirror == 1) character->ScaleX = -1;
	const float offset = static_cast<float>(TStoryCharacter::GetXOffset(c.character));
	int slideMs = CHARACTER_SLIDE_ON;
	if (c.side == TStoryData::LEFT_SIDE) {
		character->x = -w;
		character->destX = CHARACTER_LEFT_X + offset;
		// BlackScreen covers the start of this scene, so a left figure gets into place in 50 ms
		// instead of sliding in over 500.
		if (chapter == 1 && chapterStart == 1) slideMs = 50;
	} else {
		character->x = static_cast<float>(VirtualWidth) + w;
		character->destX = CHARACTER_RIGHT_X - offset;
	}
	// Speed is distance over animation length, so both x and destX must be set first. A left
	// figure 400 wide with no offset goes from -400 to 350, a distance of 750.
	character->dx = (character->destX - character->x) / Game->CalcAnimLength(slideMs);
	auto& slot = c.side == TStoryData::LEFT_SIDE ? leftCharacter : rightCharacter;
	if (slot) {
		// The callback is removed before the kill; otherwise CharacterWasKilled would run for the
		// replaced figure and could advance the script.
		slot->UserKill = nullptr;
		slot->Kill();
	}
	slot = character;
	character->y = hero ? CHARACTER_TOP_Y + h / 2 : VirtualHeight - h / 2 + 45;
	character->showMarker = 0;
	PlaySound("slidein", 0.25f);
	RestartLogicClock();
	return 0;
}

int TStoryMode::ShowText() {
	auto character = GetCurrentCharacter();
	if (!character) return 0;
	const bool left = currentCommand->side == TStoryData::LEFT_SIDE;
	auto picture = left ? dialogLeft : dialogRight;
	auto bubble = TParticle::CreateSpecial(picture, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 0);
	character->dialog = bubble;
	const float half = picture ? picture->GetWidth() / 2.0f : 0;
	// The two sides mirror each other: a bubble 600 wide gets x = 275 on the left and VirtualWidth
	// - 275 on the right.
	bubble->x = left ? half - DIALOG_X_OFFSET : VirtualWidth - half + DIALOG_X_OFFSET;
	bubble->y = DIALOG_Y;
	character->AddNameLabel(static_cast<int>(bubble->x - NAME_LABEL_OFFSET));
	character->AddTextLabel(currentCommand->text);
	// The marker shows only in the first hand of level 1, and only until the first click of the
	// scene.
	character->showMarker =
	    Player && SaveData && Player->Level == 1 && SaveData->hand == 1 && ShowClickToContinue ? 1 : 0;
	bubble->SetFade(DIALOG_FADE, 0, 0, 1.0f, 1.0f);
	return 0;
}

int TStoryMode::HideText() {
	auto character = GetCurrentCharacter();
	if (!character || !character->dialog) return 0;
	character->dialog->SetFade(0, 0, DIALOG_FADE, 1.0f, 1.0f);
	character->dialog->KillOnFade = 1;
	character->dialog->UserKill = [this](const std::shared_ptr<TParticle>& p) { return TextWasKilled(p); };
	return 0;
}

int TStoryMode::HideCharacter() {
	auto character = GetCurrentCharacter();
	if (!character) return 0;
	character->SetFade(0, 0, CHARACTER_FADE, 1.0f, 1.0f);
	character->KillOnFade = 1;
	character->UserKill = [this](const std::shared_ptr<TParticle>& p) { return CharacterWasKilled(p); };
	return 0;
}

int TStoryMode::TextWasKilled(const std::shared_ptr<TParticle>& particle) {
	// The old bubble is let go before the script advances, because GetNextCommand may at once give
	// the same figure a new one.
	for (auto character : {leftCharacter, rightCharacter})
		if (character && character->dialog == particle) character->dialog.reset();
	particle->UserKill = nullptr;
	GetNextCommand();
	return 0;
}

int TStoryMode::CharacterWasKilled(const std::shared_ptr<TParticle>& particle) {
	particle->UserKill = nullptr;
	if (particle == leftCharacter) leftCharacter.reset();
	if (particle == rightCharacter) rightCharacter.reset();
	// When two figures leave together, the first kill advances the script. The second then finds a
	// text or no command and must not advance it again, or that text would be passed over.
	if (currentCommand && !currentCommand->IsText() && GetNextCommand()) ManageCharacters(0);
	return 0;
}

// Starts the fade-out, 250 ms when skipped and 500 otherwise; Manage calls Close when it ends. The
// background loop is started now so that it plays before the scene is gone, and pending input is
// flushed so the closing key or click isn't taken again.
int TStoryMode::Hide(int skipped) {
	fadeLength = fadeCounter = Game->CalcAnimLength(skipped ? 250 : FADE_TIME);
	fadeDirection = 0;
	if (auto skip = SkipButton()) skip->Active = 0;
	if (chapterStart > 0 && GameScreen) GameScreen->PlayBackgroundLoop(0);
	FlushInput();
	return 0;
}

// Clear leaves chapter and chapterStart alone, and the branches below still need them. Before a
// hand, the intro starts whether or not items dropped. At a chapter's end, dropped items bring up
// the tagged message and ChapterEndFinished is not called here; without items it is called, and
// enabled stays 1 while Draw shows nothing.
int TStoryMode::Close() {
	Clear();
	if (auto skip = SkipButton()) {
		skip->AlwaysDraw = 0;
		skip->visible = 0;
	}
	Game->MusicStop();
	Game->MusicNone();
	auto showItemMessage = [this] {
		if (!GameScreen) return;
		GameScreen->MessageDialog = LevelDialogs::GetPostHandStartStoryDialog(chapter, chapterStart);
		if (GameScreen->MessageDialog) GameScreen->MessageDialog->Tag = "storyitemdrop";
	};
	if (chapterStart > 0) {
		enabled = 0;
		if (DropStoryItems()) showItemMessage();
		if (GameScreen) GameScreen->StartIntroAnim();
	} else if (DropStoryItems()) {
		enabled = 0;
		showItemMessage();
	} else {
		if (ChapterEndFinished) ChapterEndFinished();
		gameScreenFadingOut = 1;
	}
	return 0;
}

int TStoryMode::Clear() {
	for (auto* slot : {&leftCharacter, &rightCharacter}) {
		if (!*slot) continue;
		(*slot)->UserKill = nullptr;
		(*slot)->Kill();
		slot->reset();
	}
	KillDialogs();
	currentCommand.reset();
	currentCommandCount = 0;
	return 0;
}

// Returns 1 only for a positive total, which is what makes Close show the message; any nonzero
// total is saved.
int TStoryMode::DropStoryItems() {
	if (!SaveData || !SaveData->inventory || !ItemDropList) return 0;
	SaveData->StartItemDrop();
	int sum = 0;
	for (const auto& row : ItemDropList->GetDropList(1, chapter, chapterStart))
		sum += SaveData->AddItems(row, 0, 0);
	if (sum != 0) {
		// The hand snapshot is refilled before saving because the title screen applies it to the
		// current state after loading a profile, and an older one would undo the drop.
		if (SaveData->handSnapshot) SaveData->handSnapshot->FillFromCurrentState();
		if (Game->CurrentProfile) Game->CurrentProfile->Save();
	}
	return sum > 0 ? 1 : 0;
}

int TStoryMode::Draw() {
	if (gameScreenFadingOut) return 0;
	float a = 1.0f;
	if (fadeCounter > 0 && fadeLength > 0) {
		const float r = fadeCounter / fadeLength;
		// Halfway through, a fade-in draws at 0.5 and a fade-out at 0.45.
		a = fadeDirection == 1 ? 1 - r : TweakAlpha(r);
	}
	// The order matters: the black cover hides the figures but not the bubbles, which are drawn
	// after it.
	DrawCharacters(a);
	BlackScreen();
	DrawCharacterDialog(a);
	plat::SetColor(0, 0, 0);
	plat::SetAlpha(a);
	if (Game->NeedsCLSWidescreen()) {
		// Beside a letterboxed picture the bars run on over the borders, across the whole window.
		Game->ResetVRViewport();
		const float width = plat::VirtualResolutionWidth();
		plat::DrawRect(0, Game->vyOff, width, BAR_HEIGHT);
		plat::DrawRect(0, Game->vyOff + static_cast<float>(VirtualHeight - BAR_HEIGHT), width, BAR_HEIGHT);
		Game->RestoreVRViewPort();
	} else {
		plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), BAR_HEIGHT);
		plat::DrawRect(0, static_cast<float>(VirtualHeight - BAR_HEIGHT), static_cast<float>(VirtualWidth), BAR_HEIGHT);
	}
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1);
	if (auto skip = SkipButton()) {
		skip->Alpha = a;
		skip->Draw();
	}
	return 0;
}

int TStoryMode::DrawCharacters(float alpha) {
	auto draw = [alpha](const std::shared_ptr<TStoryCharacter>& character) {
		if (!character) return;
		// At full alpha the figure's own value is left alone, so a figure fading by itself isn't
		// forced back to opaque.
		if (alpha != 1.0f) character->SetAlpha(alpha);
		character->Draw();
	};
	// A figure with murkGlove set is drawn first on either side, so the other one overlaps it.
	const bool heroOnRight = rightCharacter && rightCharacter->murkGlove;
	if (heroOnRight) draw(rightCharacter);
	draw(leftCharacter);
	if (!heroOnRight) draw(rightCharacter);
	return 0;
}

// Covers the opening scene of chapter 1. For counts 0 to 2 the cover is solid; at 3 it thins with
// the left figure's bubble, so a fade ratio of 0.25 leaves it at 0.75; from 4 on it is gone.
int TStoryMode::BlackScreen() {
	if (chapter != 1 || chapterStart != 1 || currentCommandCount >= 4) return 0;
	float alpha = 1;
	if (currentCommandCount == 3) {
		if (!leftCharacter || !leftCharacter->dialog || leftCharacter->dialog->FadeIn != 1.0f) return 0;
		alpha = 1 - leftCharacter->dialog->GetFadeRatio();
	}
	plat::SetColor(0, 0, 0);
	plat::SetAlpha(alpha);
	plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1);
	return 0;
}

int TStoryMode::DrawCharacterDialog(float alpha) {
	for (auto character : {leftCharacter, rightCharacter}) {
		if (!character) continue;
		if (alpha != 1.0f) character->SetAlpha(alpha);
		character->DrawDialog();
	}
	return 0;
}
