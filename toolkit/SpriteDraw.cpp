// TSprite's drawing: the normal pass with shadow and label, the rounded and scrolled variants, and the light pass.

#include "toolkit/Sprite.h"

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/NumberHelpers.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

#include <cmath>

// A clock above 0 means an animation is set up and decides the frame; at 0 the fixed ImageFrame is
// used.
int TSprite::CurrentFrame() const {
	if (AnimCounter > 0) return CalcAnimFrame(AnimCounter, static_cast<float>(AnimLength), FramesTotal, AnimCounterDir);
	return ImageFrame;
}

const std::shared_ptr<TGameImage>& TSprite::CurrentImage() const {
	return AlternativeImage ? AlternativeImage : image;
}

// The light pass is a second drawing on top of the normal one. DrawLight goes through DoDraw, not
// Draw, as it would otherwise call itself without end.
int TSprite::Draw() {
	DoDraw();
	if (GlowMode > 0) DrawLight(Glow, 1, 1, 1, nullptr);
	return 0;
}

int TSprite::DoDraw() {
	if (!visible) return 0;
	plat::SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
	plat::SetRotation(Rotation);
	if (UseAlpha) {
		plat::SetAlpha(Alpha);
		if (Label) Label->Alpha = Alpha;
	}
	if (Color) Color->ApplyNoAlpha();
	if (RoundCoords) {
		DrawRounded();
	} else {
		DrawNormal();
	}
	// Scale, rotation, alpha and colour are global drawing state, so each one set above is put
	// back here or the next thing drawn would inherit it.
	plat::SetScale(1, 1);
	plat::SetRotation(0);
	if (UseAlpha) {
		plat::SetAlpha(1);
		if (Label) Label->Alpha = 1;
	}
	if (Color) plat::SetColor(255, 255, 255);
	return 0;
}

void TSprite::DrawAt(float px, float py, float lx, float ly) {
	const auto& picture = CurrentImage();
	const int drawFrame = CurrentFrame();
	// The shadow goes first so that the picture covers it.
	DrawShadow(picture, drawFrame, 0);
	if (picture && picture->image) plat::DrawImage(*picture->image, px, py, drawFrame);
	if (Label) Label->Draw(lx, ly, 1);
}

int TSprite::DrawNormal() {
	if (UseOffset) {
		DrawAt(x + offx, y + offy, offx, offy);
	} else {
		DrawAt(x, y, 0, 0);
	}
	return 0;
}

// Adding 0.5 before the floor rounds halves upwards for negative values too: 10.5 becomes 11 and
// -2.5 becomes -2.
int TSprite::DrawRounded() {
	if (UseOffset) {
		DrawAt(std::floor(x + offx + 0.5f), std::floor(y + offy + 0.5f), std::floor(offx + 0.5f),
		       std::floor(offy + 0.5f));
	} else {
		DrawAt(std::floor(x + 0.5f), std::floor(y + 0.5f), 0, 0);
	}
	return 0;
}

int TSprite::DrawShadow(const std::shared_ptr<TGameImage>& picture, int drawFrame, int scrolled) {
	if (!Shadow || !picture || !picture->image) return 0;
	int r = 255, g = 255, b = 255;
	// The current colour is saved because a sprite without its own Color may be drawn under a tint
	// set by the caller, as in DrawLight.
	plat::GetColor(r, g, b);
	plat::SetColor(0, 0, 0);
	// The shadow fades with the sprite: 0.5 at an Alpha of 0.4 gives 0.2.
	plat::SetAlpha(ShadowAlpha * Alpha);
	float px = x + ShadowX, py = y + ShadowY;
	if (UseOffset) {
		px += offx;
		py += offy;
	}
	if (scrolled == 1) {
		px -= Game->ScrollX;
		py -= Game->ScrollY;
	}
	plat::DrawImage(*picture->image, px, py, drawFrame);
	if (Color) {
		Color->ApplyNoAlpha();
	} else {
		plat::SetColor(r, g, b);
	}
	plat::SetAlpha(Alpha);
	return 0;
}

// Draws at world coordinates minus the scroll position. Unlike DoDraw it does not test visible and
// draws no label, and it asks DrawShadow for the same scroll shift so that the two stay together.
int TSprite::DrawWithOffset() {
	plat::SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
	plat::SetRotation(Rotation);
	if (UseAlpha) plat::SetAlpha(Alpha);
	const auto& picture = CurrentImage();
	const int drawFrame = CurrentFrame();
	DrawShadow(picture, drawFrame, 1);
	float px = x - Game->ScrollX, py = y - Game->ScrollY;
	if (UseOffset) {
		px += offx;
		py += offy;
	}
	if (picture && picture->image) plat::DrawImage(*picture->image, px, py, drawFrame);
	plat::SetScale(1, 1);
	plat::SetRotation(0);
	if (UseAlpha) plat::SetAlpha(1);
	return 0;
}

int TSprite::DrawLight(float strength, float r, float g, float b, const std::shared_ptr<TGameImage>& picture) {
	if (!visible) return 0;
	plat::SetBlend(plat::LIGHTBLEND);
	// Strength scales each channel: 0.5 with r at 1 gives 128.
	plat::SetColor(static_cast<int>(std::floor(strength * 255 * r + 0.5f)),
	               static_cast<int>(std::floor(strength * 255 * g + 0.5f)),
	               static_cast<int>(std::floor(strength * 255 * b + 0.5f)));
	// CurrentImage picks this picture up for the one pass; null leaves the sprite's own image in
	// use.
	AlternativeImage = picture;
	DoDraw();
	AlternativeImage = nullptr;
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetColor(255, 255, 255);
	return 1;
}
