// TDialog's drawing: the dim layer, the box or background, the highlight edges, the header, the labels, the two
// pictures and the menu, every one of them moved by the slide offset.

#include "toolkit/Dialog.h"

#include "shell/DrawHelpers.h"
#include "shell/GameImage.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/Sprite.h"

// Draws light lines along the top and left edges at half the dialog's alpha, then sets the full
// dialog alpha again for what is drawn next.
int TDialog::DoDrawHighlight(float alpha) {
	if (!DrawHighlight) return 0;
	const float left = static_cast<float>(x) + OffsetX, top = static_cast<float>(y) + OffsetY;
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(0.5f * alpha);
	plat::DrawLine(left, top, left + static_cast<float>(w - 1), top);
	plat::DrawLine(left, top, left, top + static_cast<float>(h - 1));
	plat::SetAlpha(alpha);
	return 1;
}

// Draws the shadow first, as the same picture in black, so that the picture covers it. Scale and
// rotation are shared drawing state and are reset at the end, or later drawing would inherit them.
void TDialog::DrawPicture(const std::shared_ptr<TGameImage>& picture, int left, int top, float scale, float angle,
                          const TShadowPtr& shadow) const {
	if (!picture || !picture->image) return;
	plat::SetScale(scale, scale);
	plat::SetRotation(angle);
	const float px = static_cast<float>(left) + OffsetX, py = static_cast<float>(top) + OffsetY;
	if (shadow) {
		plat::SetColor(0, 0, 0);
		// The shadow fades with the dialog: a shadow alpha of 0.4 at dialog alpha 0.5 gives 0.2.
		plat::SetAlpha(shadow->Alpha * Alpha);
		plat::DrawImage(*picture->image, px + shadow->X, py + shadow->Y, 0);
		plat::SetColor(255, 255, 255);
	}
	plat::SetAlpha(Alpha);
	plat::DrawImage(*picture->image, px, py, 0);
	plat::SetScale(1, 1);
	plat::SetRotation(0);
}

int TDialog::Draw() {
	if (!Active) return 0;
	Alpha = 1;
	float dim = DimBackground;
	if (Transitioning > 0) {
		// r falls from 1 to 0 in both directions, so an arrival uses 1 - r and a departure r. With
		// DimBackground 0.5 and r 0.25, dim is 0.375 arriving and 0.125 leaving.
		const float r = TransitionRemaining();
		if (Transitioning == 1) {
			if (FadeDialog) Alpha = 1 - r;
			dim = (1 - r) * DimBackground;
		} else {
			if (FadeDialog) Alpha = r;
			dim = r * DimBackground;
		}
	}
	if (dim > 0) DimScreen(dim);
	plat::SetAlpha(Alpha);
	// Skipped at full alpha, because ManageTransitions has already set the parts to 1 when the
	// arrival ended.
	if (Alpha != 1) SetAlphas(Alpha);

	const float left = static_cast<float>(x) + OffsetX, top = static_cast<float>(y) + OffsetY;
	if (Background && Background->image) {
		DrawImageWithShadow(*Background->image, left, top, Shadow);
	} else if (DialogColor) {
		DialogColor->ApplyNoAlpha();
		// The box colour's own alpha is multiplied in for the box alone. Restore then sets alpha
		// to 1, so the dialog's alpha has to be set again below.
		plat::SetAlpha(Alpha * DialogColor->Alpha);
		DrawRectWithShadow(left, top, static_cast<float>(w), static_cast<float>(h), Shadow);
		TColor::Restore();
	}
	plat::SetAlpha(Alpha);
	DoDrawHighlight(Alpha);

	if (Header) {
		Header->UseOffset = Slide != 0 ? 1 : 0;
		Header->offx = OffsetX;
		Header->offy = OffsetY;
		Header->Draw();
	}
	if (TextHeader) TextHeader->Draw(OffsetX, OffsetY, 1);
	if (Caption) Caption->Draw(OffsetX, OffsetY, 1);
	TextAlpha = 1;

	DrawPicture(Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow);
	DrawPicture(Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow);

	if (Menu && MenuShow) Menu->Draw(OffsetX, OffsetY);
	plat::SetAlpha(1);
	return 1;
}
