/*
 * Checks how a player's combo, undos, gold, stars, level and time change when TPlayer methods are
 * called directly, without running the game loop. Each test builds its own TPlayer, drives it
 * through a short sequence and then reads both its fields and the shared SaveData, Level or
 * SteamAchievements that those methods read or write. A test that swaps in an inventory or a level
 * of its own puts the old one back or drops it at the end.
 */
#include "table/Player.h"

#include "duel/Ability.h"
#include "duel/Inventory.h"
#include "shell/SteamAchievementList.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/SaveData.h"
#include "tests/support/World.h"

#include <tuple>
#include <vector>

namespace {

class PlayerTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		// Comes after StartGame so that no screen is set while the tests run, whatever the start
		// left there.
		GameScreen = nullptr;
	}
};

TEST_F(PlayerTest, MultiplierSlotGrowsWithTheComboBeyondItsMinimumUpToFive) {
	TPlayer hero;
	hero.ComboMin = 6;
	// The slot is Combo - ComboMin + 1, held between 0 and 30: 7 - 6 + 1 = 2, while 40 would give
	// 35 and is capped at 30.
	for (auto [combo, slot, text] : {std::tuple{5, 0, "1.0"}, {6, 1, "1.1"}, {7, 2, "1.2"}, {35, 30, "5"}, {40, 30, "5"}}) {
		hero.Combo = combo;
		EXPECT_EQ(hero.GetMultiplierInProgress(), slot) << combo;
		EXPECT_EQ(hero.GetMultiplierText(hero.GetMultiplierInProgress()), text) << combo;
	}
	// Up to slot 29 each slot adds a tenth, 1 + 2.9 = 3.9; the last slot then jumps straight to 5.
	EXPECT_FLOAT_EQ(hero.MultiplierValues[29], 3.9f);
	EXPECT_EQ(hero.MultiplierText[29], "3.9");
}

TEST_F(PlayerTest, ClearingTheComboTwiceForgetsItSoUndoRestoresNothing) {
	TPlayer hero;
	hero.Combo = 4;
	hero.lastCombo = 4;
	hero.ClearCombo();
	EXPECT_EQ(hero.Combo, 0);
	EXPECT_EQ(hero.lastCombo, 4);
	// The combo is already 0 here, so this second clear loses the 4 that RestoreCombo could have
	// brought back.
	hero.ClearCombo();
	EXPECT_EQ(hero.lastCombo, 0);
	hero.RestoreCombo();
	EXPECT_EQ(hero.Combo, 0);
}

TEST_F(PlayerTest, ComboRecordsFollowTheLongestCombo) {
	TPlayer hero;
	// Seven in a row, then a new combo of one, which must not lower the records.
	for (int i = 0; i < 7; ++i) hero.IncreaseCombo();
	hero.ClearCombo();
	hero.IncreaseCombo();
	EXPECT_EQ(hero.bestCombo, 7);
	EXPECT_EQ(SaveData->recordCombo, 7);
	EXPECT_EQ(SaveData->chapterMaxCombo, 7);
	EXPECT_EQ(SaveData->chapterMaxComboWasModified, 0);
}

TEST_F(PlayerTest, HandStartGivesOneUndoAndTheStandardComboMinimum) {
	TPlayer hero;
	// Leftovers of an earlier hand, set so that the zeros below prove a reset.
	hero.levelGoldCollected = 90;
	hero.Combo = 3;
	hero.InitNewLevelStats();
	EXPECT_EQ(hero.UndosLeft, 1);
	EXPECT_EQ(hero.RefreshesLeft, 1);
	EXPECT_EQ(hero.ComboMin, 6);
	EXPECT_EQ(hero.Combo, 0);
	EXPECT_EQ(hero.levelGoldCollected, 0);
}

TEST_F(PlayerTest, WornPassiveAbilitiesGiveUndosAShorterComboAndTheSeeingStock) {
	// 500 and 501 give an undo each and one more together; 504 shortens the combo; 509 shows the stock.
	const auto inventory = SaveData->inventory;
	// A separate inventory, since the loop clears it for each case.
	SaveData->inventory = std::make_shared<TInventory>();
	for (auto [worn, undos, comboMin, xray] :
	     {std::tuple{std::vector<int>{}, 1, 6, 0}, {std::vector<int>{500}, 2, 6, 0}, {std::vector<int>{501}, 2, 6, 0},
	      {std::vector<int>{500, 501}, 4, 6, 0}, {std::vector<int>{504, 509}, 1, 5, 1}}) {
		SaveData->inventory->clear();
		for (int id : worn) {
			auto ability = std::make_shared<TAbility>();
			ability->ID = id;
			ability->AbilityType = 2;
			ability->wearing = 1;
			SaveData->inventory->push_back(ability);
		}
		TPlayer hero;
		hero.InitNewLevelStats();
		EXPECT_EQ(hero.UndosLeft, undos) << worn.size();
		EXPECT_EQ(hero.ComboMin, comboMin) << worn.size();
		EXPECT_EQ(hero.hasXrayStock, xray) << worn.size();
	}
	SaveData->inventory = inventory;
}

TEST_F(PlayerTest, GoldOfTheHandCountsForTheChapterAndTheCoinsApart) {
	TPlayer hero;
	hero.LogCoinCollected(20, 1);
	// A negative amount with a count of -1 takes a coin back: 20 - 10 leaves 10 gold, 1 - 1 leaves
	// no coins.
	hero.LogCoinCollected(-10, -1);
	EXPECT_EQ(hero.levelGoldCollected, 10);
	EXPECT_EQ(hero.levelCoinsCollected, 0);
	EXPECT_EQ(SaveData->chapterGold, 10);
	// Gold still in transit is held back from the reduced value: 10 - 4 = 6.
	hero.levelGoldInTransit = 4;
	EXPECT_EQ(hero.GetReducedGoldValue(), 6);
}

TEST_F(PlayerTest, StarsFollowTheTableauCardsLeft) {
	TPlayer hero;
	Level = std::make_shared<TLevel>();
	Level->cardList = std::make_shared<TCardList>();
	// Both edges of each band are tried: none left gives three stars, 1 to 2 two, 3 to 4 one, 5 or
	// more none.
	for (auto [left, stars] : {std::pair{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 0}, {9, 0}}) {
		Level->cardList->clear();
		for (int i = 0; i < left; ++i) {
			auto card = TCard::CreateNormal(1, 0);
			card->tableau = 1;
			Level->cardList->push_back(card);
		}
		EXPECT_EQ(hero.GetStarsFromCardsRemaining(), stars) << left;
	}
	EXPECT_EQ(hero.GetStarBonusGold(3), 250);
	EXPECT_EQ(hero.GetStarBonusGold(0), 0);
	Level = nullptr;
}

TEST_F(PlayerTest, LevelUpStopsAtElevenAndTimeCountsOnlyWhileAlive) {
	TPlayer hero;
	SaveData->characterLevel = 10;
	hero.LevelUpCharacter();
	hero.LevelUpCharacter();
	EXPECT_EQ(SaveData->characterLevel, 11);
	hero.Manage();
	// The second Manage must add nothing, so the time stays at the 1.0 of the first.
	hero.Alive = 0;
	hero.Manage();
	EXPECT_FLOAT_EQ(hero.LevelTimeTaken, 1.0f);
	hero.UpdateLevelEndData();
	EXPECT_DOUBLE_EQ(hero.TotalTimeTaken, 1.0);
}

} // namespace

namespace {

// The first combo, 20 and 50 are each earned once; a check that earns nothing new leaves the record alone.
TEST_F(PlayerTest, ComboAchievementsFollowTheCombo) {
	TPlayer hero;
	// The thresholds count from the number itself, 19 against 20, and 55 shows that a combo may
	// step past 50 and still earn it.
	for (auto [combo, first, twenty, fifty] : {std::tuple{6, 1, 0, 0}, {19, 1, 0, 0}, {20, 1, 1, 0}, {55, 1, 1, 1}}) {
		hero.Combo = combo;
		hero.CheckComboAchievements();
		EXPECT_EQ(SteamAchievements->GetAchievement("ComboFirst"), first) << combo;
		EXPECT_EQ(SteamAchievements->GetAchievement("Combo20"), twenty) << combo;
		EXPECT_EQ(SteamAchievements->GetAchievement("Combo50"), fifty) << combo;
	}
	EXPECT_NE(ReadUserFile("steam.ini").find("ComboFirst=1\r\nCombo20=1\r\nCombo50=1\r\n"), std::string::npos);
}

} // namespace
