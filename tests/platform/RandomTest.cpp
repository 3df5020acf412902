/*
 * Checks the integer generator against sequences worked out by hand, and the floating-point one by
 * its properties alone: it repeats after reseeding, keeps to half-open ranges and leaves the
 * integer state untouched. Both generators hold global state, so each test seeds what it draws
 * from.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace plat {
namespace {

// Expected values worked out from state = state * 214013 + 2531011 (mod 2^32), value = (state >> 16) & 0x7FFF.
// For seed 12345: 12345 * 214013 + 2531011 = 2644521496, >> 16 = 40352, & 0x7FFF = 7584.
TEST(RandomTest, Rand15FollowsTheFixedSequence) {
	struct Case {
		uint32_t seed;
		std::vector<int> values;
		uint32_t stateAfter;
	};
	const Case cases[] = {
	    {0, {38, 7719, 21238, 2437, 8855, 11797}, 773150046u},
	    {1, {41, 18467, 6334, 26500, 19169, 15724}, 1030492215u},
	    {12345, {7584, 19164, 25795, 22125, 5828, 23405}, 3681394607u},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.seed);
		SeedRand15(c.seed);
		// The seed is the state itself, unmixed, and reading it draws nothing.
		EXPECT_EQ(Rand15State(), c.seed);
		std::vector<int> values;
		for (size_t i = 0; i < c.values.size(); ++i)
			values.push_back(Rand15());
		EXPECT_EQ(values, c.values);
		EXPECT_EQ(Rand15State(), c.stateAfter);
	}
}

TEST(RandomTest, FloatGeneratorIsSeededApartFromTheIntegerOne) {
	SeedRand15(7);
	SeedRndFloat(99);
	std::vector<double> first;
	for (int i = 0; i < 5; ++i)
		first.push_back(RndDouble());
	EXPECT_EQ(Rand15State(), 7u);

	SeedRndFloat(99);
	// An integer draw between reseeding and replay must not shift the float sequence.
	Rand15();
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(RndDouble(), first[i]);
	SeedRndFloat(100);
	EXPECT_NE(RndDouble(), first[0]);
}

TEST(RandomTest, FloatsStayInTheirRangeAndSpreadOverIt) {
	SeedRndFloat(0);
	double sum = 0;
	std::set<int> tenths;
	for (int i = 0; i < 20000; ++i) {
		double d = RndDouble();
		ASSERT_GE(d, 0.0);
		ASSERT_LT(d, 1.0);
		sum += d;
		// Truncation gives bucket 0 to 9, as 0.37 gives 3.
		tenths.insert(static_cast<int>(d * 10));
		double r = Rnd(-5, -2);
		ASSERT_GE(r, -5);
		ASSERT_LT(r, -2);
		float f = RndFloat(0.25f, 0.5f);
		ASSERT_GE(f, 0.25f);
		ASSERT_LT(f, 0.5f);
	}
	// The mean of 20000 independent uniform draws strays by about 0.29 / sqrt(20000) = 0.002, a
	// tenth of this tolerance.
	EXPECT_NEAR(sum / 20000, 0.5, 0.02);
	EXPECT_EQ(tenths.size(), 10u);
	// An empty range returns its bound, though the upper end is otherwise excluded.
	EXPECT_EQ(Rnd(3, 3), 3);
	EXPECT_EQ(RndFloat(2, 2), 2);
}

} // namespace
} // namespace plat
