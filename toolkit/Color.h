#pragma once
// TColor: an RGB colour (0..255) with alpha (0..1). So far only made; applying and restoring colours joins it with
// the rest of the toolkit's colour operations.

#include <memory>

class TColor final {
public:
	int R = 0, G = 0, B = 0;
	float Alpha = 1.0f;

	static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha = 1.0f) {
		auto color = std::make_shared<TColor>();
		color->R = r;
		color->G = g;
		color->B = b;
		color->Alpha = alpha;
		return color;
	}
};
using TColorPtr = std::shared_ptr<TColor>;
