// TGame: choosing the 2D driver and opening the display (full screen, a framed window or a borderless window of
// desktop size), the switches between those modes at run time, priorities and the window's place on the desktop.

#include "shell/Game.h"

#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
#include "shell/SystemServices.h"
#include "toolkit/Color.h"
#include "toolkit/MousePointer.h"

#include <array>
#include <span>
#include <utility>

namespace {

using WindowSize = std::pair<int, int>;

// The framed-window sizes of each aspect ratio, small to large, searched from the largest.
constexpr std::array<WindowSize, 3> WINDOW_SIZES_4_3 = {{{640, 480}, {800, 600}, {1024, 768}}};
constexpr std::array<WindowSize, 11> WINDOW_SIZES_16_9 = {{{640, 360},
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
// Room left for the window frame (30) and the task bar (40).
constexpr int WINDOW_FRAME_AND_TASKBAR = 70;
constexpr int FULL_SCREEN_DEPTHS[] = {32, 24, 16};

std::span<const WindowSize> WindowSizes(int aspectRatio) {
	if (aspectRatio == 0) return WINDOW_SIZES_4_3;
	if (aspectRatio == 1) return WINDOW_SIZES_16_9;
	return {};
}

// Failures of the display are shown in a system message box: nothing can be drawn.
void GraphicsFatal(const std::string& message) {
	GraphicsActive = 0;
	ShowError(message, 1, 1);
}

void ChooseDriver(TGame& game, int forceDX7) {
	game.DriverDX7 = game.DriverDX9 = 0;
	bool directX = DriverExists(plat::Driver::Direct3D9) || DriverExists(plat::Driver::DirectX7);
	bool openGL = DriverExists(plat::Driver::OpenGL);
	// Only 1 asks for OpenGL: any other number a settings file may hold stands for DirectX, so that a driver is
	// always chosen and the picture is always scaled.
	if (game.Driver != 1) {
		if (directX) {
			if (!HasDirectX7()) GraphicsFatal("Sorry, you need DirectX V7.0 or higher!");
			game.DirectXVersion = GetDirectXVersion();
			game.SetDXDriver(forceDX7);
		} else if (openGL) {
			plat::SelectDriver(plat::Driver::OpenGL);
			game.Driver = 1;
			game.IniUpdate(1);
		} else {
			GraphicsFatal("No DirectX or OpenGL 3D Drivers Found!");
		}
	} else if (openGL) {
		plat::SelectDriver(plat::Driver::OpenGL);
	} else if (directX) {
		game.SetDXDriver(forceDX7);
		game.Driver = 0;
		game.IniUpdate(1);
	} else {
		GraphicsFatal("No DirectX or OpenGL 3D Drivers Found!");
	}
}

// The logical size when it fits the desktop (less the frame and task bar in a window), else the largest listed
// size that does; false after the fatal report that none does.
bool ChooseWindowSize(TGame& game) {
	if (game.UseDesktopResolution && (game.FullScreen || game.BorderlessWindow == 1)) {
		game.WindowWidth = game.DesktopWidth;
		game.WindowHeight = game.DesktopHeight;
		return true;
	}
	game.WindowWidth = VirtualWidth;
	game.WindowHeight = VirtualHeight;
	int usableHeight = game.FullScreen ? game.DesktopHeight : game.DesktopHeight - WINDOW_FRAME_AND_TASKBAR;
	std::span<const WindowSize> sizes = WindowSizes(game.WindowedAspectRatio);
	auto next = sizes.rbegin();
	while (game.WindowHeight > usableHeight || game.WindowWidth > game.DesktopWidth) {
		if (next == sizes.rend()) {
			GraphicsFatal("Cannot find a suitable resolution. Desktop Resolution= " +
			              std::to_string(game.DesktopWidth) + "x" + std::to_string(game.DesktopHeight));
			return false;
		}
		game.WindowWidth = next->first;
		game.WindowHeight = next->second;
		++next;
	}
	return true;
}

bool OpenFullScreen(TGame& game) {
	for (int depth : FULL_SCREEN_DEPTHS) {
		if (plat::GraphicsModeExists(game.WindowWidth, game.WindowHeight, depth) &&
		    plat::Graphics(game.WindowWidth, game.WindowHeight, depth, game.Hertz)) {
			game.Depth = depth;
			return true;
		}
	}
	return false;
}

// What every switch of the display mode ends with: the settings saved and the logic clock restarted, so that the
// time the switch took is not caught up as game time.
void SaveAndRestartClock(TGame& game) {
	game.IniUpdate(1);
	game.FixedRateLogic->Init();
	game.FixedRateLogic->HistoryClear();
}

void ReopenDisplay(TGame& game) {
	game.Mouse->ClearButtons();
	game.GraphicsCreate(game.AlwaysForceDX7);
	game.RestoreMouseCoords();
}

} // namespace

int TGame::GraphicsCreate(int forceDX7) {
	ProgressMarker = 100;
	AlwaysForceDX7 = forceDX7;
	if (plat::CountGraphicsModes() == 0) GraphicsFatal("No 3D Hardware Found (could not count graphics modes.)");

	ProgressMarker = 101;
	ChooseDriver(*this, forceDX7);

	ProgressMarker = 102;
	// Refresh rates are read where a DirectX driver exists, whichever driver was chosen.
	const bool directX = DriverExists(plat::Driver::Direct3D9) || DriverExists(plat::Driver::DirectX7);
	if (FirstTime) {
		FirstTime = 0;
		DesktopRefreshRate = directX ? plat::DesktopHertz() : 60;
		DesktopWidth = plat::DesktopWidth();
		DesktopHeight = plat::DesktopHeight();
	}

	ProgressMarker = 103;
	if (!ChooseWindowSize(*this)) return 0;

	ProgressMarker = 104;
	if (FullScreen) {
		if (OpenFullScreen(*this)) {
			DoSetVirtualResolution(1);
		} else {
			// Not an error: the game runs in a window and keeps refusing full screen until the next start.
			ForceWindowedMode = 1;
			FullScreen = 0;
		}
	}

	ProgressMarker = 105;
	if (!FullScreen) {
		int flags = plat::GRAPHICS_BACKBUFFER | (BorderlessWindow ? plat::GRAPHICS_BORDERLESS : 0);
		if (!plat::Graphics(WindowWidth, WindowHeight, 0, DesktopRefreshRate, flags)) {
			GraphicsFatal("Cannot create Windowed Mode at " + std::to_string(WindowWidth) + "x" +
			              std::to_string(WindowHeight) + " " + std::to_string(DesktopRefreshRate) + "Hz");
			return 0;
		}
		Depth = 0;
		ProgressMarker = 106;
		DoSetVirtualResolution(1);
		WindowHandle = GetActiveWindowSafe();
		if (!BorderlessWindow) {
			CentreWindow();
			EnableMinimizeBox();
		}
		SetWindowCoords();
		SetClientCoords();
	} else {
		WindowHandle = GetActiveWindowSafe();
	}

	ProgressMarker = 107;
	UseFrameworkInput();
	SetPriority();
	GameRefreshRate = directX ? plat::DesktopHertz() : -1;
	SetWindowIcon();
	if (!ClsColor) ClsColor = TColor::Create(0, 0, 0, 1.0f);
	plat::SetClsColor(ClsColor->R, ClsColor->G, ClsColor->B);
	return 0;
}

int TGame::SetDXDriver(int forceDX7) {
	if (!forceDX7 && DriverExists(plat::Driver::Direct3D9)) {
		DriverDX9 = 1;
		DriverDX7 = 0;
		plat::SelectDriver(plat::Driver::Direct3D9);
	} else {
		DriverDX7 = 1;
		DriverDX9 = 0;
		plat::SelectDriver(plat::Driver::DirectX7);
	}
	return 0;
}

// Linux gives the game no window handle of its own; an open display stands for one.
long TGame::GetActiveWindowSafe() {
	return plat::GraphicsOpen() ? 1 : 0;
}

int TGame::SetLeftBorderImage(const std::string& name) {
	LeftBorderImage = name.empty() ? nullptr : TGameImage::Create(name, -1, 0);
	return 0;
}

int TGame::SetRightBorderImage(const std::string& name) {
	RightBorderImage = name.empty() ? nullptr : TGameImage::Create(name, -1, 0);
	return 0;
}

int TGame::SetPriority() {
	if (FullScreen)
		SetProcessPriority(FullScreenProcess, FullScreenThread);
	else
		SetProcessPriority(WindowedProcess, WindowedThread);
	return 0;
}

int TGame::ToggleCustomMousePointer() {
	CustomMousePointer = !CustomMousePointer;
	if (CustomMousePointer)
		plat::HideMouse();
	else
		plat::ShowMouse();
	return 0;
}

int TGame::ToggleBorderless() {
	BorderlessWindow = !BorderlessWindow;
	ReopenDisplay(*this);
	SaveAndRestartClock(*this);
	return 0;
}

int TGame::ToggleFullScreen() {
	if (FullScreen) {
		FullScreen = 0;
	} else if (ForceWindowedMode == 0) {
		FullScreen = 1;
		if (CustomMousePointer) plat::HideMouse();
	} else {
		return 0;
	}
	ReopenDisplay(*this);
	SaveAndRestartClock(*this);
	return 0;
}

int TGame::ToggleWideScreen() {
	WideScreen = !WideScreen;
	DoSetVirtualResolution(1);
	SaveAndRestartClock(*this);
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

int TGame::SetDriver(int driver) {
	if (driver == Driver) return 0;
	Driver = driver;
	plat::EndGraphics();
	GraphicsCreate(AlwaysForceDX7);
	DoMoveMouse(Mouse->x, Mouse->y);
	SaveAndRestartClock(*this);
	FlushInput();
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
