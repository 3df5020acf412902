#pragma once
// TBox: a rectangle used as a hit box (a button's own box, a sprite's bounding box) and drawn as a filled rectangle
// when it has a colour.

#include <memory>

class TColor;

class TBox final {
public:
	int Active = 1;
	std::shared_ptr<TColor> Color;
	float X = 0, Y = 0, W = 0, H = 0;

	static std::shared_ptr<TBox> Create(float x, float y, float w, float h, const std::shared_ptr<TColor>& color);
	int Init(float x, float y, float w, float h, const std::shared_ptr<TColor>& color);
	// Grows the box by dx on the left and the right and by dy at the top and the bottom.
	int Expand(int dx, int dy);
	// Only a box with a colour is drawn; the colour goes back to white afterwards.
	int Draw();
	int Kill();
};
using TBoxPtr = std::shared_ptr<TBox>;
