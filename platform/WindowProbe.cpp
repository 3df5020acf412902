#include "platform/WindowProbe.h"

#include "platform/RecordingRenderer.h"
#include "platform/RendererContext.h"
#include "platform/SdlRendererState.h"

#include <SDL.h>

namespace plat::detail {

void ResizeWindowFromOutside(int width, int height) {
	if (SdlRenderer::State* s = LiveSdlState(); s && s->window) SDL_SetWindowSize(s->window, width, height);
}

// SDL's OpenGL renderer keeps its context current on the thread that presents, and so does the GL texture SDL would
// show a window surface through.
bool ShownThroughOpenGl() {
	SdlRenderer::State* s = LiveSdlState();
	return s && s->window && SDL_GL_GetCurrentContext() != nullptr;
}

// SDL finds no OpenGL function before a library is loaded.
bool OpenGlLoaded() {
	return SDL_GL_GetProcAddress("glGetString") != nullptr;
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

PixmapPtr ShownIcon() {
	if (CurrentRecording()) return GraphicsOpen() ? Gfx().icon : nullptr;
	SdlRenderer::State* s = LiveSdlState();
	return s && s->window ? s->icon : nullptr;
}

} // namespace plat::detail
