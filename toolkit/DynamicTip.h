#pragma once
// TDynamicTip: a tutorial tip box: a picture with a header line and a word-wrapped body, optionally closed by a
// click on it, fading in and out, closing itself after a time limit, and tied to an arrow that closes with it. The
// owner runs Logic once a tick and drops the tip on the tick Logic reports 1.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/TipArrow.h"

class TBitmapFont;
class TGameImage;

class TDynamicTip final : public TTipFade {
public:
	std::shared_ptr<TTipArrow> associatedArrow;
	int imageIsMidhandled = 0;
	int roundedCoords = 1;
	int visible = 0;
	float x = 0, y = 0;
	std::string tag;
	std::shared_ptr<void> tagObject;
	int _closeable = 1;
	std::shared_ptr<TBitmapFont> _font;
	float _fontScale = 1;
	// Whether each font is drawn with its drop shadow.
	int _fontShadow = 0;
	int _headerDrawWidth = 0;
	std::shared_ptr<TBitmapFont> _headerFont;
	float _headerFontScale = 1;
	int _headerFontShadow = 0;
	int _headerTextYOffset = 0;
	std::string _headerText;
	std::shared_ptr<TGameImage> _image;
	int _lineGap = 0;
	std::string _text;
	int _textDrawWidth = 200;
	int _textYOffset = 0;
	std::vector<std::string> _textWrapped;
	int _timeLimit = 0;
	float _timeLimitCounter = 0;
	// The colour of the header and body text.
	int textR = 255, textG = 255, textB = 255;

	static std::shared_ptr<TDynamicTip> Create(const std::shared_ptr<TGameImage>& image, float x, float y,
	                                           int headerDrawWidth, int textDrawWidth, int timeLimitMs, int closeable,
	                                           const std::string& tag);
	int CanClose() const { return _closeable; }
	int Draw();
	int Hide();
	// 1 on the tick the tip closes.
	int Logic();
	int Kill();
	int SetFont(const std::shared_ptr<TBitmapFont>& font, float scale, int shadow = 0);
	int SetHeaderFont(const std::shared_ptr<TBitmapFont>& font, float scale, int shadow = 0);
	int SetHeaderText(const std::string& text, int yOffset);
	// Wraps the body in the body font, which must be set first.
	int SetText(const std::string& text, int lineGap, int yOffset);
	// Keeps the body's letters `headerGap` pixels below the header's and `inset` pixels inside the picture (its frame
	// and a strip of parchment), its lines clear of each other. A body that stands so already is left as it is; one
	// that meets the header moves down; one too tall for the room is drawn smaller, its lines closer in step and
	// wrapped again, down to half its size. 1 when there was a body to place.
	int KeepTextInside(int inset, int headerGap);
	// 1 when the tip closed at once (no fade); with fade it starts fading out, and its arrow with it.
	int StartFadeOut();
	// The picture's rectangle: left and top edges inside, right and bottom outside.
	bool Contains(float px, float py) const;

private:
	// The header's scale as drawn: shrunk further to fit its width.
	float HeaderScale() const;
};
