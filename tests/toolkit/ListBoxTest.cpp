// The list box: clicks that pick an entry (and the ones on a line boundary that pick nothing), double clicks, the
// arrow keys with their repeat, and the visible window that follows the highlight.

#include "toolkit/ListBox.h"

#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/InputTables.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"
#include "toolkit/Button.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/ScrollBar.h"

namespace {

// Ten entries in a box at (100, 200), 300 wide; lines are 20 + 2 x 5 = 30 pixels high.
class ListBoxTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		list = TListBox::Create(10, 5, 0, 1, 500);
		// The height of 305 is 5 more than ten lines of 30, which gives the trimming something to
		// cut off.
		list->SetCoords(100, 200, 300, 305);
		list->SetupFont(nullptr, TColor::Create(255, 255, 255), nullptr, fontfixture::EvenFont(10, 20), nullptr);
		for (int i = 0; i < 10; i++)
			list->Strings.push_back("Entry " + std::to_string(i));
	}
	// Sets the pointer's state by hand and runs one tick of the list. Old hits are cleared first
	// and the totals calculated last, so that the left click is the only one the list can see.
	void ClickAt(int x, int y) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
		Game->Mouse->ClearMouseHit();
		Game->Mouse->h1 = 1;
		Game->Mouse->CalcButtonTotals();
		list->Manage();
	}
	std::shared_ptr<TListBox> list;
};

TEST_F(ListBoxTest, TheBoxIsTrimmedToWholeLines) {
	EXPECT_EQ(list->LineHeight, 30);
	EXPECT_FLOAT_EQ(list->Box->H, 300);
	EXPECT_EQ(list->DisplayLines, 10);
}

TEST_F(ListBoxTest, ClicksPickTheLineUnderThePointerButNotItsEdges) {
	struct Case {
		int x, y, index;
	};
	// Entry 0 covers y from 200 to 230 and entry 1 from 230 to 260, but a click exactly on 200 or
	// 230 belongs to neither. Across, the left edge at 100 counts and the right edge at 100 + 300
	// = 400 does not.
	for (Case c : {Case{150, 215, 0}, Case{150, 245, 1}, Case{100, 275, 2}, Case{150, 230, -1}, Case{150, 200, -1},
	               Case{400, 215, -1}, Case{150, 500, -1}}) {
		list->ClearIndex();
		// Without this reset, a click could count as the second half of the previous case's click.
		list->DoubleClickCounter = 0;
		ClickAt(c.x, c.y);
		EXPECT_EQ(list->Index, c.index) << c.x << "," << c.y;
		EXPECT_EQ(Game->Mouse->h1, 0) << "the click is consumed";
	}
	EXPECT_EQ(list->Value, "");
	// The pointer is 105 pixels below the top, and 105 / 30 = 3.5 falls within the line of entry
	// 3.
	ClickAt(150, 305);
	EXPECT_EQ(list->Value, "Entry 3");
}

TEST_F(ListBoxTest, ASecondClickOnTheSameEntrySoonIsADoubleClick) {
	ClickAt(150, 215);
	EXPECT_EQ(list->GetDoubleClicked(), -1);
	ClickAt(150, 245);
	EXPECT_EQ(list->GetDoubleClicked(), -1) << "another entry is a new first click";
	// With ticks of 5 ms, 50 of them make 250 ms, well within the 500 ms allowed for the second
	// click.
	for (int i = 0; i < 50; i++)
		list->Manage();
	ClickAt(150, 245);
	EXPECT_EQ(list->GetDoubleClicked(), 1);
	EXPECT_EQ(list->GetDoubleClicked(), -1) << "reading clears it";
	ClickAt(150, 245);
	// 500 ms is 100 ticks, so 101 lets the time run out before the next click.
	for (int i = 0; i < 101; i++)
		list->Manage();
	ClickAt(150, 245);
	EXPECT_EQ(list->GetDoubleClicked(), -1) << "too late after 500 ms";
}

TEST_F(ListBoxTest, ArrowKeysMoveAtOnceThenRepeatAfterTheDelay) {
	list->SetIndex(0);
	KeyDownStates[plat::VK_UP] = 1;
	list->Manage();
	EXPECT_EQ(list->Index, 0) << "Up on the first entry does nothing";
	KeyDownStates[plat::VK_UP] = 0;
	// A tick with neither key held comes between the two, so that Down counts as a new press.
	list->Manage();
	KeyDownStates[plat::VK_DOWN] = 1;
	list->Manage();
	EXPECT_EQ(list->Index, 1) << "at once";
	// The delay of 400 ms is 80 ticks of 5 ms: 79 change nothing and the next one moves the
	// highlight. After that, every 20 ticks make 100 ms.
	for (int i = 0; i < 79; i++)
		list->Manage();
	EXPECT_EQ(list->Index, 1) << "held, nothing more before 400 ms";
	list->Manage();
	EXPECT_EQ(list->Index, 2);
	for (int i = 0; i < 20; i++)
		list->Manage();
	EXPECT_EQ(list->Index, 3) << "then every 100 ms";
	list->SetIndex(9);
	// Down is still held, and 40 ticks are enough for two repeats, neither of which may wrap round
	// to the first entry.
	for (int i = 0; i < 40; i++)
		list->Manage();
	EXPECT_EQ(list->Index, 9) << "Down on the last entry does nothing";
}

TEST_F(ListBoxTest, TheVisibleWindowFollowsTheHighlight) {
	list->Limit = 5;
	list->SetIndex(7);
	// The window moves just far enough to show entry 7 as its last line: 7 - 5 + 1 = 3.
	// GetTempLimit is one past the last visible entry, 3 + 5 = 8.
	EXPECT_EQ(list->TopIndex, 3);
	EXPECT_EQ(list->GetTempLimit(), 8);
	// The top is held at 10 - 5 = 5, so that the window stays filled.
	list->SetTopIndex(9);
	EXPECT_EQ(list->TopIndex, 5);
	EXPECT_EQ(list->GetTempLimit(), 10);
	list->SetIndex(1);
	// An entry above the window becomes its first line, so it is drawn at the top of the box, at
	// 200.
	EXPECT_EQ(list->TopIndex, 1);
	EXPECT_EQ(list->GetIndexY(), 200);

	auto& recorder = *plat::CurrentRecording();
	auto empty = TListBox::Create(10, 5, 0, 1, 500);
	empty->SetCoords(0, 0, 100, 100);
	recorder.ClearCalls();
	empty->Draw();
	EXPECT_EQ(recorder.Calls().size(), 1u) << "an empty list draws only its box";
}

// Five lines of ten entries with a scroll bar beside them: the wheel scrolls the window, the highlight moves the
// slider, the arrows click with the list's sound, and the bar is drawn with the list.
TEST_F(ListBoxTest, AnAttachedScrollBarAndTheWindowMoveTogether) {
	list->Limit = 5;
	// The bar's range of 5 is the number of entries outside the window, 10 - 5, so its value
	// matches TopIndex.
	list->ScrollBar =
	    TScrollBar::Create(TGameImage::CreateFromImage(plat::CreateImage(20, 20), "SLIDER", 0), 220, 5, 400, 200, 1);
	list->ScrollBar->SetArrows("Toolkit/ArrowUp", "Toolkit/ArrowDown", 100);
	auto sound = std::make_shared<TGameSound>();
	// The arrows already exist at this point, so the sound can be handed on to both buttons.
	list->SetClickSound(sound);
	EXPECT_EQ(list->ScrollBar->Menu->FindButton("Toolkit/ArrowUp")->SoundClick2, sound);
	EXPECT_EQ(list->ScrollBar->Menu->FindButton("Toolkit/ArrowDown")->SoundClick2, sound);

	// The pointer is outside the box, yet the wheel still scrolls the list.
	Game->Mouse->x = Game->Mouse->y = 0;
	Game->Mouse->zSpeed = -3;
	list->Manage();
	EXPECT_EQ(list->TopIndex, 3) << "three notches down show entries 3 to 7";
	// Stops the wheel, so that the tick within ClickAt does not scroll any further.
	Game->Mouse->zSpeed = 0;
	ClickAt(150, 215);
	EXPECT_EQ(list->Value, "Entry 3") << "the first visible line is the scrolled-to entry";

	list->SetIndex(9);
	EXPECT_EQ(list->TopIndex, 5);
	EXPECT_EQ(list->ScrollBar->Value, 5);
	// At the end of its range the slider has moved by the bar's length less its own, 220 - 20 =
	// 200, and the down arrow is disabled.
	EXPECT_EQ(list->ScrollBar->SliderPosition, 200);
	EXPECT_EQ(list->ScrollBar->Menu->FindButton("Toolkit/ArrowDown")->Disabled, 1);
	list->SetIndex(0);
	EXPECT_EQ(list->ScrollBar->Value, 0);
	list->Manage();
	EXPECT_EQ(list->TopIndex, 0) << "the next tick keeps the window where the highlight put it";

	auto& recorder = *plat::CurrentRecording();
	recorder.ClearCalls();
	list->Draw();
	const size_t withBar = recorder.Calls().size();
	auto bar = list->ScrollBar;
	// Detaching the bar and drawing again gives the number of calls for the list alone, to compare
	// with the first count.
	list->ScrollBar.reset();
	recorder.ClearCalls();
	list->Draw();
	EXPECT_GE(withBar, recorder.Calls().size() + 3) << "the slider and both arrows are drawn with the list";
}

} // namespace
