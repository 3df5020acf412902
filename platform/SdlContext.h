#pragma once
// Internal to platform/: SDL's subsystems are started on first use by whichever part of the layer needs them
// (graphics, events, audio) and shut down together at exit.

#include <cstdint>

namespace plat::detail {

// flags: SDL_INIT_* values. Returns false when the subsystem cannot be started.
bool EnsureSdlSubsystem(uint32_t flags);
bool SdlSubsystemActive(uint32_t flags);
// Asks the next GL window for colour alone. SDL's 2D renderer never tests depth or stencil; without those buffers
// the window takes less memory, and a software GL drops what was drawn into a tile once an opaque picture covers
// the whole tile instead of shading it all. Call before creating the window.
void AskForColourOnlyGl();

} // namespace plat::detail
