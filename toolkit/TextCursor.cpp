/*
 * Prints lines at a stored position: OutputNL draws the text and then moves y down by linegap,
 * while Output alone leaves the position where it was.
 */
#include "toolkit/TextCursor.h"

#include "shell/DrawHelpers.h"

int TTextCursor::Init(int left, int top, int gap) {
	x = left;
	y = top;
	linegap = gap;
	return 1;
}

int TTextCursor::NewLine() {
	y += linegap;
	return 1;
}

int TTextCursor::Output(const std::string& text) const {
	DrawTextLeft(text, static_cast<float>(x), static_cast<float>(y), Shadow, 1);
	return 1;
}

int TTextCursor::OutputNL(const std::string& text) {
	Output(text);
	return NewLine();
}
