// The small helpers around the shell: key tests, files of key=value lines, file names from outside, the BMP
// writer, pixmap blending and the system services.

#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/FileHelpers.h"
#include "shell/InputHelpers.h"
#include "shell/InputTables.h"
#include "shell/MainBody.h"
#include "shell/SystemServices.h"
#include "tests/support/World.h"

#include <cerrno>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST_F(WorldTest, KeyTestsConsumeWhatTheyRead) {
	KeyHitCounts['B'] = 1;
	KeyHitCounts['C'] = 1;
	KeyHitCounts['D'] = 2;
	EXPECT_EQ(GetKeyHit(), 'B'); // reads without consuming
	EXPECT_EQ(AnyKeyHit(), 1);   // consumes only the first key it finds
	EXPECT_EQ(GetKeyHit(), 'C');
	EXPECT_EQ(GameKeyHit('C'), 1);
	EXPECT_EQ(GetKeyHit(), -1); // D was hit twice, not exactly once
	EXPECT_EQ(GameKeyHit(-1), 0);
	EXPECT_EQ(GameKeyDown(300), 0);
	KeyDownStates[plat::VK_RSHIFT] = 1;
	EXPECT_EQ(ShiftDown(), 1);
	EXPECT_EQ(CtrlDown(), 0);
	GameFlushKeys();
	EXPECT_EQ(ShiftDown(), 0);
	EXPECT_EQ(AnyKeyHit(), 0);
}

TEST_F(WorldTest, KeyValueLinesAreReadAndRewritten) {
	MakeUserFolder();
	WriteUserFile("source.ini", "Full Screen=1\r\nProfile Name=Old\r\nOther=x=y\r\n");
	EXPECT_EQ(ReadIniValue(userFolder + "source.ini", "profile name"), "Old");
	EXPECT_EQ(ReadIniValue(userFolder + "source.ini", "OTHER"), "x=y");
	EXPECT_EQ(ReadIniValue(userFolder + "source.ini", "missing"), "");
	EXPECT_EQ(ReadIniValue(userFolder + "none.ini", "other"), "");
	EXPECT_EQ(WriteIniValue(userFolder + "source.ini", userFolder + "out.ini", "profile name", "Ann"), 1);
	EXPECT_EQ(ReadUserFile("out.ini"), "Full Screen=1\r\nPROFILE NAME=Ann\r\nOther=x=y\r\n");
	EXPECT_EQ(WriteIniValue(userFolder + "none.ini", userFolder + "out2.ini", "a", "b"), 0);
	EXPECT_FALSE(UserFileExists("out2.ini"));
}

TEST(FileHelpers, OnlySafeNamesBecomeFileNames) {
	struct Case {
		const char* name;
		bool safe;
	};
	for (const Case& c : {Case{"Ann", true}, Case{"Sir Ann the 3rd", true}, Case{"", false}, Case{".", false},
	                      Case{"..", false}, Case{"a..b", false}, Case{"a/b", false}, Case{"a\\b", false},
	                      Case{"tab\there", false}, Case{"bell\x07", false}, Case{"caf\xc3\xa9", true}})
		EXPECT_EQ(IsSafeFileName(c.name), c.safe) << "\"" << c.name << "\"";
}

TEST(FileHelpers, ADebugBuildUsesTheSameSettingsName) {
	std::string kept = AppFile;
	for (auto [path, expected] :
	     {std::pair{"/games/karnwyth", "/games/karnwyth"}, std::pair{"/games/karnwyth_debug", "/games/karnwyth"},
	      std::pair{"C:/games/Karnwyth.debug.exe", "C:/games/Karnwyth.exe"}, std::pair{"debug", "debug"}}) {
		AppFile = path;
		EXPECT_EQ(AppPathWithoutDebug(), expected);
	}
	AppFile = kept;
}

TEST(DrawHelpers, WriteBMPOfOnePixel) {
	plat::Pixmap pixmap(1, 1, plat::ARGB(255, 10, 20, 30));
	plat::WriteStream stream("unused.bmp");
	WriteBMP(stream, pixmap);
	const std::vector<uint8_t>& bytes = stream.Bytes();
	ASSERT_EQ(bytes.size(), 58u);
	EXPECT_EQ(bytes[0], 'B');
	EXPECT_EQ(bytes[1], 'M');
	EXPECT_EQ(bytes[2], 58);
	EXPECT_EQ(bytes[10], 54);
	EXPECT_EQ(bytes[28], 24);
	EXPECT_EQ(bytes[38], 2834 & 255);
	EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54, bytes.end()), (std::vector<uint8_t>{30, 20, 10, 0}));
}

TEST(DrawHelpers, PixmapDrawAlphaMixesAndClips) {
	plat::Pixmap destination(2, 1, plat::ARGB(255, 0, 0, 200));
	plat::Pixmap source(3, 1);
	source.Set(0, 0, plat::ARGB(0, 255, 255, 255)); // transparent: kept
	source.Set(1, 0, plat::ARGB(128, 255, 0, 0));   // half: mixed
	source.Set(2, 0, plat::ARGB(255, 1, 2, 3));     // beyond the right edge: clipped
	PixmapDrawAlpha(source, destination, 0, 0);
	EXPECT_EQ(destination.Get(0, 0), plat::ARGB(255, 0, 0, 200));
	EXPECT_EQ(destination.Get(1, 0), plat::ARGB(255, 127, 0, 100));
	plat::Pixmap empty(1, 1, 0);
	PixmapDrawAlpha(source, empty, -1, 0);
	EXPECT_EQ(empty.Get(0, 0), plat::ARGB(128, 255, 0, 0)); // onto nothing the source is copied
}

TEST(SystemServices, DirectXVersionRules) {
	EXPECT_EQ(DirectXVersionFromRegistryText("4.09.00.0904"), "9.0c");
	EXPECT_EQ(DirectXVersionFromRegistryText("4.06.02.0436"), "6.1");
	EXPECT_EQ(DirectXVersionFromRegistryText("5.0"), "");
	struct Case {
		const char* version;
		int accepted;
	};
	for (const Case& c :
	     {Case{"6.1", 0}, Case{"5.2", 0}, Case{"1.0", 0}, Case{"7.0a", 1}, Case{"9.0c", 1}, Case{"12", 1}, Case{"", 1}})
		EXPECT_EQ(HasDirectX7(c.version), c.accepted) << c.version;
	EXPECT_EQ(HasDirectX7(), 1);
	EXPECT_EQ(GetOSVersion(), "Linux");
}

TEST_F(WorldTest, TheDocumentsFolderIsTheRootOfThePerUserFolder) {
	EXPECT_EQ(GetFolderPath(CSIDL_PERSONAL), home + "/Documents/");
	EXPECT_EQ(GetFolderPath(CSIDL_COMMON_APPDATA), "");
}

TEST_F(WorldTest, ASecondCopyEndsSilentlyWithStatusZero) {
	ASSERT_TRUE(AcquireSingleInstance("KarnwythTest"));
	pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		// A new process does not hold the lock object it inherited.
		ReleaseSingleInstance();
		CheckSingleInstance("KarnwythTest");
		_exit(7); // only reached when the check let a second copy through
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFEXITED(status));
	EXPECT_EQ(WEXITSTATUS(status), 0);

	ReleaseSingleInstance();
	child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		CheckSingleInstance("KarnwythTest");
		_exit(7);
	}
	ASSERT_EQ(waitpid(child, &status, 0), child);
	EXPECT_EQ(WEXITSTATUS(status), 7);
}

int NoLockService(int, int) {
	errno = ENOLCK;
	return -1;
}

int HeldByAnotherCopy(int, int) {
	errno = EWOULDBLOCK;
	return -1;
}

// The start-up's check on the per-user folder, whose lock call fails: only "held by another copy" ends the game
// (silently); a file system that refuses locks (a network home without its lock service) lets it run without the
// guard, and the error log says so in one entry.
TEST_F(WorldTest, OnlyALockHeldElsewhereEndsTheStartUp) {
	struct Case {
		const char* name;
		plat::LockCall call;
		int status;         // the child's exit status: 7 when the start-up went on
		const char* logged; // in the error log, or null for no log
	};
	const Case cases[] = {
	    {"no lock service", NoLockService, 7, "No locks available"},
	    {"held by another copy", HeldByAnotherCopy, 0, nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::filesystem::remove_all(userFolder);
		pid_t child = fork();
		ASSERT_GE(child, 0);
		if (child == 0) {
			plat::SetLockCall(c.call);
			CheckSingleCopy();
			_exit(7);
		}
		int status = 0;
		ASSERT_EQ(waitpid(child, &status, 0), child);
		ASSERT_TRUE(WIFEXITED(status));
		EXPECT_EQ(WEXITSTATUS(status), c.status);
		const std::vector<std::string> logged = ErrorLogMessages(ReadUserFile("ErrorLog.txt"));
		if (!c.logged) {
			EXPECT_TRUE(logged.empty());
			continue;
		}
		ASSERT_EQ(logged.size(), 1u);
		EXPECT_EQ(logged[0], "The lock that keeps a second copy of the game out could not be taken on " + userFolder +
		                         "Karnwyth.lock (" + c.logged + "); the game runs without it.");
	}
}

} // namespace
