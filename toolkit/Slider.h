#pragma once
// TSlider: a horizontal bar with a dot that sets a percentage from 0 to 100 by pressing or dragging on it (the
// options screen's volumes). The owner calls Manage once a tick and Draw once a frame.

#include "toolkit/Sprite.h"

#include <memory>
#include <string>

class TGameImage;

class TSlider final : public TSprite {
public:
	std::shared_ptr<TGameImage> DotImage;
	int DotX = 0, DotY = 0;
	// The pointer is over the bar; hides the sprite's field of the same name.
	int MouseOver = 0;
	// 0..100.
	int Value = 0;
	// Dead zone at each end of the bar.
	int Border = 0;
	// Vertical tolerance of the hover test.
	int BorderY = 5;

	// The bar and dot pictures from the graphics folder; starts at 50.
	static std::shared_ptr<TSlider> CreateSpecial(const std::string& imageName, const std::string& dotName, float x,
	                                              float y, int border, const std::string& name, int borderY);
	int Draw() override;
	int Init() override;
	int Load(const std::string& imageName, const std::string& dotName, const std::string& name);
	int LoadImages(const std::string& imageName, const std::string& dotName);
	int SetValue(int v);
	// 1 while the bar is being pressed.
	int Manage();
};
using TSliderPtr = std::shared_ptr<TSlider>;
