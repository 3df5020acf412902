#pragma once
// A display that goes away under the running game (the X server ends) cannot be talked to again: the process ends
// at once with status 1, after the game's own handler has written what it must. The usual way out would run the
// exit handlers, which close the window on the dead display and never return.

namespace plat {

// The handler runs on the game's thread when the display is found lost; it must not draw or touch the window.
void SetDisplayLostHandler(void (*handler)());

namespace detail {
// Called once the video subsystem is up: under X11, the connection's fatal-error handler becomes ours.
void GuardAgainstDisplayLoss();
} // namespace detail

} // namespace plat
