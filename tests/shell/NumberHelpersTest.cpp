/*
 * Checks small numeric helpers against worked values, with weight on the edges: halves, negative
 * numbers, zero and a range of one value.
 */
#include "shell/NumberHelpers.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(NumberHelpers, RoundToIntRoundsHalvesUp) {
	struct Case {
		double x;
		int value;
	};
	// Halves go towards plus infinity, as with floor(x + 0.5): -2.5 gives floor(-2.0) = -2, while
	// -2.51 gives floor(-2.01) = -3.
	for (const Case& c : {Case{2.5, 3}, Case{-2.5, -2}, Case{2.49, 2}, Case{-2.51, -3}, Case{0.0, 0}, Case{-0.4, 0}})
		EXPECT_EQ(RoundToInt(c.x), c.value) << c.x;
}

TEST(NumberHelpers, RoundDecimalsRoundsHalvesAwayFromZero) {
	// 2.125 is exact in binary, so it is a true half and not a value just beside one.
	EXPECT_DOUBLE_EQ(RoundDecimals(2.125, 2), 2.13);
	EXPECT_DOUBLE_EQ(RoundDecimals(-2.125, 2), -2.13);
	EXPECT_DOUBLE_EQ(RoundDecimals(7.0, 0), 7.0);
}

TEST(NumberHelpers, RandomIntFollowsTheFifteenBitGenerator) {
	// min + r mod (max - min + 1), r the generator's next value.
	plat::SeedRand15(12345);
	int r1 = plat::Rand15(), r2 = plat::Rand15();
	// The same seed again makes RandomInt draw r1 and then r2; the range -5 to 5 holds 11 values.
	plat::SeedRand15(12345);
	EXPECT_EQ(RandomInt(1, 100), 1 + r1 % 100);
	EXPECT_EQ(RandomInt(-5, 5), -5 + r2 % 11);

	std::set<int> seen;
	for (int i = 0; i < 2000; i++) {
		int value = RandomInt(0, 6);
		ASSERT_GE(value, 0);
		ASSERT_LE(value, 6);
		seen.insert(value);
	}
	EXPECT_EQ(seen.size(), 7u);
	EXPECT_EQ(RandomInt(4, 4), 4);
}

TEST(NumberHelpers, SmallNumberRules) {
	EXPECT_EQ(NextPowerOf2(0), 1);
	EXPECT_EQ(NextPowerOf2(64), 64);
	EXPECT_EQ(NextPowerOf2(65), 128);
	EXPECT_EQ(ClampInt(5, 0, 5), 5);
	EXPECT_EQ(ClampInt(-1, 0, 5), 0);
	int percent = 150;
	ClampPercent(percent);
	EXPECT_EQ(percent, 100);
	// 99 * 4 / 100 is 3.96, cut to frame 3; 150 lies past the end and stays on the last frame. A
	// last argument of 0 runs the frames backwards, so 0 gives 3.
	EXPECT_EQ(CalcAnimFrame(0, 100, 4, 1), 0);
	EXPECT_EQ(CalcAnimFrame(99, 100, 4, 1), 3);
	EXPECT_EQ(CalcAnimFrame(150, 100, 4, 1), 3);
	EXPECT_EQ(CalcAnimFrame(0, 100, 4, 0), 3);
	EXPECT_FLOAT_EQ(SineEase(0.5f), 0.5f);
	EXPECT_NEAR(SineEase(1.0f), 1.0f, 1e-6);
	EXPECT_FLOAT_EQ(HertzToMS(200), 5.0f);
}

} // namespace
