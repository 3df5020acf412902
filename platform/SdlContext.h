#pragma once
// Internal to platform/: SDL's subsystems are started on first use by whichever part of the layer needs them
// (graphics, events, audio) and shut down together at exit.

#include <cstdint>

namespace plat::detail {

// flags: SDL_INIT_* values. Returns false when the subsystem cannot be started.
bool EnsureSdlSubsystem(uint32_t flags);
bool SdlSubsystemActive(uint32_t flags);

} // namespace plat::detail
