#include "platform/DisplayLoss.h"

#include "platform/DisplayLossGuard.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

namespace plat {

namespace {

void (*LostHandler)() = nullptr;
void (*WindowLostHandler)() = nullptr;

// The X window of the game's window, 0 while none is watched; what the display has said of it.
unsigned long GuardedWindow = 0;
bool WindowGone = false;
bool WindowLossTaken = false;

// Xlib's handlers, reached through the library SDL loaded: the program is not linked against it.
using IoErrorHandler = int (*)(Display*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

int OnConnectionLost(Display*) {
	if (LostHandler) LostHandler();
	_exit(1);
}

// A request the display refused. This runs inside Xlib, in the middle of a request of the game's own, so it makes no
// Xlib call: a request made here would wait for an answer behind the one it interrupted, for ever. (SDL's handler,
// which this one replaces, does make them: it sets the display mode back.) It only notes that the game's window is
// gone; every other refusal costs the request that met it, and the game goes on, where Xlib would end the process.
int OnRequestRefused(Display*, XErrorEvent* error) {
	const bool windowGone = error->error_code == BadWindow || error->error_code == BadDrawable;
	if (windowGone && GuardedWindow != 0 && error->resourceid == GuardedWindow) WindowGone = true;
	return 0;
}

} // namespace

void SetDisplayLostHandler(void (*handler)()) {
	LostHandler = handler;
}

void SetWindowLostHandler(void (*handler)()) {
	WindowLostHandler = handler;
}

bool WindowLost() {
	return WindowGone;
}

namespace detail {

void GuardAgainstDisplayLoss(SDL_Window* window) {
	static bool guarded = false;
	const char* driver = SDL_GetCurrentVideoDriver();
	if (!driver || std::strcmp(driver, "x11") != 0) return;
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	GuardedWindow = SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
	if (guarded) return;
	void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
	if (!library) return;
	const auto setIo = reinterpret_cast<SetIoErrorHandler>(dlsym(library, "XSetIOErrorHandler"));
	const auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "XSetErrorHandler"));
	if (setIo && set) {
		setIo(OnConnectionLost);
		set(OnRequestRefused);
		guarded = true;
	}
	dlclose(library);
}

void ForgetGuardedWindow() {
	GuardedWindow = 0;
}

bool TakeWindowLoss() {
	if (!WindowGone || WindowLossTaken) return false;
	WindowLossTaken = true;
	if (WindowLostHandler) WindowLostHandler();
	return true;
}

} // namespace detail

} // namespace plat
