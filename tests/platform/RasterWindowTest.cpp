// The rasteriser's window as the desktop treats it: resized from outside between frames, it goes on showing the last
// frame it finished until the next one, drawn at the new size, is ready.

#include "platform/Graphics.h"
#include "platform/SdlRenderer.h"
#include "platform/WindowProbe.h"

#include <gtest/gtest.h>

namespace {

class RasterWindowTest : public ::testing::Test {
protected:
	void SetUp() override {
		plat::detail::PreferRenderer(plat::RendererKind::Raster);
		plat::UseSdlBackend();
		ASSERT_TRUE(plat::Graphics(64, 48)) << "no headless window (SDL_VIDEODRIVER=offscreen)";
		ASSERT_STREQ(plat::CurrentRenderer().Name(), "raster");
	}
	void TearDown() override {
		plat::EndGraphics();
		plat::detail::PreferRenderer(plat::RendererKind::Best);
	}
	// A frame of the game: the whole window cleared to one colour, then presented.
	static void Frame(int r, int g, int b) {
		plat::SetClsColor(r, g, b);
		plat::Cls();
		plat::Flip(0);
	}
	static uint32_t Shown(int x, int y) {
		const plat::PixmapPtr shown = plat::detail::ShownPixels();
		return shown && x < shown->width && y < shown->height ? shown->Get(x, y) & 0xFFFFFFu : 0xDEADu;
	}
};

} // namespace

// The frame shown right after a resize is the one finished before it, not black; the next shows the frame drawn at
// the new size over the whole window. Larger and smaller alike.
TEST_F(RasterWindowTest, AWindowResizedFromOutsideShowsTheLastFrameUntilTheNext) {
	struct Size {
		int w, h;
	};
	for (const Size size : {Size{80, 60}, Size{40, 30}}) {
		Frame(200, 40, 40);
		Frame(200, 40, 40);
		ASSERT_EQ(Shown(10, 10), 0xC82828u) << "a steady frame";
		plat::detail::ResizeWindowFromOutside(size.w, size.h);
		Frame(200, 40, 40);
		EXPECT_EQ(Shown(10, 10), 0xC82828u) << "the frame after the resize to " << size.w << "x" << size.h;
		Frame(200, 40, 40);
		EXPECT_EQ(Shown(size.w - 1, size.h - 1), 0xC82828u) << "the frame drawn at " << size.w << "x" << size.h;
	}
}
