#pragma once
// TChooseModeDialog: the difficulty choice of a new game. Its yes/no buttons are Normal (1) and Hard (-1), with
// Y, Enter, N and Esc as usual; a third button, Relaxed, closes it with 2 and is reached only by a click. While
// the pointer is over a button the dialog describes that mode.

#include "toolkit/DialogYesNo.h"

class TChooseModeDialog final : public TDialogYesNo {
public:
	static std::shared_ptr<TChooseModeDialog> Create(const std::string& text,
	                                                 const std::shared_ptr<TGameImage>& background, int width,
	                                                 int height, int left, int makeMenu, int buttonGap,
	                                                 const std::string& buttonName);
	int Manage() override;
	int Draw() override;
};
