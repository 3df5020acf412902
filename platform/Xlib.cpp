#include "platform/Xlib.h"

#include <dlfcn.h>

#include <cstring>

namespace plat::detail {

bool X11WindowInfo(SDL_Window* window, SDL_SysWMinfo& info) {
	const char* driver = SDL_GetCurrentVideoDriver();
	if (!window || !driver || std::strcmp(driver, "x11") != 0) return false;
	SDL_VERSION(&info.version);
	return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

void* XlibFunction(const char* name) {
	void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
	if (!library) return nullptr;
	void* function = dlsym(library, name);
	// Only a reference is dropped: SDL's own keeps the library loaded.
	dlclose(library);
	return function;
}

} // namespace plat::detail
