#include "duel/Inventory.h"

#include "duel/CombatStats.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "campaign/LevelCompleteScreen.h"

#include <iostream>

namespace {

bool IsConsumable(const TCollectibleCardPtr& item) {
	const auto* weapon = dynamic_cast<const TWeapon*>(item.get());
	return weapon && weapon->consumable;
}

bool IsAbility(const TCollectibleCardPtr& item, int kind1, int kind2) {
	const auto* ability = dynamic_cast<const TAbility*>(item.get());
	return ability && ((ability->AbilityType == 1 && kind1) || (ability->AbilityType == 2 && kind2));
}

bool Counted(int wearing, int wornMode, int notWorn) {
	return notWorn ? wearing == 0 : (wornMode == 0 || (wornMode == 1 && wearing > 0));
}

// A joker found as loot goes into the fan, when it has room.
TCollectibleCardPtr AddJokerToFan(const TCollectibleCardPtr& card) {
	if (!SaveData || SaveData->FanIsFull()) return nullptr;
	TCardPtr wildcard = TCard::CreateWildCard(0);
	wildcard->fanSlot = SaveData->GetFanSlot(wildcard->value);
	SaveData->InsertWildcard(*wildcard);
	return card;
}

} // namespace

int TInventory::Clear() {
	clear();
	lastItemsAdded.clear();
	return 0;
}

TCollectibleCardPtr TInventory::AddFromTemplate(const TCollectibleCardPtr& item, int draggable, int atFront,
                                                int goldAmount, int duelOverflow) {
	if (!item) return nullptr;
	TCollectibleCardPtr card = item->MakeCopy();
	card->shopItem = 0;
	card->parentIsPlayer = 1;
	if (TCollectibleCard::isGoldCardID(card->ID) || card->ID == 1003) {
		if (card->ID == 1003) {
			if (!AddJokerToFan(card)) return nullptr;
		} else if (SaveData && !(LevelCompleteScreen && LevelCompleteScreen->Active)) {
			SaveData->CollectGold(goldAmount > 0 ? goldAmount : 50);
		}
		lastItemsAdded.push_back(card);
		card->ConvertToInventoryItem(draggable);
		return card;
	}
	if (atFront && IsConsumable(card) && CountConsumables(0, 0, card->ID) >= MAX_GEAR_QUANTITY) {
		const bool overflow = GameScreen && GameScreen->duelMode && duelOverflow && GetFreeGearSlot(0) > 0;
		if (!overflow) {
			std::cout << "CONSUMABLE ID=" << card->ID << " FULL!" << std::endl;
			return nullptr;
		}
	}
	lastItemsAdded.push_back(card);
	if (atFront)
		push_front(card);
	else
		push_back(card);
	card->ConvertToInventoryItem(draggable);
	return card;
}

int TInventory::AddCard(const TCollectibleCardPtr& item) {
	if (!item) return 0;
	push_back(item);
	return 1;
}

int TInventory::ApplyInventoryToPlayer() {
	if (!Player || !Player->combatStats) return 0;
	for (const TCollectibleCardPtr& item : *this) {
		item->parentIsPlayer = 1;
		auto weapon = std::dynamic_pointer_cast<TWeapon>(item);
		if (weapon && !weapon->consumable && weapon->location >= 1 && weapon->location <= TCombatStats::WEAPON_SLOTS) {
			Player->combatStats->SetWeapon(weapon->location - 1, weapon);
			weapon->Wear(1);
		}
	}
	return 1;
}

int TInventory::CalcConsumableTotals() {
	return 0;
}

int TInventory::IsWearingAbility(int id) const {
	for (const TCollectibleCardPtr& item : *this)
		if (item->ID == id) return dynamic_cast<const TAbility*>(item.get()) && item->wearing != 0 ? 1 : 0;
	return 0;
}

int TInventory::CountAbilities(int wornMode, int notWorn, int kind1, int kind2) const {
	int count = 0;
	for (const TCollectibleCardPtr& item : *this)
		if (IsAbility(item, kind1, kind2) && Counted(item->wearing, wornMode, notWorn)) count++;
	return count;
}

int TInventory::CountConsumables(int wornMode, int notWorn, int id) const {
	int count = 0;
	for (const TCollectibleCardPtr& item : *this)
		if (IsConsumable(item) && (id < 1 || item->ID == id) && Counted(item->wearing, wornMode, notWorn)) count++;
	return count;
}

namespace {

template <typename Test> bool SlotTaken(const TInventory& inventory, int slot, Test test) {
	for (const TCollectibleCardPtr& item : inventory)
		if (test(item) && item->wearing == slot) return true;
	return false;
}

} // namespace

int TInventory::GetFreeGearSlot(int fromEnd) const {
	for (int i = 0; i < GEAR_END; ++i) {
		const int slot = fromEnd ? GEAR_END - i : GEAR_START + i;
		if (!SlotTaken(*this, slot, IsConsumable)) return slot;
	}
	return 0;
}

int TInventory::GetFreeActiveAbilitySlot() const {
	for (int slot = ACTIVE_ABILITIES_START; slot <= ACTIVE_ABILITIES_END; ++slot)
		if (!SlotTaken(*this, slot, [](const TCollectibleCardPtr& item) { return IsAbility(item, 1, 1); })) return slot;
	return 0;
}

int TInventory::GetFreePassiveAbilitySlot() const {
	for (int slot = PASSIVE_ABILITIES_START; slot <= PASSIVE_ABILITIES_END; ++slot)
		if (!SlotTaken(*this, slot, [](const TCollectibleCardPtr& item) { return IsAbility(item, 1, 1); })) return slot;
	return 0;
}

int TInventory::UnwearGear(int slot) {
	for (const TCollectibleCardPtr& item : *this)
		if (IsConsumable(item) && item->wearing == slot) return item->Unwear();
	return 0;
}

int TInventory::UnwearAbility(int slot) {
	for (const TCollectibleCardPtr& item : *this)
		if (IsAbility(item, 1, 1) && item->wearing == slot) return item->Unwear();
	return 0;
}

int TInventory::ClearNewFlags() {
	for (const TCollectibleCardPtr& item : *this)
		item->newItem = 0;
	return 0;
}

int TShopItemList::Clear() {
	clear();
	return 0;
}

TCollectibleCardPtr TShopItemList::AddFromTemplate(const TCollectibleCardPtr& item) {
	if (!item) return nullptr;
	TCollectibleCardPtr copy = item->MakeCopy();
	copy->shopItem = 1;
	copy->parentIsPlayer = 0;
	push_front(copy);
	return copy;
}

int TShopItemList::ClearNewFlags() {
	for (const TCollectibleCardPtr& item : *this)
		item->newItem = 0;
	return 0;
}
