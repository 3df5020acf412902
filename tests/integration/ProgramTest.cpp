// The real program, run headless in a temporary HOME: it starts, writes its settings and crash markers, runs its
// loop and leaves through its exit paths; a second copy ends silently; a fatal error is shown, logged and ends it.

#include "tests/integration/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ProgramTest, StartsRunsAndLeavesOnAWindowClose) {
	ASSERT_EQ(Run({"--frames", "30"}), 0) << Read(lastOutput);
	std::string settings = Read(userFolder + "karnwyth.ini");
	EXPECT_EQ(settings.rfind("VERSION NO=1.00\r\nFULL SCREEN=1\r\nWIDESCREEN=1\r\n", 0), 0u) << settings;
	EXPECT_NE(settings.find("CUSTOM MOUSE POINTER=1\r\n"), std::string::npos);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
	EXPECT_FALSE(fs::exists(userFolder + "inichanged.dat"));
	EXPECT_TRUE(fs::is_directory(userFolder + "profiles"));
	EXPECT_EQ(Read(userFolder + "logfile.xml"), "<xml>\r\n");
	EXPECT_FALSE(fs::exists(userFolder + "ErrorLog.txt"));

	// The clean exit is seen, and the marker is taken back, by the next start.
	ASSERT_EQ(Run({"--frames", "5"}), 0);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
	EXPECT_FALSE(fs::exists(userFolder + "ErrorLog.txt"));
}

TEST_F(ProgramTest, LeavesThroughTheExitKey) {
	ASSERT_EQ(Run({"--escape-after", "10"}), 0) << Read(lastOutput);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
}

TEST_F(ProgramTest, ASecondCopyEndsSilentlyAndASignalEndsTheFirstCleanly) {
	pid_t first = Start({});
	ASSERT_TRUE(WaitForFile(userFolder + "logfile.xml"));
	std::string firstOutput = lastOutput;
	fs::remove(userFolder + "logfile.xml");

	ASSERT_EQ(Run({"--frames", "5"}), 0);
	EXPECT_EQ(Read(lastOutput), "");
	EXPECT_FALSE(fs::exists(userFolder + "logfile.xml"));

	// Events that arrive while the program is still starting (its splashes and loading screen) are dropped with the
	// rest of the start-up's input, so the request is repeated until the running loop sees it.
	int status = -1;
	for (int attempt = 0; attempt < 250 && status == -1; attempt++) {
		kill(first, SIGTERM);
		std::this_thread::sleep_for(std::chrono::milliseconds(200));
		status = Finished(first);
	}
	EXPECT_EQ(status, 0) << Read(firstOutput);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
}

TEST_F(ProgramTest, AFatalErrorIsShownLoggedAndEndsWithoutTheCleanExitMarker) {
	// A video driver that does not exist lists no display mode at all.
	EXPECT_NE(Run({"--frames", "5"}, "no-such-driver"), 0);
	std::string message = "No 3D Hardware Found (could not count graphics modes.)";
	EXPECT_NE(Read(lastOutput).find(message), std::string::npos) << Read(lastOutput);
	std::string log = Read(userFolder + "ErrorLog.txt");
	EXPECT_EQ(log.rfind(std::string(57, '-') + "\r\nDate: ", 0), 0u) << log;
	EXPECT_NE(log.find("\r\n" + message), std::string::npos) << log;
	EXPECT_FALSE(fs::exists(userFolder + "GoodExit.dat"));

	// So the next start falls back to a window and says why.
	ASSERT_EQ(Run({"--frames", "5"}), 0) << Read(lastOutput);
	EXPECT_NE(Read(userFolder + "ErrorLog.txt").find("Starting in Windowed mode due to incorrect shutdown."),
	          std::string::npos);
	EXPECT_NE(Read(userFolder + "karnwyth.ini").find("FULL SCREEN=0\r\n"), std::string::npos);
}

} // namespace
