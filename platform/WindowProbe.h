#pragma once
// What the desktop does to the game's window and what it shows of it, for tests that check the window as a player
// sees it: a resize made from outside (by the window manager or the player dragging a border), and the pixels the
// window shows now, the frame last presented, as the rasteriser put them in the window's own surface, whether
// OpenGL has a part in it, and its icon.

#include "platform/Image.h"

namespace plat::detail {

// Resizes the open window, as the desktop would: the game learns of it only from the window's size.
void ResizeWindowFromOutside(int width, int height);
// Whether the open window's frames reach the screen through an OpenGL context: SDL's OpenGL renderer's do; the
// rasteriser's and SDL's software renderer's must not.
bool ShownThroughOpenGl();
// Whether the process has loaded an OpenGL library at all: a renderer asked for by name that draws without OpenGL must
// not, so that it works where the OpenGL driver itself fails.
bool OpenGlLoaded();
// The pixels the window shows (0xAARRGGBB), where the rasteriser draws it; null where a GL draws it, or none is open.
PixmapPtr ShownPixels();
// The icon the desktop shows for the open window: the picture given to it (on the recording backend, the one it
// would have been given); null when none was, or no display is open.
PixmapPtr ShownIcon();

} // namespace plat::detail
