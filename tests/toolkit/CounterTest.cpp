// Countdowns and their list, and the sine oscillator: what they report on which tick of the logic clock.

#include "toolkit/Counter.h"
#include "toolkit/SineCounter.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "tests/support/World.h"

#include <cmath>

namespace {

class CounterTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		LogicDelta = 1.0f;
	}
};

TEST_F(CounterTest, ReportsRunningOutOnExactlyOneTick) {
	auto counter = TCounter::Create(100, 1); // 20 ticks
	EXPECT_EQ(counter->CounterLength, 20);
	std::vector<int> reports;
	for (int tick = 1; tick <= 40; tick++)
		if (counter->Manage()) reports.push_back(tick);
	EXPECT_EQ(reports, std::vector<int>{20});
	EXPECT_EQ(counter->Active, 0);
	EXPECT_EQ(counter->Counter, 0);

	// Fractional deltas count by their share of a tick.
	counter->Activate();
	LogicDelta = 0.5f;
	int ticks = 0;
	while (!counter->Manage())
		ticks++;
	EXPECT_EQ(ticks + 1, 40);

	// A counter of no length starts empty and never reports.
	auto empty = TCounter::Create(0, 1);
	EXPECT_EQ(empty->Manage(), 0);
	EXPECT_EQ(empty->GetRatio(), 0.0f);
}

TEST_F(CounterTest, RatioRunsFromOneToZero) {
	auto counter = TCounter::Create(100, 1);
	EXPECT_FLOAT_EQ(counter->GetRatio(), 1.0f);
	for (int i = 0; i < 5; i++)
		counter->Manage();
	EXPECT_FLOAT_EQ(counter->GetRatio(), 0.75f);
	counter->Stop(0);
	EXPECT_EQ(counter->Active, 0);
	EXPECT_FLOAT_EQ(counter->GetRatio(), 0.75f);
}

TEST_F(CounterTest, ListDropsTheCountersThatRanOutWhenAsked) {
	TCounterList list;
	auto plain = list.AddNew(50);
	auto carrying = list.AddNewWithValue(100, 42);
	EXPECT_EQ(carrying->value, 42);
	EXPECT_EQ(carrying->Active, 1);
	for (int tick = 0; tick < 9; tick++)
		list.Manage(1);
	EXPECT_EQ(list.size(), 2u);
	list.Manage(1); // the first one runs out on this tick
	ASSERT_EQ(list.size(), 1u);
	auto left = std::dynamic_pointer_cast<TCounterWithValue>(list.front());
	ASSERT_NE(left, nullptr);
	EXPECT_EQ(left->value, 42);
	// Without remove a counter that ran out stays in the list.
	for (int tick = 0; tick < 10; tick++)
		list.Manage(0);
	EXPECT_EQ(list.size(), 1u);
	EXPECT_EQ(carrying->Active, 0);
	EXPECT_EQ(plain->Active, 0);
}

TEST_F(CounterTest, SineCounterWrapsWithoutAJump) {
	auto sine = TSineCounter::Create(0, 360, 2, 0);
	sine->SetCounter(356);
	sine->Manage();
	EXPECT_NEAR(sine->ratio, std::sin(358 * M_PI / 180), 1e-6);
	sine->Manage();
	EXPECT_FLOAT_EQ(sine->Counter, 0.0f);
	EXPECT_NEAR(sine->ratio, 0.0, 1e-6);

	auto backwards = TSineCounter::Create(0, 360, -5, 0);
	EXPECT_EQ(backwards->Manage(), 1);
	EXPECT_FLOAT_EQ(backwards->Counter, 355.0f);

	// A step longer than the range still lands inside it.
	auto fast = TSineCounter::Create(0, 360, 1000, 0);
	for (int i = 0; i < 10; i++) {
		fast->Manage();
		EXPECT_GE(fast->Counter, 0.0f);
		EXPECT_LT(fast->Counter, 360.0f);
	}
	EXPECT_FLOAT_EQ(fast->Counter, std::fmod(10000.0f, 360.0f));
}

TEST_F(CounterTest, RunOnceSineCounterStopsAtItsEnd) {
	auto sine = TSineCounter::Create(0, 90, 40, 1);
	EXPECT_EQ(sine->Manage(), 1);
	EXPECT_EQ(sine->Manage(), 1);
	EXPECT_EQ(sine->Manage(), 1);
	EXPECT_FLOAT_EQ(sine->Counter, 90.0f);
	EXPECT_FLOAT_EQ(sine->ratio, 1.0f);
	EXPECT_EQ(sine->Active, 0);
	EXPECT_EQ(sine->Manage(), 0);
	sine->Reset();
	EXPECT_EQ(sine->Counter, 0.0f);
	EXPECT_EQ(sine->ratio, 0.0f);
}

} // namespace
