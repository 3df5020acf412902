#pragma once
// TBox: a rectangle used as a hit box, drawn as a filled rectangle when it has a colour.

#include "toolkit/Color.h"

#include <memory>

class TBox final {
public:
	int Active = 1;
	TColorPtr Color;
	float X = 0, Y = 0, W = 0, H = 0;

	static std::shared_ptr<TBox> Create(float x, float y, float w, float h, const TColorPtr& color);
	void Init(float x, float y, float w, float h, const TColorPtr& color);
	// Grows the box by dx on the left and the right and by dy at the top and the bottom.
	void Expand(int dx, int dy);
	void Kill();
	// Only a box with a colour is drawn.
	int Draw() const;
};
using TBoxPtr = std::shared_ptr<TBox>;
