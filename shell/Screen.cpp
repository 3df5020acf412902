#include "shell/Screen.h"

#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "toolkit/MousePointer.h"

int TScreen::ImageLoad(const std::string& file, int flags, int precache) {
	if (Game->UsingVirtualResolution) flags = plat::FILTEREDIMAGE;
	Image = LoadImageOrFail(Game->ImagePath + file, flags);
	if (!Image) return 0;
	plat::SetImageHandle(*Image, 0, 0);
	if (precache) plat::PrecacheImage(*Image);
	return 0;
}

// The header is a sprite; it is loaded once sprites exist.
int TScreen::HeaderLoad(const std::string&, float, float, int) {
	return 0;
}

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

// The menu's silent refresh of its buttons joins this once menus exist.
int TScreen::CoreStart() {
	Game->CurrentTScreen = shared_from_this();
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

// Menus release their buttons here once they exist.
int TScreen::Kill() {
	Image = nullptr;
	Header = nullptr;
	Menu = nullptr;
	return 0;
}

// The base logic runs the screen's menu, once menus exist.
int TScreen::Logic() {
	return 0;
}

// The header sprite and the menu are drawn here once sprites and menus exist.
int TScreen::Draw() {
	if (Image) {
		plat::SetBlend(plat::SOLIDBLEND);
		plat::DrawImage(*Image, 0, 0);
	}
	return 0;
}

int TScreen::SetEscDestination() {
	Game->DestinationTScreen = Game->ExitScreen;
	return 0;
}

int TScreen::SpecificKeys() {
	return 0;
}
