/*
 * Gives dialogs one look in steps that the builders chain: frame, header, body, buttons, menu row,
 * start. The frame comes first because it recalculates the panel, whose position and width later
 * steps read. The menu row is placed once its buttons are there, and the start comes last, after
 * the sounds and transitions are set.
 */
#include "campaign/GameDialogLook.h"

#include "campaign/GameDialogs.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/SoundBank.h"
#include "toolkit/Button.h"
#include "toolkit/Dialog.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"

std::string DialogImagePath(const std::string& file) {
	return Game->ImagePath + "Dialogs/" + file;
}

std::shared_ptr<TGameImage> LoadDialogImage(const std::string& file) {
	return TGameImage::Create(DialogImagePath(file), -1, 0);
}

std::shared_ptr<TGameSound> FindDialogSound(const std::string& name) { return SoundBank->Find(name); }

void StyleDialogFrame(TDialog& dialog) {
	dialog.Border = 100;
	dialog.CalcAll();
	// CalcAll has to run first, since the wrap is taken from the panel's width: a panel 600 wide
	// gives lines of 400.
	dialog.SetWordWrap(dialog.w - 200);
	dialog.DrawHighlight = 0;
	if (dialog.Menu) dialog.Menu->ChangeShadow(0, 0, 0, 0);
}

void SetupDialogHeader(TDialog& dialog, const std::string& text, int width, int x, int y) {
	dialog.SetupTextHeader(text, nullptr, CreateDialogHeaderColor(), nullptr, FontHeader, x, y, 1);
	ScaleLabelToWidth(dialog.TextHeader, width);
}

void SetupDialogBody(TDialog& dialog) {
	dialog.Caption->SetLineGap(31);
	dialog.CaptionCentreVert = 1;
	dialog.SetupCaption(nullptr, CreateDialogTextColor(), nullptr, FontDialog);
}

void StyleButtonPress(TButton& button, const std::string& pressedPicture) {
	button.LoadMouseClick(pressedPicture, 350);
	button.SetFixedGlowOnMO(0.2f, 0.007f, 0);
}

void StyleOKButton(const std::shared_ptr<TButton>& button) {
	StyleButtonPress(*button, "buttonDown");
	SetButtonCaption(button, GameText->FindString("Button OK"), 98, 1, nullptr, 0, 0, 0);
}

void PlaceDialogMenu(TDialog& dialog, int dx, int dy) {
	// Zero offsets let MenuPosition choose the default place, which is then read back and stored
	// with the shift added. Each call therefore starts afresh: (0, 64) followed by (0, -5) ends 5
	// above the default, not 59 below it.
	dialog.MenuOX = dialog.MenuOY = 0;
	dialog.MenuPosition();
	dialog.Menu->CalcCoords();
	dialog.MenuOX = static_cast<int>(dialog.Menu->x) + dx;
	dialog.MenuOY = static_cast<int>(dialog.Menu->y) + dy;
	dialog.MenuPosition();
}

void StartGameDialog(TDialog& dialog, const std::string& slideInSound, int slide) {
	dialog.SlideInSound = FindDialogSound(slideInSound);
	dialog.SlideOutSound = FindDialogSound("SlideOut");
	dialog.SetTransitions(200, 200, 0.5f, 0, slide, 1, 1);
	dialog.Start();
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
}
