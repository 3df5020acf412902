// Pixel-exact collision under the current scale and rotation and the images' handles, directly and through the
// collision layers.

#include "platform/Graphics.h"

#include <gtest/gtest.h>

namespace {

// Every pixel is solid, so a hit depends only on where the square lands.
plat::ImagePtr Square(int size) {
	const plat::ImagePtr image = plat::CreateImage(size, size, 1, 0);
	std::fill(image->frames[0].pixels.begin(), image->frames[0].pixels.end(), 0xFFFFFFFFu);
	return image;
}

// A 20 x 20 frame whose only solid pixels are a one-pixel border.
plat::ImagePtr Border() {
	const plat::ImagePtr image = plat::CreateImage(20, 20, 1, 0);
	for (int i = 0; i < 20; ++i)
		for (int j : {0, 19}) {
			image->frames[0].Set(i, j, 0xFFFFFFFFu);
			image->frames[0].Set(j, i, 0xFFFFFFFFu);
		}
	return image;
}

// Scale, rotation and the collision layers are shared by all callers, so they are reset on both
// sides of each test; otherwise a leftover such as SetScale(0, 1) would spoil the next one.
class GraphicsCollisionTest : public ::testing::Test {
  protected:
	void SetUp() override {
		plat::ResetDrawState();
		plat::ResetCollisions();
	}
	void TearDown() override {
		plat::ResetDrawState();
		plat::ResetCollisions();
	}
};

} // namespace

TEST_F(GraphicsCollisionTest, ImagesCollideWhereSolidPixelsMeet) {
	const plat::ImagePtr square = Square(10), ring = Border();
	// The first image stands at the origin; the second at (x, y).
	const struct {
		const char* name;
		const plat::Image& first;
		const plat::Image& second;
		float x, y;
		bool hit;
	} cases[] = {
	    {"overlapping", *square, *square, 5, 5, true},
	    {"one pixel in", *square, *square, 9, 9, true},
	    {"touching edges", *square, *square, 10, 0, false},
	    {"apart", *square, *square, 30, 0, false},
	    {"inside the ring's hole", *ring, *square, 5, 5, false},
	    {"across the ring's border", *ring, *square, 5, 15, true},
	};
	// A 10-pixel square covers 0 to 9, so a second one at (9, 9) shares just that pixel and one at
	// x = 10 shares none. In the ring, the square at (5, 5) covers 5 to 14, within the hole of 1
	// to 18; at y = 15 it crosses row 19.
	for (const auto& c : cases)
		EXPECT_EQ(plat::ImagesCollide(c.first, 0, 0, 0, c.second, c.x, c.y, 0), c.hit) << c.name;
	EXPECT_FALSE(plat::ImagesCollide(*square, 0, 0, 1, *square, 0, 0, 0)) << "a missing frame collides with nothing";
}

TEST_F(GraphicsCollisionTest, HandlesScaleAndRotationPlaceTheImages) {
	const plat::ImagePtr a = Square(10), b = Square(10);
	EXPECT_FALSE(plat::ImagesCollide(*a, 0, 0, 0, *b, 12, 0, 0));
	plat::SetImageHandle(*b, 5, 5);
	EXPECT_TRUE(plat::ImagesCollide(*a, 0, 0, 0, *b, 12, 5, 0)) << "mid handle moves it left by half";
	plat::SetImageHandle(*b, 0, 0);
	plat::SetScale(1.5f, 1.5f);
	EXPECT_TRUE(plat::ImagesCollide(*a, 0, 0, 0, *b, 14, 0, 0)) << "scaled, the first reaches to 15";
	plat::SetScale(1, 1);
	// Turned 45 degrees about their centres, squares become diamonds reaching 7.07 along the axes.
	plat::MidHandleImage(*a);
	plat::MidHandleImage(*b);
	// Unturned, each square reaches 5 from its centre, so 13 apart is a miss and (8, 8) a hit.
	// Turned, the tips reach 7.07 each, 14.14 together, which spans 13; the diagonal distance
	// 11.31 now exceeds the 5 + 5 between facing edges.
	EXPECT_FALSE(plat::ImagesCollide(*a, 0, 0, 0, *b, 13, 0, 0));
	EXPECT_TRUE(plat::ImagesCollide(*a, 0, 0, 0, *b, 8, 8, 0));
	plat::SetRotation(45);
	EXPECT_TRUE(plat::ImagesCollide(*a, 0, 0, 0, *b, 13, 0, 0));
	EXPECT_FALSE(plat::ImagesCollide(*a, 0, 0, 0, *b, 8, 8, 0)) << "diagonal neighbours now sit edge to edge";
	plat::SetScale(0, 1);
	EXPECT_FALSE(plat::ImagesCollide(*a, 0, 0, 0, *b, 0, 0, 0)) << "scaled to nothing";
}

TEST_F(GraphicsCollisionTest, LayersReportWhatWasWrittenIntoThem) {
	const plat::ImagePtr tile = Square(10);
	// Only the addresses of these count: they are the ids the layers hand back.
	int first = 0, second = 0, third = 0;
	// Asking about layer 0 reports nothing, so these calls only write; the third overlaps the
	// first and still returns empty.
	EXPECT_TRUE(plat::CollideImage(*tile, 0, 0, 0, 0, 1, &first).empty());
	EXPECT_TRUE(plat::CollideImage(*tile, 100, 0, 0, 0, 1, &second).empty());
	EXPECT_TRUE(plat::CollideImage(*tile, 5, 5, 0, 0, 2, &third).empty());

	// The probe covers x 8 to 17, meeting the first (0 to 9) and the third (5 to 14). It is
	// written to no layer, so later queries do not find it.
	const auto hits = plat::CollideImage(*tile, 8, 0, 0, 1 | 2, 0);
	EXPECT_EQ(hits, (std::vector<const void*>{&first, &third}));
	EXPECT_EQ(plat::CollideImage(*tile, 95, 0, 0, 1, 0), (std::vector<const void*>{&second}));
	EXPECT_TRUE(plat::CollideImage(*tile, 95, 0, 0, 2, 0).empty()) << "only the layers asked about";

	// Clears layer 1 alone; the third image, in layer 2, must still be found.
	plat::ResetCollisions(1);
	EXPECT_TRUE(plat::CollideImage(*tile, 8, 0, 0, 1, 0).empty());
	EXPECT_EQ(plat::CollideImage(*tile, 8, 0, 0, 2, 0).size(), 1u);
}
