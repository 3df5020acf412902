#pragma once
// TStoryData: one command of the story script, either a character entering or leaving one side of the stage, or
// a text spoken by the character on that side.

#include <string>

class TStoryData final {
public:
	static constexpr int LEFT_SIDE = 0;
	static constexpr int RIGHT_SIDE = 1;

	int chapter = 0;
	int chapterStart = 0; // the hand of a hand's scene, 0 for the chapter's end
	int side = LEFT_SIDE;
	std::string character; // lower case; "" for a text command
	int mirror = 0;
	std::string music;
	std::string text; // lines joined with CR LF; "" for a character command
	int line = 0;     // where the command stands in the script, for messages about it

	bool IsText() const { return !text.empty(); }
};
