#pragma once
// TListBox: a vertical list of strings in a box, one line per entry, with a highlighted entry chosen by a click
// or the arrow keys, double clicks, a visible window of `Limit` lines that follows the highlight (and an attached
// scroll bar that moves the window), optional locked entries in their own colour, and a click sound. The profile
// manager lists the profiles with it.

#include "toolkit/Box.h"
#include "toolkit/Font.h"
#include "toolkit/InputRepeat.h"

#include "platform/Audio.h"

#include <memory>
#include <string>
#include <vector>

class TGameImage;
class TGameSound;
class TScrollBar;

class TListBox final {
public:
	TFontPtr Font;
	int DrawBox = 1;
	TBoxPtr Box;
	std::shared_ptr<TGameImage> Background;
	int BackgroundOffsetX = 0, BackgroundOffsetY = 0;
	int TextBorder = 10;
	// Space above and below each line.
	int Gap = 0;
	int LineYOffset = 0;
	int LineHeight = 0;
	int Centred = 0;
	std::vector<std::string> Strings;
	// The highlighted entry, -1 none.
	int Index = -1;
	int TopIndex = 0;
	std::string Value;
	int Clicked = -1;
	TColorPtr HighlightCol;
	int HighlightUnder = 1;
	int HighlightTopBorder = 0, HighlightBottomBorder = 0;
	int DoubleClicked = -1;
	// In ticks.
	float DoubleClickTime = 0;
	float DoubleClickCounter = 0;
	// Entries visible at once; 0 all.
	int Limit = 0;
	int RoundHeight = 1;
	int DisplayLines = 0;
	std::shared_ptr<TGameSound> ClickSound;
	// Used only when the game has no channel pool.
	plat::ChannelPtr ClickChannel;
	int NoShadowOnHighlighted = 0;
	int ArrowKeysMoveHighlight = 1;
	// Per entry: non-zero marks it locked; entries past the end are not.
	std::vector<int> LockedArray;
	TColorPtr LockedColor;
	// Optional: its value is the first visible entry.
	std::shared_ptr<TScrollBar> ScrollBar;
	float Scale = 1;
	float FontScale = 1;
	double OldScale = 0;
	std::shared_ptr<TKeyRepeat> UpKeyRepeat, DownKeyRepeat;
	int RoundTextX = 1, RoundTextY = 1;

	// The first argument is not used: the text inset stays 10.
	static std::shared_ptr<TListBox> Create(int textBorder, int gap, int centred, int drawBox, int doubleClickMs);
	int Init(int gap, int centred, int drawBox, int doubleClickMs);
	int CalcLineHeight();
	int ClearIndex();
	int Draw();
	int DrawHighlight();
	// The double-clicked entry (-1 none), cleared by reading.
	int GetDoubleClicked();
	int GetIndexY() const;
	// One past the last visible entry.
	int GetTempLimit() const;
	int Kill();
	int Manage();
	int PlayClick();
	int SetClickSound(const std::shared_ptr<TGameSound>& sound);
	int SetCoords(float left, float top, float width, float height);
	// The visible window follows the highlight.
	int SetIndex(int index);
	int SetTopIndex(int top);
	int SetupBox(const TColorPtr& color);
	int SetupFont(const plat::ImageFontPtr& imageFont, const TColorPtr& color, const TShadowPtr& shadow,
	              const TBitmapFontPtr& bitmapFont, const TColorPtr& inverseColor);

private:
	int Count() const { return static_cast<int>(Strings.size()); }
	void DrawEntry(int i, float textX, float textY);
};
using TListBoxPtr = std::shared_ptr<TListBox>;
