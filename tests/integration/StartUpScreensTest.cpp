// The real program's start as a player sees it, headless and under a virtual X server: the splashes, the loading
// screen waiting with its "Continue" button, Esc on to the title, and a close request there out through the exit
// screen.
// Screenshots of the loading screen and the title are compared by their brightness where each draws its parts.

#include "platform/Image.h"
#include "tests/integration/ProgramFixture.h"

#include <algorithm>

namespace {

// The percentage of a rectangle's pixels that are bright: lettering and lit parts rather than the night behind.
double Brightness(const plat::Pixmap& picture, int x, int y, int w, int h) {
	int bright = 0;
	for (int row = y; row < y + h; row++)
		for (int column = x; column < x + w; column++) {
			uint32_t c = picture.Get(column, row);
			bright += std::max({(c >> 16) & 255, (c >> 8) & 255, c & 255}) >= 150;
		}
	return 100.0 * bright / (w * h);
}

class StartUpScreensTest : public ProgramTest {
protected:
	// Runs a returning player's program to the title (Esc leaves the waiting loading screen) and closes it there as
	// the desktop would; true when it ended cleanly with both screenshots.
	bool RunToTheTitle(const std::string& videoDriver, const std::vector<std::string>& wrapper = {}) {
		RememberedPlayer();
		int status = -1;
		for (int attempt = 0; attempt < 3; attempt++) {
			const pid_t game = Start({"--screenshot-at", "screen:loading:5", home + "/loading.png", "--screenshot-at",
			                          "screen:title:5", home + "/title.png", "--escape-after", "100"},
			                         videoDriver, wrapper);
			if (WaitForFile(home + "/title.png", game)) {
				RequestClose(game);
				status = Wait(game);
			}
			if (status == 0 || !VirtualScreenFailed()) break;
		}
		EXPECT_EQ(status, 0) << Read(lastOutput);
		loading = plat::LoadPixmap(home + "/loading.png");
		title = plat::LoadPixmap(home + "/title.png");
		return status == 0 && loading && title;
	}
	// The picture area of a screenshot: the 16:9 logical screen letterboxed into the window.
	void ExpectTheLoadingScreenAndTheTitle(int width, int height) {
		ASSERT_EQ(loading->width, width);
		ASSERT_EQ(title->height, height);
		int pictureHeight = width * 9 / 16, top = (height - pictureHeight) / 2;
		auto area = [&](const plat::Pixmap& p, double x0, double y0, double x1, double y1) {
			return Brightness(p, static_cast<int>(x0 * width), top + static_cast<int>(y0 * pictureHeight),
			                  static_cast<int>((x1 - x0) * width), static_cast<int>((y1 - y0) * pictureHeight));
		};
		// The loading screen's button lies across the bottom; the title's name stands in the upper middle.
		EXPECT_GT(area(*loading, 0.45, 0.91, 0.55, 0.95), area(*title, 0.45, 0.91, 0.55, 0.95) + 5);
		EXPECT_GT(area(*title, 0.36, 0.19, 0.64, 0.28), area(*loading, 0.36, 0.19, 0.64, 0.28) + 5);
		// Neither is a dark or half-faded frame: the moon shines on both.
		EXPECT_GT(area(*loading, 0, 0, 1, 1), 0.3);
		EXPECT_GT(area(*title, 0, 0, 1, 1), 0.3);
	}
	plat::PixmapPtr loading, title;
};

TEST_F(StartUpScreensTest, HeadlessTheSplashesAndTheLoadingScreenLeadToTheTitle) {
	ASSERT_TRUE(RunToTheTitle("offscreen"));
	ExpectTheLoadingScreenAndTheTitle(1024, 768);
	EXPECT_TRUE(std::filesystem::exists(userFolder + "GoodExit.dat"));
}

TEST_F(StartUpScreensTest, UnderAVirtualXServerTheSplashesAndTheLoadingScreenLeadToTheTitle) {
	if (!VirtualScreenInstalled()) GTEST_SKIP() << "Xvfb is not installed";
	ASSERT_TRUE(RunToTheTitle("x11", OnVirtualScreen("-screen 0 1600x900x24")));
	ExpectTheLoadingScreenAndTheTitle(1600, 900);
}

} // namespace
