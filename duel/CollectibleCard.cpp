#include "duel/CollectibleCard.h"

#include "duel/CombatStats.h"
#include "table/Player.h"

int TWeapon::GetLocationConst() const {
	if (consumable || !Player || !Player->combatStats) return 0;
	const auto& weapons = Player->combatStats->weapons;
	for (size_t slot = 0; slot < weapons.size(); ++slot)
		if (weapons[slot].get() == this) return static_cast<int>(slot) + 1;
	return 0;
}
