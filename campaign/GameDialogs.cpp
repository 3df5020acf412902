#include "campaign/GameDialogs.h"

#include "shell/Fonts.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

namespace {

struct CaptionStyle {
	int colour[3], inverse[3], pressed[3];
	bool disabled; // the style greys the caption of a disabled button
};

const CaptionStyle White{{235, 235, 235}, {255, 255, 255}, {200, 200, 200}, false};
const CaptionStyle DarkRed{{62, 16, 0}, {82, 36, 20}, {42, 0, 0}, false};
const CaptionStyle Purple{{144, 126, 204}, {164, 146, 224}, {73, 60, 116}, true};
const CaptionStyle Parchment{{195, 182, 150}, {215, 202, 170}, {165, 152, 120}, true};

std::shared_ptr<TColor> ColourOf(const int (&rgb)[3]) {
	return TColor::Create(rgb[0], rgb[1], rgb[2], 1.0f);
}

} // namespace

int SetButtonCaption(const std::shared_ptr<TButton>& button, const std::string& text, int width, float scale,
                     const std::shared_ptr<TBitmapFont>& font, int white, int darkRed, int purple) {
	const CaptionStyle& style = white ? White : darkRed ? DarkRed : purple ? Purple : Parchment;
	button->SetupCaption(text, nullptr, ColourOf(style.colour), nullptr, font ? font : FontButton,
	                     ColourOf(style.inverse));
	button->SetupCaptionDown(ColourOf(style.pressed), 1.0f, 0, 2);
	if (style.disabled) button->CaptionDisabledColor = TColor::Create(150, 150, 150, 1.0f);
	button->Caption->Scale = scale;
	if (width != 0) button->Caption->AutoScale(static_cast<float>(width));
	button->Caption->Y += 1;
	return 0;
}
