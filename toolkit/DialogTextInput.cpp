/*
 * Takes one typed line and accepts it only once it passes the checks. The label Text gives the
 * editor its starting string and place, so SetupText initialises the label first and the editor
 * from it. On a tick, Manage lets a follow-up or error box run first, then the transitions, then
 * the editor, then the buttons. OK from the editor or the menu goes through OKClickTest and
 * ProcessOKClickedFunc before OKClick closes with 1; Cancel and Esc skip both and close with -1.
 */
#include "toolkit/DialogTextInput.h"

#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "shell/Screen.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/TextInput.h"

#include <cctype>

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(const std::string& caption, const std::string& text,
                                                           int maxLength,
                                                           const std::shared_ptr<TGameImage>& background, int width,
                                                           int left, int top, int maxPixelWidth,
                                                           const std::string& buttonName) {
	auto dialog = std::make_shared<TDialogTextInput>();
	dialog->Build(caption, text, maxLength, background, width, left, top, maxPixelWidth, buttonName);
	return dialog;
}

void TDialogTextInput::Build(const std::string& caption, const std::string& text, int maxLength,
                             const std::shared_ptr<TGameImage>& background, int width, int left, int top,
                             int maxPixelWidth, const std::string& buttonName) {
	// The height is passed as 0 because CalcSize works it out from the parts when there is no
	// background.
	Init(caption, background, width, 0, left, top);
	Text = TLabel::CreateSpecial(text, 0, 0, 0, 0, 0);
	BoxColor = TColor::Create(0, 0, 0, 1.0f);
	TextInput = std::make_shared<TTextInput>();
	TextInput->MaxLength = maxLength;
	TextInput->MaxPixelWidth = maxPixelWidth;
	ButtonName = buttonName;
}

int TDialogTextInput::Start() {
	TDialog::Start();
	Game->BlockKeys = 1;
	return 1;
}

int TDialogTextInput::CalcSize() {
	TDialog::CalcSize();
	// With a background the base's size stands. Otherwise the two gaps leave room above and below
	// the typed text: a caption of 40, text of 20, Gap 30, Border 20 and a menu of 35 give 40 + 20
	// + 60 + 40 + 35 = 195.
	if (!Background) {
		const float textH = Text ? Text->CalcHeight() : 0;
		h = RoundToInt(Caption->CalcHeight() + textH + static_cast<float>(2 * Gap + 2 * Border) +
		               static_cast<float>(Menu ? Menu->h : 0));
	}
	return 1;
}

int TDialogTextInput::SetLabelsXY() {
	TDialog::SetLabelsXY();
	if (!Text) return 1;
	// Both offsets at 0 ask for automatic placement under the caption. Once either is set, both
	// are absolute positions, so TextOX 0 with TextOY 200 puts the text at x 0.
	if (TextOX == 0 && TextOY == 0) {
		Text->X = static_cast<float>(x + BoxBorderH + TextBorder);
		Text->Y = Caption->Y + Caption->CalcHeight() + static_cast<float>(Gap);
	} else {
		Text->X = static_cast<float>(TextOX);
		Text->Y = static_cast<float>(TextOY);
	}
	// TextYOffset shifts just the typed text; Draw places the box from the label, so the box stays
	// where it is.
	if (TextInput) {
		TextInput->X = RoundToInt(Text->X);
		TextInput->Y = RoundToInt(Text->Y) + TextYOffset;
	}
	return 1;
}

int TDialogTextInput::MenuPosition() {
	PlaceMenuAtBottom();
	return 1;
}

int TDialogTextInput::MenuCreate(int withCancel, int gap) {
	MakeStockMenu();
	std::shared_ptr<TButton> ok;
	// Whatever the picture, the buttons are named "OK" and "Cancel", the names by which SetupText
	// and Manage look them up.
	if (!ButtonName.empty()) {
		ok = Menu->AddQuick(ButtonName, "OK");
		if (withCancel) {
			Menu->AddQuick(ButtonName, "Cancel");
			Menu->MakeRow(gap);
		}
	} else if (withCancel) {
		Menu->AddPair("OK", "Cancel", gap, "");
		ok = Menu->FindButton("OK");
	} else {
		ok = Menu->AddQuick("OK", "OK");
	}
	if (ok) ok->OKButton = 1;
	FirstMenuPosition();
	return 1;
}

int TDialogTextInput::SetupText(const plat::ImageFontPtr& imageFont, const TColorPtr& color,
                                const TShadowPtr& shadow, int fixedWidth, const TBitmapFontPtr& bitmapFont) {
	Text->Init(imageFont, color, shadow, fixedWidth, bitmapFont, nullptr, "");
	Text->CalcWidth();
	Text->CalcHeight();
	TextInput->Init(imageFont, Text->Text, RoundToInt(Text->X), RoundToInt(Text->Y), bitmapFont);
	Game->BlockKeys = 0;
	if (color) {
		TextInput->TextCol = TColor::Create(color->R, color->G, color->B, color->Alpha);
	} else {
		TextInput->TextCol = TColor::Create(255, 255, 255, 1.0f);
	}
	TextInput->TextShadow = shadow ? TShadow::Create(shadow->X, shadow->Y, shadow->Alpha) : nullptr;
	TextInput->DrawDots = fixedWidth ? 1 : 0;
	TextInput->AllowNull = AllowNull;
	// This and the next step reach only a menu that already exists, so MenuCreate has to run
	// before SetupText for them to apply. Without a Cancel button Esc must not abort the editor,
	// since Manage would then close the dialog with -1.
	if (Menu && !Menu->FindButton("Cancel")) TextInput->AllowEscToAbort = 0;
	// A space belongs to the typed text, so it must not press OK.
	if (Menu)
		if (auto ok = Menu->FindButton("OK")) ok->OKButtonUseSpace = 0;
	MenuPosition();
	return 1;
}

int TDialogTextInput::OKClickTest() {
	TextInput->ForceDraw = 1;
	// A reference, so the capital letter goes into the editor's own text and the checks below see
	// it.
	std::string& text = TextInput->Text;
	if (UppercaseFirstChar && !text.empty())
		text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
	if (ErrorCheckFunc) {
		std::string error;
		// Only -1 refuses; any other result goes on to the blank test. With no ErrorDialogFunc the
		// dialog stays open without a message.
		if (ErrorCheckFunc(text, error) == -1) {
			if (ErrorDialogFunc) {
				DialogOK = ErrorDialogFunc(error);
				if (DialogOK) DialogOK->ReenableEscapeKey = 0;
			}
			Game->BlockKeys = 1;
			return 0;
		}
	}
	// An empty string counts as blank too, since the search finds nothing in it either.
	if (!AllowNull && text.find_first_not_of(" \t\r\n") == std::string::npos) {
		Game->BlockKeys = 1;
		return 0;
	}
	return 1;
}

int TDialogTextInput::ProcessOKClickedFunc() {
	if (!OKClickedFunc) return 1;
	const int result = OKClickedFunc(*this);
	// A result of 0 or less keeps the dialog open, with Active set again in case the function
	// cleared it. That lets a function fill OKClickedScreen or OKClickedDialog and leave
	// ManageFollowUps to run it from the next tick.
	if (result > 0) return result;
	Active = 1;
	return 0;
}

int TDialogTextInput::OKClick() {
	FlushInput();
	return Close(1);
}

int TDialogTextInput::CancelClick() {
	TextInput->ForceDraw = 1;
	FlushInput();
	return Close(-1);
}

int TDialogTextInput::ClickSound() {
	if (auto ok = Menu->FindButton("OK")) ok->PlayClick();
	return 1;
}

// The screen goes before the dialog and the dialog before the error box, and while one runs the
// editor and menu get no turn. A finished OKClickedDialog closes this dialog as OK without testing
// the text again; a finished error box leads back to editing on the same tick.
int TDialogTextInput::ManageFollowUps() {
	if (OKClickedScreen) {
		if (OKClickedScreen->Logic() == 1) {
			OKClickedScreen->Kill();
			Menu->ClearStates();
			return 1;
		}
		return 0;
	}
	if (OKClickedDialog) {
		if (OKClickedDialog->Manage() != 0) {
			OKClickedDialog->Kill();
			OKClickedDialog.reset();
			Menu->ClearStates();
			return OKClick();
		}
		return 0;
	}
	if (DialogOK) {
		if (DialogOK->Manage() == 0) return 0;
		DialogOK->Kill();
		DialogOK.reset();
		Menu->ClearStates();
		Menu->ManageNoSound(0, 0);
		TextInput->Reset();
	}
	return kGoOn;
}

int TDialogTextInput::Manage() {
	if (!Active) return 0;
	const int followUp = ManageFollowUps();
	if (followUp != kGoOn) return followUp;
	ManageTransitions();
	if (CloseResult != 0) return CloseResult;
	if (Disabled || Transitioning == 2) Menu->ManageFixedGlowOnly();
	if (Transitioning) return 0;

	const int typed = TextInput->Manage();
	if (typed == 1) {
		if (auto ok = Menu->FindButton("OK")) ok->SimulateClick();
		if (OKClickTest() && ProcessOKClickedFunc()) return OKClick();
		return 0;
	}
	if (typed == -1) {
		if (auto cancel = Menu->FindButton("Cancel")) cancel->SimulateClick();
		return CancelClick();
	}
	Menu->Manage(0, 0);
	if (Menu->Clicked("OK")) {
		// The editor takes one character a tick, so letters typed in the frame of the click, or of the Enter that
		// clicked OK, still wait; they are the end of the text.
		TextInput->TakeWaitingChars();
		if (OKClickTest()) {
			// Finishing waits for the test, so a refused text stays open for editing.
			TextInput->Finish();
			if (ProcessOKClickedFunc()) return OKClick();
			return 0;
		}
	}
	auto cancel = Menu->FindButton("Cancel");
	if (cancel) {
		// Esc counts only while there is an active Cancel button. It presses no button, so its
		// click sound is played by hand below.
		const bool escape = cancel->Active && GameKeyHit(plat::VK_ESCAPE);
		if (escape || Menu->Clicked("Cancel")) {
			TextInput->Finish();
			if (escape) ClickSound();
			return CancelClick();
		}
	}
	return 0;
}

int TDialogTextInput::Draw() {
	if (!DrawDisabled) {
		if (TDialog::Draw() == 0) return 0;
		if (DrawBox && BoxColor && Text) {
			BoxColor->Apply();
			// The box spans the dialog less BoxBorderH on each side: with x 100, w 400 and a
			// border of 10 it runs from 110 to 490, and automatically placed text starts
			// TextBorder further in, at 120.
			const float boxH = Text->CalcHeight() + static_cast<float>(2 * BoxBorderV);
			plat::DrawRect(static_cast<float>(x + BoxBorderH) + OffsetX,
			               Text->Y - static_cast<float>(BoxBorderV) + OffsetY, static_cast<float>(w - 2 * BoxBorderH),
			               boxH);
			TColor::Restore();
		}
		TextInput->OffsetX = OffsetX;
		TextInput->OffsetY = OffsetY;
		TextInput->Draw();
		if (DialogOK) {
			if (DimWhenShowingDialogs) DimScreen(0.5f);
			DialogOK->Draw();
		}
	}
	// These stand outside the DrawDisabled test, so a follow-up can be shown while the dialog
	// itself is hidden.
	if (OKClickedScreen) OKClickedScreen->Draw();
	if (OKClickedDialog) OKClickedDialog->Draw();
	return 1;
}

int TDialogTextInput::Kill() {
	if (DialogOK) DialogOK->Kill();
	DialogOK.reset();
	if (OKClickedDialog) OKClickedDialog->Kill();
	OKClickedDialog.reset();
	OKClickedScreen.reset();
	if (TextInput && TextInput->Active) TextInput->Finish();
	if (Text) Text->Kill();
	return TDialog::Kill();
}
