#pragma once
// TExplosion: a sprite that plays its frames once, first to last, and then removes itself from its list.

#include "toolkit/Sprite.h"

#include <memory>

class TExplosionList;
class TGameImage;

class TExplosion final : public TSprite {
public:
	// The owning list; the list keeps the explosion alive.
	std::weak_ptr<TExplosionList> Explosions;

	static std::shared_ptr<TExplosion> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
	void StartAnim(int lengthMs, int frames);
	int Move() override;
	int Manage();
	int Kill() override;
};
