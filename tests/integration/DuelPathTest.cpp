// A whole duel on the real data folder, played by pushed clicks on a fixed seed: hand 1-2 against its bandit chief,
// the hero charging and firing his weapons while the enemy plans and takes its turns, to a win; and the same duel
// with a hero who never strikes, to a loss; the won duel's loot; and the refresh hint on a nearly cleared table.

#include "campaign/DialogLoot.h"
#include "campaign/LevelCompleteScreen.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/Tutorial.h"
#include "tests/integration/DuelPathFixture.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/TipArrow.h"

namespace {

TEST_F(DuelPathTest, TheHeroStrikesUntilTheEnemyFalls) {
	EnterDuel();
	if (HasFatalFailure()) return;
	const TEnemy& enemy = *GameScreen->enemy;
	EXPECT_EQ(enemy.combatStats->maxHealth, 7);
	EXPECT_EQ(enemy.boss, 1);
	// The teaching duel: the enemy's first weapon is ready, and its first intent is shown before the duel starts.
	EXPECT_TRUE(enemy.combatStats->weapons[0]->IsCharged());
	EXPECT_EQ(enemy.ai->nextSpellIndex, 0);
	const int heroHealth = Player->combatStats->health;

	int enemyTurns = 0;
	ASSERT_TRUE(PlayDuel(true, enemyTurns));
	EXPECT_LE(GameScreen->enemy->combatStats->health, 0);
	EXPECT_GT(Player->combatStats->health, 0);
	EXPECT_LT(Player->combatStats->health, heroHealth);
	EXPECT_EQ(GameScreen->DuelModeGetPlayerWon(), 1);
	EXPECT_GE(enemyTurns, 1);
	EXPECT_GE(GameScreen->duelModePlayerTurnsTaken, enemyTurns);

	// The won duel's Loot lays out what the enemy dropped.
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
	RunUntil([] { return false; }, 30);
	ClickButton(*LevelCompleteScreen->NextButton);
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->CurrentMessage != nullptr; }, 300));
	EXPECT_EQ(LevelCompleteScreen->CurrentMessage->Tag, "loot");
	const auto loot = std::dynamic_pointer_cast<TDialogLoot>(LevelCompleteScreen->CurrentMessage);
	ASSERT_TRUE(loot);
	EXPECT_GE(loot->slots, 1);
}

TEST_F(DuelPathTest, TheRefreshHintOnANearlyClearedTablePointsAnArrowAtTheRefreshButton) {
	EnterDuel();
	ASSERT_TRUE(RunUntil([] { return GameScreen->IsPlayersTurn() && Level->cardList->CountMoving(1, 0) == 0; }));
	SaveData->showTips = 1;
	RefreshTipShownByChapter = {};
	RefreshTipCount = 0;
	// Three cards left on the table.
	auto& cards = *Level->cardList;
	int kept = 0;
	for (auto it = cards.begin(); it != cards.end();)
		it = (*it)->tableau && ++kept > 3 ? cards.erase(it) : std::next(it);
	GameScreen->RefreshButton->Disabled = 0;
	Player->RefreshesLeft = 1;
	Tutorial->ClearTips();

	GameScreen->ShowRefreshButtonDialog();
	ASSERT_TRUE(GameScreen->MessageDialog);
	EXPECT_EQ(GameScreen->MessageDialog->Tag, "refreshbutton");
	ASSERT_EQ(Tutorial->TipArrowsCount, 1);
	const auto& refresh = *GameScreen->RefreshButton;
	EXPECT_EQ(Tutorial->TipArrows[0]->x, static_cast<float>(static_cast<int>(refresh.x) - 52));
	EXPECT_EQ(Tutorial->TipArrows[0]->y, static_cast<float>(static_cast<int>(refresh.y) + refresh.h / 2 - 1));
}

TEST_F(DuelPathTest, AHeroWhoNeverStrikesLoses) {
	EnterDuel();
	if (HasFatalFailure()) return;
	const int enemyHealth = GameScreen->enemy->combatStats->health;
	int enemyTurns = 0;
	ASSERT_TRUE(PlayDuel(false, enemyTurns));
	EXPECT_LE(Player->combatStats->health, 0);
	EXPECT_EQ(GameScreen->enemy->combatStats->health, enemyHealth);
	EXPECT_EQ(GameScreen->DuelModeGetPlayerWon(), -1);
	EXPECT_GE(enemyTurns, 2);
	EXPECT_EQ(GameScreen->duelModePlayerTurnsTaken, enemyTurns);
	// The enemy raised its shield between its blows; the hero, who used nothing, never held one.
	EXPECT_GT(highestShields[0], 0);
	EXPECT_EQ(highestShields[1], 0);
}

} // namespace
