#pragma once
// TPlayerManager: the dialog in which the player picks, creates and deletes profiles. It lists the profile files
// of the profiles folder, opens a name prompt for a new player, asks before a profile is deleted, and on OK makes
// the highlighted profile the current one. The owner fills the function fields with its own dialogs and with the
// hooks that tie a profile to the campaign progress, then calls Manage and Draw every tick while it is open.

#include "toolkit/Dialog.h"

#include <functional>
#include <memory>
#include <string>

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TGameImage;
class TListBox;

class TPlayerManager final : public TDialog {
public:
	using TMessageFunction = std::function<std::shared_ptr<TDialogOK>(const std::string&)>;
	using TQuestionFunction = std::function<std::shared_ptr<TDialogYesNo>(const std::string&)>;
	using TPromptFunction = std::function<std::shared_ptr<TDialogTextInput>(int)>;
	using TNameFunction = std::function<int(const std::string&)>;

	// Most profiles allowed; 0 or less means no limit.
	int Limit = 10;
	int ButtonGap = 10;
	// Inset of the list box inside the dialog.
	int BoxBorderH = 20, BoxBorderV = 20;
	int BoxXTweak = 0;
	// Fixed y of the list's box; 0 places it between the caption and the buttons.
	int BoxY = 0;
	int DimWhenActive = 0;
	int DimWhenShowingDialogs = 0;
	int DimWhenShowingEnterNamePrompt = 0;
	int UpperFirstChar = 1;
	// Characters refused in names besides those a file name may not hold.
	std::string ExtraBannedChars;
	std::shared_ptr<TGameImage> FrontFrame;
	int FrontFrameX = 0, FrontFrameY = 0;
	// An optional picture over the dialog (the dialog's own Header is its sprite).
	std::shared_ptr<TGameImage> HeaderImage;
	int HeaderX = 0, HeaderY = 0;
	std::shared_ptr<TListBox> ListBox;
	int LineHeightAddition = 0;
	// Make the list exactly Limit lines high.
	int LimitBoxHeightToMaxItems = 0;
	// Without one, messages are plain message boxes.
	TMessageFunction ErrorDialogFunc;
	std::shared_ptr<TDialogOK> DialogOK;
	TQuestionFunction DialogYesNoFunc;
	std::shared_ptr<TDialogYesNo> DialogYesNo;
	TPromptFunction EnterNamePromptFunc;
	std::shared_ptr<TDialogTextInput> EnterName;
	// Creates and selects a profile of that name.
	TNameFunction CreateProfileFunc;
	int DrawDisabled = 0;
	int AutoAcceptAfterCreate = 1;
	// Called before a profile's file is deleted.
	TNameFunction DeleteProfileUserFunction;
	int InitProfileBeforeLoad = 0;
	// Loads a profile in place of the profile's own Load.
	TNameFunction LoadProfileUserWrapper;
	std::string MessageCannotCreate = "You cannot create any more players!";
	std::string MessageCannotDelete = "The list must contain at least one player!";
	std::string MessageConfirmDelete = "Are you sure you want to delete this player?";

	static std::shared_ptr<TPlayerManager> Create(const std::string& caption,
	                                              const std::shared_ptr<TGameImage>& background, int width, int left,
	                                              int top, int limit, const std::string& buttonPrefix);

	// Opens the name prompt, or says that no more players fit.
	int CreateProfile();
	int CalcListBoxLineHeight();
	// Places and sizes the list inside the dialog.
	int BoxSize();
	// The four buttons "OK", "Create", "Delete" and "Cancel" in a row.
	int MenuCreate(int gap, const std::string& buttonPrefix);
	// The names of the profiles folder's profiles, in folder order.
	int FillList();
	int HighlightCurrentPlayer();
	// Deletes the highlighted profile's file.
	int DeleteProfile();
	// Asks before deleting; the only profile cannot be deleted.
	int DeleteProfileCheck();
	// Makes the highlighted profile current and closes with 1; 0 without a highlight.
	int OKClick();
	int CancelClick();
	int ClickSound();

	int Start() override;
	int CalcSize() override;
	int MenuPosition() override;
	// 1 on the tick a profile was accepted, -1 when the manager was cancelled, else 0.
	int Manage() override;
	int Draw() override;
	int Kill() override;

private:
	// Shows a message through the owner's dialog, or as a plain message box.
	void ShowMessage(const std::string& text);
	// Runs the open message, question or name prompt; 1 while one of them takes the tick.
	int ManageChildren();
	// Makes `name` the current profile, loads it and remembers it in the settings.
	void MakeCurrent(const std::string& name);
	// A closing child's click must not press the button underneath it.
	void QuietMenu();
};
using TPlayerManagerPtr = std::shared_ptr<TPlayerManager>;
