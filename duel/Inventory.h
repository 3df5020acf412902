#pragma once
// TInventory: the items the hero owns (SaveData.inventory) and TShopItemList: the items on sale
// (SaveData.shopItemList). So far each is the list of item cards with the operations that the campaign progress, its
// snapshots, the deal and the duel's combatant use: filing new cards made from templates, the wear slots and putting
// the worn weapons on the hero; placing and drawing them come with the inventory.

#include "duel/CollectibleCard.h"

#include <list>
#include <memory>

class TWeapon;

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
	// The copies owned per consumable; kept with the inventory's drawing, nothing here reads them yet.
	int CalcConsumableTotals();
	int UnwearGear(int slot);
	int UnwearAbility(int slot);
	int ClearNewFlags();
	// 1 when the owned item of that ID is an ability that is worn.
	int IsWearingAbility(int id) const;
	// Abilities of type 1 (kind1) and/or 2 (kind2); with notWorn only those not worn, else wornMode 1 counts only
	// the worn ones and 0 all.
	int CountAbilities(int wornMode, int notWorn, int kind1, int kind2) const;
	// Owned consumables, of that ID when id >= 1: with unwornOnly those not worn, else mode 0 all, 1 the worn ones.
	int CountConsumables(int mode, int unwornOnly, int id) const;
	// The first owned consumable worn in that gear slot, or null.
	TCollectibleCardPtr GetGearInSlot(int slot) const;
	// The first owned ability worn in that slot (1-3 active, 4-6 passive), or null.
	TCollectibleCardPtr GetAbilityInSlot(int slot) const;
	int GetMaxGearSlots() const { return 3; }
	int GetPassiveAbilitiesEnd() const { return 6; }
	// The lowest free gear slot 1-3, or with fromEnd the highest; 0 when all are taken.
	int GetFreeGearSlot(int fromEnd) const;
	// The first free active slot 1-3 or passive slot 4-6; 0 when all are taken.
	int GetFreeActiveAbilitySlot() const;
	int GetFreePassiveAbilitySlot() const;
	// A consumable used up in a lost hand comes back as a fresh copy of its template, worn where it was; null when
	// the catalogue has no such weapon.
	std::shared_ptr<TWeapon> RestoreConsumable(const TWeapon& used);
};

class TShopItemList final : public std::list<TCollectibleCardPtr> {
public:
	int Clear();
	// A shop copy of a weapon or ability template appended to the list; null for any other template.
	TCollectibleCardPtr AddFromTemplate(const TCollectibleCardPtr& item);
	int ClearNewFlags();
};
