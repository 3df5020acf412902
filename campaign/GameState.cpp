/*
 * Holds the campaign's small shared helpers and undoes an unfinished hand when the player leaves.
 * The exit callbacks meet in OnGameTerminated, which decides from the state of LevelCompleteScreen
 * whether RollBackCurrentHand runs, the results screen undoes the hand or the progress stays as it
 * is. RollBackCurrentHand works on SaveData through its chapter and hand snapshots.
 */
#include "campaign/GameState.h"

#include "campaign/LevelCompleteScreen.h"
#include "platform/Input.h"
#include "shell/AmbientSounds.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/Profile.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/MousePointer.h"

int TGameState::ResetChapterFlags() {
	storyItemDialogShown = 0;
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

int GetChapterBossHand(int chapter) {
	if (chapter < 1 || chapter > static_cast<int>(chapterBossHands.size())) return 0;
	return chapterBossHands[static_cast<size_t>(chapter - 1)];
}

float ScreenXToPan(float x) {
	// For example, x = 480 gives 0.25 * 2 - 1 = -0.5, halfway to the left.
	return x / 1920.0f * 2.0f - 1.0f;
}

int ContinueHit(int flag) {
	if (flag) return 1;
	if (Game && Game->Mouse && Game->Mouse->GetMh(1)) return 1;
	for (int key : {plat::VK_RETURN, plat::VK_SPACE, plat::VK_ESCAPE})
		if (GameKeyHit(key)) return 1;
	return 0;
}

int RollBackCurrentHand() {
	if (!SaveData) return 0;
	const int hand = SaveData->hand;
	SaveData->RevertChapterStatsForCurrentHand(hand);
	// The first hand goes back to the chapter's start, so the chapter snapshot is applied before
	// the hand snapshot is refilled from the result; other hands go back to the hand snapshot
	// alone.
	if (hand == 1) {
		SaveData->RollbackChapterItemDrops();
		SaveData->chapterSnapshot->ApplyToCurrentState();
		SaveData->handSnapshot->FillFromCurrentState();
		SaveData->hand = 0;
		SaveData->chapterHealth = SaveData->maxHealth;
	} else {
		SaveData->RollbackHandItemDrops();
		SaveData->handSnapshot->ApplyToCurrentState();
	}
	return 0;
}

int OnGameTerminated() {
	// The play screen is told by its name; on any other screen the progress is left alone.
	if (!SaveData || !Game || !Game->CurrentTScreen || Game->CurrentTScreen->name != "game") return 0;
	if (Game->CurrentProfile && Player) Game->CurrentProfile->CurrentLevel = Player->Level;
	// Once the results have rolled away (Active 3) the hand is kept and saved or already undone, except while the
	// chapter's end is still to come (its story playing): the chapter is not kept yet, so the hand is undone.
	if (LevelCompleteScreen && LevelCompleteScreen->Active == 3 && !ChapterCompletedFlag) return 0;
	if (!LevelCompleteScreen || !LevelCompleteScreen->Active)
		RollBackCurrentHand();
	else
		LevelCompleteScreen->UndoOnClose();
	return 0;
}

int OnUserExitKey() {
	return OnGameTerminated();
}

int OnGamePaused() {
	if (Game && GameScreen && Game->CurrentTScreen == GameScreen && GameScreen->ambientSounds)
		GameScreen->ambientSounds->Stop();
	return 0;
}
