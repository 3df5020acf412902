/*
 * Runs a sliding pause panel whose state is held in Active, two slide timers, RestartFlag and an
 * optional confirm dialog. Show starts the slide-in and Hide the slide-out; GetRatio turns the
 * running timer into a position that the panel, the buttons and the header share. Logic drives it
 * all: an open dialog takes the tick first, then the slide, then Esc, then the buttons. A choice
 * that needs a confirmation goes through Ask, and a restart is carried out when the slide-out
 * ends.
 */
#include "campaign/InGameMenu.h"

#include "campaign/GameDialogs.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/AmbientSounds.h"
#include "shell/ChannelArray.h"
#include "shell/DrawHelpers.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/InputHelpers.h"
#include "shell/LogFile.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"

#include <cmath>

namespace {

constexpr float HalfPi = 1.57079632679f;

bool Running(const std::shared_ptr<TAnimation>& animation) {
	return animation && animation->Active;
}

} // namespace

int TInGameMenu::Load() {
	name = "in-game menu";
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 5);
	Menu->ChangeShadow(0, 0, 0, 0);
	const struct {
		const char* name;
		const char* key;
		float y;
	} buttons[] = {{"resume", "Button resume", 500},
	               {"restart", "Button restart", 590},
	               {"options", "Button options", 680},
	               {"saveandexit", "Button quit hand", 770},
	               {"desktop", "Button exit to desktop", 860}};
	for (const auto& entry : buttons) {
		auto button = CreateCaptionButton(Menu, "ButtonLong", entry.name, entry.key, 960, entry.y, 0, 1, nullptr, 0, 0);
		button->SetBoundingBoxAuto(1, 1);
		if (std::string(entry.name) == "resume") button->OKButton = 1;
		if (std::string(entry.name) == "restart") button->LoadDisabled("ButtonLongDisabled", 1);
	}
	Menu->Centre();
	Menu->MoveTo(Menu->x, Menu->y + 6);
	// The resting height; SetMenuY adds the slide's offset to it afresh each time, so no error
	// builds up.
	MenuY = Menu->y;
	ActivateSound = SoundBank->Find("buttonclick");
	Panel = TGameImage::Create(Game->ImagePath + "Dialogs/VerticalDialog.png", -1, 1);
	FadeIn = TAnimation::Create(200, 0, 0, 0, 0);
	FadeOut = TAnimation::Create(200, 0, 0, 0, 0);
	Active = 0;
	return 1;
}

int TInGameMenu::Kill() {
	TScreen::Kill();
	ActivateSound = DeactivateSound = nullptr;
	FadeIn = FadeOut = nullptr;
	QuitDialog = nullptr;
	Panel = nullptr;
	Active = 0;
	return 1;
}

// The slide-out is tested first, so it wins if both timers run. Timer ratios fall from 1 to 0:
// halfway through opening this is sin(45 degrees) = 0.71, so an opening panel starts fast and
// settles slowly.
float TInGameMenu::GetRatio() const {
	if (Running(FadeOut)) return std::sin(HalfPi * FadeOut->GetRatio());
	if (Running(FadeIn)) return std::sin(HalfPi * (1 - FadeIn->GetRatio()));
	return 1;
}

// At ratio 0 the offset is half the screen plus half the panel, which puts the panel's top edge on
// the screen's bottom edge: for a panel 800 high, 540 + 400 = 940 moves its centre from 540 to
// 1480.
float TInGameMenu::GetTopY() const {
	const int half = Panel ? Panel->h / 2 : 0;
	return (1 - GetRatio()) * static_cast<float>(540 + half);
}

int TInGameMenu::SetMenuY() {
	if (Menu) Menu->MoveTo(Menu->x, MenuY + GetTopY());
	return 0;
}

int TInGameMenu::Show(int sound) {
	if (!Menu) return 0;
	Active = 1;
	// Input made before the menu opened is dropped, so that the press that opened it does not also
	// close it or choose a button.
	FlushInput();
	Menu->ClearStates();
	Menu->ManageNoSound(0, 0);
	QuitFlag = RestartFlag = 0;
	MouseState = Game->Mouse ? Game->Mouse->Active : 1;
	if (sound == 1) PlaySoundAtFullVolume(ActivateSound);
	PlaySoundAtFullVolume(SoundBank->Find("confirm"));
	FadeIn->Start();
	SetMenuY();
	// On Hard a hand may not be tried again once it has begun.
	if (auto restart = Menu->FindButton("restart"))
		restart->Disabled = SaveData && SaveData->timer == 1 && !(GameScreen && GameScreen->PreDuelDialogShowing);
	return 1;
}

int TInGameMenu::Hide() {
	PlaySoundAtFullVolume(DeactivateSound);
	PlaySoundAtFullVolume(SoundBank->Find("SlideOut"));
	// An opening cut short closes from where the panel stands, as quickly as it had opened: the slide-out starts at
	// the share of the way the slide-in had come.
	const float opened = Running(FadeIn) ? 1 - FadeIn->GetRatio() : 1;
	FadeOut = TAnimation::Create(200, 0, 0, 0, 0);
	FadeOut->Start();
	// If the slide-in had come a quarter of the way, 50 of the 200 ms are left, and both timers
	// give sin(22.5 degrees) = 0.38, so the panel does not jump.
	FadeOut->Counter *= opened;
	FadeIn->Stop();
	FadeIn->Active = 0;
	FlushInput();
	return 0;
}

int TInGameMenu::Ask(const std::string& key, const std::string& tag) {
	QuitDialog = CreateConfirmDialog(GameText->FindString(key));
	QuitDialog->Tag = tag;
	QuitDialog->SetTransitions(200, 200, 0.5f, 0, 3, 1, 0);
	return 0;
}

int TInGameMenu::Logic() {
	if (!Menu) return 0;
	if (QuitDialog) {
		const int answer = QuitDialog->Manage();
		if (answer == 0) {
			Menu->ManageFixedGlowOnly();
			return 0;
		}
		const bool desktop = QuitDialog->Tag == "desktop";
		QuitDialog->Kill();
		QuitDialog.reset();
		Menu->ClearStates();
		Menu->ManageNoSound(0, 0);
		if (answer == 1) {
			if (RestartFlag)
				RestartHand();
			else
				SaveAndExit(desktop ? 1 : 0);
		} else {
			// Without this a refused restart would leave the flag set, and a later yes to quitting
			// would restart the hand.
			RestartFlag = 0;
		}
		return 0;
	}
	if (Active) {
		if (Running(FadeIn)) FadeIn->Manage();
		if (Running(FadeOut) && FadeOut->Manage() && !FadeOut->Active) {
			Active = 0;
			if (GameScreen && GameScreen->Menu) GameScreen->Menu->ClearStates();
			// The restart waits for the panel to be gone; RestartFlag stays set until the next
			// Show clears it.
			if (RestartFlag && GameScreen) GameScreen->RestartLevel(1, 0);
			return 0;
		}
		SetMenuY();
		// The base class's logic runs only while the panel is at rest.
		if (!Running(FadeIn) && !Running(FadeOut)) TScreen::Logic();
	}
	if (Running(FadeOut)) return 0;

	int result = 1;
	// Esc works during the slide-in too, which is how Hide can meet a half-open panel.
	const bool escAllowed = GameScreen && !GameScreen->EditorMode && !Running(GameScreen->OutroAnim);
	if (escAllowed && GameKeyHit(plat::VK_ESCAPE)) {
		if (!Active) {
			if (GameScreen->MenuButton) GameScreen->MenuButton->SimulateClick();
			Show(1);
			return 2;
		}
		if (auto resume = Menu->FindButton("resume")) resume->SimulateClick();
		Hide();
		return 3;
	}
	if (!Active) return result;

	if (Menu->Clicked("resume")) {
		Hide();
		result = 3;
	}
	if (Menu->Clicked("restart")) {
		Ask("Restart Hand Message", "");
		RestartFlag = 1;
	}
	if (Menu->Clicked("options")) {
		// The hand stays loaded behind the options and comes back with this menu still open.
		if (GameScreen && GameScreen->ambientSounds) GameScreen->ambientSounds->Stop();
		Game->GameFade->Init(300, 1, nullptr, 0, 0, nullptr);
		Game->DestinationTScreen = OptionsScreen;
		if (GameScreen) GameScreen->StopKill = GameScreen->StopInit = 1;
		if (OptionsScreen) OptionsScreen->Destination = GameScreen;
	}
	if (Menu->Clicked("saveandexit")) Ask("Quit Hand Message", "");
	if (Menu->Clicked("desktop")) Ask("Exit To Desktop Message", "desktop");
	return result;
}

int TInGameMenu::RestartHand() {
	if (LogFile) LogFile->Log(15, 0, 0, nullptr, "", -1);
	if (GameScreen) GameScreen->showStoryOnHand1 = 0;
	// A restart is counted from 11 cleared cards on; 10 or fewer leave the counter alone.
	if (Level && Level->cardsCleared > 10) HandResetCounter++;
	Hide();
	return 0;
}

int TInGameMenu::SaveAndExit(int desktop) {
	if (LogFile) LogFile->Log(14, 0, 0, nullptr, "", -1);
	HandResetCounter = 0;
	if (GameScreen) GameScreen->exitingGameScreen = 1;
	// Leaving for the desktop is handed to the title screen's Close, and the fade and destination
	// below are skipped.
	if (desktop) return TitleScreen ? TitleScreen->Close() : 0;
	const bool fadeMusic = GameScreen && GameScreen->duelMode && Game->MusicIsPlaying();
	Game->GameFade->Init(300, 1, fadeMusic ? Game->MusicChannel : nullptr, 0, 0, nullptr);
	if (GameScreen && GameScreen->ambientSounds) GameScreen->ambientSounds->Stop();
	Game->DestinationTScreen = TitleScreen;
	return 0;
}

int TInGameMenu::Draw() {
	if (!Active || !Menu) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	// The darkening follows the same curve as GetRatio, from 0 up to 0.5, and back on closing.
	float dim = 0.5f;
	if (Running(FadeIn)) dim = 0.5f * std::sin(HalfPi * (1 - FadeIn->GetRatio()));
	if (Running(FadeOut)) dim = 0.5f * std::sin(HalfPi * FadeOut->GetRatio());
	DimScreen(dim);
	if (Panel) Panel->Draw(960, 540 + GetTopY(), 0, nullptr);
	if (FontHeader) {
		plat::SetScale(0.7f, 0.7f);
		CreateDialogHeaderColor()->Apply();
		FontHeader->DrawAlignedWithShadow(GameText->FindString("Paused"), 960, GetTopY() + 271 - 2, 3, 1, 1);
		plat::SetScale(1, 1);
		plat::SetColor(255, 255, 255);
	}
	Menu->Draw(0, 0);
	// Drawn last, so the question lies over the panel and its buttons.
	if (QuitDialog) QuitDialog->Draw();
	return 1;
}
