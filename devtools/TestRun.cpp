// Starting a test run from its keys, the solitaire cycle of deal and simulation, and the CSV files.

#include "devtools/TestRun.h"

#include "duel/CombatStats.h"
#include "duel/CollectibleCard.h"
#include "duel/Ability.h"
#include "duel/AI.h"
#include "duel/Enemy.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <iostream>

namespace {

const char* const EditorRefusal = "Exit Editor Mode to perform a Test Run";

// How many runs the held modifiers ask for: both, Shift alone, Ctrl alone, none.
int RunsForModifiers(int both, int shift, int ctrl) {
	if (ShiftDown() && CtrlDown()) return both;
	if (ShiftDown()) return shift;
	if (CtrlDown()) return ctrl;
	return 1;
}

} // namespace

TTestRun::TTestRun() = default;
TTestRun::~TTestRun() = default;

int TTestRun::Now() const {
	return static_cast<int>(plat::Millisecs());
}

std::string TTestRun::FileName(const std::string& kind) {
	const int chapter = Player ? Player->Level : 0;
	const int hand = SaveData ? SaveData->hand : 0;
	return kind + std::to_string(chapter) + "-" + std::to_string(hand) + ".csv";
}

std::string TTestRun::FormatDecimal(double value, int places) {
	return FormatNumber(RoundDecimals(value, places) + places / 100.0, places, 0, 0);
}

int TTestRun::CheckKeys() {
	if (!GameScreen) return 0;
	if (GameKeyHit(KEY_DUEL_RUN) && GameScreen->PreDuelDialogShowing && GameScreen->duelMode)
		StartDuelTestRunOf(RunsForModifiers(500, 10, 100));
	if (GameKeyHit(KEY_SOLITAIRE_RUN) || GameKeyHit(KEY_SLASH)) StartSolitaireTestRun(RunsForModifiers(1000, 100, 1000));
	return 0;
}

int TTestRun::ClearTestRun() {
	TotalCardsLeft = TotalPerfects = TotalStars = TotalStoryItemFound = GoldCollected = 0;
	BiggestCombo = TotalCombo = ComboCount = BiggestMultiplier = TotalMultiplier = 0;
	BiggestStockCardDraws = TotalCardsPlayed = TotalBiggestStockCardDraws = TotalStockCardDraws = 0;
	simulation.Clear();
	if (GameScreen && TestWithActiveAbilities)
		for (const std::shared_ptr<TAbility>& ability : GameScreen->currentAbilities)
			if (ability) ability->FullyCharge();
	return 0;
}

int TTestRun::CloseFile() {
	if (!testRunFile) return 0;
	const std::unique_ptr<plat::WriteStream> file = std::move(testRunFile);
	if (file->Commit())
		AfterFileWrite(testRunPath);
	else
		ShowError("Failed to save file " + testRunPath, 0, 1);
	return 0;
}

int TTestRun::WriteRow(const std::string& fields) {
	if (testRunFile && WRITE_FILE) testRunFile->WriteLine(fields);
	return 0;
}

int TTestRun::CreateTestRunFile() {
	CloseFile();
	if (!Game) return 0;
	testRunPath = Game->SubPath + FileName("TestRun");
	testRunFile = std::make_unique<plat::WriteStream>(testRunPath);
	WriteRow("Chapter,Hand,Cards Left,Story Item,Perfect,Stars,Gold,Max Combo,Total Multiplier,Readable Multiplier,"
	         "Biggest Stock Card Draws");
	return 0;
}

int TTestRun::CreateTestRunDuelFile() {
	CloseFile();
	if (!Game) return 0;
	testRunPath = Game->SubPath + FileName("TestRunDuel");
	testRunFile = std::make_unique<plat::WriteStream>(testRunPath);
	WriteRow("Chapter,Hand,Player First,Player Won,Player Health,Enemy Health,Turns Taken,Cards Played,Stars,Gold,"
	         "Max Combo,Overkill,TotalGold,Biggest Stock Card Draws");
	return 0;
}

int TTestRun::StartSolitaireTestRun(int runs) {
	if (!GameScreen || !Level) return 0;
	if (GameScreen->EditorMode) {
		ShowError(EditorRefusal, 0, 1);
		return 0;
	}
	// The deals below replace the hand a duel test run is playing, which would never end: it stops first, as it
	// does when the developer jumps to another hand, and the screen is drawn again.
	if (testRunDuel > 0) StopDuelTestRun();
	ClearTestRun();
	CreateTestRunFile();
	// The deals measure the hand as authored, without the extra jokers of earlier retries.
	HandResetCounter = 0;
	testRunTotal = runs;
	if (runs > 1) DebugOutput = 0;
	testRunCounter = testRunTotal;
	// Each deal is simulated by the hand's start; the deals follow one another here, so that a thousand runs do
	// not stack a thousand restarts.
	chaining = 1;
	GameScreen->RestartLevel(1, 1);
	while (testRunCounter > 0) GameScreen->RestartLevel(0, 0);
	chaining = 0;
	return 0;
}

int TTestRun::ManageTestRun() {
	testRunCounter--;
	std::cout << "##### TEST RUN " << testRunTotal - testRunCounter << " #####\n";
	simulation.verbose = testRunTotal == 1;
	simulation.comboCountBefore = ComboCount;
	const THandSimulation::TResult result = simulation.Run(*Level);
	if (!result.abortReason.empty()) {
		ShowError(result.abortReason, 0, 1);
		testRunCounter = 0;
	} else {
		const int chapter = Player ? Player->Level : 0;
		const int hand = SaveData ? SaveData->hand : 0;
		const std::string multiplier = Player ? Player->MultiplierText[0] : std::string();
		std::string row;
		for (const std::string& field :
		     {std::to_string(chapter), std::to_string(hand), std::to_string(result.cardsLeft),
		      std::to_string(result.storyCardFound), std::string(result.cardsLeft == 0 ? "1" : "0"),
		      std::to_string(result.stars), std::to_string(result.gold), std::to_string(result.biggestCombo),
		      std::string("0"), multiplier, std::to_string(result.biggestStockCardDraws)})
			row += (row.empty() ? "" : ",") + field;
		WriteRow(row);
		TotalCardsLeft += result.cardsLeft;
		TotalPerfects += result.cardsLeft == 0;
		TotalStars += result.stars;
		TotalStoryItemFound += result.storyCardFound > 0;
		GoldCollected += result.gold;
		TotalCombo += result.biggestCombo;
		ComboCount += result.comboCount;
		BiggestCombo = std::max(BiggestCombo, result.biggestCombo);
		BiggestStockCardDraws = std::max(BiggestStockCardDraws, result.biggestStockCardDraws);
		TotalBiggestStockCardDraws += result.biggestStockCardDraws;
		TotalCardsPlayed += result.totalCardsRemoved;
		TotalStockCardDraws += result.stockCardDraws;
	}
	if (testRunCounter <= 0) {
		CloseFile();
		if (testRunTotal >= 2) PrintTestRunSummary();
		FlushInput();
	} else if (!chaining && GameScreen) {
		// Started from elsewhere than the keys: deal on from here.
		chaining = 1;
		while (testRunCounter > 0) GameScreen->RestartLevel(0, 0);
		chaining = 0;
	}
	return 0;
}
