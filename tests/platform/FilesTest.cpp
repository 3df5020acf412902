#include "platform/Files.h"

#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

TEST(FilesTest, ResolvePathMatchesEachComponentIgnoringCase) {
	test::TempDir dir;
	std::string exact = dir.Write("Data/Graphics/Card_Back.PNG", "png");
	dir.Write("Data/graphics2/x", "");
	EXPECT_EQ(ResolvePath(dir.Path() + "\\data\\GRAPHICS\\card_back.png"), exact);
	EXPECT_EQ(ResolvePath(dir.Path() + "/DATA//graphics/CARD_BACK.png"), exact);
	EXPECT_EQ(ResolvePath(exact), exact);
	EXPECT_EQ(ResolvePath(dir.Path() + "/data/graphics/"), dir.Path() + "/Data/Graphics/");
	// A component that matches nothing gives back the spelled path with its slashes turned.
	EXPECT_EQ(ResolvePath(dir.Path() + "\\data\\sounds\\click.wav"), dir.Path() + "/data/sounds/click.wav");

	std::string old = CurrentDir();
	ASSERT_TRUE(ChangeDir(dir.Path()));
	EXPECT_EQ(ResolvePath("data\\graphics\\card_back.png"), "Data/Graphics/Card_Back.PNG");
	EXPECT_EQ(ResolvePath("./DATA/../data/Graphics"), "./Data/../Data/Graphics");
	std::vector<uint8_t> bytes;
	EXPECT_TRUE(ReadFileBytes("DATA/GRAPHICS/card_back.png", bytes));
	EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "png");
	ASSERT_TRUE(ChangeDir(old));
}

// A spelling found once is remembered, but a folder renamed since is looked up again, not missed.
TEST(FilesTest, ResolvePathFollowsAFolderRenamedInAnotherCase) {
	test::TempDir dir;
	dir.Write("Data/card.png", "png");
	EXPECT_EQ(ResolvePath(dir.Path() + "/DATA/card.png"), dir.Path() + "/Data/card.png");
	ASSERT_EQ(::rename((dir.Path() + "/Data").c_str(), (dir.Path() + "/dAtA").c_str()), 0);
	EXPECT_EQ(ResolvePath(dir.Path() + "/DATA/card.png"), dir.Path() + "/dAtA/card.png");
}

TEST(FilesTest, AnswersTypeSizeAndTime) {
	test::TempDir dir;
	dir.Write("Folder/file.bin", "12345");
	EXPECT_EQ(FileType(dir.File("folder")), FILETYPE_DIR);
	EXPECT_EQ(FileType(dir.File("folder/FILE.bin")), FILETYPE_FILE);
	EXPECT_EQ(FileType(dir.File("nothing")), FILETYPE_NONE);
	EXPECT_EQ(FileSize(dir.File("Folder/file.bin")), 5);
	EXPECT_EQ(FileSize(dir.File("nothing")), -1);
	EXPECT_GT(FileTime(dir.File("Folder/file.bin")), 1500000000);
	EXPECT_EQ(FileTime(dir.File("nothing")), -1);
}

TEST(FilesTest, ReadDirListsSortedNamesWithoutDots) {
	test::TempDir dir;
	dir.Write("b", "");
	dir.Write("A/inner", "");
	dir.Write("c.txt", "");
	EXPECT_EQ(ReadDir(dir.Path()), (std::vector<std::string>{"A", "b", "c.txt"}));
	EXPECT_EQ(ReadDir(dir.File("a")), std::vector<std::string>{"inner"});
	EXPECT_TRUE(ReadDir(dir.File("missing")).empty());
}

TEST(FilesTest, CreatesCopiesRenamesAndDeletes) {
	test::TempDir dir;
	EXPECT_FALSE(CreateDir(dir.File("x/y/z")));
	ASSERT_TRUE(CreateDir(dir.File("x/y/z"), true));
	EXPECT_TRUE(CreateDir(dir.File("X/Y/z"))); // already there, whatever the case
	EXPECT_EQ(ReadDir(dir.Path()), std::vector<std::string>{"x"});

	dir.Write("x/a.dat", "first");
	dir.Write("x/b.dat", "second");
	ASSERT_TRUE(CopyFile(dir.File("X/A.DAT"), dir.File("x/y/copy.dat")));
	EXPECT_EQ(dir.Read("x/y/copy.dat"), "first");
	EXPECT_FALSE(CopyFile(dir.File("x/none.dat"), dir.File("x/y/none.dat")));

	// Renaming replaces the target, as setting a profile aside as ".bad" needs.
	ASSERT_TRUE(RenameFile(dir.File("x/a.dat"), dir.File("x/b.dat")));
	EXPECT_EQ(dir.Read("x/b.dat"), "first");
	EXPECT_EQ(FileType(dir.File("x/a.dat")), FILETYPE_NONE);

	EXPECT_FALSE(DeleteFile(dir.File("x/y")));
	EXPECT_TRUE(DeleteFile(dir.File("x/B.dat")));
	EXPECT_FALSE(DeleteFile(dir.File("x/b.dat")));
	EXPECT_FALSE(DeleteDir(dir.File("x/y")));

	// A link inside a folder being removed goes, and what it points to stays.
	std::string outside = dir.Write("keep/precious.txt", "keep");
	ASSERT_EQ(::symlink(dir.File("keep").c_str(), dir.File("x/y/link").c_str()), 0);
	EXPECT_TRUE(DeleteDir(dir.File("x"), true));
	EXPECT_EQ(FileType(dir.File("x")), FILETYPE_NONE);
	EXPECT_EQ(dir.Read("keep/precious.txt"), "keep");
	EXPECT_FALSE(DeleteDir(outside));
}

TEST(FilesTest, SplitsPaths) {
	struct Case {
		const char *path, *stripDir, *stripExt, *extractDir, *extractExt;
	};
	const Case cases[] = {
	    {"a/b/c.txt", "c.txt", "a/b/c", "a/b", "txt"},
	    {"c", "c", "c", "", ""},
	    {"a.d/c", "c", "a.d/c", "a.d", ""},
	    {"a\\b.x.png", "b.x.png", "a/b.x", "a", "png"},
	    {"/c.txt", "c.txt", "/c", "/", "txt"},
	    {"dir/", "", "dir/", "dir", ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.path);
		EXPECT_EQ(StripDir(c.path), c.stripDir);
		EXPECT_EQ(StripExt(c.path), c.stripExt);
		EXPECT_EQ(ExtractDir(c.path), c.extractDir);
		EXPECT_EQ(ExtractExt(c.path), c.extractExt);
	}
}

TEST(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
	test::TempDir dir;
	std::string path = dir.Write("Save/profile.dat", "old contents");
	ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
	ASSERT_TRUE(WriteFileAtomic(dir.File("save/PROFILE.dat"), std::string("new")));
	EXPECT_EQ(dir.Read("Save/profile.dat"), "new");
	EXPECT_EQ(ReadDir(dir.File("Save")), std::vector<std::string>{"profile.dat"});
	struct stat st {};
	ASSERT_EQ(::stat(path.c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 0777, 0640u);

	// A new file goes into the folder that reads would find, under the name as spelled.
	ASSERT_TRUE(WriteFileAtomic(dir.File("SAVE/New.dat"), std::string("n")));
	EXPECT_EQ(ReadDir(dir.File("Save")), (std::vector<std::string>{"New.dat", "profile.dat"}));
	EXPECT_FALSE(WriteFileAtomic(dir.File("missing/file.dat"), std::string("x")));
}

// A write that fails half-way (here: the file size limit, which holds even for root) keeps the old file whole.
TEST(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
	test::TempDir dir;
	std::string old(100, 'o');
	dir.Write("settings.ini", old);
	rlimit saved{};
	ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
	auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
	rlimit small = saved;
	small.rlim_cur = 1000;
	ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
	bool written = WriteFileAtomic(dir.File("settings.ini"), std::string(5000, 'n'));
	::setrlimit(RLIMIT_FSIZE, &saved);
	std::signal(SIGXFSZ, previousHandler);
	EXPECT_FALSE(written);
	EXPECT_EQ(dir.Read("settings.ini"), old);
	EXPECT_EQ(ReadDir(dir.Path()), std::vector<std::string>{"settings.ini"});
}

// A save cut short by the end of the process leaves ".name.XXXXXX" beside its file. The first save into the folder
// removes those that nothing has touched for a minute, and nothing else: not a fresh one (a save under way), not
// other hidden files, not a folder.
TEST(FilesTest, TheFirstSaveIntoAFolderRemovesStaleTemporariesOfOurNaming) {
	test::TempDir dir;
	const std::vector<std::string> stale = {".profile.dat.a1B2c3", ".karnwyth.ini.ZZZZZZ"};
	const std::vector<std::string> kept = {".fresh.dat.Q9w8e7", ".hidden", ".notes.txt.abc", ".x.dat.12345!",
	                                       "profile.dat.a1B2c3"};
	for (const std::string& name : stale)
		dir.Write("Save/" + name, "half");
	for (const std::string& name : kept)
		dir.Write("Save/" + name, "mine");
	std::filesystem::create_directories(dir.File("Save/.folder.abcdef"));
	const timespec lastHour[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
	for (const std::string& name :
	     std::vector<std::string>{stale[0], stale[1], kept[1], kept[2], kept[3], kept[4], ".folder.abcdef"})
		ASSERT_EQ(::utimensat(AT_FDCWD, dir.File("Save/" + name).c_str(), lastHour, 0), 0) << name;

	ASSERT_TRUE(WriteFileAtomic(dir.File("Save/profile.dat"), std::string("whole")));
	std::vector<std::string> expected = kept;
	expected.push_back(".folder.abcdef");
	expected.push_back("profile.dat");
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(ReadDir(dir.File("Save")), expected);
}

TEST(FilesTest, AppendingAddsAtTheEndAndStartsAfterATornLineOnANewLine) {
	test::TempDir dir;
	ASSERT_TRUE(AppendFile(dir.File("log.txt"), "first\r\n"));
	ASSERT_TRUE(AppendFile(dir.File("LOG.txt"), "second\r\n"));
	EXPECT_EQ(dir.Read("log.txt"), "first\r\nsecond\r\n");
	// The process ended in the middle of an entry: the next one is not glued to its torn end.
	dir.Write("torn.txt", "whole\r\nhal");
	ASSERT_TRUE(AppendFile(dir.File("torn.txt"), "next\r\n"));
	EXPECT_EQ(dir.Read("torn.txt"), "whole\r\nhal\r\nnext\r\n");
	EXPECT_FALSE(AppendFile(dir.File("missing/log.txt"), "x"));
}

} // namespace
} // namespace plat
