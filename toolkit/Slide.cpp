/*
 * Moves one picture through up to three timed effects and draws it with the fade or mask of the
 * current one. Manage advances position, zoom and Counter and swaps CurrentEffect when its length
 * is reached. Draw turns Counter into a progress ratio that drives mask size, dimming and
 * cross-fade. After the last effect CurrentEffect is null, and the picture is then drawn plain.
 */
#include "toolkit/Slide.h"

#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"

std::shared_ptr<TSlide> TSlide::Create(const std::string& imageName, int flags, int centred,
                                       const TTransitionEffectPtr& inEffect, const TTransitionEffectPtr& holdEffect,
                                       const TTransitionEffectPtr& outEffect, const std::string& label) {
	auto slide = std::make_shared<TSlide>();
	slide->name = label;
	if (!imageName.empty()) slide->Image = TGameImage::Create(imageName, flags, centred);
	slide->Centred = centred;
	if (centred) slide->CentreCoords();
	slide->InEffect = inEffect;
	slide->HoldEffect = holdEffect;
	slide->OutEffect = outEffect;
	slide->CurrentEffect = inEffect ? inEffect : holdEffect ? holdEffect : outEffect;
	return slide;
}

void TSlide::CentreCoords() {
	x = static_cast<float>(VirtualWidth) / 2;
	y = static_cast<float>(VirtualHeight) / 2;
}

void TSlide::Kill() {
	Image = nullptr;
	LastSlide = nullptr;
}

void TSlide::StoreOriginalCoords() {
	ox = x;
	oy = y;
}

void TSlide::MoveBy(const TTransitionEffect& effect) {
	// The speeds are subtracted, so a positive scroll speed moves the picture left and up.
	x -= effect.ScrollSpeedX * LogicDelta;
	y -= effect.ScrollSpeedY * LogicDelta;
	scale += effect.ZoomSpeed * LogicDelta;
}

int TSlide::Manage() {
	if (!CurrentEffect) return 1;
	if (!UserManage || UserManage(*this) != 0) {
		MoveBy(*CurrentEffect);
		if (CurrentEffect->EffectType == 3 && LastSlide && LastSlide->CurrentEffect)
			LastSlide->MoveBy(*LastSlide->CurrentEffect);
	}
	Counter += LogicDelta;
	if (Counter < static_cast<float>(CurrentEffect->Length)) return 0;
	// The surplus carries over, so a length of 50 reached at 50.5 starts the next effect at 0.5.
	Counter -= static_cast<float>(CurrentEffect->Length);
	// Stages are told apart by pointer, so the three effects must be separate objects.
	if (CurrentEffect == InEffect)
		CurrentEffect = HoldEffect ? HoldEffect : OutEffect;
	else if (CurrentEffect == HoldEffect)
		CurrentEffect = OutEffect;
	else
		CurrentEffect = nullptr;
	if (CurrentEffect) return 0;
	Counter = 0;
	return 1;
}

float TSlide::Ratio() const {
	if (!CurrentEffect || CurrentEffect->Length <= 0) return 1;
	return Counter / static_cast<float>(CurrentEffect->Length);
}

void TSlide::DrawPicture(float alpha) {
	plat::SetScale(scale, scale);
	plat::SetAlpha(alpha);
	if (Image) Image->Draw(x, y, 0, nullptr);
	if (UserDraw) UserDraw(*this);
	plat::SetScale(1, 1);
	plat::SetAlpha(1);
}

int TSlide::Draw() {
	const float r = Ratio();
	const int type = CurrentEffect ? CurrentEffect->EffectType : 0;
	if (type == 3 && LastSlide) {
		// The old slide is laid down opaque first, and the new one is blended over it with alpha
		// r.
		plat::SetBlend(plat::SOLIDBLEND);
		LastSlide->DrawPicture(1);
		plat::SetBlend(plat::ALPHABLEND);
		DrawPicture(r);
	} else {
		plat::SetBlend(plat::SOLIDBLEND);
		DrawPicture(1);
		plat::SetBlend(plat::ALPHABLEND);
	}
	if (!CurrentEffect) return 1;
	const auto& effect = *CurrentEffect;
	// A start size of 1 and an end size of 3 give 1.5 at a ratio of 0.25.
	const float maskSize = effect.MaskStartSize + r * (effect.MaskEndSize - effect.MaskStartSize);
	switch (type) {
	case 0:
	case 3:
		if (effect.MaskImage) DrawMask(effect.MaskEndSize);
		break;
	case 1:
		if (effect.MaskImage) DrawMask(maskSize);
		// The dimming amount runs from 1 to 0 here and from 0 to 1 in case 2; a mask replaces it
		// unless MaskAndFade asks for both.
		if (!effect.MaskImage || effect.MaskAndFade) DimScreen(1 - r);
		break;
	case 2:
		if (effect.MaskImage) DrawMask(maskSize);
		if (!effect.MaskImage || effect.MaskAndFade) DimScreen(r);
		break;
	default:
		break;
	}
	return 1;
}

void TSlide::DrawMask(float size) const {
	if (!CurrentEffect || !CurrentEffect->MaskImage) return;
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetScale(size, size);
	CurrentEffect->MaskImage->Draw(static_cast<float>(VirtualWidth) / 2, static_cast<float>(VirtualHeight) / 2, 0,
	                               nullptr);
	plat::SetScale(1, 1);
}
