// Chapter goals: each kind's text with its "to go" part, what makes it complete, and the goals dialog's labels,
// one per goal in use, placed and struck through as the goals are reached.

#include "campaign/DialogGoals.h"
#include "campaign/GameDialogs.h"
#include "table/GoalKinds.h"
#include "table/GoalsDisplay.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/StartedGame.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"

#include <memory>

namespace {

// Checks chapter goals against progress written straight into SaveData and Player, with no hand
// played. A test builds goals through Make, sets the statistics they read, then compares Complete
// and GetGoalString with texts composed from the same text table. The last two tests put goals
// into the global ChapterGoals and ChapterGoalCount, which InitGoals and the goals dialog work
// from. TearDown empties both before the base class takes the game down, so no goal reaches the
// next test.
class ChapterGoalsTest : public StartedGameTest {
protected:
	void TearDown() override {
		ChapterGoals = {};
		ChapterGoalCount = 0;
		StartedGameTest::TearDown();
	}
	template <typename Goal> static std::shared_ptr<Goal> Make(int target) {
		auto goal = std::make_shared<Goal>();
		goal->target = target;
		goal->Init();
		return goal;
	}
	// Only the first XX is replaced. A text without one makes replace throw std::out_of_range, so
	// a missing placeholder fails the test instead of passing unnoticed.
	static std::string Text(const std::string& key, int value) {
		std::string text = GameText->FindString(key);
		text.replace(text.find("XX"), 2, std::to_string(value));
		return text;
	}
	// Clearing every chapter first leaves the given number as the whole total, whatever an earlier
	// call stored.
	static void SetStars(int stars) {
		SaveData->chapterStars.fill(0);
		SaveData->chapterStars[1] = stars;
	}
};

TEST_F(ChapterGoalsTest, StarsGoalAddsWhatIsLeftOnlyWhileOnTheWay) {
	auto goal = Make<TGoalStars>(10);
	EXPECT_EQ(goal->goalType, 3);
	SetStars(0);
	EXPECT_EQ(goal->GetGoalString(), Text("GoalStars", 10)) << "nothing is added before any progress";
	SetStars(7);
	// 10 wanted less 7 held leaves 3 to go.
	EXPECT_EQ(goal->GetGoalString(), Text("GoalStars", 10) + " " + Text("GoalValueToGo", 3));
	EXPECT_FALSE(goal->Complete());
	SetStars(10);
	EXPECT_TRUE(goal->Complete());
	EXPECT_EQ(goal->GetGoalString(), Text("GoalStars", 10));
	SetStars(12);
	EXPECT_EQ(goal->GetGoalString(), Text("GoalStars", 10)) << "nothing is added past the goal";
}

TEST_F(ChapterGoalsTest, GoldStillFlyingIsNotCollected) {
	auto goal = Make<TGoalGold>(100);
	SaveData->chapterGold = 100;
	Player->levelGoldInTransit = 0;
	EXPECT_TRUE(goal->Complete());
	// Of the 100 gold, 30 is still in transit, so 70 counts and 30 is left to go.
	Player->levelGoldInTransit = 30;
	EXPECT_FALSE(goal->Complete());
	EXPECT_EQ(goal->GetToGo(), 30);
	Player->levelGoldInTransit = 0;
}

TEST_F(ChapterGoalsTest, StoryItemGoalOfOneShowsTheItemsOwnText) {
	// Targets 0 and 1 must behave alike: both show the item's own text and both wait for the found
	// flag.
	for (int target : {0, 1}) {
		auto goal = Make<TGoalStoryItem>(target);
		goal->storyItem = 100;
		EXPECT_EQ(goal->goalType, 5);
		EXPECT_EQ(goal->GetGoalString(), GameText->FindString("GoalStoryItem100")) << target;
		SaveData->chapterStoryItemFound = 0;
		EXPECT_FALSE(goal->Complete()) << target;
		SaveData->chapterStoryItemFound = 1;
		EXPECT_TRUE(goal->Complete()) << target;
	}
}

TEST_F(ChapterGoalsTest, EachKindReadsItsOwnStatistic) {
	// The three maxima differ so that a goal reading a neighbour's field is caught: an overkill
	// goal of 5 would pass on the multiplier's 5 instead of failing on its own 4.
	SaveData->chapterMaxCombo = 8;
	SaveData->chapterMaxOverkill = 4;
	SaveData->chapterMaxMultiplierSlot = 5;
	SaveData->chapterBossDefeated = 1;
	SaveData->chapterTrainingComplete = 0;
	EXPECT_TRUE(Make<TGoalCombo>(8)->Complete());
	EXPECT_FALSE(Make<TGoalCombo>(9)->Complete());
	EXPECT_TRUE(Make<TGoalOverkill>(4)->Complete());
	EXPECT_FALSE(Make<TGoalOverkill>(5)->Complete());
	EXPECT_TRUE(Make<TGoalMultiplier>(5)->Complete());
	EXPECT_FALSE(Make<TGoalMultiplier>(6)->Complete());
	EXPECT_TRUE(Make<TGoalBoss>(0)->Complete());
	// With target 0 a plain comparison of 0 against 0 would count as complete, so this shows that
	// the flag decides.
	EXPECT_FALSE(Make<TGoalTraining>(0)->Complete());
	EXPECT_EQ(Make<TGoalMultiplier>(30)->GetGoalString().find(Player->GetMultiplierText(30)) != std::string::npos,
	          true);
	EXPECT_EQ(Make<TGoalCombo>(8)->GetGoalString(), Text("GoalCombo", 8));
}

TEST_F(ChapterGoalsTest, InitGoalsSetsTheKindOfEveryGoalInUse) {
	// Built without Make, these goals have not had Init called, so the kinds seen below come from
	// InitGoals.
	ChapterGoals = {std::make_shared<TGoalOverkill>(), std::make_shared<TGoalBoss>(), std::make_shared<TGoalGold>()};
	ChapterGoalCount = 2;
	EXPECT_EQ(InitGoals(), 1);
	EXPECT_EQ(ChapterGoals[0]->goalType, 9);
	EXPECT_EQ(ChapterGoals[1]->goalType, 6);
	EXPECT_EQ(ChapterGoals[2]->goalType, 0) << "a slot beyond the count is not in use";
}

TEST_F(ChapterGoalsTest, TheDialogShowsOneStruckLabelPerReachedGoal) {
	ChapterGoals = {Make<TGoalCombo>(5), Make<TGoalBoss>(0), nullptr};
	ChapterGoalCount = 2;
	SaveData->chapterMaxCombo = 9;
	SaveData->chapterBossDefeated = 0;
	auto dialog = CreateGoalsDialog(0);
	auto& display = *dialog->goalsDisplay;
	// An assertion that stops the test, because both labels are dereferenced below.
	ASSERT_TRUE(display.goal1Label && display.goal2Label);
	EXPECT_FALSE(display.goal3Label);
	EXPECT_EQ(display.goal1Label->Text, ChapterGoals[0]->GetGoalString());
	EXPECT_FLOAT_EQ(display.goal1Label->X, display.goal2Label->X) << "the labels line up";
	EXPECT_GT(display.goal2Label->Y, display.goal1Label->Y);
	EXPECT_EQ(display.Draw(), 1);
	// The first call uses up the pending burst and leaves the index at -1, so the second call
	// returns 0.
	EXPECT_EQ(display.ShowGoalCompleteEffect(), 1) << "the reached goal's burst is pending";
	EXPECT_EQ(display.completedGoalIndex, -1);
	EXPECT_EQ(display.ShowGoalCompleteEffect(), 0);
	EXPECT_EQ(display.Draw(), 1);
	dialog->Kill();
}

} // namespace
