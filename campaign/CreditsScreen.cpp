/*
 * Rolls the credits text over a still background and leaves through a fade. Load builds the menu
 * and the scrolling text, Start fades in, and Logic then sets the speed, moves the text and
 * watches for a way out. The ways out that Logic reads meet in Close, which picks the next screen
 * from Game->LastTScreen, the same field that decides whether this screen brings its own music.
 */
#include "campaign/CreditsScreen.h"

#include "campaign/GameDialogs.h"
#include "campaign/GameFinishedScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingScreen.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/ScrollingText.h"

namespace {

constexpr int FadeMs = 300;
constexpr int LinesOnScreen = 22;
constexpr int TextTop = 70;
constexpr int TextWidth = 600;

// The null test comes first because LastTScreen may be null as well, and two null pointers would
// compare equal.
bool AfterTheEnd() {
	return GameFinishedScreen && Game->LastTScreen == GameFinishedScreen;
}

} // namespace

int TCreditsScreen::Load() {
	name = "credits";
	if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
	ImageLoad("Backgrounds/shop.jpg", plat::FILTEREDIMAGE, 1);
	// After the game-finished screen its music goes on playing.
	if (OptionsScreen && Game->LastTScreen == OptionsScreen) Game->MusicLoad("Battle2Boss.ogg", 1);
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
	if (auto ok = CreateOKButton(Menu, "")) {
		ok->MoveBy(0, 20);
		ok->OKButton = 0; // Enter is read by the tick, with every other way out
	}
	creditsFont = FontGUI;
	// Line spacing is the font's text height plus 6, cut to a whole number: a height of 24.5 gives
	// 30, the same as the fallback without a font.
	const int lineGap = creditsFont ? static_cast<int>(creditsFont->StringHeightAccurate("ABC123") + 6) : 30;
	credits = TScrollingText::Create(GameText->FindString("credits"), creditsFont, VirtualWidth / 2.0f, TextTop,
	                                 LinesOnScreen, lineGap, TextWidth, SCROLL_SPEED_SLOW);
	credits->headerColor = TColor::Create(240, 240, 240, 1);
	credits->bodyColor = TColor::Create(248, 194, 99, 1);
	return 0;
}

int TCreditsScreen::Start() {
	TScreen::Start();
	// Same condition as the MusicLoad in Load, so music is started here only when this screen
	// loaded it.
	if (OptionsScreen && Game->LastTScreen == OptionsScreen) Game->MusicPlay(0, 0, 0);
	Game->IgnoreEscapeKey = 1;
	Game->GameFade->Init(FadeMs, 0, nullptr, 0, 0, nullptr);
	return 0;
}

int TCreditsScreen::Kill() {
	TScreen::Kill();
	if (credits) credits->Kill();
	credits = nullptr;
	creditsFont = nullptr;
	return 0;
}

int TCreditsScreen::Logic() {
	TScreen::Logic();
	if (!credits) return 0;
	// Set afresh on each tick, so letting go of Space drops the speed from 3.0 back to 0.3.
	credits->_scrollSpeed = GameKeyDown(plat::VK_SPACE) ? SCROLL_SPEED_FAST : SCROLL_SPEED_SLOW;
	credits->Logic();
	if (GameKeyHit(plat::VK_RETURN) || GameKeyHit(plat::VK_ESCAPE) || Game->Mouse->GetLeftClick()) {
		// These exits bypass Menu->Clicked, so the OK button's click counter is set by hand.
		if (auto ok = Menu->FindButton("OK")) ok->MouseClickCounter = ok->MouseClickDuration;
		Close();
	} else if (Menu->Clicked("OK")) {
		Close();
	}
	return 0;
}

int TCreditsScreen::Close() {
	// A request made while a fade is active is dropped, so a second key or click cannot restart
	// the fade or change the destination.
	if (Game->GameFade->Active) return 0;
	if (AfterTheEnd()) {
		Game->DestinationTScreen = TitleScreen;
		// Leaving for the title takes three times the usual fade, 900 ms instead of 300.
		Game->GameFade->Init(FadeMs * 3, 1, Game->MusicChannel, 0, 0, nullptr);
	} else {
		Game->DestinationTScreen = OptionsScreen;
		Game->GameFade->Init(FadeMs, 1, Game->MusicChannel, 0, 0, nullptr);
	}
	return 0;
}

int TCreditsScreen::SetEscDestination() {
	Game->DestinationTScreen = OptionsScreen;
	return 0;
}

int TCreditsScreen::Draw() {
	plat::SetBlend(plat::SOLIDBLEND);
	if (Image) plat::DrawImage(*Image, 0, 0);
	plat::SetBlend(plat::ALPHABLEND);
	if (credits) credits->Draw();
	if (Menu) Menu->Draw(0, 0);
	return 0;
}
