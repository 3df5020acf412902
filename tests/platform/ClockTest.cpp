/*
 * Under an installed FakeClock, Delay and Advance move Millisecs by exact amounts; after
 * SetClock(nullptr), Delay no longer touches the fake and time passes again.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(ClockTest, AnInstalledClockTakesOverUntilRemoved) {
	FakeClock fake(1000);
	SetClock(&fake);
	EXPECT_EQ(Millisecs(), 1000);
	Delay(250);
	EXPECT_EQ(Millisecs(), 1250);
	fake.Advance(5);
	EXPECT_EQ(Millisecs(), 1255);
	SetClock(nullptr);
	EXPECT_EQ(fake.Millisecs(), 1255);

	int64_t before = Millisecs();
	Delay(20);
	EXPECT_GE(Millisecs() - before, 20);
}

} // namespace
} // namespace plat
