// TGame: the graphics mode, the virtual resolution and the window. So far the display opens as a framed window
// of the largest 16:9 size that fits the desktop, with the logical screen stretched over it; full screen, the
// borderless window, the drivers, the screen shake, focus loss and the pause overlay come with the graphics mode.

#include "shell/Game.h"

#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/InputHelpers.h"
#include "shell/IniFile.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/Profile.h"
#include "shell/Screen.h"
#include "shell/SystemServices.h"
#include "toolkit/Color.h"

#include <array>
#include <utility>

namespace {

// The framed-window sizes, small to large, searched from the largest.
constexpr std::array<std::pair<int, int>, 11> WINDOW_SIZES = {{{640, 360},
                                                               {720, 405},
                                                               {848, 480},
                                                               {960, 540},
                                                               {1024, 576},
                                                               {1280, 720},
                                                               {1360, 768},
                                                               {1366, 768},
                                                               {1536, 874},
                                                               {1600, 900},
                                                               {1920, 1080}}};
// Room left for the window frame and the task bar.
constexpr int WINDOW_FRAME_AND_TASKBAR = 70;

} // namespace

int TGame::GraphicsCreate(int forceDX7) {
	ProgressMarker = 100;
	AlwaysForceDX7 = forceDX7;
	if (FirstTime) {
		FirstTime = 0;
		DesktopRefreshRate = plat::DesktopHertz();
		DesktopWidth = plat::DesktopWidth();
		DesktopHeight = plat::DesktopHeight();
	}
	ProgressMarker = 101;
	bool found = false;
	for (auto size = WINDOW_SIZES.rbegin(); size != WINDOW_SIZES.rend() && !found; ++size) {
		WindowWidth = size->first;
		WindowHeight = size->second;
		found = WindowHeight <= DesktopHeight - WINDOW_FRAME_AND_TASKBAR && WindowWidth <= DesktopWidth;
	}
	if (!found) {
		GraphicsActive = 0;
		ShowError("Cannot find a suitable resolution. Desktop Resolution= " + std::to_string(DesktopWidth) + "x" +
		              std::to_string(DesktopHeight),
		          1, 1);
	}
	ProgressMarker = 102;
	if (!plat::Graphics(WindowWidth, WindowHeight, 0, DesktopRefreshRate)) {
		GraphicsActive = 0;
		ShowError("Cannot create Windowed Mode at " + std::to_string(WindowWidth) + "x" + std::to_string(WindowHeight) +
		              " " + std::to_string(DesktopRefreshRate) + "Hz",
		          1, 1);
	}
	Depth = 0;
	ProgressMarker = 103;
	DoSetVirtualResolution(1);
	CentreWindow();
	EnableMinimizeBox();
	SetWindowCoords();
	SetClientCoords();
	ProgressMarker = 104;
	UseFrameworkInput();
	SetPriority();
	GameRefreshRate = -1;
	SetWindowIcon();
	if (!ClsColor) ClsColor = TColor::Create(0, 0, 0, 1.0f);
	plat::SetClsColor(ClsColor->R, ClsColor->G, ClsColor->B);
	return 0;
}

// The framed window's stretch of the logical screen; the letterboxed cases come with the graphics mode.
int TGame::DoSetVirtualResolution(int) {
	vxOff = vyOff = 0;
	if (WindowHeight == VirtualHeight) {
		UsingVirtualResolution = 0;
		return 0;
	}
	plat::SetVirtualResolution(static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
	plat::SetViewport(0, 0, VirtualWidth, VirtualHeight);
	plat::SetOrigin(0, 0);
	VirtualRatioX = static_cast<float>(VirtualWidth) / static_cast<float>(WindowWidth);
	VirtualRatioY = static_cast<float>(VirtualHeight) / static_cast<float>(WindowHeight);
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

// No shake is ever started before the graphics mode's shake exists.
int TGame::DoScreenShake() {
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

int TGame::SetPriority() {
	if (FullScreen)
		SetProcessPriority(FullScreenProcess, FullScreenThread);
	else
		SetProcessPriority(WindowedProcess, WindowedThread);
	return 0;
}

// The window stays a window until full screen comes with the graphics mode.
int TGame::ToggleFullScreen() {
	return 0;
}

int TGame::ToggleVSync() {
	VSync = !VSync;
	IniUpdate(1);
	SetFlipSync();
	FixedRateLogic->Init();
	FixedRateLogic->HistoryClear();
	return 0;
}

// Every driver name maps onto the same renderer, so the choice is only recorded until the graphics mode reopens
// the display on a driver change.
int TGame::SetDriver(int driver) {
	if (driver == Driver) return 0;
	Driver = driver;
	IniUpdate(1);
	FixedRateLogic->Init();
	FixedRateLogic->HistoryClear();
	FlushInput();
	return 1;
}

int TGame::DebugReset() {
	FixedRateLogic->maximum = 0;
	LogicTime->Init();
	DrawTime->Init();
	CodeTime->Init();
	FPS->Init();
	return 0;
}

// The debug panel shows only while Debug is on, and its key is off in every build so far.
int TGame::DebugPrint() {
	return 0;
}

// Focus loss, suspend and resume come with the graphics mode; so far only a close request is handled.
int TGame::CheckWindow() {
	if (GameTerminated() == -1) return -1;
	return 1;
}

int TGame::SetWindowCoords() {
	auto rect = GetWindowRectangle();
	WindowX = rect->L;
	WindowY = rect->T;
	return 0;
}

int TGame::SetClientCoords() {
	auto info = GetWindowInformation();
	ClientX = info->cl;
	ClientY = info->ct;
	return 0;
}

int TGame::GameTerminated() {
	if (!TerminatedEvent) return 1;
	TerminatedEvent = 0;
	if (TerminatedUserFunction && TerminatedUserFunction()) return 1;
	InstantExit = 1;
	if (CurrentProfile && CurrentTScreen && CurrentTScreen->name == "game") CurrentProfile->Save();
	return -1;
}

// The paused picture is made by the loading sequence; until then there is nothing to draw over the screen.
int TGame::ShowPaused() {
	return 0;
}
