#pragma once
// Internal to platform/: the X11 display under SDL's window, for the few things SDL does not pass on. The program is
// not linked against Xlib; its functions are taken from the copy SDL loaded, which lasts as long as SDL's connection.

#include <SDL.h>
#include <SDL_syswm.h>

namespace plat::detail {

// SDL's own description of the window, when it stands on an X11 display; false on any other driver.
bool X11WindowInfo(SDL_Window* window, SDL_SysWMinfo& info);
// An Xlib function by name, null when SDL has loaded no Xlib or it has no such function.
void* XlibFunction(const char* name);

} // namespace plat::detail
