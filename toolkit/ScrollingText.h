#pragma once
// TScrollingText: rolls a long text upwards through a band of the screen, looping for ever, with header lines
// (starting with "*") in their own colour and soft fades at the top and bottom of the band (the credits). The
// owner calls Logic once a tick and Draw once a frame.

#include <memory>
#include <string>
#include <vector>

class TBitmapFont;
class TColor;

class TScrollingText final {
public:
	std::shared_ptr<TColor> bodyColor;
	// Height of the fade bands in pixels.
	float fadeRange = 80;
	std::shared_ptr<TColor> headerColor;
	// The line at the top of the band.
	int _currentLine = 0;
	// How far the lines have moved up, 0.._lineGap.
	float _currentScrollPos = 0;
	std::shared_ptr<TBitmapFont> _font;
	int _lineGap = 0;
	// The band's height in lines.
	int _linesOnScreen = 0;
	// Pixels per tick.
	float _scrollSpeed = 0.2f;
	std::vector<std::string> _textArray;
	int _width = 0;
	// Centre x of the lines and top of the band.
	float _x = 0, _y = 0;

	static std::shared_ptr<TScrollingText> Create(const std::string& text, const std::shared_ptr<TBitmapFont>& font,
	                                              float x, float y, int linesOnScreen, int lineGap, int width,
	                                              float scrollSpeed);
	int Draw();
	void Kill();
	int Logic();
	// Transparent at the top of the band and at its bottom row, opaque between the two fade bands.
	float _CalcFade(float y) const;
	void _InitText(const std::string& text);
};
using TScrollingTextPtr = std::shared_ptr<TScrollingText>;
