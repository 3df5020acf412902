#include "platform/DisplayLoss.h"

#include "platform/DisplayLossGuard.h"
#include "platform/Xlib.h"

#include <unistd.h>

namespace plat {

namespace {

void (*LostHandler)() = nullptr;
void (*WindowLostHandler)() = nullptr;

// The X window of the game's window, 0 while none is watched; what the display has said of it.
unsigned long GuardedWindow = 0;
bool WindowGone = false;
bool WindowLossTaken = false;

// Xlib's handlers.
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
	SDL_SysWMinfo info;
	if (!X11WindowInfo(window, info)) {
		GuardedWindow = 0;
		return;
	}
	GuardedWindow = info.info.x11.window;
	if (guarded) return;
	const auto setIo = reinterpret_cast<SetIoErrorHandler>(XlibFunction("XSetIOErrorHandler"));
	const auto set = reinterpret_cast<SetErrorHandler>(XlibFunction("XSetErrorHandler"));
	if (setIo && set) {
		setIo(OnConnectionLost);
		set(OnRequestRefused);
		guarded = true;
	}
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
