// The real program's display, headless and under a virtual X server: it opens in the configured mode, and the
// paused picture, centred on the logical screen, shows on a screenshot at the one scale that keeps the logical
// screen undistorted, with bars where the display is taller or wider than 16:9.

#include "platform/Image.h"
#include "tests/integration/ProgramFixture.h"
#include "tests/support/World.h"

#include <algorithm>
#include <cmath>

namespace {

// The area of the pixels at least this bright; a lone pixel (the pointer's) does not count.
struct LitArea {
	int left = 0, top = 0, right = 0, bottom = 0;
};

constexpr int LIT = 48;

LitArea LitBox(const plat::Pixmap& p, bool premultiply) {
	auto lit = [&](int x, int y) {
		uint32_t c = p.Get(x, y);
		int brightest = std::max({(c >> 16) & 255, (c >> 8) & 255, c & 255});
		return (premultiply ? brightest * static_cast<int>(c >> 24) / 255 : brightest) >= LIT;
	};
	std::vector<int> rows(static_cast<size_t>(p.height)), columns(static_cast<size_t>(p.width));
	for (int y = 0; y < p.height; y++)
		for (int x = 0; x < p.width; x++)
			if (lit(x, y)) {
				rows[static_cast<size_t>(y)]++;
				columns[static_cast<size_t>(x)]++;
			}
	LitArea box{p.width, p.height, -1, -1};
	for (int y = 0; y < p.height; y++)
		for (int x = 0; x < p.width; x++)
			if (lit(x, y) && rows[static_cast<size_t>(y)] > 2 && columns[static_cast<size_t>(x)] > 2) {
				box.left = std::min(box.left, x);
				box.top = std::min(box.top, y);
				box.right = std::max(box.right, x);
				box.bottom = std::max(box.bottom, y);
			}
	return box;
}

class DisplayProgramTest : public ProgramTest {
protected:
	// Runs the program until it has paused and saved a screenshot; what the pause added to the screen, or null: the
	// screenshot brightened by the paused picture against one taken before the pause, darker pixels counting as
	// black, so that the screen behind the picture drops out. A virtual X server started at the same moment as
	// another one may pick the same display and fail, so that start is tried again.
	plat::PixmapPtr PausedScreenshot(const std::string& videoDriver, const std::vector<std::string>& wrapper = {}) {
		std::string before = home + "/before.png";
		const int status =
		    RunRetryingTheVirtualScreen({"--no-splashes", "--screenshot-at", "2", before, "--pause-after", "3",
		                                 "--screenshot-after", "12", "--frames", "16"},
		                                videoDriver, wrapper);
		EXPECT_EQ(status, 0) << Read(lastOutput);
		auto unpaused = plat::LoadPixmap(before);
		std::error_code error;
		for (const auto& entry : std::filesystem::directory_iterator(userFolder, error))
			if (entry.path().string().ends_with("screenshot.png")) {
				auto paused = plat::LoadPixmap(entry.path().string());
				if (!paused || !unpaused || paused->width != unpaused->width) return paused;
				for (size_t i = 0; i < paused->pixels.size(); i++) {
					uint32_t now = paused->pixels[i], was = unpaused->pixels[i], added = 0xFF000000u;
					for (int shift : {0, 8, 16}) {
						int gain = static_cast<int>((now >> shift) & 255) - static_cast<int>((was >> shift) & 255);
						added |= static_cast<uint32_t>(std::max(gain, 0)) << shift;
					}
					paused->pixels[i] = added;
				}
				return paused;
			}
		return nullptr;
	}
	static std::vector<std::string> VirtualScreen(int width, int height) {
		return OnVirtualScreen("-screen 0 " + std::to_string(width) + "x" + std::to_string(height) + "x24");
	}
	static bool HaveVirtualScreen() { return VirtualScreenInstalled(); }

	// The paused picture is drawn at the centre of the logical screen, at the scale of the window's width over the
	// logical width on both axes.
	static void ExpectUndistortedAndCentred(const plat::Pixmap& shot, int width, int height) {
		ASSERT_EQ(shot.width, width);
		ASSERT_EQ(shot.height, height);
		auto source = plat::LoadPixmap(KARNWYTH_GAME_DIR "/data/graphics/BigText/paused.png");
		ASSERT_TRUE(source);
		LitArea picture = LitBox(*source, true), shown = LitBox(shot, false);
		const double scale = width / 1920.0;
		auto expect = [&](int pictureEdge, int pictureSize, int screenCentre) {
			return screenCentre + (pictureEdge - pictureSize / 2.0) * scale;
		};
		EXPECT_NEAR(shown.left, expect(picture.left, source->width, width / 2), 3);
		EXPECT_NEAR(shown.right, expect(picture.right, source->width, width / 2), 3);
		EXPECT_NEAR(shown.top, expect(picture.top, source->height, height / 2), 3);
		EXPECT_NEAR(shown.bottom, expect(picture.bottom, source->height, height / 2), 3);
	}
};

TEST_F(DisplayProgramTest, HeadlessFullScreenLetterboxesTheFourByThreeDesktop) {
	// The headless video driver's desktop is 1024 x 768.
	RememberedPlayer();
	auto shot = PausedScreenshot("offscreen");
	ASSERT_TRUE(shot);
	ExpectUndistortedAndCentred(*shot, 1024, 768);
}

TEST_F(DisplayProgramTest, FullScreenOnFiveByFourAndSixteenByNineDisplays) {
	if (!HaveVirtualScreen()) GTEST_SKIP() << "Xvfb is not installed";
	RememberedPlayer();
	auto fiveByFour = PausedScreenshot("x11", VirtualScreen(1280, 1024));
	ASSERT_TRUE(fiveByFour);
	ExpectUndistortedAndCentred(*fiveByFour, 1280, 1024);
	std::filesystem::remove_all(home);
	RememberedPlayer();

	auto sixteenByNine = PausedScreenshot("x11", VirtualScreen(1600, 900));
	ASSERT_TRUE(sixteenByNine);
	ExpectUndistortedAndCentred(*sixteenByNine, 1600, 900);
}

TEST_F(DisplayProgramTest, AFramedOrBorderlessWindowAsTheSettingsSay) {
	if (!HaveVirtualScreen()) GTEST_SKIP() << "Xvfb is not installed";
	RememberedPlayer("Full Screen=0\r\nBorderless Window=0\r\n");
	auto framed = PausedScreenshot("x11", VirtualScreen(1280, 1024));
	ASSERT_TRUE(framed);
	ExpectUndistortedAndCentred(*framed, 1280, 720);
	std::filesystem::remove_all(home);

	RememberedPlayer("Full Screen=0\r\nBorderless Window=1\r\n");
	auto borderless = PausedScreenshot("x11", VirtualScreen(1280, 1024));
	ASSERT_TRUE(borderless);
	ExpectUndistortedAndCentred(*borderless, 1280, 1024);
	EXPECT_NE(Read(userFolder + "karnwyth.ini").find("BORDERLESS WINDOW=1\r\n"), std::string::npos);
}

TEST_F(DisplayProgramTest, AfterABadEndTheNoticeIsAnsweredAndTheGameRunsInAWindowToAGoodEnd) {
	// A run that ended without "GoodExit.dat" in a settings folder that exists: the next start shows a system
	// notice before any window and waits for it to be answered, as a player does, with Return on the box.
	if (!HaveVirtualScreen() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
		GTEST_SKIP() << "Xvfb or xdotool is not installed";
	RememberedPlayer("Full Screen=1\r\n");
	std::filesystem::remove(userFolder + "GoodExit.dat");
	// The game's own window is titled with its version; the notice only with the program's name.
	const std::string answerTheNotice = R"("$@" & game=$!
while kill -0 $game 2>/dev/null; do
	box=$(xdotool search --onlyvisible --name '^karnwyth$' 2>/dev/null | head -n 1)
	if [ -n "$box" ] && xdotool windowfocus --sync "$box" key Return; then echo "notice answered"; break; fi
	sleep 0.1
done
wait $game)";
	auto wrapper = VirtualScreen(1920, 1080);
	wrapper.insert(wrapper.end(), {"sh", "-c", answerTheNotice, "sh"});
	const int status = Run({"--no-splashes", "--screenshot-after", "12", "--frames", "16"}, "x11", wrapper);
	const std::string output = Read(lastOutput);
	EXPECT_EQ(status, 0) << output;
	EXPECT_NE(output.find("notice answered"), std::string::npos) << output;
	EXPECT_NE(Read(userFolder + "ErrorLog.txt").find("Starting in Windowed mode due to incorrect shutdown."),
	          std::string::npos);
	EXPECT_NE(Read(userFolder + "karnwyth.ini").find("FULL SCREEN=0\r\n"), std::string::npos);
	EXPECT_TRUE(std::filesystem::exists(userFolder + "GoodExit.dat"));
	// The largest listed 16:9 window that leaves room for a frame and a task bar on the 1920 x 1080 desktop.
	plat::PixmapPtr shot;
	std::error_code error;
	for (const auto& entry : std::filesystem::directory_iterator(userFolder, error))
		if (entry.path().string().ends_with("screenshot.png")) shot = plat::LoadPixmap(entry.path().string());
	ASSERT_TRUE(shot);
	EXPECT_EQ(shot->width, 1600);
	EXPECT_EQ(shot->height, 900);
}

// The game's window destroyed from outside while the display stays, as another program or a desktop that fails does
// it: on the title, in a window and in full screen, drawn by either renderer, the game ends as a close ends it, its log
// says why, and a second start gets past the single-copy lock to its first picture. A game that hangs is found by a
// wait of a minute, which a working game never comes near: it ends within the next frame.
TEST_F(DisplayProgramTest, AWindowDestroyedFromOutsideEndsTheGameAsACloseAndASecondStartRuns) {
	if (!HaveVirtualScreen() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
		GTEST_SKIP() << "Xvfb or xdotool is not installed";
	// A process that has ended but is not yet waited for still answers kill -0: a live one has a state other than Z.
	// The shell may reap it at any moment, after which it has no state at all.
	const std::string destroyTheWindow =
	    R"(live() { state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' /proc/$1/status 2>/dev/null); [ -n "$state" ] && [ "$state" != Z ]; }
"$@" & game=$!
while [ ! -f "$HOME/title.png" ]; do
	live $game || { echo "the game ended before the title"; exit 0; }
	sleep 0.1
done
window=$(xdotool search --name '^Karnwyth V' | head -n 1)
xdotool windowclose "$window" && echo "window destroyed"
tenths=0
while live $game && [ $tenths -lt 600 ]; do sleep 0.1; tenths=$((tenths + 1)); done
if live $game; then echo "the game hung"; else wait $game; echo "the game ended with $?"; fi
[ -f "$HOME/Documents/Brimhallow/Karnwyth/GoodExit.dat" ] && echo "it ended cleanly"
"$1" --no-splashes --screenshot-at flip:1 "$HOME/second.png" >/dev/null 2>&1 & second=$!
while live $second && [ ! -f "$HOME/second.png" ]; do sleep 0.1; done
[ -f "$HOME/second.png" ] && echo "the second start ran"
kill $second 2>/dev/null
wait $second
kill -9 $game 2>/dev/null
exit 0)";
	struct Case {
		const char* renderer;
		const char* settings;
	};
	for (const Case& c : {Case{"opengl", "Full Screen=1\r\n"}, Case{"opengl", "Full Screen=0\r\n"},
	                      Case{"raster", "Full Screen=1\r\n"}, Case{"raster", "Full Screen=0\r\n"}}) {
		SCOPED_TRACE(std::string(c.renderer) + ", " + c.settings);
		RememberedPlayer(c.settings);
		extraEnvironment = {std::string("KARNWYTH_RENDERER=") + c.renderer};
		auto wrapper = VirtualScreen(1920, 1080);
		wrapper.insert(wrapper.end(), {"sh", "-c", destroyTheWindow, "sh"});
		// Esc leaves the loading screen, which waits for its "Continue", for the title.
		const int status = RunRetryingTheVirtualScreen(
		    {"--no-splashes", "--escape-after", "100", "--screenshot-at", "screen:title:5", home + "/title.png"}, "x11",
		    wrapper);
		const std::string output = Read(lastOutput);
		EXPECT_EQ(status, 0) << output;
		EXPECT_NE(output.find("window destroyed"), std::string::npos) << output;
		EXPECT_NE(output.find("the game ended with 0"), std::string::npos) << output;
		EXPECT_NE(output.find("it ended cleanly"), std::string::npos) << output;
		EXPECT_NE(output.find("the second start ran"), std::string::npos) << output;
		EXPECT_EQ(ErrorLogMessages(Read(userFolder + "ErrorLog.txt")),
		          std::vector<std::string>{"The game's window was closed from outside."});
		std::filesystem::remove_all(home);
	}
}

} // namespace
