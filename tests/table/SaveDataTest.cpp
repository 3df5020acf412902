/*
 * Checks that a profile's progress survives being written to bytes and read back, and that damaged
 * or short blocks are refused. The fixture's helpers turn a record into a block, the block into
 * its ints, and edited ints back into a block that Load can be given. Most cases follow that path:
 * fill or edit a record, save it, load it into a fresh one, then compare. A record needs Init
 * before Load, because entries the block does not cover keep what Init gave them. The last cases
 * cover the reset for a new profile and the achievement for a full fan.
 */
#include "table/SaveData.h"

#include "campaign/GameState.h"
#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "shell/Profile.h"
#include "shell/SteamAchievementList.h"
#include "table/Card.h"
#include "table/ProfileHooks.h"
#include "tests/support/ItemAssets.h"
#include "tests/table/TableFixture.h"
#include "toolkit/MapNodeList.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

class SaveDataTest : public TableTest {
protected:
	// The bytes come from the stream itself, so no file has to be read back. The path only gives
	// the stream a name.
	std::vector<uint8_t> SaveBlock(const TSaveData& save) {
		plat::WriteStream out(home + "/unused.dat");
		save.Save(out);
		return out.Bytes();
	}
	int LoadBlock(TSaveData& save, std::vector<uint8_t> bytes) {
		plat::ReadStream in(std::move(bytes));
		return save.Load(in);
	}
	// The block's ints after the version line, as written.
	static std::vector<int32_t> Ints(const std::vector<uint8_t>& block) {
		const size_t start = std::string("V1.00\r\n").size();
		// Whatever follows the 7 bytes of the version line counts as 4-byte ints. The division
		// rounds down, so one to three odd bytes at the end would be dropped.
		std::vector<int32_t> ints((block.size() - start) / 4);
		std::memcpy(ints.data(), block.data() + start, ints.size() * 4);
		return ints;
	}
	// The reverse of Ints: puts the same 7-byte version line in front and copies the ints in the
	// machine's own byte order, so an edited list of ints becomes a block again.
	static std::vector<uint8_t> Bytes(const std::vector<int32_t>& ints) {
		std::vector<uint8_t> bytes{'V', '1', '.', '0', '0', '\r', '\n'};
		bytes.resize(bytes.size() + ints.size() * 4);
		std::memcpy(bytes.data() + 7, ints.data(), ints.size() * 4);
		return bytes;
	}
	// Puts a weapon template into the catalogue under a chosen ID and registers its picture, so
	// that a shop list can hold that ID and a loaded block can find it again.
	void AddTemplate(int id) {
		RegisterItemAssets();
		CollectibleCardList->library.push_back(TWeapon::CreateTemplate(id, "weaponArt_meleeAttack", 2, 3, 0, 0, 0, 0, 0));
		RegisterItemArt(id);
	}
};

// Header ints, chapters, hands, skills, stars of three difficulties, the current chapter's hand pairs and
// statistics, two empty snapshots (count, fan, hands), the drops, the shop count, the hero and the consumables.
constexpr int EmptyBlockInts = 9 + 11 + 220 + 16 + 3 * 220 + 20 * 2 + 8 + 2 * (1 + 9 + 220) + 1000 + 1 + 9 + 150;

TEST_F(SaveDataTest, AFreshProfileStartsAtTheBeginningOfTheCampaign) {
	TSaveData& save = *SaveData;
	EXPECT_EQ(save.chaptersUnlocked[0], 1);
	for (int chapter = 1; chapter < 11; ++chapter)
		EXPECT_EQ(save.chaptersUnlocked[chapter], 0);
	// The hands lie in one flat list, 20 to a chapter. Entries 0, 20, 40 and so on are the
	// chapters' first hands and start at 1, though the later chapters themselves are still locked.
	for (int entry = 0; entry < TSaveData::MAX_HANDS; ++entry)
		EXPECT_EQ(save.subLevelsUnlocked[entry], entry % 20 == 0 ? 1 : 0) << entry;
	EXPECT_EQ(save.skillsUnlocked[0], 1);
	EXPECT_EQ(save.maxHealth, 20);
	EXPECT_EQ(save.chapterHealth, 20);
	EXPECT_EQ(save.characterLevel, 1);
	EXPECT_EQ(save.showTips, 1);
	EXPECT_EQ(save.showBlood, 1);
	EXPECT_EQ(save.CountEmptyFanSlots(), 9);
	for (int drop : save.itemDrops)
		EXPECT_EQ(drop, 0);
	ASSERT_TRUE(save.skillNodes);
	EXPECT_EQ(save.skillNodes->size(), 16u);
	EXPECT_EQ(save.skillNodes->FindNodeByID(1)->unlocked, 1);
	EXPECT_EQ(save.skillNodes->currentNodeIndex, 0);
	EXPECT_TRUE(save.skillNodes->FindNodeByID(16)->completedNode);
	EXPECT_EQ(save.chapterSnapshot->name, "CHAPTER");
	EXPECT_EQ(save.handSnapshot->name, "HAND");
	EXPECT_EQ(save.handSnapshot->wildcards[0], -1);
	EXPECT_TRUE(save.inventory && save.inventory->empty());
}

TEST_F(SaveDataTest, TheDifficultyComesFromTheLastChoice) {
	gameMode = 2;
	SaveData->Init();
	EXPECT_EQ(SaveData->timer, 2);
}

TEST_F(SaveDataTest, AnEmptyBlockHasTheSizeOfItsFieldList) {
	const std::vector<uint8_t> block = SaveBlock(*SaveData);
	// The sum is 2584 ints, hence 10336 bytes. The literal pins the size, so a changed term in the
	// constant shows here even if the writer was changed to match it.
	EXPECT_EQ(EmptyBlockInts * 4, 10336);
	EXPECT_EQ(block.size(), 7u + EmptyBlockInts * 4);
	EXPECT_EQ(std::string(block.begin(), block.begin() + 7), "V1.00\r\n");
	// The chapter count is the fifth header int, at index 4. The damaged blocks further down rely
	// on the same position.
	EXPECT_EQ(Ints(block)[4], 11);
}

TEST_F(SaveDataTest, ABlockComesBackByteForByte) {
	TSaveData& save = *SaveData;
	// Every field gets a value of its own, so that a field read into the wrong place shows.
	int next = 1;
	// These 25 fields receive 1 to 25 in turn. If two of them were swapped between writing and
	// reading, the loaded values or the rewritten bytes would differ.
	for (int* field : {&save.gaugeLevel,
	                   &save.showTips,
	                   &save.showBlood,
	                   &save.timer,
	                   &save.hand,
	                   &save.goldCollected,
	                   &save.recordCombo,
	                   &save.recordOverkill,
	                   &save.chapterGold,
	                   &save.chapterHealth,
	                   &save.chapterStoryItemFound,
	                   &save.chapterBossDefeated,
	                   &save.chapterTrainingComplete,
	                   &save.chapterMaxCombo,
	                   &save.chapterMaxMultiplierSlot,
	                   &save.chapterMaxOverkill,
	                   &save.characterLevel,
	                   &save.attributePointsToSpend,
	                   &save.willpower,
	                   &save.insight,
	                   &save.guile,
	                   &save.prosperity,
	                   &save.finesse,
	                   &save.luck,
	                   &save.maxHealth})
		*field = next++;
	// The remainder keeps the chapter states between 0 and 2. The counter stands at 26 here, so
	// the entries run 2, 0, 1, 2 and so on: values repeat, but neighbours differ, which still
	// shows a shift by one.
	for (int& value : save.chaptersUnlocked)
		value = next++ % 3;
	for (auto* array : {&save.subLevelsUnlocked, &save.recordStars, &save.recordStarsHard, &save.recordStarsRelaxed})
		for (int& value : *array)
			value = next++;
	for (int& value : save.skillsUnlocked)
		value = next++;
	for (auto* array : {&save.chapterPerfects, &save.chapterStars})
		for (int& value : *array)
			value = next++;
	for (int& value : save.itemDrops)
		value = next++ % 4;
	for (int& value : save.consumablesSeen)
		value = next++ % 2;
	for (int slot = 0; slot < 4; ++slot)
		save.handSnapshot->wildcards[slot] = slot;
	// Two records make the snapshot's variable part longer than none. Each has five values set,
	// among them a negative charge, and takes 20 bytes in the block.
	for (int id : {7, 12}) {
		auto record = std::make_shared<TInventoryData>();
		record->ID = id;
		record->location = 2;
		record->wearing = 1;
		record->charge = -3;
		record->hidden = 1;
		save.chapterSnapshot->InventoryDataList->push_back(record);
	}
	save.handSnapshot->subLevelsUnlocked[219] = 2;
	AddTemplate(300);
	AddTemplate(301);
	// 301 goes in before 300 on purpose: a reader that sorted the list or took it in catalogue
	// order would swap them.
	save.shopItemList->AddFromTemplate(CollectibleCardList->GetTemplate(301, 1));
	save.shopItemList->AddFromTemplate(CollectibleCardList->GetTemplate(300, 1));

	const std::vector<uint8_t> written = SaveBlock(save);
	// Beyond the empty block come two inventory records of 20 bytes and two shop IDs of 4 bytes: 7
	// + 10336 + 40 + 8 = 10391.
	EXPECT_EQ(written.size(), 7u + EmptyBlockInts * 4 + 2 * 20 + 2 * 4);
	TSaveData loaded;
	loaded.Init();
	EXPECT_EQ(LoadBlock(loaded, written), 0);
	// Saving the loaded record again compares all that the writer stores at once. The checks after
	// it name a few values, so a failure is easier to place.
	EXPECT_EQ(SaveBlock(loaded), written);
	EXPECT_EQ(loaded.chaptersInSaveFile, 11);
	EXPECT_EQ(loaded.maxHealth, save.maxHealth);
	EXPECT_EQ(loaded.chapterStars[19], save.chapterStars[19]);
	ASSERT_EQ(loaded.shopItemList->size(), 2u);
	EXPECT_EQ(loaded.shopItemList->front()->ID, save.shopItemList->front()->ID) << "the shop's order as saved";
	EXPECT_EQ(loaded.chapterSnapshot->InventoryDataList->size(), 2u);
	EXPECT_EQ(loaded.chapterSnapshot->InventoryDataList->back()->ID, 12);
}

TEST_F(SaveDataTest, TheWriterAlwaysStoresElevenChapters) {
	// This field tells how many chapters the last loaded block held. The writer must not take its
	// count from here, or a profile loaded from a smaller block would lose its later chapters on
	// the next save.
	SaveData->chaptersInSaveFile = 4;
	EXPECT_EQ(Ints(SaveBlock(*SaveData))[4], 11);
}

TEST_F(SaveDataTest, ABlockOfFewerChaptersLeavesTheLaterEntriesAsInitGaveThem) {
	// A block written for two chapters: every chapter-sized run, and the snapshots' hand states, hold 40 entries.
	std::vector<int32_t> ints{0, 1, 1, 0, 2, 3, 500, 4, 5};
	ints.insert(ints.end(), {2, 1});
	for (int run = 0; run < 4; ++run) {
		// The four runs are the hands followed by the stars of three difficulties. The 16 skills
		// stand between the hands and the first stars, so they go in just before run 1.
		if (run == 1) ints.insert(ints.end(), 16, 2);
		for (int entry = 0; entry < 40; ++entry)
			ints.push_back(run == 0 ? 2 : 3);
	}
	// This 40 does not depend on the chapter count: it is the current chapter's 20 pairs, followed
	// by its 8 statistics.
	ints.insert(ints.end(), 40 + 8, 0);
	for (int snapshot = 0; snapshot < 2; ++snapshot) {
		ints.push_back(0);
		ints.insert(ints.end(), 9, -1);
		ints.insert(ints.end(), 40, 2);
	}
	ints.insert(ints.end(), 1000, 0);
	ints.push_back(0);
	ints.insert(ints.end(), {3, 0, 0, 0, 0, 0, 0, 0, 30});
	ints.insert(ints.end(), 150, 0);
	TSaveData& save = *SaveData;
	EXPECT_EQ(LoadBlock(save, Bytes(ints)), 0);
	EXPECT_EQ(save.chaptersInSaveFile, 2);
	EXPECT_EQ(save.goldCollected, 500);
	EXPECT_EQ(save.chaptersUnlocked[1], 1);
	EXPECT_EQ(save.chaptersUnlocked[2], 0);
	EXPECT_EQ(save.subLevelsUnlocked[39], 2);
	// The block ends at entry 39. Entry 40 is the first hand of the third chapter, which Init
	// opens, and 41 is the hand after it, which Init leaves shut.
	EXPECT_EQ(save.subLevelsUnlocked[40], 1);
	EXPECT_EQ(save.subLevelsUnlocked[41], 0);
	EXPECT_EQ(save.recordStars[39], 3);
	EXPECT_EQ(save.recordStars[40], 0);
	EXPECT_EQ(save.handSnapshot->subLevelsUnlocked[39], 2);
	EXPECT_EQ(save.handSnapshot->subLevelsUnlocked[60], 1);
	EXPECT_EQ(save.maxHealth, 30);
}

TEST_F(SaveDataTest, ADamagedBlockIsRefusedWithoutWritingPastItsArrays) {
	const std::vector<int32_t> good = Ints(SaveBlock(*SaveData));
	// Works out where the counts sit from the field order. The first snapshot's record count is
	// int 964; two empty snapshots of 230 ints and 1000 drops later, the shop count is int 2424.
	const size_t snapshotCount = 9 + 11 + 220 + 16 + 660 + 40 + 8;
	const size_t shopCount = snapshotCount + 2 * 230 + 1000;
	struct Case {
		const char* what;
		size_t index;
		int32_t value;
	};
	// 12 is one chapter more than the arrays hold. 0x40000000 IDs of 4 bytes come to 2^32, which
	// wraps to 0 in 32 bits, so a size check done in 32-bit arithmetic would let that count
	// through.
	for (const Case& c : {Case{"too many chapters", 4, 12}, Case{"negative chapters", 4, -1},
	                      Case{"huge chapter count", 4, 0x7fffffff}, Case{"huge snapshot", snapshotCount, 0x7fffffff},
	                      Case{"negative snapshot", snapshotCount, -5}, Case{"huge shop", shopCount, 0x40000000}}) {
		SCOPED_TRACE(c.what);
		std::vector<int32_t> damaged = good;
		damaged[c.index] = c.value;
		TSaveData save;
		save.Init();
		save.goldCollected = 77;
		EXPECT_EQ(LoadBlock(save, Bytes(damaged)), -1);
	}
}

// A block cut short, before or after its snapshots, is not half taken: the progress it was read into stays as it
// was, the gold read before the cut included.
TEST_F(SaveDataTest, AShortBlockChangesNothing) {
	SaveData->goldCollected = 1234;
	SaveData->maxHealth = 55;
	const std::vector<uint8_t> whole = SaveBlock(*SaveData);
	// The first cut leaves half an int among the hands, the second falls inside the second
	// snapshot, and the third lacks just the last int. The block holds 1234 gold and 55 health, so
	// a partly applied load would show against 77 and 20.
	for (size_t length : {size_t{7 + 40 * 4 + 2}, whole.size() / 2, whole.size() - 4}) {
		std::vector<uint8_t> block = whole;
		block.resize(length);
		TSaveData save;
		save.Init();
		save.goldCollected = 77;
		EXPECT_EQ(LoadBlock(save, block), -1) << length;
		EXPECT_EQ(save.goldCollected, 77) << length;
		EXPECT_EQ(save.maxHealth, 20) << length;
		EXPECT_TRUE(save.shopItemList->empty()) << length;
	}
}

TEST_F(SaveDataTest, AShopItemTheCatalogueDoesNotKnowIsSkippedWithAWarning) {
	AddTemplate(300);
	AddTemplate(999);
	SaveData->shopItemList->AddFromTemplate(CollectibleCardList->GetTemplate(999, 1));
	SaveData->shopItemList->AddFromTemplate(CollectibleCardList->GetTemplate(300, 1));
	const std::vector<uint8_t> block = SaveBlock(*SaveData);
	// The template goes away after the block is written, which leaves an ID in the block that the
	// catalogue no longer knows.
	CollectibleCardList->library.remove_if([](const TCollectibleCardPtr& item) { return item->ID == 999; });
	TSaveData save;
	save.Init();
	EXPECT_EQ(LoadBlock(save, block), 0);
	ASSERT_EQ(save.shopItemList->size(), 1u);
	EXPECT_EQ(save.shopItemList->front()->ID, 300);
	EXPECT_NE(ReadUserFile("ErrorLog.txt").find("999"), std::string::npos);
	// The hero's values follow the shop list. Reading the right health shows that the skipped ID
	// was still consumed and the rest of the block stayed in step.
	EXPECT_EQ(save.maxHealth, 20);
}

TEST(SnapshotTest, ARecordTakesItsSizeAndComesBack) {
	TSnapshot snapshot;
	snapshot.Init(0);
	EXPECT_EQ(snapshot.subLevelsUnlocked[20], 1);
	EXPECT_EQ(snapshot.subLevelsUnlocked[21], 0);
	for (int records = 0; records < 3; ++records) {
		plat::WriteStream out("unused");
		snapshot.Save(out);
		// A snapshot is a count, 20 bytes a record, 9 fan slots and 220 hand states. With two
		// records that is 4 + 40 + 36 + 880 = 960 bytes.
		EXPECT_EQ(out.Bytes().size(), 4u + 20u * records + 36u + 880u);
		TSnapshot loaded;
		plat::ReadStream in(out.Bytes());
		EXPECT_EQ(loaded.Load(in, 11), 0);
		plat::WriteStream again("unused");
		loaded.Save(again);
		EXPECT_EQ(again.Bytes(), out.Bytes());
		// The record is added after the checks, so the rounds see 0, 1 and 2 records.
		auto record = std::make_shared<TInventoryData>();
		record->ID = 40 + records;
		snapshot.InventoryDataList->push_back(record);
	}
}

} // namespace

namespace {

TEST_F(SaveDataTest, EveryNewProfileObjectStartsFromAFreshRecord) {
	SaveData->goldCollected = 900;
	SaveData->wildcards[0] = 4;
	TProfile profile;
	ResetSaveDataForNewProfile(profile);
	EXPECT_EQ(SaveData->goldCollected, 0);
	EXPECT_EQ(SaveData->wildcards[0], -1);
}

} // namespace

namespace {

// Filling the fan earns its achievement the moment the last slot fills, and the record on disk says so at once.
TEST_F(SaveDataTest, FillingTheFanEarnsItsAchievementAndSavesIt) {
	SaveData->wildcards.fill(-1);
	for (int i = 0; i < TSaveData::MAX_WILDCARD_SLOTS; ++i) {
		// Checked before each insertion, so the last round still finds the achievement unearned
		// with a single slot free.
		EXPECT_EQ(SteamAchievements->GetAchievement("FanFull"), 0) << i;
		auto wild = TCard::CreateWildCard(i % 10);
		// The slot is asked for and stored on the card before the insertion, which is handed
		// nothing but the card.
		wild->fanSlot = SaveData->GetFanSlot(wild->value);
		ASSERT_EQ(SaveData->InsertWildcard(*wild), 1);
	}
	EXPECT_EQ(SteamAchievements->GetAchievement("FanFull"), 1);
	EXPECT_NE(ReadUserFile("steam.ini").find("FanFull=1\r\n"), std::string::npos);
}

} // namespace
