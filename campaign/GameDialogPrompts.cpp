// The name prompt of a new player, the difficulty choice that follows it, and the profile manager.

#include "campaign/ChooseModeDialog.h"
#include "campaign/GameDialogLook.h"
#include "campaign/GameDialogs.h"
#include "campaign/GameState.h"
#include "campaign/TitleScreen.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "shell/Profile.h"
#include "shell/Screen.h"
#include "table/ProfileHooks.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogTextInput.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Menu.h"
#include "toolkit/PlayerManager.h"
#include "toolkit/TextInput.h"

namespace {

// The title screen's welcome line: 300 pixels in the GUI font at 0.8, "Welcome" and the player's name.
constexpr int WelcomeLineWidth = 300;
constexpr float WelcomeFontScale = 0.8f;

// Characters a profile name may not hold on top of the file-name-safe set.
const std::string ExtraBannedNameChars = "[]^{}#@_\xC2\xA3\xE2\x82\xAC\xC5\xB8\xC3\xBF\xC3\x9D\xC3\xBD";

int NameWidthLimit() {
	if (!FontGUI) return 0;
	const double welcome = FontGUI->StringWidth(GameText->FindString("Welcome") + " ");
	const int left = WelcomeLineWidth - RoundToInt(welcome * WelcomeFontScale);
	return RoundToInt(static_cast<float>(left) / WelcomeFontScale);
}

constexpr const char* NamePromptPicture = "EnterYourNameDialog.png";
constexpr const char* NamePromptButton = "button";

} // namespace

std::vector<std::string> EnterNameDialogPicturePaths() {
	const std::string button = Game->MenuPath + NamePromptButton;
	return {DialogImagePath(NamePromptPicture), button + ".png", button + "MO.png"};
}

std::shared_ptr<TDialogTextInput> CreateEnterNameDialog(int showCancel) {
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	auto dialog = TDialogTextInput::Create("", "", 100, LoadDialogImage(NamePromptPicture), 0, 0, 0,
	                                       NameWidthLimit(), NamePromptButton);
	dialog->Border = 100;
	dialog->Gap = 38;
	dialog->DrawHighlight = 0;
	dialog->CalcAll();
	SetupDialogHeader(*dialog, GameText->FindString("Enter Your Name"), 270, VirtualWidth / 2, dialog->y + 52);

	auto& input = *dialog->TextInput;
	input.MakeCharsFileNameSafe();
	input.BannedChars += ExtraBannedNameChars;
	input.AllowExtendedChars = 1;
	input.CursorYOffset = 0;
	input.TypingSound = FindDialogSound("Typing");

	dialog->MenuCreate(showCancel, 30);
	auto ok = dialog->Menu->FindButton("OK");
	ok->SetFixedGlowOnMO(0.2f, 0.007f, 0);
	SetButtonCaption(ok, GameText->FindString("Button OK"), 98, 1, nullptr, 0, 0, 0);
	if (auto cancel = dialog->Menu->FindButton("Cancel")) {
		cancel->SetFixedGlowOnMO(0.2f, 0.007f, 0);
		SetButtonCaption(cancel, GameText->FindString("Button Cancel"), 98, 1, nullptr, 0, 0, 0);
	}
	const int rowWidth = showCancel ? 2 * ok->w + 30 : ok->w;
	dialog->Menu->CalcCoords();
	dialog->MenuOX = (VirtualWidth - rowWidth) / 2;
	dialog->MenuOY = static_cast<int>(dialog->Menu->y) + 64;

	dialog->SetupText(nullptr, CreateDialogTextColor(), nullptr, 0, FontDialog);
	// The name is typed into a dark field across the panel, a little below the caption's line.
	dialog->BoxBorderH = 110;
	dialog->TextOX = dialog->x + dialog->BoxBorderH + 20;
	dialog->TextOY = RoundToInt(dialog->Text->Y) + 26;
	dialog->BoxColor = TColor::Create(0, 0, 0, 0.35f);
	dialog->BoxBorderV = 10;
	input.CursorCol = CreateDialogTextColor();
	dialog->ErrorCheckFunc = CheckNewProfileName;
	dialog->ErrorDialogFunc = CreateErrorDialog;
	dialog->OKClickedFunc = OpenChooseModeDialog;
	dialog->MenuPosition();

	const bool onTitle = TitleScreen && Game->CurrentTScreen == std::static_pointer_cast<TScreen>(TitleScreen);
	dialog->SlideInSound = onTitle ? FindDialogSound("SlideIn") : nullptr;
	dialog->SlideOutSound = FindDialogSound("SlideOut");
	dialog->SetTransitions(200, 200, 0.5f, 0, 1, 1, 1);
	dialog->Start();
	return dialog;
}

int OpenChooseModeDialog(TDialogTextInput& prompt) {
	prompt.OKClickedDialog = CreateChooseModeDialog(GameText->FindString("Choose Difficulty"),
	                                                GameText->FindString("Choose Difficulty Dialog"));
	return 0;
}

std::shared_ptr<TChooseModeDialog> CreateChooseModeDialog(const std::string& header, const std::string& body) {
	auto dialog = TChooseModeDialog::Create(body, LoadDialogImage("ChooseMode.png"), 0, 0, 0, 1, 50, "ButtonLong");
	dialog->Border = 80;
	dialog->CalcAll();
	dialog->SetWordWrap(dialog->w - 160);
	dialog->DrawHighlight = 0;
	dialog->Menu->ChangeShadow(0, 0, 0, 0);
	SetupDialogHeader(*dialog, header, 240, VirtualWidth / 2, 271);
	dialog->Caption->SetLineGap(31);
	dialog->CaptionOX = VirtualWidth / 2;
	dialog->CaptionOY = 339;
	dialog->CaptionCentreVert = 1;
	dialog->SetupCaption(nullptr, CreateDialogTextColor(), nullptr, FontDialog);
	if (dialog->Caption->TotalLines == 5) dialog->CaptionOffsetY = -15;
	if (dialog->Caption->TotalLines == 6) dialog->CaptionOffsetY = -31;

	// The three buttons stand in a column on the left of the panel, Relaxed, Normal and Hard from the top; the
	// description of the mode under the pointer goes on their right.
	dialog->Menu->AddQuick("ButtonLong", "Relaxed");
	dialog->Menu->MakeColumn(16);
	dialog->MenuOX = dialog->x + 110;
	dialog->MenuOY = dialog->y + 370;
	dialog->MenuPosition();
	for (const auto& [name, key] : {std::pair{"Yes", "Button Normal"}, std::pair{"No", "Button Hard"},
	                                std::pair{"Relaxed", "Button Relaxed"}}) {
		auto button = dialog->Menu->FindButton(name);
		StyleButtonPress(*button, "ButtonLongDown");
		button->SetBoundingBox(10, 0, button->w - 20, button->h, 0, 1);
		SetButtonCaption(button, GameText->FindString(key), 196, 1, nullptr, 0, 0, 0);
	}
	dialog->YesFunc = TGameState::SetNormalMode;
	dialog->NoFunc = TGameState::SetTimedMode;
	StartGameDialog(*dialog, "Confirm", 3);
	// Moved once the layout is final: placing the menu by its corner would take it along again.
	dialog->Menu->FindButton("Relaxed")->MoveBy(0, -300);
	return dialog;
}

std::shared_ptr<TPlayerManager> CreatePlayerManager() {
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	auto manager = TPlayerManager::Create("", LoadDialogImage("ProfileManager.png"), 0, 0, 0, 6, "button");
	manager->Border = 70;
	manager->DrawHighlight = 0;
	manager->DimWhenActive = 1;
	manager->LimitBoxHeightToMaxItems = 1;
	manager->ExtraBannedChars = ExtraBannedNameChars;
	manager->ButtonGap = 30;
	manager->CalcAll();
	SetupDialogHeader(*manager, GameText->FindString("Player Manager Header"), 270, VirtualWidth / 2,
	                  manager->y + 52);

	// The four buttons stand two by two under the list: the list's own work (Create, Delete) above, the answer
	// (OK, Cancel) below, so the row fits the panel at every caption length.
	auto& menu = *manager->Menu;
	menu.ChangeShadow(0, 0, 0, 0);
	for (const auto& [name, key] : {std::pair{"OK", "Button OK"}, std::pair{"Create", "Button Create"},
	                                std::pair{"Delete", "Button Delete"}, std::pair{"Cancel", "Button Cancel"}}) {
		auto button = menu.FindButton(name);
		StyleButtonPress(*button, "buttonDown");
		SetButtonCaption(button, GameText->FindString(key), 98, 0.9f, nullptr, 0, 0, 0);
	}
	auto create = menu.FindButton("Create");
	const float column = static_cast<float>(create->w + manager->ButtonGap);
	const float row = static_cast<float>(create->h + 16);
	create->MoveTo(0, 0);
	menu.FindButton("Delete")->MoveTo(column, 0);
	menu.FindButton("OK")->MoveTo(0, row);
	menu.FindButton("Cancel")->MoveTo(column, row);
	menu.CalcCoords();
	menu.CalcWidth();
	menu.CalcHeight();

	// The list of names fills the panel's middle, one line a player, with the buttons under it.
	manager->BoxBorderH = 138;
	manager->BoxY = manager->y + 118;
	manager->LineHeightAddition = 5;
	auto& list = *manager->ListBox;
	list.SetupFont(nullptr, CreateDialogTextColor(), nullptr, FontDialog, nullptr);
	list.SetupBox(TColor::Create(0, 0, 0, 0.5f));
	list.Centred = 1;
	list.HighlightCol = TColor::Create(0, 200, 200, 0.5f);
	list.HighlightUnder = 1;
	list.LineYOffset = 2;
	list.SetClickSound(FindDialogSound("buttonclick"));
	manager->BoxSize();
	manager->MenuOX = manager->x + (manager->w - menu.w) / 2;
	manager->MenuOY = RoundToInt(list.Box->Y + list.Box->H) + 36;
	manager->MenuPosition();

	manager->ErrorDialogFunc = CreateErrorDialog;
	manager->DialogYesNoFunc = CreateConfirmDialog;
	manager->EnterNamePromptFunc = CreateEnterNameDialog;
	manager->CreateProfileFunc = SelectProfile;
	manager->DeleteProfileUserFunction = OnProfileDeleted;
	manager->LoadProfileUserWrapper = ReloadCurrentProfile;
	manager->InitProfileBeforeLoad = 1;
	manager->MessageCannotCreate = GameText->FindString("Cannot Create");
	manager->MessageCannotDelete = GameText->FindString("Cannot Delete");
	manager->MessageConfirmDelete = GameText->FindString("Confirm Delete");
	manager->Start();
	return manager;
}
