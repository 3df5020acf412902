#include "platform/SdlContext.h"

#include <SDL.h>

#include <cstdlib>

namespace plat::detail {

// Each part of the layer starts the subsystems it needs on first use; one exit handler shuts SDL down after
// everything else, so that a device or window still open at exit is closed by SDL itself.
bool EnsureSdlSubsystem(uint32_t flags) {
	if (SdlSubsystemActive(flags)) return true;
	static bool quitRegistered = false;
	if (!quitRegistered) {
		SDL_SetMainReady();
		std::atexit(SDL_Quit);
		quitRegistered = true;
	}
	// Starting only the missing ones keeps SDL's reference counts at one per subsystem.
	return SDL_InitSubSystem(flags & ~SDL_WasInit(flags)) == 0;
}

void AskForColourOnlyGl() {
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
	SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

bool SdlSubsystemActive(uint32_t flags) {
	return flags != 0 && (SDL_WasInit(flags) & flags) == flags;
}

} // namespace plat::detail

// Builds with the leak checker (the test build) read this list at start-up. Allocations that the system's graphics
// and audio drivers keep until the process ends are not ours to free; every other leak still fails the run. It lives
// here because every program that starts SDL links this file.
extern "C" const char* __lsan_default_suppressions() {
	return "leak:libEGL\nleak:libGLX\nleak:libGL.so\nleak:libgallium\nleak:_dri.so\nleak:libLLVM\nleak:libdbus\n"
		   "leak:libfontconfig\nleak:libX11\nleak:libxcb\nleak:libSDL2\n";
}

// The address checker follows the dynamic thread-local blocks that `__tls_get_addr` hands out, to scan them for
// pointers at exit. For a block it did not see allocated it guesses the bounds from a header that the C library it
// was written for put in front of the block; this C library puts none there, so when the OpenGL driver's block
// happens to lie at such an offset the guess is garbage, and the leak checker's tracer crashes reading it ("Tracer
// caught signal 11" after every test passed; on two cores every time). Only modules loaded at run time (the drivers)
// get such blocks: the game's own thread-locals live in the program's static block, which is still scanned. Without
// the guess the drivers' blocks are simply not scanned, which can only report more leaks, never hide one, and their
// allocations are suppressed above anyway.
extern "C" const char* __asan_default_options() {
	return "intercept_tls_get_addr=0";
}
