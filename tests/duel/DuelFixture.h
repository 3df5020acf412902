#pragma once
// The duel's test world: the game object, the text table, a fresh campaign progress, the filled item catalogue
// with its pictures and sounds, an empty level, and a duel on the play screen between the hero and an enemy, each
// side's combatant set up for the hand. Cards are copies of catalogue templates, worn as the duel wears them.

#include "tests/support/World.h"

#include <memory>
#include <string>

class TCombatStats;
class TWeapon;

class DuelTest : public WorldTest {
protected:
	void SetUp() override;
	void TearDown() override;

	// A copy of a weapon template, its art registered first.
	static std::shared_ptr<TWeapon> CopyOf(int id, int parentIsPlayer = 1, const std::string& textLabel = "");
	// A copy of the template for the side, worn in its weapon slot (the slot of its suit) or its gear slot.
	std::shared_ptr<TWeapon> GiveWeapon(TCombatStats& side, int id);
	std::shared_ptr<TWeapon> GiveConsumable(TCombatStats& side, int id, int slot);
	// One blow of the side's weapon at the other side, as the attack animation runs it: the click's use, the
	// middle phase's damage, the hurt moment's landing and the last phase's recharge roll.
	void Strike(TCombatStats& attacker, const std::shared_ptr<TWeapon>& weapon);
	// A potion drunk by the side.
	void Drink(TCombatStats& drinker, const std::shared_ptr<TWeapon>& potion);
	// The end of the side's own turn as the turn cycle runs it: bleeding and poison, then the buffs' counting.
	void EndOwnTurn(TCombatStats& side);
	void SetTurn(int heroes);

	TCombatStats& hero();
	TCombatStats& enemy();
};
