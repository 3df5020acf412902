/*
 * Copies items, fan and hand states out of the current progress, puts them back, and moves the
 * same record through a stream. Filling and loading both start from Init, so nothing of an earlier
 * copy remains. Items are kept as plain numbers only; applying makes each one anew from its
 * catalogue template and then sets its recorded state. Save and Load have to agree on the order
 * and number of ints.
 */
#include "table/Snapshot.h"

#include "campaign/ShopScreen.h"
#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/Weapon.h"
#include "duel/Inventory.h"
#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "table/BlockReader.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <iostream>

namespace {

constexpr int HandsPerChapterEntries = 20;
// One item is five 4-byte ints, as Save writes them; a new field in the record has to be added
// here, in Save and in Load.
constexpr size_t InventoryRecordBytes = 5 * 4;

} // namespace

int TSnapshot::Init(int) {
	if (InventoryDataList)
		InventoryDataList->clear();
	else
		InventoryDataList = std::make_shared<std::list<TInventoryDataPtr>>();
	// -1 marks an empty slot, since 0 is itself a wildcard value.
	wildcards.fill(-1);
	subLevelsUnlocked.fill(0);
	// Steps from chapter to chapter: entries 0, 20, 40 and so on up to 200 are the first hands of
	// 11 chapters.
	for (int entry = 0; entry < HAND_ENTRIES; entry += HandsPerChapterEntries)
		subLevelsUnlocked[entry] = 1;
	return 0;
}

int TSnapshot::FillFromCurrentState() {
	std::cout << "FILL SNAPSHOT " << name << std::endl;
	// Runs before the check for SaveData, so without a save the snapshot holds the starting state
	// and not its old content.
	Init(1);
	if (!SaveData) return 0;
	for (const TCollectibleCardPtr& item : *SaveData->inventory) {
		auto record = std::make_shared<TInventoryData>();
		record->ID = item->ID;
		if (auto weapon = std::dynamic_pointer_cast<TWeapon>(item)) {
			// Refreshes the weapon's own location as well as the record's. For weapons that are
			// not consumable the location is all that is recorded, and wearing stays 0.
			record->location = weapon->location = weapon->GetLocationConst();
			if (weapon->consumable) record->wearing = weapon->wearing;
		} else if (auto ability = std::dynamic_pointer_cast<TAbility>(item)) {
			record->wearing = ability->wearing;
			record->charge = ability->chargeCurrent;
		}
		record->hidden = item->hidden;
		InventoryDataList->push_back(record);
	}
	wildcards = SaveData->wildcards;
	subLevelsUnlocked = SaveData->subLevelsUnlocked;
	return 0;
}

int TSnapshot::ApplyToCurrentState() {
	std::cout << "APPLY SNAPSHOT " << name << std::endl;
	if (!SaveData) return 0;
	TInventory& inventory = *SaveData->inventory;
	// Emptied first because the loop below adds every recorded item again; without this each would
	// be there twice.
	inventory.Clear();
	for (const TInventoryDataPtr& record : *InventoryDataList) {
		// An item the catalogue no longer knows is left out and logged, rather than ending every later start.
		TCollectibleCardPtr itemTemplate = CollectibleCardList ? CollectibleCardList->GetTemplate(record->ID, 0) : nullptr;
		if (!itemTemplate) {
			AppendErrorLog("Snapshot item " + std::to_string(record->ID) + " is not in the collectible card library; skipped");
			continue;
		}
		TCollectibleCardPtr item = inventory.AddFromTemplate(itemTemplate, 0, 0, 0, 0);
		if (!item) continue;
		item->location = record->location;
		if (record->wearing != 0) {
			auto weapon = std::dynamic_pointer_cast<TWeapon>(item);
			if ((weapon && weapon->consumable) || std::dynamic_pointer_cast<TAbility>(item)) item->Wear(record->wearing);
		}
		// Set after Wear, so the recorded charge is the one that stands.
		if (auto ability = std::dynamic_pointer_cast<TAbility>(item)) ability->chargeCurrent = record->charge;
		item->hidden = record->hidden;
	}
	// A slot read from a damaged profile that is not a wildcard value leaves the fan empty from there on.
	SaveData->ClearWildcards();
	// Stops at the first value outside 0 to 10: slots 4, 10, 11, 2 bring back only 4 and 10. A
	// recorded -1 ends the fan in the same way.
	for (int slot = 0; slot < FAN_SLOTS && wildcards[static_cast<size_t>(slot)] >= 0 && wildcards[static_cast<size_t>(slot)] <= 10; ++slot)
		SaveData->wildcards[static_cast<size_t>(slot)] = wildcards[static_cast<size_t>(slot)];
	// Here a value outside 0 to 2 closes only its own hand, and the entries after it are still
	// copied.
	for (size_t entry = 0; entry < subLevelsUnlocked.size(); ++entry)
		SaveData->subLevelsUnlocked[entry] = subLevelsUnlocked[entry] >= 0 && subLevelsUnlocked[entry] <= 2 ? subLevelsUnlocked[entry] : 0;
	inventory.ClearNewFlags();
	SaveData->shopItemList->ClearNewFlags();
	// The shop's tab marks stood for the cards just put back unmarked.
	if (ShopScreen) ShopScreen->ClearNewFlags();
	// Comes last, when the inventory and its worn items are complete.
	if (Player) Player->Load();
	return 0;
}

int TSnapshot::Save(plat::WriteStream& stream) const {
	std::cout << "SAVE SNAPSHOT " << name << std::endl;
	// A snapshot without a list is written as 0 items, so the fan still follows where Load expects
	// it.
	stream.WriteInt(InventoryDataList ? static_cast<int32_t>(InventoryDataList->size()) : 0);
	if (InventoryDataList)
		for (const TInventoryDataPtr& record : *InventoryDataList) {
			stream.WriteInt(record->ID);
			stream.WriteInt(record->location);
			stream.WriteInt(record->wearing);
			stream.WriteInt(record->charge);
			stream.WriteInt(record->hidden);
		}
	for (int slot : wildcards)
		stream.WriteInt(slot);
	for (int state : subLevelsUnlocked)
		stream.WriteInt(state);
	return 0;
}

int TSnapshot::Load(plat::ReadStream& stream, int chapters) {
	std::cout << "LOAD SNAPSHOT " << name << std::endl;
	Init(0);
	// The hand states must fit the array: 11 chapters make 220 entries and pass, 12 would make 240
	// and are refused.
	if (chapters < 0 || chapters * HandsPerChapterEntries > HAND_ENTRIES) return -1;
	TBlockReader reader(stream);
	int records = 0;
	if (!reader.Count(records, InventoryRecordBytes)) return -1;
	for (int i = 0; i < records; ++i) {
		auto record = std::make_shared<TInventoryData>();
		// Any short read returns before the record is added, so the list holds only whole items.
		// Those read earlier stay in it, so after -1 the snapshot may be partly filled.
		if (!reader.Int(record->ID) || !reader.Int(record->location) || !reader.Int(record->wearing) ||
		    !reader.Int(record->charge) || !reader.Int(record->hidden))
			return -1;
		InventoryDataList->push_back(record);
	}
	if (!reader.Ints(wildcards, FAN_SLOTS)) return -1;
	return reader.Ints(subLevelsUnlocked, static_cast<size_t>(chapters) * HandsPerChapterEntries) ? 0 : -1;
}
