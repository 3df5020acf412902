// The tutorial on the play screen: what the first hand's lesson holds back while its tips show, how the stock tip
// leaves, and Undo in the first hand.

#include "platform/Input.h"
#include "shell/Game.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"

namespace {

class PlayScreenTutorialTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		UseTutorial();
	}
	void StartWithTips(int chapter, int hand) {
		StartHand(chapter, hand);
		SaveData->showTips = 1;
		PlayThroughIntro();
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	}
	void ClickStock() {
		const auto& top = *Level->topStockCard;
		Click(top.x + top.offx, top.y + top.offy);
		Frame(5);
	}
	static void PressSpace() { plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_SPACE}); }
};

TEST_F(PlayScreenTutorialTest, TheFirstHandsLessonHoldsTheStockSpaceAndUndoUntilTheTableRunsDry) {
	StartWithTips(1, 1);
	ASSERT_TRUE(Tutorial->FindTag("basics"));
	const int draws = Level->stockCardDraws;
	PressSpace();
	Frame(5);
	ClickStock();
	EXPECT_EQ(Level->stockCardDraws, draws) << "the lesson asks for a card from the table first";

	auto& undo = *GameScreen->UndoButton;
	undo.Disabled = 0;
	const int undos = Player->UndosLeft;
	Click(undo.x + undo.w / 2.0f, undo.y + undo.h / 2.0f);
	Frame(5);
	EXPECT_EQ(Player->UndosLeft, undos);
	EXPECT_FALSE(GameScreen->MessageDialog);

	// With no play left on the table the stock turns, tip or not: the hand must be able to go on.
	const int foundation = Level->cardList->GetTopFoundationCard()->value;
	for (const auto& card : *Level->cardList)
		if (card->tableau) card->value = foundation;
	ASSERT_TRUE(Tutorial->FindTag("basics"));
	ClickStock();
	EXPECT_EQ(Level->stockCardDraws, draws + 1);
}

TEST_F(PlayScreenTutorialTest, UndoStaysOffInTheFirstHandUntilItsZeroTipHasShownAndWhileItShows) {
	StartWithTips(1, 1);
	auto& undo = *GameScreen->UndoButton;
	Player->UndosLeft = 3;
	GameScreen->SetUndoButtonState(1);
	EXPECT_EQ(undo.Disabled, 1) << "the zero tip has not been shown yet";
	Tutorial->ZeroTipShown = 1;
	GameScreen->SetUndoButtonState(1);
	EXPECT_EQ(undo.Disabled, 0);

	Tutorial->ZeroTipShown = 0;
	Tutorial->ShowZeroTip();
	ASSERT_TRUE(Tutorial->FindTag("zero"));
	GameScreen->SetUndoButtonState(1);
	EXPECT_EQ(undo.Disabled, 1) << "the zero tip is on screen";
	SaveData->showTips = 0;
	GameScreen->SetUndoButtonState(1);
	EXPECT_EQ(undo.Disabled, 0) << "without tips there is no lesson";
}

TEST_F(PlayScreenTutorialTest, TheStockTipHoldsUndoUntilTheStockIsTurnedAndThenLeavesForGood) {
	StartWithTips(1, 1);
	Tutorial->ClearTips();
	Tutorial->ShowStockTip();
	ASSERT_TRUE(Tutorial->FindTag("stock"));
	EXPECT_EQ(Tutorial->HoldsBackButtons(), 1);
	const int draws = Level->stockCardDraws;
	ClickStock();
	EXPECT_EQ(Level->stockCardDraws, draws + 1) << "the stock tip asks for the stock";
	EXPECT_TRUE(RunUntil([] { return !Tutorial->FindTag("stock"); }, 200));
	EXPECT_EQ(Tutorial->HoldsBackButtons(), 0);
}

TEST_F(PlayScreenTutorialTest, TheTipsLeaveAsTheHandEnds) {
	StartWithTips(1, 1);
	ASSERT_TRUE(Tutorial->FindTag("basics"));
	ASSERT_EQ(Tutorial->IsVisible(), 1);
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	Level->CheckLevelEnd();
	ASSERT_TRUE(GameScreen->OutroAnim->Active);
	EXPECT_TRUE(RunUntil([] { return Tutorial->IsVisible() == 0; }, 200)) << "even the lesson's own tip goes";
	EXPECT_TRUE(GameScreen->WellDoneAnim->Active) << "gone before the stars are shown";
}

} // namespace
