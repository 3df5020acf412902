#pragma once
// TDialogOK: the one-button message box. OK, Enter and Esc (and, when asked, a click anywhere) close it with 1.

#include "toolkit/Dialog.h"

class TDialogOK : public TDialog {
public:
	// Space between the caption and the menu.
	int Gap = 50;
	int ClickAnywhereCloses = 0;

	static std::shared_ptr<TDialogOK> Create(const std::string& text, const std::shared_ptr<TGameImage>& background,
	                                         int width, int height, int left, const std::string& buttonName);

	int CalcSize() override;
	int MenuPosition() override;
	// 0 while open, 1 on the one tick the dialog has finished closing.
	int Manage() override;
	// Without a button name the stock "OK" picture; the button is the menu's Enter button.
	virtual int MenuCreate(const std::string& buttonName);
	virtual int OKClick();
};
using TDialogOKPtr = std::shared_ptr<TDialogOK>;
