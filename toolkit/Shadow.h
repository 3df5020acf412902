#pragma once
// TShadow: a drop shadow (offset and opacity) under text, rectangles and pictures. So far only made and read; its
// apply and restore operations join it with the rest of the toolkit.

#include <memory>

class TShadow final {
public:
	float X = 1.0f, Y = 1.0f;
	float Alpha = 0.5f;

	static std::shared_ptr<TShadow> Create(float x, float y, float alpha) {
		auto shadow = std::make_shared<TShadow>();
		shadow->X = x;
		shadow->Y = y;
		shadow->Alpha = alpha;
		return shadow;
	}
};
