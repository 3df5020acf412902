// The enemy kinds and their wits, and the enemy's turn logic: the chance tests at their edges, the planner on a
// scripted random stream, and the turn's states with their delays.

#include "devtools/TestRun.h"
#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/EnemySpawnList.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/RecordingRenderer.h"
#include "shell/ImageBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/duel/DuelFixture.h"
#include "shell/GameImage.h"
#include "shell/Records.h"
#include "tests/support/ItemAssets.h"
#include "toolkit/Animation.h"
#include "table/Level.h"

#include <deque>
#include <set>
#include <vector>

namespace {

class EnemyTest : public DuelTest {
protected:
	void SetUp() override {
		DuelTest::SetUp();
		for (const auto& item : CollectibleCardList->library)
			if (std::dynamic_pointer_cast<TWeapon>(item)) RegisterItemArt(item->ID);
	}
	void TearDown() override {
		HandResetCounter = 0;
		DuelTest::TearDown();
	}
	// A fresh enemy of that kind in that chapter, on that difficulty (0 Normal, 1 Hard, 2 Relaxed).
	std::shared_ptr<TEnemy> Build(const std::string& kind, int chapter, int mode = 0) {
		Player->Level = chapter;
		SaveData->timer = mode;
		auto foe = std::make_shared<TEnemy>();
		foe->Init();
		foe->combatStats->Init(1520, 190, 0);
		foe->InitStats(kind);
		return foe;
	}
	static int ConsumableID(const TEnemy& foe, int slot) {
		const auto& card = foe.combatStats->consumable[static_cast<size_t>(slot)];
		return card ? card->ID : 0;
	}
	// The enemy on the play screen, its draws taken from the script in order.
	TAI& ScriptedAI(std::initializer_list<int> draws) {
		GameScreen->enemy->Init();
		GameScreen->enemy->combatStats->Init(1000, 0, 0);
		script.assign(draws);
		TAI& ai = *GameScreen->enemy->ai;
		ai.output = 0;
		ai.random = [this](int low, int) {
			if (script.empty()) return low;
			const int value = script.front();
			script.pop_front();
			return value;
		};
		return ai;
	}
	std::deque<int> script;
};

TEST_F(EnemyTest, EveryKindOfTheEncounterTableIsBuiltInEveryChapter) {
	std::set<std::string> kinds;
	for (const auto& row : *EnemySpawnList) kinds.insert(row->displayName);
	ASSERT_EQ(kinds.size(), 21u);
	for (const std::string& kind : kinds) {
		int bossChapters = 0;
		for (int chapter = 1; chapter <= 11; ++chapter) {
			const auto foe = Build(kind, chapter);
			const TCombatStats& stats = *foe->combatStats;
			EXPECT_GT(stats.CountWeapons(), 0) << kind << " " << chapter;
			EXPECT_LE(stats.CountCurrentConsumables(), TCombatStats::MAX_CONSUMABLES);
			EXPECT_GT(stats.maxHealth, 0);
			EXPECT_EQ(stats.health, stats.maxHealth);
			for (const auto& weapon : stats.weapons) {
				if (weapon) {
					EXPECT_EQ(weapon->parentIsPlayer, 0);
				}
			}
			bossChapters += foe->boss;
		}
		EXPECT_LE(bossChapters, 1) << kind;
	}
	// Each encounter marked as a chapter's boss fight meets that chapter's boss.
	for (const auto& row : *EnemySpawnList) {
		if (row->chapter == 1 && row->hand == 2) {
			EXPECT_EQ(Build(row->displayName, 1)->boss, 1);
		}
	}
	EXPECT_EQ(Build("karnwyth", 11)->boss, 1);
	EXPECT_EQ(Build("karnwyth", 10)->boss, 0);
}

TEST_F(EnemyTest, LoadoutsFollowTheChapter) {
	auto chief = Build("bandit2", 1);
	EXPECT_EQ(chief->combatStats->maxHealth, 7);
	EXPECT_EQ(ConsumableID(*chief, 0), TWeapon::ID_BOMB_FIRE);
	EXPECT_EQ(ConsumableID(*chief, 1), 0);
	EXPECT_EQ(chief->boss, 1);
	chief = Build("bandit2", 3);
	EXPECT_EQ(ConsumableID(*chief, 0), TWeapon::ID_BOMB_FIRE);
	EXPECT_EQ(ConsumableID(*chief, 1), TWeapon::ID_BOMB_FIRE);
	EXPECT_EQ(chief->boss, 0);
	chief = Build("bandit2", 4);
	EXPECT_EQ(ConsumableID(*chief, 1), 0);
	EXPECT_EQ(Build("yeth2", 9)->combatStats->maxHealth, 35);
	// Chapter 9's boss leaves its first slot empty and strikes its fireball from the slot its impact point is for.
	const auto golem = Build("golem2", 9);
	const auto& golemWeapons = golem->combatStats->weapons;
	EXPECT_FALSE(golemWeapons[0]);
	const int golemSlots[][3] = {{1, 14, 0}, {2, 13, 6}, {3, 73, 7}};
	for (const auto& [slot, id, damage] : golemSlots) {
		const auto& weapon = golemWeapons[static_cast<size_t>(slot)];
		ASSERT_TRUE(weapon) << slot;
		EXPECT_EQ(weapon->ID, id) << slot;
		if (damage > 0) {
			EXPECT_EQ(weapon->damage, damage) << slot;
		}
	}
	ASSERT_TRUE(golem->combatStats->enemyPointOfImpact[1]);
	EXPECT_EQ(golem->combatStats->enemyPointOfImpact[1]->X, 130);
	EXPECT_EQ(golem->combatStats->enemyPointOfImpact[1]->Y, 407);
	EXPECT_EQ(golem->combatStats->GetOutfitPropertyValue(60), 100);
	// An unknown kind keeps what the combatant had and the default wits.
	const auto stranger = Build("nobody", 5);
	EXPECT_EQ(stranger->combatStats->CountWeapons(), 0);
	EXPECT_EQ(stranger->ai->intelligence, 100);
	EXPECT_EQ(stranger->ai->aggression, 50);
}

TEST_F(EnemyTest, DifficultyAndRetriesAdjustTheWits) {
	const auto karnwyth = Build("karnwyth", 11, 1);
	EXPECT_EQ(karnwyth->ai->intelligence, 100);
	EXPECT_EQ(karnwyth->combatStats->maxHealth, 91);
	EXPECT_EQ(Build("bandit3", 3, 2)->ai->intelligence, 50);
	EXPECT_EQ(Build("bandit2", 1, 2)->ai->intelligence, 72);
	EXPECT_EQ(Build("bandit2", 1, 0)->ai->intelligence, 80);

	struct Case {
		int retries, mode;
		float expected;
	};
	// bandit2: 80 on Normal, 88 on Hard.
	for (const Case& c : {Case{2, 0, 60}, Case{5, 1, 58}, Case{5, 0, 50}, Case{1, 1, 78}, Case{0, 1, 88}}) {
		HandResetCounter = c.retries;
		EXPECT_EQ(Build("bandit2", 1, c.mode)->ai->intelligence, c.expected) << c.retries << " " << c.mode;
	}
}

TEST_F(EnemyTest, ChanceTestsAtTheirEdges) {
	TAI& ai = ScriptedAI({});
	struct Case {
		int aggression;
		float intelligence;
		int draw;
		int intelligent, aggressive, passive;
	};
	for (const Case& c : {Case{50, 100, 9999, 1, 0, 0}, Case{100, 100, 10000, 0, 0, 0}, Case{100, 90, 9999, 0, 1, 0},
	                      Case{0, 0, 1, 0, 0, 1}, Case{0, 0, 0, 0, 0, 0}, Case{20, 50, 4001, 1, 0, 1},
	                      Case{75, 50, 4999, 1, 1, 0}, Case{75, 50, 5000, 0, 0, 0}}) {
		ai.aggression = c.aggression;
		ai.intelligence = c.intelligence;
		script.assign({c.draw, c.draw, c.draw});
		EXPECT_EQ(ai.PassedIntelligenceTest(), c.intelligent) << c.aggression << " " << c.draw;
		EXPECT_EQ(ai.PassedAggressionTest(), c.aggressive) << c.aggression << " " << c.draw;
		EXPECT_EQ(ai.PassedPassiveTest(), c.passive) << c.aggression << " " << c.draw;
	}
	// A test that fails at once draws nothing.
	ai.aggression = 50;
	script.assign({7});
	EXPECT_EQ(ai.PassedAggressionTest(), 0);
	EXPECT_EQ(ai.PassedPassiveTest(), 0);
	EXPECT_EQ(script.size(), 1u);
}

TEST_F(EnemyTest, LowHealthDrinksUnlessDaring) {
	for (const int aggression : {20, 90}) {
		TAI& ai = ScriptedAI({});
		TCombatStats& foe = enemy();
		foe.SetMaxHealth(30, 1);
		foe.SetCurrentHealth(9);
		GiveConsumable(foe, TWeapon::ID_HEALING_ELIXIR, 1);
		ai.aggression = aggression;
		// The aggression test of the daring enemy draws 1000, below (2 x 90 - 100) x 100.
		script.assign({1000});
		ai.PlanNextTurn();
		EXPECT_EQ(ai.nextConsumableIndex, aggression == 20 ? 0 : -1) << aggression;
	}
}

TEST_F(EnemyTest, ARaisedShieldReplacesAPlannedConsumable) {
	TAI& ai = ScriptedAI({});
	ai.aggression = 20;
	ai.intelligence = 50;
	const auto shield = GiveWeapon(enemy(), TWeapon::ID_PHYSICAL1);
	shield->FullyCharge();
	GiveConsumable(enemy(), TWeapon::ID_BOMB_FIRE, 1);
	enemy().imageThrow = std::make_shared<TGameImage>();
	const auto sword = GiveWeapon(hero(), TWeapon::ID_MELEE1);
	sword->ClearCharge();
	sword->IncreaseCharge(1, 0);
	GameScreen->duelModePlayersTurn = 0;
	// A failed intelligence test throws the bomb although the shield is up; then a passed one raises the shield.
	script.assign({9000, 0});
	ai.PlanNextTurn();
	EXPECT_EQ(ai.nextSpellIndex, enemy().GetWeaponIndex(shield));
	EXPECT_EQ(ai.nextConsumableIndex, -1);

	// Without the hero's threat the bomb stays planned.
	sword->ClearCharge();
	script.assign({9000});
	ai.PlanNextTurn();
	EXPECT_EQ(ai.nextConsumableIndex, 0);
	EXPECT_EQ(ai.nextSpellIndex, -1);
}

// The hero's computer player of the test runs does not strike into a raised shield: against one kind it takes a
// charged weapon of the other kind, against both, or with no such weapon, it holds its blow.
TEST_F(EnemyTest, TheHerosPlannerStrikesPastTheEnemysShields) {
	struct TCase {
		int swordDamage, magicID, physicalShield, magicShield;
		const char* planned; // "sword", "magic" or "" for no blow
	};
	const TCase cases[] = {
	    {9, TWeapon::ID_FIRE1, 0, 0, "sword"},
	    {9, TWeapon::ID_FIRE1, 5, 0, "magic"},
	    {9, TWeapon::ID_FIRE1, 0, 5, "sword"},
	    {9, TWeapon::ID_FIRE1, 5, 5, ""},
	    {1, TWeapon::ID_FIRE1, 0, 5, "sword"},
	    {1, TWeapon::ID_FIRE1, 5, 0, "magic"},
	    // The earth spell hits as a blow does, so a physical shield stops both weapons.
	    {9, TWeapon::ID_EARTH1, 5, 0, ""},
	};
	for (const TCase& c : cases) {
		SCOPED_TRACE(std::to_string(c.swordDamage) + " " + std::to_string(c.magicID) + " " +
		             std::to_string(c.physicalShield) + " " + std::to_string(c.magicShield));
		ScriptedAI({});
		SaveData->inventory->Clear();
		hero().Init(0, 0, 1);
		const auto sword = GiveWeapon(hero(), TWeapon::ID_MELEE1);
		const auto magic = GiveWeapon(hero(), c.magicID);
		sword->damage = c.swordDamage;
		magic->damage = 5;
		sword->FullyCharge();
		magic->FullyCharge();
		enemy().tempDefenseBuff = c.physicalShield;
		enemy().tempMagicDefenseBuff = c.magicShield;
		GameScreen->duelModePlayersTurn = 1;
		TAI heroAI;
		heroAI.output = 0;
		heroAI.random = [](int low, int) { return low; };
		heroAI.Init(Player->combatStats);
		heroAI.PlanNextTurn();
		const std::string planned = c.planned;
		EXPECT_EQ(heroAI.nextSpellIndex, planned == "sword"   ? hero().GetWeaponIndex(sword)
		                                 : planned == "magic" ? hero().GetWeaponIndex(magic)
		                                                      : -1);
	}
}

// An enemy's spell keeps the hero's picture but reads the rules text written for the enemy.
TEST_F(EnemyTest, AnEnemysSpellReadsItsOwnRulesText) {
	const auto yeth = Build("yeth2", 9);
	const auto& ice = yeth->combatStats->weapons[1];
	ASSERT_TRUE(ice);
	EXPECT_EQ(ice->smallImageName, "weaponArt_magicAttack_iceBlast");
	ASSERT_FALSE(ice->itemText.empty());
	EXPECT_EQ(ice->itemText[0].rfind("Freezes for ", 0), 0u) << ice->itemText[0];
	// Every spell an enemy wears with a text of its own finds that text.
	for (const auto& row : *EnemySpawnList) {
		const auto foe = Build(row->displayName, row->chapter);
		for (const auto& weapon : foe->combatStats->weapons)
			if (weapon && !weapon->textLabelOverride.empty()) {
				EXPECT_FALSE(weapon->itemText.empty()) << row->displayName;
			}
	}
}

TEST_F(EnemyTest, AWeaponDueNextTurnIsPlannedAndFiredOnlyWhenCharged) {
	TAI& ai = ScriptedAI({});
	const auto club = GiveWeapon(enemy(), TWeapon::ID_CLUB);
	club->ClearCharge();
	club->IncreaseCharge(club->GetChargeMax() - 1, 0);
	GameScreen->duelModePlayersTurn = 0;
	ASSERT_EQ(ai.PlanNextTurn(), 1);
	EXPECT_EQ(ai.nextSpellIndex, enemy().GetWeaponIndex(club));
	// The charge has not arrived: the hand goes to the draw pile.
	ai.StartTurn();
	EXPECT_EQ(ai.currentAction, TAI::ACTION_END_TURN);
	// With nothing usable the planner says so.
	club->ClearCharge();
	EXPECT_EQ(ai.PlanNextTurn(), 0);
	EXPECT_EQ(ai.nextSpellIndex, -1);
}

// A duel test run counts each blow a side fires by its weapon slot, the hero's also as a combo strike once the combo
// has reached its minimum; outside a run nothing is counted.
TEST_F(EnemyTest, ADuelTestRunCountsStrikesBySlot) {
	struct TCase {
		int running, heroSide, combo;
	};
	for (const TCase& c : {TCase{0, 0, 0}, TCase{1, 0, 0}, TCase{0, 1, 9}, TCase{1, 1, 0}, TCase{1, 1, 9}}) {
		SCOPED_TRACE(std::to_string(c.running) + " " + std::to_string(c.heroSide) + " " + std::to_string(c.combo));
		TestRun = std::make_shared<TTestRun>();
		TestRun->testRunDuel = c.running;
		GameScreen->duelModePlayerStrikes.fill(0);
		GameScreen->duelModeEnemyStrikes.fill(0);
		GameScreen->duelModePlayerComboStrikes = 0;
		TAI& foeAI = ScriptedAI({});
		TAI heroAI;
		heroAI.output = 0;
		heroAI.random = [](int low, int) { return low; };
		heroAI.Init(Player->combatStats);
		TCombatStats& side = c.heroSide ? hero() : enemy();
		TAI& ai = c.heroSide ? heroAI : foeAI;
		const auto club = GiveWeapon(side, TWeapon::ID_CLUB);
		club->FullyCharge();
		Player->Combo = c.combo;
		GameScreen->duelModePlayersTurn = c.heroSide;
		ai.PlanNextTurn();
		ai.EndTurn();
		ASSERT_EQ(ai.currentAction, TAI::ACTION_USE_WEAPON);
		const size_t slot = static_cast<size_t>(side.GetWeaponIndex(club));
		const auto& counted = c.heroSide ? GameScreen->duelModePlayerStrikes : GameScreen->duelModeEnemyStrikes;
		const auto& other = c.heroSide ? GameScreen->duelModeEnemyStrikes : GameScreen->duelModePlayerStrikes;
		EXPECT_EQ(counted[slot], c.running);
		EXPECT_EQ(counted[0] + counted[1] + counted[2] + counted[3], c.running);
		EXPECT_EQ(other[0] + other[1] + other[2] + other[3], 0);
		EXPECT_EQ(GameScreen->duelModePlayerComboStrikes,
		          c.running && c.heroSide && c.combo >= Player->GetComboMin() ? 1 : 0);
		Player->Combo = 0;
		TestRun = nullptr;
	}
}

TEST_F(EnemyTest, TheTurnGlidesThenStrikesAndTheFastRunHasNoDelays) {
	for (const int fast : {0, 1}) {
		TestRun = std::make_shared<TTestRun>();
		TestRun->testRunDuelFast = fast;
		TAI& ai = ScriptedAI({});
		const auto club = GiveWeapon(enemy(), TWeapon::ID_CLUB);
		club->FullyCharge();
		GameScreen->duelModePlayersTurn = 0;
		ai.PlanNextTurn();
		ai.StartTurn();
		EXPECT_EQ(ai.currentAction, TAI::ACTION_USE_WEAPON);
		EXPECT_EQ(ai.actionDelayCounterStart, fast ? 0 : 150);
		int ticks = 0;
		while (!ai.turnEnded && ticks < 1000) {
			GameScreen->enemy->Logic();
			++ticks;
		}
		EXPECT_EQ(ticks, fast ? 1 : 150);
		EXPECT_EQ(ai.turnEnded, 1);
		EXPECT_EQ(ai.currentAction, TAI::ACTION_PLANNING);
		EXPECT_FALSE(club->IsCharged());
		EXPECT_TRUE(GameScreen->duelModeAttackAnim);
		GameScreen->duelModeAttackAnim = nullptr;
		TestRun = nullptr;
	}
}

// The hand carries the key it picked up over to its lock. A lantern keeps its glow there, under and over it, as at
// the player's own pointer; a plain key carries none.
TEST_F(EnemyTest, TheHandCarriesAPickedUpLanternInItsGlow) {
	for (const char* name : {"enemies/hand", "KeyCursor", "LanternCursor", "LanternCursorShineTop"})
		ImageBank->Load(name, "", -1, 1);
	const auto id = [](const char* name) { return ImageBank->Find(name, 0)->image->id; };
	const uint64_t shine = id("LanternCursorShine"), shine2 = id("LanternCursorShine2"),
	               top = id("LanternCursorShineTop"), lantern = id("LanternCursor"), key = id("KeyCursor"),
	               hand = id("hand");
	auto* recording = plat::CurrentRecording();
	ASSERT_TRUE(recording);
	Player->Level = 1;
	struct TCase {
		int variant;
		std::vector<uint64_t> drawn;
	};
	for (const TCase& c : {TCase{0, {key, hand}}, TCase{1, {shine, shine2, lantern, top, top, hand}}}) {
		SCOPED_TRACE(c.variant);
		TAI& ai = ScriptedAI({});
		Level->cardList->clear();
		const auto onTable = [](int kind, int variant, float x) {
			TCardPtr card = TCard::CreateSpecialCard(kind, 0);
			card->specialSubType = variant;
			card->tableau = card->inPlay = card->faceUp = 1;
			card->x = x;
			card->y = 400;
			Level->cardList->push_back(card);
			return card;
		};
		const TCardPtr picked = onTable(TCard::SPECIAL_KEY, c.variant, 700);
		onTable(TCard::SPECIAL_LOCK, c.variant, 1100);
		GameScreen->duelModePlayersTurn = 0;
		ai.currentCard = picked;
		ai.currentAction = TAI::ACTION_PICKUP_KEY;
		ai.TakeCardAction();
		ASSERT_EQ(ai.holdingKey, 1);
		recording->ClearCalls();
		GameScreen->enemy->DrawStats();
		std::vector<uint64_t> drawn;
		for (const auto& recorded : recording->Calls())
			for (const uint64_t picture : {shine, shine2, top, lantern, key, hand})
				if (recorded.call.imageId == picture) drawn.push_back(picture);
		EXPECT_EQ(drawn, c.drawn);
	}
}

} // namespace
