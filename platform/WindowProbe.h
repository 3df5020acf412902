#pragma once
// What the desktop does to the game's window and what it shows of it, for tests that check the window as a player
// sees it: a resize made from outside (by the window manager or the player dragging a border), and the pixels the
// window shows now, the frame last presented, as the rasteriser put them in the window's own surface.

#include "platform/Image.h"

namespace plat::detail {

// Resizes the open window, as the desktop would: the game learns of it only from the window's size.
void ResizeWindowFromOutside(int width, int height);
// The pixels the window shows (0xAARRGGBB), where the rasteriser draws it; null where a GL draws it, or none is open.
PixmapPtr ShownPixels();

} // namespace plat::detail
