#pragma once
// Internal to platform/: watching the display and the game's window for their loss (see DisplayLoss.h).

struct SDL_Window;

namespace plat::detail {

// Called with each window the renderer opens, once the video subsystem is up: under X11 the connection's error
// handlers become ours and the window is the one watched.
void GuardAgainstDisplayLoss(SDL_Window* window);
// The game closes the watched window itself: what the display says of it from now on is no loss.
void ForgetGuardedWindow();
// True once, the first time it is asked after the window was lost; the game's handler has run by then.
bool TakeWindowLoss();

} // namespace plat::detail
