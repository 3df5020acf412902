#include "toolkit/Sprite.h"

#include "shell/Game.h"
#include "shell/GameImage.h"

std::shared_ptr<TSprite> TSprite::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
	auto sprite = std::make_shared<TSprite>();
	sprite->SetImage(image);
	sprite->x = x;
	sprite->y = y;
	return sprite;
}

int TSprite::Centre() {
	if (image) image->MidHandle(1);
	x = static_cast<float>(VirtualWidth / 2);
	y = static_cast<float>(VirtualHeight / 2);
	return 0;
}

int TSprite::Draw() {
	if (!visible || !image) return 0;
	image->Draw(x, y, 0, nullptr);
	return 0;
}

int TSprite::GetSize() {
	if (!image) return 0;
	w = image->w;
	h = image->h;
	w2 = image->w2;
	h2 = image->h2;
	return 0;
}

int TSprite::SetImage(const std::shared_ptr<TGameImage>& newImage) {
	image = newImage;
	return GetSize();
}
