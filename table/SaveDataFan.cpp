/*
 * Keeps the wildcard fan sorted and without gaps: filled slots come first, then slots holding -1.
 * GetFanSlot picks the place for a value, the caller stores it in the card's fanSlot, and
 * InsertWildcard then opens that slot. Inserting and removing also renumber the cards on the
 * table, so that card and slot array stay in step.
 */
#include "table/SaveData.h"

#include "shell/FileHelpers.h"
#include "shell/SteamAchievementList.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/Level.h"

#include <iostream>
#include <string>

namespace {

// The fan keeps its wildcards in this order: a joker first, then 10, then 1 to 9.
int FanSortKey(int value) {
	if (value == 0) return -1;
	return value == 10 ? 0 : value;
}

TCardPtr FanCardAt(int slot) {
	return Level && Level->cardList ? Level->cardList->GetCardAtWildcardSlot(slot) : nullptr;
}

} // namespace

int TSaveData::CountEmptyFanSlots() const {
	int empty = 0;
	for (int slot : wildcards)
		if (slot == -1) empty++;
	return empty;
}

int TSaveData::CountFullFanSlots() const {
	return MAX_WILDCARD_SLOTS - CountEmptyFanSlots();
}

int TSaveData::FanIsFull() const {
	return CountFullFanSlots() == MAX_WILDCARD_SLOTS ? 1 : 0;
}

int TSaveData::GetEmptyFanSlot() const {
	for (int slot = 0; slot < MAX_WILDCARD_SLOTS; ++slot)
		if (wildcards[static_cast<size_t>(slot)] == -1) return slot;
	return -1;
}

int TSaveData::PrintWildcardSlots() const {
	for (int slot = 0; slot < MAX_WILDCARD_SLOTS; ++slot)
		std::cout << "w" << slot << "=" << wildcards[static_cast<size_t>(slot)] << std::endl;
	return 0;
}

// Equal values go after those already held. With 0, 10, 3, 7 in the fan, a 5 gets slot 3 (before
// the 7) and a 10 gets slot 2.
int TSaveData::GetFanSlot(int value) const {
	if (wildcards[0] == -1) return 0;
	if (FanIsFull()) return -1;
	const int key = FanSortKey(value);
	for (int slot = 0; slot < MAX_WILDCARD_SLOTS; ++slot)
		if (wildcards[slot] == -1 || FanSortKey(wildcards[slot]) > key) return slot;
	return -1;
}

// Filling the fan is also an achievement, saved the moment it is earned.
int TSaveData::InsertWildcard(TCard& card) {
	PrintDebugLine("Insert fan slot " + std::to_string(card.fanSlot));
	// The -1 that GetFanSlot gives for a full fan is also refused here.
	if (FanIsFull() || card.fanSlot < 0 || card.fanSlot >= MAX_WILDCARD_SLOTS) {
		PrintDebugLine("Insert aborted due to full fan");
		return 0;
	}
	// Works from the top down so that no value is overwritten before it is copied, and no card is
	// renumbered twice.
	for (int slot = MAX_WILDCARD_SLOTS - 2; slot >= card.fanSlot; --slot) {
		wildcards[slot + 1] = wildcards[slot];
		if (wildcards[slot] != -1)
			if (TCardPtr moved = FanCardAt(slot); moved && moved.get() != &card) {
				// The inserted card already carries its fanSlot, so the lookup may find it; it
				// must not be shifted.
				moved->fanSlot = slot + 1;
				moved->SetFanCoords();
			}
	}
	wildcards[card.fanSlot] = card.value;
	if (FanIsFull() && SteamAchievements) SteamAchievements->SetAchievement("FanFull", 1, 1, 1);
	return 1;
}

int TSaveData::RemoveWildcard(int slot) {
	if (slot < 0 || slot >= MAX_WILDCARD_SLOTS)
		return 0;
	// Works upwards, each value moving down one: removing slot 1 from 0, 10, 3, 7 leaves 0, 3, 7.
	for (int i = slot; i < MAX_WILDCARD_SLOTS - 1; ++i) {
		if (wildcards[i + 1] != -1 && Level && Level->cardList)
			if (auto card = Level->cardList->GetCardAtWildcardSlot(i + 1)) {
				card->fanSlot = i;
				card->SetFanCoords();
			}
		wildcards[i] = wildcards[i + 1];
	}
	wildcards[MAX_WILDCARD_SLOTS - 1] = -1;
	return 1;
}
