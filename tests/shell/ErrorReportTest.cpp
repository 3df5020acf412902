#include "shell/ErrorReport.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/InputHelpers.h"
#include "shell/TextHelpers.h"
#include "tests/support/World.h"

#include <csignal>
#include <filesystem>
#include <regex>

namespace {

class ErrorReportTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		MakeUserFolder();
		ErrorLogFolder = userFolder;
	}
};

TEST_F(ErrorReportTest, EachReportAppendsThreeLines) {
	WriteUserFile("ErrorLog.txt", "kept\r\n");
	ShowError("first", 0, 1);
	ShowError("second\nline", 0, 1);
	ShowError("not logged", 0, 0);
	std::string log = ReadUserFile("ErrorLog.txt");
	std::vector<std::string> lines = SplitLines(log);
	ASSERT_EQ(lines.size(), 8u);
	EXPECT_EQ(lines[0], "kept");
	EXPECT_EQ(lines[1], std::string(57, '-'));
	EXPECT_TRUE(std::regex_match(lines[2], std::regex("Date: [0-3][0-9] [A-Z][a-z]{2} [0-9]{4}   Time: "
	                                                  "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
	    << lines[2];
	EXPECT_EQ(lines[3], "first");
	EXPECT_EQ(lines[4], std::string(57, '-'));
	EXPECT_EQ(lines[6], "second");
	EXPECT_EQ(lines[7], "line");
	EXPECT_NE(log.find("first\r\n"), std::string::npos);
	EXPECT_EQ(messages, (std::vector<std::string>{"first", "second\nline", "not logged"}));
}

TEST_F(ErrorReportTest, FatalErrorIsLoggedThenEnds) {
	EXPECT_THROW(ShowError("it broke", 1, 1), TFatalError);
	EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), (std::vector<std::string>{"it broke"}));
}

TEST_F(ErrorReportTest, LogBeforeThePerUserFolderIsKnownGoesToTheCurrentFolder) {
	ErrorLogFolder.clear();
	std::filesystem::current_path(home);
	ShowError("early", 0, 1);
	EXPECT_TRUE(std::filesystem::exists(home + "/ErrorLog.txt"));
}

TEST_F(ErrorReportTest, AnUnwritableLogIsIgnored) {
	std::filesystem::create_directories(userFolder + "ErrorLog.txt");
	EXPECT_NO_THROW(ShowError("still shown", 0, 1));
	EXPECT_EQ(messages.back(), "still shown");
	EXPECT_THROW(ShowError("still fatal", 1, 1), TFatalError);
}

TEST_F(ErrorReportTest, FailLoadersReportThePathAsPassed) {
	struct Case {
		std::function<void()> load;
		std::string message;
	};
	const Case cases[] = {
	    {[] { LoadImageOrFail("data/graphics/none.png", -1); }, "Error loading bitmap data/graphics/none.png"},
	    {[] { LoadAnimImageOrFail("data/none.png", 8, 8, 0, 2, -1); }, "Error loading anim bitmap data/none.png"},
	    {[] { ReadFileOrFail("data/text/none.txt"); }, "Error loading file data/text/none.txt"},
	    {[] { LoadSoundOrFail("data/sound/none.wav", 0); }, "Error loading sample data/sound/none.wav"},
	};
	for (const Case& c : cases) {
		EXPECT_THROW(c.load(), TFatalError) << c.message;
		EXPECT_EQ(messages.back(), c.message);
	}
	EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")).size(), 4u);
	EXPECT_TRUE(ReadFileOrFail("data/Default.ini"));
}

TEST_F(ErrorReportTest, SectionHeadersAndBodies) {
	EXPECT_NO_THROW(CheckHeader("TEXT", "[text]"));
	EXPECT_THROW(CheckHeader("TEXT", "[ TEXT ]"), TFatalError);
	EXPECT_EQ(messages.back(), "[TEXT] header hot found");

	std::vector<std::string> lines{"[A]", "one", "", "two", "[B]", "three"};
	size_t index = 1;
	EXPECT_EQ(ReadSectionLines(lines, index), (std::vector<std::string>{"one", "", "two"}));
	EXPECT_EQ(index, 4u);
	index = 5;
	EXPECT_EQ(ReadSectionLines(lines, index), (std::vector<std::string>{"three"}));
	EXPECT_EQ(index, 6u);
	index = 4;
	EXPECT_TRUE(ReadSectionLines(lines, index).empty());
}

// A clock that presses a key the first time the message box waits, as a player would.
class KeyPressingClock final : public plat::Clock {
public:
	int64_t Millisecs() override { return now; }
	void Delay(int ms) override {
		now += ms;
		if (++delays == 1) plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_SPACE, 0, 0});
	}
	int64_t now = 0;
	int delays = 0;
};

TEST_F(ErrorReportTest, MessageBoxDrawsUntilAKeyAndSwallowsIt) {
	SetErrorTestHook({});
	KeyPressingClock keyClock;
	plat::SetClock(&keyClock);
	GraphicsActive = 1;
	ShowError("drawn in the window", 0, 1);
	plat::SetClock(&clock);
	EXPECT_EQ(keyClock.delays, 1);
	EXPECT_EQ(PolledInput, 0);
	// The key that closed the box does not reach the game.
	plat::Event event;
	EXPECT_FALSE(plat::PollEvent(event));
	EXPECT_FALSE(plat::KeyHit(plat::VK_SPACE));
	EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), (std::vector<std::string>{"drawn in the window"}));
}

TEST_F(ErrorReportTest, AMessageBoxGivesWayToACloseRequestWhichStillReachesTheGame) {
	SetErrorTestHook({});
	GraphicsActive = 1;
	plat::PollSystem(); // the event system, and with it its handler of terminating signals
	std::raise(SIGTERM);
	ShowError("nobody presses a key", 0, 1);
	plat::Event event;
	ASSERT_TRUE(plat::PollEvent(event));
	EXPECT_EQ(event.id, plat::EVENT_APPTERMINATE);
}

} // namespace
