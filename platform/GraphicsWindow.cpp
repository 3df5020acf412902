// Opening and closing the display, drivers and display modes, the window and the system pointer.

#include "platform/Graphics.h"

#include "platform/RecordingRenderer.h"
#include "platform/RendererContext.h"
#include "platform/SdlContext.h"
#include "platform/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>

namespace plat {

using detail::Gfx;

namespace {

bool RecordingCurrent() {
	return CurrentRecording() != nullptr;
}

SDL_Window* OpenWindow() {
	auto& g = Gfx();
	return (g.sdl && g.sdl->IsOpen()) ? g.sdl->Window() : nullptr;
}

bool VideoAvailable() {
	return detail::EnsureSdlSubsystem(SDL_INIT_VIDEO);
}

} // namespace

// Every driver the settings can name is drawn by the same SDL renderer (OpenGL, or software when no accelerated one
// can be made), so each is available wherever there is video at all.
bool DriverAvailable(Driver) {
	return RecordingCurrent() || VideoAvailable();
}
void SelectDriver(Driver driver) {
	Gfx().driver = driver;
}
Driver SelectedDriver() {
	return Gfx().driver;
}

namespace {

// Some video drivers (the headless one among them) know a pixel format or refresh rate only as 0; the picture is
// 32-bit whatever the display says, and 60 Hz is what a display that does not say runs at.
DisplayMode ModeOf(const SDL_DisplayMode& m) {
	const int bytes = static_cast<int>(SDL_BYTESPERPIXEL(m.format));
	return DisplayMode{m.w, m.h, bytes > 0 ? bytes * 8 : 32, m.refresh_rate > 0 ? m.refresh_rate : 60};
}

} // namespace

std::vector<DisplayMode> GraphicsModes() {
	std::vector<DisplayMode> modes;
	if (RecordingCurrent()) {
		auto& g = Gfx();
		modes.push_back(DisplayMode{g.recording->OutputWidth(), g.recording->OutputHeight(), 32, 60});
		return modes;
	}
	if (!VideoAvailable()) return modes;
	auto add = [&modes](const SDL_DisplayMode& m) {
		const DisplayMode mode = ModeOf(m);
		if (mode.width <= 0 || mode.height <= 0) return;
		const bool seen = std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& d) {
			return d.width == mode.width && d.height == mode.height && d.depth == mode.depth && d.hertz == mode.hertz;
		});
		if (!seen) modes.push_back(mode);
	};
	const int count = SDL_GetNumDisplayModes(0);
	for (int i = 0; i < count; ++i) {
		SDL_DisplayMode m;
		if (SDL_GetDisplayMode(0, i, &m) == 0) add(m);
	}
	// A driver that lists nothing usable still has the desktop's own mode.
	SDL_DisplayMode desktop;
	if (modes.empty() && SDL_GetDesktopDisplayMode(0, &desktop) == 0) add(desktop);
	return modes;
}

int CountGraphicsModes() {
	return static_cast<int>(GraphicsModes().size());
}

bool GraphicsModeExists(int width, int height, int depth, int hertz) {
	const auto modes = GraphicsModes();
	return std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& m) {
		return m.width == width && m.height == height && (depth == 0 || m.depth == depth) &&
		       (hertz == 0 || m.hertz == hertz);
	});
}

bool Graphics(int width, int height, int depth, int hertz, int flags) {
	auto& g = Gfx();
	detail::ReleaseTarget();
	if (RecordingCurrent()) {
		if (width <= 0 || height <= 0) return false;
		g.recording = std::make_unique<RecordingRenderer>(width, height);
		g.current = g.recording.get();
		g.recordingOpen = true;
		detail::DisplayOpened(width, height, depth);
		return true;
	}
	SdlRenderer& sdl = detail::Sdl();
	g.current = &sdl;
	// Full screen only in a size the display lists: some drivers would otherwise fake any size asked for.
	if (depth != 0 && !GraphicsModeExists(width, height)) {
		EndGraphics();
		return false;
	}
	WindowSpec spec;
	spec.width = width;
	spec.height = height;
	spec.depth = depth;
	spec.hertz = hertz;
	spec.flags = flags;
	spec.title = g.title;
	spec.icon = g.icon;
	if (!sdl.Open(spec)) {
		g.displayW = g.displayH = g.displayDepth = 0;
		return false;
	}
	detail::DisplayOpened(sdl.OutputWidth(), sdl.OutputHeight(), depth);
	return true;
}

void EndGraphics() {
	auto& g = Gfx();
	detail::ReleaseTarget();
	if (RecordingCurrent()) {
		g.recordingOpen = false;
	} else if (g.sdl) {
		g.sdl->Close();
	}
	g.displayW = g.displayH = g.displayDepth = 0;
}

bool GraphicsOpen() {
	auto& g = Gfx();
	if (RecordingCurrent()) return g.recordingOpen;
	return g.sdl && g.sdl->IsOpen();
}

int GraphicsWidth() {
	return Gfx().displayW;
}
int GraphicsHeight() {
	return Gfx().displayH;
}
int GraphicsDepth() {
	return Gfx().displayDepth;
}

void SetWindowTitle(const std::string& title) {
	Gfx().title = title;
	if (SDL_Window* w = OpenWindow()) SDL_SetWindowTitle(w, title.c_str());
}

void SetWindowIcon(const PixmapPtr& icon) {
	auto& g = Gfx();
	g.icon = icon;
	if (OpenWindow()) g.sdl->SetIcon(icon);
}

void CentreWindow() {
	if (SDL_Window* w = OpenWindow()) SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void MinimiseWindow() {
	if (SDL_Window* w = OpenWindow()) SDL_MinimizeWindow(w);
}

bool WindowHasFocus() {
	if (RecordingCurrent()) return true;
	SDL_Window* w = OpenWindow();
	return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void GetClientPosition(int& x, int& y) {
	x = y = 0;
	if (SDL_Window* w = OpenWindow()) SDL_GetWindowPosition(w, &x, &y);
}

void GetWindowPosition(int& x, int& y) {
	GetClientPosition(x, y);
	int top = 0, left = 0, bottom = 0, right = 0;
	if (SDL_Window* w = OpenWindow(); w && SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) == 0) {
		x -= left;
		y -= top;
	}
}

void ShowMouse() {
	if (!RecordingCurrent() && VideoAvailable()) SDL_ShowCursor(SDL_ENABLE);
}

void HideMouse() {
	if (!RecordingCurrent() && VideoAvailable()) SDL_ShowCursor(SDL_DISABLE);
}

void MoveMouse(int realX, int realY) {
	if (SDL_Window* w = OpenWindow()) SDL_WarpMouseInWindow(w, realX, realY);
}

} // namespace plat
