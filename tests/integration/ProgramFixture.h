#pragma once
// The real program run as a child process in a temporary HOME, with its output kept in a file per run. The waits
// follow what the game does (a file it writes, its end) rather than a clock: a start of the test build takes a
// few seconds on a quiet machine and many times that on a loaded one. Their only limit is one that no start comes
// near, so that a game that never ends still fails its test instead of hanging the suite.

#include "shell/Game.h"
#include "shell/Profile.h"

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

class ProgramTest : public ::testing::Test {
protected:
	void SetUp() override {
		char pattern[] = "/tmp/karnwyth-run-XXXXXX";
		ASSERT_NE(mkdtemp(pattern), nullptr);
		home = pattern;
		userFolder = home + "/Documents/Brimhallow/Karnwyth/";
	}
	void TearDown() override {
		// Nothing a failed test started outlives it.
		for (pid_t child : started)
			kill(-child, SIGKILL);
		std::error_code error;
		std::filesystem::remove_all(home, error);
	}

	// A player who has played here before and whose last run ended cleanly: the settings name the profile and the
	// profile is there, written by the game's own profile code, so that the title opens on its menu instead of
	// asking a first player's name.
	void RememberedPlayer(const std::string& settings = "") {
		std::filesystem::create_directories(userFolder + "profiles");
		std::ofstream(userFolder + "karnwyth.ini", std::ios::binary) << "Profile Name=Tester\r\n" << settings;
		std::ofstream(userFolder + "GoodExit.dat", std::ios::binary);
		auto running = Game;
		Game = std::make_shared<TGame>();
		Game->ProfilePath = userFolder + "profiles/";
		// Made bare: what a new profile resets belongs to a started game.
		const auto created = ProfileCreatedHook;
		ProfileCreatedHook = nullptr;
		ASSERT_TRUE(TProfile::Create("Tester")->Save());
		ProfileCreatedHook = created;
		Game = running;
	}

	// Starts the program with its output in `output`, through the wrapper command when one is given (a program
	// found on PATH and its options); returns the process id.
	pid_t Start(const std::vector<std::string>& arguments, const std::string& videoDriver = "offscreen",
	            const std::vector<std::string>& wrapper = {}) {
		std::vector<std::string> environment = {"HOME=" + home, "XDG_RUNTIME_DIR=" + home,
		                                        "SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=dummy"};
		// A variable given for the next starts takes the place of the fixture's own of that name.
		for (const std::string& extra : extraEnvironment) {
			const std::string name = extra.substr(0, extra.find('=') + 1);
			std::erase_if(environment, [&name](const std::string& variable) { return variable.rfind(name, 0) == 0; });
			environment.push_back(extra);
		}
		for (const char* name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
			if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
		std::string program = KARNWYTH_GAME_DIR "/karnwyth";
		std::string output = home + "/output-" + std::to_string(runs++) + ".txt";
		lastOutput = output;
		pid_t child = fork();
		if (child == 0) {
			// Its own process group, so that a wrapper's children are killed with it.
			setpgid(0, 0);
			int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
			dup2(fd, 1);
			dup2(fd, 2);
			std::vector<std::string> args = wrapper;
			args.push_back(program);
			args.insert(args.end(), arguments.begin(), arguments.end());
			std::vector<char*> argv;
			for (std::string& argument : args)
				argv.push_back(argument.data());
			argv.push_back(nullptr);
			std::vector<char*> envp;
			for (std::string& variable : environment)
				envp.push_back(variable.data());
			envp.push_back(nullptr);
			execvpe(argv[0], argv.data(), envp.data());
			_exit(127);
		}
		started.push_back(child);
		return child;
	}

	// Waits for the process; its exit status, or -1 when it had to be killed at the limit.
	int Wait(pid_t child) {
		auto deadline = std::chrono::steady_clock::now() + LIMIT;
		int status = 0;
		while (waitpid(child, &status, WNOHANG) == 0) {
			if (std::chrono::steady_clock::now() > deadline) {
				kill(-child, SIGKILL);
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

	int Run(const std::vector<std::string>& arguments, const std::string& videoDriver = "offscreen",
	        const std::vector<std::string>& wrapper = {}) {
		return Wait(Start(arguments, videoDriver, wrapper));
	}
	// A wrapper that runs the program on a virtual X server of its own (see the script for why not a shared one).
	static std::vector<std::string> OnVirtualScreen(const std::string& serverArguments = "-screen 0 1280x1024x24") {
		return {KARNWYTH_SOURCE_DIR "/tests/virtual_screen.sh", "-s", serverArguments};
	}
	static bool VirtualScreenInstalled() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }
	// Whether the last run's virtual X server could not start (out of resources on a loaded machine), which is worth
	// trying again.
	bool VirtualScreenFailed() const { return Read(lastOutput).find("Xvfb failed to start") != std::string::npos; }
	// Run, tried up to three times while the virtual X server of the wrapper fails to start.
	int RunRetryingTheVirtualScreen(const std::vector<std::string>& arguments, const std::string& videoDriver,
	                                const std::vector<std::string>& wrapper) {
		int status = -1;
		for (int attempt = 0; attempt < 3; attempt++) {
			status = Run(arguments, videoDriver, wrapper);
			if (status == 0 || !VirtualScreenFailed()) break;
		}
		return status;
	}

	// Waits until the file exists; false when the process ended first (it is then reaped) or at the limit.
	bool WaitForFile(const std::string& path, pid_t child) {
		auto deadline = std::chrono::steady_clock::now() + LIMIT;
		while (!std::filesystem::exists(path)) {
			int status = 0;
			if (std::chrono::steady_clock::now() > deadline || waitpid(child, &status, WNOHANG) == child) return false;
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		}
		return true;
	}

	// A close request to the game the process started, as the desktop sends one: to the game itself, not to a
	// wrapper around it (a virtual X server's wrapper would take its display away instead).
	static void RequestClose(pid_t child) {
		std::error_code error;
		for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
			const std::string stat = Read(entry.path().string() + "/stat");
			// "pid (comm) state ppid pgrp ...": the name in brackets may hold spaces, so fields count from its end.
			const size_t open = stat.find('('), close = stat.rfind(')');
			if (open == std::string::npos || close == std::string::npos) continue;
			std::istringstream rest(stat.substr(close + 1));
			std::string state;
			long parent = 0, group = 0;
			rest >> state >> parent >> group;
			if (group == child && stat.substr(open + 1, close - open - 1) == "karnwyth")
				kill(static_cast<pid_t>(std::stol(stat)), SIGTERM);
		}
	}

	static std::string Read(const std::string& path) {
		std::ifstream in(path, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}

	// No start or exit of the game comes near this, however loaded the machine.
	static constexpr std::chrono::minutes LIMIT{10};

	std::string home, userFolder, lastOutput;
	// Variables the next starts get on top of the fixture's own.
	std::vector<std::string> extraEnvironment;
	int runs = 0;
	std::vector<pid_t> started;
};
