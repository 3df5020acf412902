// The renderer picked in the environment, as a player starts the program with it: each named renderer shows the
// loading screen and the game leaves cleanly; a value not understood keeps the default and says so in one line of
// the error log.

#include "tests/integration/ProgramFixture.h"
#include "tests/support/World.h"

#include "platform/Image.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

TEST_F(ProgramTest, EachRendererNamedInTheEnvironmentShowsTheGame) {
	for (const char* renderer : {"opengl", "raster", "software"}) {
		extraEnvironment = {std::string("KARNWYTH_RENDERER=") + renderer, "KARNWYTH_AVX2=off"};
		const std::string shot = home + "/" + renderer + ".png";
		ASSERT_EQ(Run({"--no-splashes", "--frames", "40", "--screenshot-at", "bar:1", shot}), 0) << Read(lastOutput);
		EXPECT_FALSE(fs::exists(userFolder + "ErrorLog.txt")) << renderer << ": " << Read(userFolder + "ErrorLog.txt");
		const plat::PixmapPtr picture = plat::LoadPixmap(shot);
		ASSERT_TRUE(picture) << renderer;
		// The loading screen's picture, not a window left black.
		EXPECT_GT(std::count_if(picture->pixels.begin(), picture->pixels.end(),
		                        [](uint32_t p) { return (p & 0x00FFFFFFu) != 0; }),
		          static_cast<long>(picture->pixels.size() / 2))
		    << renderer;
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
