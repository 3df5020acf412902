#pragma once
// TCircle: a filled circle in an optional colour.

#include <memory>

class TColor;

class TCircle final {
public:
	std::shared_ptr<TColor> Color;
	float r = 0, x = 0, y = 0;

	static std::shared_ptr<TCircle> Create(int x, int y, int r, const std::shared_ptr<TColor>& color);
	int Draw() const;
};
