#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace plat {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// Presents `count` frames, each `apart` after the moment the pacer allowed the one before; how long the pacer
// held each frame back, and the moments it allowed.
struct Run {
	std::vector<Clock::duration> waits;
	std::vector<Clock::time_point> allowed;
};
Run Present(FramePacer& pacer, Clock::time_point& now, Clock::duration apart, int count, int refreshHz = 50) {
	Run run;
	for (int i = 0; i < count; i++) {
		now += apart;
		const Clock::time_point allowed = pacer.AfterPresent(now, refreshHz);
		run.waits.push_back(allowed - now);
		run.allowed.push_back(allowed);
		now = std::max(now, allowed);
	}
	return run;
}

TEST(FramePacerTest, PresentsThatWaitForTheDisplayAreLeftAlone) {
	FramePacer pacer;
	Clock::time_point now{};
	// 50 Hz: a present every 20 ms, or late ones, as a display that honours the wait gives them.
	for (Clock::duration apart : {20ms, 19ms, 40ms, 21ms})
		for (Clock::duration wait : Present(pacer, now, apart, 50).waits)
			EXPECT_EQ(wait, 0ms);
	EXPECT_FALSE(pacer.Pacing());
	// Some quick presents among them (a driver that queues a frame or two ahead) are not enough either.
	Present(pacer, now, 1ms, FramePacer::QUICK_PRESENTS_TO_PACE - 1);
	Present(pacer, now, 20ms, 1);
	Present(pacer, now, 1ms, FramePacer::QUICK_PRESENTS_TO_PACE - 1);
	EXPECT_FALSE(pacer.Pacing());
}

TEST(FramePacerTest, PresentsThatDoNotWaitArePacedToTheRefresh) {
	FramePacer pacer;
	Clock::time_point now{};
	Present(pacer, now, 1ms, FramePacer::QUICK_PRESENTS_TO_PACE);
	EXPECT_FALSE(pacer.Pacing()) << "the first present has none before it";
	Present(pacer, now, 1ms, 1);
	ASSERT_TRUE(pacer.Pacing());
	const Clock::time_point start = now;
	auto allowed = Present(pacer, now, 1ms, 100).allowed;
	for (size_t i = 1; i < allowed.size(); i++)
		EXPECT_EQ(allowed[i] - allowed[i - 1], 20ms) << i;
	EXPECT_NEAR(std::chrono::duration<double>(now - start).count(), 2.0, 0.03);

	// A frame that takes long is not followed by a burst of quick ones to catch up.
	now += 500ms;
	auto after = Present(pacer, now, 1ms, 3).allowed;
	EXPECT_EQ(after[1] - after[0], 20ms);
	EXPECT_EQ(after[2] - after[1], 20ms);

	// An unknown refresh rate counts as 60 Hz; a present without the wait forgets the pacing.
	auto unknown = Present(pacer, now, 1ms, 2, 0).allowed;
	EXPECT_NEAR(std::chrono::duration<double>(unknown[1] - unknown[0]).count(), 1.0 / 60, 1e-6);
	pacer.Reset();
	EXPECT_FALSE(pacer.Pacing());
	EXPECT_EQ(pacer.AfterPresent(now + 1ms, 50), now + 1ms);
}

} // namespace
} // namespace plat
