/*
 * Holds the look of a text and hands it to the drawing state before the text is drawn. Apply and
 * its variants set colour, shadow and image font. A bitmap font is not made current but carries
 * its own scale, so ApplyScale and RestoreScale change that font object, or the platform's scale
 * when there is none.
 */
#include "toolkit/Font.h"

#include "shell/DrawHelpers.h"

std::shared_ptr<TFont> TFont::Create(const plat::ImageFontPtr& imageFont, const TColorPtr& color,
                                     const TShadowPtr& shadow, int fixedWidth, const TBitmapFontPtr& bitmapFont,
                                     const TColorPtr& inverseColor, const std::string& name) {
	auto font = std::make_shared<TFont>();
	font->Init(imageFont, color, shadow, fixedWidth, bitmapFont, inverseColor, name);
	return font;
}

void TFont::Init(const plat::ImageFontPtr& imageFont, const TColorPtr& color, const TShadowPtr& shadow, int fixedWidth,
                 const TBitmapFontPtr& bitmapFont, const TColorPtr& inverseColor, const std::string& name) {
	ImageFont = imageFont;
	Color = color;
	Shadow = shadow;
	FixedWidth = fixedWidth;
	BitmapFont = bitmapFont;
	InverseColor = inverseColor;
	Name = name;
	// Virtual, so a derived class measures in its own way here; it needs the fonts stored above.
	CalcHeight();
}

void TFont::Apply() {
	ApplyCustomColor(Color);
}

void TFont::ApplyCustomColor(const TColorPtr& color) {
	if (color) color->Apply();
	if (Shadow) {
		// This comes first so that TextAlpha then takes the colour's alpha in place of what the
		// shadow left there.
		Shadow->ApplyToText();
		if (color) TextAlpha = color->Alpha;
	}
	ApplyImageFont();
}

void TFont::ApplyInverse() {
	if (InverseColor) InverseColor->Apply();
	ApplyImageFont();
}

void TFont::ApplyScale(float scale) {
	if (BitmapFont) {
		// There is room for one saved scale, so a second ApplyScale before RestoreScale loses the
		// first.
		OldScale = BitmapFont->ScaleFactor;
		BitmapFont->ScaleFactor = scale;
	} else {
		plat::SetScale(scale, scale);
	}
}

void TFont::RestoreScale() {
	if (BitmapFont)
		BitmapFont->ScaleFactor = OldScale;
	else
		plat::SetScale(1, 1);
}

float TFont::CalcHeight() {
	if (BitmapFont)
		H = static_cast<float>(BitmapFont->StringHeight(BitmapFont->TestString));
	else
		H = static_cast<float>(ImageFont ? ImageFont->height : plat::TextHeight(""));
	return H;
}

void TFont::Kill() {
	ImageFont = nullptr;
	BitmapFont = nullptr;
	Color = nullptr;
	InverseColor = nullptr;
	Shadow = nullptr;
}

void TFont::ApplyImageFont() const {
	if (!BitmapFont && ImageFont) plat::SetImageFont(ImageFont);
}
