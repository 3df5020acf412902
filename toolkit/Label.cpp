/*
 * Measures, wraps and draws a text at its place. Wrapping is done ahead by PreCalcWordWrap, which
 * fills TextArray, TotalLines and LineGap; Draw only reads them, so a wrapped label shows its old
 * lines until that runs again. W and H are kept unscaled, and Scale is applied on return or
 * through the platform scale. Draw changes the platform state and the shared bitmap font for the
 * time of the call, and DrawTextLine puts out one line with its shadow and arc.
 */
#include "toolkit/Label.h"

#include "platform/Files.h"
#include "shell/DrawHelpers.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "toolkit/FitText.h"

#include <cmath>

std::shared_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, float x, float y, int alignment, int wordWrap,
                                              int centreVertically) {
	auto label = std::make_shared<TLabel>();
	label->Text = text;
	label->X = x;
	label->Y = y;
	label->Alignment = alignment;
	label->WordWrap = wordWrap;
	label->CentreVertically = centreVertically;
	label->Color = TColor::Create(255, 255, 255, 1.0f);
	return label;
}

void TLabel::AutoScale(float maxWidth) {
	// The test uses the scaled width, the new scale the unscaled one: W 400 at Scale 0.5 is 200,
	// too wide for 150, so Scale becomes 150 / 400 = 0.375.
	if (CalcWidth() > maxWidth && W > 0) Scale = maxWidth / W;
}

void TLabel::FitToWidth(float maxWidth) {
	// The function measures unscaled text, so the room is unscaled too: 150 at Scale 0.5 is a room
	// of 300. The fitted scale then multiplies the old one.
	const FittedText fitted = FitTextToWidth(
	    Text, maxWidth / Scale, BitmapFont ? EllipsisIn(*BitmapFont) : "...", [this](const std::string& part) {
		    return BitmapFont ? BitmapFont->StringWidth(part) : static_cast<double>(ImageFontWidth(part));
	    });
	Text = fitted.text;
	Scale *= static_cast<float>(fitted.scale);
}

void TLabel::CalcSize() {
	CalcWidth();
	CalcHeight();
}

float TLabel::CalcWidth() {
	W = static_cast<float>(BitmapFont ? BitmapFont->StringWidth(Text) : ImageFontWidth(Text));
	return W * Scale;
}

int TLabel::CalcLineGap() const {
	return BitmapFont ? BitmapFont->GetLineGap() : 0;
}

void TLabel::CalcWordWrappedHeight() {
	if (TotalLines <= 0) {
		H = 0;
		return;
	}
	// Named with its class because the virtual CalcHeight would call back into this method. It
	// also overwrites H, which is set anew below: 3 lines, gap 20 and font height 16 give 56, or
	// 60 counted by gaps alone.
	float fontHeight = TFont::CalcHeight();
	H = LabelBlockHeightFromFont ? fontHeight + static_cast<float>((TotalLines - 1) * LineGap)
	                             : static_cast<float>(TotalLines * LineGap);
}

// A wrapped label that has no lines yet keeps the H it had.
float TLabel::CalcHeight() {
	if (WordWrap <= 0)
		TFont::CalcHeight();
	else if (TotalLines > 0)
		CalcWordWrappedHeight();
	return H * Scale;
}

void TLabel::PreCalcWordWrap() {
	// WordWrapLines is handed only the bitmap font, so an image font has to be current before the
	// call.
	ApplyImageFont();
	TextArray = WordWrapLines(SplitLines(Text), WordWrap, BitmapFont, Scale);
	TotalLines = static_cast<int>(TextArray.size());
	// A gap once set stays, even when the font changes; put it back to 0 to have it taken from the
	// new font.
	if (LineGap == 0) LineGap = BitmapFont ? CalcLineGap() : (ImageFont ? ImageFont->height : plat::TextHeight(""));
	CalcWordWrappedHeight();
}

void TLabel::SetLineGap(int gap) {
	LineGap = gap;
	CalcWordWrappedHeight();
}

void TLabel::SetCurvature(float w, float h) {
	CurvatureWidth = w;
	CurvatureHeight = h;
}

void TLabel::SetBitmapFontHandle(float x, float y) {
	BitmapFontHandleX = x;
	BitmapFontHandleY = y;
}

std::string TLabel::GetWidestLine() const {
	if (!BitmapFont) return "";
	std::string widest;
	int widestWidth = 0;
	for (size_t i = 0; i < TextArray.size(); i++) {
		// Compared in whole pixels, so widths of 100.2 and 100.4 tie and the earlier line is kept.
		int w = RoundToInt(BitmapFont->StringWidth(TextArray[i]));
		if (i == 0 || w > widestWidth) {
			widest = TextArray[i];
			widestWidth = w;
		}
	}
	return widest;
}

float TLabel::HalfHeight() {
	if (!BitmapFont) return H / 2;
	CalcHeight();
	float sx, sy;
	// Draw has already put the label's Scale into the platform scale, so H goes in unscaled: H 40,
	// an outer scale of 2 and Scale 0.5 give 20.
	plat::GetScale(sx, sy);
	return sy * H / 2;
}

int TLabel::Draw(float offsetX, float offsetY, int applyColor) {
	if (!Visible) return 0;
	float oldScaleX = 1, oldScaleY = 1;
	plat::GetScale(oldScaleX, oldScaleY);
	if (Scale != 1) plat::SetScale(oldScaleX * Scale, oldScaleY * Scale);
	ApplyImageFont();
	float alpha = Alpha;
	if (applyColor && Color) {
		Color->Apply();
		alpha *= Color->Alpha;
	}
	// Set after the colour, so that the product replaces the colour's own alpha: 0.5 and 0.5 draw
	// at 0.25.
	if (alpha != 1) plat::SetAlpha(alpha);
	// A label given a handle is drawn about it whether it is turned or not, so that a label turned by a hair stands
	// where the straight one does.
	const bool rotated = BitmapFont && (Rotation != 0 || BitmapFontHandleX != 0 || BitmapFontHandleY != 0);
	if (rotated) {
		plat::SetRotation(Rotation);
		BitmapFont->ChangeHandle = 1;
		BitmapFont->HandleX = BitmapFontHandleX;
		BitmapFont->HandleY = BitmapFontHandleY;
	}

	const float x = offsetX + X;
	if (WordWrap <= 0) {
		DrawTextLine(Text, x, offsetY + Y - (CentreVertically ? HalfHeight() : 0), applyColor);
	} else if (rotated) {
		// The block goes out in one call so that it turns as a whole about one handle; centring is
		// left to that call.
		BitmapFont->DrawStringArray(TextArray, x, offsetY + Y, 1, 0, 0, 0, 0, LineGap, CentreVertically);
	} else {
		const float top = offsetY + Y - (CentreVertically ? HalfHeight() : 0);
		for (int i = 0; i < TotalLines && i < static_cast<int>(TextArray.size()); i++)
			DrawTextLine(TextArray[static_cast<size_t>(i)], x, top + static_cast<float>(i * LineGap) * Scale,
			             applyColor);
	}

	if (rotated) {
		// The font object may be shared with other labels, which would otherwise be drawn turned
		// or about this handle.
		plat::SetRotation(0);
		BitmapFont->ResetHandle();
	}
	if (Scale != 1) plat::SetScale(oldScaleX, oldScaleY);
	TColor::Restore();
	return 1;
}

void TLabel::DrawTextLine(const std::string& text, float x, float y, int applyColor) {
	const bool curved = CurvatureHeight != 0 && BitmapFont;
	if (curved) BitmapFont->SetCurvature(CurvatureWidth, CurvatureHeight);
	const int roundX = RoundCoords == 1 ? 1 : RoundXCoord;
	const int roundY = RoundCoords == 1 ? 1 : RoundYCoord;
	// Image fonts have no vertical centring of their own; a label centred both ways is centred across.
	const int imageAlignment = Alignment == 3 ? 1 : Alignment;
	if (!Shadow) {
		if (BitmapFont)
			BitmapFont->DrawAligned(text, x, y, Alignment, roundX, roundY, 0);
		else
			DrawTextAligned(text, x, y, 0, imageAlignment, RoundCoords);
	} else {
		Shadow->ApplyToText();
		if (applyColor && Color) TextAlpha = Color->Alpha;
		if (BitmapFont)
			BitmapFont->DrawAlignedWithShadow(text, x, y, Alignment, roundX, roundY);
		else
			DrawTextAligned(text, x, y, 1, imageAlignment, RoundCoords);
	}
	if (curved) BitmapFont->ClearCurvature();
}

int TLabel::ImageFontWidth(const std::string& text) const {
	if (!ImageFont) return plat::TextWidth(text);
	// Measuring works on the current font, so the caller's font is put back afterwards.
	plat::ImageFontPtr current = plat::GetImageFont();
	plat::SetImageFont(ImageFont);
	int width = plat::TextWidth(text);
	plat::SetImageFont(current);
	return width;
}

namespace {

void DrawSpaced(const std::string& text, float x, float y, float gap, bool floored) {
	plat::ImageFontPtr font = plat::GetImageFont();
	if (!font || !font->image) return;
	float sx, sy;
	plat::GetScale(sx, sy);
	float pen = x;
	size_t pos = 0;
	while (pos < text.size()) {
		const plat::Glyph* glyph = font->GetGlyph(font->CharToGlyph(plat::NextUtf8Char(text, pos)));
		// A character without a glyph takes no room, while an empty glyph, such as a space may be,
		// still moves the pen below.
		if (!glyph) continue;
		// Only the drawn place is floored; the pen keeps its fraction so that errors do not add
		// up. Advance 8 and gap 0.5 from 0 draw at 0, 8 and 17.
		const float at = floored ? std::floor(pen) : pen;
		if (glyph->frame >= 0 && glyph->w > 0 && glyph->h > 0) {
			const auto gx = static_cast<float>(glyph->x), gy = static_cast<float>(glyph->y);
			const auto gw = static_cast<float>(glyph->w), gh = static_cast<float>(glyph->h);
			plat::DrawSubImageRect(*font->image, at + gx * sx, y + gy * sy, gw, gh, gx, gy, gw, gh, 0, 0, glyph->frame);
		}
		pen += (static_cast<float>(glyph->advance) + gap) * sx;
	}
}

} // namespace

void DrawTextSpaced(const std::string& text, float x, float y, float gap) {
	DrawSpaced(text, x, y, gap, false);
}

void DrawTextSpacedFloored(const std::string& text, float x, float y, float gap) {
	DrawSpaced(text, x, y, gap, true);
}
