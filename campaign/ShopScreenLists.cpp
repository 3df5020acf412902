// The shop's inventory grid, its sale row, each chapter's stock and the new-item markers.

#include "campaign/ShopScreen.h"

#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "duel/ItemDropList.h"
#include "duel/Weapon.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/Button.h"
#include "toolkit/Menu.h"
#include "toolkit/ScrollBar.h"

#include <algorithm>

namespace {

// Decides which cards the shop shows and where. Opening a tab rebuilds two working lists: gridList
// from the inventory, less the cards standing in equipment slots, and filteredList from the stock
// on sale. Positions are written onto the cards themselves, so either list must be laid out again
// after its source, the tab or the scroll position changes. Inventory cards out of view are made
// inactive, while sale cards out of view are parked far above the screen. The new marks on single
// cards feed one marker per tab.
const TWeapon* AsWeapon(const TCollectibleCard& card) {
	return dynamic_cast<const TWeapon*>(&card);
}

// Consumables are weapons by type too, so the flag decides between the weapons tab and the gear
// tab.
bool IsPlainWeapon(const TCollectibleCard& card) {
	const TWeapon* weapon = AsWeapon(card);
	return weapon && !weapon->consumable;
}

bool IsConsumable(const TCollectibleCard& card) {
	const TWeapon* weapon = AsWeapon(card);
	return weapon && weapon->consumable;
}

bool IsAbility(const TCollectibleCard& card) {
	return dynamic_cast<const TAbility*>(&card) != nullptr;
}

// The hero's weapon slot (0-2) the card is equipped in, or -1.
int EquippedWeaponSlot(const TCollectibleCard& card) {
	if (!Player || !Player->combatStats) return -1;
	// Compares the object, not the ID, so a second copy of an equipped weapon still appears in the
	// grid.
	for (int slot = 0; slot < 3; ++slot)
		if (Player->combatStats->weapons[static_cast<size_t>(slot)].get() == &card) return slot;
	return -1;
}

bool ShownOnTab(const TCollectibleCard& card, int mode) {
	switch (mode) {
	case TShopScreen::MODE_WEAPONS: return IsPlainWeapon(card);
	case TShopScreen::MODE_GEAR: return IsConsumable(card);
	case TShopScreen::MODE_ABILITIES: return IsAbility(card);
	// The character sheet shows no cards, so there every inventory card becomes inactive and the
	// sale row stays empty.
	default: return false;
	}
}

} // namespace

int TShopScreen::GetModeForCard(const TCollectibleCard& card) {
	if (IsPlainWeapon(card)) return MODE_WEAPONS;
	if (IsConsumable(card)) return MODE_GEAR;
	if (IsAbility(card)) return MODE_ABILITIES;
	return 0;
}

int TShopScreen::LoadMode(int resetShop) {
	if (Tutorial) Tutorial->FadeTips(0);
	ShowModeTabs();
	if (mode == MODE_CHARACTER_SHEET) {
		if (Tutorial) Tutorial->ShowSkillNodeTip();
	} else {
		// Remembered so that the inventory tab can lead back here from the character sheet.
		lastInventoryMode = mode;
		// Opening a tab puts out its marker, though the cards on it keep their own new marks until
		// they are noticed.
		if (mode == MODE_WEAPONS) newWeapon = 0;
		if (mode == MODE_GEAR) newGear = 0;
		if (mode == MODE_ABILITIES) newAbility = 0;
	}
	// Reset before the layout below, which reads it to choose the visible rows.
	scrollBarIndex = 0;
	PositionInventory(0, nullptr);
	if (resetShop) {
		CurrentItem = 0;
		PositionShopItems(0);
	}
	return 0;
}

// Lays out the inventory for the current tab: worn cards go to their slots, the rest are sorted
// into the grid, and four rows from scrollBarIndex on are shown. With a focus card the grid
// scrolls just when that card's row would be out of view.
int TShopScreen::PositionInventory(int, const CardPtr& focus) {
	gridList.clear();
	if (!SaveData || !SaveData->inventory) return 0;
	std::list<int> idsInGrid;
	for (const CardPtr& card : *SaveData->inventory) {
		card->Active = 1;
		// Clears what a drag or an earlier scroll left behind; a worn card would otherwise stand
		// beside its slot.
		card->offx = card->offy = 0;
		if (!ShownOnTab(*card, mode)) {
			card->Active = 0;
			continue;
		}
		if (mode == MODE_WEAPONS) {
			const int slot = EquippedWeaponSlot(*card);
			if (slot >= 0) {
				card->x = static_cast<float>(MELEE_X + 170 * slot);
				card->y = WEAPON_SLOT_Y;
				continue;
			}
		} else if (mode == MODE_GEAR) {
			if (card->wearing >= 1 && card->wearing <= 3) {
				card->x = static_cast<float>(gearSlotX[static_cast<size_t>(card->wearing - 1)]);
				card->y = GEAR_Y;
				continue;
			}
			// A consumable owned several times shows once.
			if (std::find(idsInGrid.begin(), idsInGrid.end(), card->ID) != idsInGrid.end()) {
				card->Active = 0;
				continue;
			}
			idsInGrid.push_back(card->ID);
		} else if (card->wearing >= 1 && card->wearing <= 6) {
			// Values 1 to 3 are the active slots and 4 to 6 the passive ones, both mapped to
			// positions 0 to 2: a value of 5 gives 5 - 4 = 1, the middle passive slot.
			const bool active = card->wearing <= 3;
			card->x = static_cast<float>(abilitySlotX[static_cast<size_t>(card->wearing - (active ? 1 : 4))]);
			card->y = active ? ACTIVE_ABILITY_Y : PASSIVE_ABILITY_Y;
			continue;
		}
		gridList.push_back(card);
	}
	SortInventoryTempList(gridList);
	const int max = GetInventoryScrollMax();
	if (max <= 0) {
		scrollBarIndex = 0;
		if (scrollBar) scrollBar->visible = scrollBar->active = 0;
		if (mode != MODE_CHARACTER_SHEET) currentPanel = inventoryPanel;
	} else {
		if (scrollBar) scrollBar->visible = scrollBar->active = 1;
		currentPanel = inventoryPanelShifted;
		// Selling or wearing cards can shorten the grid, so an old scroll position may lie past
		// the new end.
		scrollBarIndex = std::min(scrollBarIndex, max);
		if (focus) {
			// Matched by ID, because the focused copy of a consumable may be one that is hidden
			// behind another copy.
			auto found = std::find_if(gridList.begin(), gridList.end(),
			                          [&](const CardPtr& card) { return card->ID == focus->ID; });
			if (found != gridList.end()) {
				const int row = static_cast<int>(std::distance(gridList.begin(), found)) / CARDS_PER_ROW;
				// With the index at 0, rows 0 to 3 are in view; a focus in row 6 moves the index
				// to 6, or to the maximum if that is less.
				if (row < scrollBarIndex || row > scrollBarIndex + 3) scrollBarIndex = std::min(row, max);
			}
		}
		InitInventoryScrollBar(max);
	}
	int index = 0;
	for (const CardPtr& card : gridList) {
		const int row = index / CARDS_PER_ROW;
		const bool visible = row >= scrollBarIndex && row <= scrollBarIndex + 3;
		card->Active = visible ? 1 : 0;
		// With the scroll bar shown the grid moves left to make room for it.
		if (visible && max > 0) {
			card->offx = -12;
			// Card positions count from the top of the whole grid, so scrolling lifts them by one
			// row's height per step: at index 2, row 2 stands where row 0 would.
			card->offy = static_cast<float>(-INVENTORY_CARD_Y_SPREAD * scrollBarIndex);
		}
		++index;
	}
	SaveData->inventory->CalcConsumableTotals();
	return 0;
}

// New cards are taken out, the others sorted by sortID, and the new ones put back in front in
// reverse. With A and B new and C and D sorting as 30 and 10, the order A, C, B, D becomes B, A,
// D, C.
int TShopScreen::SortInventoryTempList(std::list<CardPtr>& list) const {
	std::list<CardPtr> fresh;
	for (auto it = list.begin(); it != list.end();) {
		if ((*it)->newItem) {
			fresh.push_back(*it);
			it = list.erase(it);
		} else {
			++it;
		}
	}
	if (mode >= MODE_WEAPONS && mode <= MODE_ABILITIES)
		list.sort([](const CardPtr& a, const CardPtr& b) { return a->sortID < b->sortID; });
	// New cards stand first, the one last in the inventory at the top left.
	for (const CardPtr& card : fresh)
		list.push_front(card);
	int index = 0;
	for (const CardPtr& card : list) {
		card->x = static_cast<float>(INVENTORY_CARD_LEFT + INVENTORY_CARD_X_SPREAD * (index % CARDS_PER_ROW));
		card->y = static_cast<float>(INVENTORY_CARD_TOP + INVENTORY_CARD_Y_SPREAD * (index / CARDS_PER_ROW));
		++index;
	}
	return 0;
}

int TShopScreen::GetInventoryScrollMax() const {
	const int count = static_cast<int>(gridList.size());
	if (count <= TOTAL_INVENTORY_SLOTS) return 0;
	// Subtracting one keeps a full last row from counting as an extra one. If a row held six
	// cards, 25 cards would fill rows 0 to 4, giving 24 / 6 - 3 = 1 step.
	return (count - 1) / CARDS_PER_ROW - 3;
}

int TShopScreen::GenerateFilteredList() {
	filteredList.clear();
	if (!SaveData || !SaveData->shopItemList) return 0;
	for (const CardPtr& card : *SaveData->shopItemList)
		if (ShownOnTab(*card, mode)) filteredList.push_back(card);
	return 0;
}

int TShopScreen::PositionShopItems(int toEnd) {
	if (!SaveData || !SaveData->shopItemList) return 0;
	// All stock is parked off screen first, so cards of another tab or outside the window do not
	// stay at their old places.
	for (const CardPtr& card : *SaveData->shopItemList) {
		card->x = 0;
		card->y = -1000;
	}
	if (shopClosed) {
		// An empty list also disables both arrows when CurrentItem is 0.
		filteredList.clear();
		return DisableShopArrows();
	}
	GenerateFilteredList();
	const int count = static_cast<int>(filteredList.size());
	if (toEnd) CurrentItem = std::max(0, count - ITEMS_SHOWN);
	DisableShopArrows();
	const int end = GetShopItemsEndPoint();
	int index = 0;
	for (const CardPtr& card : filteredList) {
		if (index >= CurrentItem && index <= end) {
			card->x = static_cast<float>(SHOP_ITEM_X + SHOP_ITEM_X_SPREAD * (index - CurrentItem));
			card->y = SHOP_ITEM_Y;
		}
		++index;
	}
	return 0;
}

int TShopScreen::DisableShopArrows() {
	if (!ScrollMenu) return 0;
	// The last useful start of the window. With two cards more than fit it is 2, so the right
	// arrow works at 0 and 1; if everything fits it is 0 or less and the arrow is disabled.
	const int last = static_cast<int>(filteredList.size()) - ITEMS_SHOWN;
	if (auto left = ScrollMenu->FindButton("left")) left->Disabled = CurrentItem <= 0 ? 1 : 0;
	if (auto right = ScrollMenu->FindButton("right")) right->Disabled = CurrentItem >= last ? 1 : 0;
	return 0;
}

// The index is inclusive. An empty list gives -1, so loops that run up to it show nothing.
int TShopScreen::GetShopItemsEndPoint() const {
	return std::min(CurrentItem + ITEMS_SHOWN - 1, static_cast<int>(filteredList.size()) - 1);
}

int TShopScreen::ClampCurrentItem() {
	const int count = static_cast<int>(filteredList.size());
	// A step past the end falls back to the last full window: with two cards more than fit, 3
	// becomes 2.
	if (count >= ITEMS_SHOWN && CurrentItem > count - ITEMS_SHOWN) CurrentItem = count - ITEMS_SHOWN;
	if (CurrentItem < 0) CurrentItem = 0;
	return 0;
}

// Puts the chapter's stock on sale and returns the sum of what AddItems reports. Load calls it
// when the shop message is due, before the first layout, so the new cards are in that layout.
int TShopScreen::SpawnShopItems() {
	if (!SaveData || !ItemDropList || !Player) return 0;
	SaveData->StartItemDrop();
	int added = 0;
	// Each copy put on sale is marked new on the way in.
	for (const auto& drop : ItemDropList->GetDropList(TItemDropData::TYPE_SHOP, Player->Level, 0))
		added += SaveData->AddItems(drop, 0, 0);
	// The tab now open needs no marker, since its cards are in view.
	if (mode == MODE_WEAPONS) newWeapon = 0;
	if (mode == MODE_GEAR) newGear = 0;
	if (mode == MODE_ABILITIES) newAbility = 0;
	return added;
}

int TShopScreen::SetNewFlag(const CardPtr& card) {
	if (!card) return 0;
	if (IsPlainWeapon(*card)) {
		newWeapon = 1;
	} else if (IsConsumable(*card)) {
		// A consumable is news only the first time its kind is met.
		if (!SaveData || SaveData->GetConsumableSeenForID(card->ID)) {
			card->newItem = 0;
			return 0;
		}
		SaveData->SetConsumableSeenForID(card->ID);
		newGear = 1;
	} else if (IsAbility(*card)) {
		newAbility = 1;
	}
	card->newItem = 1;
	return 1;
}

// Called on leaving, so new marks last for one visit at most. The level-up marker goes too, and
// Load sets it again while points remain to be spent.
int TShopScreen::ClearNewFlags() {
	newLevelUp = newWeapon = newOutfit = newGear = newAbility = 0;
	if (!SaveData) return 0;
	if (SaveData->inventory) SaveData->inventory->ClearNewFlags();
	if (SaveData->shopItemList) SaveData->shopItemList->ClearNewFlags();
	return 0;
}

// Recounts the new cards in the inventory and on sale together, and puts out the marker of a kind
// that has none left. It does not light a marker, so a tab already visited stays unmarked.
int TShopScreen::UpdateNewIcons() {
	int weapons = 0, gear = 0, abilities = 0;
	auto count = [&](const auto& list) {
		for (const CardPtr& card : list) {
			if (!card->newItem) continue;
			weapons += IsPlainWeapon(*card) ? 1 : 0;
			gear += IsConsumable(*card) ? 1 : 0;
			abilities += IsAbility(*card) ? 1 : 0;
		}
	};
	if (SaveData && SaveData->inventory) count(*SaveData->inventory);
	if (SaveData && SaveData->shopItemList) count(*SaveData->shopItemList);
	if (!weapons) newWeapon = 0;
	if (!gear) newGear = 0;
	if (!abilities) newAbility = 0;
	newOutfit = 0;
	return 0;
}
