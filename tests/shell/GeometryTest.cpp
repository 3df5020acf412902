/*
 * Pins down what happens at the borders of the shape tests, where the functions differ on purpose
 * of their callers' view of touching. Plain rectangles that share an edge are apart, while rotated
 * ones that touch count as overlapping. Segments whose ends meet do cross.
 */
#include "shell/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, RectsSharingAnEdgeDoNotOverlap) {
	// The first rectangle ends at x = 10, where the second begins.
	EXPECT_FALSE(RectsOverlap(0, 0, 10, 10, 10, 0, 10, 10));
	EXPECT_TRUE(RectsOverlap(0, 0, 10, 10, 9, 9, 10, 10));
	EXPECT_FALSE(RectsOverlap(0, 0, 10, 10, 0, 10, 10, 10));
}

TEST(Geometry, PointInRotatedRectOwnsOnlyItsLowerEdges) {
	// The position is the centre: 10 x 10 around 0 spans -5 to 5, with -5 inside and 5 outside.
	EXPECT_TRUE(PointInRotatedRect(-5, -5, 0, 0, 10, 10, 0));
	EXPECT_FALSE(PointInRotatedRect(5, 0, 0, 0, 10, 10, 0));
	EXPECT_FALSE(PointInRotatedRect(0, 5, 0, 0, 10, 10, 0));
	// A 20 x 2 bar turned by 90 degrees stands upright.
	EXPECT_TRUE(PointInRotatedRect(0, 9, 0, 0, 20, 2, 90));
	EXPECT_FALSE(PointInRotatedRect(9, 0, 0, 0, 20, 2, 90));
}

TEST(Geometry, RotatedRectsOverlap) {
	struct Case {
		const char* what;
		float x1, y1, w1, h1, a1, x2, y2, w2, h2, a2;
		int overlap;
	};
	// Positions are centres here too, so squares of 10 at 0 and 10 meet at 5. The diamond reaches
	// 7.07: a square at 13 starts at 8, one at 11 starts at 6.
	const Case cases[] = {
	    {"touching at a corner", 0, 0, 10, 10, 0, 10, 10, 10, 10, 0, 1},
	    {"touching along an edge", 0, 0, 10, 10, 0, 10, 0, 10, 10, 0, 1},
	    {"apart", 0, 0, 10, 10, 0, 20, 0, 10, 10, 0, 0},
	    {"small inside large", 0, 0, 100, 100, 0, 5, 5, 10, 10, 30, 1},
	    {"large around small", 5, 5, 10, 10, 30, 0, 0, 100, 100, 0, 1},
	    {"coinciding", 0, 0, 10, 10, 0, 0, 0, 10, 10, 0, 1},
	    // Turned by 45 degrees the diamond's corner reaches 7.07 from its centre, short of the other square.
	    {"diamond beside a square", 0, 0, 10, 10, 45, 13, 0, 10, 10, 0, 0},
	    {"diamond reaching a square", 0, 0, 10, 10, 45, 11, 0, 10, 10, 0, 1},
	};
	for (const Case& c : cases)
		EXPECT_EQ(RotatedRectsOverlap(c.x1, c.y1, c.w1, c.h1, c.a1, c.x2, c.y2, c.w2, c.h2, c.a2), c.overlap) << c.what;
}

TEST(Geometry, SegmentIntersection) {
	auto crossing = SegmentIntersection(0, 0, 10, 10, 0, 10, 10, 0);
	ASSERT_TRUE(crossing);
	EXPECT_DOUBLE_EQ(crossing->x, 5);
	EXPECT_DOUBLE_EQ(crossing->y, 5);
	EXPECT_FALSE(SegmentIntersection(0, 0, 10, 0, 0, 1, 10, 1)); // parallel
	EXPECT_FALSE(SegmentIntersection(0, 0, 4, 4, 0, 10, 10, 0)); // would cross beyond the end
	EXPECT_TRUE(SegmentIntersection(0, 0, 5, 5, 5, 5, 10, 0));   // ends meet
}

} // namespace
