// The campaign's buttons, captions, colours and tool tips in the game's look.

#include "campaign/GameDialogs.h"

#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/ToolTip.h"

namespace {

// Three RGB triples for one caption style, each channel 0 to 255: the normal colour, the second
// colour handed to SetupCaption, and the colour while pressed. In the styles below, inverse is the
// normal colour plus 20 per channel.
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

// Common base of both tip sizes, with dark text. Position settings are left to the callers, and
// the image is looked up in the bank by its registered name.
std::shared_ptr<TToolTip> MakeToolTip(const std::string& image, int width) {
	auto tip = std::make_shared<TToolTip>();
	tip->image = ImageBank->Find(image, 0);
	tip->Font = TFont::Create(nullptr, CreateParchmentTextColor(), nullptr, 0, FontGUI, nullptr, "");
	tip->LineGap = 30;
	tip->CollideCounterMax = 25;
	tip->MouseMustBeStatic = 1;
	tip->TextDrawWidth = width;
	tip->FadeInSpeed = 0.04f;
	return tip;
}

} // namespace

int SetButtonCaption(const std::shared_ptr<TButton>& button, const std::string& text, int width, float scale,
                     const std::shared_ptr<TBitmapFont>& font, int white, int darkRed, int purple) {
	const CaptionStyle& style = white ? White : darkRed ? DarkRed : purple ? Purple : Parchment;
	button->SetupCaption(text, nullptr, ColourOf(style.colour), nullptr, font ? font : FontButton,
	                     ColourOf(style.inverse));
	button->SetupCaptionDown(ColourOf(style.pressed), 1.0f, 0, 2);
	// Purple and Parchment set a grey for the disabled state; White and DarkRed leave the button's
	// own setting.
	if (style.disabled) button->CaptionDisabledColor = TColor::Create(150, 150, 150, 1.0f);
	// The requested scale goes in before the fit; assigned after AutoScale it would undo the
	// fitting. Width 0 keeps the scale as given.
	button->Caption->Scale = scale;
	if (width != 0) button->Caption->AutoScale(static_cast<float>(width));
	button->Caption->Y += 1;
	return 0;
}

std::shared_ptr<TColor> CreateDialogHeaderColor() { return TColor::Create(220, 220, 220, 1.0f); }

std::shared_ptr<TColor> CreateDialogTextColor() { return TColor::Create(220, 220, 220, 1.0f); }

std::shared_ptr<TColor> CreateParchmentTextColor() { return TColor::Create(55, 20, 9, 1.0f); }

int ScaleLabelToWidth(const std::shared_ptr<TLabel>& label, int width) {
	// A label that is null or has no bitmap font is left as it is.
	if (!label || !label->BitmapFont) return 0;
	auto& font = *label->BitmapFont;
	// The font measures at 0.75 while the reduction is worked out, and the same 0.75 goes into the
	// label: a reduction of 0.8 gives a scale of 0.6. Other labels can share the font object, so
	// its factor must be back at 1.0 before anything else uses it.
	font.ScaleFactor = 0.75;
	label->Scale = font.CalcReducedScale(label->Text, width) * 0.75f;
	font.ScaleFactor = 1.0;
	return 0;
}

std::shared_ptr<TButton> CreateCaptionButton(const std::shared_ptr<TMenu>& menu, const std::string& picture,
                                             const std::string& name, const std::string& key, float x, float y,
                                             int width, float scale, const std::shared_ptr<TBitmapFont>& font,
                                             int white, int darkRed) {
	auto button = menu->AddQuick(picture, name);
	button->LoadMouseClick(picture + "Down", 350);
	// A picture name containing "Long", in that exact case, settles the width at 196 and overrides
	// the width argument. Otherwise a non-zero argument wins, then the 114 for the retry key in
	// region 1, then 98.
	int captionWidth = 98;
	if (picture.find("Long") != std::string::npos) {
		captionWidth = 196;
	} else if (width != 0) {
		captionWidth = width;
	} else if (Game->Region == 1 && key == "Button Retry") {
		captionWidth = 114;
	}
	SetButtonCaption(button, GameText->FindString(key), captionWidth, scale, font, white, darkRed, 0);
	button->SetFixedGlowOnMO(0.2f, 0.007f, 0);
	button->MoveTo(x, y);
	return button;
}

std::shared_ptr<TButton> CreateOKButton(const std::shared_ptr<TMenu>& menu, const std::string& picture) {
	auto button = menu->AddQuick(picture.empty() ? "button" : picture, "OK");
	button->OKButton = 1;
	button->LoadMouseClick(picture.empty() ? "ButtonDown" : picture + "Down", 350);
	button->SetFixedGlowOnMO(0.2f, 0.007f, 0);
	// Centred across the screen with its lower edge 30 pixels above the bottom; a button 60 high
	// starts 90 above it.
	button->MoveTo(static_cast<float>((VirtualWidth - button->w) / 2), static_cast<float>(VirtualHeight - button->h - 30));
	SetButtonCaption(button, GameText->FindString("Button OK"), 98, 1, nullptr, 0, 0, 0);
	return button;
}

// Points the caller's pointer at a new tip; one it held before is let go, not altered.
int CreateToolTip(std::shared_ptr<TToolTip>& tip, int alwaysAbove, int xOffset, int gap) {
	tip = MakeToolTip("tooltip", 242);
	tip->AlwaysShowAboveMouse = alwaysAbove;
	tip->XOffset = xOffset;
	tip->GapFromMouse = gap;
	return 0;
}

int CreateLargeToolTip(std::shared_ptr<TToolTip>& tip, int centre) {
	// The large parchment holds three lines at the tip's full size, across all but its margins; shrinking a text to
	// the small tip's two lines would leave it tiny in all that room.
	tip = MakeToolTip("TooltipLarge", 330);
	tip->maxLines = 3;
	tip->AlwaysShowAboveMouse = 1;
	tip->GapFromMouse = -9;
	tip->XOffset = -5;
	tip->CentreJustify = centre;
	if (!centre) tip->LeftBorder = 45;
	return 0;
}
