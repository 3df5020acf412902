// The campaign's progress rules: maps and records, the chapter statistics and their backup, gold, item drops with
// their roll-back, the wildcard fan, snapshots, the loot table, and the profile hooks that carry it all into the
// profile file.

#include "campaign/GameState.h"
#include "campaign/LevelCompleteScreen.h"
#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "duel/ItemDropList.h"
#include "duel/Weapon.h"
#include "shell/Achievements.h"
#include "shell/SteamAchievementList.h"
#include "shell/Game.h"
#include "shell/Profile.h"
#include "shell/Records.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Goal.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "tests/support/ItemAssets.h"
#include "tests/table/TableFixture.h"

#include <stdexcept>

namespace {

// Checks the campaign rules directly on the global SaveData, Player and ItemDropList, mostly by
// setting fields, making one call and reading the result. A drop goes through AddItems, which puts
// its card in the inventory, the wildcard fan or the purse and records a state for the drop's ID;
// finalising and rolling back then move that state. Snapshots copy the hero's belongings out and
// back in. Tests that create items call FillCatalogue first, and the helpers reduce lists to IDs
// so that order can be compared.
class ProgressTest : public TableTest {
protected:
	// The achievements must be registered before gold or the fan can award one, and the loot table
	// filled before the starting drops are asked for.
	void SetUp() override {
		TableTest::SetUp();
		RegisterAchievements();
		ItemDropList->Fill();
	}
	// UnlockMapNodes sets these globals, which lie outside SaveData; left set, they would carry
	// over into the next test.
	void TearDown() override {
		SteamAchievements = nullptr;
		ChapterCompletedFlag = CampaignFinishedFlag = ShowMiniMapFlag = NewlyUnlockedChapter = 0;
		NewlyUnlockedNodes.clear();
		TableTest::TearDown();
	}

	// The starting weapons, a fire weapon, four active abilities and a passive one, with gold and jokers.
	void FillCatalogue() { UseItemCatalogue({1, 60, 10, 400, 401, 402, 403, 500}); }
	// AddItems records what was given under dropID, so each test picks its own. A wearing of 0
	// brings the item unworn; other values ask for a slot.
	static TItemDropDataPtr Drop(int id, int type, int card, int wearing = 0) {
		auto drop = TItemDropData::Create(type, card, 1, 1, wearing);
		drop->dropID = id;
		return drop;
	}
	static std::vector<int> IDs(const std::list<TCollectibleCardPtr>& items) {
		std::vector<int> ids;
		for (const auto& item : items)
			ids.push_back(item->ID);
		return ids;
	}
	static std::vector<int> DropIDs(const std::list<TItemDropDataPtr>& rows) {
		std::vector<int> ids;
		for (const auto& row : rows)
			ids.push_back(row->dropID);
		return ids;
	}
	// Skips empty slots wherever they are, so a gap inside the fan would not show here;
	// GetEmptyFanSlot is needed to see one.
	static std::vector<int> Fan() {
		std::vector<int> fan;
		for (int value : SaveData->wildcards)
			if (value != -1) fan.push_back(value);
		return fan;
	}
	static std::vector<int> NodeIDs() {
		std::vector<int> ids;
		for (const auto& node : NewlyUnlockedNodes)
			ids.push_back(node->value);
		return ids;
	}
};

TEST_F(ProgressTest, AWonHandOpensTheHandsItUnlocksOnItsChaptersMap) {
	Player->Level = 4;
	SaveData->hand = 1;
	ASSERT_EQ(Player->UnlockMapNodes(), 1);
	// A hand's state is 0 while locked, 1 when open and 2 once won.
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(4, 1), 2);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(4, 2), 1);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(4, 3), 0);
	EXPECT_EQ(NodeIDs(), std::vector<int>{2});
	EXPECT_EQ(ShowMiniMapFlag, 1);
	EXPECT_EQ(ChapterCompletedFlag, 0);
	EXPECT_EQ(SaveData->hand, 1);
	// Adds up the states instead of counting hands: 2 for the won hand and 1 for the one it
	// opened.
	EXPECT_EQ(SaveData->CountSubLevelsUnlocked(4), 3);
	for (int chapter : {0, 12})
		EXPECT_EQ(SaveData->CountSubLevelsUnlocked(chapter), 0);
}

TEST_F(ProgressTest, TheBossHandCompletesTheChapterOpensTheNextAndLevelsTheHeroUpOnce) {
	Player->Level = 1;
	// Hand 2 is chapter 1's boss hand, so winning it ends the chapter and sets hand back to 0.
	SaveData->hand = 2;
	SaveData->chapterHealth = 3;
	ASSERT_EQ(Player->UnlockMapNodes(), 1);
	EXPECT_EQ(SaveData->hand, 0);
	EXPECT_EQ(ChapterCompletedFlag, 1);
	EXPECT_EQ(CampaignFinishedFlag, 0);
	EXPECT_EQ(ShowMiniMapFlag, 0);
	// The health of 3 set above is filled up again when the chapter ends.
	EXPECT_EQ(SaveData->chapterHealth, SaveData->maxHealth);
	EXPECT_EQ(SaveData->chaptersUnlocked[0], 2);
	EXPECT_EQ(SaveData->chaptersUnlocked[1], 1);
	EXPECT_EQ(NewlyUnlockedChapter, 2);
	EXPECT_EQ(NodeIDs(), std::vector<int>{1});
	EXPECT_EQ(SaveData->characterLevel, 2);
	SaveData->Init();
	// Chapter 2 being open already is the difference that matters from the first run; it holds
	// back both the announcement and the level-up.
	SaveData->chaptersUnlocked[1] = 1;
	Player->Level = 1;
	SaveData->hand = 2;
	Player->UnlockMapNodes();
	// The first call left 2 here, so this also shows that the old announcement does not linger.
	EXPECT_EQ(NewlyUnlockedChapter, 0) << "a chapter already open is not announced again";
	EXPECT_EQ(SaveData->characterLevel, 1);
}

TEST_F(ProgressTest, TheLastChapterFinishesTheCampaignWithoutANewChapter) {
	// Chapters are stored from index 0, so slot 10 is chapter 11, and hand 10 is its boss hand.
	SaveData->chaptersUnlocked[10] = 1;
	Player->Level = 11;
	SaveData->hand = 10;
	Player->UnlockMapNodes();
	EXPECT_EQ(CampaignFinishedFlag, 1);
	EXPECT_EQ(ChapterCompletedFlag, 1);
	EXPECT_EQ(NewlyUnlockedChapter, 0);
	EXPECT_EQ(SaveData->chaptersUnlocked[10], 2);
}

TEST_F(ProgressTest, AMissingMapFileIsAnErrorNamingIt) {
	// There is no map for a twelfth chapter. The failure must both throw and leave a message with
	// the file's name.
	Player->Level = 12;
	SaveData->hand = 1;
	EXPECT_THROW(Player->UnlockMapNodes(), std::exception);
	ASSERT_FALSE(messages.empty());
	EXPECT_NE(messages.back().find("Chapter12.txt"), std::string::npos);
}

TEST_F(ProgressTest, RecordStarsAreKeptPerDifficultyAndOnlyRise) {
	// The timer setting picks the array that both the update and the query use: 1 the hard
	// records, 0 the normal ones.
	SaveData->timer = 1;
	SaveData->UpdateRecordStars(2, 3, 2);
	SaveData->UpdateRecordStars(2, 3, 1);
	EXPECT_EQ(SaveData->GetRecordStars(2, 3), 2);
	SaveData->timer = 0;
	EXPECT_EQ(SaveData->GetRecordStars(2, 3), 0);
	SaveData->UpdateRecordStars(2, 3, 3);
	// Slot 22 is chapter 2, hand 3, which fits 20 slots a chapter with both counted from zero: 1 *
	// 20 + 2.
	EXPECT_EQ(SaveData->recordStars[22], 3);
	EXPECT_EQ(SaveData->recordStarsHard[22], 2);
	EXPECT_EQ(SaveData->recordStarsRelaxed[22], 0);
}

TEST_F(ProgressTest, AnAbandonedHandTakesBackItsStatisticsButNotTheChaptersBests) {
	TSaveData& save = *SaveData;
	save.chapterGold = 100;
	save.chapterStoryItemFound = 1;
	save.characterLevel = 3;
	// Fixes what a roll-back returns to: 100 gold, one story item, level 3 and the health of that
	// moment.
	save.BackupChapterStats();
	save.chapterGold = 180;
	save.chapterHealth = 4;
	save.chapterStoryItemFound = 2;
	save.chapterBossDefeated = save.chapterTrainingComplete = 1;
	save.chapterMaxCombo = 14;
	save.characterLevel = 4;
	save.attributePointsToSpend = 1;
	save.chapterStars[1] = save.chapterStars[2] = 3;
	save.chapterPerfects[2] = 1;
	save.RevertChapterStatsForCurrentHand(0);
	EXPECT_EQ(save.chapterGold, 180) << "hand 0 changes nothing";
	// The argument is the hand number, so slot 2 of the stars and perfects is wiped while slot 1,
	// hand 2's, stays.
	save.RevertChapterStatsForCurrentHand(3);
	EXPECT_EQ(save.chapterGold, 100);
	EXPECT_EQ(save.chapterHealth, 20);
	EXPECT_EQ(save.chapterStoryItemFound, 1);
	EXPECT_EQ(save.chapterBossDefeated + save.chapterTrainingComplete, 0);
	EXPECT_EQ(save.characterLevel, 3);
	EXPECT_EQ(save.attributePointsToSpend, 0);
	EXPECT_EQ(save.chapterStars[2] + save.chapterPerfects[2], 0);
	EXPECT_EQ(save.chapterStars[1], 3);
	// The best combo is a chapter record and is kept, although it was raised after the backup.
	EXPECT_EQ(save.chapterMaxCombo, 14);
	save.ClearChapterStats(0);
	EXPECT_EQ(save.CountChapterStars() + save.CountChapterPerfects() + save.chapterGold, 0);
	// Clearing the chapter leaves the backed-up level in place.
	EXPECT_EQ(save.backupCharacterLevel, 3);
}

TEST_F(ProgressTest, LevelsSkillsAndGoalsAnswerAsTheRulesSay) {
	TSaveData& save = *SaveData;
	// Four levels share an index, as in (level - 1) / 4 + 1: level 4 gives 1, level 5 gives 2 and
	// level 11 gives 3.
	for (auto [level, index] : {std::pair{1, 1}, {4, 1}, {5, 2}, {8, 2}, {11, 3}}) {
		save.characterLevel = level;
		EXPECT_EQ(save.GetCharacterLevelIndex(), index) << level;
	}
	// One skill gives 10 percent until the tenth attack since the last counter, which is certain;
	// two give 20 percent and certainty at the fifth.
	for (auto [skills, attacks, percent] : {std::tuple{0, 50, 0}, {1, 9, 10}, {1, 10, 100}, {2, 4, 20}, {2, 5, 100}}) {
		// A skill counts from state 2 on. The first case leaves skill 1 at state 1 and still
		// expects 0 percent.
		save.skillsUnlocked[1] = skills >= 1 ? 2 : 1;
		save.skillsUnlocked[2] = skills >= 2 ? 2 : 0;
		GameScreen->AttacksSinceCounterAttack = attacks;
		EXPECT_EQ(save.GetPercentCounterAttack(), percent) << skills << " " << attacks;
	}
	EXPECT_EQ(save.GetVengeanceDamage(), 0);
	EXPECT_EQ(save.GetComboGoalIndex(), -1);
	EXPECT_EQ(save.GetOverkillGoalIndex(), -1);
	EXPECT_EQ(save.AllGoalsComplete(), 1);
	auto goal = std::make_shared<TGoal>();
	// Type 5 is the story item goal. It goes in slot 1, so the expected index differs from a plain
	// 0.
	goal->goalType = 5;
	ChapterGoals[1] = goal;
	// The count must reach past slot 1 for the goal to be seen.
	ChapterGoalCount = 2;
	EXPECT_EQ(save.GetStoryItemGoalIndex(), 1);
	EXPECT_EQ(save.AllGoalsComplete(), 0);
	ChapterGoals[1] = nullptr;
}

TEST_F(ProgressTest, GoldEarnsSaverOnReachingFourThousandAndNeverGoesBelowZero) {
	SaveData->goldCollected = 3990;
	// 3990 + 5 = 3995 falls short; the next 5 lands exactly on 4000, which already counts.
	SaveData->CollectGold(5);
	EXPECT_EQ(SteamAchievements->GetAchievement("Saver"), 0);
	SaveData->CollectGold(5);
	EXPECT_EQ(SteamAchievements->GetAchievement("Saver"), 1);
	// Forgets the award while the gold stays at 4000, so the next 10 start from above the line and
	// must not earn it again.
	SteamAchievements->ClearAllStates();
	SaveData->CollectGold(10);
	EXPECT_EQ(SteamAchievements->GetAchievement("Saver"), 0) << "only crossing the line counts";
	// Spending 5000 out of 4010 stops at 0.
	SaveData->SpendGold(5000);
	EXPECT_EQ(SaveData->GoldAvailable(), 0);
}

TEST_F(ProgressTest, BuyingAndSellingMoveTheItemAndTheGold) {
	FillCatalogue();
	// The shop's first stock, the magic staff of chapter 2.
	RegisterItemArt(31);
	const TCollectibleCardPtr sword = SaveData->shopItemList->AddFromTemplate(CollectibleCardList->GetTemplate(31, 1));
	const int price = sword->GetPrice();
	ASSERT_GT(price, 0);
	// One coin short: the purchase is refused and the item stays in the shop.
	SaveData->goldCollected = price - 1;
	EXPECT_EQ(SaveData->PurchaseItem(sword), 0);
	EXPECT_EQ(SaveData->shopItemList->size(), 1u);
	SaveData->goldCollected = price + 100;
	EXPECT_EQ(SaveData->PurchaseItem(sword), 1);
	EXPECT_EQ(SaveData->goldCollected, 100);
	EXPECT_EQ(IDs(*SaveData->inventory), std::vector<int>{31});
	EXPECT_TRUE(SaveData->shopItemList->empty());
	// The item bought is the very object taken from the shop's list, so the same pointer can be
	// sold. It brings the sell price and goes back on sale.
	SaveData->SellItem(sword);
	EXPECT_EQ(SaveData->goldCollected, 100 + sword->GetSellPrice());
	EXPECT_TRUE(SaveData->inventory->empty());
	EXPECT_EQ(IDs(*SaveData->shopItemList), std::vector<int>{31});
}

TEST_F(ProgressTest, DropsAreGivenOnceAndFollowTheHandAndChapterThroughFinaliseAndRollBack) {
	FillCatalogue();
	TSaveData& save = *SaveData;
	// Returns the number of items given. It also refills both snapshots, so going back to either
	// one keeps the starting items.
	ASSERT_EQ(Player->AddDefaultItemDrops(), 2);
	EXPECT_EQ(save.GetItemDropState(1), 1);
	EXPECT_EQ(save.GetItemDropState(2), 1);
	EXPECT_EQ(Player->combatStats->weapons[0]->ID, 1);
	EXPECT_EQ(save.handSnapshot->InventoryDataList->size(), 2u);
	EXPECT_EQ(save.chapterSnapshot->InventoryDataList->size(), 2u);

	EXPECT_EQ(save.AddItems(Drop(30, TItemDropData::TYPE_GAME, 500), 0, 0), 1);
	EXPECT_EQ(save.AddItems(Drop(51, TItemDropData::TYPE_ENEMY, 10), 0, 0), 1);
	EXPECT_EQ(save.AddItems(Drop(51, TItemDropData::TYPE_ENEMY, 10), 0, 0), 0) << "each drop is given once";
	// Drop states: 0 not given, 3 given in this hand, 2 given in this chapter, 1 given for good.
	// The game drop starts at 3, the enemy drop directly at 2.
	EXPECT_EQ(save.GetItemDropState(30), 3);
	EXPECT_EQ(save.GetItemDropState(51), 2);
	// Takes back state 3 alone: drop 30 returns to 0, while drop 51 at state 2 is left.
	save.RollbackHandItemDrops();
	EXPECT_EQ(save.GetItemDropState(30), 0);
	EXPECT_EQ(save.GetItemDropState(51), 2);
	EXPECT_EQ(save.AddItems(Drop(30, TItemDropData::TYPE_GAME, 500), 0, 0), 1) << "a rolled-back drop comes again";
	// Moves the hand's drops from 3 to 2; from then on a hand's roll-back no longer reaches them.
	save.FinaliseHandItemDrops();
	EXPECT_EQ(save.GetItemDropState(30), 2);
	// Resets state 2 to 0 but leaves the starting drops at 1.
	save.RollbackChapterItemDrops();
	EXPECT_EQ(save.GetItemDropState(30) + save.GetItemDropState(51), 0);
	EXPECT_EQ(save.GetItemDropState(1), 1);
	save.AddItems(Drop(51, TItemDropData::TYPE_ENEMY, 10), 0, 0);
	// Moves 2 to 1, so the chapter roll-back that follows finds nothing to undo.
	save.FinaliseChapterItemDrops();
	save.RollbackChapterItemDrops();
	EXPECT_EQ(save.GetItemDropState(51), 1);
}

TEST_F(ProgressTest, ADropIsMarkedGivenOnlyWhenItsItemWasReallyAdded) {
	FillCatalogue();
	// All nine fan slots are taken, so the joker that card 1003 brings has nowhere to go. The drop
	// stays at state 0 and can be given later.
	SaveData->wildcards.fill(5);
	EXPECT_EQ(SaveData->AddItems(Drop(56, TItemDropData::TYPE_ENEMY, 1003), 0, 0), 0);
	EXPECT_EQ(SaveData->GetItemDropState(56), 0);
	SaveData->ClearWildcards();
	EXPECT_EQ(SaveData->AddItems(Drop(56, TItemDropData::TYPE_ENEMY, 1003), 0, 0), 1);
	EXPECT_EQ(Fan(), std::vector<int>{0});
	SaveData->StartItemDrop();
	// Card 1000 is gold, and the last argument is the amount that goes to the purse.
	EXPECT_EQ(SaveData->AddItems(Drop(53, TItemDropData::TYPE_ENEMY, 1000), 0, 75), 1);
	EXPECT_EQ(SaveData->goldCollected, 75);
	EXPECT_EQ(IDs(SaveData->inventory->lastItemsAdded), std::vector<int>{1000});
	EXPECT_TRUE(SaveData->inventory->empty()) << "gold goes to the purse, not the inventory";
}

TEST_F(ProgressTest, AnAbilityWornOnArrivalTakesTheFirstFreeSlotOrSlotOne) {
	FillCatalogue();
	// Each ability asks for slot 1, but they fill slots 1, 2 and 3 in turn.
	for (int id : {400, 401, 403})
		SaveData->AddItems(Drop(id - 300, TItemDropData::TYPE_ENEMY, id, 1), 0, 0);
	// 0 means that no slot is free.
	EXPECT_EQ(SaveData->inventory->GetFreeActiveAbilitySlot(), 0);
	// Asks for slot 2, yet with all three taken it goes to slot 1. Ability 400 is unworn, while
	// 401 and 403 keep slots 2 and 3.
	SaveData->AddItems(Drop(52, TItemDropData::TYPE_ENEMY, 402, 2), 0, 0);
	for (const auto& item : *SaveData->inventory)
		EXPECT_EQ(item->wearing, item->ID == 402 ? 1 : item->ID == 403 ? 3 : item->ID == 401 ? 2 : 0) << item->ID;
}

// In the fan, 0 is a joker and -1 an empty slot. The order is 0, then 10, then 1 to 9, so a 5
// added to 0, 10, 2, 7 goes in before the 7.
TEST_F(ProgressTest, TheFanKeepsJokersFirstThenTenThenOneToNine) {
	struct Case {
		std::vector<int> fan;
		int value;
		std::vector<int> after;
	};
	for (const Case& c : {Case{{0, 10, 2, 7}, 5, {0, 10, 2, 5, 7}}, Case{{0, 10, 2, 7}, 10, {0, 10, 10, 2, 7}},
	                      Case{{0, 10, 2, 7}, 0, {0, 0, 10, 2, 7}}, Case{{}, 7, {7}}, Case{{3, 4}, 1, {1, 3, 4}},
	                      Case{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
		SaveData->ClearWildcards();
		for (size_t i = 0; i < c.fan.size(); ++i)
			SaveData->wildcards[i] = c.fan[i];
		auto card = TCard::CreateWildCard(c.value);
		// The slot must be worked out before the insertion, which places the card at its fanSlot
		// and moves the later ones up.
		card->fanSlot = SaveData->GetFanSlot(c.value);
		EXPECT_EQ(SaveData->InsertWildcard(*card), c.fan.size() < 9 ? 1 : 0) << c.value;
		EXPECT_EQ(Fan(), c.after) << c.value;
	}
	// The full fan above was written straight into the array and its insertion refused, so no
	// achievement is due yet.
	EXPECT_EQ(SteamAchievements->GetAchievement("FanFull"), 0);
	// Eight cards leave one free slot, so the 9 inserted next fills the fan and earns the
	// achievement.
	SaveData->wildcards = {1, 2, 3, 4, 5, 6, 7, 8, -1};
	auto last = TCard::CreateWildCard(9);
	last->fanSlot = SaveData->GetFanSlot(9);
	SaveData->InsertWildcard(*last);
	EXPECT_EQ(SteamAchievements->GetAchievement("FanFull"), 1);
	SaveData->wildcards = {3, 4, 9, -1, -1, -1, -1, -1, -1};
	SaveData->RemoveWildcard(0);
	EXPECT_EQ(Fan(), (std::vector<int>{4, 9}));
	// The first empty slot being 2 proves that 4 and 9 moved down to slots 0 and 1, which Fan
	// alone could not tell.
	EXPECT_EQ(SaveData->GetEmptyFanSlot(), 2);
	SaveData->ClearWildcards();
	// In an empty fan any value goes first.
	for (int value = 0; value <= 10; ++value)
		EXPECT_EQ(SaveData->GetFanSlot(value), 0);
}

TEST_F(ProgressTest, ASnapshotFilledAndAppliedGivesBackWhatTheHeroOwned) {
	FillCatalogue();
	TSaveData& save = *SaveData;
	Player->AddDefaultItemDrops();
	save.AddItems(Drop(51, TItemDropData::TYPE_ENEMY, 10), 0, 0);
	save.AddItems(Drop(52, TItemDropData::TYPE_ENEMY, 402, 1), 0, 0);
	// Charge and hiding belong to the single item, not to its catalogue entry, so the snapshot has
	// to carry them.
	for (const auto& item : *save.inventory) {
		if (auto ability = std::dynamic_pointer_cast<TAbility>(item)) ability->chargeCurrent = 3;
		if (item->ID == 10) item->hidden = 1;
	}
	save.wildcards = {0, 10, 4, -1, -1, -1, -1, -1, -1};
	save.UpdateSubLevelUnlocked(2, 5, 2);
	save.handSnapshot->FillFromCurrentState();

	// Wipes everything the snapshot covers, the equipped weapons included, so that whatever is
	// found below was put back by ApplyToCurrentState.
	save.inventory->Clear();
	save.ClearWildcards();
	save.UpdateSubLevelUnlocked(2, 5, 0);
	Player->combatStats->weapons = {};
	save.handSnapshot->ApplyToCurrentState();

	EXPECT_EQ(IDs(*save.inventory), (std::vector<int>{402, 10, 60, 1}));
	for (const auto& item : *save.inventory) {
		SCOPED_TRACE(item->ID);
		// A worn weapon reads 1 here whichever weapon slot it is in; the slot itself shows below,
		// where 60 is back at index 2.
		EXPECT_EQ(item->wearing, item->ID == 10 ? 0 : 1);
		EXPECT_EQ(item->hidden, item->ID == 10 ? 1 : 0);
		if (auto ability = std::dynamic_pointer_cast<TAbility>(item)) {
			EXPECT_EQ(ability->chargeCurrent, 3);
		}
	}
	EXPECT_EQ(Player->combatStats->weapons[0]->ID, 1);
	EXPECT_EQ(Player->combatStats->weapons[2]->ID, 60);
	EXPECT_EQ(Fan(), (std::vector<int>{0, 10, 4}));
	EXPECT_EQ(save.GetSubLevelUnlocked(2, 5), 2);
}

TEST_F(ProgressTest, ASnapshotSkipsAnItemTheCatalogueDoesNotKnowAndKeepsTheRest) {
	FillCatalogue();
	// The unknown 777 stands between two known items, so item 1 arriving shows that the loop goes
	// on past it.
	for (int id : {10, 777, 1}) {
		auto record = std::make_shared<TInventoryData>();
		record->ID = id;
		SaveData->handSnapshot->InventoryDataList->push_back(record);
	}
	// 42 is outside the values 0 to 10. The 3 after it is valid but is lost as well, since reading
	// stops at 42.
	SaveData->handSnapshot->wildcards = {2, 42, 3, -1, -1, -1, -1, -1, -1};
	SaveData->handSnapshot->ApplyToCurrentState();
	EXPECT_EQ(IDs(*SaveData->inventory), (std::vector<int>{10, 1}));
	EXPECT_EQ(Fan(), std::vector<int>{2}) << "a slot that holds no wildcard value ends the fan";
	EXPECT_TRUE(messages.empty());
}

TEST_F(ProgressTest, TheLootTableHoldsTheCampaignsDrops) {
	// Adding or removing a row of the loot table means changing this number.
	EXPECT_EQ(ItemDropList->size(), 194u);
	// The list keeps the table's order and is not sorted by ID: 403 comes after 413. Shop rows are
	// asked for with hand 0.
	EXPECT_EQ(DropIDs(ItemDropList->GetDropList(TItemDropData::TYPE_SHOP, 3, 0)),
	          (std::vector<int>{410, 411, 412, 413, 403}));
	const auto loot = ItemDropList->GetDropList(TItemDropData::TYPE_ENEMY, 3, 10);
	EXPECT_EQ(DropIDs(loot), (std::vector<int>{95, 96, 97}));
	// Where several rows match, GetDrop takes the first, here 95 of 95 to 97; with no match it
	// returns null.
	EXPECT_EQ(ItemDropList->GetDrop(TItemDropData::TYPE_ENEMY, 3, 10)->dropID, 95);
	EXPECT_EQ(ItemDropList->GetDrop(TItemDropData::TYPE_GAME, 3, 2)->cardID, 500);
	EXPECT_EQ(ItemDropList->GetDrop(TItemDropData::TYPE_GAME, 3, 3), nullptr);
	EXPECT_TRUE(ItemDropList->GetDropList(TItemDropData::TYPE_ENEMY, 1, 1).empty());
	const auto first = ItemDropList->GetDropList(TItemDropData::TYPE_ENEMY, 1, 2);
	EXPECT_EQ(DropIDs(first), (std::vector<int>{51, 52, 53}));
	EXPECT_EQ(std::next(first.begin())->get()->wearing, 1);
	const auto starting = ItemDropList->GetDropList(TItemDropData::TYPE_STORY, 0, 0);
	EXPECT_EQ(DropIDs(starting), (std::vector<int>{1, 2}));
	// The second starting item asks for the third weapon slot.
	EXPECT_EQ(starting.back()->wearing, 3);
	ItemDropList->CheckIDIntegrity();
	EXPECT_TRUE(messages.empty());
	// The row is appended before the exception is thrown and stays in the list, so this step comes
	// after the checks on the table's size and contents.
	EXPECT_THROW(ItemDropList->AddDrop(1000, TItemDropData::Create(2, 10, 1, 1, 0)), std::runtime_error);
	EXPECT_EQ(ItemDropList->back()->dropID, 1000);
}

} // namespace
