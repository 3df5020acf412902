// The tutorial's tips on the table: when each shows, where its box and arrow stand, and the limits of the tip
// arrays.

#include "table/Tutorial.h"

#include "campaign/ShopScreen.h"
#include "duel/CollectibleCard.h"
#include "shell/NumberHelpers.h"
#include "shell/Game.h"
#include "shell/ResourceLoading.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/TableFixture.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/GameText.h"
#include "toolkit/TipArrow.h"

namespace {

// Adds a ready tutorial to the table world; tests that need cards on the table call AtHand first.
class TutorialTest : public TableTest {
protected:
	void SetUp() override {
		TableTest::SetUp();
		UseTutorial();
	}
	// Replaces the fixture's empty level with one dealt for the given hand. The hand is chosen
	// before the layout is generated, and the fixed seed gives the same layout on each run.
	// ASSERT_EQ requires the helper to return void.
	void AtHand(int chapter, int hand) {
		PrepareHand(chapter, hand);
		SeedRandomInt(7);
		Level = std::make_shared<TLevel>();
		ASSERT_EQ(Level->GenerateSafeLayout(0), 1);
	}
};

TEST_F(TutorialTest, ASixthTipOrArrowIsRefusedWhileFiveAreShown) {
	// Tips and arrows are filled side by side, since each has its own count and its own limit of
	// MAX_TIPS.
	for (int i = 0; i < TTutorial::MAX_TIPS; ++i) {
		EXPECT_TRUE(Tutorial->CreateDynamicTip("H", "Body", 100, 100, 0, 1, "", nullptr));
		EXPECT_TRUE(Tutorial->CreateDynamicTipArrow(Tutorial->ArrowUpImage, 10, 10, 0, "", 0, 1, 0));
	}
	EXPECT_FALSE(Tutorial->CreateDynamicTip("H", "Body", 100, 100, 0, 1, "", nullptr));
	EXPECT_FALSE(Tutorial->CreateDynamicTipArrow(Tutorial->ArrowUpImage, 10, 10, 0, "", 0, 1, 0));
	EXPECT_EQ(Tutorial->TipsCount, TTutorial::MAX_TIPS);
	EXPECT_EQ(Tutorial->TipArrowsCount, TTutorial::MAX_TIPS);
	// Once one has faded out, there is room again.
	Tutorial->Tips[0]->StartFadeOut();
	// Forty calls are enough for the fade to finish and for Manage to take the tip out of the
	// count.
	for (int tick = 0; tick < 40; ++tick) Tutorial->Manage();
	EXPECT_EQ(Tutorial->TipsCount, TTutorial::MAX_TIPS - 1);
	EXPECT_TRUE(Tutorial->CreateDynamicTip("H", "Body", 100, 100, 0, 1, "", nullptr));
}

TEST_F(TutorialTest, TheFirstHandsTipPointsAtTheMiddleValidPlayAndDrawsNoArrowWithoutOne) {
	AtHand(1, 1);
	auto plays = Level->cardList->GetValidPlaysList();
	ASSERT_FALSE(plays->empty());
	// The index is half the size rounded down, so both 4 and 5 plays give index 2. The list must
	// not be empty, hence the assertion before it.
	auto middle = *std::next(plays->begin(), static_cast<long>(plays->size() / 2));
	Tutorial->ShowLevelStartTip();
	ASSERT_TRUE(Tutorial->FindTag("basics"));
	EXPECT_EQ(Tutorial->FindTag("basics")->CanClose(), 0);
	ASSERT_EQ(Tutorial->TipArrowsCount, 1);
	// The card's position loses its fraction before the offset is added: a card at y 300.6 puts
	// the arrow at 395.
	EXPECT_EQ(Tutorial->TipArrows[0]->x, static_cast<float>(static_cast<int>(middle->x)));
	EXPECT_EQ(Tutorial->TipArrows[0]->y, static_cast<float>(static_cast<int>(middle->y) + 95));
	EXPECT_EQ(Tutorial->CurrentTip, 1);

	// Clear also forgets which tips were shown, so the same hand's tip can come up a second time.
	Tutorial->Clear();
	// With the tableau cards gone there is no valid play left. Since erase returns the next
	// element, the loop advances only in its body.
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	Tutorial->ShowLevelStartTip();
	EXPECT_TRUE(Tutorial->FindTag("basics")) << "the box still shows";
	EXPECT_EQ(Tutorial->TipArrowsCount, 0) << "nothing to point at";
}

TEST_F(TutorialTest, ATipWithoutAPlaceOfItsOwnStandsInTheMiddleOfTheScreen) {
	AtHand(1, 2);
	// Each [TEXT] line is followed by a key and its text; these two supply the header and body for
	// chapter 1, hand 2.
	GameText->ReadLines({"[TEXT]", "Hint 1-2 Header", "A header", "[TEXT]", "Hint 1-2 Body", "A body"});
	Tutorial->ShowLevelStartTip();
	ASSERT_EQ(Tutorial->TipsCount, 1);
	// 960 and 540 are the middle of a 1920 by 1080 screen.
	EXPECT_EQ(Tutorial->Tips[0]->x, 960.0f);
	EXPECT_EQ(Tutorial->Tips[0]->y, 540.0f);
	EXPECT_EQ(Tutorial->TipArrowsCount, 0);
}

TEST_F(TutorialTest, TipsShowOnlyWithTheOptionOnAndOncePerHand) {
	AtHand(1, 1);
	auto weapon = std::make_shared<TCollectibleCard>();
	// Calls made while the option is off do not count as shown, so the attack tip still appears
	// once it is turned on.
	SaveData->showTips = 0;
	Tutorial->ShowLevelStartTip();
	Tutorial->ShowAttackTip(weapon);
	EXPECT_EQ(Tutorial->TipsCount, 0);
	EXPECT_EQ(Tutorial->TipArrowsCount, 0);

	SaveData->showTips = 1;
	Tutorial->ShowAttackTip(weapon);
	ASSERT_TRUE(Tutorial->FindTag("attack card"));
	// ClearTips removes the boxes but keeps the record of what was shown, unlike Clear further
	// down, which starts a new hand.
	Tutorial->ClearTips();
	Tutorial->ShowAttackTip(weapon);
	EXPECT_EQ(Tutorial->TipsCount, 0) << "once in a hand";
	Tutorial->Clear();
	Tutorial->ShowAttackTip(weapon);
	EXPECT_TRUE(Tutorial->FindTag("attack card")) << "a new hand shows it again";
}

TEST_F(TutorialTest, ThePreDuelTipsAreNotRepeatedWhenTheHeroComesBackFromTheShop) {
	AtHand(2, 1);
	ShopScreen = std::make_shared<TShopScreen>();
	// Having the shop as the last screen holds the tip back without using it up: the same call
	// shows it once the last screen is null.
	Game->LastTScreen = ShopScreen;
	Tutorial->ShowStatsPanelTip();
	EXPECT_EQ(Tutorial->TipsCount, 0);
	Game->LastTScreen = nullptr;
	Tutorial->ShowStatsPanelTip();
	EXPECT_EQ(Tutorial->TipsCount, 1);
}

} // namespace
