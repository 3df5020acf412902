#pragma once
// TSlideLineList: gliding text lines that share one colour and run together.

#include "toolkit/SlideLine.h"

#include <memory>
#include <string>
#include <vector>

class TColor;

class TSlideLineList final {
public:
	std::vector<TSlideLinePtr> Lines;
	std::shared_ptr<TColor> Color;

	TSlideLinePtr Add(const std::string& text, float startX, float startY, float endX, float endY, int ms);
	void Start();
	void Manage();
	void Draw();
};
