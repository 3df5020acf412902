#include "platform/SteamService.h"

#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

void ExpectNoClient() {
	EXPECT_EQ(OpenSteam(480), -1);
	EXPECT_EQ(ReadSteam(), "");
	EXPECT_EQ(GetSteamAchievement("BeatNormal"), 0);
	SetSteamAchievement("BeatNormal");
	StoreSteamStats();
	CloseSteam();
}

// The library built beside the program finds no client; without it the calls answer the same way.
TEST(SteamTest, AnswersAsALibraryThatFindsNoClient) {
	ASSERT_TRUE(LoadSteamLibrary(KARNWYTH_GAME_DIR));
	ExpectNoClient();
	test::TempDir empty;
	EXPECT_FALSE(LoadSteamLibrary(empty.Path()));
	ExpectNoClient();
}

} // namespace
} // namespace plat
