#pragma once
// TSnapshot: a rollback copy of what the hero owns and has opened: every owned item with its place, wear state,
// charge and hidden flag, the fan of wildcards and the unlock state of every hand. The campaign progress keeps two,
// "CHAPTER" and "HAND", and stores both in the profile's campaign block; the inventory and the fan reach the
// profile only through them. A snapshot is filled from the current progress when a chapter or hand can begin and
// applied when the player abandons, restarts or retries, and after every load of a profile.

#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class ReadStream;
class WriteStream;
} // namespace plat

// One owned item as a snapshot keeps it.
class TInventoryData final {
public:
	int ID = 0;
	// A weapon's location code; 0 for every other item.
	int location = 0;
	// The worn slot of a consumable or an ability; 0 otherwise.
	int wearing = 0;
	// An ability's charge; 0 for other items.
	int charge = 0;
	int hidden = 0;
};
using TInventoryDataPtr = std::shared_ptr<TInventoryData>;

class TSnapshot final {
public:
	static constexpr int FAN_SLOTS = 9;
	static constexpr int HAND_ENTRIES = 220;

	// Made by the first Init.
	std::shared_ptr<std::list<TInventoryDataPtr>> InventoryDataList;
	std::array<int, FAN_SLOTS> wildcards{};
	std::array<int, HAND_ENTRIES> subLevelsUnlocked{};
	// "CHAPTER" or "HAND"; only the console lines use it.
	std::string name;

	// No items, an empty fan and only hand 1 of every chapter open. The argument has no effect.
	int Init(int unused);
	// The record: the item count, five ints per item, the nine fan slots and all 220 hand states.
	int Save(plat::WriteStream& stream) const;
	// Copies the owned items, the fan and the hand states of the current progress in.
	int FillFromCurrentState();
	// Puts the copy back: the inventory rebuilt item by item, the fan, the hand states, and the hero re-armed.
	int ApplyToCurrentState();
	// Reads a record written with `chapters` chapters of hand states (the later entries keep their Init values).
	// 0 when read whole; -1 when the block ended early or its item count is damaged.
	int Load(plat::ReadStream& stream, int chapters);
};
using TSnapshotPtr = std::shared_ptr<TSnapshot>;
