#pragma once
// TLevelCompleteScreen: the results overlay of a finished hand, run and drawn by the play screen inside its own tick.
// So far a plain panel: it banks the hand's gold and stars when it opens, shows them, and leads on to the next
// solitaire hand of the campaign or back into the same hand (Retry). The sliding panel, the chapter grid, the
// statistics, loot and the chapter's end come with the overlay itself.

#include "shell/Screen.h"

#include <memory>

class TButton;

class TLevelCompleteScreen final : public TScreen {
public:
	TLevelCompleteScreen() { name = "levelcomplete"; }

	// 0 hidden, 1 showing.
	int Active = 0;
	int JumpToLevelEndUsed = 0;
	int MessageLevel = 0, MessageHand = 0;
	int HandGoldTotal = 0;
	int Stars = 0;
	std::shared_ptr<TButton> NextButton, RetryButton;

	int Load() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int Show();
	// Leaves the play screen for the hand after this one (1) or for this hand again (0).
	int Close(int next);
};

inline std::shared_ptr<TLevelCompleteScreen> LevelCompleteScreen;

// The next hand of the campaign that is played without a duel, after (chapter, hand); false past the last one.
bool NextHand(int& chapter, int& hand);
