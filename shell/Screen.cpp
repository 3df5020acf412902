/*
 * Gives screens their default life cycle: PreStart loads and starts a screen or merely resumes it,
 * Logic and Draw serve its menu and pictures, and Kill releases them. Both ways through PreStart
 * end in CoreStart, which makes the screen current through the shared Game object. The hooks with
 * nothing to do here just return 0, for derived screens to override.
 */
#include "shell/Screen.h"

#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Sprite.h"

int TScreen::ImageLoad(const std::string& file, int flags, int precache) {
	if (Game->UsingVirtualResolution) flags = plat::FILTEREDIMAGE;
	Image = LoadImageOrFail(Game->ImagePath + file, flags);
	if (!Image) return 0;
	plat::SetImageHandle(*Image, 0, 0);
	if (precache) plat::PrecacheImage(*Image);
	return 0;
}

int TScreen::HeaderLoad(const std::string& file, float x, float y, int precache) {
	auto image = TGameImage::Create(Game->ImagePath + file + Ext, -1, 1);
	Header = TSprite::Create(image, x, y);
	if (precache && image) image->Precache();
	return 0;
}

// With StopInit set, Load and Start are skipped, so the screen resumes with the pictures and menu
// it still holds; ResetStops makes the next PreStart a full one again.
int TScreen::PreStart() {
	if (StopInit == 0) {
		Load();
		Start();
	} else {
		CoreStart();
	}
	return 0;
}

int TScreen::ResetStops() {
	StopKill = 0;
	StopInit = 0;
	return 0;
}

int TScreen::Load() {
	return 0;
}

int TScreen::Start() {
	Game->Mouse->On();
	Game->IgnoreEscapeKey = 0;
	return CoreStart();
}

int TScreen::CoreStart() {
	// shared_from_this needs the screen to be owned by a shared_ptr already.
	Game->CurrentTScreen = shared_from_this();
	if (Menu) Menu->ManageNoSound(0, 0);
	FlushInput();
	Game->Mouse->ClearButtons();
	Game->FixedRateLogic->Init();
	return 0;
}

int TScreen::PostFadeIn() {
	return 0;
}

int TScreen::PostFadeOut() {
	return 0;
}

int TScreen::Kill() {
	Image = nullptr;
	Header = nullptr;
	if (Menu) {
		Menu->Kill();
		Menu = nullptr;
	}
	return 0;
}

int TScreen::Logic() {
	if (Menu) Menu->Manage(0, 0);
	return 0;
}

int TScreen::Draw() {
	if (Image) {
		plat::SetBlend(plat::SOLIDBLEND);
		plat::DrawImage(*Image, 0, 0);
	}
	if (Header) {
		plat::SetBlend(plat::ALPHABLEND);
		Header->Draw();
	}
	if (Menu) Menu->Draw(0, 0);
	return 0;
}

int TScreen::SetEscDestination() {
	Game->DestinationTScreen = Game->ExitScreen;
	return 0;
}

int TScreen::SpecificKeys() {
	return 0;
}
