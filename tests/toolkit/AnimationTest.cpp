// Multi-phase animations driven tick by tick: phase chains, cycles, ping-pong and the ratios read from them.

#include "toolkit/Animation.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "tests/support/World.h"

#include <cmath>
#include <vector>

namespace {

class AnimationTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		LogicDelta = 1.0f;
	}
	// The ticks (1-based) on which Manage reported a phase end, over `ticks` ticks.
	static std::vector<int> EndTicks(TAnimation& animation, int ticks) {
		std::vector<int> ends;
		for (int tick = 1; tick <= ticks; tick++)
			if (animation.Manage()) ends.push_back(tick);
		return ends;
	}
};

TEST_F(AnimationTest, OnePhaseEndsOnItsLastTick) {
	auto animation = TAnimation::Create(300, 0, 0, 0, 0);
	EXPECT_EQ(animation->Manage(), 0); // nothing runs before Start
	animation->Start();
	EXPECT_EQ(EndTicks(*animation, 100), std::vector<int>{60});
	EXPECT_EQ(animation->Active, 0);
	EXPECT_EQ(animation->Finished, 1);

	// Left active it rests at its end and reports the end on every later tick.
	auto resting = TAnimation::Create(300, 1, 0, 0, 0);
	resting->Start();
	EXPECT_EQ(EndTicks(*resting, 62), (std::vector<int>{60, 61, 62}));
	EXPECT_EQ(resting->Active, 1);
	EXPECT_EQ(resting->Counter, 0);
}

TEST_F(AnimationTest, PhasesRunInOrderAfterTheEmptyFirstPhase) {
	// The usual use: an empty phase 0, then the phases that matter, numbered from 1.
	auto animation = TAnimation::Create(0, 0, 0, 0, 0);
	animation->AddPhase(50);  // 10 ticks
	animation->AddPhase(100); // 20 ticks
	animation->Start();
	std::vector<int> phases;
	for (int tick = 1; tick <= 31; tick++)
		if (animation->Manage()) phases.push_back(animation->CurrentPhase);
	EXPECT_EQ(phases, (std::vector<int>{1, 2, 0}));
	EXPECT_EQ(animation->Finished, 1);

	// Inserting puts the new phase in place and moves the rest up.
	auto inserted = TAnimation::Create(50, 0, 0, 0, 0);
	inserted->AddPhase(100);
	inserted->InsertPhase(25, 1);
	EXPECT_EQ(inserted->TotalPhases, 3);
	EXPECT_FLOAT_EQ(inserted->Length[1], 5.0f);
	EXPECT_FLOAT_EQ(inserted->Length[2], 20.0f);
}

TEST_F(AnimationTest, MoreThanFiftyPhasesAllRun) {
	auto animation = TAnimation::Create(0, 0, 0, 0, 0);
	for (int i = 0; i < 80; i++)
		animation->AddPhase(5); // one tick each
	animation->Start();
	EXPECT_EQ(EndTicks(*animation, 100).size(), 81u);
	EXPECT_EQ(animation->Finished, 1);
}

TEST_F(AnimationTest, CyclesEndAfterTheirPassCountOrNever) {
	auto counted = TAnimation::Create(50, 0, 0, 1, 0);
	counted->LoopTotal = 3;
	counted->Start();
	EXPECT_EQ(EndTicks(*counted, 100), (std::vector<int>{10, 20, 30}));
	EXPECT_EQ(counted->Finished, 1);
	EXPECT_EQ(counted->Active, 0);

	auto endless = TAnimation::Create(50, 0, 0, 1, 0);
	endless->Start();
	EXPECT_EQ(EndTicks(*endless, 1000).size(), 100u);
	EXPECT_EQ(endless->Finished, 0);
	EXPECT_EQ(endless->Active, 1);
}

TEST_F(AnimationTest, PingPongRunsBackWithTheCounterRunningUp) {
	auto animation = TAnimation::Create(50, 0, 0, 1, 1); // phase 0: 10 ticks
	animation->AddPhase(100);                            // phase 1: 20 ticks
	animation->Start();
	struct Step {
		int phase, reverse;
	};
	std::vector<Step> steps;
	for (int tick = 0; tick < 100 && steps.size() < 5; tick++)
		if (animation->Manage()) steps.push_back({animation->CurrentPhase, animation->Reverse});
	ASSERT_EQ(steps.size(), 5u);
	// Forwards into phase 1, turned round on phase 1, back into phase 0, forwards again on phase 0.
	EXPECT_EQ(steps[0].phase, 1);
	EXPECT_EQ(steps[0].reverse, 0);
	EXPECT_EQ(steps[1].phase, 1);
	EXPECT_EQ(steps[1].reverse, 1);
	EXPECT_EQ(steps[2].phase, 0);
	EXPECT_EQ(steps[2].reverse, 1);
	EXPECT_EQ(steps[3].phase, 0);
	EXPECT_EQ(steps[3].reverse, 0);
	EXPECT_EQ(steps[4].phase, 1);
	EXPECT_EQ(steps[4].reverse, 0);

	// Without Cycle the first forward pass is the whole run.
	auto once = TAnimation::Create(50, 0, 0, 0, 1);
	once->AddPhase(100);
	once->Start();
	EXPECT_EQ(EndTicks(*once, 100), (std::vector<int>{10, 30}));
	EXPECT_EQ(once->Finished, 1);
}

TEST_F(AnimationTest, StopFinishesOrStartsTheNextPass) {
	auto single = TAnimation::Create(0, 0, 0, 0, 0);
	single->AddPhase(100);
	single->Start();
	single->Manage();
	single->Stop();
	EXPECT_EQ(single->Active, 0);
	EXPECT_EQ(single->Finished, 1);

	auto cycling = TAnimation::Create(100, 0, 0, 1, 0);
	cycling->Start();
	for (int i = 0; i < 5; i++)
		cycling->Manage();
	cycling->Stop();
	EXPECT_EQ(cycling->Active, 1);
	EXPECT_EQ(cycling->CurrentPhase, 0);
	EXPECT_FLOAT_EQ(cycling->Counter, 20.0f);
	EXPECT_EQ(cycling->LoopCount, 1);
}

TEST_F(AnimationTest, StartTakesTheLengthOfThePhaseItStandsOn) {
	auto animation = TAnimation::Create(50, 1, 0, 0, 0);
	animation->AddPhase(500);
	animation->Start();
	EXPECT_EQ(EndTicks(*animation, 110), (std::vector<int>{10, 110}));
	// Resting on its last phase (500 ms), a reset starts phase 0 with the counter of the phase it stood on.
	animation->Reset();
	EXPECT_EQ(animation->CurrentPhase, 0);
	EXPECT_FLOAT_EQ(animation->Counter, 100.0f);
	// A fresh start stands on phase 0 and takes its own length; a positive counter is kept.
	auto fresh = TAnimation::Create(50, 0, 0, 0, 0);
	fresh->AddPhase(500);
	fresh->Start();
	EXPECT_FLOAT_EQ(fresh->Counter, 10.0f);
	fresh->Counter = 3;
	fresh->Start();
	EXPECT_FLOAT_EQ(fresh->Counter, 3.0f);
}

TEST_F(AnimationTest, RatiosFollowTheCounter) {
	auto down = TAnimation::Create(100, 0, 0, 0, 0);
	down->Start();
	EXPECT_FLOAT_EQ(down->GetRatio(), 1.0f);
	for (int i = 0; i < 5; i++)
		down->Manage();
	EXPECT_FLOAT_EQ(down->GetRatio(), 0.75f);
	EXPECT_FLOAT_EQ(down->GetRatioInv(), 0.25f);
	EXPECT_NEAR(down->GetRatioSine(), std::sin(0.75 * M_PI / 2), 1e-6);
	EXPECT_NEAR(down->GetRatioInvSine(), std::sin(0.25 * M_PI / 2), 1e-6);
	EXPECT_NEAR(down->GetRatioSine180(), 0.5 + std::sin(0.25 * M_PI) / 2, 1e-6);
	EXPECT_EQ(down->GetAnimFrame(4), 1); // frames advance as the counter runs down

	auto up = TAnimation::Create(100, 0, 1, 0, 0);
	up->Start();
	for (int i = 0; i < 5; i++)
		up->Manage();
	EXPECT_FLOAT_EQ(up->GetRatio(), 0.25f);
	EXPECT_EQ(up->GetAnimFrame(4), 1);
	EXPECT_EQ(up->GetAnimFrameProper(4), 2);

	// An empty phase has a ratio, not a division by zero.
	auto empty = TAnimation::Create(0, 0, 0, 0, 0);
	EXPECT_EQ(empty->GetRatio(), 0.0f);
	EXPECT_EQ(empty->GetAnimFrame(4), 3);
	empty->Start();
	EXPECT_EQ(empty->Manage(), 1); // finishes on its first tick
	EXPECT_EQ(empty->Active, 0);
}

} // namespace
