#pragma once
// TTestRun: the unattended test runs that replay a hand or a duel many times, behind a build switch that is off.
// So far only made at start-up, with the fields the main loop reads.

#include <memory>

class TTestRun final {
public:
	int testRunTotal = 0;
	int testRunDuel = 0;
	// 1 in a fast duel test run: the main loop then draws no frames.
	int testRunDuelFast = 0;
	// Consumables used in the duel test runs.
	int DuelTotalEnemyConsumablesUsed = 0, DuelTotalPlayerConsumablesUsed = 0;
	int DuelTotalTurnsToUseAllConsumables = 0, DuelTotalAllConsumablesUsedCount = 0;
};

inline std::shared_ptr<TTestRun> TestRun;
