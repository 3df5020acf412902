// Subtitle files (good ones and every malformed kind), their timing, and the rolling credits text.

#include "toolkit/ScrollingText.h"
#include "toolkit/Subtitles.h"

#include "platform/Input.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using Lines = std::vector<std::string>;

// Fixture for the subtitle tests. SetUp starts the game before building the font, Read writes a
// file and loads it through the game's text path, and Run drives the loaded object's clock. Tests
// compare times in ticks, never in milliseconds, because that is the unit the loaded blocks hold.
class SubtitlesTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		font = fontfixture::EvenFont(10, 20);
	}
	// Each call overwrites the same intro.txt, so a test holds one file at a time. The temporary
	// stream closes at the end of its statement, which puts the bytes on disk before Create opens
	// the file; binary mode keeps "\r\n" and the byte order mark exactly as given.
	std::shared_ptr<TSubtitles> Read(const std::string& bytes) {
		std::filesystem::create_directories(home + "/text");
		std::ofstream(home + "/text/intro.txt", std::ios::binary) << bytes;
		Game->SetTextPath(home + "/text");
		return TSubtitles::Create("intro.txt", 960, 900, 400, font, 500);
	}
	// A block with labels of the lengths the reader skips.
	static std::string Block(int startMs, int durationMs, const std::string& text) {
		// The text must bring its own final newline, or the next block's header would run on from
		// it. With empty text the next header follows the duration line directly.
		return "[Line]\nStartTime: " + std::to_string(startMs) + "\nDuration:" + std::to_string(durationMs) + "\n" +
		       text;
	}
	// Adding 0.5 before the cast rounds to the nearest tick instead of down. A tick is 5 ms, so
	// 1000 ms gives 200 and 1995 ms gives 399.
	int Ticks(int ms) const { return static_cast<int>(Game->CalcAnimLength(ms) + 0.5f); }
	// Needs `subtitles` to be set by a Read beforehand. Successive calls add up, since the object
	// keeps its position between them.
	void Run(int ms) {
		for (int tick = Ticks(ms); tick > 0; tick--) subtitles->Manage();
	}
	std::shared_ptr<TBitmapFont> font;
	std::shared_ptr<TSubtitles> subtitles;
};

TEST_F(SubtitlesTest, AGoodFileKeepsItsBlocksTextAndTimes) {
	// Three things at once: a byte order mark before the first header, CRLF line ends, and a blank
	// line inside the text that must survive as an empty entry. The second block has no text but
	// still counts as a block.
	subtitles = Read("\xEF\xBB\xBF" + Block(0, 2000, "The road was long\r\n\r\nand cold\r\n") +
	                 Block(2000, 1000, "") + Block(5000, 500, "Last\n"));
	ASSERT_EQ(subtitles->_linesCount, 3);
	EXPECT_EQ(subtitles->_lines[0]->textArray, (Lines{"The road was long", "", "and cold"}));
	EXPECT_EQ(subtitles->_lines[1]->textArray, Lines{});
	EXPECT_EQ(subtitles->_lines[2]->startTime, Ticks(5000));
	EXPECT_EQ(subtitles->_lines[2]->duration, Ticks(500));
	// Starting at 0 it shows before the first tick.
	EXPECT_EQ(subtitles->_currentSubtitle, 0);
	EXPECT_EQ(subtitles->_currentSubtitleVisible, 1);
	EXPECT_GT(subtitles->_fadeInCounter, 0);
	EXPECT_TRUE(messages.empty());
}

TEST_F(SubtitlesTest, LongLinesWrapToTheWidth) {
	// At 10 pixels a character each run is 300 wide and the two with their space 610, so the break
	// falls at the space.
	subtitles = Read(Block(100, 100, std::string(30, 'a') + " " + std::string(30, 'b') + "\n"));
	EXPECT_EQ(subtitles->_lines[0]->textArray, (Lines{std::string(30, 'a'), std::string(30, 'b')}));
	EXPECT_EQ(subtitles->_currentSubtitle, -1); // nothing before its start
}

TEST_F(SubtitlesTest, BlocksFollowTheClockWithNothingInTheGaps) {
	subtitles = Read(Block(1000, 1000, "one\n") + Block(3000, 1000, "two\n"));
	// 995 ms is 199 ticks, one short of the start at tick 200; the next 2 ticks cross it.
	Run(995);
	EXPECT_EQ(subtitles->_currentSubtitle, -1);
	Run(10);
	EXPECT_EQ(subtitles->_currentSubtitle, 0);
	EXPECT_EQ(subtitles->_currentSubtitleVisible, 1);
	// Now at tick 421: the first block ended at 400 and the second starts at 600.
	Run(1100);
	EXPECT_EQ(subtitles->_currentSubtitleVisible, 0); // the gap between the two
	Run(1000);
	EXPECT_EQ(subtitles->_currentSubtitle, 1);
	EXPECT_EQ(subtitles->_currentSubtitleVisible, 1);
	// Tick 1021 is past the last block's end at 800. The index stays on the last block and only
	// the visible flag drops.
	Run(2000);
	EXPECT_EQ(subtitles->_currentSubtitle, 1);
	EXPECT_EQ(subtitles->_currentSubtitleVisible, 0);
}

TEST_F(SubtitlesTest, TouchingBlocksLoadAndOverlappingOnesAreFatal) {
	// A block may start on the very tick the previous one ends. Below, 1995 ms is tick 399 against
	// an end at 400, so a single tick of overlap is already fatal; the number in the message
	// counts blocks from 0.
	subtitles = Read(Block(0, 2000, "a\n") + Block(2000, 100, "b\n"));
	EXPECT_EQ(subtitles->_linesCount, 2);
	EXPECT_THROW(Read(Block(0, 2000, "a\n") + Block(1995, 100, "b\n")), TFatalError);
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(),
	          "Subtitle 1 with StartTime=" + std::to_string(Ticks(1995)) + " overlaps previous subtitle's Duration!");
}

TEST_F(SubtitlesTest, EveryMalformedFileIsAClearFatalError) {
	const std::string path = home + "/text/intro.txt";
	struct Case {
		std::string bytes;
		// An empty message marks a file that must load without an error.
		std::string message;
	};
	const Case cases[] = {
	    {"\n" + Block(0, 100, "a\n"), "[LINE] header hot found"},
	    {"hello\n", "[LINE] header hot found"},
	    {Block(0, 100, "a\n") + "not a header\n", ""}, // text runs on up to the next "[" line
	    {Block(0, 100, "a\n") + "[Lines]\n", "[LINE] header hot found"},
	    {"[LINE]\n", "Subtitle file " + path + ", line 1: the file ends inside a block, before its start time line"},
	    {"[LINE]\nStartTime: 100\n",
	     "Subtitle file " + path + ", line 2: the file ends inside a block, before its duration line"},
	    {"[LINE]\nStartTime:\nDuration:100\n",
	     "Subtitle file " + path + ", line 2: the start time is not a number of milliseconds"},
	    {"[LINE]\nStartTime: 100\nDuration:soon\n",
	     "Subtitle file " + path + ", line 3: the duration is not a number of milliseconds"},
	    {"[LINE]\nStartTime: -50\nDuration:100\n",
	     "Subtitle file " + path + ", line 2: the start time is not a number of milliseconds"},
	};
	for (const Case& c : cases) {
		// Cleared for each case so that messages.back() can only come from this file.
		messages.clear();
		if (c.message.empty()) {
			EXPECT_NO_THROW(Read(c.bytes));
			continue;
		}
		EXPECT_THROW(Read(c.bytes), TFatalError) << c.bytes;
		ASSERT_FALSE(messages.empty()) << c.bytes;
		EXPECT_EQ(messages.back(), c.message);
	}
	messages.clear();
	// This folder is never created, so the load fails at opening the file.
	Game->SetTextPath(home + "/nowhere");
	EXPECT_THROW(TSubtitles::Create("intro.txt", 0, 0, 100, font, 0), TFatalError);
	EXPECT_EQ(messages.back(), "Error loading file " + home + "/nowhere/intro.txt");
}

class ScrollingTextTest : public SubtitlesTest {};

TEST_F(ScrollingTextTest, TheTextLoopsWithoutAGapAndShiftRollsItTenTimesFaster) {
	auto text = TScrollingText::Create("*Made by\nOne\nTwo", font, 960, 100, 3, 20, 800, 1);
	// Three blank lines lead in, so the text starts below the band.
	EXPECT_EQ(text->_textArray, (Lines{"", "", "", "*Made by", "One", "Two"}));
	EXPECT_FLOAT_EQ(text->_currentScrollPos, 19);
	text->Logic();
	EXPECT_EQ(text->_currentLine, 1);
	EXPECT_FLOAT_EQ(text->_currentScrollPos, 0);
	for (int tick = 0; tick < 5 * 20; tick++) text->Logic();
	EXPECT_EQ(text->_currentLine, 0); // back to the first line after the last
	// The key counts only once the event pump has taken it, hence DoPeekEvent before the tick.
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_LSHIFT, 0, 0});
	Game->DoPeekEvent();
	text->Logic();
	EXPECT_FLOAT_EQ(text->_currentScrollPos, 10);
	// Faded out at the top and at the bottom row, opaque between.
	text->fadeRange = 20; // the band runs from 100 to its bottom row at 140
	// Alpha is the distance to the nearer edge over fadeRange: at 110 that is 10 / 20 = 0.5, and
	// at 120 both edges are 20 away, giving 1.
	for (auto [y, alpha] : {std::pair{90.0f, 0.0f}, {100.0f, 0.0f}, {110.0f, 0.5f}, {120.0f, 1.0f}, {130.0f, 0.5f},
	                        {140.0f, 0.0f}, {150.0f, 0.0f}})
		EXPECT_FLOAT_EQ(text->_CalcFade(y), alpha) << y;
}

} // namespace
