// The hero's questions about his gear: what is armed, what could still be worn, and whether his defence suits the
// enemy he faces.

#include "table/Player.h"

#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"

// Answers 0 only when the hero owns a lasting weapon of this suit and has none in place. With no
// inventory, or nothing of the suit to put on, the answer is 1. The suit also serves as the index
// of the weapon's place in combatStats.
int TPlayer::IsArmed(int suit) {
	if (!SaveData || !SaveData->inventory) return 1;
	bool owned = false;
	for (const TCollectibleCardPtr& item : *SaveData->inventory) {
		const auto* weapon = dynamic_cast<const TWeapon*>(item.get());
		if (weapon && !weapon->consumable && weapon->suit == suit) owned = true;
	}
	if (!owned) return 1;
	return combatStats && combatStats->GetWeaponByIndex(suit) ? 1 : 0;
}

int TPlayer::CanEquipAbility() {
	if (!SaveData || !SaveData->inventory) return 0;
	const TInventory& inventory = *SaveData->inventory;
	// An ability and a free slot must be of the same kind, so active and passive ones are tested
	// in separate pairs; a free passive slot does not help an active ability.
	if (inventory.CountAbilities(0, 1, 1, 0) > 0 && inventory.GetFreeActiveAbilitySlot() > 0) return 1;
	return inventory.CountAbilities(0, 1, 0, 1) > 0 && inventory.GetFreePassiveAbilitySlot() > 0 ? 1 : 0;
}

int TPlayer::CanEquipConsumable() {
	if (!SaveData || !SaveData->inventory) return 0;
	const TInventory& inventory = *SaveData->inventory;
	return inventory.CountConsumables(0, 1, 0) > 0 && inventory.GetFreeGearSlot(0) > 0 ? 1 : 0;
}

int TPlayer::HasBoughtShuffleAtEndOfChapter2() {
	// The question arises only in chapter 2 with hand at 0, the value UnlockMapNodes sets after a
	// boss hand. At other times the answer is 1.
	if (Level != 2 || !SaveData || SaveData->hand != 0) return 1;
	if (!SaveData->inventory) return 0;
	for (const TCollectibleCardPtr& item : *SaveData->inventory)
		if (item->ID == TCollectibleCard::ID_ABILITY_SHUFFLE) return 1;
	return 0;
}

int TPlayer::HasCorrectDefense() {
	if (!GameScreen || !GameScreen->duelMode || Level < 3 || !GameScreen->enemy) return 1;
	const std::shared_ptr<TCombatStats> enemySide = GameScreen->enemy->combatStats;
	if (!enemySide) return 1;
	bool physical = false, magical = false;
	for (const std::shared_ptr<TWeapon>& weapon : enemySide->weapons) {
		if (!weapon || !weapon->IsWeapon()) continue;
		// Each test rules out only the opposite kind, so a weapon of DAMAGE_BOTH sets both flags.
		physical |= weapon->damageType != TWeapon::DAMAGE_MAGICAL;
		magical |= weapon->damageType != TWeapon::DAMAGE_PHYSICAL;
	}
	// Attackers of both kinds, or none, leave no defence wrong.
	if (physical == magical) return 1;
	const std::shared_ptr<TWeapon> defence = combatStats ? combatStats->GetWeaponByIndex(TWeapon::SUIT_MAGIC_DEFENSE)
	                                                     : nullptr;
	// Without a defence worn the hero is not guarded against a single kind of attacker.
	if (!defence) return 0;
	if (defence->damageType == TWeapon::DAMAGE_BOTH) return 1;
	// Exactly one flag is set by now, so physical alone tells which kind the defence has to match.
	return physical ? (defence->damageType == TWeapon::DAMAGE_PHYSICAL ? 1 : 0)
	                : (defence->damageType == TWeapon::DAMAGE_MAGICAL ? 1 : 0);
}
