/*
 * Checks the state a fighter carries between blows: health, shields, status effects, weapon slots
 * and consumables. Every test starts from the duel that DuelTest sets up, with the hero at 40
 * health and the enemy at 30, changes a side or SaveData, and reads back the result. SaveData,
 * Player and GameScreen are shared, so a value set early in a test still holds for its later
 * checks.
 */
#include "tests/duel/DuelFixture.h"

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <algorithm>

namespace {

class CombatantTest : public DuelTest {};

// Equal records are kept side by side, so two of 25 total 50. For bleed the total is 80, but a
// single read returns the first record added, 50; without a record it gives 0, or null for the
// record itself.
TEST_F(CombatantTest, OutfitTotalsSumEveryRecordWhileSingleReadsTakeTheFirst) {
	TCombatStats& side = enemy();
	EXPECT_EQ(side.GetFireDefenseTotal(), 0);
	EXPECT_EQ(side.GetOutfitPropertyValue(TProperty::ID_RESIST_BLEED), 0);
	EXPECT_EQ(side.GetOutfitProperty(TProperty::ID_RESIST_PIERCE), nullptr);
	side.AddOutfitProperty(TProperty::ID_RESIST_FIRE, 25);
	side.AddOutfitProperty(TProperty::ID_RESIST_FIRE, 25);
	side.AddOutfitProperty(TProperty::ID_RESIST_BLEED, 50);
	side.AddOutfitProperty(TProperty::ID_RESIST_BLEED, 30);
	EXPECT_EQ(side.GetFireDefenseTotal(), 50);
	EXPECT_EQ(side.GetBleedDefenseTotal(), 80);
	EXPECT_EQ(side.GetOutfitPropertyValue(TProperty::ID_RESIST_BLEED), 50);
	side.Kill();
	EXPECT_TRUE(side.outfitProperties.empty());
}

TEST_F(CombatantTest, AKillingBlowLeavesTheOverkillInTheHiddenHealth) {
	TCombatStats& side = enemy();
	side.SetMaxHealth(10, 1);
	// Health stops at 0 while hiddenHealth runs on to 10 - 15 = -5, and totalDamageTaken counts
	// just the 10 points there were to lose.
	side.ApplyDamage(15);
	EXPECT_EQ(side.health, 0);
	EXPECT_EQ(side.hiddenHealth, -5);
	EXPECT_EQ(side.totalDamageTaken, 10);
	EXPECT_EQ(side.GetOverkill(), 0);
	// Six equals the ComboMin from SetUp; below it the 5 points of overkill are reported as 0.
	Player->Combo = 6;
	EXPECT_EQ(side.IsOverKill(), 1);
	EXPECT_EQ(side.GetOverkill(), 5);
}

TEST_F(CombatantTest, HealingIsAShareOfMaximumHealthClampedAtTheMaximum) {
	struct Case {
		int health, skill8, gained;
	};
	// Of a maximum of 40, 25 percent is 10; the unlocked skill lifts the gain to 16. From 35 there
	// is room for 5, and the potion total records that clamped gain.
	for (const Case& c : {Case{20, 0, 10}, Case{20, 1, 16}, Case{35, 0, 5}, Case{35, 1, 5}}) {
		SaveData->skillsUnlocked[7] = c.skill8 ? 2 : 0;
		hero().SetCurrentHealth(c.health);
		hero().totalHealthPotionBoost = 0;
		hero().BoostHealth(25, 0);
		EXPECT_EQ(hero().health, c.health + c.gained) << c.health << " skill " << c.skill8;
		EXPECT_EQ(hero().totalHealthPotionBoost, c.gained);
		EXPECT_EQ(SaveData->chapterHealth, hero().health);
	}
}

TEST_F(CombatantTest, TheHardModeRaisesEnemyHealthByThirtyPercentRounded) {
	SaveData->timer = 1;
	enemy().SetMaxHealth(25, 1);
	EXPECT_EQ(enemy().maxHealth, 33);
	EXPECT_EQ(enemy().health, 33);
	hero().SetMaxHealth(25, 1);
	EXPECT_EQ(hero().maxHealth, 25);
}

TEST_F(CombatantTest, TheHeroCarriesHisHealthExceptOnTheRelaxedMode) {
	SaveData->chapterHealth = 12;
	hero().Init(0, 0, 1);
	EXPECT_EQ(hero().health, 12);
	SaveData->timer = 2;
	hero().Init(0, 0, 1);
	EXPECT_EQ(hero().health, 40);
	EXPECT_EQ(hero().startingHealth, 40);
}

TEST_F(CombatantTest, WeaponsAreSpacedByHowManyThereAreAndEmptySlotsTakeNoPlace) {
	TCombatStats& side = enemy();
	side.x = 100;
	const int ids[] = {2, 10, 60, 301};
	struct Case {
		std::vector<int> slots;
		int step;
	};
	for (const Case& c : {Case{{0}, 120}, Case{{0, 2}, 122}, Case{{0, 1, 3}, 60}, Case{{0, 1, 2, 3}, 40}}) {
		side.ClearWeapons();
		for (int slot : c.slots)
			side.SetWeapon(CopyOf(ids[slot], 0), slot);
		side.SetWeaponCoords();
		// The step follows the number of weapons, not the slot numbers: slots 0 and 2 stand at 126
		// and 248, with no gap for slot 1.
		float expected = 126;
		for (int slot : c.slots) {
			EXPECT_EQ(side.weapons[slot]->x, expected) << c.slots.size() << " weapons";
			EXPECT_EQ(side.weapons[slot]->y, 668);
			expected += static_cast<float>(c.step);
		}
	}
}

TEST_F(CombatantTest, StatusEffectsCountTheAfflictedSidesOwnTurns) {
	TCombatStats& side = enemy();
	side.bleeding = 3;
	side.bleedingDamage = 3;
	side.poisoned = 2;
	side.poisonedDamage = 2;
	std::vector<int> lost;
	for (int turn = 0; turn < 4; ++turn) {
		const int before = side.health;
		EndOwnTurn(side);
		lost.push_back(before - side.health);
	}
	// Three turns of 3 from bleeding and two turns of 2 from poison overlap as 3 + 2, 3 + 2, 3 and
	// 0.
	EXPECT_EQ(lost, (std::vector<int>{5, 5, 3, 0}));
	EXPECT_EQ(side.bleedingDamage, 0);
	EXPECT_EQ(side.poisonedDamage, 0);
}

TEST_F(CombatantTest, AShieldFallsAwayAtItsOwnersTurnStartLessWhatAConversionKeeps) {
	TCombatStats& side = hero();
	side.convertDamageToPhysicalDefenseBuff = 1;
	side.ApplyShieldBoost(6, 2);
	side.lastBlocked = 4;
	side.ConvertBlocked();
	EXPECT_EQ(side.tempDefenseBuff, 10);
	// Of the 10 points, 6 came from the boost and 4 from the conversion. StartTurn keeps the 4
	// once and clears the flag, so the next one drops them too.
	side.StartTurn();
	EXPECT_EQ(side.tempDefenseBuff, 4);
	EXPECT_EQ(side.tempMagicDefenseBuff, 0);
	EXPECT_EQ(side.convertDamageToPhysicalDefenseBuff, 0);
	side.StartTurn();
	EXPECT_EQ(side.tempDefenseBuff, 0);
}

TEST_F(CombatantTest, HasteKeepsShieldsThroughTheExtraActions) {
	TCombatStats& side = hero();
	side.hasted = 3;
	EXPECT_EQ(side.IsHastedNow(), 0);
	side.hasted = 2;
	side.ApplyShieldBoost(5, 0);
	EXPECT_EQ(side.IsHastedNow(), 1);
	side.StartTurn();
	EXPECT_EQ(side.tempDefenseBuff, 5);
	side.hasted = 0;
	side.StartTurn();
	EXPECT_EQ(side.tempDefenseBuff, 0);
}

TEST_F(CombatantTest, AWeaponSlotFromAProfileIsTakenOnlyFromOneToFour) {
	std::shared_ptr<TWeapon> knife = CopyOf(1);
	for (int slot : {0, -3, 5, 99}) {
		knife->SetLocation(slot);
		EXPECT_EQ(hero().CountWeapons(), 0) << slot;
		EXPECT_EQ(knife->wearing, 0) << slot;
	}
	// Locations count from 1 and the weapons array from 0, so location 3 fills weapons[2].
	knife->SetLocation(3);
	EXPECT_EQ(hero().weapons[2], knife);
	EXPECT_EQ(knife->wearing, 1);
	EXPECT_EQ(knife->GetLocationConst(), 3);
}

TEST_F(CombatantTest, ConsumablesUsedInALostHandComeBackAsFreshCards) {
	std::shared_ptr<TWeapon> elixir = GiveConsumable(hero(), 200, 1);
	std::shared_ptr<TWeapon> gas = GiveConsumable(hero(), 104, 2);
	// The backup has to be taken before the elixir is used, as the restore below works from it.
	hero().BackupCurrentConsumables();
	Drink(hero(), elixir);
	hero().consumable[0] = nullptr;
	elixir->Kill();
	EXPECT_EQ(SaveData->inventory->size(), 1u);

	hero().RestoreCurrentConsumables();
	ASSERT_EQ(SaveData->inventory->size(), 2u);
	std::shared_ptr<TWeapon> back = std::dynamic_pointer_cast<TWeapon>(SaveData->inventory->GetGearInSlot(1));
	ASSERT_TRUE(back);
	EXPECT_NE(back, elixir);
	EXPECT_EQ(back->ID, 200);
	EXPECT_EQ(back->potionPower, 25);
	EXPECT_EQ(hero().consumable[0], back);
	EXPECT_EQ(SaveData->inventory->GetGearInSlot(2), gas);
}

TEST_F(CombatantTest, TheHeroKnowsWhatHeCouldStillWear) {
	EXPECT_EQ(Player->IsArmed(0), 1);
	std::shared_ptr<TWeapon> knife = CopyOf(1);
	SaveData->inventory->push_back(knife);
	// IsArmed answers 1 when nothing is left to put on, so owning no weapon passes and an unworn
	// knife fails.
	EXPECT_EQ(Player->IsArmed(0), 0);
	knife->SetLocation(1);
	EXPECT_EQ(Player->IsArmed(0), 1);

	EXPECT_EQ(Player->CanEquipConsumable(), 0);
	std::shared_ptr<TWeapon> elixir = CopyOf(200);
	SaveData->inventory->push_back(elixir);
	EXPECT_EQ(Player->CanEquipConsumable(), 1);
	for (int slot = 1; slot <= 3; ++slot) {
		auto worn = CopyOf(201);
		worn->Wear(slot);
		SaveData->inventory->push_back(worn);
	}
	EXPECT_EQ(Player->CanEquipConsumable(), 0);
}

TEST_F(CombatantTest, TheHerosDefenceMustGuardAgainstASingleKindOfAttacker) {
	Player->Level = 3;
	GiveWeapon(enemy(), 2);
	EXPECT_EQ(Player->HasCorrectDefense(), 0);
	std::shared_ptr<TWeapon> ward = GiveWeapon(hero(), 50);
	EXPECT_EQ(Player->HasCorrectDefense(), 0);
	hero().SetWeapon(CopyOf(60), 2);
	EXPECT_EQ(Player->HasCorrectDefense(), 1);
	GiveWeapon(enemy(), 10);
	EXPECT_EQ(Player->HasCorrectDefense(), 1);
	Player->Level = 2;
	hero().SetWeapon(ward, 2);
	EXPECT_EQ(Player->HasCorrectDefense(), 1);
}

} // namespace
