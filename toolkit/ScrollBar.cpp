/*
 * Keeps a slider's pixel position and a value from 0 to ValueMax in step with each other. A drag
 * sets the pixel position and derives the value from it through ValueCalc; an arrow or wheel step
 * changes the value and derives the position through SliderSetPosition. Range supplies the pixel
 * travel for both conversions, and DisableButtons follows so that the arrows match the ends.
 * SetArrows places its buttons from the slider, rail length and coordinates, so those come first.
 */
#include "toolkit/ScrollBar.h"

#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/NumberHelpers.h"
#include "toolkit/Button.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"

#include <algorithm>

std::shared_ptr<TScrollBar> TScrollBar::Create(const std::shared_ptr<TGameImage>& slider, int size, double valueMax,
                                               float x, float y, int vertical) {
	auto bar = std::make_shared<TScrollBar>();
	bar->Slider = slider;
	bar->Size = size;
	bar->ValueMax = std::max(0.0, valueMax);
	bar->X = x;
	bar->Y = y;
	bar->Vertical = vertical;
	return bar;
}

int TScrollBar::SliderLength() const {
	if (!Slider) return 0;
	return Vertical ? Slider->GetHeight() : Slider->GetWidth();
}

// With no values to choose between the slider has nowhere to go either.
int TScrollBar::Range() const {
	return ValueMax > 0 ? std::max(0, Size - SliderLength()) : 0;
}

void TScrollBar::DisableButtons() {
	if (!Menu) return;
	auto disable = [](const std::shared_ptr<TButton>& button, bool atEnd) {
		if (button && button->ImageDisabled) button->Disabled = atEnd ? 1 : 0;
	};
	disable(Menu->FindButton(UpName), ValuePrecise <= 0);
	disable(Menu->FindButton(DownName), ValuePrecise >= ValueMax);
}

int TScrollBar::Draw() {
	if (!visible) return 0;
	plat::SetAlpha(alpha);
	if (Background) Background->Draw(BackgroundX, BackgroundY, 0, nullptr);
	if (Menu) {
		Menu->SetAlpha(alpha);
		Menu->Draw(0, 0);
	}
	if (Slider) {
		const float offset = static_cast<float>(SliderPosition) * Scale;
		const float sx = Vertical ? X : X + offset;
		const float sy = Vertical ? Y + offset : Y;
		plat::SetScale(Scale, Scale);
		plat::SetAlpha(alpha);
		Slider->Draw(sx, sy, 0, nullptr);
		// The glow is the same picture added on top in light blend, with strength SliderGlow times
		// the bar's alpha, so it fades with the bar.
		if (SliderGlow > 0) {
			plat::SetBlend(plat::LIGHTBLEND);
			plat::SetAlpha(SliderGlow * alpha);
			Slider->Draw(sx, sy, 0, nullptr);
			plat::SetBlend(plat::ALPHABLEND);
		}
	}
	plat::SetScale(1, 1);
	plat::SetAlpha(1);
	return 1;
}

void TScrollBar::Kill() {
	Slider = nullptr;
	Background = nullptr;
	if (Menu) Menu->Kill();
	Menu = nullptr;
}

bool TScrollBar::PointerOverSlider() const {
	if (!Slider) return false;
	const auto& mouse = *Game->Mouse;
	float along = static_cast<float>(Vertical ? mouse.y : mouse.x) - (Vertical ? Y : X);
	float across = static_cast<float>(Vertical ? mouse.x : mouse.y) - (Vertical ? X : Y);
	const int thickness = Vertical ? Slider->GetWidth() : Slider->GetHeight();
	along -= static_cast<float>(SliderPosition);
	return across >= 0 && across < static_cast<float>(thickness) && along >= 0 &&
	       along < static_cast<float>(SliderLength());
}

int TScrollBar::Manage() {
	if (!active && !visible) return 0;
	auto& mouse = *Game->Mouse;
	SliderGlow = std::max(0.0f, SliderGlow - GlowSpeed * LogicDelta);
	const bool over = PointerOverSlider();
	if (FixedGlowOnMO && over) SliderGlow = GlowMax;
	if (!mouse.GetMb()) SliderSelected = 0;
	const float pointerAlong = static_cast<float>(Vertical ? mouse.y : mouse.x) - (Vertical ? Y : X);
	if (mouse.GetMb() && !SliderSelected && over) {
		SliderSelected = 1;
		// Remembers where the slider was gripped so that it does not jump to the pointer. Gripped
		// at 47 with the slider at 40, the offset is 7, and a pointer at 60 then puts the slider
		// at 53.
		SliderOffset = RoundToInt(pointerAlong - static_cast<float>(SliderPosition));
	}
	if (SliderSelected) {
		SliderGlow = GlowMax;
		SliderPosition = std::clamp(RoundToInt(pointerAlong) - SliderOffset, 0, Range());
		ValueCalc();
		DisableButtons();
		return 1;
	}
	if (!Menu) return 1;
	Menu->Manage(0, 0);
	const int notches = mouse.GetMouseZSpeed();
	bool moved = false;
	// The bound checks are needed besides DisableButtons, which leaves buttons without a disabled
	// picture enabled. Several wheel notches count as several steps at once: 3 notches with a
	// ValueStep of 2 lower the value by 6.
	if ((Menu->Clicked(UpName) || notches > 0) && ValuePrecise > 0) {
		ValuePrecise = std::max(0.0, ValuePrecise - ValueStep * (notches > 0 ? notches : 1));
		moved = true;
	} else if ((Menu->Clicked(DownName) || notches < 0) && ValuePrecise < ValueMax) {
		ValuePrecise = std::min(ValueMax, ValuePrecise + ValueStep * (notches < 0 ? -notches : 1));
		moved = true;
	}
	if (moved) {
		ValueRound();
		// ValuePrecise is kept here rather than recalculated from the pixel. With 10 pixels of
		// travel for a ValueMax of 100, a step of 1 rounds to pixel 0, and ValueCalc would turn
		// that back into 0, so single steps would never leave the top.
		SliderSetPosition(ValuePrecise);
		DisableButtons();
	}
	return 1;
}

void TScrollBar::SetArrows(const std::string& upName, const std::string& downName, int clickMs) {
	UpName = upName;
	DownName = downName;
	if (Menu) Menu->Kill();
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
	const float sliderW = Slider ? static_cast<float>(Slider->GetWidth()) : 0;
	const float sliderH = Slider ? static_cast<float>(Slider->GetHeight()) : 0;
	auto make = [&](const std::string& name, bool up) {
		auto button = Menu->AddQuickAuto(name, name);
		if (!button) return;
		button->ClickDisabled = 0;
		button->MouseClickDuration = Game->CalcAnimLength(clickMs);
		button->ClickWhenDown = 1;
		button->SetupMouseRepeat(400, 100);
		const float bw = static_cast<float>(button->image ? button->image->GetWidth() : 0);
		const float bh = static_cast<float>(button->image ? button->image->GetHeight() : 0);
		const float end = static_cast<float>(Size);
		// The arrows sit just outside the two ends of the rail and are centred on the slider's
		// thickness: a slider 20 wide at X 100 with a button 30 wide puts the button at 95.
		if (Vertical)
			button->MoveTo(X + (sliderW - bw) / 2, up ? Y - bh : Y + end);
		else
			button->MoveTo(up ? X - bw : X + end, Y + (sliderH - bh) / 2);
	};
	make(upName, true);
	make(downName, false);
	Menu->CalcCoords();
	DisableButtons();
}

void TScrollBar::SetBackground(const std::shared_ptr<TGameImage>& image, float x, float y) {
	Background = image;
	BackgroundX = x;
	BackgroundY = y;
}

void TScrollBar::SetCoords(float x, float y) {
	// Background and buttons keep their own absolute positions, so they are shifted by the
	// difference.
	const float dx = x - X, dy = y - Y;
	X = x;
	Y = y;
	BackgroundX += dx;
	BackgroundY += dy;
	if (Menu)
		for (const auto& button : Menu->Buttons) button->MoveBy(dx, dy);
	if (Menu) Menu->CalcCoords();
}

void TScrollBar::SetValue(double v) {
	// With 10 pixels of travel for a ValueMax of 100, 37 goes to pixel 4 and comes back as 40.
	SliderSetPosition(v);
	ValueCalc();
	DisableButtons();
}

// A slider as long as its rail has no room to travel: it stays at the top and the value at 0.
void TScrollBar::SliderSetPosition(double v) {
	const int range = Range();
	SliderPosition = range > 0 ? std::clamp(RoundToInt(v * range / ValueMax), 0, range) : 0;
}

void TScrollBar::ValueCalc() {
	const int range = Range();
	ValuePrecise = range > 0 ? SliderPosition / (range / ValueMax) : 0;
	ValueRound();
}

void TScrollBar::ValueRound() {
	Value = RoundToInt(ValuePrecise);
}
