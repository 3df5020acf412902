#pragma once
// TTextCursor: a tiny line printer for the developer's debug overlay: it writes lines of text down the screen at a
// fixed line gap.

#include <string>

class TTextCursor final {
public:
	// Where the next line goes.
	int x = 0, y = 0;
	int linegap = 20;
	// 1: drawn with the current text shadow.
	int Shadow = 0;

	int Init(int left, int top, int gap);
	int NewLine();
	int Output(const std::string& text) const;
	int OutputNL(const std::string& text);
};
