/*
 * Shows a black picture and makes for the play screen from its first logic step, as Logic only
 * calls Close. Load switches the widescreen borders off and Kill brings them back.
 */
#include "campaign/RedirectionScreen.h"

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "table/GameScreen.h"

int TRedirectionScreen::Load() {
	name = "redirection";
	Game->FadeMusic = 0;
	Game->DrawWidescreenBorders = 0;
	return 1;
}

int TRedirectionScreen::Start() {
	TScreen::Start();
	Game->IgnoreEscapeKey = 1;
	Game->GameFade->Init(25, 0, nullptr, 0, 0, nullptr);
	return 1;
}

int TRedirectionScreen::Kill() {
	Game->DrawWidescreenBorders = 1;
	return 1;
}

int TRedirectionScreen::Logic() {
	return Close();
}

int TRedirectionScreen::Close() {
	// Logic calls this again and again, so a fade already running must not be started afresh.
	if (Game->DestinationTScreen == GameScreen && Game->GameFade->Active) return 0;
	Game->DestinationTScreen = GameScreen;
	Game->GameFade->Init(25, 1, nullptr, 0, 0, nullptr);
	return 1;
}

int TRedirectionScreen::Draw() {
	plat::SetBlend(plat::SOLIDBLEND);
	plat::Cls();
	return 1;
}

int TRedirectionScreen::SetEscDestination() {
	Game->DestinationTScreen = GameScreen;
	return 0;
}
