#pragma once
// TCheckBox: a clickable on/off box with a mouse-over look and sound, and a dimmed look while disabled (map and
// options screens). Its owner runs Logic once a tick and Draw once a frame; a toggle is reported on one tick.

#include <memory>

class TGameImage;
class TGameSound;

class TCheckBox final {
public:
	// Drawn and usable.
	int active = 1;
	// Dimmed: no hover, and a click only plays disabledSound.
	int disabled = 0;
	// Offset of the tick from the box.
	int checkOffsetX = 0, checkOffsetY = 0;
	// Top-left corner.
	float x = 0, y = 0;
	std::shared_ptr<TGameSound> clickSound, MOSound, disabledSound;
	// 1 ticked, 0 clear.
	int state = 1;
	std::shared_ptr<TGameImage> _boxImage, _boxMOImage, _checkImage;
	// The pointer was over the box at the last Logic.
	int _mouseOver = 0;
	// Set by the owner.
	std::shared_ptr<TGameImage> _boxDisabledImage, _checkDisabledImage;

	static std::shared_ptr<TCheckBox> Create(const std::shared_ptr<TGameImage>& box,
	                                         const std::shared_ptr<TGameImage>& boxMO,
	                                         const std::shared_ptr<TGameImage>& check, float x, float y, int state);
	int Draw() const;
	// The box picture's size.
	int GetHeight() const;
	int GetWidth() const;
	void Kill();
	// One tick: 1 on the tick a click toggled the box. The click is consumed.
	int Logic();
	void SetCheckOffsets(int offsetX, int offsetY);
	void SetSounds(const std::shared_ptr<TGameSound>& click, const std::shared_ptr<TGameSound>& mouseOver);
};
