#pragma once
// The campaign's shared state and the callbacks that the shell calls when the game is paused, when the window is
// closed and when the exit key is pressed. So far the callbacks do nothing; rolling back an unfinished hand and
// stopping the play screen's ambient sounds come with the play screen and the campaign progress.

// The difficulty chosen for the next new game: 0 Normal, 1 Hard, 2 Relaxed; a fresh campaign progress takes it.
inline int gameMode = 0;

// The last hand of each chapter, its boss hand: also the number of hands of the chapter.
inline constexpr int chapterBossHands[11] = {2, 6, 10, 12, 12, 10, 12, 11, 11, 12, 10};

// The difficulty setters are the buttons of the difficulty dialog.
class TGameState final {
public:
	static int SetTimedMode();
	static int SetNormalMode();
	static int SetRelaxedMode();
	// The boss hand of the chapter (1 to 11), 0 for any other number.
	static int GetChapterBossHand(int chapter);
};

int OnGameTerminated();
int OnUserExitKey();
int OnGamePaused();

// The stereo pan of a horizontal screen position: -1 at the left edge, 0 in the middle, 1 at the right; a position
// off the screen gives a pan beyond those.
float ScreenXToPan(float x);
