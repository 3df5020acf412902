/*
 * Shows a picture with a header and a wrapped body, and closes it on a click or a time limit. The
 * body font and its scale must be set before the body text, which is wrapped with them;
 * KeepTextInside comes after all the texts, since it measures them and rewrites the body's scale,
 * line gap and offset for Draw. Both ways of closing meet in StartFadeOut, which hides the tip at
 * once or leaves the end to the fade. Draw and KeepTextInside place the lines by matching sums, so
 * a change to one belongs in the other.
 */
#include "toolkit/DynamicTip.h"

#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/TextHelpers.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/MousePointer.h"
#include "toolkit/TipArrow.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One line centred both ways at whole pixels, its shadow first when the font is drawn with one.
void DrawLine(TBitmapFont& font, const std::string& text, float x, float y, int shadow) {
	if (shadow) font.DrawAligned(text, x, y, 3, 1, 1, 1);
	font.DrawAligned(text, x, y, 3, 1, 1, 0);
}

} // namespace

std::shared_ptr<TDynamicTip> TDynamicTip::Create(const std::shared_ptr<TGameImage>& image, float x, float y,
                                                 int headerDrawWidth, int textDrawWidth, int timeLimitMs, int closeable,
                                                 const std::string& tag) {
	auto tip = std::make_shared<TDynamicTip>();
	tip->_image = image;
	tip->x = x;
	tip->y = y;
	tip->_headerDrawWidth = headerDrawWidth;
	tip->_textDrawWidth = textDrawWidth;
	tip->_timeLimit = static_cast<int>(std::lround(Game->CalcAnimLength(timeLimitMs)));
	tip->_closeable = closeable;
	tip->tag = tag;
	tip->visible = 1;
	return tip;
}

int TDynamicTip::SetFont(const std::shared_ptr<TBitmapFont>& font, float scale, int shadow) {
	_font = font;
	_fontScale = scale;
	_fontShadow = shadow;
	return 0;
}

int TDynamicTip::SetHeaderFont(const std::shared_ptr<TBitmapFont>& font, float scale, int shadow) {
	_headerFont = font;
	_headerFontScale = scale;
	_headerFontShadow = shadow;
	return 0;
}

int TDynamicTip::SetHeaderText(const std::string& text, int yOffset) {
	_headerText = text;
	_headerTextYOffset = yOffset;
	return 0;
}

int TDynamicTip::SetText(const std::string& text, int lineGap, int yOffset) {
	_text = text;
	_lineGap = lineGap;
	_textYOffset = yOffset;
	// Wrapping works in the font's unscaled pixels, so the width is divided by the scale: 200 at
	// scale 0.8 gives 250. The scale must not be 0, and a later change of scale needs the text
	// wrapped again.
	const int width = static_cast<int>(std::lround(static_cast<float>(_textDrawWidth) / _fontScale));
	_textWrapped = WordWrapLines(SplitLines(text), width, _font, 1);
	return 0;
}

float TDynamicTip::HeaderScale() const {
	// The two factors multiply: a header scale of 0.8 and a reduction of 0.5 draw at 0.4.
	return _headerFont ? _headerFontScale * _headerFont->CalcReducedScale(_headerText, _headerDrawWidth) : 1.0f;
}

int TDynamicTip::KeepTextInside(int inset, int headerGap) {
	if (!_image || !_font || _textWrapped.empty()) return 0;
	const bool header = _headerFont && !_headerText.empty();
	const float pictureH = static_cast<float>(_image->h);
	// Heights here are measured from the tip's y, so a picture 200 high starts at 0, or at -100
	// when it is handled by its middle.
	const float pictureTop = imageIsMidhandled ? -pictureH / 2 : 0;
	// The room the body may fill, against the tip's y.
	float roomTop = pictureTop + static_cast<float>(inset);
	const float roomBottom = pictureTop + pictureH - static_cast<float>(inset);
	if (header) {
		double top = 0, bottom = 0;
		_headerFont->LetterSpanCentred(_headerText, top, bottom);
		// With an inset of 10, a header offset of 30, letters reaching 12 below the header's
		// middle at scale 1 and a headerGap of 8, the room starts at max(10, 30 + 12 + 8) = 50.
		roomTop = std::max(roomTop, static_cast<float>(_headerTextYOffset) +
		                                HeaderScale() * static_cast<float>(bottom) + static_cast<float>(headerGap));
	}
	const float firstScale = _fontScale;
	// Taken before the loop because each pass overwrites _fontScale and _lineGap, while the
	// shrunken step is worked out from the first one.
	const float firstGap = static_cast<float>(_lineGap > 0 ? _lineGap : _font->GetLineGap());
	constexpr float step = 0.05f;
	for (float scale = firstScale;; scale -= step) {
		_fontScale = scale;
		// The text is wrapped at the new scale before it is measured, since smaller letters may
		// need fewer lines. The second SetText below stores the step found from those lines.
		SetText(_text, _lineGap, _textYOffset);
		// Each line's letters against its middle; the step between lines is never less than the tallest of them.
		std::vector<std::pair<float, float>> spans;
		float tallest = 0;
		for (const auto& line : _textWrapped) {
			double top = 0, bottom = 0;
			_font->LetterSpanCentred(line, top, bottom);
			spans.emplace_back(scale * static_cast<float>(top), scale * static_cast<float>(bottom));
			tallest = std::max(tallest, spans.back().second - spans.back().first);
		}
		// A step of 24 at scale 1 shrinks to 12 at 0.5, but letters 13.2 tall raise it to 14;
		// rounding up keeps the lines from touching.
		const int gap = static_cast<int>(std::ceil(std::max(firstGap * scale / firstScale, tallest)));
		SetText(_text, gap, _textYOffset);
		const float lines = static_cast<float>(spans.size());
		float middle = static_cast<float>(_textYOffset);
		if (!header) middle += (imageIsMidhandled ? 0 : pictureH / 2) - static_cast<float>(gap) * (lines - 1) / 2;
		float top = 0, bottom = 0;
		for (size_t i = 0; i < spans.size(); ++i) {
			const float at = middle + static_cast<float>(gap) * static_cast<float>(i);
			top = i ? std::min(top, at + spans[i].first) : at + spans[i].first;
			bottom = i ? std::max(bottom, at + spans[i].second) : at + spans[i].second;
		}
		// Only heights are compared, because a body under a header can still be moved into place
		// below.
		const bool fits = bottom - top <= roomBottom - roomTop;
		if (!fits && scale - step >= firstScale / 2) continue;
		// A body that has to move stands in the middle of the room under the header, or, when even the smallest one
		// is too tall for it, right under the header. Drawn at whole pixels, the letters may stand up to a pixel off.
		const bool clear = top >= roomTop && bottom <= roomBottom;
		if (header && !clear) {
			// A body from 40 to 100 in a room from 50 to 190 moves by (50 + 190 - 40 - 100) / 2 =
			// 50 and ends at 90 to 150. One that does not fit goes a pixel below the room's top,
			// which allows for the rounding.
			const float shift = fits ? (roomTop + roomBottom - top - bottom) / 2 : roomTop - top + 1;
			_textYOffset += static_cast<int>(std::round(shift));
		}
		return 1;
	}
}

// With a fade the answer is 0, and Logic reports the end later, when StepTipFade does.
int TDynamicTip::StartFadeOut() {
	if (!_fade) {
		visible = 0;
		if (associatedArrow) associatedArrow->Hide();
		return 1;
	}
	if (TurnToFadeOut() && associatedArrow) associatedArrow->StartFadeOut();
	return 0;
}

int TDynamicTip::Hide() {
	// Stops drawing and clicks, but leaves the arrow as it is and is not itself reported by Logic.
	visible = 0;
	return 0;
}

int TDynamicTip::Kill() {
	// Both are shared pointers, so this gives up the tip's hold on the arrow and on the tagged
	// object.
	associatedArrow = nullptr;
	tagObject = nullptr;
	return 0;
}

bool TDynamicTip::Contains(float px, float py) const {
	if (!_image) return false;
	float left = x, top = y;
	if (imageIsMidhandled) {
		left -= static_cast<float>(_image->w) / 2;
		top -= static_cast<float>(_image->h) / 2;
	}
	return px >= left && py >= top && px < left + static_cast<float>(_image->w) &&
	       py < top + static_cast<float>(_image->h);
}

int TDynamicTip::Logic() {
	auto& mouse = Game->Mouse;
	if (visible && mouse && Contains(static_cast<float>(mouse->x), static_cast<float>(mouse->y)) && mouse->GetMh(0)) {
		// A click on a tip never reaches what lies under it.
		mouse->ClearButtons();
		// A tip with a fade goes on to the fade step below on the same tick.
		if (_closeable && StartFadeOut()) return 1;
	}
	if (_fade && StepTipFade(_fadeIn, _fadeLevel, _fadeInSpeed, _fadeOutSpeed)) {
		visible = 0;
		return 1;
	}
	if (StepTipTimeLimit(_timeLimit, _timeLimitCounter)) return StartFadeOut();
	return 0;
}

int TDynamicTip::Draw() {
	if (!visible) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	// TextAlpha outlives this call, so the caller's value is kept here and put back at the end.
	const float savedTextAlpha = TextAlpha;
	if (_fade) {
		plat::SetAlpha(_fadeLevel);
		TextAlpha = _fadeLevel;
	}
	if (_image) _image->Draw(x, y, 0, nullptr);
	const float halfWidth = _image ? static_cast<float>(_image->w) / 2 : 0;
	const float halfHeight = _image ? static_cast<float>(_image->h) / 2 : 0;
	const float centreX = imageIsMidhandled ? x : x + halfWidth;
	// Set after the picture is drawn, so that the text colour does not tint it.
	plat::SetColor(textR, textG, textB);
	if (_headerFont && !_headerText.empty()) {
		const float scale = HeaderScale();
		plat::SetScale(scale, scale);
		DrawLine(*_headerFont, _headerText, centreX, y + static_cast<float>(_headerTextYOffset), _headerFontShadow);
	}
	if (_font && !_textWrapped.empty()) {
		plat::SetScale(_fontScale, _fontScale);
		const int gap = _lineGap > 0 ? _lineGap : _font->GetLineGap();
		float lineY = y + static_cast<float>(_textYOffset);
		if (_headerText.empty()) {
			// The size is unsigned, so taking 1 from it would wrap round for an empty body, which
			// the test above keeps out.
			const float block = static_cast<float>(gap) * static_cast<float>(_textWrapped.size() - 1);
			lineY += (imageIsMidhandled ? 0 : halfHeight) - block / 2;
		}
		for (const auto& line : _textWrapped) {
			DrawLine(*_font, line, centreX, lineY, _fontShadow);
			lineY += static_cast<float>(gap);
		}
	}
	plat::SetScale(1, 1);
	plat::SetColor(255, 255, 255);
	if (_fade) {
		plat::SetAlpha(1);
		TextAlpha = savedTextAlpha;
	}
	return 1;
}
