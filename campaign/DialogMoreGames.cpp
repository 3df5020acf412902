/*
 * Runs a panel of three pictures, each with its own button, plus an OK button. Create initialises
 * the dialog, adds the buttons and lays out the pictures from the same row constants the buttons
 * use. Manage then turns Esc, OK or a game button into a close code. Draw adds the third picture
 * on top of the base class's drawing, and Kill releases it.
 */
#include "campaign/DialogMoreGames.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "toolkit/Button.h"
#include "toolkit/Menu.h"

std::shared_ptr<TDialogMoreGames> TDialogMoreGames::Create(const std::string& text,
                                                           const std::shared_ptr<TGameImage>& background, int width,
                                                           int height, int left, int buttonGap,
                                                           const std::string& picture) {
	auto dialog = std::make_shared<TDialogMoreGames>();
	dialog->Init(text, background, width, height, left, 0);
	dialog->ButtonGap = buttonGap;
	dialog->MenuCreate(buttonGap, picture);
	const auto pictureAt = [](const char* file) {
		return TGameImage::Create(Game->ImagePath + "TitleScreen/" + file, -1, 0);
	};
	dialog->Picture = pictureAt("MurkgloveUpsell.png");
	dialog->Picture2 = pictureAt("PWUpsell.png");
	dialog->Picture3 = pictureAt("WispcombeUpsell.png");
	// The pictures and their buttons, each button level with its picture, make a block centred on the panel.
	const int left3 = VirtualWidth / 2 - 260;
	dialog->PictureX = dialog->Picture2X = dialog->Picture3X = left3;
	dialog->PictureY = PICTURE1_Y;
	dialog->Picture2Y = PICTURE1_Y + YGAP;
	dialog->Picture3Y = PICTURE1_Y + 2 * YGAP;
	return dialog;
}

int TDialogMoreGames::MenuCreate(int, const std::string& picture) {
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 70);
	Menu->SetX(static_cast<float>(VirtualWidth / 2));
	// The name is only a switch here: when it is empty the menu stays without buttons, OK
	// included.
	if (picture.empty()) return 1;
	int row = 0;
	for (const char* name : {"Game1", "Game2", "Game3"}) {
		auto button = Menu->AddQuick("ButtonLong", name);
		// Centres the button 64 pixels below the top of its picture: in the second row a button 60
		// high gets y = 389 + 150 + 64 - 30 = 573, and the picture starts at 539.
		button->MoveTo(button->x + 150, static_cast<float>(PICTURE1_Y + row++ * YGAP + 64 - button->h / 2));
	}
	auto ok = Menu->AddQuick("Button", "OK");
	ok->OKButton = 1;
	ok->MoveBy(0, 340);
	return 1;
}

int TDialogMoreGames::MenuPosition() {
	CalcAll();
	return 1;
}

int TDialogMoreGames::OKClick() {
	FlushInput();
	return Close(1);
}

int TDialogMoreGames::GameClick(int n) {
	FlushInput();
	return Close(n);
}

int TDialogMoreGames::Manage() {
	if (TDialog::Manage() == 0) return 0;
	if (CloseResult != 0) return CloseResult;
	if (Transitioning) return 0;
	if (GameKeyHit(plat::VK_ESCAPE)) {
		if (auto ok = Menu->FindButton("OK")) ok->SimulateClick();
		return OKClick();
	}
	if (Menu->Clicked("OK")) return OKClick();
	// The offset of 10 keeps the first game's code, 11, apart from the 1 of OK.
	for (int n = 1; n <= 3; n++)
		if (Menu->Clicked("Game" + std::to_string(n))) return GameClick(10 + n);
	return 0;
}

int TDialogMoreGames::Draw() {
	if (TDialog::Draw() == 0) return 0;
	// After Kill the picture is null and this step is skipped. The alpha goes back to 1 so that
	// later drawing does not fade with the panel.
	if (Picture3 && Picture3->image) {
		plat::SetAlpha(Alpha);
		plat::DrawImage(*Picture3->image, static_cast<float>(Picture3X) + OffsetX,
		                static_cast<float>(Picture3Y) + OffsetY, 0);
		plat::SetAlpha(1);
	}
	return 1;
}

int TDialogMoreGames::Kill() {
	Picture3.reset();
	return TDialog::Kill();
}
