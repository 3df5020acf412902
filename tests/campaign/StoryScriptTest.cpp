// The story script: commands, chapters and hands, the collected texts, the music that attaches to the next
// command, the end line, and every malformed script refused with its file and line. The shipped script is read too.

#include "campaign/StoryMode.h"

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "tests/support/World.h"

#include <fstream>

namespace {

// Writes small story scripts to a file, loads them through a story reader and checks the command
// list that results, or the fatal error that stops the load. Describe flattens the list to text,
// so a whole script is compared as one string. Scene lookups by chapter and hand are tested on the
// same list. The last test loads the game's own script and checks its scenes and character
// pictures.
class StoryScriptTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		story = std::make_shared<TStoryMode>();
	}
	std::string Write(const std::string& bytes) {
		std::string path = home + "/story.txt";
		// Binary mode keeps line ends, byte order marks and zero bytes exactly as the case gives
		// them. The temporary stream closes at the end of the statement, so the file is complete
		// before it is read.
		std::ofstream(path, std::ios::binary) << bytes;
		return path;
	}
	void Read(const std::string& bytes) { story->LoadFrom(Write(bytes)); }
	std::string Describe() const {
		std::string out;
		for (const auto& c : story->storyDataList) {
			// One line per command: chapter/hand, side, then a quoted text or a character name,
			// with music in brackets only when set. "3/0 R fey1 [story]" is chapter 3, its end
			// scene, right side.
			out += std::to_string(c->chapter) + "/" + std::to_string(c->chapterStart) + (c->side ? " R " : " L ") +
			       (c->IsText() ? "'" + c->text + "'" : c->character + (c->mirror ? " mirror" : "")) +
			       (c->music.empty() ? "" : " [" + c->music + "]") + "\n";
		}
		return out;
	}
	std::shared_ptr<TStoryMode> story;
};

TEST_F(StoryScriptTest, CommandsTextsAndMusicAreReadAsWritten) {
	struct Case {
		const char* name;
		std::string script;
		std::string expected;
	};
	// Text lines are joined by \r\n, so A and B become 'A\r\nB'. The hand field $A is read as
	// hexadecimal, giving 5/10. The UTF-16 script passes its length of 26 because a plain literal
	// would end at its first zero byte.
	const Case cases[] = {
	    {"capitals in commands, not in texts; blank lines before a text skipped, after it kept",
	     "#CHAPTER,2,START\n#Left,Golem1,MIRROR\n#left,TEXT\n\n\nHello There\n\n#end\n",
	     "2/1 L golem1 mirror\n2/1 L 'Hello There\r\n'\n"},
	    {"music attaches to the next command only; no hand field is the chapter's end",
	     "#chapter,3\n#music,Story\n#right,fey1\n#right,text\nA\nB\n#left,skeletal,other\n#end",
	     "3/0 R fey1 [story]\n3/0 R 'A\r\nB'\n3/0 L skeletal\n"},
	    {"a text with no lines is dropped at the next side command",
	     "#chapter,1,start\n#left,orlith\n#left,text\n#right,fey1\n#end\n", "1/1 L orlith\n1/1 R fey1\n"},
	    {"a text pending over a music line takes the text after it, and that music",
	     "#chapter,1,1\n#left,orlith\n#left,text\n#music,bells\nLate words\n#end\n",
	     "1/1 L orlith\n1/1 L 'Late words' [bells]\n"},
	    {"a last text without an end line is not kept; commands before any chapter are chapter 0",
	     "#left,orlith\n#left,text\nlost words", "0/0 L orlith\n"},
	    {"the end line may be a longer word; what follows is ignored",
	     "#chapter,5,$A\n#right,karnwyth\n#ending\n#bogus\n", "5/10 R karnwyth\n"},
	    {"Windows line ends and a UTF-8 mark", "\xEF\xBB\xBF#chapter,7,start\r\n#left,sewn1\r\n#left,text\r\nOne\r\n#end\r\n",
	     "7/1 L sewn1\n7/1 L 'One'\n"},
	    {"UTF-16 little-endian", std::string("\xFF\xFE#\0l\0e\0f\0t\0,\0o\0\n\0#\0e\0n\0d\0", 26), "0/0 L o\n"},
	};
	for (const Case& c : cases) {
		// One reader loads every case in turn, so a match also shows that loading replaces the
		// earlier list.
		Read(c.script);
		EXPECT_EQ(Describe(), c.expected) << c.name;
		EXPECT_TRUE(messages.empty()) << c.name;
	}
}

TEST_F(StoryScriptTest, ScenesAreTheFirstRunOfTheirKey) {
	// Chapter 1, hand 1 occurs twice with chapter 2 between, and only the first run, orlith,
	// belongs to the scene.
	Read("#chapter,1,start\n#left,orlith\n#chapter,2,end\n#right,fey1\n#chapter,1,start\n#left,golem1\n#end\n");
	EXPECT_EQ(story->StoryExistsForHand(1, 1), 1);
	EXPECT_EQ(story->StoryExistsForHand(1, 2), 0);
	EXPECT_EQ(story->StoryExistsForChapterEnd(2), 1);
	EXPECT_EQ(story->StoryExistsForChapterEnd(1), 0);
	auto scene = story->SceneCommands(1, 1);
	ASSERT_EQ(scene.size(), 1u);
	EXPECT_EQ(scene[0]->character, "orlith");
}

TEST_F(StoryScriptTest, AMissingScriptMeansNoScenes) {
	story->LoadFrom(home + "/nothing.txt");
	EXPECT_TRUE(story->storyDataList.empty());
	EXPECT_EQ(story->StoryExistsForHand(1, 1), 0);
	EXPECT_TRUE(messages.empty());
}

TEST_F(StoryScriptTest, MalformedScriptsNameTheFileAndLine) {
	struct Case {
		std::string script;
		std::string message;
		int line;
	};
	const Case cases[] = {
	    {"#chapter,1,start\n#left,orlith\n#speak,now\n", "Story file contains invalid command: #speak", 3},
	    {"#chapter,1,start\n#left, orlith\n#left , text\n", "Story file contains invalid command: #left ", 3},
	    {"#chapter,1,start\n#left,text\nhello\n#left,orlith\n#end\n", "Story scene must start with a character", 2},
	    {"#chapter,1,start\n#left,orlith\n#right,text\nhello\n#end\n", "names a side with nobody on it: right", 3},
	    {"#chapter,1,start\n#left,orlith\n#left,none\n#left,none\n#end\n", "names a side with nobody on it: left", 4},
	};
	for (const Case& c : cases) {
		// A refused script leaves its message behind, and each case must add exactly one.
		messages.clear();
		const std::string path = Write(c.script);
		EXPECT_THROW(story->LoadFrom(path), TFatalError) << c.script;
		ASSERT_EQ(messages.size(), 1u) << c.script;
		EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
		// The closing bracket makes the line number match whole, so 3 can't pass for 30.
		EXPECT_NE(messages[0].find(path + ", line " + std::to_string(c.line) + ")"), std::string::npos)
		    << messages[0];
	}
}

TEST_F(StoryScriptTest, TheShippedScriptHasAnOpeningAndAFinaleAndEveryChapterStarts) {
	story->Load();
	ASSERT_TRUE(messages.empty()) << messages[0];
	for (int chapter = 1; chapter <= 11; chapter++) {
		EXPECT_EQ(story->StoryExistsForHand(chapter, 1), 1) << chapter;
		EXPECT_EQ(story->StoryExistsForChapterEnd(chapter), 1) << "each chapter closes with a scene: " << chapter;
	}
	// The opening scene lifts its black cover with the bubble of its third command: a text on the left.
	auto opening = story->SceneCommands(1, 1);
	// Stops the test here if the scene is too short, before opening[2] is indexed.
	ASSERT_GE(opening.size(), 3u);
	EXPECT_TRUE(opening[2]->IsText());
	EXPECT_EQ(opening[2]->side, TStoryData::LEFT_SIDE);
	for (const auto& c : story->storyDataList) {
		// Texts and the command none, which takes a figure off, have no picture to look for.
		if (c->IsText() || c->character == "none") continue;
		EXPECT_EQ(plat::FileType(Game->ImagePath + "characters/" + c->character + ".png"), plat::FILETYPE_FILE)
		    << c->character;
	}
}

} // namespace
