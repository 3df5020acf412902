// TGame: the switch between screens when an out-fade has ended.

#include "shell/Game.h"

#include "shell/ErrorReport.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/Screen.h"

int TGame::Fading() {
	return GameFade->Active;
}

int TGame::FadeOff() {
	NoFade = 1;
	return 0;
}

int TGame::ScreenChange() {
	if (!GameFade->GetDone() || !GameFade->Out) return 0;
	// A screen cannot switch to itself (the play screen re-enters itself through the redirection screen), so a
	// screen that names itself is a fault in that screen, reported like a missing destination.
	if (DestinationTScreen == CurrentTScreen)
		ShowError("Screen '" + CurrentTScreen->name + "' cannot switch to itself!", 1, 1);
	if (!CurrentTScreen->StopKill) CurrentTScreen->Kill();
	if (!DestinationTScreen)
		ShowError("Screen '" + CurrentTScreen->name + "' does not have a destination screen set!", 1, 1);
	LastTScreen = CurrentTScreen;
	if (DestinationTScreen == ExitScreen) {
		InstantExit = 1;
		CurrentTScreen = ExitScreen;
	} else {
		DestinationTScreen->PreStart();
	}
	FlushInput();
	return 0;
}
