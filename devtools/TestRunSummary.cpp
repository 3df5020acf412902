// The summaries a test run prints when it ends, and the short message box after them.

#include "devtools/TestRun.h"

#include "duel/Ability.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Player.h"

#include <iostream>

namespace {

// a / b, or 0 when nothing was counted to divide by.
double Ratio(int a, int b) {
	// Both operands are converted before the division, so the fraction survives: 7 over 2 gives
	// 3.5, not 3. The zero check lets a run without a single win still print its averages per win,
	// as 0.0.
	return b == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(b);
}

// Gives the averages in both summaries one decimal place. The gold averages go through RoundToInt
// instead and print as whole numbers.
std::string FD(double value) {
	return TTestRun::FormatDecimal(value, 1);
}

} // namespace

// Works from the totals gathered over the run and divides by testRunTotal, the number of deals
// asked for, because testRunCounter runs down to 0. The playable counts, wildcards and ability
// uses come from the simulation, which carries them from deal to deal, so it must not be cleared
// before this is called.
int TTestRun::PrintTestRunSummary() {
	const int n = testRunTotal;
	const THandSimulation& sim = simulation;
	const double multiplier = Ratio(TotalMultiplier, n);
	// The average picks a text from MultiplierText, so it is rounded to a slot and clamped to the
	// table's range first. A total of 24 over 10 deals averages 2.4 and rounds to slot 2 before
	// the clamp.
	const int multiplierSlot = ClampInt(RoundToInt(multiplier), 0, TPlayer::MAX_MULTIPLIER_SLOT);
	std::ostream& out = std::cout;
	// Two averages have a divisor of their own instead of the number of deals: cards removed are
	// divided by stock cards used, and the playable count by the turns it was sampled on. With 120
	// cards removed and 40 stock cards used, the former prints 3.0.
	out << "##### TEST RUN x" << n << " SUMMARY\n"
	    << "Average Cards Left=" << FD(Ratio(TotalCardsLeft, n)) << '\n'
	    << "Total Perfects=" << TotalPerfects << '\n'
	    << "Average Total Stars=" << FD(Ratio(TotalStars, n)) << '\n'
	    << "Story Item Found=" << TotalStoryItemFound << '\n'
	    << "Total Power Earned=" << GoldCollected << " (av=" << RoundToInt(Ratio(GoldCollected, n)) << ")\n"
	    << "Biggest Combo=" << BiggestCombo << " (av=" << FD(Ratio(TotalCombo, n)) << ")\n"
	    << "Combo Count=" << ComboCount << " (av=" << FD(Ratio(ComboCount, n)) << ")\n"
	    << "Average Total Multiplier=" << FD(multiplier) << " (x"
	    << (Player ? Player->MultiplierText[static_cast<size_t>(multiplierSlot)] : std::string()) << ")\n"
	    << "Biggest Stock Card Draws=" << BiggestStockCardDraws << " (av=" << FD(Ratio(TotalBiggestStockCardDraws, n))
	    << ")\n"
	    << "Total Cards Removed=" << TotalCardsPlayed << " (av=" << FD(Ratio(TotalCardsPlayed, n)) << ")\n"
	    << "Total Stock Cards Used=" << TotalStockCardDraws << " (av=" << FD(Ratio(TotalStockCardDraws, n)) << ")\n"
	    << "Average Cards Removed Per Stock Card=" << FD(Ratio(TotalCardsPlayed, TotalStockCardDraws)) << '\n'
	    << "Highest Playable Card Count=" << sim.highestPlayableCardCount << '\n'
	    << "Lowest Playable Card Count=" << sim.lowestPlayableCardCount << '\n'
	    << "Average Playable Card Count=" << FD(Ratio(sim.totalPlayableCardCount, sim.totalPlayableCardCountTurns))
	    << '\n'
	    << "Wildcards Found=" << sim.WildcardsFound << '\n'
	    << "Wildcards Left at End=" << sim.Wildcards.size() << '\n'
	    << "Lucky Cards=" << sim.LuckyCards << '\n';
	// One slot index reads both the ability and its use count, so the two arrays must keep the
	// same order. Empty slots print nothing.
	if (GameScreen)
		for (size_t slot = 0; slot < GameScreen->currentAbilities.size(); ++slot)
			if (const std::shared_ptr<TAbility>& ability = GameScreen->currentAbilities[slot])
				out << "Active Ability " << ability->smallImageName << " Used=" << sim.activeAbilitiesUsed[slot] << '\n';
	out << std::string(38, '-') << '\n';
	// The box repeats four of the figures and opens last, after the full summary has gone to the
	// console stream.
	ShowError("Test Run Perfects=" + std::to_string(TotalPerfects) + "\r\nAverage Cards Left=" +
	              FD(Ratio(TotalCardsLeft, n)) + "\r\nAverage Stars=" + FD(Ratio(TotalStars, n)) +
	              "\r\nAverage Combo=" + FD(Ratio(TotalCombo, n)),
	          0, 1);
	return 0;
}

// Can be called before or after StopDuelTestRun, and both happen: DuelEnded prints first,
// EndDuelTestRun stops first. This works because stopping clears testRunDuel and testRunDuelFast
// but leaves testRunTotal and the statistics. Each duel not won counts as lost, so the figures
// hold for a run played to its end.
int TTestRun::PrintTestRunDuelSummary() {
	const int n = testRunTotal, won = DuelTotalPlayerWon, lost = testRunTotal - DuelTotalPlayerWon;
	// The cast cuts the fraction off: 2 wins in 3 duels make 66.67 and print as 66. With no runs
	// the division is skipped, since its result could not be converted to an int.
	const int wonPercent = n == 0 ? 0 : static_cast<int>(static_cast<float>(won) * 100.0f / static_cast<float>(n));
	const int firstPercent =
	    n == 0 ? 0 : static_cast<int>(static_cast<float>(DuelTotalPlayerStartedFirst) * 100.0f / static_cast<float>(n));
	std::ostream& out = std::cout;
	// Averages per win divide by duels won, because DuelEnded adds turns, cards, stars and gold
	// only after a win. With 10 wins, 300 cards and 60 turns, that is 30.0 cards per win and 5.0
	// per turn. The combo averages take each duel's best combo, not every combo made.
	out << "##### TEST RUN x" << n << " SUMMARY\n"
	    << "Time Taken=" << Now() - DuelStartTime << "ms\n"
	    << "Total Player Won=" << won << " (" << wonPercent << "%)\n"
	    << "Average Turns Taken per win=" << FD(Ratio(DuelTotalTurnsTakenWhenWon, won)) << '\n'
	    << "Average Cards Played per win=" << FD(Ratio(DuelTotalPlayerCardsPlayed, won)) << '\n'
	    << "Average Cards Played Per Turn per win="
	    << FD(won == 0 ? 0.0 : Ratio(DuelTotalPlayerCardsPlayed, DuelTotalTurnsTakenWhenWon)) << '\n'
	    << "Total Player Started First=" << DuelTotalPlayerStartedFirst << " (" << firstPercent << "%)\n"
	    << "Average Player Health per win=" << FD(Ratio(DuelTotalPlayerHealthLeft, won)) << '\n'
	    << "Average Enemy Health per loss=" << FD(Ratio(DuelTotalEnemyHealthLeft, lost)) << '\n'
	    << "Player Combo Count=" << ComboCount << " (av=" << FD(Ratio(ComboCount, n)) << ")\n"
	    << "Biggest Overkill (per win)=" << DuelBiggestOverkill
	    << " (av biggest per win=" << FD(Ratio(DuelTotalOverkillWhenWon, won)) << ")\n"
	    << "Biggest Player Combo=" << BiggestCombo << " (av biggest=" << FD(Ratio(TotalCombo, n)) << ")\n"
	    << "Biggest Enemy Combo=" << DuelBiggestEnemyCombo << " (av=" << FD(Ratio(DuelTotalEnemyCombo, n)) << ")\n"
	    << "Average Player Consumables Used=" << FD(Ratio(DuelTotalPlayerConsumablesUsed, n)) << '\n'
	    << "Average Player Turns to use ALL Consumables="
	    << FD(Ratio(DuelTotalTurnsToUseAllConsumables, DuelTotalAllConsumablesUsedCount)) << '\n'
	    << "Average Enemy Consumables Used=" << FD(Ratio(DuelTotalEnemyConsumablesUsed, n)) << '\n'
	    << "Average Player Consumables Collected=" << FD(Ratio(DuelTotalPlayerConsumablesCollected, n)) << '\n'
	    << "Average Enemy Consumables Collected=" << FD(Ratio(DuelTotalEnemyConsumablesCollected, n)) << '\n'
	    << "Total Layout Refreshes=" << DuelTotalLayoutRefreshes << " (av=" << FD(Ratio(DuelTotalLayoutRefreshes, n))
	    << ")\n"
	    << "Refreshes due to Button=" << DuelTotalLayoutRefreshesDueToButton
	    << " (av=" << FD(Ratio(DuelTotalLayoutRefreshesDueToButton, n)) << ")\n"
	    << "Average Total Stars per win=" << FD(Ratio(TotalStars, won)) << '\n'
	    << "Average Gold Earned per win=" << RoundToInt(Ratio(GoldCollected, won)) << '\n'
	    << "Biggest Stock Card Draws=" << BiggestStockCardDraws << " (av=" << FD(Ratio(TotalBiggestStockCardDraws, n))
	    << ")\n";
	// DuelEnded adds the enemy's strikes only after a duel the hero lost, so they are divided by
	// losses; the win named in the label is the enemy's. Without a loss the slot lines are left
	// out and the total prints 0.0.
	double enemyStrikes = 0, playerStrikes = 0;
	for (int slot = 0; slot < 4 && lost > 0; ++slot) {
		const double each = Ratio(DuelTotalEnemyStrikes[static_cast<size_t>(slot)], lost);
		// The total sums the unrounded averages, so it can differ from the sum of the printed
		// ones. One strike in each of the four slots over 25 losses prints 0.0 four times, yet
		// totals 0.16 and prints 0.2.
		enemyStrikes += each;
		out << "Average Enemy Slot " << slot << " Strikes (per win)=" << FD(each) << '\n';
	}
	out << "Average Enemy Total Strikes (per win)=" << FD(enemyStrikes) << '\n';
	// The hero's strikes are gathered only in duels won, hence the other divisor.
	for (int slot = 0; slot < 4 && won > 0; ++slot) {
		const double each = Ratio(DuelTotalPlayerStrikes[static_cast<size_t>(slot)], won);
		playerStrikes += each;
		out << "Average Player Slot " << slot << " Strikes (per win)=" << FD(each) << '\n';
	}
	// Combo strikes are already part of the slot figures above, since CountStrike adds such a blow
	// to both tallies; they must not be added to the total again.
	out << "Average Player Total Strikes (per win)=" << FD(playerStrikes) << '\n'
	    << "Average Player Combo Strikes (per win)=" << FD(Ratio(DuelTotalPlayerComboStrikes, won)) << '\n'
	    << "Average Player Poison Strikes=" << FD(Ratio(DuelTotalPlayerPoisonStrikes, n)) << '\n'
	    << "Average Player Instant Charges=" << FD(Ratio(DuelTotalPlayerInstantCharges, n)) << '\n'
	    << "Average Player Instant Charge Points Saved="
	    << FD(Ratio(DuelTotalPlayerInstantChargePointsSaved, DuelTotalPlayerInstantCharges)) << '\n';
	// The box is drawn from inside the tick that ended the duel, over the frame last shown. A shake still running is
	// ended, its origin and view port put back, so that the box and the frames after it stand still. Nothing else of
	// the view changes: the view port that full screen keeps while it draws its bars is never kept in a window.
	if (Game) Game->EndScreenShake();
	// Uses the same cut percentage as the console, so the two agree.
	ShowError("Test Run Duel Player Won = " + std::to_string(wonPercent) +
	              "%\r\nAverage Turns Taken per win = " + FD(Ratio(DuelTotalTurnsTakenWhenWon, won)),
	          0, 1);
	return 0;
}
