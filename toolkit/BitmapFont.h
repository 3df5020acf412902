#pragma once
// TBitmapFont: text drawn from a page image of glyphs that a ".fnt" description lays out. Every large or styled
// text of the game (buttons, headers, dialogs, cards, tips, subtitles, damage numbers) goes through it: it measures
// text, truncates it to a width, and draws a line left-aligned, centred, right-aligned or centred both ways, with
// an optional drop shadow, per-character colours, rounding to whole pixels, stacked vertically, rotated about a
// handle, or bent along an arc.
//
// Glyph tables are indexed by slot: a character code 1..255 uses its own slot, codes of 256 and above take extra
// slots from 256 on in the order the description lists them; slot 0 is an empty glyph.

#include "toolkit/Color.h"

#include "platform/Image.h"

#include <memory>
#include <string>
#include <vector>

// Variants chosen once at start-up, with the values the game runs with: the y offset of "A" sets DrawOffsetY at
// load; a block of lines is centred by its exact height; line height is the tallest glyph's extent; the
// average-height rule (used only when the accurate one is off) divides by the count less one.
inline int BitmapFontOffsetFromA = 1;
inline int BitmapFontExactBlockCentring = 1;
inline int BitmapFontAccurateHeight = 1;
inline int BitmapFontAverageLessOne = 0;

class TBitmapFont final {
public:
	// Extra advance after every character.
	double CharGap = 0;
	// 1: alignment and glyph offsets go into the drawing handle, for rotated text.
	int ChangeHandle = 0;
	// Degrees of the sine arc spread over CurvatureWidth.
	float CurvatureAngle = 180;
	// Added to every glyph's y offset, so that capitals start at the drawing y.
	int DrawOffsetY = 0;
	double HandleX = 0, HandleY = 0;
	// Multiplies every glyph size, offset and advance.
	double ScaleFactor = 1;
	// The sample whose height is the line height.
	std::string TestString = "ABCXYZ";
	int ArraySize = 406;
	float CurvatureHeight = 0, CurvatureWidth = 0;
	std::vector<int> ID;
	plat::ImagePtr Image;
	int NumChars = 0;
	int NumExtraChars = 0;
	// The page size the description gives; kept, not used for drawing.
	double TextureH = 0, TextureW = 0;
	std::vector<double> width, height, xAdvance, xOffset, yOffset, xPos, yPos;

	TBitmapFont();

	// Loads url + ".fnt" and its page url + ".png"; either missing is fatal. The third argument is not used.
	static std::shared_ptr<TBitmapFont> Create(const std::string& url, int imageFlags, int third, int yOffsetAdjust);
	// Fills the glyph tables from the lines of a description.
	void ReadDescription(const std::vector<std::string>& lines, int yOffsetAdjust);
	void CalcDrawOffsetY();
	void ExpandArrays();
	// The extra slot of a code of 256 or more, 0 when the description has none.
	int FindChar(int code) const;
	// The slot a character is drawn from.
	int Slot(int code) const;

	double StringWidth(const std::string& text) const;
	double StringHeight(const std::string& text) const;
	// The tallest extent below the drawing y among the characters; 0 for "".
	double StringHeightAccurate(const std::string& text) const;
	// How far above and below the y that a line is centred on (alignment 3) its letters reach: the top of its highest
	// glyph and the foot of its lowest, negative above. Both 0 for a text with nothing to draw.
	void LetterSpanCentred(const std::string& text, double& top, double& bottom) const;
	// The height of the characters stacked one above the other.
	double StringHeightVertical(const std::string& text) const;
	int GetLineGap() const;
	// 1, or the scale at which the text fits maxWidth.
	float CalcReducedScale(const std::string& text, int maxWidth) const;
	// The longest prefix whose width does not exceed maxWidth x ScaleFactor.
	std::string TruncateString(const std::string& text, int maxWidth) const;
	// Texture memory of the page: 4 bytes a pixel, each side rounded up to a power of two.
	int CalcVRAM() const;

	void SetCurvature(float width, float height);
	void ClearCurvature();
	void ResetHandle();
	void Precache() const;
	void Kill();

	// Draws one line at the current scale, colour and alpha. The handle is left as it was found, so a shadow pass
	// and the text drawn over it turn about the same point.
	void Draw(const std::string& text, double x, double y, int centre, int right, int roundX, int roundY, int shadow,
	          int centreVertically, int vertical, const std::vector<TColorPtr>& colours);
	// Alignment 0 left at x, 1 centred on x, 2 right-aligned ending at x, 3 centred on x and on y; any other value
	// draws nothing.
	void DrawAligned(const std::string& text, double x, double y, int alignment, int roundX, int roundY, int shadow,
	                 const std::vector<TColorPtr>& colours = {});
	void DrawAlignedWithShadow(const std::string& text, double x, double y, int alignment, int roundX, int roundY);
	// One line per element, lineGap apart (0: the line height); rotated lines stay in their column.
	void DrawStringArray(const std::vector<std::string>& lines, double x, double y, int centre, int right, int roundX,
	                     int roundY, int shadow, int lineGap, int centreVertically);

private:
	// The width of characters whose advances and gaps add up to `sum`.
	double WidthOfSum(double sum) const;
	void ReadCharLine(const std::string& line, int yOffsetAdjust);
};
using TBitmapFontPtr = std::shared_ptr<TBitmapFont>;
