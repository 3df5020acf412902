/*
 * Checks how a start judges the last run from marker files in the user folder. Each case lays down
 * settings and markers, starts the game, and looks at the display mode, messages, error log and
 * settings. A last test gets there through a real fatal error.
 */
#include "shell/Game.h"

#include "shell/ErrorReport.h"
#include "shell/TextHelpers.h"
#include "tests/support/World.h"

namespace {

struct CrashCase {
	const char* what;
	bool folderExists;
	bool goodExit;
	bool iniChanged;
	bool windowed;
	bool settingsReset;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const CrashCase& c, std::ostream* out) {
	*out << c.what;
}

class CrashMarkersTest : public WorldTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashMarkersTest, StartAfterTheLastRun) {
	const CrashCase& c = GetParam();
	if (c.folderExists) {
		WriteUserFile("karnwyth.ini", "Full Screen=1\r\nMusic Volume=30\r\nProfile Name=Ann\r\n");
		if (c.goodExit) WriteUserFile("GoodExit.dat", "");
		if (c.iniChanged) WriteUserFile("inichanged.dat", "");
	}
	StartGame();

	// The start uses up both markers, so neither can speak for a later run.
	EXPECT_FALSE(UserFileExists("GoodExit.dat"));
	EXPECT_FALSE(UserFileExists("inichanged.dat"));
	EXPECT_EQ(Game->UseWindowedModeAfterCrash, c.windowed ? 2 : 1);
	EXPECT_EQ(Game->FullScreen, c.windowed ? 0 : 1);
	const std::string notice = "Starting in Windowed mode due to incorrect shutdown.";
	if (c.windowed) {
		EXPECT_EQ(messages, (std::vector<std::string>{notice}));
		EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), (std::vector<std::string>{notice}));
	} else {
		EXPECT_TRUE(messages.empty());
	}
	if (c.folderExists) {
		// 30 came from the file, so 100 shows a reset; the profile name outlives it.
		EXPECT_EQ(Game->MusicVolume, c.settingsReset ? 100 : 30);
		EXPECT_EQ(Game->ProfileName, "Ann");
	}
}

// A missing GoodExit.dat counts as a crash only if the folder exists, and inichanged.dat resets
// settings only after a crash.
INSTANTIATE_TEST_SUITE_P(Markers, CrashMarkersTest,
                         ::testing::Values(CrashCase{"fresh", false, false, false, false, false},
                                           CrashCase{"clean", true, true, false, false, false},
                                           CrashCase{"cleanAfterAChange", true, true, true, false, false},
                                           CrashCase{"crashed", true, false, false, true, false},
                                           CrashCase{"crashedAfterAChange", true, false, true, true, true}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.what); });

TEST_F(WorldTest, AFatalErrorLeavesNoCleanExitMarkerSoTheNextStartIsWindowed) {
	StartGame();
	EXPECT_THROW(ShowError("Error loading bitmap x.png", 1, 1), TFatalError);
	// The first start made the user folder, so the second finds it without a clean-exit marker.
	Game = nullptr;
	StartGame();
	EXPECT_EQ(Game->FullScreen, 0);
	EXPECT_EQ(SplitLines(ReadUserFile("karnwyth.ini"))[1], "FULL SCREEN=0");
}

} // namespace
