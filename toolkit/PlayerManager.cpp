/*
 * Runs the profile dialog as a small state machine. While a message, question or name prompt is
 * open, Manage gives the tick to that child alone; otherwise it handles transitions, then the
 * list, buttons and keys. Creating and deleting therefore take several ticks: one call opens the
 * child, and ManageChildren finishes the work once it answers. The list is read again from the
 * profiles after each change, and accepting a name goes through MakeCurrent before the dialog
 * closes.
 */
#include "toolkit/PlayerManager.h"

#include "platform/Files.h"
#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "shell/Profile.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogTextInput.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/TextInput.h"

#include <algorithm>
#include <cctype>
#include <cmath>

// The order matters: the list box must exist before FillList, and the names must be in it before
// HighlightCurrentPlayer can search them.
std::shared_ptr<TPlayerManager> TPlayerManager::Create(const std::string& caption,
                                                       const std::shared_ptr<TGameImage>& background, int width,
                                                       int left, int top, int limit,
                                                       const std::string& buttonPrefix) {
	auto manager = std::make_shared<TPlayerManager>();
	manager->Init(caption, background, width, 0, left, top);
	manager->ListBox = TListBox::Create(10, 5, 0, 1, 500);
	manager->MenuCreate(manager->ButtonGap, buttonPrefix);
	manager->Limit = limit;
	manager->ListBox->Limit = limit;
	manager->FillList();
	manager->HighlightCurrentPlayer();
	manager->x = left;
	manager->y = top;
	return manager;
}

int TPlayerManager::MenuCreate(int gap, const std::string& buttonPrefix) {
	MakeStockMenu();
	// All four buttons share the picture named by buttonPrefix and its "MO" version; they differ
	// in name only, and Manage tells them apart by that name.
	for (const char* name : {"OK", "Create", "Delete", "Cancel"}) Menu->AddQuick(buttonPrefix, name);
	Menu->MakeRow(gap);
	Menu->FindButton("OK")->OKButton = 1;
	FirstMenuPosition();
	return 1;
}

int TPlayerManager::FillList() {
	ListBox->Strings = ListProfileNames();
	ListBox->ClearIndex();
	// Sets the scroll position again because the new list may be shorter than the one it was
	// chosen for.
	ListBox->SetTopIndex(ListBox->TopIndex);
	return 1;
}

// Returns 0 and leaves nothing highlighted when there is no current profile or its name is not
// listed.
int TPlayerManager::HighlightCurrentPlayer() {
	ListBox->ClearIndex();
	if (!Game->CurrentProfile) return 0;
	const auto& names = ListBox->Strings;
	const auto found = std::find(names.begin(), names.end(), Game->CurrentProfile->Name);
	if (found == names.end()) return 0;
	ListBox->SetIndex(static_cast<int>(found - names.begin()));
	return 1;
}

int TPlayerManager::Start() {
	TDialog::Start();
	// The list is fitted between caption and menu, so this follows the base Start.
	BoxSize();
	return 1;
}

int TPlayerManager::CalcSize() {
	TDialog::CalcSize();
	if (!Background) h = std::max(h, 400);
	return 1;
}

int TPlayerManager::MenuPosition() {
	PlaceMenuAtBottom();
	return 1;
}

int TPlayerManager::CalcListBoxLineHeight() {
	ListBox->CalcLineHeight();
	ListBox->LineHeight += LineHeightAddition;
	return ListBox->LineHeight;
}

// Fits whole lines between the caption and the menu. With the caption ending at 100, the menu at
// 400, BoxBorderV 20 and lines of 24, the room is 260, which holds 10 lines; the height is 240 and
// the top 130, centred in the gap.
int TPlayerManager::BoxSize() {
	CalcListBoxLineHeight();
	// At least 1, because the height is divided by it below.
	const int line = std::max(1, ListBox->LineHeight);
	const float captionBottom = Caption ? Caption->Y + Caption->CalcHeight() : static_cast<float>(y);
	const float menuTop = Menu ? Menu->y : static_cast<float>(y + h);
	float height = 0;
	// This branch ignores the room available, so Limit lines may reach beyond the gap between
	// caption and menu.
	if (LimitBoxHeightToMaxItems && Limit > 0) {
		height = static_cast<float>(Limit * line);
		ListBox->Limit = Limit;
	} else {
		const float room = menuTop - captionBottom - static_cast<float>(2 * BoxBorderV);
		height = std::max(1.0f, std::floor(room / static_cast<float>(line))) * static_cast<float>(line);
		ListBox->Limit = RoundToInt(height) / line;
	}
	const float left = static_cast<float>(x + BoxBorderH + BoxXTweak);
	const float top = BoxY != 0 ? static_cast<float>(BoxY) : captionBottom + (menuTop - captionBottom - height) / 2;
	ListBox->SetCoords(left, top, static_cast<float>(w - 2 * BoxBorderH), height);
	ListBox->DisplayLines = ListBox->Limit;
	ListBox->SetIndex(ListBox->Index);
	return 1;
}

void TPlayerManager::ShowMessage(const std::string& text) {
	if (!ErrorDialogFunc) {
		ShowGraphicsMessage(text, 400, 100);
		return;
	}
	DialogOK = ErrorDialogFunc(text);
	// The manager stays open behind the message, so Esc stays with the dialogs.
	if (DialogOK) DialogOK->ReenableEscapeKey = 0;
}

// A result of 1 means that the prompt is open, not that a profile exists; ManageChildren creates
// it when the prompt is accepted. The dialog from EnterNamePromptFunc must have a TextInput, and
// it may already be started.
int TPlayerManager::CreateProfile() {
	if (Limit > 0 && static_cast<int>(ListBox->Strings.size()) >= Limit) {
		ShowMessage(MessageCannotCreate);
		return 0;
	}
	if (!EnterNamePromptFunc) return 0;
	EnterName = EnterNamePromptFunc(1);
	if (!EnterName) return 0;
	EnterName->ReenableEscapeKey = 0;
	auto& input = *EnterName->TextInput;
	input.UppercaseFirstCharAsTyped = UpperFirstChar;
	input.MakeCharsFileNameSafe();
	// Whole characters: the extra set holds UTF-8 letters of two and three bytes, which byte by byte would be
	// broken up and no longer found.
	input.BannedChars += ExtraBannedChars;
	if (!EnterName->Active) EnterName->Start();
	return 1;
}

// Only opens the question. The deletion follows in ManageChildren when the answer is 1, and it
// applies to the row highlighted at that time.
int TPlayerManager::DeleteProfileCheck() {
	if (ListBox->Index < 0) return 0;
	if (ListBox->Strings.size() <= 1) {
		ShowMessage(MessageCannotDelete);
		return 0;
	}
	if (!DialogYesNoFunc) return 0;
	DialogYesNo = DialogYesNoFunc(MessageConfirmDelete);
	if (DialogYesNo) DialogYesNo->ReenableEscapeKey = 0;
	return 1;
}

int TPlayerManager::DeleteProfile() {
	const int index = ListBox->Index;
	if (index < 0 || index >= static_cast<int>(ListBox->Strings.size())) return 0;
	// A copy, because FillList replaces the strings while the name's row is being removed.
	const std::string name = ListBox->Strings[static_cast<size_t>(index)];
	if (DeleteProfileUserFunction) DeleteProfileUserFunction(name);
	// The name came from the folder listing, but it still becomes a path: only a plain profile name is deleted.
	if (IsValidProfileName(name)) plat::DeleteFile(Game->ProfilePath + name + "." + ProfileExtension);
	FillList();
	const int count = static_cast<int>(ListBox->Strings.size());
	// The highlight stays on the same row, or moves to the new last one: deleting row 2 of three
	// leaves two names, and min(2, 1) selects row 1. An empty list gets -1.
	ListBox->SetIndex(count == 0 ? -1 : std::min(index, count - 1));
	return 1;
}

// The name is in place before loading, and it is set again after Init so that it holds whatever
// Init does. The wrapper, if present, replaces Load and runs even without a current profile. The
// settings are updated last.
void TPlayerManager::MakeCurrent(const std::string& name) {
	Game->ProfileName = name;
	if (Game->CurrentProfile) {
		if (InitProfileBeforeLoad) Game->CurrentProfile->Init(name);
		Game->CurrentProfile->Name = name;
	}
	if (LoadProfileUserWrapper) {
		LoadProfileUserWrapper(name);
	} else if (Game->CurrentProfile) {
		Game->CurrentProfile->Load();
	}
	Game->IniUpdate(1);
}

int TPlayerManager::OKClick() {
	if (ListBox->Index < 0 || ListBox->Index >= static_cast<int>(ListBox->Strings.size())) return 0;
	MakeCurrent(ListBox->Strings[static_cast<size_t>(ListBox->Index)]);
	// Leftover keys and clicks are dropped so that they do not act on whatever takes input after
	// this dialog.
	FlushInput();
	return Close(1);
}

int TPlayerManager::CancelClick() {
	// The current player's profile may have been deleted meanwhile: the first listed player takes its place, so
	// the game never goes on with a profile that has no file.
	const auto& names = ListBox->Strings;
	if (Game->CurrentProfile && std::find(names.begin(), names.end(), Game->CurrentProfile->Name) == names.end())
		MakeCurrent(names.empty() ? "" : names.front());
	FlushInput();
	return Close(-1);
}

// Double clicks and Esc press no button, so the OK button's sound is borrowed for them.
int TPlayerManager::ClickSound() {
	if (auto ok = Menu->FindButton("OK")) ok->PlayClick();
	return 1;
}

// The silent pass lets the buttons take in the current mouse state, ClearStates then wipes the
// click and glow it may have caused, and clearing the hits keeps the press from later readers in
// the tick.
void TPlayerManager::QuietMenu() {
	Menu->ManageNoSound(OffsetX, OffsetY);
	Menu->ClearStates();
	Game->Mouse->ClearMouseHit();
}

// Children are tried in a fixed order and at most one runs per tick. Each is killed and released
// before its answer is acted on, so a follow-up step can open a new child without it being
// discarded.
int TPlayerManager::ManageChildren() {
	if (DialogOK) {
		if (DialogOK->Manage() != 0) {
			DialogOK->Kill();
			DialogOK.reset();
			QuietMenu();
		} else {
			Menu->ManageFixedGlowOnly();
		}
		return 1;
	}
	if (DialogYesNo) {
		const int answer = DialogYesNo->Manage();
		if (answer != 0) {
			DialogYesNo->Kill();
			DialogYesNo.reset();
			QuietMenu();
			if (answer == 1) DeleteProfile();
		} else {
			Menu->ManageFixedGlowOnly();
		}
		return 1;
	}
	if (EnterName) {
		const int result = EnterName->Manage();
		if (result == 0) {
			Menu->ManageFixedGlowOnly();
			return 1;
		}
		// The text is copied out before Kill, while the input still exists.
		std::string name = EnterName->TextInput ? EnterName->TextInput->Text : "";
		EnterName->Kill();
		EnterName.reset();
		Game->BlockKeys = 0;
		QuietMenu();
		if (result != 1) return 1;
		// Only a first byte below 128 is changed: "anna" becomes "Anna", while a name starting
		// with a multi-byte UTF-8 letter stays intact.
		if (UpperFirstChar && !name.empty() && static_cast<unsigned char>(name[0]) < 128)
			name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
		if (CreateProfileFunc) CreateProfileFunc(name);
		FillList();
		// Finds the new player only if CreateProfileFunc made it the current profile. Without a
		// match nothing is highlighted, and the OKClick below returns 0 and leaves the dialog
		// open.
		HighlightCurrentPlayer();
		if (AutoAcceptAfterCreate) OKClick();
		return 1;
	}
	return 0;
}

int TPlayerManager::Manage() {
	if (!Active) return 0;
	// A player created from the prompt may be accepted at once; without a departure the dialog is closed now.
	if (ManageChildren()) return Active ? 0 : CloseResult;
	if (ManageTransitions() == 1) return CloseResult;
	if (Disabled || Transitioning == 2) Menu->ManageFixedGlowOnly();
	if (Transitioning || Disabled) return 0;

	Menu->Manage(0, 0);
	ListBox->Manage();
	// Checked after the list has been managed and ahead of the buttons, so a double click on a
	// name accepts it at once.
	if (ListBox->GetDoubleClicked() >= 0) {
		ClickSound();
		return OKClick();
	}
	if (Menu->Clicked("OK")) return OKClick();
	if (GameKeyHit(plat::VK_ESCAPE)) {
		ClickSound();
		return CancelClick();
	}
	if (Menu->Clicked("Cancel")) return CancelClick();
	if (Menu->Clicked("Create")) CreateProfile();
	if (Menu->Clicked("Delete") || GameKeyHit(plat::VK_DELETE)) DeleteProfileCheck();
	return 0;
}

int TPlayerManager::Draw() {
	const bool prompt = EnterName != nullptr;
	const bool question = DialogOK != nullptr || DialogYesNo != nullptr;
	if (!DrawDisabled && Active) {
		if (DimWhenActive) DimScreen(0.5f);
		const int menuShow = MenuShow;
		// The base class is kept from drawing the menu, so that the buttons can be drawn later,
		// above the list, frame and header. The saved value is restored straight away.
		MenuShow = 0;
		TDialog::Draw();
		MenuShow = menuShow;
		ListBox->Draw();
		if (FrontFrame && FrontFrame->image)
			plat::DrawImage(*FrontFrame->image, static_cast<float>(FrontFrameX) + OffsetX,
			                static_cast<float>(FrontFrameY) + OffsetY, 0);
		if (HeaderImage && HeaderImage->image)
			plat::DrawImage(*HeaderImage->image, static_cast<float>(HeaderX) + OffsetX,
			                static_cast<float>(HeaderY) + OffsetY, 0);
		if (Menu && MenuShow) Menu->Draw(OffsetX, OffsetY);
		// Dims the finished manager before the child is drawn, which leaves the child bright. The
		// prompt reacts to either flag, the message and question only to DimWhenShowingDialogs.
		if ((prompt && (DimWhenShowingEnterNamePrompt || DimWhenShowingDialogs)) ||
		    (question && DimWhenShowingDialogs))
			DimScreen(0.5f);
	}
	// Children are drawn outside the block above, so they still appear when DrawDisabled hides the
	// manager itself.
	if (EnterName) EnterName->Draw();
	if (DialogOK) DialogOK->Draw();
	if (DialogYesNo) DialogYesNo->Draw();
	return 1;
}

int TPlayerManager::Kill() {
	for (const std::shared_ptr<TDialog>& child : {std::static_pointer_cast<TDialog>(DialogOK),
	                                             std::static_pointer_cast<TDialog>(DialogYesNo),
	                                             std::static_pointer_cast<TDialog>(EnterName)})
		if (child) child->Kill();
	DialogOK.reset();
	DialogYesNo.reset();
	EnterName.reset();
	if (ListBox) ListBox->Kill();
	ListBox.reset();
	FrontFrame.reset();
	HeaderImage.reset();
	return TDialog::Kill();
}
