#include "platform/Desktop.h"

#include "platform/SdlContext.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace plat {

namespace {

constexpr int FALLBACK_WIDTH = 1920;
constexpr int FALLBACK_HEIGHT = 1080;
constexpr int FALLBACK_HERTZ = 60;

// The primary display's desktop mode, or nothing when there is no display to ask.
bool DesktopMode(SDL_DisplayMode& mode) {
	if (!detail::EnsureSdlSubsystem(SDL_INIT_VIDEO)) return false;
	return SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0;
}

// A message box needs a real display: not the headless drivers, and a display server to talk to.
bool DisplayAvailable() {
	if (const char* driver = SDL_GetCurrentVideoDriver()) {
		return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
	}
	const char* wanted = std::getenv("SDL_VIDEODRIVER");
	if (wanted && (std::strcmp(wanted, "offscreen") == 0 || std::strcmp(wanted, "dummy") == 0)) return false;
	return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

int DesktopWidth() {
	SDL_DisplayMode mode{};
	return DesktopMode(mode) ? mode.w : FALLBACK_WIDTH;
}

int DesktopHeight() {
	SDL_DisplayMode mode{};
	return DesktopMode(mode) ? mode.h : FALLBACK_HEIGHT;
}

int DesktopHertz() {
	SDL_DisplayMode mode{};
	return DesktopMode(mode) && mode.refresh_rate > 0 ? mode.refresh_rate : FALLBACK_HERTZ;
}

// The box takes the title of the window that has the focus, else the program's name.
void Notify(const std::string& text, bool serious) {
	if (DisplayAvailable()) {
		SDL_Window* window = SDL_GetKeyboardFocus();
		const char* title = window ? SDL_GetWindowTitle(window) : nullptr;
		if (!title || !*title) title = program_invocation_short_name;
		Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
		if (SDL_ShowSimpleMessageBox(flags, title, text.c_str(), window) == 0) return;
	}
	std::cerr << text << std::endl;
}

} // namespace plat
