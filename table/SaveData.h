#pragma once
// TSaveData: the campaign progress of the current profile (global SaveData): the options that travel with a
// profile, which chapters and hands are open or completed, the best stars per hand and difficulty, the statistics
// of the chapter in progress, the skill tree, the character level and attributes, the banked gold, the owned items,
// the state of every fixed item drop, the shop stock, the fan of wildcards and the two rollback snapshots. It is
// stored as the campaign block at the end of the profile file (Save and Load). A hand index is
// (chapter - 1) * 20 + (hand - 1).

#include "table/Snapshot.h"

#include <array>
#include <memory>
#include <string>

namespace plat {
class ReadStream;
class WriteStream;
} // namespace plat

class TInventory;
class TShopItemList;
class TMapNodeList;
class TCard;
class TCollectibleCard;
class TItemDropData;
class TWeapon;

class TSaveData final {
public:
	static constexpr int MAX_WILDCARD_SLOTS = 9;
	static constexpr int MAX_ATTRIBUTE_POINTS = 10;
	static constexpr int MAX_HANDS = 220;
	static constexpr int MAX_ITEM_DROPS = 999;
	static constexpr int MAX_CONSUMABLES_SEEN = 150;
	static constexpr int ITEM_DROP_CHEAT1 = 500, ITEM_DROP_CHEAT2 = 501, ITEM_DROP_CHEAT3 = 502, ITEM_DROP_CHEAT4 = 503,
	                     ITEM_DROP_CHEAT5 = 504;
	static constexpr int MAX_CHAPTERS = 11;
	static constexpr int HANDS_PER_CHAPTER_ENTRIES = 20;
	static constexpr int MAX_SKILLS = 16;

	int gaugeLevel = 0;
	int showTips = 1;
	int showBlood = 1;
	// Difficulty: 0 Normal, 1 Hard, 2 Relaxed.
	int timer = 0;
	// The chapter count of the last block loaded.
	int chaptersInSaveFile = 0;
	// The hand being played in the current chapter, 0 between chapters.
	int hand = 0;
	int goldCollected = 0;
	int recordCombo = 0;
	int recordOverkill = 0;
	// Node states: 0 locked, 1 unlocked, 2 completed (skills: 1 available, 2 learned).
	std::array<int, MAX_CHAPTERS> chaptersUnlocked{};
	std::array<int, MAX_HANDS> subLevelsUnlocked{};
	std::array<int, MAX_SKILLS> skillsUnlocked{};
	std::array<int, MAX_HANDS> recordStars{};
	std::array<int, MAX_HANDS> recordStarsHard{};
	std::array<int, MAX_HANDS> recordStarsRelaxed{};
	// The value of the wildcard held in each fan slot, -1 for an empty slot.
	std::array<int, MAX_WILDCARD_SLOTS> wildcards{};
	std::array<int, HANDS_PER_CHAPTER_ENTRIES> chapterPerfects{};
	std::array<int, HANDS_PER_CHAPTER_ENTRIES> chapterStars{};
	int chapterGold = 0;
	int chapterHealth = 0;
	int chapterStoryItemFound = 0;
	int chapterBossDefeated = 0;
	int chapterTrainingComplete = 0;
	int chapterMaxCombo = 0;
	int chapterMaxMultiplierSlot = 0;
	int chapterMaxOverkill = 0;
	std::shared_ptr<TInventory> inventory;
	// Per drop ID: 0 not dropped, 3 dropped in the hand in progress, 2 kept for the chapter, 1 kept for good.
	std::array<int, MAX_ITEM_DROPS + 1> itemDrops{};
	std::shared_ptr<TShopItemList> shopItemList;
	int characterLevel = 0;
	int attributePointsToSpend = 0;
	int willpower = 0, insight = 0, guile = 0, prosperity = 0, finesse = 0, luck = 0;
	int maxHealth = 0;
	// Per consumable item ID 100..249: 1 once seen.
	std::array<int, MAX_CONSUMABLES_SEEN> consumablesSeen{};
	TSnapshotPtr chapterSnapshot;
	TSnapshotPtr handSnapshot;
	int backupChapterGold = 0, backupChapterHealth = 0, backupChapterStoryItemFound = 0, backupChapterBossDefeated = 0,
	    backupChapterTrainingComplete = 0, backupChapterMaxCombo = 0, backupChapterMaxMultiplierSlot = 0;
	int backupCharacterLevel = 0, backupAttributePointsToSpend = 0;
	int chapterMaxComboWasModified = 0;
	int chapterMaxMultiplierSlotWasModified = 0;
	int chapterMaxMultiplierSlotPreviousValue = 0;
	std::shared_ptr<TMapNodeList> skillNodes;

	// The record of a fresh profile (SaveData.cpp).
	int Init();
	int InitSkillTree();
	// Gives the skill node of that ID its three pictures "skill_" + name + "_disabled", "_enabled", "_activated".
	int InitSkillTreeNode(int id, const std::string& name);
	int ClearWildcards();

	// The campaign block (SaveDataBlock.cpp). Load answers 0 for a block read whole and -1 for one that ended
	// early or is damaged (a chapter or item count out of range); a block that fails changes nothing.
	int Save(plat::WriteStream& stream) const;
	int Load(plat::ReadStream& stream);

	// Chapter statistics (SaveDataRules.cpp).
	int ClearChapterStats(int resetMultiplier);
	int ClearHandStats();
	// Copies the statistics a hand can change, when the hand starts.
	int BackupChapterStats();
	// Takes back what the abandoned or restarted hand `hand` changed; nothing for hand 0.
	int RevertChapterStatsForCurrentHand(int hand);
	int CountChapterPerfects() const;
	int CountChapterStars() const;
	int GetCharacterLevelIndex() const;
	std::string GetCharacterLevelDescription() const;
	int GetPercentCounterAttack() const;
	int GetVengeanceDamage() const;
	int AllAbilityCardsOwnedAchievement();

	// Maps, records and goals (SaveDataMaps.cpp). The node lists are ones loaded for that map; IDs without a node
	// are skipped. The updates from the nodes return how many states they changed.
	int ApplyToChapterNodes(TMapNodeList& nodes) const;
	int UpdateFromChapterNodes(const TMapNodeList& nodes);
	int ApplyToSkillNodes();
	int UpdateFromSkillNodes();
	int ApplyToSubLevelNodes(int chapter, TMapNodeList& nodes) const;
	int UpdateFromSubLevelNodes(int chapter, const TMapNodeList& nodes);
	// The state of a hand; 0 for a chapter or hand outside the record.
	int GetSubLevelUnlocked(int chapter, int hand) const;
	int UpdateSubLevelUnlocked(int chapter, int hand, int state);
	// The sum of the chapter's hand states (a completed hand counts 2); 0 outside chapters 1..11.
	int CountSubLevelsUnlocked(int chapter) const;
	int CurrentChapterIsComplete() const;
	// The best stars of a hand on the current difficulty.
	int GetRecordStars(int chapter, int hand) const;
	int UpdateRecordStars(int chapter, int hand, int stars);
	// Puts a hand's best stars on the current difficulty back to what they were before a hand that is undone.
	int RestoreRecordStars(int chapter, int hand, int stars);
	int UpdateRecordOverkill(int value);
	int GetComboGoalIndex() const;
	int GetMultiplierGoalIndex() const;
	int GetPerfectsGoalIndex() const;
	int GetStarsGoalIndex() const;
	int GetGoldGoalIndex() const;
	int GetStoryItemGoalIndex() const;
	int GetBossGoalIndex() const;
	int GetTrainingGoalIndex() const;
	int GetOverkillGoalIndex() const;
	int AllGoalsComplete() const;
	int SkillIsActive(int id) const;
	int GetGuile() const;
	int GetInsight() const;
	int GetLuck() const;
	int GetFinesse() const;
	int GetProsperity() const;
	int GetPercentGuile(int value) const;
	int GetPercentInsight(int value) const;
	int GetPercentLuck(int value) const;
	int GetPercentFinesse(int value) const;
	int GetPercentProsperity(int value) const;

	// Gold, the shop and the item drops (SaveDataItems.cpp).
	// Banks gold; crossing 4,000 earns "Saver".
	int CollectGold(int amount);
	// Spends gold, never below 0.
	int SpendGold(int amount);
	int GoldAvailable() const { return goldCollected; }
	int CanPurchaseItem(const TCollectibleCard& item) const;
	int PurchaseItem(const std::shared_ptr<TCollectibleCard>& item);
	int SellItem(const std::shared_ptr<TCollectibleCard>& item);
	// Before a batch of drops: forgets the items of the last batch.
	int StartItemDrop();
	// Gives the drop once (1 when something was added). Cheat codes are developer shortcuts; the gold of a beaten
	// enemy replaces a gold crate's amount.
	int AddItems(const std::shared_ptr<TItemDropData>& drop, int cheat, int enemyGold);
	template <typename List> int AddItemsFromDropList(const List& drops) {
		for (const auto& drop : drops)
			AddItems(drop, 0, 0);
		return 0;
	}
	int GetItemDropState(int dropID) const;
	int FinaliseHandItemDrops();
	int FinaliseChapterItemDrops();
	int RollbackHandItemDrops();
	int RollbackChapterItemDrops();
	std::shared_ptr<TWeapon> AddStoryItemConsumable(int itemID);
	int AwardMissedStoryItem(int chapter, int hand);
	int GetConsumableSeenForID(int itemID) const;
	int SetConsumableSeenForID(int itemID);
	int DropItemsToChapter(int chapter);
	// A copy of the progress as it was when the hand in progress began: the hand's statistics and drops taken
	// back and, on a chapter's first hand, the chapter not yet begun. The copy shares the item lists and is only
	// for writing.
	TSaveData ProgressBeforeHand() const;

	// The wildcard fan (SaveDataFan.cpp).
	static int GetMaxWildCardSlots() { return MAX_WILDCARD_SLOTS; }
	int CountEmptyFanSlots() const;
	int CountFullFanSlots() const;
	int FanIsFull() const;
	int GetEmptyFanSlot() const;
	int PrintWildcardSlots() const;
	// The slot a wildcard of that value goes into (the fan is kept in value order), -1 when the fan is full.
	int GetFanSlot(int value) const;
	// Inserts the card's value at its fanSlot, moving the later slots and their fan cards up by one.
	int InsertWildcard(TCard& card);
	// Takes the slot out of the fan and closes the gap.
	int RemoveWildcard(int slot);
	int GetGoldBasedOnMode(int gold) const { return gold; }

private:
	// Reads the block into this progress, field by field; Load reads into a copy with it.
	int ReadBlock(plat::ReadStream& stream);
};

inline std::shared_ptr<TSaveData> SaveData;
