#include "platform/DisplayLoss.h"

#include <SDL.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

namespace plat {

namespace {

void (*LostHandler)() = nullptr;

// Xlib's handler of a broken connection: its Display* is all this needs to know of it, and is not touched.
using IoErrorHandler = int (*)(void*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

int OnConnectionLost(void*) {
	if (LostHandler) LostHandler();
	_exit(1);
}

} // namespace

void SetDisplayLostHandler(void (*handler)()) {
	LostHandler = handler;
}

namespace detail {

void GuardAgainstDisplayLoss() {
	static bool guarded = false;
	const char* driver = SDL_GetCurrentVideoDriver();
	if (guarded || !driver || std::strcmp(driver, "x11") != 0) return;
	// SDL loads the X library itself at run time; the program is not linked against it.
	void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
	if (!library) return;
	if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(library, "XSetIOErrorHandler"))) {
		set(OnConnectionLost);
		guarded = true;
	}
	dlclose(library);
}

} // namespace detail

} // namespace plat
