#include "platform/Desktop.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plat {
namespace {

constexpr int CHILD_BLOCKED = 10;
constexpr int CHILD_ACQUIRED = 20;

// Another process tries the same lock: the child's exit code tells whether it got it.
int TryInOtherProcess(const std::string& name) {
	pid_t pid = ::fork();
	if (pid == 0) _exit(SingleInstance::Acquire(name) ? CHILD_ACQUIRED : CHILD_BLOCKED);
	int status = 0;
	::waitpid(pid, &status, 0);
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DesktopTest, SingleInstanceShutsOutASecondProcess) {
	test::TempDir runtime;
	test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().c_str());
	auto first = SingleInstance::Acquire("Karnwyth");
	ASSERT_TRUE(first);
	EXPECT_EQ(TryInOtherProcess("Karnwyth"), CHILD_BLOCKED);
	EXPECT_EQ(TryInOtherProcess("Other"), CHILD_ACQUIRED);
	first.reset();
	EXPECT_EQ(TryInOtherProcess("Karnwyth"), CHILD_ACQUIRED);

	// The name cannot lead the lock file out of the runtime folder.
	auto odd = SingleInstance::Acquire("../../evil/name");
	ASSERT_TRUE(odd);
	for (const std::string& file : ReadDir(runtime.Path()))
		EXPECT_EQ(file.find('/'), std::string::npos);
	EXPECT_EQ(FileType(runtime.File("../evil")), FILETYPE_NONE);
}

TEST(DesktopTest, DocumentsFolderFollowsTheUsersSettings) {
	struct Case {
		const char* name;
		const char* environment; // XDG_DOCUMENTS_DIR, or null
		const char* userDirs;    // contents of ~/.config/user-dirs.dirs, or null for no file
		std::string expected;    // "~" stands for the home folder
	};
	const Case cases[] = {
	    {"environment", "/srv/docs", "XDG_DOCUMENTS_DIR=\"/elsewhere\"\n", "/srv/docs/"},
	    {"home-relative", nullptr, "# XDG_DOCUMENTS_DIR=\"/wrong\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "~/Papers/"},
	    {"braced home", nullptr, "XDG_DOCUMENTS_DIR=\"${HOME}/My Documents\"\n", "~/My Documents/"},
	    {"absolute", nullptr, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"/data/Docs\"\n", "/data/Docs/"},
	    {"escaped quote", nullptr, "XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"\n", "~/a\"b/"},
	    {"relative value", nullptr, "XDG_DOCUMENTS_DIR=\"Docs\"\n", "~/Documents/"},
	    {"no entry", nullptr, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "~/Documents/"},
	    {"no file", nullptr, nullptr, "~/Documents/"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		test::TempDir home;
		test::ScopedEnv homeEnv("HOME", home.Path().c_str());
		test::ScopedEnv configEnv("XDG_CONFIG_HOME", nullptr);
		test::ScopedEnv documentsEnv("XDG_DOCUMENTS_DIR", c.environment);
		if (c.userDirs) home.Write(".config/user-dirs.dirs", c.userDirs);
		std::string expected = c.expected[0] == '~' ? home.Path() + c.expected.substr(1) : c.expected;
		EXPECT_EQ(DocumentsFolder(), expected);
	}
}

TEST(DesktopTest, AppFolderHoldsTheRunningProgram) {
	std::string folder = AppFolder();
	ASSERT_FALSE(folder.empty());
	EXPECT_EQ(folder.back(), '/');
	EXPECT_EQ(FileType(folder + "test_platform"), FILETYPE_FILE);
}

TEST(DesktopTest, OnlyWebAddressesAreOpened) {
	for (const char* url : {"http://example.com", "HTTPS://example.com/path?q=1&r=2#top", "https://x/$(id);`id`"}) {
		EXPECT_TRUE(IsWebAddress(url)) << url;
	}
	const char* refused[] = {"",
	                         "http://",
	                         "https:/example.com",
	                         "ftp://example.com",
	                         "file:///etc/passwd",
	                         "javascript:alert(1)",
	                         "httpx://example.com",
	                         " https://example.com",
	                         "https://exa mple.com",
	                         "https://example.com\n--help",
	                         "https://example.com\x7F",
	                         "https://example.com\t"};
	for (const char* url : refused) {
		EXPECT_FALSE(IsWebAddress(url)) << url;
		EXPECT_FALSE(OpenURL(url)) << url;
	}
}

// A stand-in xdg-open on the PATH records its arguments: the address arrives as one argument, untouched by any
// shell.
TEST(DesktopTest, OpenURLStartsTheOpenerWithTheAddressAlone) {
	test::TempDir bin;
	std::string script = bin.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$URL_OUT.tmp\"\n"
	                                           "mv \"$URL_OUT.tmp\" \"$URL_OUT\"\n");
	ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
	test::ScopedEnv path("PATH", (bin.Path() + ":/usr/bin:/bin").c_str());
	test::ScopedEnv out("URL_OUT", bin.File("args").c_str());
	const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b=$(touch${IFS}pwned)`touch${IFS}pwned`";
	ASSERT_TRUE(OpenURL(url));
	// The opener runs in its own time, later under load; the guard only keeps one that never ran from hanging the run.
	for (int waited = 0; waited < 10 * 60 * 1000 && FileType(bin.File("args")) == FILETYPE_NONE; waited += 20)
		Delay(20);
	EXPECT_EQ(bin.Read("args"), "1\n" + url + "\n");
	EXPECT_EQ(FileType("pwned"), FILETYPE_NONE);
	EXPECT_EQ(FileType(bin.File("pwned")), FILETYPE_NONE);

	test::ScopedEnv noOpener("PATH", bin.File("nothing-here").c_str());
	EXPECT_FALSE(OpenURL("https://example.com"));
}

TEST(DesktopTest, DesktopModeHasSensibleValues) {
	EXPECT_GT(DesktopWidth(), 0);
	EXPECT_GT(DesktopHeight(), 0);
	EXPECT_GT(DesktopHertz(), 0);
}

TEST(DesktopTest, NotifyWithoutADisplayWritesToStandardError) {
	test::ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
	testing::internal::CaptureStderr();
	Notify("The data folder is missing.", true);
	EXPECT_NE(testing::internal::GetCapturedStderr().find("The data folder is missing."), std::string::npos);
}

// Run in a child process, so that the test's own niceness is never touched: asking for a higher class or thread
// priority changes nothing, and asking for normal never goes above the niceness the process started with (and
// returns to it where the process may lower its niceness again).
TEST(DesktopTest, PriorityChangesAreHarmless) {
	pid_t pid = ::fork();
	if (pid == 0) {
		const int start = ::getpriority(PRIO_PROCESS, 0);
		SetProcessPriority(2, 2);
		SetProcessPriority(1, 0);
		if (::getpriority(PRIO_PROCESS, 0) != start) _exit(1);
		if (::setpriority(PRIO_PROCESS, 0, start + 3) != 0) _exit(2);
		SetProcessPriority(2, 0);
		if (::getpriority(PRIO_PROCESS, 0) != start + 3) _exit(3);
		SetProcessPriority(0, 0);
		const int back = ::getpriority(PRIO_PROCESS, 0);
		if (back < start) _exit(4);
		if (::geteuid() == 0 && back != start) _exit(5);
		_exit(0);
	}
	int status = 0;
	::waitpid(pid, &status, 0);
	ASSERT_TRUE(WIFEXITED(status));
	EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace plat
