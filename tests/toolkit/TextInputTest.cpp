// The one-line editor: one character per tick, the character and pixel limits, Backspace, Enter on blank text,
// Esc, banned characters, digits only, the cursor's blink and the blocked framework keys.

#include "toolkit/TextInput.h"

#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/InputTables.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"

namespace {

// Fixture with one editor limited to 10 characters. Tests queue keys with Type and let Manage take
// them one per tick, as Drain does.
class TextInputTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		font = fontfixture::EvenFont(10, 20);
		// Four times as wide as the other letters, for the pixel limit test.
		font->xAdvance['W'] = 40;
		input.Init(nullptr, "", 100, 200, font);
	}
	// Writes into the 256-entry ring that the editor reads. The counter is not wrapped, only the
	// index is, so more than 256 unread characters would overwrite each other.
	static void Type(const std::string& text) {
		for (char c : text) TypedChars[static_cast<size_t>(TypedCharsWritten++ % 256)] = c;
	}
	// Runs ticks until the queue is empty; the results of Manage.
	std::vector<int> Drain() {
		// One result per character, so back() is the answer to the last key; it needs something
		// queued first.
		std::vector<int> results;
		while (TypedCharsRead != TypedCharsWritten) results.push_back(input.Manage());
		return results;
	}
	TBitmapFontPtr font;
	TTextInput input;
};

TEST_F(TextInputTest, TakesOneCharacterPerTickUpToTheLimit) {
	EXPECT_EQ(Game->BlockKeys, 1);
	Type("abcdefghijk");
	input.Manage();
	EXPECT_EQ(input.Text, "a");
	Drain();
	EXPECT_EQ(input.Text, "abcdefghij") << "the eleventh character is dropped";
	// CurrentChar is one past the last character, counted from 1: 1 when empty, 11 when full.
	EXPECT_EQ(input.CurrentChar, 11);
}

TEST_F(TextInputTest, APixelLimitRefusesOnlyWhatDoesNotFit) {
	// "ab" takes 20 pixels; W would make 60, c only 30.
	input.MaxPixelWidth = 45;
	Type("abW");
	Drain();
	EXPECT_EQ(input.Text, "ab");
	Type("c");
	Drain();
	EXPECT_EQ(input.Text, "abc") << "a narrower character still fits";
}

TEST_F(TextInputTest, EditingKeys) {
	Type("\b");
	Drain();
	EXPECT_EQ(input.Text, "");
	EXPECT_EQ(input.CurrentChar, 1) << "Backspace on an empty text does nothing";

	Type("ab\b");
	Drain();
	EXPECT_EQ(input.Text, "a");

	input.MakeCharsFileNameSafe();
	Type(":/x");
	Drain();
	EXPECT_EQ(input.Text, "ax") << "banned characters change nothing";

	input.AllowNull = 0;
	input.Text = "  ";
	// Text was set directly, so the cursor position has to be moved to match it.
	input.CurrentChar = 3;
	Type("\r");
	EXPECT_EQ(Drain().back(), 0) << "Enter on a blank text is refused";
	EXPECT_EQ(input.Active, 1);
	Type("z\r");
	EXPECT_EQ(Drain().back(), 1);
	EXPECT_EQ(input.Done, 1);
	EXPECT_EQ(Game->BlockKeys, 0);
}

TEST_F(TextInputTest, EscapeAbortsOnlyWhenAllowed) {
	input.AllowEscToAbort = 0;
	Type("\x1b");
	EXPECT_EQ(Drain().back(), 0);
	input.AllowEscToAbort = 1;
	input.ClearTextOnEscape = 1;
	Type("q\x1b");
	EXPECT_EQ(Drain().back(), -1);
	EXPECT_EQ(input.Text, "");
}

TEST_F(TextInputTest, DigitsOnlyAndTheFirstCharacterInUpperCase) {
	input.NumbersOnly = 1;
	Type("1a2\x1b");
	EXPECT_EQ(Drain().back(), 0) << "not even Esc gets through";
	EXPECT_EQ(input.Text, "12");

	// Both editors read the same queue, and Drain drives only `input`, so this one is ticked by
	// hand.
	TTextInput name;
	name.Init(nullptr, "", 0, 0, font);
	name.UppercaseFirstCharAsTyped = 1;
	Type("eve");
	while (TypedCharsRead != TypedCharsWritten) name.Manage();
	EXPECT_EQ(name.Text, "Eve");
}

TEST_F(TextInputTest, TheCursorBlinksEvery250MsAndGoesWhenTheTextIsFull) {
	// 250 ms is 50 ticks: the cursor is still on after 49 and flips on the 50th.
	for (int i = 0; i < 49; i++) input.Manage();
	EXPECT_EQ(input.CursorOn, 1);
	input.Manage();
	EXPECT_EQ(input.CursorOn, 0);
	for (int i = 0; i < 50; i++) input.Manage();
	EXPECT_EQ(input.CursorOn, 1);

	auto& recorder = *plat::CurrentRecording();
	recorder.ClearCalls();
	input.Draw();
	const size_t withCursor = recorder.Calls().size();
	input.Text = "abcdefghij";
	// A full text draws no cursor, even though CursorOn is 1.
	input.CurrentChar = 11;
	recorder.ClearCalls();
	input.Draw();
	EXPECT_GT(recorder.Calls().size(), 0u);
	EXPECT_NE(recorder.Calls().size(), withCursor);
}

} // namespace
