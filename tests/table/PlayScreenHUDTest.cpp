// The play screen's controls and messages through the real loop: the undo limit's message dialog and its one-tick
// close, Refresh hidden in a solitaire hand, and the HUD tool tip's rest delay and target changes.

#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/CardList.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/DrawnBoxes.h"
#include "tests/support/ItemAssets.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Counter.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"
#include "toolkit/MousePointer.h"
#include "toolkit/ToolTip.h"

#include <functional>
#include <vector>

namespace {

class PlayScreenHUDTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		// The first hand's tutorial tip would hold the tool tips back.
		SaveData->showTips = 0;
		StartHand(1, 1);
		PlayThroughIntro();
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	}
	void PointAt(float x, float y) {
		Game->Mouse->x = static_cast<int>(x);
		Game->Mouse->y = static_cast<int>(y);
	}
};

TEST_F(PlayScreenHUDTest, UndoWithNoneLeftOpensItsMessageWhichClosesOnOneTickAndLeavesTheTable) {
	Player->UndosLeft = 0;
	GameScreen->SetUndoButtonCaption();
	const size_t cards = Level->cardList->size();
	auto& undo = *GameScreen->UndoButton;
	Click(undo.x + undo.w / 2.0f, undo.y + undo.h / 2.0f);
	Frame(5);
	ASSERT_TRUE(GameScreen->MessageDialog);
	EXPECT_EQ(Level->cardList->size(), cards);
	// The dialog slides in; Enter closes it, and after its departure it is gone on one tick.
	for (int tick = 0; tick < 80; ++tick)
		Frame(5);
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN});
	EXPECT_TRUE(RunUntil([] { return !GameScreen->MessageDialog; }, 200));
	EXPECT_EQ(Level->cardList->size(), cards);
	EXPECT_EQ(Game->IgnoreEscapeKey, 1);
}

TEST_F(PlayScreenHUDTest, RefreshIsHiddenAndDoesNothingInASolitaireHand) {
	EXPECT_EQ(GameScreen->RefreshButton->visible, 0);
	EXPECT_EQ(GameScreen->RefreshButton->Disabled, 1);
	const int refreshes = Player->RefreshesLeft;
	EXPECT_EQ(GameScreen->RefreshClicked(), 0);
	EXPECT_EQ(Player->RefreshesLeft, refreshes);
	EXPECT_FALSE(GameScreen->MessageDialog);
}

TEST_F(PlayScreenHUDTest, TheToolTipOpensAfterItsRestOnATargetAndWaitsAgainOnTheNext) {
	auto& undo = *GameScreen->UndoButton;
	PointAt(undo.x + undo.w / 2.0f, undo.y + undo.h / 2.0f);
	int ticks = 0;
	while (!GameScreen->toolTip->Visible && ticks < 200) {
		Frame(5);
		++ticks;
	}
	EXPECT_GT(ticks, 40);
	EXPECT_LT(ticks, 200);
	EXPECT_EQ(GameScreen->lastToolTip, 8);
	EXPECT_EQ(GameScreen->toolTip->Text, GameText->FindString("Tooltip Undo Button"));
	// Straight onto the Menu button: the number changes and the wait starts again.
	auto& menu = *GameScreen->MenuButton;
	PointAt(menu.x + menu.w / 2.0f, menu.y + menu.h / 2.0f);
	Frame(5);
	EXPECT_EQ(GameScreen->lastToolTip, 9);
	// Off every target the tip closes.
	PointAt(960, 300);
	Frame(5);
	EXPECT_EQ(GameScreen->lastToolTip, -1);
}

// With three abilities worn, the draw pile's count stands between the last of them and the pile. The pointer resting
// anywhere on the count's digits as they are drawn gets the stock's tool tip; resting on the worn ability's card, up
// to its right edge, it does not.
TEST_F(PlayScreenHUDTest, TheStockCountsToolTipAnswersOnItsDigitsAsDrawnAndNotOnTheWornAbilityBesideThem) {
	FontButton = TBitmapFont::Create(Game->FontPath + "Button", -1, 0, 0);
	RegisterItemAssets();
	ImageBank->Load("Player/StoryStance/PlayerReady1", "", -1, 0);
	TCollectibleCardPtr last;
	for (const int id : {400, 401, 402}) {
		RegisterItemArt(id);
		last = SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(id, 1), 0, 0, 0, 0);
		ASSERT_TRUE(last);
		last->Wear(SaveData->inventory->GetFreeActiveAbilitySlot());
	}
	ASSERT_EQ(last->wearing, 3);
	GameScreen->PositionCurrentAbilities();
	Frame(5);

	auto& recorder = *plat::CurrentRecording();
	recorder.ClearCalls();
	GameScreen->Draw();
	std::vector<test::Box> digits;
	for (const plat::RecordedCall& recorded : recorder.Calls())
		if (recorded.call.imageId == FontButton->Image->id) {
			const test::Box glyph = test::QuadOf(recorded);
			if (glyph.top > last->y && glyph.left > last->x + TCollectibleCard::SMALL_WIDTH / 2.0f) digits.push_back(glyph);
		}
	ASSERT_GE(digits.size(), 2u) << "the count of " << Level->cardList->CountStock() << " drawn";
	for (const test::Box& digit : digits) {
		const float middleY = (digit.top + digit.bottom) / 2;
		for (const float x : {digit.left + 1, (digit.left + digit.right) / 2, digit.right - 1}) {
			PointAt(x, middleY);
			Frame(5);
			EXPECT_EQ(GameScreen->lastToolTip, 4) << "pointer on the count's digit at " << digit << ", x " << x;
		}
	}
	const float cardRight = last->x + TCollectibleCard::SMALL_WIDTH;
	for (const float x : {last->x + TCollectibleCard::SMALL_WIDTH / 2.0f, cardRight - 4, cardRight - 1}) {
		PointAt(x, (digits.front().top + digits.front().bottom) / 2);
		Frame(5);
		EXPECT_NE(GameScreen->lastToolTip, 4) << "pointer on the worn ability's card at x " << x;
	}
	FontButton = nullptr;
}

TEST_F(PlayScreenHUDTest, NoToolTipOpensWhileAPowerUpWorksOrUndoStillShowsItsPress) {
	auto& undo = *GameScreen->UndoButton;
	const std::function<void(int)> holds[] = {
	    [](int on) { GameScreen->HUDPowerupBlockInput = on; },
	    [&undo](int on) { undo.MouseClickCounter = on ? 1000.0f : 0.0f; },
	};
	for (const auto& hold : holds) {
		PointAt(960, 300);
		Frame(5);
		hold(1);
		PointAt(undo.x + undo.w / 2.0f, undo.y + undo.h / 2.0f);
		for (int tick = 0; tick < 200; ++tick)
			Frame(5);
		EXPECT_FALSE(GameScreen->toolTip->Visible);
		hold(0);
		EXPECT_TRUE(RunUntil([] { return GameScreen->toolTip->Visible != 0; }, 200));
	}
}

TEST_F(PlayScreenHUDTest, AGaugeDelayLeavesTheListWhenItHasRunOut) {
	GameScreen->GaugeFillDelay->AddNew(100);
	Frame(5);
	EXPECT_EQ(GameScreen->GaugeFillDelay->size(), 1u);
	EXPECT_TRUE(RunUntil([] { return GameScreen->GaugeFillDelay->empty(); }, 30));
}

} // namespace
