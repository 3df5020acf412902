// The stars a duel earns: by the hero's turns against the enemy's two goals, and none for a lost duel.

#include "tests/duel/DuelFixture.h"

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "table/GameScreen.h"
#include "table/Player.h"

namespace {

class DuelStarsTest : public DuelTest {};

TEST_F(DuelStarsTest, AWonDuelEarnsByItsTurnsAndALostOneNothing) {
	GameScreen->enemy->goldGoal = 4;
	GameScreen->enemy->silverGoal = 7;
	struct Case {
		int turns, enemyHealth, heroHealth, stars;
	};
	const Case cases[] = {
	    {1, 0, 10, 3}, {4, 0, 10, 3}, {5, 0, 10, 2}, {7, -3, 10, 2}, {8, 0, 10, 1},
	    // The hero fell (or both did): no stars, however quick.
	    {2, 5, 0, 0}, {2, 0, 0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.turns);
		GameScreen->duelModePlayerTurnsTaken = c.turns;
		enemy().health = c.enemyHealth;
		hero().health = c.heroHealth;
		EXPECT_EQ(Player->GetDuelModeStars(), c.stars);
	}
}

} // namespace
