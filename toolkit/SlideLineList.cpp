/*
 * Builds lines and runs them in the order they were added, resetting the shared drawing colour
 * once after the last.
 */
#include "toolkit/SlideLineList.h"

#include "toolkit/Color.h"

TSlideLinePtr TSlideLineList::Add(const std::string& text, float startX, float startY, float endX, float endY,
                                  int ms) {
	auto line = std::make_shared<TSlideLine>();
	line->InitLine(text, startX, startY, endX, endY, ms);
	// Taken when the line is added; assigning another Color to the list later leaves this line's
	// as it is.
	line->Color = Color;
	Lines.push_back(line);
	return line;
}

void TSlideLineList::Start() {
	for (const auto& line : Lines) line->Start();
}

void TSlideLineList::Manage() {
	for (const auto& line : Lines) line->Manage();
}

void TSlideLineList::Draw() {
	for (const auto& line : Lines) line->Draw();
	TColor::Restore();
}
