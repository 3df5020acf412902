// TGame: the logical screen of VirtualWidth x VirtualHeight mapped into the display. Full screen and the
// borderless window keep the picture undistorted with bars on two sides (the logical size grows on one axis and
// the origin moves by the bar); a framed window, always of a listed size, stretches the picture over it. The
// screen shake moves the origin and the clipping viewport around that mapping.

#include "shell/Game.h"

#include "platform/Graphics.h"
#include "platform/Random.h"
#include "shell/FileHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/NumberHelpers.h"
#include "toolkit/Color.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int BACK_BUFFERS_CLEARED = 4;

// An even size one pixel short of the scaled logical axis, so that the bar on each side is a whole pixel.
int EvenSizeBelow(float size) {
	int whole = static_cast<int>(std::floor(size - 1.0f));
	return whole % 2 != 0 ? whole - 1 : whole;
}

bool ShakeRunning(const TGame& game) {
	return game.screenShakeRange > 0 || game.screenShakeDelta != 0 || game.screenShakeCounter > 0;
}

} // namespace

int TGame::CLSAllBuffers() {
	plat::SetClsColor(0, 0, 0);
	for (int i = 0; i < BACK_BUFFERS_CLEARED; i++) {
		plat::Cls();
		plat::Flip(0);
	}
	if (ClsColor) plat::SetClsColor(ClsColor->R, ClsColor->G, ClsColor->B);
	return 0;
}

int TGame::DisableVirtualResolution() {
	int width = plat::GraphicsWidth(), height = plat::GraphicsHeight();
	plat::SetVirtualResolution(static_cast<float>(width), static_cast<float>(height));
	plat::SetViewport(0, 0, width, height);
	plat::SetOrigin(0, 0);
	return 0;
}

// A shake running while the mapping changes is ended first: its saved viewport belongs to the old mapping and
// would otherwise be put back over the new one when the shake ends.
int TGame::DoSetVirtualResolution(int clear) {
	EndScreenShake();
	vxOff = vyOff = 0;
	// The DirectX 7 driver draws in real pixels.
	if (!DriverDX9 && Driver != 1) {
		UsingVirtualResolution = 0;
		return 0;
	}
	DisableVirtualResolution();
	if (clear) CLSAllBuffers();
	const int vw = VirtualWidth, vh = VirtualHeight;

	if ((FullScreen && WideScreen) || (!FullScreen && BorderlessWindow == 1)) {
		if (UseDesktopResolution && WindowWidth == vw && WindowHeight == vh) {
			UsingVirtualResolution = 0;
			PrintDebugLine("Virtual Resolution=0 because Game resolution and Window resolution are the same");
			return 0;
		}
		VR_virtualratio = static_cast<float>(vw) / static_cast<float>(vh);
		VR_graphicsratio = static_cast<float>(DesktopWidth) / static_cast<float>(DesktopHeight);
		if (VR_graphicsratio >= VR_virtualratio) {
			// Bars left and right.
			float wide = VR_graphicsratio / VR_virtualratio * static_cast<float>(vw);
			if (UseDesktopResolution && WindowHeight == vh) {
				vxOff = static_cast<float>((WindowWidth - vw) / 2);
				plat::SetViewport(static_cast<int>(vxOff), 0, vw, vh);
			} else {
				int width = EvenSizeBelow(wide);
				plat::SetVirtualResolution(static_cast<float>(width), static_cast<float>(vh));
				vxOff = static_cast<float>((width - vw) / 2);
				plat::SetViewport(static_cast<int>(vxOff) + 1, 0, vw - 2, vh);
			}
			VirtualRatioX = wide / static_cast<float>(WindowWidth);
			VirtualRatioY = static_cast<float>(vh) / static_cast<float>(WindowHeight);
		} else {
			// Bars above and below.
			float tall = VR_virtualratio / VR_graphicsratio * static_cast<float>(vh);
			if (UseDesktopResolution && WindowWidth == vw) {
				vyOff = static_cast<float>((WindowHeight - vh) / 2);
				plat::SetViewport(0, static_cast<int>(vyOff), vw, vh);
			} else {
				int height = EvenSizeBelow(tall);
				plat::SetVirtualResolution(static_cast<float>(vw), static_cast<float>(height));
				vyOff = static_cast<float>((height - vh) / 2);
				plat::SetViewport(0, static_cast<int>(vyOff) + 1, vw, vh - 2);
			}
			VirtualRatioX = static_cast<float>(vw) / static_cast<float>(WindowWidth);
			VirtualRatioY = tall / static_cast<float>(WindowHeight);
		}
		plat::SetOrigin(vxOff, vyOff);
		UsingVirtualResolution = 1;
		return 0;
	}

	// Stretched over a framed window, or full screen without keeping the aspect; only the heights are compared.
	if (WindowHeight == vh) {
		UsingVirtualResolution = 0;
		return 0;
	}
	plat::SetVirtualResolution(static_cast<float>(vw), static_cast<float>(vh));
	plat::SetViewport(0, 0, vw, vh);
	VirtualRatioX = static_cast<float>(vw) / static_cast<float>(WindowWidth);
	VirtualRatioY = static_cast<float>(vh) / static_cast<float>(WindowHeight);
	UsingVirtualResolution = 1;
	return 0;
}

int TGame::ResetVRViewport() {
	plat::GetViewport(VR_viewportx, VR_viewporty, VR_viewportw, VR_viewporth);
	plat::GetOrigin(VR_originx, VR_originy);
	plat::SetViewport(0, 0, static_cast<int>(plat::VirtualResolutionWidth()),
	                  static_cast<int>(plat::VirtualResolutionHeight()));
	plat::SetOrigin(0, 0);
	return 0;
}

int TGame::RestoreVRViewPort() {
	plat::SetViewport(VR_viewportx, VR_viewporty, VR_viewportw, VR_viewporth);
	plat::SetOrigin(VR_originx, VR_originy);
	return 0;
}

int TGame::NeedsCLSWidescreen() {
	return UsingVirtualResolution && (FullScreen || BorderlessWindow);
}

int TGame::CLSWidescreen() {
	ResetVRViewport();
	plat::Cls();
	RestoreVRViewPort();
	return 0;
}

int TGame::DoMoveMouse(int x, int y) {
	if (UsingVirtualResolution)
		plat::MoveMouse(RoundToInt((x + vxOff) / VirtualRatioX), RoundToInt((y + vyOff) / VirtualRatioY));
	else
		plat::MoveMouse(x, y);
	return 0;
}

int TGame::OffsetOrigin(float x, float y) {
	plat::SetOrigin(vxOff + x, vyOff + y);
	plat::SetViewport(screenshake_viewportx + static_cast<int>(x), screenshake_viewporty + static_cast<int>(y),
	                  screenshake_viewportw, screenshake_viewporth);
	return 0;
}

int TGame::RestoreOrigin() {
	if (UsingVirtualResolution)
		plat::SetOrigin(vxOff, vyOff);
	else
		plat::SetOrigin(0, 0);
	plat::SetViewport(screenshake_viewportx, screenshake_viewporty, screenshake_viewportw, screenshake_viewporth);
	ClearScreenshake();
	return 0;
}

int TGame::ClearScreenshake() {
	screenShakeRange = screenShakeDelta = screenShakeCounter = 0;
	return 0;
}

// A running shake ends with its origin and view port put back; with none running nothing changes, for the saved view
// port belongs to a running shake alone.
int TGame::EndScreenShake() {
	if (ShakeRunning(*this)) RestoreOrigin();
	return 0;
}

// The strength is a percentage like the volumes: a settings file holding more than 100 shakes no harder.
int TGame::SetScreenShake(float range, float delta, float counter) {
	if (screenShake <= 0) return 0;
	EndScreenShake();
	float strength = static_cast<float>(std::min(screenShake, 100)) / 100.0f;
	screenShakeRange = range * strength;
	screenShakeDelta = delta * strength;
	screenShakeCounter = counter;
	plat::GetViewport(screenshake_viewportx, screenshake_viewporty, screenshake_viewportw, screenshake_viewporth);
	DoScreenShake();
	return 0;
}

int TGame::DoScreenShake() {
	if (screenShakeRange <= 0) return 0;
	screenShakeRange += screenShakeDelta * LogicDelta;
	if (screenShakeCounter > 0) {
		screenShakeCounter -= LogicDelta;
		if (screenShakeCounter <= 0) return RestoreOrigin();
	}
	if (screenShakeRange <= 0) return RestoreOrigin();
	float x = static_cast<float>(RoundToInt(plat::RndFloat(-screenShakeRange, screenShakeRange)));
	float y = static_cast<float>(RoundToInt(plat::RndFloat(-screenShakeRange, screenShakeRange)));
	return OffsetOrigin(x, y);
}

int TGame::ScreenShakeSetIniValue(int percent, int save) {
	screenShake = ClampInt(percent, 0, 100);
	if (save == 1) {
		IniUpdate(1);
		FixedRateLogic->Init();
	}
	return 0;
}
