#pragma once
// LevelDialogs: the table of scripted level messages, each tied to a chapter, a hand and a moment of the campaign.
// So far a stand-in for the start-up's filling of the table; the table itself comes with the level dialogs.

#include <string>

class LevelDialogs final {
public:
	// A stand-in: registering the scripted messages comes with the level dialogs.
	static int CreateDialogData() { return 0; }
	// A stand-in: a message with its header and text for that chapter, hand and moment of the campaign.
	static int AddDialog(const std::string&, const std::string&, int, int, int, int, const std::string&) { return 0; }
};
