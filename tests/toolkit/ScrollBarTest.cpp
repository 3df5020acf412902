// The scroll bar and the slider: values at their ends, the wheel, dragging, pressing, and a slider with no room.

#include "toolkit/ScrollBar.h"
#include "toolkit/Slider.h"

#include "platform/Image.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "tests/support/World.h"
#include "toolkit/Button.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"

namespace {

// A blank picture of a given size; the layout and hit arithmetic need only its measurements.
std::shared_ptr<TGameImage> Picture(int w, int h) {
	return TGameImage::CreateFromImage(plat::CreateImage(w, h), "PICTURE", 0);
}

class ScrollBarTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		// A vertical rail of 220 pixels with a 20 x 20 slider: 200 pixels of travel for values 0..10.
		bar = TScrollBar::Create(Picture(20, 20), 220, 10, 100, 100, 1);
	}
	// The button state and the total are set together, so the bar sees the same held button
	// whichever of them it reads.
	void Pointer(int x, int y, int held) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
		Game->Mouse->b1 = Game->Mouse->mb = held;
	}
	std::shared_ptr<TScrollBar> bar;
};

TEST_F(ScrollBarTest, SetValueLandsOnTheNearestPixelAndStaysInsideTheRail) {
	// Position is in pixels from the rail's start, and rounded is the whole number read back from
	// that pixel, not from the value passed in.
	struct Case {
		double value;
		int position;
		int rounded;
	};
	// 20 pixels a value: 2.49 is 49.8 pixels, which is 50, which reads back as 2.5.
	for (const Case& c : {Case{0, 0, 0}, Case{10, 200, 10}, Case{2.49, 50, 3}, Case{-4, 0, 0}, Case{25, 200, 10}}) {
		// Values outside 0 to 10 are pinned before they are placed: -4 ends at pixel 0 and 25 at
		// pixel 200. Since 50 pixels read back as 2.5, Value rounds the half up to 3.
		bar->SetValue(c.value);
		EXPECT_EQ(bar->SliderPosition, c.position) << c.value;
		EXPECT_EQ(bar->Value, c.rounded) << c.value;
	}
	// A negative maximum is raised to 0, which makes the bar one of the roomless ones in the next
	// test.
	auto negative = TScrollBar::Create(Picture(20, 20), 220, -5, 0, 0, 1);
	EXPECT_EQ(negative->ValueMax, 0);
}

// The three bars have no maximum, a slider exactly as long as the rail, and a slider longer than
// it. Travel or range is then zero or less, and turning pixels into values must not divide by it.
TEST_F(ScrollBarTest, NoRoomOrNoMaximumKeepsTheSliderAtTheTop) {
	for (auto empty : {TScrollBar::Create(Picture(20, 20), 220, 0, 0, 0, 1),
	                   TScrollBar::Create(Picture(20, 220), 220, 10, 0, 0, 1),
	                   TScrollBar::Create(Picture(20, 300), 220, 10, 0, 0, 1)}) {
		empty->SetValue(7);
		EXPECT_EQ(empty->SliderPosition, 0);
		EXPECT_EQ(empty->Value, 0);
		// The first press lands on the slider and the second tries to drag it far down; with no
		// room it must stay at 0.
		Pointer(5, 5, 1);
		empty->Manage();
		Pointer(5, 400, 1);
		empty->Manage();
		EXPECT_EQ(empty->SliderPosition, 0);
		EXPECT_EQ(empty->ValuePrecise, 0);
	}
}

TEST_F(ScrollBarTest, DraggingPinsAtBothEndsAndAnyReleaseEndsIt) {
	bar->SetValue(5);
	// Value 5 puts the slider's top at 100 + 100 = 200, so a press at 207 is kept as an offset of
	// 7. Later positions subtract it, so the slider does not jump under the pointer: 247 - 100 - 7
	// = 140, which is value 7.
	Pointer(110, 100 + 100 + 7, 1); // 7 pixels into the slider
	bar->Manage();
	EXPECT_EQ(bar->SliderSelected, 1);
	EXPECT_EQ(bar->SliderOffset, 7);
	Pointer(500, 100 + 147, 1); // far off to the side still drags
	bar->Manage();
	EXPECT_EQ(bar->SliderPosition, 140);
	EXPECT_EQ(bar->Value, 7);
	Pointer(110, 2000, 1);
	bar->Manage();
	EXPECT_EQ(bar->SliderPosition, 200);
	EXPECT_EQ(bar->Value, 10);
	Pointer(110, -500, 1);
	bar->Manage();
	EXPECT_EQ(bar->SliderPosition, 0);
	EXPECT_EQ(bar->Value, 0);
	Pointer(900, 900, 0);
	bar->Manage();
	EXPECT_EQ(bar->SliderSelected, 0);
	// The slider is back at 100 to 120, so y 300 is on the rail but misses it.
	Pointer(110, 300, 1); // a press on the rail away from the slider does not grab it
	bar->Manage();
	EXPECT_EQ(bar->SliderSelected, 0);
	EXPECT_EQ(bar->SliderPosition, 0);
}

// The arrows are 40 x 40 pictures. The bar starts at 0, so the upper one begins disabled, and each
// is enabled again once the value leaves its end.
TEST_F(ScrollBarTest, WheelNotchesStepAndArrowsDisableAtTheirEnds) {
	bar->SetArrows("Toolkit/ArrowUp", "Toolkit/ArrowDown", 100);
	auto up = bar->Menu->FindButton("Toolkit/ArrowUp");
	auto down = bar->Menu->FindButton("Toolkit/ArrowDown");
	ASSERT_TRUE(up && down);
	// Centred on the slider, just outside either end of the rail.
	EXPECT_FLOAT_EQ(up->x, 100 + (20 - 40) / 2.0f);
	EXPECT_FLOAT_EQ(up->y, 100 - 40);
	EXPECT_FLOAT_EQ(down->y, 100 + 220);
	EXPECT_EQ(up->Disabled, 1);
	EXPECT_EQ(down->Disabled, 0);
	Pointer(0, 0, 0);
	// A negative wheel speed raises the value, one step a notch, and a turn that overshoots is
	// pinned: 2 + 30 ends at 10.
	Game->Mouse->zSpeed = -2; // two notches towards the end
	bar->Manage();
	EXPECT_EQ(bar->Value, 2);
	EXPECT_EQ(bar->SliderPosition, 40);
	EXPECT_EQ(up->Disabled, 0);
	Game->Mouse->zSpeed = -30;
	bar->Manage();
	EXPECT_EQ(bar->Value, 10);
	EXPECT_EQ(down->Disabled, 1);
	Game->Mouse->zSpeed = -1; // nothing past the end
	bar->Manage();
	EXPECT_EQ(bar->ValuePrecise, 10);
	Game->Mouse->zSpeed = 3;
	bar->Manage();
	EXPECT_EQ(bar->Value, 7);
	// Moving the bar must take its arrows along, as they hold coordinates of their own.
	bar->SetCoords(300, 50);
	EXPECT_FLOAT_EQ(up->y, 50 - 40);
	EXPECT_FLOAT_EQ(up->x, 300 - 10);
}

TEST_F(ScrollBarTest, AnArrowPressMovesOneStepAndNothingWithoutAMaximum) {
	bar->SetArrows("Toolkit/ArrowUp", "Toolkit/ArrowDown", 100);
	Pointer(110, 100 + 220 + 20, 1); // on the lower arrow
	bar->Manage();
	EXPECT_EQ(bar->Value, 1);
	EXPECT_EQ(bar->SliderPosition, 20);
	// This bar stands in the same place, so the press still held is on its lower arrow too, and
	// must change nothing.
	auto empty = TScrollBar::Create(Picture(20, 20), 220, 0, 100, 100, 1);
	empty->SetArrows("Toolkit/ArrowUp", "Toolkit/ArrowDown", 100);
	empty->Manage();
	EXPECT_EQ(empty->ValuePrecise, 0);
	EXPECT_EQ(empty->SliderPosition, 0);
}

class SliderTest : public ScrollBarTest {
protected:
	void SetUp() override {
		ScrollBarTest::SetUp();
		// A 220 pixel bar with 10 pixel dead zones: 200 pixels for 0..100.
		slider = std::make_shared<TSlider>();
		// Both pictures are set before Init, and the value comes last because the dot is placed
		// from the bar's position and border.
		slider->image = Picture(220, 20);
		slider->DotImage = Picture(16, 16);
		slider->Init();
		slider->x = 100;
		slider->y = 300;
		slider->Border = 10;
		slider->active = 1;
		slider->SetValue(50);
	}
	std::shared_ptr<TSlider> slider;
};

TEST_F(SliderTest, PressesSetTheValueWithExactEnds) {
	// The dot is centred on the value's pixel, hence half its 16 pixel width is taken off.
	EXPECT_EQ(slider->DotX, 100 + 10 + 100 - 8);
	struct Case {
		int x, y, held, result, value;
	};
	// Inside the dead zones the value is held at 0 or 100, and presses just outside the bar, from
	// 90 to 329, still count. In between it is linear: (150 - 110) / 200 gives 20.
	for (const Case& c : {Case{150, 305, 1, 1, 20}, Case{105, 305, 1, 1, 0}, Case{90, 305, 1, 1, 0},
	                      Case{315, 305, 1, 1, 100}, Case{329, 305, 1, 1, 100}, Case{89, 305, 1, 0, 50},
	                      Case{200, 294, 1, 0, 50}, Case{200, 296, 1, 1, 45}, Case{250, 305, 0, 0, 50}}) {
		// Starting from 50 each time shows that a refused press leaves the value alone.
		slider->SetValue(50);
		Pointer(c.x, c.y, c.held);
		EXPECT_EQ(slider->Manage(), c.result) << c.x << "," << c.y;
		EXPECT_EQ(slider->Value, c.value) << c.x << "," << c.y;
	}
	slider->SetValue(140);
	EXPECT_EQ(slider->Value, 100);
	slider->SetValue(-3);
	EXPECT_EQ(slider->Value, 0);
}

TEST_F(SliderTest, ABarNoWiderThanItsDeadZonesNeverDividesByZero) {
	// Two borders of 110 use up all 220 pixels. What remains is one dividing point at 100 + 110 =
	// 210: presses to its right give 100, to its left 0.
	slider->Border = 110;
	Pointer(250, 305, 1);
	EXPECT_EQ(slider->Manage(), 1);
	EXPECT_EQ(slider->Value, 100);
	Pointer(150, 305, 1);
	slider->Manage();
	EXPECT_EQ(slider->Value, 0);
}

} // namespace
