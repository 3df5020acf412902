// The pre-duel panel's Equip button and the hand's scripted messages through the real loop: the character message
// while the panel shows, the pre-hand message with its sequel once Play is pressed, and a question with its own title.

#include "campaign/LevelDialogs.h"
#include "campaign/ShopScreen.h"
#include "devtools/TestRun.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"

#include <functional>
#include <string>

namespace {

// Drives the pre-duel panel and the hand's message dialogs with clicks, queued key events and
// frames, then reads the outcome from globals such as GameScreen. The tests that need scripted
// messages add them before StartHand, with the same two numbers that StartHand gets. WaitAtPanel
// brings the hand to its resting panel, and CloseMessage and OpenTag step through the messages
// from there. The flags and dialogs are shared global state, so some tests set them by hand before
// the call under test.
class PlayScreenMessagesTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		// The level messages chime as they open and swish as they go.
		for (const char* sound : {"GUI/Confirm", "GUI/SlideIn", "GUI/SlideOut"}) SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
	}
	void TearDown() override {
		// The list is global, so anything left in it would still be there for the next test in the
		// same process.
		levelDialogList.clear();
		PlayScreenTest::TearDown();
	}
	// An empty result means either no dialog or a dialog without a tag, so the tests that need
	// none open check MessageDialog itself.
	static std::string OpenTag() { return GameScreen->MessageDialog ? GameScreen->MessageDialog->Tag : ""; }
	// Waits for the open message to arrive, closes it with Enter and waits until it has gone or been replaced.
	void CloseMessage() {
		// A fatal assertion here leaves only this helper; the calling test goes on to its own
		// checks.
		ASSERT_TRUE(RunUntil([] { return GameScreen->MessageDialog && !GameScreen->MessageDialog->Transitioning; },
		                     400));
		// This must be a copy: a reference would follow MessageDialog and the comparison below
		// would never differ.
		const auto closing = GameScreen->MessageDialog;
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN});
		ASSERT_TRUE(RunUntil([&] { return GameScreen->MessageDialog != closing; }, 400));
	}
	void WaitAtPanel() {
		ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
		Frame(5);
	}
};

TEST_F(PlayScreenMessagesTest, EquipLeavesForTheShopWhichComesBackToTheHandWithoutItsStory) {
	StartHand(1, 1);
	EXPECT_EQ(GameScreen->SkipStoryButton->Active, 0) << "the story scene shows its own skip button";
	EXPECT_EQ(GameScreen->SkipStoryButton->visible, 0);
	WaitAtPanel();
	const auto& duel = *GameScreen->DuelButton;
	auto& equip = *GameScreen->EquipButton;
	EXPECT_EQ(equip.visible, 1);
	EXPECT_FLOAT_EQ(equip.x, duel.x);
	EXPECT_FLOAT_EQ(equip.y, duel.y + 76);
	Click(equip.x + equip.w / 2.0f, equip.y + equip.h / 2.0f);
	Frame(5);
	// Both sides are compared as TScreen pointers. The pair makes a round trip: the game heads for
	// the shop, and the shop's own destination is this screen.
	EXPECT_EQ(Game->DestinationTScreen, std::static_pointer_cast<TScreen>(ShopScreen));
	EXPECT_EQ(ShopScreen->Destination, std::static_pointer_cast<TScreen>(GameScreen));
	EXPECT_EQ(GameScreen->showStoryOnHand1, 0);
	EXPECT_EQ(GameScreen->PreDuelDialogShowing, 1) << "the hand waits for the player's return";
}

TEST_F(PlayScreenMessagesTest, TheCharacterMessageOpensOnThePanelAndClosesOnEnter) {
	LevelDialogs::AddDialog("End Turn Header", "End Turn Body", 1, 1, LevelDialogInfo::CHARACTER_MESSAGE, -1, "");
	StartHand(1, 1);
	// Waiting for the tag, not just for a dialog, keeps some other message from ending the wait.
	ASSERT_TRUE(RunUntil([] { return OpenTag() == "charactermessage"; }));
	EXPECT_EQ(GameScreen->PreDuelDialogShowing, 1);
	CloseMessage();
	EXPECT_FALSE(GameScreen->MessageDialog);
	EXPECT_EQ(GameScreen->ShownCharacterMessage, 1);
}

TEST_F(PlayScreenMessagesTest, ThePreHandMessageAndItsSequelFollowPlayOncePerHand) {
	LevelDialogs::AddDialog("Combo Started Header", "Combo Started Body", 1, 1, LevelDialogInfo::PRE_LEVEL, -1, "");
	// The sequel is added under 101 where the first message has 1, and it opens with the tag
	// "prelevel2".
	LevelDialogs::AddDialog("Refresh Button Header", "Refresh Button Body", 1, 101, LevelDialogInfo::PRE_LEVEL, -1,
	                        "");
	StartHand(1, 1);
	WaitAtPanel();
	EXPECT_FALSE(GameScreen->MessageDialog) << "the pre-hand message waits while the panel shows";
	auto& play = *GameScreen->DuelButton;
	Click(play.x + play.w / 2.0f, play.y + play.h / 2.0f);
	ASSERT_TRUE(RunUntil([] { return OpenTag() == "prelevel"; }));
	CloseMessage();
	// No frame runs after CloseMessage returns, so a gap between the two messages would show here
	// as an empty tag.
	EXPECT_EQ(OpenTag(), "prelevel2") << "the second pre-hand message replaces the first at once";
	CloseMessage();
	EXPECT_FALSE(GameScreen->MessageDialog);
	EXPECT_EQ(GameScreen->ShownStartMessage, 1);
	for (int i = 0; i < 400; ++i) Frame(5);
	EXPECT_FALSE(GameScreen->MessageDialog) << "each message shows once per hand";
}

// A duel test run has nobody to close a message, so the hand's character and pre-hand messages and the word that no
// refresh is left stay shut while it plays; the same calls open them once the run is over.
TEST_F(PlayScreenMessagesTest, ADuelTestRunOpensNoneOfTheHandsMessages) {
	LevelDialogs::AddDialog("End Turn Header", "End Turn Body", 2, 1, LevelDialogInfo::CHARACTER_MESSAGE, -1, "");
	LevelDialogs::AddDialog("Combo Started Header", "Combo Started Body", 2, 1, LevelDialogInfo::PRE_LEVEL, -1, "");
	StartHand(2, 1);
	ASSERT_TRUE(TestRun);
	struct TCase {
		const char* name;
		std::function<void()> open;
	};
	const TCase cases[] = {
	    {"character message", [] { GameScreen->ShowCharacterMessageDialog(); }},
	    {"pre-hand message", [] { GameScreen->ShowStartMessage(); }},
	    {"no refreshes left", [] {
		     // Sets the state the refusal needs, no refresh left and a visible button, whatever
		     // the hand's start gave.
		     Player->RefreshesLeft = 0;
		     GameScreen->RefreshButton->visible = 1;
		     GameScreen->RefreshClicked();
	     }},
	};
	// The run comes first, then the same call after it. The second pass proves that the call can
	// open its message, so the silence of the first means something.
	for (const TCase& c : cases)
		for (int running : {1, 0}) {
			SCOPED_TRACE(std::string(c.name) + (running ? " in a run" : " after it"));
			// The pass after the run leaves its dialog open, which would fail the next case's pass
			// in a run; the shown flags are cleared so that each call starts afresh.
			GameScreen->MessageDialog = nullptr;
			GameScreen->ShownCharacterMessage = GameScreen->ShownStartMessage = 0;
			TestRun->testRunDuel = running;
			c.open();
			EXPECT_EQ(GameScreen->MessageDialog != nullptr, running == 0);
		}
}

TEST_F(PlayScreenMessagesTest, AQuestionShowsItsOwnTitleAndNoPutsTheDuelButtonBack) {
	StartHand(1, 1);
	WaitAtPanel();
	// Both flags start at 1 so that the zeros checked at the end can only come from answering No.
	GameScreen->ShownWrongDefenseMessage = 1;
	GameScreen->DuelButton->Clicked = 1;
	GameScreen->ShowQuestion("Wrong Defense Header", "Wrong Defense Body", "wrongdefense");
	// The copy still names this question after the screen lets go of its own pointer.
	const auto question = GameScreen->yesNoDialog;
	ASSERT_TRUE(question && question->TextHeader);
	EXPECT_EQ(question->TextHeader->Text, GameText->FindString("Wrong Defense Header"))
	    << "the question's title, not the stock one";
	EXPECT_FLOAT_EQ(question->TextHeader->Y, 395);
	EXPECT_EQ(question->Caption->Text, GameText->FindString("Wrong Defense Body"));
	ASSERT_TRUE(RunUntil([&] { return !question->Transitioning; }, 400));
	plat::PushEvent({plat::EVENT_KEYDOWN, 'N'});
	// The question lives in yesNoDialog, not MessageDialog, so CloseMessage cannot wait for it.
	ASSERT_TRUE(RunUntil([] { return !GameScreen->yesNoDialog; }, 400));
	EXPECT_EQ(GameScreen->ShownWrongDefenseMessage, 0) << "the question comes again on the next press";
	EXPECT_EQ(GameScreen->DuelButton->Clicked, 0);
	EXPECT_EQ(GameScreen->PreDuelDialogShowing, 1) << "No does not start the hand";
}

} // namespace
