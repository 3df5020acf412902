// The hand simulation against the real table: a hand is dealt with a fixed seed, simulated, and then played on the
// play screen by a scripted player who clicks every fitting card before the stock. Where the hand leaves no choice
// that matters, both must score it alike.

#include "devtools/HandSimulation.h"

#include "shell/Game.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/PlayScreenFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class HandSimulationPlayTest : public PlayScreenTest {
protected:
	// The layout of hand 1-1 in a data folder of the test's own, one line per card.
	void Layout(std::initializer_list<const char*> lines) {
		std::filesystem::create_directories(home + "/data/levels");
		std::ofstream out(home + "/data/levels/1-1.txt", std::ios::binary);
		for (const char* line : lines) out << line << "\r\n";
		Game->DataPrefix = home + "/";
	}
};

// Ten free cards, one of each value: whatever the foundation, every card fits a neighbour of the last one played,
// so both the simulation and the player clear the table in one chain of ten without touching the stock.
TEST_F(HandSimulationPlayTest, AChainOfTenScoresAsOnTheTable) {
	Layout({"360,260,1,0,0,0,1", "660,260,1,0,0,0,2", "960,260,1,0,0,0,3", "1260,260,1,0,0,0,4",
	        "1560,260,1,0,0,0,5", "360,620,1,0,0,0,6", "660,620,1,0,0,0,7", "960,620,1,0,0,0,8",
	        "1260,620,1,0,0,0,9", "1560,620,1,0,0,0,10"});
	SaveData->showTips = 0;
	// The deal is made with the fixture's fixed seed; the simulation plays that very deal first.
	StartHand(1, 1);
	ASSERT_EQ(Level->cardList->CountTableau(), 10);
	THandSimulation simulation;
	const THandSimulation::TResult simulated = simulation.Run(*Level);
	ASSERT_EQ(simulated.abortReason, "");

	PlayThroughIntro();
	ASSERT_TRUE(PlayToResults());
	EXPECT_EQ(simulated.cardsLeft, Level->cardList->CountTableau());
	EXPECT_EQ(simulated.cardsLeft, 0);
	EXPECT_EQ(simulated.totalCardsRemoved, 10);
	EXPECT_EQ(simulated.stars, Player->GetStarsFromCardsRemaining());
	EXPECT_EQ(simulated.biggestCombo, Player->bestCombo);
	EXPECT_EQ(simulated.stockCardDraws, 0);
	EXPECT_EQ(simulated.gold, Player->levelGoldCollected);
}

} // namespace
