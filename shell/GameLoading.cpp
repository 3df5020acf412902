// TGame: the loading bar's step during the start-up, drawn and flipped outside the frame loop.

#include "shell/Game.h"

#include "platform/Clock.h"
#include "shell/DrawHelpers.h"
#include "shell/LoadingBar.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"

// Every step advances the bar, but a frame is drawn only when a display's refresh has passed since the last one,
// and for the last step: the loading does not wait for the display, and a screen drawn in software is not drawn
// hundreds of times for steps nobody could see apart.
int TGame::MoveBar() {
	LeaveIfCloseRequested();
	LoadingScreen->Progress();
	double now = static_cast<double>(plat::Millisecs());
	bool last = LoadingScreen->LoadingBar && LoadingScreen->LoadingBar->Finished;
	if (!last && now - LastBarFrame < MinBarFrameMs) return 0;
	LastBarFrame = now;
	LoadingScreen->Draw();
	FlipScreen();
	return 0;
}
