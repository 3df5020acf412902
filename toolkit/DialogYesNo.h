#pragma once
// TDialogYesNo: the two-button question. Yes, Y and Enter close it with 1; No, N and Esc with -1. The optional
// Yes and No functions run just before it closes.

#include "toolkit/Dialog.h"

class TDialogYesNo : public TDialog {
public:
	using TAnswerFunction = std::function<int()>;

	// Space between the caption and the menu.
	int Gap = 50;
	// Space between the two buttons.
	int ButtonGap = 50;
	TAnswerFunction YesFunc, NoFunc;

	// Subtypes that build their own menu pass makeMenu 0.
	static std::shared_ptr<TDialogYesNo> Create(const std::string& text,
	                                            const std::shared_ptr<TGameImage>& background, int width, int height,
	                                            int left, int makeMenu, int buttonGap, const std::string& buttonName);

	int CalcSize() override;
	int MenuPosition() override;
	// 0 while open, the answer on the one tick the dialog has finished closing.
	int Manage() override;
	virtual int MenuCreate(int gap, const std::string& buttonName);
	virtual int YesClick();
	virtual int NoClick();
	virtual int ClickSound();

protected:
	// Builds into this dialog what Create builds; subtypes call it from their own Create.
	void Build(const std::string& text, const std::shared_ptr<TGameImage>& background, int width, int height,
	           int left, int makeMenu, int buttonGap, const std::string& buttonName);
};
using TDialogYesNoPtr = std::shared_ptr<TDialogYesNo>;
