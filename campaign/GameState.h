#pragma once
// The campaign's shared state and small functions: the difficulty chosen for a new game, the flag of the story-item
// message, each chapter's boss hand, the stereo pan of a screen position, the results' continue test, and the
// callbacks that the shell calls when the game is paused, when the window is closed and when the exit key is
// pressed, with the roll-back of an unfinished hand that the two exit callbacks and the play screen share.

#include <array>

// The difficulty chosen for the next new game: 0 Normal, 1 Hard, 2 Relaxed; a fresh campaign progress takes it.
inline int gameMode = 0;
// 1 once the play screen has shown the story-item message in the current chapter.
inline int storyItemDialogShown = 0;
// The last (boss) hand of each chapter, which is also its number of hands; index chapter - 1.
inline const std::array<int, 11> chapterBossHands{2, 6, 10, 12, 12, 10, 12, 11, 11, 12, 10};

// Groups the difficulty setters, which are the buttons of the difficulty dialog.
class TGameState final {
public:
	static int ResetChapterFlags();
	static int SetTimedMode();
	static int SetNormalMode();
	static int SetRelaxedMode();
};

// The boss hand of chapters 1 to 11; 0 for any other chapter.
int GetChapterBossHand(int chapter);
// -1 at the left edge of the screen, 0 in the middle, 1 at the right edge; not clamped.
float ScreenXToPan(float x);
// 1 when the flag is set, or a left click, Enter, Space or Escape was hit (stopping at the first, so later hits
// stay pending).
int ContinueHit(int flag);
// Undoes what the unfinished hand in progress wrote into the campaign progress.
int RollBackCurrentHand();
int OnGameTerminated();
int OnUserExitKey();
int OnGamePaused();
