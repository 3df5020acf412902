#include "table/Snapshot.h"

#include "platform/Files.h"
#include "table/BlockReader.h"

#include <iostream>

namespace {

constexpr int HandsPerChapterEntries = 20;
constexpr size_t InventoryRecordBytes = 5 * 4;

} // namespace

int TSnapshot::Init(int) {
	if (InventoryDataList)
		InventoryDataList->clear();
	else
		InventoryDataList = std::make_shared<std::list<TInventoryDataPtr>>();
	wildcards.fill(-1);
	subLevelsUnlocked.fill(0);
	for (int entry = 0; entry < HAND_ENTRIES; entry += HandsPerChapterEntries)
		subLevelsUnlocked[entry] = 1;
	return 0;
}

int TSnapshot::Save(plat::WriteStream& stream) const {
	std::cout << "SAVE SNAPSHOT " << name << std::endl;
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
	if (chapters < 0 || chapters * HandsPerChapterEntries > HAND_ENTRIES) return -1;
	TBlockReader reader(stream);
	int records = 0;
	if (!reader.Count(records, InventoryRecordBytes)) return -1;
	for (int i = 0; i < records; ++i) {
		auto record = std::make_shared<TInventoryData>();
		if (!reader.Int(record->ID) || !reader.Int(record->location) || !reader.Int(record->wearing) ||
		    !reader.Int(record->charge) || !reader.Int(record->hidden))
			return -1;
		InventoryDataList->push_back(record);
	}
	if (!reader.Ints(wildcards, FAN_SLOTS)) return -1;
	return reader.Ints(subLevelsUnlocked, static_cast<size_t>(chapters) * HandsPerChapterEntries) ? 0 : -1;
}
