// TGame: the loading bar's step during the start-up, drawn and flipped outside the frame loop.

#include "shell/Game.h"

#include "shell/DrawHelpers.h"
#include "shell/LoadingScreen.h"

int TGame::MoveBar() {
	LoadingScreen->Progress();
	LoadingScreen->Draw();
	FlipScreen();
	return 0;
}
