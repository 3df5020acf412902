// The message-type builders: plain, picture, expanded and loot messages, the confirmation, the error box, the
// goals, the mini-map and the more-games list, all in the game's shared look.

#include "campaign/GameDialogs.h"

#include "campaign/DialogGoals.h"
#include "campaign/DialogLoot.h"
#include "campaign/DialogMiniMap.h"
#include "campaign/DialogMoreGames.h"
#include "campaign/GameDialogLook.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "table/GoalsDisplay.h"
#include "table/SaveData.h"
#include "toolkit/Button.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"

namespace {

std::string Or(const std::string& value, const char* fallback) { return value.empty() ? fallback : value; }

// The shared look of the one-button messages: the panel's border and wrap, the header, the body, the OK button
// and the menu row pushed down to the panel's bottom edge.
void StyleMessage(TDialogOK& dialog, const std::string& header, int withHeader) {
	// The frame step recalculates the panel, so dialog.y is current when the header is set 52
	// below it. The menu row comes last, after the OK button has its look.
	StyleDialogFrame(dialog);
	if (withHeader) SetupDialogHeader(dialog, header, 270, VirtualWidth / 2, dialog.y + 52);
	SetupDialogBody(dialog);
	StyleOKButton(dialog.Menu->FindButton("OK"));
	PlaceDialogMenu(dialog, 0, 64);
}

} // namespace

// Here the picture is a complete file name in the Dialogs folder, extension included, while
// CreatePictureDialog takes a part of one and CreateExpandedMessageDialog a name in the image
// bank.
std::shared_ptr<TDialogOK> CreateMessageDialog(const std::string& header, const std::string& body,
                                               const std::string& picture, const std::string& sound) {
	auto dialog = TDialogOK::Create(body, LoadDialogImage(picture.empty() ? "MessageDialog.png" : picture), 0, 0, 0,
	                                "button");
	StyleMessage(*dialog, header, 1);
	dialog->CaptionOffsetY = 4;
	StartGameDialog(*dialog, Or(sound, "Confirm"), 5);
	return dialog;
}

std::shared_ptr<TDialogOK> CreatePictureDialog(const std::string& header, const std::string& body,
                                               const std::string& picture, const std::string& sound) {
	auto background = LoadDialogImage(picture.empty() ? "MessageDialog.png" : "ShopDialog" + picture + ".png");
	auto dialog = TDialogOK::Create(body, background, 0, 0, 0, "button");
	StyleMessage(*dialog, header, header.empty() ? 0 : 1);
	if (picture.empty()) {
		dialog->CaptionOffsetY = 4;
	} else {
		// The line count has to be read after StyleMessage, which sets the wrap and the font.
		// Seven lines get 55, other counts 59.
		dialog->CaptionOffsetY = dialog->Caption->TotalLines == 7 ? 55 : 59;
		// Replaces the shift made in StyleMessage: the row ends 5 above its default place, not 64
		// below, because PlaceDialogMenu resets the offsets first.
		PlaceDialogMenu(*dialog, 0, -5);
		// The peddler's sign fills the top of the shop panel, where a header would stand.
		dialog->Picture = TGameImage::Create(Game->ImagePath + "Dialogs/ShopKeeper.png", -1, 1);
		dialog->PictureX = VirtualWidth / 2;
		dialog->PictureY = dialog->y + 150;
	}
	StartGameDialog(*dialog, Or(sound, "OKDialog"), 2);
	return dialog;
}

std::shared_ptr<TDialogOK> CreateExpandedMessageDialog(const std::string& header, const std::string& body,
                                                       const std::string& picture, const std::string& sound) {
	auto background = LoadDialogImage(picture.empty() ? "MessageDialog.png" : "ExpandedMessageDialog.png");
	auto dialog = TDialogOK::Create(body, background, 0, 0, 0, "button");
	StyleMessage(*dialog, header, 1);
	// Long texts close up from 31 to 28 pixels a line, so six lines take 168 instead of 186, and
	// the layout is recalculated afterwards.
	if (dialog->Caption->TotalLines > 5) {
		dialog->Caption->SetLineGap(28);
		dialog->CalcAll();
	}
	if (picture.empty()) {
		dialog->CaptionOffsetY = 4;
	} else {
		dialog->Picture = ImageBank->Find(picture, 0);
		dialog->PictureX = VirtualWidth / 2;
		dialog->PictureY = VirtualHeight / 2 - 65;
		// The caption moves down to clear the picture, 10 further when it has three lines or more;
		// as it is centred vertically, a taller text also grows upwards.
		dialog->CaptionOffsetY = dialog->Caption->TotalLines > 2 ? 89 : 79;
	}
	StartGameDialog(*dialog, Or(sound, "OKDialog"), 3);
	return dialog;
}

// Also serves as the ErrorDialogFunc of the name prompt and the profile manager, so its signature
// has to suit that hook.
std::shared_ptr<TDialogOK> CreateErrorDialog(const std::string& body) {
	auto dialog = TDialogOK::Create(body, LoadDialogImage("MessageDialog.png"), 0, 0, 0, "button");
	StyleMessage(*dialog, GameText->FindString("Error"), 1);
	dialog->CaptionOffsetY = 4;
	StartGameDialog(*dialog, "Error", 5);
	return dialog;
}

// StyleMessage does not fit here: it looks for an "OK" button, and this dialog has Yes and No. Its
// steps are written out instead, with both buttons styled before the row is placed. The profile
// manager uses this function as its DialogYesNoFunc.
std::shared_ptr<TDialogYesNo> CreateConfirmDialog(const std::string& body) {
	auto dialog = TDialogYesNo::Create(body, LoadDialogImage("MessageDialog.png"), 0, 0, 0, 1, 50, "button");
	StyleDialogFrame(*dialog);
	SetupDialogHeader(*dialog, GameText->FindString("Confirm"), 270, VirtualWidth / 2, dialog->y + 52);
	SetupDialogBody(*dialog);
	for (const auto& [name, key] : {std::pair{"Yes", "Button Yes"}, std::pair{"No", "Button No"}}) {
		auto button = dialog->Menu->FindButton(name);
		StyleButtonPress(*button, "buttonDown");
		SetButtonCaption(button, GameText->FindString(key), 98, 1, nullptr, 0, 0, 0);
	}
	dialog->CaptionOffsetY = 4;
	PlaceDialogMenu(*dialog, 1, 64);
	StartGameDialog(*dialog, "Confirm", 5);
	return dialog;
}

std::shared_ptr<TDialogGoals> CreateGoalsDialog(int completedGoalIndex) {
	auto dialog = TDialogGoals::Create("", ImageBank->Find("MessageDialog", 0), 0, 0, 0, "button");
	StyleMessage(*dialog, GameText->FindString("Chapter Goals"), 1);
	// Has to come before the index is stored, which needs goalsDisplay to exist.
	dialog->InitGoalsDisplay();
	dialog->goalsDisplay->completedGoalIndex = completedGoalIndex;
	StartGameDialog(*dialog, "Confirm", 2);
	return dialog;
}

// The unnamed picture argument gives this the same parameters as the message, picture and expanded
// builders. The cards are whatever LastItemsAdded returns at the time of the call.
std::shared_ptr<TDialogOK> CreateLootDialog(const std::string& header, const std::string& body, const std::string&,
                                            const std::string& sound) {
	return CreateLootDialogOf(header, body, sound, LastItemsAdded());
}

std::shared_ptr<TDialogOK> CreateLootDialogOf(const std::string& header, const std::string& body,
                                              const std::string& sound,
                                              const std::vector<std::shared_ptr<TCollectibleCard>>& cards) {
	auto dialog = TDialogLoot::Create(body, nullptr, 0, 0, 0, "button");
	// Callers must be ready for null: when SetImages returns 0, no dialog is started.
	if (!dialog->SetImages(cards)) return nullptr;
	dialog->Border = 100;
	dialog->DrawHighlight = 0;
	dialog->CalcAll();
	SetupDialogHeader(*dialog, header, 270, VirtualWidth / 2, dialog->y + 60);
	StyleOKButton(dialog->Menu->FindButton("OK"));
	// The OK row stands under the cards.
	const int cardsBottom = TDialogLoot::CardTop(dialog->slots) + 608;
	auto ok = dialog->Menu->FindButton("OK");
	dialog->MenuOX = (VirtualWidth - ok->w) / 2;
	dialog->MenuOY = cardsBottom + 26;
	dialog->TransitionCompleteUserFunction = ShakeScreenOnDialogArrival;
	StartGameDialog(*dialog, Or(sound, "OKDialog"), 1);
	return dialog;
}

int ShakeScreenOnDialogArrival(TDialog&) {
	Game->SetScreenShake(5.0f, -0.2f, 0);
	return 0;
}

std::shared_ptr<TDialogMiniMap> CreateMiniMapDialog(int chapter) {
	auto dialog = TDialogMiniMap::Create("", LoadDialogImage("MiniMapDialog.png"), 0, 0, 0, "button");
	dialog->Border = 0;
	dialog->WordWrapWidth = 0;
	dialog->DrawHighlight = 0;
	dialog->CalcAll();
	dialog->Picture =
	    TGameImage::Create(Game->ImagePath + "MapScreen/chapter" + std::to_string(chapter) + ".png", -1, 1);
	dialog->PictureX = VirtualWidth / 2;
	dialog->PictureY = VirtualHeight / 2 + 6;
	SetupDialogHeader(*dialog, GameText->FindString("Chapter " + std::to_string(chapter)), 270, VirtualWidth / 2,
	                  dialog->y + 52);

	// The close button sits on the top right corner of the chapter's picture.
	auto close = dialog->Menu->FindButton("OK");
	// The close button is the dialog's own OK button with other images, so it is still found as
	// "OK". Its size has to be taken again after the images change, because the corner position
	// below uses w and h.
	close->OKButton = 0;
	close->LoadImages("Close", "Close", 0, 0, 1);
	close->GetSize();
	close->LoadMouseClick("CloseDown", 350);
	close->SetFixedGlowOnMO(0.2f, 0.007f, 0);
	const int pictureRight = dialog->PictureX + dialog->Picture->w / 2;
	const int pictureTop = dialog->PictureY - dialog->Picture->h / 2;
	// Puts the button's centre on the corner: a button 40 wide starts 20 left of the picture's
	// right edge.
	dialog->MenuOX = pictureRight - close->w / 2;
	dialog->MenuOY = pictureTop - close->h / 2;
	dialog->MenuPosition();
	std::shared_ptr<TButton> restart;
	// The restart button needs a save whose hand is above 0; otherwise the pointer stays null and
	// the later steps for it are skipped.
	if (SaveData && SaveData->hand > 0) {
		restart = dialog->Menu->AddQuick("ButtonLong", "RestartChapter");
		StyleButtonPress(*restart, "ButtonLongDown");
		SetButtonCaption(restart, GameText->FindString("Button Restart Chapter"), 196, 1, nullptr, 0, 0, 0);
		// Right of and below the close button, so that placing the menu by its corner keeps the close button put.
		restart->MoveTo(close->x + 100, close->y + 100);
	}
	dialog->MenuPosition();
	dialog->SlideInSound = FindDialogSound("Confirm");
	dialog->SlideOutSound = FindDialogSound("SlideOut");
	dialog->SetTransitions(200, 200, 0.5f, 0, 1, 1, 1);
	dialog->Load(chapter);
	dialog->Start();
	// This move waits until after the last MenuPosition here, which places the whole row by its
	// corner. The bounding box is 10 smaller on each side, so a button 200 wide keeps 180 of it.
	if (restart) {
		// Under the chapter's picture, centred.
		restart->MoveTo(static_cast<float>((VirtualWidth - restart->w) / 2),
		                static_cast<float>(pictureTop + dialog->Picture->h + 6));
		restart->SetBoundingBox(10, 10, restart->w - 20, restart->h - 20, 0, 1);
	}
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	return dialog;
}

std::shared_ptr<TDialogMoreGames> CreateMoreGamesDialog() {
	// The non-empty picture name makes MenuCreate add the buttons that are looked up below. It
	// also sets their places, so PlaceDialogMenu is not called.
	auto dialog = TDialogMoreGames::Create("", LoadDialogImage("MoreGamesDialog.png"), 0, 0, 0, 50, "buttonLong");
	StyleDialogFrame(*dialog);
	SetupDialogHeader(*dialog, GameText->FindString("Header More Games"), 240, VirtualWidth / 2, dialog->y + 52);
	auto ok = dialog->Menu->FindButton("OK");
	StyleOKButton(ok);
	// These are literal captions, not keys of the text table. Entry n - 1 belongs to button n, so
	// the order must match the pictures loaded in TDialogMoreGames::Create.
	const char* captions[3] = {"Murkglove", "Pemberwick", "Wispcombe"};
	for (int n = 1; n <= 3; n++) {
		auto button = dialog->Menu->FindButton("Game" + std::to_string(n));
		StyleButtonPress(*button, "buttonLongDown");
		SetButtonCaption(button, captions[n - 1], 196, 1, nullptr, 0, 0, 0);
	}
	StartGameDialog(*dialog, "Confirm", 3);
	return dialog;
}
