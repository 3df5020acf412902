#pragma once
// TTransitionEffect: one stage of a slide: plain, arriving from black, leaving to black or cross-fading from the
// slide before, with scrolling, zooming and an optional growing or shrinking mask.

#include <memory>

class TGameImage;

class TTransitionEffect final {
public:
	// 0 plain, 1 arrive from black, 2 leave to black, 3 cross-fade from the previous slide.
	int EffectType = 0;
	// Ticks.
	int Length = 0;
	// Pixels and scale per tick.
	float ScrollSpeedX = 0, ScrollSpeedY = 0, ZoomSpeed = 0;
	std::shared_ptr<TGameImage> MaskImage;
	float MaskStartSize = 1, MaskEndSize = 1;
	int MaskAndFade = 0;

	static std::shared_ptr<TTransitionEffect> Create(int type, int lengthMs);
	// Every field copied; the mask picture is shared.
	std::shared_ptr<TTransitionEffect> CreateCopy() const;
};
using TTransitionEffectPtr = std::shared_ptr<TTransitionEffect>;
