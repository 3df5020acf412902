/*
 * Maps pointer presses on a horizontal bar to a percentage and keeps the dot in step with it.
 * Creation and Manage both go through SetValue, which derives the dot's column from the bar's
 * position, width and border, so those must be in place first. Draw only reads the stored dot
 * position.
 */
#include "toolkit/Slider.h"

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/NumberHelpers.h"
#include "toolkit/MousePointer.h"

#include <algorithm>

std::shared_ptr<TSlider> TSlider::CreateSpecial(const std::string& imageName, const std::string& dotName, float x,
                                                float y, int border, const std::string& name, int borderY) {
	auto slider = std::make_shared<TSlider>();
	slider->Load(imageName, dotName, name);
	slider->x = x;
	slider->y = y;
	slider->Border = border;
	slider->BorderY = borderY;
	slider->SetValue(50);
	slider->DotY = RoundToInt(y);
	slider->active = 1;
	return slider;
}

int TSlider::Draw() {
	if (!active) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	if (image) image->Draw(x, y, 0, nullptr);
	if (DotImage) DotImage->Draw(static_cast<float>(DotX), static_cast<float>(DotY), 0, nullptr);
	return 1;
}

int TSlider::Init() {
	TSprite::Init();
	GetSize();
	return 0;
}

int TSlider::Load(const std::string& imageName, const std::string& dotName, const std::string& sliderName) {
	SetName(sliderName);
	LoadImages(imageName, dotName);
	return Init();
}

int TSlider::LoadImages(const std::string& imageName, const std::string& dotName) {
	image = TGameImage::Create(Game->ImagePath + imageName + ".png", 1, 0);
	DotImage = TGameImage::Create(Game->ImagePath + dotName + ".png", 1, 0);
	return 0;
}

int TSlider::SetValue(int v) {
	Value = std::clamp(v, 0, 100);
	const int dotW = DotImage ? DotImage->GetWidth() : 0;
	// Half the dot's width is taken off so that its middle marks the value. With x 100, w 220,
	// Border 10 and a dot 20 wide, 50 gives 100 + 10 + 100 - 10 = 200.
	DotX = RoundToInt(x + Border + Value / 100.0 * (w - 2 * Border) - dotW / 2.0);
	return 0;
}

// A bar no wider than its two dead zones has no travel: a press sets 0 or 100 by which half it lands in.
int TSlider::Manage() {
	if (!active) return 0;
	const auto& mouse = *Game->Mouse;
	const float px = static_cast<float>(mouse.x), py = static_cast<float>(mouse.y);
	const bool over = px >= x - 10 && px < x + static_cast<float>(w) + 10 && py >= y - static_cast<float>(BorderY) &&
	                  py < y + static_cast<float>(h + BorderY);
	MouseOver = over ? 1 : 0;
	// The button's state is tested, not a fresh click, so dragging keeps updating the value while
	// the pointer stays in the hover area.
	if (!over || !Game->Mouse->GetMb()) return 0;
	const int travel = w - 2 * Border;
	// Both ends are handled before the division, which therefore never sees a travel of 0.
	if (px <= x + static_cast<float>(Border))
		SetValue(0);
	else if (px >= x + static_cast<float>(w - Border) || travel <= 0)
		SetValue(100);
	else
		SetValue(RoundToInt((px - x - static_cast<float>(Border)) / static_cast<float>(travel) * 100.0f));
	return 1;
}
