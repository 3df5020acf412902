/*
 * Shows a two-state box and flips its state when it is clicked. Logic samples the pointer and
 * leaves the hover result in _mouseOver, which Draw reads to choose the picture, so the hover look
 * is as fresh as the last Logic. The size comes from the normal box picture, whichever picture is
 * drawn.
 */
#include "toolkit/CheckBox.h"

#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "toolkit/MousePointer.h"

namespace {

void Play(const std::shared_ptr<TGameSound>& sound) {
	if (sound && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0);
}

} // namespace

std::shared_ptr<TCheckBox> TCheckBox::Create(const std::shared_ptr<TGameImage>& box,
                                             const std::shared_ptr<TGameImage>& boxMO,
                                             const std::shared_ptr<TGameImage>& check, float x, float y, int state) {
	auto checkBox = std::make_shared<TCheckBox>();
	checkBox->_boxImage = box;
	checkBox->_boxMOImage = boxMO;
	checkBox->_checkImage = check;
	checkBox->x = x;
	checkBox->y = y;
	checkBox->state = state;
	return checkBox;
}

int TCheckBox::Draw() const {
	if (!active) return 0;
	// A disabled box whose owner gave it no dimmed pictures keeps its normal ones.
	std::shared_ptr<TGameImage> box = _boxImage;
	if (disabled && _boxDisabledImage)
		box = _boxDisabledImage;
	else if (!disabled && _mouseOver && _boxMOImage)
		box = _boxMOImage;
	if (box) box->Draw(x, y, 0, nullptr);
	if (state == 1) {
		std::shared_ptr<TGameImage> check = disabled && _checkDisabledImage ? _checkDisabledImage : _checkImage;
		if (check) check->Draw(x + static_cast<float>(checkOffsetX), y + static_cast<float>(checkOffsetY), 0, nullptr);
	}
	return 1;
}

int TCheckBox::GetHeight() const {
	return _boxImage ? _boxImage->GetHeight() : 0;
}

int TCheckBox::GetWidth() const {
	return _boxImage ? _boxImage->GetWidth() : 0;
}

void TCheckBox::Kill() {
	clickSound = MOSound = disabledSound = nullptr;
	_boxImage = _boxMOImage = _checkImage = _boxDisabledImage = _checkDisabledImage = nullptr;
}

// The box takes the pointer on its left and top edges and on its bottom edge, not on its right edge.
int TCheckBox::Logic() {
	// The old flag is kept so that the hover sound plays only on the tick the pointer enters. The
	// flag is cleared before the tests, so an early return leaves it at 0.
	const int wasOver = _mouseOver;
	_mouseOver = 0;
	const auto& mouse = *Game->Mouse;
	const auto px = static_cast<float>(mouse.x), py = static_cast<float>(mouse.y);
	// Without a box picture the width is 0 and no px can satisfy x <= px < x, so the box cannot be
	// hovered or clicked.
	const bool over =
	    px >= x && px < x + static_cast<float>(GetWidth()) && py >= y && py <= y + static_cast<float>(GetHeight());
	if (!over) return 0;
	if (!disabled) {
		_mouseOver = 1;
		if (!wasOver) Play(MOSound);
	}
	// The click is asked for after the hit test, so one made elsewhere is left for other controls.
	if (!Game->Mouse->GetMh(1)) return 0;
	if (disabled) {
		Play(disabledSound);
		return 0;
	}
	// Any non-zero state becomes 0, so a toggle leaves exactly 0 or 1.
	state = state ? 0 : 1;
	Play(clickSound);
	return 1;
}

void TCheckBox::SetCheckOffsets(int offsetX, int offsetY) {
	checkOffsetX = offsetX;
	checkOffsetY = offsetY;
}

void TCheckBox::SetSounds(const std::shared_ptr<TGameSound>& click, const std::shared_ptr<TGameSound>& mouseOver) {
	clickSound = click;
	MOSound = mouseOver;
}
