// TButton's drawing: the picture for its state (pressed, mouse-over, disabled, normal), grown on mouse-over, with
// the glow pass and the caption in the state's colour.

#include "toolkit/Button.h"

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

#include <cmath>

// At rest the scaled picture is drawn down to the normal picture's width; a button that cannot grow stays at rest
// rather than dividing by a growth range of zero.
float TButton::GetMOScale() {
	if (!ImageScaled || !image || ImageScaled->w <= image->w) return ScaleOnMO;
	const auto a = static_cast<float>(image->w), b = static_cast<float>(ImageScaled->w);
	const float range = ScaleOnMOMax - 1;
	const float grown = range != 0 ? (ScaleOnMO - 1) / range : 0.0f;
	return 1 - (1 - grown) * (1 - a / b);
}

int TButton::ClampScaledCoords() {
	const auto& picture = ScaleOnMOStayOnScreenImage ? ScaleOnMOStayOnScreenImage
	                      : ImageScaled              ? ImageScaled
	                      : ImageMouseOver           ? ImageMouseOver
	                                                 : image;
	if (!picture) return 0;
	const float s = GetMOScale();
	const float width = s * static_cast<float>(picture->w), height = s * static_cast<float>(picture->h);
	if (x + width > static_cast<float>(VirtualWidth)) x = static_cast<float>(VirtualWidth) - width;
	if (x < 0) x = 0;
	if (y + height > static_cast<float>(VirtualHeight)) y = static_cast<float>(VirtualHeight) - height;
	if (y < 0) y = 0;
	return 0;
}

int TButton::Draw() {
	if (!visible || !(Active || AlwaysDraw)) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	const float savedX = x, savedY = y;
	x += offx;
	y += offy;
	if (UseAlpha) plat::SetAlpha(Alpha);
	if (Caption) {
		OldRoundedCoords = Caption->RoundCoords;
		Caption->Alpha = Alpha;
	}
	if (Color) Color->ApplyNoAlpha();

	// Growth is centred on the normal picture; the scaled picture, when there is one, is drawn at its own scale.
	const float savedScaleX = ScaleX, savedScaleY = ScaleY;
	drawGrown_ = ScaleOnMO > 1 ? 1 : 0;
	drawScale_ = 1;
	if (drawGrown_) {
		// The picture takes the scale that draws it at the growth; the caption grows by the growth itself.
		const float s = GetMOScale();
		drawScale_ = ScaleOnMO;
		plat::SetScale(s, s);
		x += static_cast<float>(w) * (1 - ScaleOnMO) / 2;
		y += static_cast<float>(h) * (1 - ScaleOnMO) / 2;
		if (ScaleOnMORoundCoords) {
			x = std::floor(x + 0.5f);
			y = std::floor(y + 0.5f);
		}
		if (ScaleOnMOStayOnScreen) ClampScaledCoords();
		ScaleX = ScaleY = s;
	} else {
		plat::SetScale(ScaleX, ScaleY);
	}

	const bool glowing = GlowMode >= 1 && Glow > 0;
	const auto drawPicture = [&](const std::shared_ptr<TGameImage>& picture, int pictureFrame, bool glowPass) {
		if (!picture) return;
		DrawShadow(picture, 0, 0);
		if (picture->image) plat::DrawImage(*picture->image, x, y, pictureFrame);
		if (glowPass) {
			DrawLight(Glow, 1, 1, 1, picture);
			if (UseAlpha) plat::SetAlpha(Alpha);
		}
	};
	const auto grownPicture = [&](const std::shared_ptr<TGameImage>& picture) {
		return drawGrown_ && ImageScaled ? ImageScaled : picture;
	};

	if (MouseClickCounter > 0 && ImageMouseClick) {
		drawPicture(ImageMouseClick, 0, glowing);
		if (Caption) {
			if (CaptionDownColor) {
				Caption->ApplyCustomColor(CaptionDownColor);
			} else {
				Caption->Apply();
			}
			DrawCaptionShifted(CaptionDownOffsetX * ScaleOnMO, CaptionDownOffsetY * ScaleOnMO, CaptionDownScale);
		}
	} else if ((MouseOver && ImageMouseOver) || (FixedGlowOnMOUseMO && glowing)) {
		const bool glowPass = glowing && (FixedGlowOnMO || AutoGlowOnMO) && UseGlowOnMO &&
		                      (ScaleOnMOUseGlow == 1 || (ScaleOnMOUseGlow == 0 && ScaleOnMO == 1));
		drawPicture(grownPicture(ImageMouseOver ? ImageMouseOver : image), frame, glowPass);
		if (Caption) {
			Caption->ApplyInverse();
			DrawCaption();
		}
	} else if (Disabled) {
		drawPicture(ImageDisabled ? ImageDisabled : image, 0, false);
		if (Caption) {
			if (CaptionDisabledColor) {
				Caption->ApplyCustomColor(CaptionDisabledColor);
			} else {
				Caption->Apply();
			}
			DrawCaption();
		}
	} else {
		drawPicture(grownPicture(image), frame, glowing);
		if (Caption) {
			Caption->Apply();
			DrawCaption();
		}
	}

	plat::SetAlpha(1);
	if (Color) plat::SetColor(255, 255, 255);
	if (drawGrown_) {
		ScaleX = savedScaleX;
		ScaleY = savedScaleY;
	}
	plat::SetScale(1, 1);
	if (ScaleOnMODrawUserFunction) ScaleOnMODrawUserFunction(*this, GetMOScale(), 0);
	x = savedX;
	y = savedY;
	drawGrown_ = 0;
	drawScale_ = 1;
	return 1;
}

int TButton::DrawCaption() {
	DrawCaptionShifted(0, 0, 1);
	return 0;
}

// An image-font caption takes its press scale through the platform's scale, which replaces the growth, so the
// growth is multiplied in; a bitmap font's own scale factor sits on top of the platform's scale.
void TButton::DrawCaptionShifted(float shiftX, float shiftY, float scale) {
	if (!Caption) return;
	if (drawGrown_) {
		plat::SetScale(drawScale_, drawScale_);
		Caption->RoundCoords = 0;
	}
	if (scale != 1) {
		Caption->RoundCoords = 0;
		Caption->ApplyScale(Caption->BitmapFont ? scale : scale * drawScale_);
	}
	Caption->Draw(offx + shiftX, offy + shiftY, 0);
	if (scale != 1) Caption->RestoreScale();
	Caption->RoundCoords = OldRoundedCoords;
}
