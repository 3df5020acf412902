#pragma once
// The pieces of the game's dialog look that the builders share: the dark panel's frame, the header and body
// texts, the pressed pictures and glows of the buttons, the menu row's place and the arrival.

#include <memory>
#include <string>

class TButton;
class TDialog;
class TGameImage;
class TGameSound;

// "Dialogs/" + file in the image folder.
std::string DialogImagePath(const std::string& file);
// That picture; a missing file is fatal.
std::shared_ptr<TGameImage> LoadDialogImage(const std::string& file);
std::shared_ptr<TGameSound> FindDialogSound(const std::string& name);
// Border 100, the caption wrapped at the panel's width less 200, no highlight, no button shadows.
void StyleDialogFrame(TDialog& dialog);
// The title at (x, y), centred both ways, scaled to fit the width.
void SetupDialogHeader(TDialog& dialog, const std::string& text, int width, int x, int y);
// The body in the dialog text colour, 31 pixels a line, centred vertically.
void SetupDialogBody(TDialog& dialog);
// The pressed picture (350 ms) and the fixed glow of a dialog button.
void StyleButtonPress(TButton& button, const std::string& pressedPicture);
// The OK button: pressed picture "buttonDown", glow and the caption "Button OK".
void StyleOKButton(const std::shared_ptr<TButton>& button);
// The menu row moved by (dx, dy) from its place at the bottom of the dialog.
void PlaceDialogMenu(TDialog& dialog, int dx, int dy);
// Slide-in and slide-out sounds, 200 ms transitions over a screen dimmed to half, then Start and a fresh logic
// clock (building may have taken a while).
void StartGameDialog(TDialog& dialog, const std::string& slideInSound, int slide);
