#pragma once
// TDialogMoreGames: three other games of the maker, each a picture and a button, and OK. OK and Esc close it
// with 1; the game buttons with 11, 12 and 13.

#include "toolkit/Dialog.h"

class TDialogMoreGames final : public TDialog {
public:
	static constexpr int YGAP = 150;
	static constexpr int PICTURE1_Y = 389;

	int Gap = 50;
	int ButtonGap = 50;
	std::shared_ptr<TGameImage> Picture3;
	int Picture3X = 0, Picture3Y = 0;

	static std::shared_ptr<TDialogMoreGames> Create(const std::string& text,
	                                                const std::shared_ptr<TGameImage>& background, int width,
	                                                int height, int left, int buttonGap, const std::string& picture);
	// Only the size and labels: the buttons keep their places.
	int MenuPosition() override;
	int Manage() override;
	int Draw() override;
	int Kill() override;
	int MenuCreate(int gap, const std::string& picture);
	int OKClick();
	int GameClick(int n);
};
