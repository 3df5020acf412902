// The real program, run headless in a temporary HOME: it starts, writes its settings and crash markers, runs its
// loop and leaves through its exit paths; a second copy ends silently; a fatal error is shown, logged and ends it.

#include "tests/integration/ProgramFixture.h"
#include "tests/support/DisplayNumber.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ProgramTest, StartsRunsAndLeavesOnAWindowClose) {
	ASSERT_EQ(Run({"--no-splashes", "--frames", "30"}), 0) << Read(lastOutput);
	std::string settings = Read(userFolder + "karnwyth.ini");
	EXPECT_EQ(settings.rfind("VERSION NO=1.00\r\nFULL SCREEN=1\r\nWIDESCREEN=1\r\n", 0), 0u) << settings;
	EXPECT_NE(settings.find("CUSTOM MOUSE POINTER=1\r\n"), std::string::npos);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
	EXPECT_FALSE(fs::exists(userFolder + "inichanged.dat"));
	EXPECT_TRUE(fs::is_directory(userFolder + "profiles"));
	EXPECT_EQ(Read(userFolder + "logfile.xml"), "<xml>\r\n");
	EXPECT_FALSE(fs::exists(userFolder + "ErrorLog.txt"));

	// The clean exit is seen, and the marker is taken back, by the next start.
	ASSERT_EQ(Run({"--no-splashes", "--frames", "5"}), 0);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
	EXPECT_FALSE(fs::exists(userFolder + "ErrorLog.txt"));
}

// On a first start Esc takes the waiting loading screen on to the title, which asks the new player's name; closing
// the window there leaves cleanly and makes no profile.
TEST_F(ProgramTest, AFirstPlayerWhoClosesTheGameAtTheNamePromptLeavesCleanlyWithoutAProfile) {
	const std::string title = home + "/title.png";
	pid_t game = Start({"--no-splashes", "--escape-after", "10", "--screenshot-at", "screen:title:5", title});
	ASSERT_TRUE(WaitForFile(title, game)) << Read(lastOutput);
	RequestClose(game);
	ASSERT_EQ(Wait(game), 0) << Read(lastOutput);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
	std::error_code error;
	for (const auto& entry : fs::directory_iterator(userFolder + "profiles", error))
		ADD_FAILURE() << "a profile was made: " << entry.path();
}

// The lock that keeps a second copy out lives in the per-user folder, which every copy the player starts shares: a
// copy started with a runtime folder of its own ends at once and silently too, and touches nothing.
TEST_F(ProgramTest, ASecondCopyEndsSilentlyAndASignalEndsTheFirstCleanly) {
	pid_t first = Start({"--no-splashes"});
	ASSERT_TRUE(WaitForFile(userFolder + "logfile.xml", first));
	std::string firstOutput = lastOutput;
	fs::remove(userFolder + "logfile.xml");

	const std::string otherRuntime = home + "/other-runtime";
	fs::create_directories(otherRuntime);
	for (const std::string& runtime : {home, otherRuntime}) {
		extraEnvironment = {"XDG_RUNTIME_DIR=" + runtime};
		ASSERT_EQ(Run({"--no-splashes", "--frames", "5"}), 0) << runtime;
		EXPECT_EQ(Read(lastOutput), "") << runtime;
		EXPECT_FALSE(fs::exists(userFolder + "logfile.xml")) << runtime;
	}

	// One request is enough, wherever the start-up has got to.
	kill(first, SIGTERM);
	EXPECT_EQ(Wait(first), 0) << Read(firstOutput);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
}

TEST_F(ProgramTest, OneCloseRequestDuringTheSplashesOrTheLoadingEndsTheGameCleanly) {
	// The moments are the game's own: a flip of the first splash's fade, and a step of the loading bar, each marked
	// by the screenshot the game saves there.
	for (const std::string when : {"flip:6", "bar:120"}) {
		const std::string marker = home + "/marker.png";
		pid_t game = Start({"--screenshot-at", when, marker});
		ASSERT_TRUE(WaitForFile(marker, game)) << when << Read(lastOutput);
		kill(game, SIGTERM);
		EXPECT_EQ(Wait(game), 0) << when << Read(lastOutput);
		EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat")) << when;
		EXPECT_FALSE(fs::exists(userFolder + "ErrorLog.txt")) << when;
		// The next start takes the marker back and writes it again only at its own clean exit.
		fs::remove(marker);
	}
}

TEST_F(ProgramTest, ALostDisplayEndsTheGameAtOnceAndTheLogSaysWhy) {
	if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
	// A virtual X server of our own, on the first free display, which it names through the pipe.
	int pipeFds[2];
	ASSERT_EQ(pipe(pipeFds), 0);
	pid_t server = fork();
	if (server == 0) {
		setpgid(0, 0);
		close(pipeFds[0]);
		int quiet = open("/dev/null", O_WRONLY);
		dup2(quiet, 1);
		dup2(quiet, 2);
		std::string fd = std::to_string(pipeFds[1]);
		execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
		       static_cast<char*>(nullptr));
		_exit(127);
	}
	started.push_back(server);
	close(pipeFds[1]);
	const std::string display = ReadDisplayNumber(pipeFds[0]);
	ASSERT_FALSE(display.empty()) << "Xvfb did not start";
	extraEnvironment = {"DISPLAY=:" + display};

	const std::string marker = home + "/loading.png";
	pid_t game = Start({"--no-splashes", "--screenshot-at", "screen:loading:2", marker}, "x11");
	ASSERT_TRUE(WaitForFile(marker, game)) << Read(lastOutput);
	kill(server, SIGKILL);
	waitpid(server, nullptr, 0);
	EXPECT_EQ(Wait(game), 1) << Read(lastOutput);
	EXPECT_EQ(ErrorLogMessages(Read(userFolder + "ErrorLog.txt")),
	          std::vector<std::string>{"The connection to the display was lost."});
	EXPECT_FALSE(fs::exists(userFolder + "GoodExit.dat"));
}

TEST_F(ProgramTest, AFatalErrorIsShownLoggedAndEndsWithoutTheCleanExitMarker) {
	// A video driver that does not exist lists no display mode at all.
	EXPECT_NE(Run({"--no-splashes", "--frames", "5"}, "no-such-driver"), 0);
	std::string message = "No 3D Hardware Found (could not count graphics modes.)";
	EXPECT_NE(Read(lastOutput).find(message), std::string::npos) << Read(lastOutput);
	std::string log = Read(userFolder + "ErrorLog.txt");
	EXPECT_EQ(log.rfind(std::string(57, '-') + "\r\nDate: ", 0), 0u) << log;
	EXPECT_NE(log.find("\r\n" + message), std::string::npos) << log;
	EXPECT_FALSE(fs::exists(userFolder + "GoodExit.dat"));

	// So the next start falls back to a window and says why.
	ASSERT_EQ(Run({"--no-splashes", "--frames", "5"}), 0) << Read(lastOutput);
	EXPECT_NE(Read(userFolder + "ErrorLog.txt").find("Starting in Windowed mode due to incorrect shutdown."),
	          std::string::npos);
	EXPECT_NE(Read(userFolder + "karnwyth.ini").find("FULL SCREEN=0\r\n"), std::string::npos);
}

// The real program killed (SIGKILL) at moments of its start, while the remembered player's profile is read: each
// next start finds the profile whole and as it was, nothing set aside as damaged, and says only that the last run
// did not end cleanly.
TEST_F(ProgramTest, AKillAtAnyMomentOfTheStartLeavesTheProfileWhole) {
	RememberedPlayer();
	const std::string profile = Read(userFolder + "profiles/Tester.dat");
	ASSERT_FALSE(profile.empty());
	for (const std::string when : {"bar:60", "screen:title:2", "screen:title:40"}) {
		const std::string marker = home + "/marker.png";
		pid_t game = Start({"--no-splashes", "--escape-after", "30", "--screenshot-at", when, marker});
		ASSERT_TRUE(WaitForFile(marker, game)) << when << Read(lastOutput);
		kill(game, SIGKILL);
		Wait(game);
		fs::remove(marker);
		EXPECT_EQ(Read(userFolder + "profiles/Tester.dat"), profile) << when;
	}
	ASSERT_EQ(Run({"--no-splashes", "--frames", "30"}), 0) << Read(lastOutput);
	EXPECT_EQ(Read(userFolder + "profiles/Tester.dat"), profile);
	EXPECT_FALSE(fs::exists(userFolder + "profiles/Tester.bad"));
	for (const std::string& message : ErrorLogMessages(Read(userFolder + "ErrorLog.txt")))
		EXPECT_EQ(message, "Starting in Windowed mode due to incorrect shutdown.");
}

// A start where the settings cannot be saved (a per-user folder the player may no longer write, or a settings file
// another user owns in a shared folder) shows "Failed to save file" in the system's box, before any window. A
// termination request while that box waits (a log-out) takes the box off the screen and ends the game through its
// exit sequence: exit status 0 and, where the folder takes it, the clean-exit marker, with the box gone.
TEST_F(ProgramTest, ATerminationRequestWhileTheStartsSystemBoxWaitsEndsTheGameCleanly) {
	if (!VirtualScreenInstalled() || std::system("command -v xwininfo >/dev/null 2>&1") != 0)
		GTEST_SKIP() << "Xvfb or xwininfo is not installed";
	// File permissions do not stop the superuser: the game then runs as "nobody".
	const bool superuser = geteuid() == 0;
	struct Case {
		const char* name;
		bool folderReadOnly; // else a shared folder whose settings file belongs to the superuser
		bool marked;         // the clean-exit marker can be taken away and written again
	};
	std::vector<Case> cases = {{"read-only per-user folder", true, false}};
	if (superuser) cases.push_back({"settings file of another user", false, true});
	// The box is the system's, titled with the program's name alone; the game's own window carries its version.
	const std::string answerWithATermination = R"(shown() { xwininfo -root -tree 2>/dev/null | grep -q "$1"; }
"$@" & game=$!
while kill -0 $game 2>/dev/null; do
	if shown '"karnwyth": '; then echo "box up"; kill -TERM $game; break; fi
	if shown '"Karnwyth V'; then echo "window before any box"; kill -KILL $game; break; fi
	sleep 0.1
done
wait $game; status=$?
# The box's process ends with the game; the display server takes its window away in its own time, later under load.
for i in $(seq 600); do shown '"karnwyth": ' || break; sleep 0.1; done
if shown '"karnwyth": '; then echo "box left"; fi
exit $status)";
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		fs::remove_all(home);
		RememberedPlayer();
		if (superuser) {
			for (const auto& entry : fs::recursive_directory_iterator(home))
				ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
			ASSERT_EQ(lchown(home.c_str(), 65534, 65534), 0);
		}
		const std::string settings = Read(userFolder + "karnwyth.ini");
		if (c.folderReadOnly) {
			ASSERT_EQ(chmod(userFolder.c_str(), 0555), 0);
		} else {
			// Shared and sticky: anyone may add a file, only its owner (or the folder's) may replace it.
			for (const std::string& path : {userFolder, userFolder + "karnwyth.ini"})
				ASSERT_EQ(lchown(path.c_str(), 0, 0), 0);
			ASSERT_EQ(chmod(userFolder.c_str(), 01777), 0);
		}
		std::vector<std::string> wrapper = OnVirtualScreen("-ac -screen 0 1280x1024x24");
		wrapper.insert(wrapper.end(), {"sh", "-c", answerWithATermination, "sh"});
		if (superuser) wrapper.insert(wrapper.end(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
		const int status = Run({"--no-splashes"}, "x11", wrapper);
		const std::string output = Read(lastOutput);
		EXPECT_EQ(status, 0) << output;
		EXPECT_NE(output.find("box up"), std::string::npos) << output;
		EXPECT_EQ(output.find("box left"), std::string::npos) << output;
		// The start takes the marker away where it can, and the exit sequence writes it again.
		if (c.marked) {
			EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat")) << output;
		}
		EXPECT_EQ(Read(userFolder + "karnwyth.ini"), settings);
	}
}

} // namespace
