#pragma once
// The campaign's callbacks that the shell calls when the game is paused, when the window is closed and when the
// exit key is pressed. So far they do nothing; rolling back an unfinished hand and stopping the play screen's
// ambient sounds come with the play screen and the campaign progress.

int OnGameTerminated();
int OnUserExitKey();
int OnGamePaused();
