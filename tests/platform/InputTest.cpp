#include "platform/Input.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace plat {
namespace {

// USB usage ids of a few keys, as SDL reports them.
constexpr int SC_A = 4, SC_ENTER = 40, SC_ESCAPE = 41, SC_BACKSPACE = 42, SC_TAB = 43, SC_KP_ENTER = 88;

std::vector<Event> Drain() {
	std::vector<Event> events;
	Event e;
	while (PollEvent(e))
		events.push_back(e);
	return events;
}

std::vector<int> TypedChars() {
	std::vector<int> chars;
	while (int c = GetChar())
		chars.push_back(c);
	return chars;
}

class InputTest : public ::testing::Test {
protected:
	void SetUp() override {
		Drain();
		FlushKeys();
		FlushMouse();
	}
};

TEST_F(InputTest, QueueKeepsOrderAndPeekLeavesTheEvent) {
	PushEvent({EVENT_KEYDOWN, VK_SPACE});
	PushEvent({EVENT_MOUSEMOVE, 0, 5, 6});
	PushEvent({EVENT_WINDOWCLOSE});
	Event e;
	ASSERT_TRUE(PeekEvent(e));
	EXPECT_EQ(e.id, EVENT_KEYDOWN);
	ASSERT_TRUE(PeekEvent(e));
	EXPECT_EQ(e.id, EVENT_KEYDOWN);
	auto events = Drain();
	ASSERT_EQ(events.size(), 3u);
	EXPECT_EQ(events[0].data, VK_SPACE);
	EXPECT_EQ(events[1].x, 5);
	EXPECT_EQ(events[1].y, 6);
	EXPECT_EQ(events[2].id, EVENT_WINDOWCLOSE);
	EXPECT_FALSE(PollEvent(e));
	EXPECT_FALSE(PeekEvent(e));

	PushEvent({EVENT_TIMERTICK});
	FlushEvents();
	EXPECT_FALSE(PollEvent(e));
}

TEST_F(InputTest, FlushingInputKeepsACloseRequestForTheLoop) {
	PushEvent({EVENT_KEYDOWN, VK_SPACE});
	PushEvent({EVENT_APPTERMINATE});
	PushEvent({EVENT_MOUSEDOWN, 1, 5, 6});
	PushEvent({EVENT_WINDOWCLOSE});
	FlushEvents();
	auto events = Drain();
	ASSERT_EQ(events.size(), 2u);
	EXPECT_EQ(events[0].id, EVENT_APPTERMINATE);
	EXPECT_EQ(events[1].id, EVENT_WINDOWCLOSE);
}

TEST_F(InputTest, QueueKeepsTheLatestEventsWhenNothingDrainsIt) {
	for (int i = 0; i < 8192 + 10; ++i)
		PushEvent({EVENT_MOUSEMOVE, 0, i, 0});
	auto events = Drain();
	ASSERT_EQ(events.size(), 8192u);
	EXPECT_EQ(events.front().x, 10);
	EXPECT_EQ(events.back().x, 8192 + 9);
}

TEST_F(InputTest, PushedKeyEventsFeedThePolledKeyboard) {
	PushEvent({EVENT_KEYDOWN, VK_F8});
	PushEvent({EVENT_KEYDOWN, VK_F8});
	EXPECT_TRUE(KeyDown(VK_F8));
	EXPECT_TRUE(KeyHit(VK_F8));
	EXPECT_TRUE(KeyHit(VK_F8));
	EXPECT_FALSE(KeyHit(VK_F8));
	PushEvent({EVENT_KEYUP, VK_F8});
	EXPECT_FALSE(KeyDown(VK_F8));

	PushEvent({EVENT_KEYDOWN, 300});
	PushEvent({EVENT_KEYDOWN, -1});
	EXPECT_FALSE(KeyHit(300));
	EXPECT_FALSE(KeyHit(-1));
	EXPECT_FALSE(KeyDown(-1));

	PushEvent({EVENT_KEYDOWN, VK_A});
	PushEvent({EVENT_KEYCHAR, 'a'});
	FlushKeys();
	EXPECT_FALSE(KeyDown(VK_A));
	EXPECT_FALSE(KeyHit(VK_A));
	EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, PushedMouseEventsFeedThePolledMouse) {
	PushEvent({EVENT_MOUSEMOVE, 0, 100, 200});
	EXPECT_EQ(MouseX(), 100);
	EXPECT_EQ(MouseY(), 200);
	PushEvent({EVENT_MOUSEDOWN, 2, 110, 210});
	PushEvent({EVENT_MOUSEDOWN, 2, 110, 210});
	EXPECT_EQ(MouseX(), 110);
	EXPECT_TRUE(MouseDown(2));
	EXPECT_FALSE(MouseDown(1));
	EXPECT_TRUE(MouseHit(2));
	EXPECT_FALSE(MouseHit(2)); // every hit of the button is taken at once
	PushEvent({EVENT_MOUSEUP, 2, 120, 220});
	EXPECT_FALSE(MouseDown(2));
	EXPECT_EQ(MouseY(), 220);

	int z = MouseZ();
	PushEvent({EVENT_MOUSEWHEEL, 2});
	PushEvent({EVENT_MOUSEWHEEL, -3});
	EXPECT_EQ(MouseZ(), z - 1);

	PushEvent({EVENT_MOUSEDOWN, 9});
	EXPECT_FALSE(MouseHit(9));
	PushEvent({EVENT_MOUSEDOWN, 1});
	FlushMouse();
	EXPECT_FALSE(MouseDown(1));
	EXPECT_FALSE(MouseHit(1));
}

// Windows follows the key-down of these keys with their control characters; held keys repeat both.
TEST_F(InputTest, SystemKeysBecomeVirtualKeysAndControlCharacters) {
	const std::pair<int, int> controls[] = {
	    {SC_BACKSPACE, 8}, {SC_ENTER, 13}, {SC_KP_ENTER, 13}, {SC_ESCAPE, 27}, {SC_TAB, 9}};
	for (auto [scancode, code] : controls) {
		SCOPED_TRACE(scancode);
		PushSystemKey(scancode, true);
		PushSystemKey(scancode, true);
		PushSystemKey(scancode, false);
		auto events = Drain();
		ASSERT_EQ(events.size(), 5u);
		for (int i : {0, 2}) {
			EXPECT_EQ(events[i].id, EVENT_KEYDOWN);
			EXPECT_EQ(events[i].data, code);
			EXPECT_EQ(events[i + 1].id, EVENT_KEYCHAR);
			EXPECT_EQ(events[i + 1].data, code);
		}
		EXPECT_EQ(events[4].id, EVENT_KEYUP);
		EXPECT_EQ(TypedChars(), (std::vector<int>{code, code}));
	}

	PushSystemKey(SC_A, true);
	PushSystemKey(0, true); // no code for this one
	auto events = Drain();
	ASSERT_EQ(events.size(), 1u);
	EXPECT_EQ(events[0].id, EVENT_KEYDOWN);
	EXPECT_EQ(events[0].data, VK_A);
	EXPECT_EQ(GetChar(), 0);
}

// Each key-down says whether Alt was held as it went down, in the order the keys came, however late it is read; Enter
// with either Alt types no line.
TEST_F(InputTest, AKeyDownTellsWhetherAltWasHeldAndAltEnterTypesNothing) {
	constexpr int SC_LALT = 226, SC_RALT = 230;
	for (int alt : {SC_LALT, SC_RALT}) {
		SCOPED_TRACE(alt);
		PushSystemKey(SC_ENTER, true);
		PushSystemKey(SC_ENTER, false);
		PushSystemKey(alt, true);
		PushSystemKey(SC_ENTER, true);
		PushSystemKey(SC_ENTER, false);
		PushSystemKey(alt, false);
		PushSystemKey(SC_A, true);
		auto events = Drain();
		ASSERT_EQ(events.size(), 8u);
		EXPECT_EQ(events[0].data, VK_RETURN);
		EXPECT_FALSE(events[0].altHeld);
		EXPECT_EQ(events[1].id, EVENT_KEYCHAR);
		EXPECT_EQ(events[4].id, EVENT_KEYDOWN);
		EXPECT_EQ(events[4].data, VK_RETURN);
		EXPECT_TRUE(events[4].altHeld);
		EXPECT_EQ(events[5].id, EVENT_KEYUP);
		EXPECT_EQ(events[7].data, VK_A);
		EXPECT_FALSE(events[7].altHeld);
		EXPECT_EQ(TypedChars(), std::vector<int>{13});
	}
}

// A key the system repeats while it is held: each repeat is marked as one and carries the Alt mark of the press it
// repeats, whether Alt was let go since or pressed only after; a held Backspace types its character again with each
// repeat, and Enter pressed with Alt types no line however long it is held.
TEST_F(InputTest, ARepeatIsMarkedAndBelongsWithItsPress) {
	constexpr int SC_LALT = 226, SC_BACKSPACE = 42;
	PushSystemKey(SC_LALT, true);
	PushSystemKey(SC_ENTER, true);
	PushSystemKey(SC_LALT, false);
	PushSystemKey(SC_ENTER, true, true);
	PushSystemKey(SC_ENTER, false);
	PushSystemKey(SC_ENTER, true);
	PushSystemKey(SC_LALT, true);
	PushSystemKey(SC_ENTER, true, true);
	PushSystemKey(SC_ENTER, false);
	PushSystemKey(SC_LALT, false);
	PushSystemKey(SC_BACKSPACE, true);
	PushSystemKey(SC_BACKSPACE, true, true);
	PushSystemKey(SC_BACKSPACE, true, true);
	std::vector<std::pair<bool, bool>> enterDowns; // repeat, Alt
	for (const Event& e : Drain())
		if (e.id == EVENT_KEYDOWN && e.data == VK_RETURN) enterDowns.emplace_back(e.repeat, e.altHeld);
	EXPECT_EQ(enterDowns,
	          (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}, {false, false}, {true, false}}));
	EXPECT_EQ(TypedChars(), (std::vector<int>{13, 13, 8, 8, 8}));
}

TEST_F(InputTest, TypedTextBecomesLatin1Characters) {
	PushTypedText("a\xC3\xA9\xE2\x82\xAC\x01\xC3\xBF\x7F\xC3 Z");
	auto events = Drain();
	ASSERT_EQ(events.size(), 5u);
	for (const Event& e : events)
		EXPECT_EQ(e.id, EVENT_KEYCHAR);
	EXPECT_EQ(TypedChars(), (std::vector<int>{'a', 0xE9, 0xFF, ' ', 'Z'}));
}

TEST_F(InputTest, TypedCharactersKeepTheFirst256) {
	for (int i = 0; i < 300; ++i)
		PushEvent({EVENT_KEYCHAR, 'A' + i % 26});
	auto chars = TypedChars();
	ASSERT_EQ(chars.size(), 256u);
	EXPECT_EQ(chars.back(), 'A' + 255 % 26);
}

// Nothing else has started SDL here: the pump starts its event subsystem itself and finds nothing.
TEST_F(InputTest, PollingTheSystemWithoutAWindowIsSafe) {
	PollSystem();
	Event e;
	EXPECT_FALSE(PollEvent(e));
}

} // namespace
} // namespace plat
