// Images: animation strips cut into frames, masked images, handles, flags and sub-pixmaps.

#include "platform/Image.h"

#include <gtest/gtest.h>

namespace {

// A picture of cols x rows cells of w x h, each filled with its own index in the blue channel.
plat::Pixmap Grid(int cols, int rows, int w, int h) {
	// Red and green hold the position inside the cell, so a wrongly cut frame shows in any pixel.
	// In a 3 x 2 grid of 4 x 5 cells, pixel (5, 6) has red 1, green 1 and blue 4.
	plat::Pixmap pixmap(cols * w, rows * h);
	for (int y = 0; y < pixmap.height; ++y)
		for (int x = 0; x < pixmap.width; ++x)
			pixmap.Set(x, y, plat::ARGB(255, x % w, y % h, (y / h) * cols + x / w));
	return pixmap;
}

// Restores the module switches a test changes.
class ImageTest : public ::testing::Test {
  protected:
	// These switches outlive a single test, and this runs even after a failed assertion, so the
	// next test starts from the same settings.
	void TearDown() override {
		plat::AutoMidHandle(false);
		plat::AutoImageFlags(plat::FILTEREDIMAGE);
		plat::SetMaskColor(0, 0, 0);
	}
};

} // namespace

TEST_F(ImageTest, StripFramesAreCutLeftToRightThenDown) {
	const plat::Pixmap grid = Grid(3, 2, 4, 5);
	// Skips one cell and takes four, so frame f shows cell f + 1, and the third frame begins the
	// second row.
	const plat::ImagePtr image = plat::LoadAnimImage(grid, 4, 5, 1, 4, 0);
	ASSERT_TRUE(image);
	EXPECT_EQ(image->width, 4);
	EXPECT_EQ(image->height, 5);
	ASSERT_EQ(image->FrameCount(), 4);
	for (int f = 0; f < 4; ++f) {
		const plat::Pixmap& frame = image->frames[static_cast<size_t>(f)];
		EXPECT_EQ(frame.width, 4);
		EXPECT_EQ(frame.Get(0, 0) & 0xFF, static_cast<uint32_t>(f + 1)) << "frame " << f;
		// The far corner shows that the whole cell was copied, not just its start.
		EXPECT_EQ(frame.Get(3, 4), plat::ARGB(255, 3, 4, f + 1));
	}
}

TEST_F(ImageTest, StripsAskingForMoreThanThePictureHoldsAreRefused) {
	const plat::Pixmap grid = Grid(3, 2, 4, 5);
	EXPECT_TRUE(plat::LoadAnimImage(grid, 4, 5, 0, 6, 0));
	// The six cells would hold six frames, but not after skipping the first.
	EXPECT_FALSE(plat::LoadAnimImage(grid, 4, 5, 1, 6, 0));
	EXPECT_FALSE(plat::LoadAnimImage(grid, 5, 5, 0, 5, 0)); // 12 / 5 leaves only two whole columns
	EXPECT_FALSE(plat::LoadAnimImage(grid, 0, 5, 0, 1, 0));
	EXPECT_FALSE(plat::LoadAnimImage(grid, 4, 5, 0, 0, 0));
	EXPECT_FALSE(plat::LoadAnimImage("no/such/strip.png", 4, 5, 0, 1, 0));
}

TEST_F(ImageTest, MaskedImagesMakeTheMaskColourTransparent) {
	plat::Pixmap pixmap(3, 1);
	pixmap.pixels = {0xFF000000u, 0xFFFF00FFu, 0xFF102030u};
	const plat::ImagePtr plain = plat::LoadImage(pixmap, 0);
	const plat::ImagePtr blackMasked = plat::LoadImage(pixmap, plat::MASKEDIMAGE);
	// The mask colour counts at the time of loading: the image masked with black before this call
	// keeps its result.
	plat::SetMaskColor(255, 0, 255);
	const plat::ImagePtr pinkMasked = plat::LoadImage(pixmap, plat::MASKEDIMAGE);
	EXPECT_EQ(plain->frames[0].pixels, pixmap.pixels);
	// Masking clears only the alpha of matching pixels; the pink one below keeps its colour as
	// 0x00FF00FF.
	EXPECT_EQ(blackMasked->frames[0].pixels, (std::vector<uint32_t>{0x00000000u, 0xFFFF00FFu, 0xFF102030u}));
	EXPECT_EQ(pinkMasked->frames[0].pixels, (std::vector<uint32_t>{0xFF000000u, 0x00FF00FFu, 0xFF102030u}));
}

TEST_F(ImageTest, FlagsHandlesAndIdentity) {
	plat::AutoImageFlags(plat::FILTEREDIMAGE | plat::MIPMAPPEDIMAGE);
	// No flags are passed, so the automatic ones apply. Flags given explicitly, as for the second
	// image, replace them instead of adding to them.
	const plat::ImagePtr a = plat::CreateImage(10, 7, 2);
	ASSERT_TRUE(a);
	EXPECT_EQ(a->flags, plat::FILTEREDIMAGE | plat::MIPMAPPEDIMAGE);
	EXPECT_EQ(a->handleX, 0);
	EXPECT_EQ(a->frames[1].pixels, std::vector<uint32_t>(70, 0u));

	plat::AutoMidHandle(true);
	const plat::ImagePtr b = plat::CreateImage(10, 7, 1, plat::DYNAMICIMAGE);
	EXPECT_EQ(b->flags, plat::DYNAMICIMAGE);
	// The automatic handle is exactly half the size, so an odd height of 7 gives 3.5 without
	// rounding.
	EXPECT_FLOAT_EQ(b->handleX, 5);
	EXPECT_FLOAT_EQ(b->handleY, 3.5f);
	EXPECT_NE(a->id, b->id);

	plat::SetImageHandle(*b, 1, 2);
	EXPECT_FLOAT_EQ(b->handleX, 1);
	const uint64_t before = b->version;
	plat::ImageChanged(*b);
	EXPECT_GT(b->version, before);
	EXPECT_FALSE(plat::CreateImage(0, 5));
}

TEST_F(ImageTest, WindowCopiesAndClipsToThePixmap) {
	const plat::Pixmap grid = Grid(1, 1, 6, 4);
	const plat::Pixmap inside = grid.Window(2, 1, 3, 2);
	EXPECT_EQ(inside.width, 3);
	EXPECT_EQ(inside.height, 2);
	EXPECT_EQ(inside.Get(0, 0), grid.Get(2, 1));
	EXPECT_EQ(inside.Get(2, 1), grid.Get(4, 2));
	// Columns -2 to 2 keep 0 to 2, and rows 3 to 11 keep only row 3. The copy starts at the first
	// pixel inside the picture, without padding for the part cut off.
	const plat::Pixmap clipped = grid.Window(-2, 3, 5, 9);
	EXPECT_EQ(clipped.width, 3);
	EXPECT_EQ(clipped.height, 1);
	EXPECT_EQ(clipped.Get(0, 0), grid.Get(0, 3));
	// A window wholly outside gives an empty pixmap.
	EXPECT_EQ(grid.Window(10, 10, 2, 2).pixels.size(), 0u);
}
