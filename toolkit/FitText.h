#pragma once
// One line of text fitted into a width, for a text that may be longer than its place was drawn for (a player's
// name): a line too wide is drawn smaller, but never so small that it cannot be read, and what still does not fit
// is cut after a whole character and ended with an ellipsis.

#include <functional>
#include <string>

class TBitmapFont;

// The smallest part of its own size a fitted line is drawn at.
constexpr double SmallestFittedScale = 0.75;

struct FittedText {
	std::string text;
	// Of the line's own size.
	double scale = 1;
};

// The line as it fits `room` when `widthOf` measures text at the line's own size: whole when it fits; else smaller,
// down to the floor; else at the floor, cut after the last whole character that leaves room for the ellipsis.
FittedText FitTextToWidth(const std::string& text, double room, const std::string& ellipsis,
                          const std::function<double(const std::string&)>& widthOf);
// The ellipsis a cut line ends with in this font: its own single character where it has one, else three stops.
std::string EllipsisIn(const TBitmapFont& font);
