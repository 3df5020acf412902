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

int TGameState::SetTimedMode() {
	gameMode = 1;
	return 0;
}

int TGameState::SetNormalMode() {
	gameMode = 0;
	return 0;
}

int TGameState::SetRelaxedMode() {
	gameMode = 2;
	return 0;
}

int TGameState::GetChapterBossHand(int chapter) {
	if (chapter < 1 || chapter > 11) return 0;
	return chapterBossHands[chapter - 1];
}

float ScreenXToPan(float x) {
	return x / static_cast<float>(VirtualWidth) * 2.0f - 1.0f;
}
