/*
 * Keeps the hero's item cards in one ordered list and the shop's in another, and makes new cards
 * from catalogue templates. Nearly every operation is a walk over the list that picks cards by
 * their dynamic type, by ID or by the wearing number, where 0 means not worn. There is no separate
 * table of slots: which slot is free is worked out from the worn cards each time. Weapons in hand
 * are the exception, as they are read from the player's combatStats. The consumable counts are a
 * snapshot and go stale until CalcConsumableTotals runs again.
 */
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

#include <algorithm>
#include <iostream>

namespace {

// Consumables are TWeapon cards with a flag set, so the cast alone would let ordinary weapons
// through. The result is a borrowed pointer, valid only while some shared pointer keeps the card
// alive; a null item gives null.
const TWeapon* AsConsumable(const TCollectibleCardPtr& item) {
	const auto* weapon = dynamic_cast<const TWeapon*>(item.get());
	return weapon && weapon->consumable ? weapon : nullptr;
}

const TAbility* AsActiveAbility(const TCollectibleCardPtr& item) {
	const auto* ability = dynamic_cast<const TAbility*>(item.get());
	return ability && ability->AbilityType == TAbility::TYPE_ACTIVE ? ability : nullptr;
}

} // namespace

// The cards are only let go, not killed: the hero's combatant or a dragged button may still hold one until the
// snapshot or progress that cleared the list has put the new cards in place.
int TInventory::Clear() {
	clear();
	lastItemsAdded.clear();
	hiddenCards.clear();
	return 0;
}

// Owned cards are searched first, whatever their hidden flag says. Only a miss with create set
// goes on to hiddenCards and then to the catalogue, so a plain query with create 0 changes
// nothing.
TCollectibleCardPtr TInventory::FindID(int id, int create, int searchHidden) {
	for (const TCollectibleCardPtr& item : *this)
		if (item->ID == id) return item;
	if (!create) return nullptr;
	if (searchHidden) {
		const auto hidden =
		    std::find_if(hiddenCards.begin(), hiddenCards.end(), [id](const TCollectibleCardPtr& c) { return c->ID == id; });
		if (hidden != hiddenCards.end()) {
			// The shared pointer is copied before the erase, which invalidates the iterator and
			// could otherwise drop the last reference to the card.
			TCollectibleCardPtr item = *hidden;
			hiddenCards.erase(hidden);
			item->hidden = 0;
			push_back(item);
			std::cout << "FOUND " << id << " IN HIDDEN ITEMS" << std::endl;
			return item;
		}
	}
	// Filed with atFront 0, so the limit on copies of a consumable does not apply here.
	return CollectibleCardList ? AddFromTemplate(CollectibleCardList->GetTemplate(id, 1), 0, 0, 0, 0) : nullptr;
}

namespace {

// A joker found as loot goes into the fan, when it has room.
bool AddJokerToFan() {
	// Without save data or with a full fan this fails before a card is made, and AddFromTemplate
	// then returns null.
	if (!SaveData || SaveData->FanIsFull()) return false;
	TCardPtr wildcard = TCard::CreateWildCard(0);
	// The slot is chosen from the card's value and must be set before the card is inserted.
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
		// The count takes in worn copies too. With nine owned, a tenth is refused unless a duel is
		// on, the caller allows overflow and one of the three gear slots is free. Callers that add
		// at the back skip this test.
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
	// The joker is also a TGold, so it is sorted out by ID before any amount is touched.
	if (coins->ID == TCollectibleCard::ID_JOKER) {
		if (!AddJokerToFan()) return nullptr;
	} else {
		// A positive goldAmount replaces the template's amount; zero or less keeps it.
		if (goldAmount > 0) coins->gold = goldAmount;
		if (SaveData && !(LevelCompleteScreen && LevelCompleteScreen->Active)) SaveData->CollectGold(coins->gold);
	}
	// The card is recorded as an added item although it never enters the inventory list, so
	// lastItemsAdded can hold cards the list does not.
	lastItemsAdded.push_back(coins);
	coins->ConvertToInventoryItem(draggable);
	return coins;
}

// Files the very card it is given, with no limit, no check for duplicates and no entry in
// lastItemsAdded.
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

int TInventory::CalcSlotsInUse() {
	if (!Player || !Player->combatStats) return 0;
	Player->combatStats->FillOutfitProperties();
	return 1;
}

int TInventory::CalcConsumableTotals() {
	ClearConsumableArrays();
	for (const TCollectibleCardPtr& item : *this) {
		// ID 100 gives index 0 and ID 209 gives index 109, the last entry; IDs outside that range
		// are skipped instead of writing past the arrays.
		const int index = item->ID - FIRST_CONSUMABLE_ID;
		if (!AsConsumable(item) || index < 0 || index >= CONSUMABLE_ARRAY_SIZE) continue;
		consumableTotals[static_cast<size_t>(index)]++;
		// With three copies of one ID, one of them worn, the total is 3 and the stack is 2.
		if (!item->wearing && !item->Dragging) consumableStacks[static_cast<size_t>(index)]++;
	}
	return 0;
}

int TInventory::ClearConsumableArrays() {
	consumableTotals.fill(0);
	consumableStacks.fill(0);
	return 0;
}

int TInventory::UnwearAllGear() {
	for (const TCollectibleCardPtr& item : *this)
		if (AsConsumable(item) && item->wearing) item->Unwear();
	return 0;
}

int TInventory::ChangeDraggable(int value) {
	for (const TCollectibleCardPtr& item : *this)
		item->Draggable = value;
	return 0;
}

int TInventory::SetActive(int value) {
	for (const TCollectibleCardPtr& item : *this)
		item->Active = value;
	return 0;
}

// Only the flag changes: the cards stay in this list and do not move to hiddenCards.
int TInventory::SetWeaponsAndGearHiddenFlag(int value) {
	for (const TCollectibleCardPtr& item : *this)
		if (dynamic_cast<const TWeapon*>(item.get())) item->hidden = value;
	return 0;
}

int TInventory::FullyChargeAllWeapons() {
	for (const TCollectibleCardPtr& item : *this)
		if (dynamic_cast<const TWeapon*>(item.get())) item->FullyCharge();
	return 0;
}

int TInventory::FullyChargeAllAbilities() {
	for (const TCollectibleCardPtr& item : *this)
		if (dynamic_cast<const TAbility*>(item.get())) item->FullyCharge();
	return 0;
}

int TInventory::ClampCurrentCharge() {
	for (const TCollectibleCardPtr& item : *this)
		if (AsActiveAbility(item)) item->chargeCurrent = item->GetChargeMax();
	return 0;
}

int TInventory::PositionActiveAbilities() {
	int x = ABILITY_ROW_RIGHT_X;
	for (int slot = ACTIVE_ABILITIES_END; slot >= ACTIVE_ABILITIES_START; --slot) {
		TCollectibleCardPtr ability = GetAbilityInSlot(slot);
		if (!ability) continue;
		// x moves left only after a slot that holds an ability. With slots 3 and 1 worn, they land
		// at 636 and 522; with all three, at 636, 522 and 408.
		ability->x = static_cast<float>(x);
		ability->y = static_cast<float>(ABILITY_ROW_Y);
		ability->InitButton();
		x -= ABILITY_ROW_SPACING;
	}
	return 0;
}

int TInventory::SetActiveAbilitiesOffsetY(float dy) {
	for (int slot = ACTIVE_ABILITIES_START; slot <= ACTIVE_ABILITIES_END; ++slot)
		if (TCollectibleCardPtr ability = GetAbilityInSlot(slot)) {
			ability->offy = dy;
			ability->UseOffset = 1;
		}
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

// The first item with the ID decides; a later copy that is worn is not looked at.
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
		// A nonzero notWorn overrides wornMode altogether.
		if (notWorn ? ability->wearing == 0 : (wornMode == 0 || ability->wearing > 0)) count++;
	}
	return count;
}

int TInventory::CountConsumables(int mode, int unwornOnly, int id) const {
	int count = 0;
	for (const TCollectibleCardPtr& item : *this) {
		if (!AsConsumable(item) || (id >= 1 && item->ID != id)) continue;
		// Without unwornOnly, a mode other than 0 or 1 counts nothing.
		if (unwornOnly ? item->wearing == 0 : (mode == 0 || (mode == 1 && item->wearing != 0))) count++;
	}
	return count;
}

int TInventory::CountWeapons() const {
	return static_cast<int>(std::count_if(begin(), end(), [](const TCollectibleCardPtr& item) {
		const auto* weapon = dynamic_cast<const TWeapon*>(item.get());
		return weapon && !weapon->consumable;
	}));
}

TCollectibleCardPtr TInventory::GetFirstConsumable() const {
	const auto first = std::find_if(begin(), end(), AsConsumable);
	return first == end() ? nullptr : *first;
}

TCollectibleCardPtr TInventory::GetNextConsumable(const TCollectibleCardPtr& card) const {
	// The search compares pointers, so it needs the very card from this list; another copy with
	// the same ID is not a match and gives null.
	auto at = std::find(begin(), end(), card);
	if (at == end()) return nullptr;
	const auto next = std::find_if(std::next(at), end(), AsConsumable);
	return next == end() ? nullptr : *next;
}

TCollectibleCardPtr TInventory::GetPreviousConsumable(const TCollectibleCardPtr& card) const {
	// Going through the list in reverse makes std::next step towards the front, so the nearest
	// earlier consumable is found first.
	auto at = std::find(rbegin(), rend(), card);
	if (at == rend()) return nullptr;
	const auto previous = std::find_if(std::next(at), rend(), AsConsumable);
	return previous == rend() ? nullptr : *previous;
}

TCollectibleCardPtr TInventory::GetNextAvailableConsumable(const TCollectibleCardPtr& card) const {
	if (TCollectibleCardPtr next = GetNextConsumable(card)) return next;
	return GetPreviousConsumable(card);
}

std::shared_ptr<TWeapon> TInventory::GetWeaponInSlot(int index) const {
	if (!Player || !Player->combatStats || index < 0 || index >= static_cast<int>(Player->combatStats->weapons.size()))
		return nullptr;
	return Player->combatStats->weapons[static_cast<size_t>(index)];
}

// Gear and active abilities both number their slots from 1 to 3, so the type test is what keeps
// them apart. Pass a slot of 1 or more: 0 would match the first consumable that is not worn.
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
		// With only slot 1 taken, counting from the start gives 2, while fromEnd tries 3 + 1 - 1 =
		// 3 first and returns that.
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
	// Made directly instead of through AddFromTemplate, so the limit of nine cannot refuse it and
	// it is not listed in lastItemsAdded. It goes to the end of the list, not to the place the
	// used card had.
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

// The last two flags are the reverse of those TInventory passes, which marks the copy as a shop
// card. A null item fails both casts and gives null.
TCollectibleCardPtr TShopItemList::AddFromTemplate(const TCollectibleCardPtr& item) {
	TCollectibleCardPtr copy;
	if (const auto* weapon = dynamic_cast<const TWeapon*>(item.get()))
		copy = TWeapon::CreateWeapon(*weapon, 0, 1, "");
	else if (const auto* ability = dynamic_cast<const TAbility*>(item.get()))
		copy = TAbility::CreateAbility(*ability, 0, 1);
	if (copy) push_front(copy);
	return copy;
}

int TShopItemList::ClearNewFlags() {
	for (const TCollectibleCardPtr& item : *this)
		item->newItem = 0;
	return 0;
}

int TShopItemList::ClampCurrentCharge() {
	for (const TCollectibleCardPtr& item : *this)
		if (AsActiveAbility(item)) item->chargeCurrent = item->GetChargeMax();
	return 0;
}
