/*
 * Plays the campaign's ending as a chain of three timers. Load creates them, Start starts the
 * first, and Logic starts each of the others when the one before it runs out; Draw reads their
 * ratios to place the hero and to blend in the darkening, the OK button and the message. Input is
 * read from the moment the third timer is active, and Close then starts the fade to the credits.
 * PostFadeIn passes the difficulty held in SaveData on to the achievements.
 */
#include "campaign/GameFinishedScreen.h"

#include "campaign/CreditsScreen.h"
#include "campaign/GameDialogs.h"
#include "campaign/TitleScreen.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Achievements.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/SteamAchievementList.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int StepMs = 1250;
constexpr int FadeMs = 300;
constexpr int BarHeight = 65;
constexpr float DarkenAlpha = 0.55f;
// The header sits on the shared header line, below the top bar.
constexpr int HeaderTop = 156 + BarHeight + 15;

} // namespace

int TGameFinishedScreen::Load() {
	name = "gamefinished";
	if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
	ImageLoad("Backgrounds/bg1.jpg", plat::FILTEREDIMAGE, 1);
	Game->MusicLoad("Battle2Boss.ogg", 1);
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
	if (auto ok = CreateOKButton(Menu, "")) ok->MoveBy(0, -60);
	CharacterFade = TAnimation::Create(StepMs, 0, 0, 0, 0);
	Hero = TGameImage::Create(Game->ImagePath + "Player/StoryStance/PlayerReady3.png", -1, 1);
	DelayTimer = TAnimation::Create(StepMs, 0, 0, 0, 0);
	// Logic and Draw take MessageFade->Active as the sign that the message is up, so this timer
	// has to stay active after its run, where the other two are expected to drop the flag.
	MessageFade = TAnimation::Create(StepMs, 1, 0, 0, 0);
	MessageLabel = TLabel::CreateSpecial(GameText->FindString("End Game Text"), VirtualWidth / 2.0f, MESSAGE_Y, 1,
	                                     MESSAGE_WIDTH, 0);
	MessageLabel->Color = TColor::Create(255, 255, 255, 1);
	MessageLabel->BitmapFont = FontGUI;
	MessageLabel->SetLineGap(30);
	MessageLabel->PreCalcWordWrap();
	return 0;
}

int TGameFinishedScreen::Start() {
	TScreen::Start();
	Game->MusicPlay(0, 0, 0);
	// Logic reads Escape itself, so that the key counts only from the message on and leads to the
	// credits; SetEscDestination names the title screen instead.
	Game->IgnoreEscapeKey = 1;
	CharacterFade->Start();
	Game->GameFade->Init(FadeMs * 3, 0, nullptr, 0, 0, nullptr);
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	return 0;
}

int TGameFinishedScreen::PostFadeIn() {
	return GrantDifficultyAchievements(SaveData ? SaveData->timer : 0);
}

// A win counts for the easier difficulties too: 1 grants all three achievements, 2 grants
// BeatRelaxed alone, and 0 or any other value grants BeatNormal and BeatRelaxed.
int TGameFinishedScreen::GrantDifficultyAchievements(int difficulty) {
	if (!SteamAchievements) return 0;
	if (difficulty == 2) {
		// Only the easiest way is done: it is kept and told about once, when it is new.
		SteamAchievements->SetAchievement("BeatRelaxed", 1, 1, 1);
		return 0;
	}
	if (difficulty == 1) SteamAchievements->SetAchievement("BeatHard", 0, 0, 0);
	SteamAchievements->SetAchievement("BeatNormal", 0, 0, 0);
	SteamAchievements->SetAchievement("BeatRelaxed", 0, 0, 0);
	SteamStoreStats();
	SteamAchievements->SaveAchievements();
	return 0;
}

int TGameFinishedScreen::Kill() {
	TScreen::Kill();
	Hero = nullptr;
	CharacterFade = DelayTimer = MessageFade = nullptr;
	MessageLabel = nullptr;
	return 0;
}

int TGameFinishedScreen::Logic() {
	TScreen::Logic();
	if (!CharacterFade) return 1;
	// Manage returning true with Active cleared marks the tick on which a timer runs out, so the
	// next step is started once.
	if (CharacterFade->Manage() && !CharacterFade->Active) DelayTimer->Start();
	if (DelayTimer->Manage() && !DelayTimer->Active) {
		// Keys and clicks wait in the input tables until read: those made during the slide must not end the
		// screen the moment the message appears.
		FlushInput();
		MessageFade->Start();
	}
	MessageFade->Manage();
	if (!MessageFade->Active) return 1;
	if (GameKeyHit(plat::VK_ESCAPE) || Game->Mouse->GetLeftClick()) {
		if (auto ok = Menu->FindButton("OK")) ok->MouseClickCounter = ok->MouseClickDuration;
		Close();
		return 0;
	}
	if (Menu->Clicked("OK")) {
		Close();
		return 0;
	}
	return 1;
}

int TGameFinishedScreen::Close() {
	// A fade already under way is left alone, so a second press during the 300 ms fade neither
	// restarts it nor changes the destination.
	if (Game->GameFade->Active) return 0;
	Game->GameFade->Init(FadeMs, 1, nullptr, 0, 0, nullptr);
	Game->DestinationTScreen = CreditsScreen;
	return 0;
}

int TGameFinishedScreen::SetEscDestination() {
	Game->DestinationTScreen = TitleScreen;
	return 0;
}

int TGameFinishedScreen::Draw() {
	plat::SetBlend(plat::SOLIDBLEND);
	if (Image) plat::DrawImage(*Image, 0, 0);
	plat::SetBlend(plat::ALPHABLEND);
	if (Hero && CharacterFade) {
		// The glide slows as it ends: a quarter sine from just off the edge to its rest.
		constexpr float degree = std::numbers::pi_v<float> / 180.0f;
		// The ratio falls from 1 to 0: the sine term is 360 * sin(1 degree) = 6 at the start, 360
		// * sin(46 degrees) = 259 halfway and 360 * sin(91 degrees) = 360 at the end.
		const float x = CHARACTER_X + 360.0f * std::sin((91.0f - 90.0f * CharacterFade->GetRatio()) * degree);
		Hero->Draw(x, CHARACTER_Y + 180.0f + Hero->GetHeight() / 2.0f + 30.0f, 0, nullptr);
	}
	// The bars come before the message, so the darkening covers them as well.
	DrawBars();
	if (MessageFade && MessageFade->Active) {
		const float a = MessageFade->GetRatioInv();
		plat::SetColor(0, 0, 0);
		plat::SetAlpha(DarkenAlpha * a);
		plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
		plat::SetColor(255, 255, 255);
		plat::SetAlpha(a);
		if (Menu) {
			for (const auto& button : Menu->Buttons) button->Alpha = a;
			Menu->Draw(0, 0);
		}
		MessageLabel->Alpha = a;
		MessageLabel->Draw(0, 0, 1);
		if (FontHeader) {
			plat::SetScale(1, 1);
			CreateDialogHeaderColor()->ApplyNoAlpha();
			plat::SetAlpha(a);
			FontHeader->DrawAligned(GameText->FindString("End Game Header"), VirtualWidth / 2.0, HeaderTop, 1, 1, 1, 0);
		}
	}
	plat::SetAlpha(1);
	plat::SetColor(255, 255, 255);
	return 0;
}

void TGameFinishedScreen::DrawBars() {
	plat::SetScale(1, 1);
	plat::SetColor(0, 0, 0);
	plat::SetAlpha(1);
	if (Game->NeedsCLSWidescreen()) {
		// Borders around the picture: the bars run across the whole window.
		Game->ResetVRViewport();
		const float width = plat::VirtualResolutionWidth();
		// vyOff is where the picture's top lies once the viewport is reset, so both bars are
		// shifted by it to stay on the picture's edges.
		plat::DrawRect(0, Game->vyOff, width, BarHeight);
		plat::DrawRect(0, Game->vyOff + VirtualHeight - BarHeight, width, BarHeight);
		Game->RestoreVRViewPort();
	} else {
		plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), BarHeight);
		plat::DrawRect(0, static_cast<float>(VirtualHeight - BarHeight), static_cast<float>(VirtualWidth), BarHeight);
	}
	plat::SetColor(255, 255, 255);
}
