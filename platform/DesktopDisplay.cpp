#include "platform/Desktop.h"

#include "platform/Input.h"
#include "platform/SdlContext.h"

#include <SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

constexpr int BOX_POLL_MS = 10;

// The box is shown by a child process in a process group of its own, so that a termination request while it waits
// (a log-out) takes it off the screen with whatever the library started for it: the wait ends and the request stays
// for the game to answer. False when the box could not be shown.
bool ShowBoxUntilAnsweredOrClosed(Uint32 flags, const char* title, const std::string& text, SDL_Window* window) {
	const pid_t box = ::fork();
	if (box < 0) return SDL_ShowSimpleMessageBox(flags, title, text.c_str(), window) == 0;
	if (box == 0) {
		::setpgid(0, 0);
		std::signal(SIGTERM, SIG_DFL);
		std::signal(SIGINT, SIG_DFL);
		::_exit(SDL_ShowSimpleMessageBox(flags, title, text.c_str(), window) == 0 ? 0 : 1);
	}
	::setpgid(box, box);
	for (;;) {
		int status = 0;
		const pid_t ended = ::waitpid(box, &status, WNOHANG);
		if (ended == box) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
		if (ended < 0 && errno != EINTR) return false;
		if (CloseRequested()) {
			::kill(-box, SIGKILL);
			while (::waitpid(box, &status, 0) < 0 && errno == EINTR) {
			}
			return true;
		}
		// The wall clock, not the game's: the box waits on the player whatever clock the game runs on.
		::usleep(BOX_POLL_MS * 1000);
	}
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

// The box takes the title of the window that has the focus, else the program's name. The box opens a display
// connection of its own, which the display server has been seen to hang up on at once even though it showed the
// game's window a moment later: a box that could not be shown is tried again before the text goes to standard error
// instead.
constexpr int BOX_ATTEMPTS = 3;

void Notify(const std::string& text, bool serious) {
	if (DisplayAvailable()) {
		SDL_Window* window = SDL_GetKeyboardFocus();
		const char* title = window ? SDL_GetWindowTitle(window) : nullptr;
		if (!title || !*title) title = program_invocation_short_name;
		Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
		for (int attempt = 0; attempt < BOX_ATTEMPTS && !CloseRequested(); ++attempt)
			if (ShowBoxUntilAnsweredOrClosed(flags, title, text, window)) return;
		if (CloseRequested()) return;
	}
	std::cerr << text << std::endl;
}

} // namespace plat
