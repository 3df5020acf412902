// The renderer picked in the environment, as a player starts the program with it: each named renderer is the one that
// opens, shows the loading screen, reaches the screen through OpenGL or not as it should, and the game leaves cleanly;
// a value not understood keeps the default and says so in one line of the error log.

#include "tests/integration/ProgramFixture.h"
#include "tests/support/World.h"

#include "platform/Image.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

TEST_F(ProgramTest, EachRendererNamedInTheEnvironmentShowsTheGame) {
	const bool virtualScreen = VirtualScreenInstalled();
	const struct {
		const char* renderer;
		const char* videoDriver;
		std::string opened;
	} cases[] = {
	    {"opengl", "offscreen", "sdl-opengl, shown through OpenGL, OpenGL loaded"},
	    // The escapes from a broken OpenGL driver never start it, on a desktop's display either.
	    {"raster", "offscreen", "raster, shown without OpenGL, OpenGL not loaded"},
	    {"software", "offscreen", "sdl-software, shown without OpenGL, OpenGL not loaded"},
	    {"software", "x11", "sdl-software, shown without OpenGL, OpenGL not loaded"},
	};
	for (const auto& c : cases) {
		if (std::string(c.videoDriver) == "x11" && !virtualScreen) continue;
		const std::string run = std::string(c.renderer) + " on " + c.videoDriver;
		extraEnvironment = {std::string("KARNWYTH_RENDERER=") + c.renderer, "KARNWYTH_AVX2=off"};
		const std::string shot = home + "/" + c.renderer + "-" + c.videoDriver + ".png";
		const std::string note = home + "/" + c.renderer + "-" + c.videoDriver + ".txt";
		const std::vector<std::string> wrapper = std::string(c.videoDriver) == "x11"
		                                             ? OnVirtualScreen()
		                                             : std::vector<std::string>{};
		const int status = RunRetryingTheVirtualScreen(
		    {"--no-splashes", "--frames", "40", "--screenshot-at", "bar:1", shot, "--display-note", note},
		    c.videoDriver, wrapper);
		ASSERT_EQ(status, 0) << run << ": " << Read(lastOutput);
		EXPECT_EQ(Read(note), c.opened + "\n") << run;
		EXPECT_FALSE(fs::exists(userFolder + "ErrorLog.txt")) << run << ": " << Read(userFolder + "ErrorLog.txt");
		const plat::PixmapPtr picture = plat::LoadPixmap(shot);
		ASSERT_TRUE(picture) << run;
		// The loading screen's picture, not a window left black.
		EXPECT_GT(std::count_if(picture->pixels.begin(), picture->pixels.end(),
		                        [](uint32_t p) { return (p & 0x00FFFFFFu) != 0; }),
		          static_cast<long>(picture->pixels.size() / 2))
		    << run;
	}
}

TEST_F(ProgramTest, AnUnknownRendererValueIsLoggedOnceAndTheGameRunsOn) {
	extraEnvironment = {"KARNWYTH_RENDERER=vulkan", "KARNWYTH_AVX2=maybe"};
	ASSERT_EQ(Run({"--no-splashes", "--frames", "40"}), 0) << Read(lastOutput);
	EXPECT_EQ(ErrorLogMessages(Read(userFolder + "ErrorLog.txt")),
	          (std::vector<std::string>{"KARNWYTH_AVX2=maybe is not understood and is ignored",
	                                    "KARNWYTH_RENDERER=vulkan is not understood and is ignored"}));
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
}

} // namespace
