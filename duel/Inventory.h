#pragma once
// TInventory: the items the hero owns (SaveData.inventory) and TShopItemList: the items on sale
// (SaveData.shopItemList). So far each is the plain list of items with the few operations that the campaign
// progress and the deal use; placing, wearing and drawing the items come with the duel's gear.

#include "duel/CollectibleCard.h"

#include <list>
#include <memory>

class TInventory final : public std::list<TCollectibleCardPtr> {
public:
	int Clear();
	// 1 when the owned item of that ID is an ability that is worn.
	int IsWearingAbility(int id) const;
	// Abilities of type 1 (kind1) and/or 2 (kind2); with notWorn only those not worn, else wornMode 1 counts only
	// the worn ones and 0 all.
	int CountAbilities(int wornMode, int notWorn, int kind1, int kind2) const;
};

class TShopItemList final : public std::list<TCollectibleCardPtr> {
public:
	int Clear();
	// A copy of the template appended to the list; null for a null template.
	TCollectibleCardPtr AddFromTemplate(const TCollectibleCardPtr& item);
};
