#pragma once
// TSprite: a drawn picture with a position. So far only what the pause overlay needs: made from a registered image,
// centred on the logical screen and drawn; movement, animation, scaling, rotation, glow, shadow and labels come
// with the toolkit's sprite.

#include <memory>
#include <string>

class TGameImage;

class TSprite {
public:
	virtual ~TSprite() = default;

	std::string name;
	int visible = 1;
	float x = 0, y = 0;
	int w = 0, h = 0;
	float w2 = 0, h2 = 0;
	std::shared_ptr<TGameImage> image;

	static std::shared_ptr<TSprite> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
	// The image's handle at its middle and the sprite in the middle of the logical screen.
	virtual int Centre();
	virtual int Draw();
	virtual int GetSize();
	virtual int SetImage(const std::shared_ptr<TGameImage>& image);
};
using TSpritePtr = std::shared_ptr<TSprite>;
