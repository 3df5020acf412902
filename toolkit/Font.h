#pragma once
// TFont: how a text looks. An image font of the platform or a bitmap font, a colour, an inverse colour (for
// mouse-over), a drop shadow and a scale; TLabel adds what is written and where.

#include "toolkit/BitmapFont.h"
#include "toolkit/Color.h"
#include "toolkit/Shadow.h"

#include "platform/Graphics.h"

#include <memory>
#include <string>

class TFont {
public:
	virtual ~TFont() = default;

	// When set, text is drawn with it; otherwise with ImageFont.
	TBitmapFontPtr BitmapFont;
	TColorPtr Color;
	int FixedWidth = 0;
	plat::ImageFontPtr ImageFont;
	TColorPtr InverseColor;
	std::string Name;
	TShadowPtr Shadow;
	// The font height computed last (unscaled).
	float H = 0;
	// The bitmap font's scale saved by ApplyScale.
	double OldScale = 1;

	static std::shared_ptr<TFont> Create(const plat::ImageFontPtr& imageFont, const TColorPtr& color,
	                                     const TShadowPtr& shadow, int fixedWidth, const TBitmapFontPtr& bitmapFont,
	                                     const TColorPtr& inverseColor, const std::string& name);
	// Stores the values, then computes H.
	void Init(const plat::ImageFontPtr& imageFont, const TColorPtr& color, const TShadowPtr& shadow, int fixedWidth,
	          const TBitmapFontPtr& bitmapFont, const TColorPtr& inverseColor, const std::string& name);
	// The colour and alpha, the shadow as the text shadow, and the image font as the current one.
	void Apply();
	void ApplyCustomColor(const TColorPtr& color);
	void ApplyInverse();
	// Without a bitmap font the platform scale becomes (scale, scale); with one its ScaleFactor does.
	void ApplyScale(float scale);
	void RestoreScale();
	// The font's line height, kept in H.
	virtual float CalcHeight();
	void Kill();

protected:
	// Makes the image font current when the text is not drawn with a bitmap font.
	void ApplyImageFont() const;
};
using TFontPtr = std::shared_ptr<TFont>;
