#pragma once
// TInventory: the items the hero owns (SaveData.inventory) and TShopItemList: the items on sale
// (SaveData.shopItemList). So far each is the list of items with the operations that the campaign progress, its
// snapshots and the deal use: adding copies of catalogue templates, the wear slots and putting the worn weapons on
// the hero; placing and drawing the items come with the duel's gear.

#include "duel/CollectibleCard.h"

#include <list>
#include <memory>

class TInventory final : public std::list<TCollectibleCardPtr> {
public:
	static constexpr int GEAR_START = 1, GEAR_END = 3;
	static constexpr int ACTIVE_ABILITIES_START = 1, ACTIVE_ABILITIES_END = 3;
	static constexpr int PASSIVE_ABILITIES_START = 4, PASSIVE_ABILITIES_END = 6;
	static constexpr int MAX_GEAR_QUANTITY = 9;

	// Every card made by AddFromTemplate since the progress last cleared it.
	std::list<TCollectibleCardPtr> lastItemsAdded;

	int Clear();
	// A copy of the template filed in the inventory (at the front when atFront is set, where a tenth copy of a
	// consumable is refused); gold goes to the purse and a joker to the fan, neither staying in the list. Null
	// when nothing was added.
	TCollectibleCardPtr AddFromTemplate(const TCollectibleCardPtr& item, int draggable, int atFront, int goldAmount,
	                                    int duelOverflow);
	int AddCard(const TCollectibleCardPtr& item);
	// Puts every weapon with a location 1-4 into that weapon slot of the hero.
	int ApplyInventoryToPlayer();
	int CalcConsumableTotals();
	// 1 when the owned item of that ID is an ability that is worn.
	int IsWearingAbility(int id) const;
	// Abilities of type 1 (kind1) and/or 2 (kind2); with notWorn only those not worn, else wornMode 1 counts only
	// the worn ones and 0 all.
	int CountAbilities(int wornMode, int notWorn, int kind1, int kind2) const;
	// Consumables (of that ID when id >= 1), counted as CountAbilities counts.
	int CountConsumables(int wornMode, int notWorn, int id) const;
	// The lowest free gear slot 1-3 (the highest with fromEnd), 0 when all are taken.
	int GetFreeGearSlot(int fromEnd) const;
	int GetFreeActiveAbilitySlot() const;
	int GetFreePassiveAbilitySlot() const;
	int GetPassiveAbilitiesEnd() const { return PASSIVE_ABILITIES_END; }
	int UnwearGear(int slot);
	int UnwearAbility(int slot);
	int ClearNewFlags();
};

class TShopItemList final : public std::list<TCollectibleCardPtr> {
public:
	int Clear();
	// A shop copy of the template put at the front of the list; null for a null template.
	TCollectibleCardPtr AddFromTemplate(const TCollectibleCardPtr& item);
	int ClearNewFlags();
};
