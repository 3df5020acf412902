#pragma once
// TLevelCompleteScreen: the results overlay of a finished hand, run and drawn by the play screen inside its own tick.
// So far a plain panel: when it opens it banks the hand's gold and stars, opens the hands the won hand unlocks and
// saves the profile; it leads on to the next solitaire hand of the campaign (keeping the hand's items for good) or
// back into the same hand (Retry, which undoes the hand). The sliding panel, the chapter grid, the statistics, loot
// and the chapter's end screens come with the overlay itself.

#include "shell/Screen.h"

#include <memory>

class TButton;
class TMapNodeList;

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
	// The chapter map's states before this hand's unlocks, and the hero's level and points when the overlay opened.
	std::shared_ptr<TMapNodeList> backupMapNodes;
	int oldCharacterLevel = 0, oldAttributePointsToSpend = 0;

	int Load() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int Show();
	// Leaves the play screen for the hand after this one (1) or for this hand again (0).
	int Close(int next);
	// Banks the hand, applies it to the maps and writes the profile.
	int SaveProfile();
	// Undo the finished hand, or the whole chapter, and write the profile.
	int ResetHand();
	int ResetChapter();
	int RestoreBackupMapNodes();
};


inline std::shared_ptr<TLevelCompleteScreen> LevelCompleteScreen;
