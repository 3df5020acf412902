#include "campaign/GameState.h"

#include "shell/Game.h"

int OnGameTerminated() {
	return 0;
}

int OnUserExitKey() {
	return 0;
}

int OnGamePaused() {
	return 0;
}

float ScreenXToPan(float x) {
	return x / static_cast<float>(VirtualWidth) * 2.0f - 1.0f;
}
