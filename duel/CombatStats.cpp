#include "duel/CombatStats.h"

#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"

int TCombatStats::GetDamageBuff() const {
	if (!Game || !GameScreen || Game->CurrentTScreen != GameScreen) return 0;
	return (attackDebuff > 0 ? -attackDebuffPercent : 0) + damageBuffPercent;
}

int TCombatStats::GetDefenseBuff() const {
	return (defenseDebuff > 0 ? -defenseDebuffPercent : 0) + (defenseBuff > 0 ? defenseBuffPercent : 0);
}

int TCombatStats::GetRoundedBuff(int value, float buff) {
	if (buff >= 0) return RoundToInt(buff * value);
	return -RoundToInt(value * -buff);
}

int TCombatStats::ChargeWeaponsWithSuit(int, int, int) {
	return 0;
}

// The card property of a tableau card charges nothing: the walk over the weapon slots finds no effect.
int TCombatStats::CheckTableauCardProperty(int) {
	return 0;
}

int TCombatStats::SetWeapon(int index, const std::shared_ptr<TWeapon>& weapon) {
	if (index < 0 || index >= WEAPON_SLOTS) return 0;
	weapons[static_cast<size_t>(index)] = weapon;
	return 1;
}

int TCombatStats::SetConsumable(int slot, const std::shared_ptr<TWeapon>& consumable) {
	if (slot < 1 || slot > GEAR_SLOTS) return 0;
	consumables[static_cast<size_t>(slot - 1)] = consumable;
	return 1;
}
