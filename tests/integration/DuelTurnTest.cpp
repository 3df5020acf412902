// The duel's turn cycle where turns are lost and shown: a stunned enemy's skipped turn after the bleeding hero's
// own, and the End Turn button standing ready from the pre-duel panel on.

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/integration/DuelPathFixture.h"
#include "toolkit/Button.h"

#include <vector>

namespace {

class DuelTurnTest : public DuelPathTest {
protected:
	static TCombatStats& Hero() { return *Player->combatStats; }
	static TCombatStats& Foe() { return *GameScreen->enemy->combatStats; }
	void AwaitHerosMove() {
		ASSERT_TRUE(RunUntil([] {
			AnswerDialogs();
			return HerosMoveAwaited();
		}));
	}
};

// The hero bleeds and throws a stun bomb at a poisoned enemy. His own bleeding hurts him as his turn ends; the
// enemy then loses its turn, its poison hurting it once for the turn it lost, and the turn comes straight back.
TEST_F(DuelTurnTest, AStunnedEnemysPoisonHurtsItOnceAfterTheBleedingHerosTurnAndTheTurnComesBack) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	const auto bomb = WearConsumable(TWeapon::ID_BOMB_STUN);
	ASSERT_TRUE(bomb);
	Hero().bleeding = Foe().poisoned = 3;
	Hero().bleedingDamage = 1;
	Foe().poisonedDamage = 2;
	RunUntil([] { return false; }, 5);
	const int heroHealth = Hero().health;
	const int turns = GameScreen->duelModePlayerTurnsTaken;

	Click(bomb->x + 53, bomb->y + 80);
	ASSERT_TRUE(RunUntil([] { return GameScreen->duelModeAttackAnim != nullptr; }, 20));
	ASSERT_TRUE(RunUntil([] { return !GameScreen->duelModeAttackAnim; }, 600));
	ASSERT_EQ(Foe().stunned, 2) << "the bomb stuns";
	const int foeHealth = Foe().health;
	// From the bomb's landing on: whose hurt plays, frame by frame, and every strike the enemy starts.
	std::vector<int> hurts;
	int enemyStrikes = 0;
	ASSERT_TRUE(RunUntil(
	    [&] {
		    AnswerDialogs();
		    if (GameScreen->duelModeHurtAnim) {
			    const int side = GameScreen->duelModePlayersTurn;
			    if (hurts.empty() || hurts.back() != side) hurts.push_back(side);
		    }
		    if (GameScreen->duelModeAttackAnim && !GameScreen->duelModePlayersTurn) ++enemyStrikes;
		    return HerosMoveAwaited() && GameScreen->duelModePlayerTurnsTaken > turns;
	    },
	    1200));
	EXPECT_EQ(hurts, (std::vector<int>{1, 0})) << "the hero's bleeding plays out, then the enemy's poison";
	EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
	EXPECT_EQ(GameScreen->duelModeStunned, 0);
	EXPECT_EQ(Foe().stunned, 1);
	EXPECT_EQ(Hero().health, heroHealth - 1);
	EXPECT_EQ(Foe().health, foeHealth - 2) << "poisoned once for the lost turn";
	EXPECT_EQ(enemyStrikes, 0);
	// The lost turn is over for good: the hero's next move is his own, and the table waits for it.
	RunUntil([] { return false; }, 120);
	EXPECT_TRUE(HerosMoveAwaited());
	EXPECT_EQ(Foe().health, foeHealth - 2);
	EXPECT_EQ(Hero().health, heroHealth - 1);
}

// From the moment the enemy is loaded the End Turn button stands ready beside the stock, under the pre-duel panel,
// and the stock's top card takes no click of its own; the button keeps its place into the hero's first turn.
TEST_F(DuelTurnTest, TheEndTurnButtonStandsReadyBesideTheStockFromThePreDuelPanelOn) {
	ReachPreDuelPanel();
	if (HasFatalFailure()) return;
	const TButton& endTurn = *GameScreen->EndTurnButton;
	Shot("duel-pre-duel-end-turn");
	EXPECT_EQ(endTurn.Active, 1);
	EXPECT_EQ(endTurn.visible, 1);
	const auto& top = Level->topStockCard;
	ASSERT_TRUE(top);
	EXPECT_EQ(top->inPlay, 0);
	EXPECT_GE(endTurn.x, top->x + TCard::HALF_WIDTH) << "beside the pile, not over it";
	const float placedX = endTurn.x;

	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	EXPECT_EQ(endTurn.Active, 1);
	EXPECT_EQ(endTurn.visible, 1);
	EXPECT_FLOAT_EQ(endTurn.x, placedX);
	EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
}

} // namespace
