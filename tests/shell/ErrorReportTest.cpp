#include "shell/ErrorReport.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/InputHelpers.h"
#include "shell/TextHelpers.h"
#include "tests/support/World.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <regex>
#include <tuple>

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

// The box holds its message above the "<press any key>" line: a message of three lines fits the box as it is, the
// four lines of a test run's summary make it taller instead of running under the prompt.
TEST_F(ErrorReportTest, TheMessageBoxKeepsItsLinesClearOfThePrompt) {
	SetErrorTestHook({});
	GraphicsActive = 1;
	struct TCase {
		std::string message;
		float boxHeight;
	};
	// Heights in the window's pixels: the test window is half the logical screen.
	for (const TCase& c :
	     {TCase{"one\r\ntwo\r\nthree", 100},
	      TCase{"Test Run Perfects=3\r\nAverage Cards Left=1.2\r\nAverage Stars=2.1\r\nAverage Combo=5.0", 120}}) {
		SCOPED_TRACE(c.message);
		KeyPressingClock keyClock;
		plat::SetClock(&keyClock);
		plat::CurrentRecording()->ClearCalls();
		ShowError(c.message, 0, 0);
		plat::SetClock(&clock);
		// The extent of a call's geometry: top and bottom.
		const auto extent = [](const plat::RecordedCall& recorded) {
			float top = 1e9f, bottom = -1e9f;
			for (const plat::Vertex& vertex : recorded.vertices) {
				top = std::min(top, vertex.y);
				bottom = std::max(bottom, vertex.y);
			}
			return std::make_pair(top, bottom);
		};
		float linesBottom = -1e9f, promptTop = 1e9f, promptBottom = -1e9f, boxTop = 0, boxBottom = 0;
		int rects = 0;
		for (const plat::RecordedCall& recorded : plat::CurrentRecording()->Calls()) {
			const auto [top, bottom] = extent(recorded);
			if (recorded.call.kind == plat::DrawKind::Rect && ++rects == 2)
				std::tie(boxTop, boxBottom) = std::tie(top, bottom);
			// The texts themselves, not their shadows.
			if (recorded.call.kind != plat::DrawKind::Text || recorded.call.state.green == 0) continue;
			if (recorded.call.text == "<press any key>") {
				promptTop = std::min(promptTop, top);
				promptBottom = std::max(promptBottom, bottom);
			} else {
				linesBottom = std::max(linesBottom, bottom);
			}
		}
		EXPECT_FLOAT_EQ(boxBottom - boxTop, c.boxHeight);
		EXPECT_LE(linesBottom, promptTop);
		EXPECT_LE(promptBottom, boxBottom);
	}
}

// A message with words wider than its box, as a failed save's is with a name at the 200-byte limit and its path, is
// broken between letters where it cannot be broken at a space: every line stands inside the box, and every letter of
// the message is drawn, in order.
TEST_F(ErrorReportTest, AMessageWiderThanItsBoxStaysInsideIt) {
	SetErrorTestHook({});
	GraphicsActive = 1;
	const std::string name(200, 'N');
	for (const std::string& message :
	     {"Could not save profile " + name + ": could not write '" + userFolder + "profiles/" + name +
	          ".dat' (Permission denied)",
	      "Could not save profile " + std::string(100, 'a') + "\xC3\xA9" + std::string(100, 'b') + ": disk full"}) {
		KeyPressingClock keyClock;
		plat::SetClock(&keyClock);
		plat::CurrentRecording()->ClearCalls();
		ShowError(message, 0, 0);
		plat::SetClock(&clock);
		const auto extent = [](const plat::RecordedCall& recorded) {
			float left = 1e9f, right = -1e9f;
			for (const plat::Vertex& vertex : recorded.vertices) {
				left = std::min(left, vertex.x);
				right = std::max(right, vertex.x);
			}
			return std::make_pair(left, right);
		};
		float boxLeft = 0, boxRight = 0;
		int rects = 0;
		std::string drawn;
		std::vector<std::pair<float, float>> lines;
		for (const plat::RecordedCall& recorded : plat::CurrentRecording()->Calls()) {
			if (recorded.call.kind == plat::DrawKind::Rect && ++rects == 2)
				std::tie(boxLeft, boxRight) = extent(recorded);
			// The message's lines themselves: not their shadows, nor the prompt.
			if (recorded.call.kind != plat::DrawKind::Text || recorded.call.state.green == 0 ||
			    recorded.call.text == "<press any key>")
				continue;
			drawn += recorded.call.text;
			lines.push_back(extent(recorded));
		}
		std::string letters = message;
		std::erase(letters, ' ');
		std::erase(drawn, ' ');
		EXPECT_EQ(drawn, letters);
		ASSERT_GT(lines.size(), 2u);
		for (size_t line = 0; line < lines.size(); ++line) {
			EXPECT_GE(lines[line].first, boxLeft) << "line " << line;
			EXPECT_LE(lines[line].second, boxRight) << "line " << line;
		}
	}
}

} // namespace
