/*
 * Asks a question with two buttons and gives the answer through Manage. Build sets up the base
 * and, if asked, the menu; a subtype that makes its own must do so before Manage runs, which needs
 * Menu. Keys and clicks both end in YesClick or NoClick, which run the optional function and then
 * start the closing.
 */
#include "toolkit/DialogYesNo.h"

#include "platform/Input.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(const std::string& text,
                                                   const std::shared_ptr<TGameImage>& background, int width,
                                                   int height, int left, int makeMenu, int buttonGap,
                                                   const std::string& buttonName) {
	auto dialog = std::make_shared<TDialogYesNo>();
	dialog->Build(text, background, width, height, left, makeMenu, buttonGap, buttonName);
	return dialog;
}

void TDialogYesNo::Build(const std::string& text, const std::shared_ptr<TGameImage>& background, int width,
                         int height, int left, int makeMenu, int buttonGap, const std::string& buttonName) {
	Init(text, background, width, height, left, 0);
	ButtonGap = buttonGap;
	// The object is fully constructed here, so a subtype's own MenuCreate is the one that runs.
	if (makeMenu) MenuCreate(ButtonGap, buttonName);
}

int TDialogYesNo::CalcSize() {
	TDialog::CalcSize();
	// A caption of 40, Gap 50, Border 20 and a menu of 35 give 40 + 50 + 40 + 35 = 165; a missing
	// menu counts as 0.
	if (!Background)
		h = RoundToInt(Caption->CalcHeight() + static_cast<float>(Gap + 2 * Border + (Menu ? Menu->h : 0)));
	return 1;
}

int TDialogYesNo::MenuPosition() {
	PlaceMenuAtBottom();
	return 1;
}

int TDialogYesNo::MenuCreate(int gap, const std::string& buttonName) {
	MakeStockMenu();
	std::shared_ptr<TButton> yes;
	if (!buttonName.empty()) {
		yes = Menu->AddQuick(buttonName, "Yes");
		Menu->AddQuick(buttonName, "No");
		Menu->MakeRow(gap);
	} else {
		Menu->AddPair("Yes", "No", gap, "");
		yes = Menu->FindButton("Yes");
	}
	// Manage has no test for Enter; this flag lets the key press Yes through the menu.
	if (yes) yes->OKButton = 1;
	FirstMenuPosition();
	return 1;
}

int TDialogYesNo::YesClick() {
	FlushInput();
	// The function's result is ignored, so it cannot keep the dialog open.
	if (YesFunc) YesFunc();
	return Close(1);
}

int TDialogYesNo::NoClick() {
	FlushInput();
	if (NoFunc) NoFunc();
	return Close(-1);
}

int TDialogYesNo::ClickSound() {
	if (auto yes = Menu->FindButton("Yes")) yes->PlayClick();
	return 1;
}

int TDialogYesNo::Manage() {
	if (TDialog::Manage() == 0) return 0;
	if (CloseResult != 0) return CloseResult;
	if (Transitioning) return 0;
	auto yes = Menu->FindButton("Yes");
	auto no = Menu->FindButton("No");
	// 78 and 89 are the key codes of N and Y. No is tested before Yes, first among the keys and
	// again among the clicks, so it wins when both arrive the same way on one tick.
	if (GameKeyHit(plat::VK_ESCAPE) || GameKeyHit(78)) {
		if (no) no->SimulateClick();
		return NoClick();
	}
	if (GameKeyHit(89)) {
		if (yes) yes->SimulateClick();
		return YesClick();
	}
	if (Menu->Clicked("No")) return NoClick();
	if (Menu->Clicked("Yes")) return YesClick();
	return 0;
}
