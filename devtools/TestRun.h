#pragma once
// TTestRun: the developer's balancing harness inside the play screen. A solitaire test run deals the current hand
// again and again and plays each deal through the hand simulation; a duel test run plays the current duel hand many
// times with the hero's side driven by a card-playing computer player. Each writes one CSV row per run into the
// per-user folder and prints a summary. The keys that start a run are read only while EnableTestRuns is set, which
// only a designer's build does: the shipped game never starts one, and every hook keyed on the counters stays inert.
// Split: starting, the solitaire cycle and the files (TestRun.cpp), the duel cycle and its statistics
// (TestRunDuel.cpp) and the summaries (TestRunSummary.cpp).

#include "devtools/HandSimulation.h"
#include "shell/DeveloperSwitches.h"

#include <array>
#include <memory>
#include <string>

namespace plat {
class WriteStream;
}
class TSaveData;
class TSnapshot;

// The play screen's developer keys: the test runs (F9, F10 and the slash key) and, in the editor, Page Down and
// Page Up. On in a designer's build, off in the game (tests turn them on).
inline int EnableTestRuns = DeveloperTools;

class TTestRun final {
public:
	static constexpr int WRITE_FILE = 1;
	// Keys and their counts.
	static constexpr int KEY_DUEL_RUN = 120, KEY_SOLITAIRE_RUN = 121, KEY_SLASH = 191;

	TTestRun();
	~TTestRun();

	// Runs asked for by the last start; never reset.
	int testRunTotal = 0;
	// The open CSV file, written out in one piece when the run ends, and where it goes.
	std::unique_ptr<plat::WriteStream> testRunFile;
	std::string testRunPath;
	// Solitaire runs still to start; above 0 while a solitaire test run is on.
	int testRunCounter = 0;
	int TotalCardsLeft = 0, TotalPerfects = 0, TotalStars = 0, TotalStoryItemFound = 0, GoldCollected = 0;
	int BiggestCombo = 0, TotalCombo = 0, ComboCount = 0, BiggestMultiplier = 0, TotalMultiplier = 0;
	int BiggestStockCardDraws = 0, TotalCardsPlayed = 0, TotalBiggestStockCardDraws = 0, TotalStockCardDraws = 0;
	// The simulation with what it carries from run to run: wildcards, lucky cards, ability uses, playable counts.
	THandSimulation simulation;

	// Duels still to play, the current one included; above 0 while a duel test run is on.
	int testRunDuel = 0;
	// 1 in a fast duel test run: no drawing, no waiting.
	int testRunDuelFast = 0;
	int DuelPlayerStartedFirst = 0, DuelTotalPlayerStartedFirst = 0, DuelTotalPlayerWon = 0;
	int DuelTotalTurnsTakenWhenWon = 0, DuelBiggestOverkill = 0, DuelTotalOverkillWhenWon = 0;
	int DuelBiggestEnemyCombo = 0, DuelTotalEnemyCombo = 0;
	int DuelTotalPlayerConsumablesUsed = 0, DuelTotalEnemyConsumablesUsed = 0;
	int DuelTotalPlayerConsumablesCollected = 0, DuelTotalEnemyConsumablesCollected = 0;
	int DuelTotalLayoutRefreshes = 0, DuelTotalLayoutRefreshesDueToButton = 0;
	int DuelTotalPlayerHealthLeft = 0, DuelTotalEnemyHealthLeft = 0;
	std::array<int, 4> DuelTotalEnemyStrikes{}, DuelTotalPlayerStrikes{};
	int DuelTotalPlayerPoisonStrikes = 0, DuelTotalPlayerInstantCharges = 0, DuelTotalPlayerInstantChargePointsSaved = 0;
	int DuelTotalPlayerComboStrikes = 0, DuelTotalPlayerCardsPlayed = 0;
	int DuelTotalTurnsToUseAllConsumables = 0, DuelTotalAllConsumablesUsedCount = 0;
	int DuelStartTime = 0, DuelStartTimeSingle = 0;

	// The developer keys that start a run; called by the play screen's test-key check.
	int CheckKeys();
	int ClearTestRun();
	int ClearTestRunDuel();
	int CreateTestRunFile();
	int CreateTestRunDuelFile();
	// Starts a solitaire test run of `runs` deals of the current hand, as the keys do.
	int StartSolitaireTestRun(int runs);
	// Starts a duel test run of `runs` duels on the pre-duel panel, as the keys do.
	int StartDuelTestRunOf(int runs);
	// One deal of a solitaire test run, run by the hand's start instead of the rest of it.
	int ManageTestRun();
	// One step between duels, run by the hand's start; 1 when another duel follows.
	int ManageTestRunDuel();
	int StartDuelTestRun();
	int StopDuelTestRun();
	int WriteTestRunDuelLine();
	// The end of a duel during a duel test run: totals, its row, and the next duel or the end of the hand.
	int DuelEnded();
	// Once per tick of the play screen: deals the next duel of a fast run; 1 when it did.
	int Manage();
	// Statistics the table reports while a test run is on.
	int ComboGrew(int combo, int heroMoves);
	int ComboStarted(int heroMoves);
	int TableauCardLanded();
	// The hero's turn has begun: its computer player takes it. 1 when a duel test run is on.
	int HeroTurnStarted();
	int PrintTestRunSummary();
	int PrintTestRunDuelSummary();
	// The value rounded to its places and written with them, nudged so that a cut never rounds down.
	static std::string FormatDecimal(double value, int places);
	// A CSV line: the fields joined by ",", as many as the header names.
	int WriteRow(const std::string& fields);
	// The player's progress as the running duel test run found it, null when none is kept. The run's duels play on
	// a copy of it, so a save meanwhile writes this progress and the run's end puts it back.
	const TSaveData* KeptProgress() const { return keptProgress.get(); }

private:
	// Set while the solitaire cycle deals the hand itself, so that the hand's start only simulates.
	int chaining = 0;
	// Set when a duel of a fast run has ended and the next is to be dealt.
	int restartPending = 0;
	// What the player had when the duel test run began: the progress, and the items, fan and open hands it holds.
	std::shared_ptr<TSaveData> keptProgress;
	std::shared_ptr<TSnapshot> keptItems;
	int KeepProgress();
	int RestoreProgress();
	// The run is over: the player's progress back, the file closed, the summary printed.
	int EndDuelTestRun();
	int CloseFile();
	int Now() const;
	// The file name for a run of this kind on the current hand.
	static std::string FileName(const std::string& kind);
	// The hero's combat stats; null outside a duel.
	static int HeroHealth();
	static int EnemyHealth();
};

inline std::shared_ptr<TTestRun> TestRun;

// 1 while a duel test run plays: nobody is there to close a dialog, so the play screen opens none.
inline int DuelTestRunOn() {
	return TestRun && TestRun->testRunDuel > 0 ? 1 : 0;
}
