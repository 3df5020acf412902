#pragma once
// TCombatStats: the duel numbers of one side, the hero's (Player.combatStats) or the enemy's. So far it carries
// the buffs that the skull and shield cards read and the buff arithmetic; health, weapons and the rest of the duel
// come with the duel's combatant. The weapon and gear slots hold what
// the hero wears, as the inventory puts it on.

#include <array>
#include <memory>

class TWeapon;

class TCombatStats final {
public:
	static constexpr int WEAPON_SLOTS = 4;
	static constexpr int GEAR_SLOTS = 3;

	// The weapons in the side's four weapon slots and the consumables in its three gear slots.
	std::array<std::shared_ptr<TWeapon>, WEAPON_SLOTS> weapons;
	std::array<std::shared_ptr<TWeapon>, GEAR_SLOTS> consumables;
	int maxHealth = 0;
	int parentIsPlayer = 0;

	// Puts the weapon into weapon slot `index` (0-3), replacing what was there.
	int SetWeapon(int index, const std::shared_ptr<TWeapon>& weapon);
	// Puts the consumable into gear slot `slot` (1-3).
	int SetConsumable(int slot, const std::shared_ptr<TWeapon>& consumable);
	// Turns left and percent of each buff and debuff.
	int attackDebuff = 0, attackDebuffPercent = 0;
	int damageBuff = 0, damageBuffPercent = 0;
	int defenseBuff = 0, defenseBuffPercent = 0;
	int defenseDebuff = 0, defenseDebuffPercent = 0;

	// The buff in percent, each part counted only while it lasts; 0 unless the play screen is current. The card
	// code passes no weapon.
	int GetDamageBuff() const;
	int GetDefenseBuff() const;
	// The buff applied to a value, halves rounded away from zero on both sides.
	static int GetRoundedBuff(int value, float buff);
	// A played card charges the side's weapons of its suit; the weapons come with the duel's gear.
	int ChargeWeaponsWithSuit(int suit, int amount, int extra);
	int CheckTableauCardProperty(int value);
};

using TCombatStatsPtr = std::shared_ptr<TCombatStats>;
