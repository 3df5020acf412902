#include "duel/Inventory.h"

#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Gold.h"
#include "duel/Weapon.h"
#include "campaign/LevelCompleteScreen.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <iostream>

namespace {

const TWeapon* AsConsumable(const TCollectibleCardPtr& item) {
	const auto* weapon = dynamic_cast<const TWeapon*>(item.get());
	return weapon && weapon->consumable ? weapon : nullptr;
}

} // namespace

int TInventory::Clear() {
	clear();
	lastItemsAdded.clear();
	return 0;
}

namespace {

// A joker found as loot goes into the fan, when it has room.
bool AddJokerToFan() {
	if (!SaveData || SaveData->FanIsFull()) return false;
	TCardPtr wildcard = TCard::CreateWildCard(0);
	wildcard->fanSlot = SaveData->GetFanSlot(wildcard->value);
	SaveData->InsertWildcard(*wildcard);
	return true;
}

} // namespace

TCollectibleCardPtr TInventory::AddFromTemplate(const TCollectibleCardPtr& item, int draggable, int atFront,
                                                int goldAmount, int duelOverflow) {
	if (!item) return nullptr;
	TCollectibleCardPtr card;
	if (const auto* weapon = dynamic_cast<const TWeapon*>(item.get())) {
		if (atFront && weapon->consumable && CountConsumables(0, 0, weapon->ID) >= MAX_GEAR_QUANTITY) {
			const bool overflow = GameScreen && GameScreen->duelMode && duelOverflow && GetFreeGearSlot(0) > 0;
			if (!overflow) {
				std::cout << "CONSUMABLE ID=" << weapon->ID << " FULL!" << std::endl;
				return nullptr;
			}
		}
		card = TWeapon::CreateWeapon(*weapon, 1, 0, "");
	} else if (const auto* ability = dynamic_cast<const TAbility*>(item.get())) {
		card = TAbility::CreateAbility(*ability, 1, 0);
	}
	if (card) {
		lastItemsAdded.push_back(card);
		if (atFront)
			push_front(card);
		else
			push_back(card);
		card->ConvertToInventoryItem(draggable);
		return card;
	}
	// Gold goes to the purse (the results count it themselves while they show) and a joker to the fan; neither
	// stays in the inventory.
	const auto* gold = dynamic_cast<const TGold*>(item.get());
	if (!gold) return nullptr;
	std::shared_ptr<TGold> coins = TGold::CreateGold(*gold);
	if (coins->ID == TCollectibleCard::ID_JOKER) {
		if (!AddJokerToFan()) return nullptr;
	} else {
		if (goldAmount > 0) coins->gold = goldAmount;
		if (SaveData && !(LevelCompleteScreen && LevelCompleteScreen->Active)) SaveData->CollectGold(coins->gold);
	}
	lastItemsAdded.push_back(coins);
	coins->ConvertToInventoryItem(draggable);
	return coins;
}

int TInventory::AddCard(const TCollectibleCardPtr& item) {
	if (!item) return 0;
	push_back(item);
	return 1;
}

int TInventory::ApplyInventoryToPlayer() {
	if (!Player || !Player->combatStats) return 0;
	for (const TCollectibleCardPtr& item : *this) {
		item->SetLocation(item->location);
		item->parentIsPlayer = 1;
	}
	return 1;
}

int TInventory::CalcConsumableTotals() {
	return 0;
}

int TInventory::UnwearGear(int slot) {
	if (TCollectibleCardPtr worn = GetGearInSlot(slot)) return worn->Unwear();
	return 0;
}

int TInventory::UnwearAbility(int slot) {
	if (TCollectibleCardPtr worn = GetAbilityInSlot(slot)) return worn->Unwear();
	return 0;
}

int TInventory::ClearNewFlags() {
	for (const TCollectibleCardPtr& item : *this)
		item->newItem = 0;
	return 0;
}

int TInventory::IsWearingAbility(int id) const {
	for (const TCollectibleCardPtr& item : *this)
		if (item->ID == id) return dynamic_cast<const TAbility*>(item.get()) && item->wearing != 0 ? 1 : 0;
	return 0;
}

int TInventory::CountAbilities(int wornMode, int notWorn, int kind1, int kind2) const {
	int count = 0;
	for (const TCollectibleCardPtr& item : *this) {
		const auto* ability = dynamic_cast<const TAbility*>(item.get());
		if (!ability || !((ability->AbilityType == 1 && kind1) || (ability->AbilityType == 2 && kind2))) continue;
		if (notWorn ? ability->wearing == 0 : (wornMode == 0 || ability->wearing > 0)) count++;
	}
	return count;
}

int TInventory::CountConsumables(int mode, int unwornOnly, int id) const {
	int count = 0;
	for (const TCollectibleCardPtr& item : *this) {
		if (!AsConsumable(item) || (id >= 1 && item->ID != id)) continue;
		if (unwornOnly ? item->wearing == 0 : (mode == 0 || (mode == 1 && item->wearing != 0))) count++;
	}
	return count;
}

TCollectibleCardPtr TInventory::GetGearInSlot(int slot) const {
	for (const TCollectibleCardPtr& item : *this)
		if (AsConsumable(item) && item->wearing == slot) return item;
	return nullptr;
}

TCollectibleCardPtr TInventory::GetAbilityInSlot(int slot) const {
	for (const TCollectibleCardPtr& item : *this)
		if (dynamic_cast<const TAbility*>(item.get()) && item->wearing == slot) return item;
	return nullptr;
}

int TInventory::GetFreeGearSlot(int fromEnd) const {
	for (int n = 1; n <= GetMaxGearSlots(); ++n) {
		const int slot = fromEnd ? GetMaxGearSlots() + 1 - n : n;
		if (!GetGearInSlot(slot)) return slot;
	}
	return 0;
}

int TInventory::GetFreeActiveAbilitySlot() const {
	for (int slot = 1; slot <= 3; ++slot)
		if (!GetAbilityInSlot(slot)) return slot;
	return 0;
}

int TInventory::GetFreePassiveAbilitySlot() const {
	for (int slot = 4; slot <= GetPassiveAbilitiesEnd(); ++slot)
		if (!GetAbilityInSlot(slot)) return slot;
	return 0;
}

std::shared_ptr<TWeapon> TInventory::RestoreConsumable(const TWeapon& used) {
	const auto from = CollectibleCardList ? std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(used.ID, 0))
	                                      : nullptr;
	if (!from) return nullptr;
	std::shared_ptr<TWeapon> fresh = TWeapon::CreateWeapon(*from, 1, 0, "");
	fresh->ConvertToInventoryItem(0);
	fresh->Wear(used.wearing);
	push_back(fresh);
	return fresh;
}

int TShopItemList::Clear() {
	clear();
	return 0;
}

TCollectibleCardPtr TShopItemList::AddFromTemplate(const TCollectibleCardPtr& item) {
	TCollectibleCardPtr copy;
	if (const auto* weapon = dynamic_cast<const TWeapon*>(item.get()))
		copy = TWeapon::CreateWeapon(*weapon, 0, 1, "");
	else if (const auto* ability = dynamic_cast<const TAbility*>(item.get()))
		copy = TAbility::CreateAbility(*ability, 0, 1);
	if (copy) push_back(copy);
	return copy;
}

int TShopItemList::ClearNewFlags() {
	for (const TCollectibleCardPtr& item : *this)
		item->newItem = 0;
	return 0;
}
