#pragma once
// TSlide: a full-screen picture that pans and zooms through an arrival, a hold and a departure effect, with fades
// from and to black, masks and a cross-fade from the slide before.

#include "toolkit/TransitionEffect.h"

#include <functional>
#include <memory>
#include <string>

class TGameImage;

class TSlide final {
public:
	using TSlideFunction = std::function<int(TSlide&)>;

	std::string name;
	std::shared_ptr<TGameImage> Image;
	TTransitionEffectPtr InEffect, HoldEffect, OutEffect;
	TTransitionEffectPtr CurrentEffect;
	// Ticks into the current effect.
	float Counter = 0;
	float x = 0, y = 0;
	// A saved copy of the position.
	float ox = 0, oy = 0;
	float scale = 1;
	int Centred = 1;
	// The slide before, for cross-fades.
	std::shared_ptr<TSlide> LastSlide;
	// UserManage returning 0 keeps the picture from moving this tick; UserDraw runs after the picture is drawn.
	TSlideFunction UserManage, UserDraw;

	// The first effect set of in, hold and out starts; the name is kept only as a label.
	static std::shared_ptr<TSlide> Create(const std::string& imageName, int flags, int centred,
	                                      const TTransitionEffectPtr& inEffect, const TTransitionEffectPtr& holdEffect,
	                                      const TTransitionEffectPtr& outEffect, const std::string& name);
	// Puts the picture's position at the middle of the logical screen.
	void CentreCoords();
	void Kill();
	void StoreOriginalCoords();
	// 1 when the slide's last effect has ended.
	int Manage();
	int Draw();
	// The mask picture scaled by size at the middle of the logical screen.
	void DrawMask(float size) const;

private:
	void MoveBy(const TTransitionEffect& effect);
	void DrawPicture(float alpha);
	// Counter over the current effect's length, 1 for an effect of no length.
	float Ratio() const;
};
using TSlidePtr = std::shared_ptr<TSlide>;
