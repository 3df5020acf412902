// The real program, run headless in a temporary HOME: it starts, writes its settings and crash markers, runs its
// loop and leaves through its exit paths; a second copy ends silently; a fatal error is shown, logged and ends it.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
protected:
	void SetUp() override {
		char pattern[] = "/tmp/karnwyth-run-XXXXXX";
		ASSERT_NE(mkdtemp(pattern), nullptr);
		home = pattern;
		userFolder = home + "/Documents/Brimhallow/Karnwyth/";
	}
	void TearDown() override {
		std::error_code error;
		fs::remove_all(home, error);
	}

	// Starts the program with its output in `output`; returns the process id.
	pid_t Start(const std::vector<std::string>& arguments, const std::string& videoDriver = "offscreen") {
		std::vector<std::string> environment = {"HOME=" + home, "XDG_RUNTIME_DIR=" + home,
		                                        "SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=dummy"};
		for (const char* name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
			if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
		std::string program = KARNWYTH_GAME_DIR "/karnwyth";
		std::string output = home + "/output-" + std::to_string(runs++) + ".txt";
		lastOutput = output;
		pid_t child = fork();
		if (child == 0) {
			int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
			dup2(fd, 1);
			dup2(fd, 2);
			std::vector<char*> argv{program.data()};
			std::vector<std::string> args = arguments;
			for (std::string& argument : args)
				argv.push_back(argument.data());
			argv.push_back(nullptr);
			std::vector<char*> envp;
			for (std::string& variable : environment)
				envp.push_back(variable.data());
			envp.push_back(nullptr);
			execve(program.c_str(), argv.data(), envp.data());
			_exit(127);
		}
		return child;
	}

	// Waits for the process; its exit status, or -1 when it had to be killed after a minute.
	int Wait(pid_t child) {
		auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
		int status = 0;
		while (waitpid(child, &status, WNOHANG) == 0) {
			if (std::chrono::steady_clock::now() > deadline) {
				kill(child, SIGKILL);
				waitpid(child, &status, 0);
				return -1;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		}
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	// The exit status when the process has ended, else -1 (it goes on running).
	static int Finished(pid_t child) {
		int status = 0;
		if (waitpid(child, &status, WNOHANG) != child) return -1;
		return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	}

	int Run(const std::vector<std::string>& arguments, const std::string& videoDriver = "offscreen") {
		return Wait(Start(arguments, videoDriver));
	}

	bool WaitForFile(const std::string& path) {
		for (int i = 0; i < 3000 && !fs::exists(path); i++)
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		return fs::exists(path);
	}

	static std::string Read(const std::string& path) {
		std::ifstream in(path, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}

	std::string home, userFolder, lastOutput;
	int runs = 0;
};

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

	// Events that arrive while the program is still starting are dropped with the rest of the start-up's input, so
	// the request is repeated until the running loop sees it.
	int status = -1;
	for (int attempt = 0; attempt < 100 && status == -1; attempt++) {
		kill(first, SIGTERM);
		std::this_thread::sleep_for(std::chrono::milliseconds(200));
		status = Finished(first);
	}
	EXPECT_EQ(status, 0) << Read(firstOutput);
	EXPECT_TRUE(fs::exists(userFolder + "GoodExit.dat"));
}

TEST_F(ProgramTest, AFatalErrorIsShownLoggedAndEndsWithoutTheCleanExitMarker) {
	// No display can be opened with a video driver that does not exist.
	EXPECT_NE(Run({"--frames", "5"}, "no-such-driver"), 0);
	std::string message = "Cannot create Windowed Mode at ";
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
