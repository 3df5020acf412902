#include "platform/WindowProbe.h"

#include "platform/SdlRendererState.h"

#include <SDL.h>

namespace plat::detail {

void ResizeWindowFromOutside(int width, int height) {
	if (SdlRenderer::State* s = LiveSdlState(); s && s->window) SDL_SetWindowSize(s->window, width, height);
}

PixmapPtr ShownPixels() {
	SdlRenderer::State* s = LiveSdlState();
	if (!s || !s->raster || !s->window) return nullptr;
	SDL_Surface* surface = SDL_GetWindowSurface(s->window);
	if (!surface) return nullptr;
	auto pixmap = std::make_shared<Pixmap>(surface->w, surface->h);
	if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return nullptr;
	const int read = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
	                                   SDL_PIXELFORMAT_ARGB8888, pixmap->pixels.data(), surface->w * 4);
	if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
	return read == 0 ? pixmap : nullptr;
}

} // namespace plat::detail
