#pragma once
// The campaign's shared state and the callbacks that the shell calls when the game is paused, when the window is
// closed and when the exit key is pressed. So far the callbacks do nothing; rolling back an unfinished hand and
// stopping the play screen's ambient sounds come with the play screen and the campaign progress.

// The difficulty chosen for the next new game: 0 Normal, 1 Hard, 2 Relaxed; a fresh campaign progress takes it.
inline int gameMode = 0;

int OnGameTerminated();
int OnUserExitKey();
int OnGamePaused();

// The stereo pan of a horizontal screen position: -1 at the left edge, 0 in the middle, 1 at the right; a position
// off the screen gives a pan beyond those.
float ScreenXToPan(float x);
