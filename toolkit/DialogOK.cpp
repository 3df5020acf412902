/*
 * Builds a message box with one button and turns each way of dismissing it into Close(1). Create
 * runs Init before MenuCreate, because the first layout already measures the caption. Manage lets
 * the base class advance the transition and the menu before it looks at input.
 */
#include "toolkit/DialogOK.h"

#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"

std::shared_ptr<TDialogOK> TDialogOK::Create(const std::string& text, const std::shared_ptr<TGameImage>& background,
                                             int width, int height, int left, const std::string& buttonName) {
	auto dialog = std::make_shared<TDialogOK>();
	dialog->Init(text, background, width, height, left, 0);
	dialog->MenuCreate(buttonName);
	return dialog;
}

int TDialogOK::CalcSize() {
	TDialog::CalcSize();
	if (!Background)
		h = RoundToInt(Caption->CalcHeight() + static_cast<float>(Gap + 2 * Border + (Menu ? Menu->h : 0)));
	return 1;
}

int TDialogOK::MenuPosition() {
	PlaceMenuAtBottom();
	return 1;
}

int TDialogOK::MenuCreate(const std::string& buttonName) {
	MakeStockMenu();
	auto button = Menu->AddQuick(buttonName.empty() ? "OK" : buttonName, "OK");
	button->OKButton = 1;
	FirstMenuPosition();
	return 1;
}

int TDialogOK::OKClick() {
	FlushInput();
	return Close(1);
}

int TDialogOK::Manage() {
	if (TDialog::Manage() == 0) return 0;
	// On the tick a departure ends the base still returns 1, so the result is reported here; on
	// the next tick Active is 0 and the line above returns 0.
	if (CloseResult != 0) return CloseResult;
	if (Transitioning) return 0;
	if (GameKeyHit(plat::VK_ESCAPE) || (ClickAnywhereCloses && Game->Mouse->GetMh(1))) {
		if (auto ok = Menu->FindButton("OK")) ok->SimulateClick();
		return OKClick();
	}
	if (Menu->Clicked("OK")) return OKClick();
	return 0;
}
