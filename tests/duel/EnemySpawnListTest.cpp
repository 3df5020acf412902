/*
 * Checks the filled encounter table row by row, as a whole and through its lookup, without any
 * game world. The fixture fills a fresh table before each of its tests, so none depends on
 * another's order. The last test needs no table, only a newly built row.
 */
#include "duel/EnemySpawnList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

class EnemySpawnListTest : public ::testing::Test {
protected:
	void SetUp() override { table.Fill(); }
	TEnemySpawnList table;
};

TEST_F(EnemySpawnListTest, HoldsEveryEncounterOnceInChapterAndHandOrder) {
	ASSERT_EQ(table.size(), 66u);
	// Starts below the first real key, chapter 1 hand 2, so the first row passes the comparison
	// too.
	std::pair<int, int> previous{0, 0};
	for (const TEnemySpawnDataPtr& row : table) {
		std::pair<int, int> key{row->chapter, row->hand};
		// Pairs compare by chapter first, so (2, 6) comes before (3, 1). The strict comparison
		// fails on a repeated key as well as a misplaced one.
		EXPECT_LT(previous, key) << "chapter " << row->chapter << " hand " << row->hand;
		previous = key;
		EXPECT_EQ(row->name, row->displayName);
		EXPECT_EQ(row->deathAnim, 1);
		EXPECT_EQ(row->noLoot, 0);
		EXPECT_LE(row->goldGoal, row->silverGoal);
	}
}

TEST_F(EnemySpawnListTest, DuelHandsPerChapterAreTheCampaigns) {
	std::map<int, std::vector<int>> duels;
	for (const TEnemySpawnDataPtr& row : table)
		duels[row->chapter].push_back(row->hand);
	// The hands listed here add up to the 66 rows counted above. Vectors compare in order, so a
	// chapter's hands must also be filled in ascending order.
	const std::map<int, std::vector<int>> expected{
	    {1, {2}},
	    {2, {2, 5, 6}},
	    {3, {1, 3, 4, 6, 8, 10}},
	    {4, {2, 3, 5, 7, 8, 10, 12}},
	    {5, {1, 3, 6, 8, 9, 10, 12}},
	    {6, {2, 5, 6, 8, 9, 10}},
	    {7, {1, 3, 5, 6, 7, 11, 12}},
	    {8, {2, 3, 5, 6, 8, 9, 11}},
	    {9, {2, 4, 5, 7, 8, 10, 11}},
	    {10, {2, 3, 5, 7, 9, 10, 12}},
	    {11, {1, 3, 4, 5, 6, 8, 9, 10}},
	};
	EXPECT_EQ(duels, expected);
	std::set<std::string> music;
	for (const TEnemySpawnDataPtr& row : table)
		music.insert(row->musicName);
	EXPECT_EQ(music, (std::set<std::string>{"Battle1Bandit", "Battle2Boss", "Battle3Gothic", "Battle4Vengeance"}));
}

TEST_F(EnemySpawnListTest, LooksUpAHandsRowOrNothing) {
	TEnemySpawnDataPtr last = table.GetDataForHand(11, 10);
	ASSERT_TRUE(last);
	EXPECT_EQ(last->name, "karnwyth");
	EXPECT_EQ(last->musicName, "Battle3Gothic");
	EXPECT_EQ(last->goldGoal, 11);
	EXPECT_EQ(last->silverGoal, 15);
	EXPECT_EQ(last->gold, 100);

	TEnemySpawnDataPtr quick = table.GetDataForHand(3, 4);
	ASSERT_TRUE(quick);
	EXPECT_EQ(quick->name, "bandit2");
	EXPECT_EQ(quick->goldGoal, 2);
	EXPECT_EQ(quick->silverGoal, 3);

	// Chapter 1 has a duel only at hand 2, and chapters 12 and 0 have no rows: each lookup gives a
	// null pointer.
	EXPECT_FALSE(table.GetDataForHand(1, 1));
	EXPECT_FALSE(table.GetDataForHand(12, 1));
	EXPECT_FALSE(table.GetDataForHand(0, 0));
}

TEST(EnemySpawnDataTest, ANewRowHasTheDefaultGoals) {
	TEnemySpawnData row;
	EXPECT_EQ(row.silverGoal, 15);
	EXPECT_EQ(row.goldGoal, 10);
	EXPECT_EQ(row.gold, 0);
	EXPECT_TRUE(row.name.empty());
}

} // namespace
