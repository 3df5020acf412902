// Drawing text with a bitmap font: single lines in every alignment, shadows, colours, arcs, rotation about a handle
// and stacks of lines.

#include "toolkit/BitmapFont.h"

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/NumberHelpers.h"

// Walks the text once. Without ChangeHandle, x and y are the pen and move on after each glyph;
// with it they stay put and the handle moves back by each advance instead, so that a rotated line
// turns about one point.
void TBitmapFont::Draw(const std::string& text, double x, double y, int centre, int right, int roundX, int roundY,
                       int shadow, int centreVertically, int vertical, const std::vector<TColorPtr>& colours) {
	if (text.empty()) return;
	int savedR = 255, savedG = 255, savedB = 255;
	if (shadow) {
		plat::GetColor(savedR, savedG, savedB);
		plat::SetColor(0, 0, 0);
		plat::SetAlpha(TextShadowAlpha * TextAlpha);
		x += TextShadowX;
		y += TextShadowY;
	}
	float sx, sy;
	plat::GetScale(sx, sy);
	// Distances on screen take both scales, while w and h below take ScaleFactor alone. With a
	// platform scale of 2 and a ScaleFactor of 0.5, an advance of 10 moves the pen by 10.
	const double hx = sx * ScaleFactor, hy = sy * ScaleFactor;
	const double textWidth = StringWidth(text);

	// The handle is worked on in a copy: rotated text drawn twice (shadow, then text) needs the same one twice.
	double handleX = HandleX, handleY = HandleY;
	if (!vertical) {
		if (centre) {
			if (ChangeHandle)
				handleX += textWidth / 2;
			else
				x -= textWidth / 2 * sx;
		}
		if (right) {
			if (ChangeHandle)
				handleX += textWidth * sx;
			else
				x -= textWidth * sx;
		}
		if (centreVertically) {
			// Measured on TestString rather than on the text, so that lines sit at the same height
			// whatever letters they hold.
			double m = StringHeight(TestString);
			if (ChangeHandle)
				handleY += m / 2;
			else
				y -= m / 2 * sy;
		}
	}
	if (ChangeHandle) {
		handleX *= 2 - ScaleFactor;
		handleY *= 2 - ScaleFactor;
	}

	const bool arc = CurvatureHeight != 0 && CurvatureWidth != 0;
	double before = 0;
	size_t nextColour = 0;
	size_t pos = 0;
	while (pos < text.size()) {
		const int code = plat::NextUtf8Char(text, pos);
		const auto s = static_cast<size_t>(Slot(code));
		const double advance = xAdvance[s] + CharGap;
		double gx = x, gy = y;
		if (!ChangeHandle) {
			gx = x + xOffset[s] * hx;
			if (!vertical) gy = y + (yOffset[s] + DrawOffsetY) * hy;
		}
		double w = width[s] * ScaleFactor, h = height[s] * ScaleFactor;
		if (vertical) {
			if (centre) gx -= w * sx / 2;
			if (right) gx -= w * sx;
		}
		if (arc) {
			// p is the glyph's middle, measured along the arc's width. For centred text 100 wide
			// on a CurvatureWidth of 200, with sx 1 and WidthOfSum giving 0 and 20, the first
			// glyph has p = 10 + 50 = 60 and takes the sine of 0.3 of CurvatureAngle.
			double p = WidthOfSum(before) * sx + WidthOfSum(advance) * sx / 2;
			if (centre) p += (CurvatureWidth - textWidth * sx) / 2;
			if (right) p += CurvatureWidth - textWidth * sx;
			gy += SinDegrees(p / CurvatureWidth * CurvatureAngle) * CurvatureHeight;
		}
		// Only the drawn position is rounded, not the pen, so errors do not add up: advances of
		// 7.4 without offsets draw glyphs at 0, 7, 15 and 22.
		if (roundX && hx == 1) {
			gx = RoundToInt(gx);
			w = RoundToInt(w);
		}
		if (roundY && hy == 1) {
			gy = RoundToInt(gy);
			h = RoundToInt(h);
		}
		const bool visible = width[s] > 0 && height[s] > 0;
		// The shadow pass stays black whatever colours the text has.
		if (!shadow && visible && !colours.empty()) {
			// Only visible glyphs use up a colour, so a space without a picture does not shift the
			// sequence. A null entry takes its turn but leaves the colour set before.
			const TColorPtr& colour = colours[nextColour++ % colours.size()];
			if (colour) colour->Apply();
		}
		if (visible && Image) {
			double glyphHandleX = 0, glyphHandleY = 0;
			// Taking the glyph's offset from the handle shifts the picture the same way as adding
			// it to the position does without ChangeHandle.
			if (ChangeHandle) {
				glyphHandleX = handleX - xOffset[s];
				glyphHandleY = handleY - yOffset[s] - DrawOffsetY;
			}
			plat::DrawSubImageRect(*Image, static_cast<float>(gx), static_cast<float>(gy), static_cast<float>(w),
			                       static_cast<float>(h), static_cast<float>(xPos[s]), static_cast<float>(yPos[s]),
			                       static_cast<float>(width[s]), static_cast<float>(height[s]),
			                       static_cast<float>(glyphHandleX), static_cast<float>(glyphHandleY), 0);
		}
		// In vertical text a space takes three quarters of its advance, so 8 becomes 6 at scale 1;
		// other characters drop by their own drawn height.
		if (ChangeHandle)
			handleX -= advance;
		else if (vertical)
			y += code == ' ' ? hx * advance * 0.75 : h * sy;
		else
			x += hx * advance;
		before += advance;
	}
	if (shadow) {
		plat::SetColor(savedR, savedG, savedB);
		plat::SetAlpha(TextAlpha);
	}
}

// Alignment 0 is left, 1 centred, 2 right and 3 centred both ways; other values draw nothing.
void TBitmapFont::DrawAligned(const std::string& text, double x, double y, int alignment, int roundX, int roundY,
                              int shadow, const std::vector<TColorPtr>& colours) {
	if (alignment < 0 || alignment > 3) return;
	const int centre = alignment == 1 || alignment == 3;
	const int right = alignment == 2;
	const int centreVertically = alignment == 3;
	Draw(text, x, y, centre, right, roundX, roundY, shadow, centreVertically, 0, colours);
}

void TBitmapFont::DrawAlignedWithShadow(const std::string& text, double x, double y, int alignment, int roundX,
                                        int roundY) {
	DrawAligned(text, x, y, alignment, roundX, roundY, 1);
	DrawAligned(text, x, y, alignment, roundX, roundY, 0);
}

void TBitmapFont::DrawStringArray(const std::vector<std::string>& lines, double x, double y, int centre, int right,
                                  int roundX, int roundY, int shadow, int lineGap, int centreVertically) {
	if (lineGap == 0) lineGap = GetLineGap();
	const auto count = static_cast<double>(lines.size());
	if (centreVertically) {
		// With three lines, a gap of 20 and a height of 16, the exact way gives (16 + 40) / 2 = 28
		// and the other 60 / 2 = 30. As count is a double, count - 1 cannot wrap round on an empty
		// list.
		double m =
		    BitmapFontExactBlockCentring ? (StringHeight(TestString) + lineGap * (count - 1)) / 2 : lineGap * count / 2;
		y -= RoundToInt(m);
	}
	// Rotated lines move sideways as they go down, so that they stay in their column; each line after the first
	// turns about its own handle (the caller's handle serves the first line only).
	const double slant = TanDegrees(plat::GetRotation());
	const bool ownHandles = ChangeHandle != 0;
	for (size_t i = 0; i < lines.size(); i++) {
		const double lineY = y + static_cast<double>(i) * lineGap;
		const double lineX = x - slant * (lineY - y);
		if (shadow) Draw(lines[i], lineX, lineY, centre, right, roundX, roundY, 1, 0, 0, {});
		Draw(lines[i], lineX, lineY, centre, right, roundX, roundY, 0, 0, 0, {});
		// Must follow both passes, as shadow and text share one handle. ChangeHandle is set again
		// so that the next line still takes Draw's handle path; the caller's handle is gone
		// afterwards.
		if (ownHandles) {
			ResetHandle();
			ChangeHandle = 1;
		}
	}
}
