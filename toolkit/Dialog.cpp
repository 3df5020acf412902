/*
 * Lays out, moves and closes a dialog box. Start fixes the layout and activates the dialog; from
 * then on each tick advances the running transition and turns its remaining share into OffsetX and
 * OffsetY. The fields x and y keep the resting place, and drawing adds the offset to them. Close
 * ends the dialog at once or starts a departure, and Finalise publishes the result. The layout
 * steps are virtual, so a subtype's CalcSize or MenuPosition also runs when the base starts a
 * layout.
 */
#include "toolkit/Dialog.h"

#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "toolkit/Animation.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/Sprite.h"

#include <cmath>

void PlayDialogSound(const std::shared_ptr<TGameSound>& sound) {
	if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

int TDialog::Init(const std::string& text, const std::shared_ptr<TGameImage>& background, int width, int height,
                  int left, int top) {
	Caption = TLabel::CreateSpecial(text, 0, 0, 1, 0, 0);
	Background = background;
	DialogColor = TColor::Create(150, 150, 150, 1.0f);
	w = width;
	FixedWidth = width != 0 ? 1 : 0;
	h = height;
	x = left;
	y = top;
	return 1;
}

int TDialog::Start() {
	CalcAll();
	MenuPosition();
	// The old value is read before it is overwritten, because Finalise and Kill put it back.
	OldIgnoreEscapeKey = Game->IgnoreEscapeKey;
	Game->IgnoreEscapeKey = 1;
	Active = 1;
	// SetSlide already resolves 5; this catches a Slide field written directly, since CalcOffset
	// has no case for 5.
	if (Slide == 5) Slide = RandomInt(1, 4);
	CalcOffset();
	return 1;
}

int TDialog::SetupCaption(const plat::ImageFontPtr& imageFont, const TColorPtr& color, const TShadowPtr& shadow,
                          const TBitmapFontPtr& bitmapFont) {
	Caption->Init(imageFont, color, shadow, 0, bitmapFont, nullptr, "");
	// The font changes the caption's size, so the box and the menu are placed again.
	CalcAll();
	MenuPosition();
	return 1;
}

int TDialog::SetupTextHeader(const std::string& text, const plat::ImageFontPtr& imageFont, const TColorPtr& color,
                             const TShadowPtr& shadow, const TBitmapFontPtr& bitmapFont, int left, int top,
                             int centreVertically) {
	TextHeader = TLabel::CreateSpecial(text, static_cast<float>(left), static_cast<float>(top), 1, 0,
	                                   centreVertically);
	TextHeader->Init(imageFont, color, shadow, 0, bitmapFont, nullptr, "");
	if (Slide > 0) TextHeader->RoundCoords = 0;
	return 1;
}

int TDialog::SetSlide(int slide, int sine) {
	Slide = slide == 5 ? RandomInt(1, 4) : slide;
	SlideSine = sine;
	if (Slide > 0) {
		if (Caption) Caption->RoundCoords = 0;
		if (TextHeader) TextHeader->RoundCoords = 0;
	}
	return 1;
}

int TDialog::SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int sine, int playSlideInSound) {
	SetSlide(slide, sine);
	if (inMs > 0) {
		TransitionIn = TAnimation::Create(inMs, 0, 0, 0, 0);
		TransitionIn->Start();
		Transitioning = 1;
		CalcOffset();
		// SlideInSound must be assigned before this call, or the arrival is silent.
		if (SlideInSound && playSlideInSound) PlayDialogSound(SlideInSound);
	}
	if (outMs > 0) TransitionOut = TAnimation::Create(outMs, 0, 0, 0, 0);
	DimBackground = dim;
	FadeDialog = fade;
	return 1;
}

int TDialog::CalcAll() {
	CalcSize();
	SetLabelsXY();
	return 1;
}

int TDialog::CalcSize() {
	float captionW = Caption->CalcWidth();
	Caption->CalcHeight();
	if (Background) {
		Background->MidHandle(0);
		w = Background->w;
		h = Background->h;
	} else if (!FixedWidth) {
		w = RoundToInt(captionW + 2.0f * static_cast<float>(Border));
	}
	if (FixedWidth && CallPreCalcWordWrap) {
		// A wrap width of 0 means the box decides: with w 300, Border 20 and a caption 280 wide,
		// 280 + 40 exceeds 300, so the text wraps at 260. With WordWrapWidth 200 the same caption
		// wraps at 200. The height is then measured again, as wrapping can add lines.
		int wrapAt = 0;
		if (WordWrapWidth > 0 && captionW > static_cast<float>(WordWrapWidth)) {
			wrapAt = WordWrapWidth;
		} else if (WordWrapWidth == 0 && captionW + 2.0f * static_cast<float>(Border) > static_cast<float>(w)) {
			wrapAt = w - 2 * Border;
		}
		if (wrapAt > 0) {
			Caption->WordWrap = wrapAt;
			Caption->PreCalcWordWrap();
			Caption->CalcHeight();
		}
	}
	// Centring uses w and h, so it has to follow the sizing.
	CalcXY();
	return 1;
}

int TDialog::CalcXY() {
	if (Centre) {
		x = (VirtualWidth - w) / 2;
		y = (VirtualHeight - h) / 2;
	}
	return 1;
}

float TDialog::TransitionRemaining() const {
	const auto& timer = Transitioning == 1 ? TransitionIn : TransitionOut;
	if (!timer) return 0;
	return timer->GetRatio();
}

int TDialog::CalcOffset() {
	OffsetX = OffsetY = 0;
	if (Transitioning <= 0 || Slide <= 0) return 1;
	const float r = TransitionRemaining();
	constexpr float quarter = 1.5707963f;
	// f is the share of the way off screen: 1 to 0 on arrival, 0 to 1 on departure. The sine form
	// keeps both ends but gives 0.29 instead of 0.5 halfway, so an arrival slows down as it
	// settles and a departure speeds up as it goes.
	float f;
	if (Transitioning == 1) {
		f = SlideSine ? 1.0f - std::sin(quarter * (1.0f - r)) : r;
	} else {
		f = SlideSine ? 1.0f - std::sin(quarter * r) : 1.0f - r;
	}
	const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
	const auto extra = static_cast<float>(SlideExtra);
	// Each distance just clears the screen: from the top with y 200, h 100 and no extra, f = 1
	// gives -300, which puts the bottom edge at 0.
	switch (Slide) {
	case 1: OffsetY = -f * (fy + static_cast<float>(h) + extra); break;
	case 2: OffsetX = f * (static_cast<float>(VirtualWidth) - fx + extra); break;
	case 3: OffsetY = f * (static_cast<float>(VirtualHeight) - fy + extra); break;
	case 4: OffsetX = -f * (fx + static_cast<float>(w) + extra); break;
	default: break;
	}
	return 1;
}

int TDialog::CaptionGetCentredX() { return x + w / 2; }

int TDialog::HeaderLoad(const std::string& name, float left, float top) {
	Header = TSprite::Create(TGameImage::Create(Game->ImagePath + name + Ext, -1, 0), left, top);
	return 1;
}

int TDialog::SetLabelsXY() {
	// Only 0, 0 means automatic placing; if either value is set, both are used as an absolute
	// position. CaptionOffsetX and CaptionOffsetY are added in both cases.
	if (CaptionOX == 0 && CaptionOY == 0) {
		Caption->X = static_cast<float>(CaptionGetCentredX());
		const float captionH = Caption->CalcHeight();
		if (Caption->WordWrap > 0 || CaptionCentreVert) {
			Caption->Y = static_cast<float>(y) + static_cast<float>(h / 2) - captionH / 2.0f;
		} else {
			Caption->Y = static_cast<float>(y + Border);
		}
	} else {
		Caption->X = static_cast<float>(CaptionOX);
		Caption->Y = static_cast<float>(CaptionOY);
	}
	Caption->X += static_cast<float>(CaptionOffsetX);
	Caption->Y += static_cast<float>(CaptionOffsetY);
	return 1;
}

int TDialog::MenuPosition() {
	if (Menu) Menu->ManageNoSound(OffsetX, OffsetY);
	return 1;
}

int TDialog::MenuGetCentredX() { return x + (w - (Menu ? Menu->w : 0)) / 2; }

void TDialog::MakeStockMenu() {
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
	Menu->SetShadow(1, 3, 3, 0.4f);
}

void TDialog::PlaceMenuAtBottom() {
	CalcAll();
	if (!Menu) return;
	// The menu is measured before it is moved, because both coordinates depend on its size. With y
	// 100, h 200, Border 20 and a menu 40 high it goes to 240, leaving 20 below it.
	if (MenuOX == 0 && MenuOY == 0) {
		Menu->CalcCoords();
		Menu->CalcWidth();
		Menu->CalcHeight();
		Menu->MoveTo(static_cast<float>(MenuGetCentredX()), static_cast<float>(y + h - Menu->h - Border));
	} else {
		Menu->MoveTo(static_cast<float>(MenuOX), static_cast<float>(MenuOY));
	}
	Menu->ManageNoSound(OffsetX, OffsetY);
}

// Turns wrapping off for one layout, then restores the saved setting so that the layouts from
// SetupCaption and Start can wrap the caption.
void TDialog::FirstMenuPosition() {
	const int saved = CallPreCalcWordWrap;
	CallPreCalcWordWrap = 0;
	MenuPosition();
	CallPreCalcWordWrap = saved;
}

int TDialog::Manage() { return ManageCore(); }

int TDialog::ManageCore() {
	if (!Active) return 0;
	if (ManageTransitions() == 1) return 1;
	// During an arrival the menu is not managed at all, unless the dialog is disabled.
	if (Disabled || Transitioning == 2) {
		if (Menu) Menu->ManageFixedGlowOnly();
	} else if (Transitioning == 0) {
		if (Menu) Menu->Manage(0, 0);
	}
	return 1;
}

// Rounding is dropped only on the axis the dialog slides along and only while it moves, so the
// text can follow fractional offsets; at rest both axes are rounded.
void TDialog::SetLabelRounding(TLabel& label) const {
	if (Slide == 0) {
		label.RoundCoords = 1;
	} else if (Slide == 1 || Slide == 3) {
		label.RoundCoords = 0;
		label.RoundXCoord = 1;
		label.RoundYCoord = Transitioning == 0 ? 1 : 0;
	} else {
		label.RoundCoords = 0;
		label.RoundXCoord = Transitioning == 0 ? 1 : 0;
		label.RoundYCoord = 1;
	}
}

int TDialog::ManageTransitions() {
	if (Transitioning == 1 && TransitionIn && TransitionIn->Manage()) {
		// The state is cleared before the callback runs, so a callback that calls Close can set it
		// to 2, and the departure then gets its first step below on this same tick.
		Transitioning = 0;
		if (FadeDialog) SetAlphas(1);
		if (ActivateSound && Game->Channels)
			FadeChannel = Game->Channels->PlayGameSound(ActivateSound, nullptr, 1.0f, 0.0f);
		if (TransitionCompleteUserFunction) TransitionCompleteUserFunction(*this);
		FlushInput();
	}
	if (TransitionOut && Transitioning == 2) {
		if (TransitionOut->Manage()) {
			if (FadeDialog) SetAlphas(0);
			Transitioning = 0;
			FlushInput();
			Finalise();
			if (FadeChannel && FadeChannel->Channel) FadeChannel->Channel->SetVolume(0);
			return 1;
		}
		// The activation sound fades with the departure: SoundVolume 80 with half the time left
		// gives 0.4.
		if (FadeChannel && FadeChannel->Channel)
			FadeChannel->Channel->SetVolume(static_cast<float>(Game->SoundVolume) / 100.0f * TransitionRemaining());
	}
	if (Caption) SetLabelRounding(*Caption);
	if (TextHeader) SetLabelRounding(*TextHeader);
	CalcOffset();
	return 0;
}

int TDialog::SetAlphas(float alpha) {
	if (Header) Header->Alpha = alpha;
	if (Menu) Menu->SetAlpha(alpha);
	if (Caption) Caption->Alpha = alpha;
	if (TextHeader) TextHeader->Alpha = alpha;
	return 1;
}

int TDialog::SetWordWrap(int width) {
	FixedWidth = 1;
	WordWrapWidth = width;
	return 1;
}

// The result waits in CloseResultTemp until Finalise copies it, so CloseResult stays unchanged
// during a departure. The callback runs first, while the dialog is still active.
int TDialog::Close(int result) {
	CloseResultTemp = result;
	if (CloseUserFunction) CloseUserFunction(*this);
	if (!TransitionOut) {
		Finalise();
		return result;
	}
	TransitionOut->Start();
	Transitioning = 2;
	PlayDialogSound(SlideOutSound);
	return 0;
}

int TDialog::Finalise() {
	Active = 0;
	if (ReenableEscapeKey) Game->IgnoreEscapeKey = OldIgnoreEscapeKey;
	CloseResult = CloseResultTemp;
	return 1;
}

// After a normal close Active is already 0, so Kill leaves the Esc setting alone and cannot
// overwrite one made since then.
int TDialog::Kill() {
	// An owner may drop a dialog before it has closed (a screen leaving, a follow-up replacing it); the Esc key
	// must not stay captured by a dialog that no longer exists.
	if (Active) {
		Active = 0;
		if (ReenableEscapeKey && Game) Game->IgnoreEscapeKey = OldIgnoreEscapeKey;
	}
	if (Caption) Caption->Kill();
	Background.reset();
	Shadow.reset();
	DialogColor.reset();
	if (Menu) Menu->Kill();
	Menu.reset();
	Picture.reset();
	Picture2.reset();
	ActivateSound.reset();
	SlideInSound.reset();
	SlideOutSound.reset();
	return 1;
}
