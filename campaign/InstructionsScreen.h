#pragma once
// TInstructionsScreen: the paged help, nine pages turned with the arrow buttons, the arrow keys or Page Up and
// Page Down. No menu of the shipped game leads here; a build that opens it sets Destination first.

#include "shell/Screen.h"

#include <memory>
#include <string>

class TAnimation;
class TBitmapFont;
class TGameImage;

class TInstructionsScreen final : public TScreen {
public:
	static constexpr int MAX_PAGES = 9;

	std::shared_ptr<TGameImage> pageImage;
	std::shared_ptr<TAnimation> Anim1;
	std::shared_ptr<TBitmapFont> InstructionsFont;
	int currentPage = 1;
	std::string pageText;
	int PageWidth = 640;
	int TotalLines = 0;

	TInstructionsScreen() { name = "instructions"; }

	int Load() override;
	int Start() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;
	int Close();
	// The picture and text of currentPage.
	int Loadpage();
	// The page text with its title centred on x, the body below it from y on.
	int OutputText(int x, int y);
	int SetButtonDisabledStates();
};

inline std::shared_ptr<TInstructionsScreen> InstructionsScreen;
