// The logical screen drawn for real into a headless display (SDL_VIDEODRIVER=offscreen) and read back: a picture
// that fills the logical screen covers exactly the area between the bars, which stay black, in a 4:3 window, a
// 16:9 window and one wider than 16:9. The pictures are written for a look into the folder that
// KARNWYTH_SCREENSHOT_DIR names, when it names one.

#include "tests/support/DisplayFixture.h"

#include "campaign/StoryMode.h"

#include <cstdlib>
#include <string>

namespace {

class LetterboxTest : public DisplayTest {
protected:
	void SetUp() override {
		DisplayTest::SetUp();
		plat::UseSdlBackend();
	}
	void TearDown() override {
		plat::EndGraphics();
		DisplayTest::TearDown();
	}
	// A borderless window of the desktop's size, as full screen would be, with the logical screen filled white
	// and the frame read back before it is shown.
	plat::PixmapPtr DrawWhiteLogicalScreen(int desktopWidth, int desktopHeight, const std::string& name) {
		SetDesktop(desktopWidth, desktopHeight);
		Game->FullScreen = 0;
		Game->BorderlessWindow = 1;
		Game->GraphicsCreate(0);
		if (Game->NeedsCLSWidescreen()) Game->CLSWidescreen();
		plat::ResetDrawState();
		plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
		auto picture = plat::GrabBackBuffer();
		const char* keep = std::getenv("KARNWYTH_SCREENSHOT_DIR");
		if (picture && keep) plat::SavePixmapPNG(*picture, std::string(keep) + "/letterbox-" + name + ".png");
		plat::Flip(0);
		return picture;
	}
	static bool White(const plat::Pixmap& p, int x, int y) { return (p.Get(x, y) & 0xFFFFFF) == 0xFFFFFF; }
	static bool Black(const plat::Pixmap& p, int x, int y) { return (p.Get(x, y) & 0xFFFFFF) == 0; }
};

TEST_F(LetterboxTest, AFourByThreeWindowHasBarsAboveAndBelow) {
	auto p = DrawWhiteLogicalScreen(1024, 768, "4x3");
	ASSERT_TRUE(p);
	ASSERT_EQ(p->width, 1024);
	ASSERT_EQ(p->height, 768);
	for (int x : {0, 512, 1023}) {
		EXPECT_TRUE(Black(*p, x, 0) && Black(*p, x, 94)) << x;
		EXPECT_TRUE(White(*p, x, 97) && White(*p, x, 384) && White(*p, x, 670)) << x;
		EXPECT_TRUE(Black(*p, x, 673) && Black(*p, x, 767)) << x;
	}
}

TEST_F(LetterboxTest, ASixteenByNineWindowIsFilled) {
	auto p = DrawWhiteLogicalScreen(1280, 720, "16x9");
	ASSERT_TRUE(p);
	for (int x : {1, 640, 1278})
		for (int y : {0, 360, 719})
			EXPECT_TRUE(White(*p, x, y)) << x << "," << y;
}

TEST_F(LetterboxTest, AWiderWindowHasBarsLeftAndRight) {
	auto p = DrawWhiteLogicalScreen(1280, 480, "8x3");
	ASSERT_TRUE(p);
	for (int y : {0, 240, 479}) {
		EXPECT_TRUE(Black(*p, 0, y) && Black(*p, 211, y)) << y;
		EXPECT_TRUE(White(*p, 215, y) && White(*p, 640, y) && White(*p, 1064, y)) << y;
		EXPECT_TRUE(Black(*p, 1068, y) && Black(*p, 1279, y)) << y;
	}
}

// A story scene's black bars run on over the side borders of a letterboxed window: the borders are painted white
// first, so only the bars' rows turn black there.
TEST_F(LetterboxTest, AStorySceneWidensItsBarsOverTheBorders) {
	SetDesktop(1280, 480);
	Game->FullScreen = 0;
	Game->BorderlessWindow = 1;
	Game->GraphicsCreate(0);
	ASSERT_TRUE(Game->NeedsCLSWidescreen());
	Game->ResetVRViewport();
	plat::ResetDrawState();
	plat::DrawRect(0, 0, plat::VirtualResolutionWidth(), plat::VirtualResolutionHeight());
	Game->RestoreVRViewPort();
	if (!StoryMode) StoryMode = std::make_shared<TStoryMode>();
	StoryMode->Draw();
	auto p = plat::GrabBackBuffer();
	ASSERT_TRUE(p);
	const char* keep = std::getenv("KARNWYTH_SCREENSHOT_DIR");
	if (keep) plat::SavePixmapPNG(*p, std::string(keep) + "/letterbox-story.png");
	// The picture is 853 x 480 in the middle of the window; a 65-pixel bar is 29 window pixels high.
	for (int x : {0, 100, 640, 1180, 1279}) {
		EXPECT_TRUE(Black(*p, x, 5) && Black(*p, x, 474)) << x;
		EXPECT_TRUE(White(*p, x, 240)) << x;
	}
	plat::Flip(0);
}

} // namespace
