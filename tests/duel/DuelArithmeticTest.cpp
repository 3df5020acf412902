/*
 * Pins down the numbers of a duel: how weapons gain and lose charge, how combo, buffs, shields and
 * resistances turn a weapon's damage into lost health, and what potions, bombs and defence spells
 * leave behind. The tests arm the sides through GiveWeapon and GiveConsumable, then run blows
 * through Strike and potions through Drink. A blow spends the weapon's charge, so tests that need
 * it charged again refill it first. The combo starts at 0, under the minimum of 6, so blows carry
 * no combo bonus until a test raises it.
 */
#include "tests/duel/DuelFixture.h"

#include "campaign/ShopScreen.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"

#include <set>

namespace {

class DuelArithmeticTest : public DuelTest {};

TEST_F(DuelArithmeticTest, PlayedCardsChargeOnlyTheirSuitAndUndoTakesTheChargeBack) {
	std::shared_ptr<TWeapon> knife = GiveWeapon(hero(), 1);
	std::shared_ptr<TWeapon> flame = GiveWeapon(hero(), 10);
	std::shared_ptr<TWeapon> ward = GiveWeapon(hero(), 60);
	hero().DechargeAllWeapons();
	hero().ChargeWeaponsWithSuit(1, 1, 0);
	EXPECT_EQ(knife->chargeCurrent, 0);
	EXPECT_EQ(flame->chargeCurrent, 1);
	EXPECT_EQ(ward->chargeCurrent, 0);
	// A suit of -1 charges every weapon, whatever its suit.
	hero().ChargeWeaponsWithSuit(-1, 1, 0);
	EXPECT_EQ(knife->chargeCurrent, 1);
	EXPECT_EQ(flame->chargeCurrent, 2);
	EXPECT_EQ(ward->chargeCurrent, 1);

	auto card = TCard::CreateNormal(3, 1);
	hero().UndoSuitCharges(*card);
	EXPECT_EQ(flame->chargeCurrent, 1);
	EXPECT_EQ(knife->chargeCurrent, 1);

	// The knife goes from 1 to its maximum of 2, and UndoComboCharges takes back that one point.
	// The second call finds nothing left to undo and leaves the knife at 1 rather than 0.
	hero().ChargeMeleeWeaponsFully();
	EXPECT_EQ(knife->chargeCurrent, 2);
	hero().UndoComboCharges();
	EXPECT_EQ(knife->chargeCurrent, 1);
	hero().UndoComboCharges();
	EXPECT_EQ(knife->chargeCurrent, 1);
}

TEST_F(DuelArithmeticTest, AWeaponThatFillsShowsItsEffectOnceAndADisarmedOneGainsNothing) {
	std::shared_ptr<TWeapon> flame = GiveWeapon(hero(), 10);
	flame->chargeCurrent = 2;
	SoundTriggers->TriggerWeaponCharged = 0;
	flame->IncreaseCharge(1, 1);
	EXPECT_EQ(flame->chargeCurrent, 3);
	EXPECT_EQ(SoundTriggers->TriggerWeaponCharged, 1);
	SoundTriggers->TriggerWeaponCharged = 0;
	flame->IncreaseCharge(1, 1);
	EXPECT_EQ(flame->chargeCurrent, 3);
	EXPECT_EQ(SoundTriggers->TriggerWeaponCharged, 0);
	flame->chargeCurrent = 2;
	flame->IncreaseCharge(1, 1);
	flame->UndoCharge();
	EXPECT_EQ(flame->chargeCurrent, 2);

	flame->SetDisarmed(2);
	EXPECT_EQ(flame->chargeCurrent, 0);
	flame->chargeLast = 0;
	hero().ChargeWeaponsWithSuit(-1, 5, 0);
	EXPECT_EQ(flame->chargeCurrent, 0);
	EXPECT_EQ(flame->chargeLast, 0);
}

TEST_F(DuelArithmeticTest, AChargeBuffKeepsEachWeaponsRatioAcrossTheChangeOfMaximum) {
	std::shared_ptr<TWeapon> orb = GiveWeapon(hero(), 26);
	orb->chargeCurrent = 3;
	// The ratio is carried over, not the count: 3 of 4 becomes 1.5 of 2, rounded to 2, which makes
	// the orb charged. When the buff runs out after four turns, 2 of 2 becomes 4 of 4.
	hero().ApplyChargeBuff(50, 4);
	EXPECT_EQ(orb->GetChargeMax(), 2);
	EXPECT_EQ(orb->chargeCurrent, 2);
	EXPECT_TRUE(orb->IsCharged());
	// The buff does not count while the shop is the current screen, so the orb shows its plain
	// maximum of 4. The duel's screen must be put back before the later checks.
	Game->CurrentTScreen = ShopScreen;
	EXPECT_EQ(orb->GetChargeMax(), 4);
	Game->CurrentTScreen = GameScreen;
	// A weaker buff does not replace a stronger one still running.
	hero().ApplyChargeBuff(25, 4);
	EXPECT_EQ(hero().chargeBuffPercent, 50);
	for (int turn = 0; turn < 4; ++turn)
		hero().ManageBuffs();
	EXPECT_EQ(hero().chargeBuff, 0);
	EXPECT_EQ(orb->GetChargeMax(), 4);
	EXPECT_EQ(orb->chargeCurrent, 4);

	std::shared_ptr<TWeapon> flame = GiveWeapon(hero(), 10);
	// A debuff of 100 percent doubles the maximum from 3 to 6, and the full flame stays full.
	hero().ApplyChargeDebuff(100, 3);
	EXPECT_EQ(flame->GetChargeMax(), 6);
	EXPECT_EQ(flame->chargeCurrent, 6);
}

TEST_F(DuelArithmeticTest, InstantRechargeNeedsTheCombo) {
	std::shared_ptr<TWeapon> chaos = GiveWeapon(hero(), 30);
	for (auto [combo, recharged] : {std::pair{9, 0}, {10, 3}}) {
		Player->Combo = combo;
		chaos->ClearCharge();
		hero().currentWeapon = chaos;
		hero().CheckInstantRecharge();
		EXPECT_EQ(chaos->chargeCurrent, recharged) << "combo " << combo;
	}
}

TEST_F(DuelArithmeticTest, TheAttackBonusGrowsWithTheComboBeyondItsMinimum) {
	std::shared_ptr<TWeapon> orb = GiveWeapon(hero(), 26);
	struct Case {
		int above, skill6, skill7, bonus;
	};
	// Reaching the minimum gives 20 points and each step beyond it adds 10, but five steps give 60
	// rather than 70. With both skills, two steps give 20 + 20 + 30 = 70.
	for (const Case& c : {Case{-1, 0, 0, 0}, Case{0, 0, 0, 20}, Case{1, 0, 0, 30}, Case{3, 0, 0, 50},
	                      Case{5, 0, 0, 60}, Case{2, 1, 1, 70}}) {
		Player->Combo = Player->ComboMin + c.above;
		SaveData->skillsUnlocked[5] = c.skill6 ? 2 : 0;
		SaveData->skillsUnlocked[6] = c.skill7 ? 2 : 0;
		EXPECT_EQ(hero().GetAttackBonus(), c.bonus) << c.above;
		// The comparison yields 1 only when both skills are set, which takes their 30 points off
		// the bonus expected of the enemy.
		EXPECT_EQ(enemy().GetAttackBonus(), c.bonus - 30 * (c.skill6 + c.skill7 > 1)) << c.above;
	}
	// 70 percent on 10 adds 7; on 5 it adds 3, as 0.7 in single precision falls just below 3.5.
	orb->damage = 10;
	// Relies on the bonus of 70 that the loop's last case leaves in force; a different case added
	// after it would change these sums.
	EXPECT_EQ(orb->GetDamage(0, 0), 17);
	orb->damage = 5;
	EXPECT_EQ(orb->GetDamage(0, 0), 8);
	EXPECT_EQ(TCombatStats::GetRoundedBuff(5, 0.7f), 3);
	// Halves round away from zero: -1.5 becomes -2.
	EXPECT_EQ(TCombatStats::GetRoundedBuff(3, -0.5f), -2);
}

TEST_F(DuelArithmeticTest, ShieldsAndResistancesReduceABlow) {
	struct Case {
		const char* what;
		int id, damage, physicalShield, magicShield, physicalResist, magicResist, fireResist, dealt, blocked;
	};
	// Resistance cuts the damage before the shield does, and the blocked figure counts both. Card
	// 41 strikes as physical and as magic for 4 each: against shields of 1 and 2 and 50 percent
	// magic resistance, the physical part leaves 3 and the magic part 4 - 2 - 2 = 0, so 3 is dealt
	// and 5 blocked. Blocked stops at the damage itself: a shield of 6 against 5 counts 5.
	for (const Case& c : {Case{"melee through a shield", 2, 5, 3, 0, 0, 0, 0, 2, 3},
	                      Case{"melee fully blocked", 2, 5, 6, 0, 0, 0, 0, 0, 5},
	                      Case{"both kinds against both shields", 41, 4, 1, 2, 0, 0, 0, 5, 3},
	                      Case{"both kinds against magic resistance", 41, 4, 1, 2, 0, 50, 0, 3, 5},
	                      Case{"magic against the magic shield only", 10, 5, 4, 2, 0, 0, 0, 3, 2},
	                      Case{"fire against two fire resistances", 10, 5, 0, 0, 0, 0, 50, 3, 2},
	                      Case{"physical resistance", 2, 5, 0, 0, 40, 0, 0, 3, 2}}) {
		SCOPED_TRACE(c.what);
		enemy().SetMaxHealth(30, 1);
		hero().ClearWeapons();
		hero().outfitProperties.clear();
		hero().tempDefenseBuff = c.physicalShield;
		hero().tempMagicDefenseBuff = c.magicShield;
		if (c.physicalResist) hero().AddOutfitProperty(TProperty::ID_RESIST_PHYSICAL_DAMAGE, c.physicalResist);
		if (c.magicResist) hero().AddOutfitProperty(TProperty::ID_RESIST_MAGIC_DAMAGE, c.magicResist);
		if (c.fireResist) {
			// Split into two records to show that the shares are summed: 50 percent of 5 is 2.5,
			// which comes out as 3 dealt and 2 blocked.
			hero().AddOutfitProperty(TProperty::ID_RESIST_FIRE, c.fireResist / 2);
			hero().AddOutfitProperty(TProperty::ID_RESIST_FIRE, c.fireResist / 2);
		}
		std::shared_ptr<TWeapon> weapon = CopyOf(c.id, 0);
		weapon->damage = c.damage;
		enemy().SetWeapon(weapon, 0);
		SetTurn(0);
		// The hero's health is not refilled between cases, so the loss is measured from its value
		// before the blow.
		const int before = hero().health;
		Strike(enemy(), weapon);
		EXPECT_EQ(before - hero().health, c.dealt);
		EXPECT_EQ(hero().lastBlocked, c.blocked);
	}
}

TEST_F(DuelArithmeticTest, AFullyBlockedBlowAppliesNoneOfItsProperties) {
	std::shared_ptr<TWeapon> orb = GiveWeapon(hero(), 26);
	// A combo of 10 is enough for the orb's properties, while a minimum of 20 keeps the attack
	// bonus out of the blow.
	Player->Combo = 10;
	Player->ComboMin = 20;
	enemy().tempMagicDefenseBuff = 20;
	Strike(hero(), orb);
	EXPECT_EQ(enemy().attackDebuff, 0);
	EXPECT_EQ(enemy().defenseDebuff, 0);
	enemy().tempMagicDefenseBuff = 0;
	orb->FullyCharge();
	Strike(hero(), orb);
	EXPECT_EQ(enemy().attackDebuff, 3);
	EXPECT_EQ(enemy().attackDebuffPercent, 50);
	EXPECT_EQ(enemy().defenseDebuffPercent, 50);
}

TEST_F(DuelArithmeticTest, AttackPropertiesWaitForTheHerosCombo) {
	std::shared_ptr<TWeapon> fireball = GiveWeapon(hero(), 11);
	Player->ComboMin = 20;
	for (auto [combo, stunned] : {std::pair{9, 0}, {10, 2}}) {
		enemy().stunned = 0;
		enemy().SetMaxHealth(30, 1);
		Player->Combo = combo;
		fireball->FullyCharge();
		Strike(hero(), fireball);
		EXPECT_EQ(enemy().stunned, stunned) << "combo " << combo;
	}
	// A side already stunned always resists another stun, as does one with full resistance.
	enemy().stunned = 1;
	fireball->FullyCharge();
	Strike(hero(), fireball);
	EXPECT_EQ(enemy().stunned, 1);
	enemy().stunned = 0;
	enemy().AddOutfitProperty(TProperty::ID_RESIST_STUN, 100);
	fireball->FullyCharge();
	Strike(hero(), fireball);
	EXPECT_EQ(enemy().stunned, 0);
}

TEST_F(DuelArithmeticTest, BleedIsAThirdOfItsShareOfMaximumHealthPerTurn) {
	std::shared_ptr<TWeapon> jar = GiveConsumable(hero(), 103, 1);
	for (auto [resist, perTurn] : {std::pair{0, 2}, {50, 1}}) {
		enemy().outfitProperties.clear();
		// Without this the 2 left by the first pass would stand and hide the 1 that half
		// resistance gives.
		enemy().bleedingDamage = 0;
		if (resist) enemy().AddOutfitProperty(TProperty::ID_RESIST_BLEED, resist);
		enemy().poisoned = 3;
		enemy().poisonedDamage = 4;
		Strike(hero(), jar);
		EXPECT_EQ(enemy().bleeding, 3);
		EXPECT_EQ(enemy().bleedingDamage, perTurn) << "resist " << resist;
		EXPECT_EQ(enemy().poisoned, 0);
	}
	// A second bleed can only raise the damage already set.
	enemy().bleedingDamage = 9;
	Strike(hero(), jar);
	EXPECT_EQ(enemy().bleedingDamage, 9);
}

TEST_F(DuelArithmeticTest, AStatusBombOfNoDamageLandsUnlessItIsDodged) {
	std::shared_ptr<TWeapon> dust = GiveConsumable(hero(), 107, 1);
	Strike(hero(), dust);
	// Marks a hit that deals nothing yet still lands, unlike a blow blocked whole, which loses its
	// properties.
	EXPECT_EQ(hero().zeroDamageBombHit, 1);
	EXPECT_EQ(enemy().stunned, 2);

	enemy().stunned = 0;
	enemy().dodgeBuff = 1;
	Strike(hero(), dust);
	EXPECT_EQ(hero().weaponDeflected, 1);
	EXPECT_EQ(enemy().stunned, 0);

	// Dodge turns away bombs only.
	std::shared_ptr<TWeapon> knife = GiveWeapon(hero(), 1);
	const int before = enemy().health;
	Strike(hero(), knife);
	EXPECT_EQ(enemy().health, before - 3);
}

TEST_F(DuelArithmeticTest, AFireBombBurntOutByResistanceCountsAsDeflected) {
	std::shared_ptr<TWeapon> ichor = GiveConsumable(hero(), 100, 1);
	enemy().AddOutfitProperty(TProperty::ID_RESIST_FIRE, 100);
	Strike(hero(), ichor);
	EXPECT_EQ(hero().finalDamage, 0);
	EXPECT_EQ(hero().weaponDeflected, 1);
	EXPECT_EQ(enemy().health, 30);
}

TEST_F(DuelArithmeticTest, APierceCanBeResistedAndThenTheShieldCounts) {
	std::shared_ptr<TWeapon> knife = GiveConsumable(hero(), 102, 1);
	enemy().tempDefenseBuff = 3;
	Strike(hero(), knife);
	EXPECT_EQ(hero().weaponPierced, 1);
	// The pierce goes past the shield: 30 - 5 = 25. Once it is resisted, the shield of 3 counts:
	// 25 - (5 - 3) = 23.
	EXPECT_EQ(enemy().health, 25);
	enemy().AddOutfitProperty(TProperty::ID_RESIST_PIERCE, 100);
	Strike(hero(), knife);
	EXPECT_EQ(hero().pierceResisted, 1);
	EXPECT_EQ(hero().weaponPierced, 0);
	EXPECT_EQ(enemy().health, 23);
}

TEST_F(DuelArithmeticTest, AnEnemysChaosNeverRollsHighTwiceInARow) {
	std::shared_ptr<TWeapon> chaos = CopyOf(30, 0);
	enemy().SetWeapon(chaos, 1);
	chaos->damage = 10;
	std::set<int> afterHigh, afterLow;
	for (int roll = 0; roll < 300; ++roll) {
		// Written before each roll so that it starts from the same remembered value. With damage
		// 10, an 8 counts as high and limits the next roll to 1 to 7, while a 7 leaves the full
		// range up to 10.
		enemy().lastChaos = 8;
		afterHigh.insert(chaos->GetDamageRaw());
		enemy().lastChaos = 7;
		afterLow.insert(chaos->GetDamageRaw());
	}
	EXPECT_EQ(*afterHigh.begin(), 1);
	EXPECT_EQ(*afterHigh.rbegin(), 7);
	EXPECT_EQ(*afterLow.rbegin(), 10);
	// Below damage 2 nothing is low enough to roll again into; a chaos weapon of no damage deals none.
	chaos->damage = 1;
	enemy().lastChaos = 1;
	EXPECT_EQ(chaos->GetDamageRaw(), 1);
	chaos->damage = 0;
	EXPECT_EQ(chaos->GetDamageRaw(), 0);
}

TEST_F(DuelArithmeticTest, ATemporalWeaponDealsTheLastPlayedValueAndNothingAfterATen) {
	std::shared_ptr<TWeapon> time = GiveWeapon(hero(), 31);
	TLevel::SetPlayedCardValue(7);
	EXPECT_EQ(time->GetDamage(0, 0), 7);
	TLevel::SetPlayedCardValue(10);
	EXPECT_EQ(time->GetDamage(0, 0), 0);
}

TEST_F(DuelArithmeticTest, PotionsHealCureAndBuffTheDrinker) {
	hero().SetCurrentHealth(20);
	Drink(hero(), GiveConsumable(hero(), 200, 1));
	EXPECT_EQ(hero().health, 30);

	hero().poisoned = hero().bleeding = hero().attackDebuff = hero().defenseDebuff = 2;
	hero().poisonedDamage = hero().bleedingDamage = 3;
	hero().ApplyChargeDebuff(100, 3);
	Drink(hero(), GiveConsumable(hero(), 202, 1));
	EXPECT_EQ(hero().poisoned + hero().poisonedDamage, 0);
	EXPECT_EQ(hero().attackDebuff + hero().defenseDebuff + hero().chargeDebuff, 0);
	// Potion 202 cures poison and the three debuffs but leaves bleeding, which takes potion 203.
	EXPECT_EQ(hero().bleeding, 2);
	Drink(hero(), GiveConsumable(hero(), 203, 1));
	EXPECT_EQ(hero().bleeding + hero().bleedingDamage, 0);

	Drink(hero(), GiveConsumable(hero(), 206, 1));
	// Lets one turn of the first buff pass, so that the second potion shows a restart at 4 turns,
	// not a sum, with the share still at 50 percent.
	hero().ManageBuffs();
	Drink(hero(), GiveConsumable(hero(), 206, 1));
	EXPECT_EQ(hero().damageBuff, 4);
	EXPECT_EQ(hero().damageBuffPercent, 50);

	Drink(hero(), GiveConsumable(hero(), 207, 1));
	EXPECT_EQ(hero().defenseBuff, 6);
	Drink(hero(), GiveConsumable(hero(), 205, 1));
	EXPECT_EQ(hero().chargeBuff, 4);
	Drink(hero(), GiveConsumable(hero(), 208, 1));
	EXPECT_EQ(hero().hasted, 3);

	Drink(hero(), GiveConsumable(hero(), 209, 1));
	EXPECT_EQ(Player->ComboMin, 4);
	EXPECT_EQ(hero().usedClarity, 1);
	EXPECT_EQ(hero().consumablesUsed, 9);
	EXPECT_TRUE(SaveData->inventory->empty());
}

TEST_F(DuelArithmeticTest, AClarityPotionDrunkByTheEnemyLowersItsOwnComboMinimum) {
	enemy().comboDebuff = 1;
	std::shared_ptr<TWeapon> clarity = GiveConsumable(enemy(), 209, 1);
	SetTurn(0);
	Drink(enemy(), clarity);
	EXPECT_EQ(GameScreen->enemy->comboMin, 1);
	EXPECT_EQ(enemy().comboDebuff, 0);
	EXPECT_EQ(Player->ComboMin, 6);
}

TEST_F(DuelArithmeticTest, DefenceSpellsRaiseTheirShieldsThroughTheDefenceBuff) {
	std::shared_ptr<TWeapon> skin = GiveWeapon(hero(), 60);
	hero().defenseBuff = 2;
	hero().defenseBuffPercent = 50;
	Strike(hero(), skin);
	// The spell's 5 grows by half, 2.5 rounded to 3, which makes 8.
	EXPECT_EQ(hero().tempDefenseBuff, 8);
	EXPECT_EQ(hero().tempMagicDefenseBuff, 0);

	// The defence buff has to go first, or it would raise the next spell's shields as well.
	hero().ClearProperties();
	std::shared_ptr<TWeapon> aegis = GiveWeapon(hero(), 63);
	Strike(hero(), aegis);
	EXPECT_EQ(hero().tempDefenseBuff, 4);
	EXPECT_EQ(hero().tempMagicDefenseBuff, 4);

	std::shared_ptr<TWeapon> step = GiveWeapon(hero(), 62);
	Strike(hero(), step);
	EXPECT_EQ(hero().dodgeBuff, 1);
}

TEST_F(DuelArithmeticTest, SkullAndShieldCardsActForTheSideWhoseTurnItIs) {
	hero().ApplyShieldBoost(3, 3);
	EXPECT_EQ(hero().GetPhysicalDefense(), 3);
	EXPECT_EQ(hero().GetMagicDefense(), 3);

	enemy().SetMaxHealth(5, 1);
	const int turns = GameScreen->duelModePlayerTurnsTaken;
	hero().ApplySkullDamage(3);
	EXPECT_EQ(enemy().health, 2);
	EXPECT_EQ(enemy().currentMode, TCombatStats::MODE_HURT);
	EXPECT_EQ(GameScreen->duelModePlayerTurnsTaken, turns);
	// Three damage against 2 health stops at 0, and the fall counts as a turn taken, which the
	// first skull did not.
	hero().ApplySkullDamage(3);
	EXPECT_EQ(enemy().health, 0);
	EXPECT_EQ(GameScreen->duelModePlayerTurnsTaken, turns + 1);
}

TEST_F(DuelArithmeticTest, TheEnemyPicksAmongItsConsumablesWithoutDrawingFromNothing) {
	EXPECT_EQ(enemy().GetBuffPotionIndex(1, 1, 1), -1);
	EXPECT_EQ(enemy().GetRandomConsumableIndex(0, 0, 0, 0), -1);
	EXPECT_EQ(enemy().GetRandomHealthPotionIndex(), -1);
	// A limit of 0 leaves no range to draw an index from, so the answer has to be -1 here too.
	enemy().consumablesLimit = 0;
	EXPECT_EQ(enemy().GetRandomConsumableIndex(0, 0, 0, 0), -1);
	enemy().consumablesLimit = 3;
	GiveConsumable(enemy(), 104, 1);
	GiveConsumable(enemy(), 206, 2);
	GiveConsumable(enemy(), 201, 3);
	// Slots are given from 1 but indices come back from 0: the bomb is 0, the damage potion 1 and
	// the health potion 2.
	EXPECT_EQ(enemy().GetBuffPotionIndex(1, 0, 0), 1);
	EXPECT_EQ(enemy().GetBuffPotionIndex(0, 1, 1), -1);
	EXPECT_EQ(enemy().GetRandomHealthPotionIndex(), 2);
	EXPECT_EQ(enemy().GetRandomConsumableIndex(1, 1, 1, 0), 0);
	EXPECT_EQ(enemy().GetRandomConsumableIndex(0, 1, 1, 1), -1);
	EXPECT_EQ(enemy().GetEmptyEnemyGearSlot(), 0);
	EXPECT_EQ(enemy().CountCurrentBombs(), 1);
	EXPECT_EQ(enemy().GetFrontConsumableIndex(), 2);
}

// A short duel driven turn by turn: the hero charges his knife and defence with the cards he plays, strikes,
// shields himself, and drinks to heal; the enemy's club gains a charge at each of its turns and strikes back.
TEST_F(DuelArithmeticTest, ADuelHandPlaysOutWithTheExpectedHealthAndShields) {
	std::shared_ptr<TWeapon> knife = GiveWeapon(hero(), 1);
	std::shared_ptr<TWeapon> skin = GiveWeapon(hero(), 60);
	std::shared_ptr<TWeapon> elixir = GiveConsumable(hero(), 200, 1);
	std::shared_ptr<TWeapon> club = GiveWeapon(enemy(), 300);
	hero().SetCurrentHealth(30);
	hero().BackupCurrentConsumables();
	for (TCombatStats* side : {&hero(), &enemy()}) {
		// New weapons come charged, so both sides are emptied first. The check for a full start
		// follows, or the charge it grants would be wiped.
		side->DechargeAllWeapons();
		side->CheckStartFullyChargedProperty();
	}

	// The hero plays two melee cards and a defence card, then strikes: 3 damage.
	const auto play = [&](int suit) { GameScreen->GetCurrentCombatStats()->ChargeWeaponsWithSuit(suit, 1, 0); };
	play(0);
	play(0);
	play(2);
	// Two cards fill the knife's 2. The skin has 1 of the 3 it needs; the two cards played between
	// the enemy's turns bring the rest.
	EXPECT_TRUE(knife->IsCharged());
	EXPECT_FALSE(skin->IsCharged());
	Strike(hero(), knife);
	EXPECT_EQ(enemy().health, 27);
	EXPECT_EQ(knife->chargeCurrent, 0);
	EXPECT_EQ(hero().lastDamage, 0);
	EndOwnTurn(hero());

	// Three enemy turns charge its club; on the third it strikes for 5.
	for (int turn = 0; turn < 3; ++turn) {
		SetTurn(0);
		enemy().StartTurn();
		enemy().ChargeWeaponsWithSuit(-1, 1, 0);
		if (club->IsCharged()) Strike(enemy(), club);
		EndOwnTurn(enemy());
		SetTurn(1);
		hero().StartTurn();
		if (turn < 2) play(2);
	}
	EXPECT_EQ(hero().health, 25);
	EXPECT_EQ(SaveData->chapterHealth, 25);

	// The hero's defence is charged now: a physical shield of 5 blocks the club's next blow whole.
	ASSERT_TRUE(skin->IsCharged());
	Strike(hero(), skin);
	EXPECT_EQ(hero().GetPhysicalDefense(), 5);
	club->FullyCharge();
	SetTurn(0);
	Strike(enemy(), club);
	EXPECT_EQ(hero().health, 25);
	EXPECT_EQ(hero().lastBlocked, 5);
	SetTurn(1);
	hero().StartTurn();
	EXPECT_EQ(hero().GetPhysicalDefense(), 0);

	// An elixir heals a quarter of 40; the combo bonus then lifts the knife's blow to 4.
	Drink(hero(), elixir);
	EXPECT_EQ(hero().health, 35);
	EXPECT_EQ(hero().totalHealthPotionBoost, 10);
	// Meeting the minimum brings a bonus of 20 percent: 3 * 0.2 = 0.6, rounded to 1, makes a blow
	// of 4 and takes the enemy from 27 to 23.
	Player->Combo = Player->ComboMin;
	knife->FullyCharge();
	Strike(hero(), knife);
	EXPECT_EQ(enemy().health, 23);
	// Counts the one blow that got through; neither the blocked blow nor the health set at the
	// start adds to it.
	EXPECT_EQ(hero().totalDamageTaken, 5);
}

} // namespace
