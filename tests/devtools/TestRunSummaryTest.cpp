// The test runs' summaries: the averages' rounding, and the lines that divide by a count that may be zero.

#include "devtools/TestRun.h"

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TestRunSummaryTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
	}
	TTestRun run;
};

TEST_F(TestRunSummaryTest, AveragesAreRoundedToOnePlace) {
	struct TCase {
		double value;
		std::string text;
	};
	for (const TCase& c : {TCase{0, "0.0"}, TCase{2.25, "2.3"}, TCase{1.04, "1.0"}, TCase{7.96, "8.0"},
	                       TCase{12.0 / 7.0, "1.7"}}) {
		SCOPED_TRACE(c.value);
		EXPECT_EQ(TTestRun::FormatDecimal(c.value, 1), c.text);
	}
}

// Three duels, all won: the enemy's slot lines are left out and their total reads 0.0; the hero's are averaged
// over the wins. The box gives the win rate.
TEST_F(TestRunSummaryTest, ADuelSummaryWithNoLossLeavesOutTheEnemysStrikes) {
	run.testRunTotal = 3;
	run.DuelTotalPlayerWon = 3;
	run.DuelTotalTurnsTakenWhenWon = 20;
	run.DuelTotalPlayerStrikes = {3, 0, 6, 0};
	testing::internal::CaptureStdout();
	run.PrintTestRunDuelSummary();
	const std::string out = testing::internal::GetCapturedStdout();
	EXPECT_NE(out.find("Total Player Won=3 (100%)\n"), std::string::npos);
	EXPECT_NE(out.find("Average Turns Taken per win=6.7\n"), std::string::npos);
	EXPECT_EQ(out.find("Average Enemy Slot"), std::string::npos);
	EXPECT_NE(out.find("Average Enemy Total Strikes (per win)=0.0\n"), std::string::npos);
	EXPECT_NE(out.find("Average Enemy Health per loss=0.0\n"), std::string::npos);
	EXPECT_NE(out.find("Average Player Slot 2 Strikes (per win)=2.0\n"), std::string::npos);
	EXPECT_NE(out.find("Average Player Total Strikes (per win)=3.0\n"), std::string::npos);
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(), "Test Run Duel Player Won = 100%\r\nAverage Turns Taken per win = 6.7");
}

// A shake still running when the duel ends, as a killing blow leaves one, ends before the summary's box: the box and
// the frames after it are drawn through the whole screen, standing still.
TEST_F(TestRunSummaryTest, TheDuelSummaryEndsARunningShake) {
	ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
	Game->screenShake = 100;
	Game->SetScreenShake(10, -0.1f, 0);
	float x = 0, y = 0;
	for (int tick = 0; tick < 10 && x == 0 && y == 0; ++tick) {
		Game->DoScreenShake();
		plat::GetOrigin(x, y);
	}
	ASSERT_TRUE(x != 0 || y != 0) << "the screen never shook";
	run.testRunTotal = 1;
	run.PrintTestRunDuelSummary();
	for (int tick = 0; tick < 2; ++tick) {
		SCOPED_TRACE(tick ? "a tick later" : "at the box");
		plat::GetOrigin(x, y);
		EXPECT_EQ(x, 0);
		EXPECT_EQ(y, 0);
		int vx = -1, vy = -1, vw = 0, vh = 0;
		plat::GetViewport(vx, vy, vw, vh);
		EXPECT_EQ(vx, 0);
		EXPECT_EQ(vy, 0);
		EXPECT_EQ(vw, 1920);
		EXPECT_EQ(vh, 1080);
		Game->DoScreenShake();
	}
}

// No stock card drawn in any run: the cards per stock card read 0.0 rather than a division by zero.
TEST_F(TestRunSummaryTest, ASolitaireSummaryWithoutStockDrawsReadsZero) {
	run.testRunTotal = 4;
	run.TotalCardsLeft = 6;
	run.TotalCardsPlayed = 80;
	run.TotalPerfects = 1;
	run.TotalStars = 7;
	run.TotalCombo = 22;
	testing::internal::CaptureStdout();
	run.PrintTestRunSummary();
	const std::string out = testing::internal::GetCapturedStdout();
	EXPECT_EQ(out.rfind("##### TEST RUN x4 SUMMARY\n", 0), 0u);
	EXPECT_NE(out.find("Average Cards Removed Per Stock Card=0.0\n"), std::string::npos);
	EXPECT_NE(out.find("Average Playable Card Count=0.0\n"), std::string::npos);
	EXPECT_NE(out.find("Total Cards Removed=80 (av=20.0)\n"), std::string::npos);
	EXPECT_NE(out.find("\n" + std::string(38, '-') + "\n"), std::string::npos);
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(), "Test Run Perfects=1\r\nAverage Cards Left=1.5\r\nAverage Stars=1.8\r\nAverage Combo=5.5");
}

} // namespace
