/*
 * Shows a window of wrapped lines whose first index advances round the array. Logic builds up a
 * pixel offset and, for each full line gap, subtracts the gap and moves on one line. Draw starts
 * from those two values and lets _CalcFade hide the rows that enter and leave.
 */
#include "toolkit/ScrollingText.h"

#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Color.h"

#include <algorithm>

std::shared_ptr<TScrollingText> TScrollingText::Create(const std::string& text,
                                                       const std::shared_ptr<TBitmapFont>& font, float x, float y,
                                                       int linesOnScreen, int lineGap, int width, float scrollSpeed) {
	auto scroller = std::make_shared<TScrollingText>();
	scroller->_font = font;
	scroller->_x = x;
	scroller->_y = y;
	scroller->_linesOnScreen = linesOnScreen;
	scroller->_lineGap = lineGap;
	scroller->_width = width;
	scroller->_scrollSpeed = scrollSpeed;
	// Reads the font, width and row count, so these have to be set first.
	scroller->_InitText(text);
	scroller->bodyColor = TColor::Create(255, 255, 50);
	scroller->headerColor = TColor::Create(255, 255, 255);
	scroller->_currentLine = 0;
	scroller->_currentScrollPos = static_cast<float>(lineGap - 1);
	return scroller;
}

int TScrollingText::Draw() {
	if (!_font || _textArray.empty()) return 0;
	float lineY = _y - _currentScrollPos;
	size_t index = static_cast<size_t>(_currentLine) % _textArray.size();
	for (int i = 0; i < _linesOnScreen; i++) {
		std::string line = _textArray[index];
		const bool header = !line.empty() && line[0] == '*';
		if (header) line.erase(0, 1);
		(header ? headerColor : bodyColor)->ApplyNoAlpha();
		plat::SetAlpha(_CalcFade(lineY));
		_font->Draw(line, _x, lineY, 1, 0, 0, 0, 0, 0, 0, {});
		index = (index + 1) % _textArray.size();
		lineY += static_cast<float>(_lineGap);
	}
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1);
	return 1;
}

void TScrollingText::Kill() {}

// A line gap of 0 would never hand a line over; the text then stands still rather than spinning.
int TScrollingText::Logic() {
	if (_lineGap <= 0 || _textArray.empty()) return 0;
	_currentScrollPos += _scrollSpeed * LogicDelta * (ShiftDown() ? 10.0f : 1.0f);
	// A loop, because one fast step can pass several lines.
	while (_currentScrollPos >= static_cast<float>(_lineGap)) {
		_currentScrollPos -= static_cast<float>(_lineGap);
		_currentLine = (_currentLine + 1) % static_cast<int>(_textArray.size());
	}
	return 1;
}

float TScrollingText::_CalcFade(float y) const {
	if (fadeRange <= 0) return 1;
	const float bottom = static_cast<float>(RoundToInt(_y + static_cast<float>((_linesOnScreen - 1) * _lineGap)));
	// With the top at 100, 11 rows of 20 and a fade range of 80, bottom is 300. A row at 140 gets
	// 0.5, one at 200 gets 1.25 and is clamped to 1, and one at 260 gets 0.5.
	const float alpha = y < _y + fadeRange ? (y - _y) / fadeRange : 1 - (y - (bottom - fadeRange)) / fadeRange;
	return std::clamp(alpha, 0.0f, 1.0f);
}

void TScrollingText::_InitText(const std::string& text) {
	// One line break per row goes ahead of the text, leaving blank rows for it to scroll in from
	// below. A negative count would turn huge as size_t, hence the 0.
	const std::string lead(static_cast<size_t>(std::max(0, _linesOnScreen)), '\n');
	_textArray = WordWrapLines(SplitLines(lead + text), _width, _font, 1);
}
