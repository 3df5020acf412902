#pragma once
// TLevelCompleteScreen: the results overlay of a finished hand, loaded, run and drawn by the play screen inside its
// own tick (never a target of the screen switch). A panel slides up with the hand's title, the chapter's grid of
// hands and stars and a column of statistics; opening it records the hand's stars, gold and health bonus, and once
// it has slid in the hand is banked. Its two buttons close the hand: on to the next hand or the chapter's end
// (after the loot), the same hand again, or the whole chapter again after a lost duel. Only a hand kept that way
// reaches the profile's file; while the results stand, the file holds the progress from before the hand.
// Opening, figures and the tick live in LevelCompleteScreen.cpp, the drawing in LevelCompleteScreenDraw.cpp and
// the ways a hand is closed in LevelCompleteScreenClose.cpp.

#include "shell/Screen.h"

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class WriteStream;
} // namespace plat

class TAnimation;
class TBitmapFont;
class TButton;
class TDialogOK;
class TDialogYesNo;
class TGameImage;
class TGameSound;
class TItemDropData;
class TMapNodeList;

// Retries of the current hand in a row are the card table's HandResetCounter (table/Level.h).
inline int retryHintShown = 0;

class TLevelCompleteScreen final : public TScreen {
public:
	static constexpr int TRANSITION_LENGTH = 300;
	static constexpr int TOTAL_STATS_PUZZLE = 6;
	static constexpr int TOTAL_STATS_DUEL = 8;
	static constexpr int MAX_STATS = 8;
	static constexpr int GRID_GAP = 35;
	// The least room between a hand's number and each side of its cell.
	static constexpr int GRID_NUMBER_MARGIN = 4;
	static constexpr int STAT_GAP_Y = 30;
	// The panel's fonts are cut large for other screens; its labels and figures are drawn smaller.
	static constexpr float LABEL_SCALE = 0.62f, STAT_SCALE = 0.72f;

	TLevelCompleteScreen() { name = "levelcomplete"; }

	std::shared_ptr<TGameImage> levelEndGrid, smallHeart, Panel;
	std::shared_ptr<TGameSound> ActivateSound, DeactivateSound;
	std::shared_ptr<TBitmapFont> LabelFont, StatFont;
	std::shared_ptr<TAnimation> Unroll;
	std::shared_ptr<TDialogOK> CurrentMessage;
	std::shared_ptr<TDialogYesNo> YesNoDialog;
	// 0 hidden, 1 showing, 3 rolled away and the hand closed.
	int Active = 0;
	int col1 = 1001, col2 = 1031;
	int duelModeWinState = 0;
	int gap = STAT_GAP_Y;
	int JumpToLevelEndUsed = 0;
	float MenuY = 0;
	int resetChapterFlag = 0, resetHandFlag = 0;
	int saved = 0;
	// 1 while and after the panel rolls away (the slide runs backwards).
	int RollingAway = 0;
	int StatOffsetX = 0;
	int totalStats = TOTAL_STATS_PUZZLE;
	int showHealthBoost = 0;
	int MessageLevel = 0, MessageHand = 0;
	int ShowShopMessage = 0;
	int BonusGold = 0;
	int HandGoldTotal = 0;
	// The stars of the finished hand (0 to 3), and the hand's best stars on its difficulty before it.
	int Stars = 0;
	int recordStarsBefore = 0;
	std::array<std::string, MAX_STATS> statStrings;
	int oldCharacterLevel = 0, oldAttributePointsToSpend = 0;
	int oldHealth = 0;
	// The chapter map's states before this hand's unlocks.
	std::shared_ptr<TMapNodeList> backupMapNodes;
	// The campaign block as it stood before this hand, taken when the results open. Until the hand is kept or
	// undone every save of the profile stores it, so that a program killed while the results show comes back
	// where a window close would have left it: the hand to be played again and its loot still to be won.
	std::string blockBeforeHand;
	int handUndecided = 0;
	// The drops that this hand's loot marked as taken, freed again when the hand is undone.
	std::vector<int> lootDropIDs;
	// The main button ("ok": Next, Loot, Skip or Restart Chapter) and Retry, both in the menu.
	std::shared_ptr<TButton> NextButton, RetryButton;

	int Load() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;

	// Opening (LevelCompleteScreen.cpp).
	int Show();
	int Start() override;
	int Hide();
	int CalcDuelModeWinState();
	int CalcStars();
	int CalcGold();
	int LogHandOutcome();
	int CalcHealth();
	int GetStatStrings();
	std::string GetStatStringForIDX(int index) const;
	std::string GetStringForIDX(int index) const;
	int CalcStatOffsetX();
	int SetupColumns();
	int SetupLootButton();
	int SetupLootButtonState();
	int HideRetryButton();
	int ShowRetryHandButtonHint();
	int SetMenuY();
	float GetTopY() const;
	// 1 after a duel that the hero lost (the main button then restarts the chapter or skips).
	int DuelLost() const;

	// Drawing (LevelCompleteScreenDraw.cpp).
	int DrawHandGrid(int y);
	// The y of a statistic row (spacers counted) when the first row stands at s0, before the slide.
	float StatRowTop(int s0, int row) const;

	// Closing the hand (LevelCompleteScreenClose.cpp).
	int SaveProfile();
	int OKClicked();
	int DropLootItems();
	int RubberBandPotion(std::list<std::shared_ptr<TItemDropData>>& list);
	int CheckGoals();
	int RestartChapterButtonClicked();
	int RollUp();
	int Close();
	int ShowNextHand(int retry);
	int ShowNextScreen();
	int ResetHand();
	int ResetChapter();
	// The hand undone as the game is closed while its results show (the whole chapter when it was the first hand).
	int UndoOnClose();
	// The hand held open in the file from the results' start (HoldHandUndecided) until it is kept or undone
	// (DecideHand); meanwhile WriteBlockBeforeHand writes the held block.
	int HoldHandUndecided();
	int DecideHand();
	int WriteBlockBeforeHand(plat::WriteStream& stream) const;
	int RestoreBackupMapNodes();
	int TriggerSteamAchievements();

private:
	int SetCaption(const std::shared_ptr<TButton>& button, const std::string& key);
};

inline std::shared_ptr<TLevelCompleteScreen> LevelCompleteScreen;
