/*
 * Fades a second picture in over a first one that is drawn solid. Init creates and starts the
 * animation, so it must run before Manage or Draw. Manage advances the animation, and Draw uses
 * its inverse ratio as the second picture's alpha.
 */
#include "toolkit/CrossFade.h"

#include "platform/Graphics.h"
#include "toolkit/Animation.h"

std::shared_ptr<TCrossFade> TCrossFade::Create(const plat::ImagePtr& image1, const plat::ImagePtr& image2,
                                               int lengthMs) {
	auto fade = std::make_shared<TCrossFade>();
	fade->Init(image1, image2, lengthMs);
	return fade;
}

void TCrossFade::Init(const plat::ImagePtr& image1, const plat::ImagePtr& image2, int lengthMs) {
	Image1 = image1;
	Image2 = image2;
	Anim = TAnimation::Create(lengthMs, 0, 0, 0, 0);
	Anim->Start();
}

int TCrossFade::Manage() {
	return Anim->Manage();
}

int TCrossFade::Draw() const {
	plat::SetBlend(plat::SOLIDBLEND);
	if (Image1) plat::DrawImage(*Image1, X1, Y1);
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetAlpha(Anim->GetRatioInv());
	if (Image2) plat::DrawImage(*Image2, X2, Y2);
	// Alpha goes back to 1 for later drawing, but the blend mode stays at ALPHABLEND.
	plat::SetAlpha(1);
	return 1;
}

void TCrossFade::SetImage1Coords(float x, float y) {
	X1 = x;
	Y1 = y;
}

void TCrossFade::SetImage2Coords(float x, float y) {
	X2 = x;
	Y2 = y;
}
