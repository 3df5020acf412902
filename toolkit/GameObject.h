#pragma once
// TGameObject: a moving sprite that leaves its list when it goes off the screen.

#include "toolkit/Sprite.h"

#include <memory>

class TGameImage;
class TGameObjectList;

class TGameObject final : public TSprite {
public:
	// The owning list; the list keeps the object alive.
	std::weak_ptr<TGameObjectList> GameObjects;
	int ID = 0;
	int OutOfBoundsCheckEnabled = 1;

	static std::shared_ptr<TGameObject> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
	int Move() override;
	int Kill() override;
};
