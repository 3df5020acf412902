#pragma once
// The campaign's shared builders of dialog pieces. So far the caption of a button in one of the game's four
// colour styles; the dialog builders themselves come with the game's dialogs.

#include <memory>
#include <string>

class TButton;
class TBitmapFont;

// Gives the button its caption in the white, dark red or purple style (the first flag set wins) or, with none, the
// parchment style: its colours, its pressed look, the caption's scale, fitted to `width` when that is not 0, and
// one pixel lower. Without a font the game's button font is used.
int SetButtonCaption(const std::shared_ptr<TButton>& button, const std::string& text, int width, float scale,
                     const std::shared_ptr<TBitmapFont>& font, int white, int darkRed, int purple);
