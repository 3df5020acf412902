#pragma once
// TInventory: the items the hero owns (SaveData.inventory) and TShopItemList: the items on sale
// (SaveData.shopItemList). Each is the list of item cards with the operations that the campaign progress, its
// snapshots, the play screen, the shop and the duel's combatant use: filing new cards made from templates, finding
// and counting them, the wear slots, the consumable stacks the shop shows, charging and the HUD row of abilities.

#include "duel/CollectibleCard.h"

#include <array>
#include <list>
#include <memory>

class TWeapon;

class TInventory final : public std::list<TCollectibleCardPtr> {
public:
	static constexpr int GEAR_START = 1, GEAR_END = 3;
	static constexpr int ACTIVE_ABILITIES_START = 1, ACTIVE_ABILITIES_END = 3;
	static constexpr int PASSIVE_ABILITIES_START = 4, PASSIVE_ABILITIES_END = 6;
	static constexpr int MAX_GEAR_QUANTITY = 9;
	static constexpr int NONE = 0, LEFT_HAND = 1, RIGHT_HAND = 2;
	// Consumable IDs run from 100; entry ID - 100 of the arrays below.
	static constexpr int CONSUMABLE_ARRAY_SIZE = 110, FIRST_CONSUMABLE_ID = 100;
	// The HUD row of worn active abilities: right to left from this x, on this line, which stands the whole card on
	// the screen so that the charge at its foot shows.
	static constexpr int ABILITY_ROW_RIGHT_X = 636, ABILITY_ROW_SPACING = 114, ABILITY_ROW_Y = 920;

	// Every card made by AddFromTemplate since the progress last cleared it.
	std::list<TCollectibleCardPtr> lastItemsAdded;
	// Cards set aside; FindID can bring one back.
	std::list<TCollectibleCardPtr> hiddenCards;
	// Per consumable ID - 100: the copies owned, and those neither worn nor being dragged (the shop's stacks).
	std::array<int, CONSUMABLE_ARRAY_SIZE> consumableTotals{};
	std::array<int, CONSUMABLE_ARRAY_SIZE> consumableStacks{};

	// Kills every card and empties the list, lastItemsAdded and hiddenCards.
	int Clear();
	// A copy of the template filed in the inventory (at the front when atFront is set, where a tenth copy of a
	// consumable is refused); gold goes to the purse and a joker to the fan, neither staying in the list. Null
	// when nothing was added.
	TCollectibleCardPtr AddFromTemplate(const TCollectibleCardPtr& item, int draggable, int atFront, int goldAmount,
	                                    int duelOverflow);
	int AddCard(const TCollectibleCardPtr& item);
	// The first owned card of that ID. When there is none and create is set, a hidden card of that ID is brought
	// back (with searchHidden), else a new copy of the template is filed at the end.
	TCollectibleCardPtr FindID(int id, int create, int searchHidden);
	// Puts every weapon with a location 1-4 into that weapon slot of the hero.
	int ApplyInventoryToPlayer();
	// The hero's combatant recomputes what its outfit gives.
	int CalcSlotsInUse();
	// Recounts consumableTotals and consumableStacks.
	int CalcConsumableTotals();
	int ClearConsumableArrays();
	int UnwearGear(int slot);
	int UnwearAbility(int slot);
	// Takes off every worn consumable.
	int UnwearAllGear();
	int ClearNewFlags();
	int ChangeDraggable(int value);
	int SetActive(int value);
	// hidden on every weapon card, consumables included.
	int SetWeaponsAndGearHiddenFlag(int value);
	int FullyChargeAllWeapons();
	int FullyChargeAllAbilities();
	// Every owned active ability filled to its maximum.
	int ClampCurrentCharge();
	// Lays the worn active abilities out on the HUD row, slot 3 rightmost, closing up empty slots.
	int PositionActiveAbilities();
	// The drawing offset of the worn active abilities, which slide with the HUD.
	int SetActiveAbilitiesOffsetY(float dy);
	// 1 when the owned item of that ID is an ability that is worn.
	int IsWearingAbility(int id) const;
	// Abilities of type 1 (kind1) and/or 2 (kind2); with notWorn only those not worn, else wornMode 1 counts only
	// the worn ones and 0 all.
	int CountAbilities(int wornMode, int notWorn, int kind1, int kind2) const;
	// Owned consumables, of that ID when id >= 1: with unwornOnly those not worn, else mode 0 all, 1 the worn ones.
	int CountConsumables(int mode, int unwornOnly, int id) const;
	// Owned weapons that are not consumables.
	int CountWeapons() const;
	// Consumables in list order: the first, the next after a card, the nearest before it, and the next else the
	// previous; null when there is none.
	TCollectibleCardPtr GetFirstConsumable() const;
	TCollectibleCardPtr GetNextConsumable(const TCollectibleCardPtr& card) const;
	TCollectibleCardPtr GetPreviousConsumable(const TCollectibleCardPtr& card) const;
	TCollectibleCardPtr GetNextAvailableConsumable(const TCollectibleCardPtr& card) const;
	// Entry index (0-based) of the hero's weapon array, or null.
	std::shared_ptr<TWeapon> GetWeaponInSlot(int index) const;
	// The first owned consumable worn in that gear slot, or null.
	TCollectibleCardPtr GetGearInSlot(int slot) const;
	// The first owned ability worn in that slot (1-3 active, 4-6 passive), or null.
	TCollectibleCardPtr GetAbilityInSlot(int slot) const;
	int GetMaxGearSlots() const { return 3; }
	int GetPassiveAbilitiesEnd() const { return PASSIVE_ABILITIES_END; }
	int GetMaxPassiveAbilitySlots() const { return GetPassiveAbilitiesEnd() - 3; }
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
	// Kills every card and empties the list.
	int Clear();
	// A shop copy of a weapon or ability template put at the front of the list, so that a chapter's new stock is
	// the first the sale row shows; null for any other template. A profile's saved list moves each copy to the end
	// as it reads it, so the order comes back as it was seen.
	TCollectibleCardPtr AddFromTemplate(const TCollectibleCardPtr& item);
	int ClearNewFlags();
	// Every active ability on sale filled to its maximum.
	int ClampCurrentCharge();
};
