#pragma once
// TLabel: a text with its look (TFont) and its place: a position with an alignment, optional word wrap to a width,
// vertical centring, scaling, rotation, an arc, rounding to whole pixels and a line gap. Sprites, buttons, dialogs
// and tips carry their texts in labels.

#include "toolkit/Font.h"

#include <memory>
#include <string>
#include <vector>

// The height of a wrapped block: 1 (as the game runs) the font height plus a line gap for every further line; 0 a
// line gap for every line.
inline int LabelBlockHeightFromFont = 1;

class TLabel final : public TFont {
public:
	// Multiplied with the colour's alpha.
	float Alpha = 1;
	int CentreVertically = 0;
	// Distance between wrapped lines; 0 = the font's line height.
	int LineGap = 0;
	// Degrees; bitmap-font labels only.
	float Rotation = 0;
	float Scale = 1;
	float X = 0, Y = 0;
	// 1: both coordinates are rounded; otherwise RoundXCoord and RoundYCoord choose.
	int RoundCoords = 1;
	int RoundXCoord = 0, RoundYCoord = 0;
	int Visible = 1;
	// Unscaled width from CalcWidth.
	float W = 0;
	// 0 left, 1 centred, 2 right, 3 centred both ways (bitmap font only).
	int Alignment = 0;
	// The point of a bitmap-font label that stands at (X, Y) and that it turns about: (0, 0) is where its alignment
	// puts the text, (16, 3) puts it 16 pixels left and 3 up.
	float BitmapFontHandleX = 0, BitmapFontHandleY = 0;
	float CurvatureHeight = 0, CurvatureWidth = 0;
	std::string Text;
	std::vector<std::string> TextArray;
	int TotalLines = 0;
	// Wrap width in pixels; 0 or less = no wrapping.
	int WordWrap = 0;

	// A white label with no font yet: callers then Init it or set the font fields.
	static std::shared_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y, int alignment, int wordWrap,
	                                             int centreVertically);
	// Shrinks the scale so that the text fits maxWidth; a text that fits keeps its scale.
	void AutoScale(float maxWidth);
	// AutoScale for a text of any length, a player's name in it: the scale shrinks no further than the smallest a
	// fitted line is read at, and what still does not fit is cut off the text's end (FitText).
	void FitToWidth(float maxWidth);
	void CalcSize();
	// The scaled width; the unscaled one is kept in W.
	float CalcWidth();
	// The bitmap font's line height, rounded.
	int CalcLineGap() const;
	void CalcWordWrappedHeight();
	// The scaled height: of the font, or of the wrapped block.
	float CalcHeight() override;
	// 1 when drawn. With applyColor the label's colour is applied; otherwise the caller chose the colour.
	int Draw(float offsetX, float offsetY, int applyColor);
	void DrawTextLine(const std::string& text, float x, float y, int applyColor);
	// The widest wrapped line (the first of equal ones); "" for an image-font label.
	std::string GetWidestLine() const;
	// Wraps the text now; run it after setting the text and font of a wrapped label.
	void PreCalcWordWrap();
	void SetBitmapFontHandle(float x, float y);
	void SetCurvature(float w, float h);
	void SetLineGap(int gap);

private:
	// Half the height of the line or block, in drawing pixels, for vertical centring.
	float HalfHeight();
	// The text's width in the label's image font.
	int ImageFontWidth(const std::string& text) const;
};
using TLabelPtr = std::shared_ptr<TLabel>;

// Text in the current image font, glyph by glyph under the current transform, with `gap` pixels added after each
// character; the second form puts each glyph at a whole pixel.
void DrawTextSpaced(const std::string& text, float x, float y, float gap);
void DrawTextSpacedFloored(const std::string& text, float x, float y, float gap);
