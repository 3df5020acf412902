#pragma once
// The display, or the game's window on it, taken away under the running game.
// - The display goes (the X server ends): it cannot be talked to again, so the process ends at once with status 1,
//   after the game's own handler has written what it must. The usual way out would run the exit handlers, which
//   close the window on the dead display and never return.
// - The window is destroyed from outside while the display stays (another program closes it, a desktop that failed):
//   the game is told once, on its own thread, the next time it reads the system's events, and the loss reaches it as
//   a close request, so that it saves and ends as a close does. Nothing is drawn in the window or done to it after.

namespace plat {

// Each handler runs on the game's thread; it must not draw or touch the window.
void SetDisplayLostHandler(void (*handler)());
void SetWindowLostHandler(void (*handler)());
// Whether the game's window was destroyed from outside.
bool WindowLost();

} // namespace plat
