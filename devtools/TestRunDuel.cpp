// The duel test run: the current duel hand played again and again, the hero's side driven by a card-playing
// computer player against the enemy's own, through the play screen's real duel; one CSV row per duel.

#include "devtools/TestRun.h"

#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Snapshot.h"
#include "toolkit/Animation.h"

#include <algorithm>
#include <iostream>

namespace {

std::shared_ptr<TCombatStats> Hero() {
	return Player ? Player->combatStats : nullptr;
}

std::shared_ptr<TCombatStats> Foe() {
	return GameScreen && GameScreen->enemy ? GameScreen->enemy->combatStats : nullptr;
}

// An intro of a duel test run: just long enough to deal and fly the cards on.
constexpr int TestRunIntroMs = 10, TestRunIntroPhase2Ms = 5;

} // namespace

int TTestRun::HeroHealth() {
	return Hero() ? Hero()->health : 0;
}

int TTestRun::EnemyHealth() {
	return Foe() ? Foe()->health : 0;
}

int TTestRun::ClearTestRunDuel() {
	ClearTestRun();
	DuelPlayerStartedFirst = DuelTotalPlayerStartedFirst = DuelTotalPlayerWon = 0;
	DuelTotalTurnsTakenWhenWon = DuelBiggestOverkill = DuelTotalOverkillWhenWon = 0;
	DuelBiggestEnemyCombo = DuelTotalEnemyCombo = 0;
	DuelTotalPlayerConsumablesUsed = DuelTotalEnemyConsumablesUsed = 0;
	DuelTotalPlayerConsumablesCollected = DuelTotalEnemyConsumablesCollected = 0;
	DuelTotalLayoutRefreshes = DuelTotalLayoutRefreshesDueToButton = 0;
	DuelTotalPlayerHealthLeft = DuelTotalEnemyHealthLeft = 0;
	DuelTotalEnemyStrikes.fill(0);
	DuelTotalPlayerStrikes.fill(0);
	DuelTotalPlayerPoisonStrikes = DuelTotalPlayerInstantCharges = DuelTotalPlayerInstantChargePointsSaved = 0;
	DuelTotalPlayerComboStrikes = DuelTotalPlayerCardsPlayed = 0;
	DuelTotalTurnsToUseAllConsumables = DuelTotalAllConsumablesUsedCount = 0;
	DuelStartTime = DuelStartTimeSingle = Now();
	return 0;
}

int TTestRun::StartDuelTestRunOf(int runs) {
	if (!GameScreen || !Level || !Player) return 0;
	testRunDuelFast = 0;
	if (GameScreen->EditorMode) {
		ShowError("Exit Editor Mode to perform a Test Run", 0, 1);
		return 0;
	}
	ClearTestRunDuel();
	KeepProgress();
	testRunTotal = runs;
	if (runs > 1) {
		testRunDuelFast = 1;
		DebugOutput = 0;
		if (SaveData) SaveData->ClearWildcards();
		Level->cardList->ClearWildcards();
	}
	if (Game) {
		Game->MusicStop();
		Game->SpeechStop();
		Game->Music = Game->Speech = 0;
	}
	HandResetCounter = 0;
	testRunDuel = testRunTotal;
	if (Hero()) Hero()->BackupCurrentConsumables();
	CreateTestRunDuelFile();
	if (GameScreen->enemy && GameScreen->enemy->ai) GameScreen->enemy->ai->output = DebugOutput;
	return StartDuelTestRun();
}

int TTestRun::StartDuelTestRun() {
	std::cout << "///////////////////////\n"
	          << "DUEL TEST RUN #" << testRunTotal - testRunDuel + 1 << '\n';
	if (Game) Game->Debug1 = testRunDuel;
	if (Player->ai) Player->ai->Kill();
	Player->ai = std::make_shared<TAI>();
	Player->ai->Init(Hero());
	if (Hero()) Hero()->health = Hero()->maxHealth;
	// Every duel of the run meets the enemy at full wits: no rubber banding from earlier retries.
	HandResetCounter = 0;
	if (GameScreen->enemy && GameScreen->enemy->ai) GameScreen->enemy->ai->slowness = 1.0f;
	GameScreen->StartDuel(0);
	DuelPlayerStartedFirst = GameScreen->duelModePlayersTurn;
	DuelTotalPlayerStartedFirst += DuelPlayerStartedFirst;
	if (GameScreen->IntroAnim) GameScreen->IntroAnim->Active = 0;
	GameScreen->StopIntroAnim();
	return 0;
}

int TTestRun::StopDuelTestRun() {
	testRunDuel = testRunDuelFast = 0;
	// Whoever stops the run keeps the progress as it now stands: a single run's duel is the hand itself, and a
	// jump to another hand makes its own.
	keptProgress = nullptr;
	keptItems = nullptr;
	return CloseFile();
}

int TTestRun::KeepProgress() {
	if (!SaveData) return 0;
	keptProgress = std::make_shared<TSaveData>(*SaveData);
	keptItems = std::make_shared<TSnapshot>();
	keptItems->name = "TEST RUN";
	keptItems->FillFromCurrentState();
	return 1;
}

int TTestRun::RestoreProgress() {
	if (!keptProgress || !SaveData) return 0;
	*SaveData = *keptProgress;
	keptItems->ApplyToCurrentState();
	keptProgress = nullptr;
	keptItems = nullptr;
	return 1;
}

int TTestRun::EndDuelTestRun() {
	RestoreProgress();
	StopDuelTestRun();
	PrintTestRunDuelSummary();
	FlushInput();
	return 0;
}

int TTestRun::WriteTestRunDuelLine() {
	const int chapter = Player ? Player->Level : 0;
	const int hand = SaveData ? SaveData->hand : 0;
	const int won = EnemyHealth() <= 0;
	const int overkill = Player && Foe() && Player->Combo >= Player->GetComboMin() ? Foe()->GetOverkill() : 0;
	const int gold = Player ? Player->levelGoldCollected : 0;
	std::string row;
	for (int field :
	     {chapter, hand, DuelPlayerStartedFirst, won, HeroHealth(), EnemyHealth(),
	      GameScreen ? GameScreen->duelModePlayerTurnsTaken : 0, Level ? Level->tableauCardsPlayed : 0,
	      Player ? Player->GetDuelModeStars() : 0, gold, Player ? Player->bestCombo : 0, overkill,
	      gold + (Player ? Player->GetOverkillBonus() : 0), Level ? Level->biggestStockCardDraws : 0})
		row += (row.empty() ? "" : ",") + std::to_string(field);
	return WriteRow(row);
}

int TTestRun::DuelEnded() {
	// A fall already counted, seen again before the next deal.
	if (restartPending) return 1;
	const int won = EnemyHealth() <= 0;
	const int turns = GameScreen->duelModePlayerTurnsTaken;
	const int cardsPlayed = Level ? Level->tableauCardsPlayed : 0;
	if (won) {
		DuelTotalPlayerWon++;
		DuelTotalTurnsTakenWhenWon += turns;
		TotalStars += Player->GetDuelModeStars();
		GoldCollected += Player->levelGoldCollected + Player->GetOverkillBonus();
		DuelTotalPlayerCardsPlayed += cardsPlayed;
		for (size_t slot = 0; slot < DuelTotalPlayerStrikes.size(); ++slot)
			DuelTotalPlayerStrikes[slot] += GameScreen->duelModePlayerStrikes[slot];
		DuelTotalPlayerComboStrikes += GameScreen->duelModePlayerComboStrikes;
	} else {
		for (size_t slot = 0; slot < DuelTotalEnemyStrikes.size(); ++slot)
			DuelTotalEnemyStrikes[slot] += GameScreen->duelModeEnemyStrikes[slot];
	}
	TotalCombo += Player->bestCombo;
	DuelTotalEnemyCombo += Player->bestEnemyCombo;
	DuelTotalLayoutRefreshes += GameScreen->duelModeRefreshCount;
	DuelTotalLayoutRefreshesDueToButton += GameScreen->duelModeRefreshCountDueToButton;
	DuelTotalPlayerHealthLeft += HeroHealth();
	DuelTotalEnemyHealthLeft += EnemyHealth();
	if (Level) TotalBiggestStockCardDraws += Level->biggestStockCardDraws;
	WriteTestRunDuelLine();

	// Neither side plays on after the fall.
	if (Player->ai) {
		Player->ai->currentAction = TAI::ACTION_NONE;
		Player->ai->turnEnded = 1;
	}
	if (GameScreen->enemy && GameScreen->enemy->ai) GameScreen->enemy->ai->currentAction = TAI::ACTION_NONE;
	if (testRunDuelFast) {
		std::cout << "TEST RUN TOTAL=" << Now() - DuelStartTimeSingle << "ms\n";
		DuelStartTimeSingle = Now();
		if (Hero()) Hero()->RestoreCurrentConsumables();
		// Dealt again on the next tick, once the blow that ended this duel has finished unwinding.
		restartPending = 1;
		return 1;
	}
	PrintTestRunDuelSummary();
	StopDuelTestRun();
	if (Hero()) Hero()->RestoreCurrentConsumables();
	GameScreen->EndHand();
	return 1;
}

int TTestRun::Manage() {
	if (!restartPending || !GameScreen) return 0;
	restartPending = 0;
	// After the last duel the run ends before the hand is dealt again, so that the hand starts as the player left
	// it: health, gold, items and fan as they were when the run began.
	if (testRunDuel <= 1) EndDuelTestRun();
	GameScreen->RestartLevel(0, 0);
	return 1;
}

int TTestRun::ManageTestRunDuel() {
	GameScreen->introAnimLength = TestRunIntroMs;
	GameScreen->introAnimPhase2Start = TestRunIntroPhase2Ms;
	testRunDuel--;
	if (testRunDuel > 0) {
		GameScreen->IntroAnim = TAnimation::Create(TestRunIntroMs, 0, 0, 0, 0);
		GameScreen->StartIntroAnim();
		return 1;
	}
	return EndDuelTestRun();
}

int TTestRun::HeroTurnStarted() {
	if (testRunDuel <= 0 || !Player || !Player->ai || !GameScreen || !GameScreen->duelModePlayersTurn) return 0;
	Player->ai->PointHandAtPlayer();
	Player->ai->StartTurn();
	return 1;
}

int TTestRun::ComboGrew(int combo, int heroMoves) {
	if (testRunDuel <= 0) return 0;
	if (heroMoves) {
		BiggestCombo = std::max(BiggestCombo, combo);
	} else if (Player) {
		Player->bestEnemyCombo = std::max(Player->bestEnemyCombo, combo);
		DuelBiggestEnemyCombo = std::max(DuelBiggestEnemyCombo, combo);
	}
	return 0;
}

int TTestRun::ComboStarted(int heroMoves) {
	if (testRunDuel > 0 && heroMoves) ComboCount++;
	return 0;
}

int TTestRun::TableauCardLanded() {
	if (testRunTotal <= 0 || !Level) return 0;
	if (!GameScreen || GameScreen->IsPlayersTurn()) Level->tableauCardsPlayed++;
	Level->biggestStockCardDraws = std::max(Level->biggestStockCardDraws, Level->stockCardDraws);
	BiggestStockCardDraws = std::max(BiggestStockCardDraws, Level->stockCardDraws);
	return 0;
}
