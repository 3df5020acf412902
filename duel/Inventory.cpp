#include "duel/Inventory.h"

int TInventory::Clear() {
	clear();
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

int TShopItemList::Clear() {
	clear();
	return 0;
}

TCollectibleCardPtr TShopItemList::AddFromTemplate(const TCollectibleCardPtr& item) {
	if (!item) return nullptr;
	TCollectibleCardPtr copy = item->MakeCopy();
	push_back(copy);
	return copy;
}
