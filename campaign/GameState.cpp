#include "campaign/GameState.h"

int OnGameTerminated() {
	return 0;
}

int OnUserExitKey() {
	return 0;
}

int OnGamePaused() {
	return 0;
}
