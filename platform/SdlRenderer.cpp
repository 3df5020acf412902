#include "platform/SdlRenderer.h"

#include "platform/Clock.h"
#include "platform/DisplayLoss.h"
#include "platform/DisplayLossGuard.h"
#include "platform/HeldKeys.h"
#include "platform/RendererChoice.h"
#include "platform/SdlContext.h"
#include "platform/SdlRendererState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

uint64_t gNextGeneration = 1;
SdlRenderer* gLive = nullptr;
SdlRenderer::State* gLiveState = nullptr;
uint64_t gLiveGeneration = 0;
RendererKind gPreferred = RendererKind::Best;

int FindRenderDriver(const char* name) {
	const int count = SDL_GetNumRenderDrivers();
	for (int i = 0; i < count; ++i) {
		SDL_RendererInfo info;
		if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
	}
	return -1;
}

// The accelerated OpenGL renderer when it can be had (also headless, through EGL), else the software one.
SDL_Renderer* CreateRenderer(SDL_Window* window, RendererKind kind) {
	if (kind != RendererKind::SdlSoftware) {
		const int gl = FindRenderDriver("opengl");
		if (gl >= 0) {
			if (SDL_Renderer* r = SDL_CreateRenderer(window, gl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
				return r;
		}
		if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
			return r;
	}
	return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether the renderer's OpenGL is itself drawn by the CPU (Mesa's software drivers): a 3D pipeline run pixel by pixel
// in software, several times slower at 2D blending than our own rasteriser.
bool DrawnByCpu(SDL_Renderer* renderer) {
	SDL_RendererInfo info;
	if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return false;
	using GetString = const unsigned char* (*)(unsigned);
	const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
	constexpr unsigned kGlRenderer = 0x1F01;
	const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
	if (!name) return false;
	for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
		if (std::strstr(name, cpu)) return true;
	return false;
}

// Draws into the window's own surface, which SDL copies to the screen without a GL.
bool OpenRaster(SdlRenderer::State& s) {
	if (!SDL_GetWindowSurface(s.window)) return false;
	s.raster = true;
	// A thread a core, drawing while the game thread works on the next frame; the game thread joins them when it
	// comes to show the frame.
	s.workers = std::make_unique<soft::Workers>(soft::UsableCores());
	return true;
}

// Until the presented frame is drawn whole.
void FinishDrawing(SdlRenderer::State& s) {
	s.drawing->Finish();
}

// The screen's pixels, sized to the window's. The frame finished at the old size stays in them, as much as fits, so
// that a window resized from outside shows it until the next frame, drawn at the new size, is ready, instead of a
// black one.
void FitScreen(SdlRenderer::State& s) {
	int w = 0, h = 0;
	SDL_GetWindowSizeInPixels(s.window, &w, &h);
	if (w == s.screenW && h == s.screenH) return;
	FinishDrawing(s);
	w = std::max(w, 0);
	h = std::max(h, 0);
	std::vector<uint32_t> fitted(static_cast<size_t>(w) * h, 0xFF000000u);
	const int keptW = std::min(w, s.screenW), keptH = std::min(h, s.screenH);
	for (int y = 0; y < keptH; ++y)
		std::memcpy(fitted.data() + static_cast<size_t>(y) * w, s.screen.data() + static_cast<size_t>(y) * s.screenW,
		            static_cast<size_t>(keptW) * 4);
	s.screen = std::move(fitted);
	s.screenW = w;
	s.screenH = h;
}

soft::Canvas CurrentCanvas(SdlRenderer::State& s) {
	if (s.target) {
		Pixmap& p = s.target->frames[0];
		return {p.pixels.data(), p.width, p.height};
	}
	FitScreen(s);
	return {s.screen.data(), s.screenW, s.screenH};
}

// Everything drawn so far, in the canvas now: before it is read or changed for another.
void DrawPending(SdlRenderer::State& s) {
	FinishDrawing(s);
	if (!s.pending->Empty()) s.pending->Draw(CurrentCanvas(s), s.workers.get());
}

void ShowScreen(SdlRenderer::State& s) {
	FitScreen(s);
	SDL_Surface* surface = SDL_GetWindowSurface(s.window);
	if (!surface) return;
	const int w = std::min(surface->w, s.screenW), h = std::min(surface->h, s.screenH);
	if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
	const Uint32 format = surface->format->format;
	if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
		// The same layout (the second ignores the top byte): row copies.
		for (int y = 0; y < h; ++y)
			std::memcpy(static_cast<char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
			            s.screen.data() + static_cast<size_t>(y) * s.screenW, static_cast<size_t>(w) * 4);
	} else {
		SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, s.screen.data(), s.screenW * 4, format, surface->pixels,
		                  surface->pitch);
	}
	if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
	SDL_UpdateWindowSurface(s.window);
}

// Runs before SDL's own shutdown (registered after the subsystem started), so the renderer and its textures are
// destroyed while SDL still knows them.
void CloseAtExit() {
	detail::ForgetReleasedPixels();
	if (gLive) gLive->Close();
}

bool OpenFullScreen(SDL_Window* window, const WindowSpec& spec) {
	const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
	// At the desktop's own size the desktop's mode is kept as it is: the display is not switched, so nothing has to
	// set it back when the game ends or its window is lost.
	SDL_DisplayMode desktop{};
	if (SDL_GetDesktopDisplayMode(display, &desktop) == 0 && desktop.w == spec.width && desktop.h == spec.height)
		return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
	SDL_DisplayMode wanted{};
	wanted.w = spec.width;
	wanted.h = spec.height;
	wanted.refresh_rate = spec.hertz;
	SDL_DisplayMode closest{};
	if (!SDL_GetClosestDisplayMode(display, &wanted, &closest)) return false;
	if (closest.w != spec.width || closest.h != spec.height) return false;
	return SDL_SetWindowDisplayMode(window, &closest) == 0 &&
	       SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
}

} // namespace

namespace detail {
uint64_t LiveSdlGeneration() {
	return gLiveGeneration;
}
SdlRenderer* LiveSdlRenderer() {
	return gLive;
}
SdlRenderer::State* LiveSdlState() {
	return gLiveState;
}
void PreferRenderer(RendererKind kind) {
	gPreferred = kind;
}

// Whether every quad of the part shows its texels one to one on whole output pixels: axis-aligned, unscaled and
// unturned, its corners on the pixel grid. Each pixel centre then falls on a texel centre, where linear filtering
// gives the texel itself, so the cheaper nearest sampling draws the very same pixels (a software renderer spends
// much of a frame on filtering). Parts that are not quads of four corners are left filtered.
bool TexelsOnPixels(const Mesh& mesh, const MeshPart& part, int texW, int texH) {
	constexpr float slack = 1e-3f;
	auto whole = [](float v) { return std::fabs(v - std::round(v)) < slack; };
	if (part.indexCount % 6 != 0) return false;
	for (int q = part.firstIndex; q < part.firstIndex + part.indexCount; q += 6) {
		const int* i = &mesh.indices[static_cast<size_t>(q)];
		if (i[3] != i[0] || i[4] != i[2]) return false;
		const Vertex& a = mesh.vertices[static_cast<size_t>(i[0])];
		const Vertex& b = mesh.vertices[static_cast<size_t>(i[1])];
		const Vertex& c = mesh.vertices[static_cast<size_t>(i[2])];
		const Vertex& d = mesh.vertices[static_cast<size_t>(i[5])];
		// a-b runs along x and a-d along y, with u and v following them at one texel a pixel.
		if (a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x) return false;
		if (a.v != b.v || b.u != c.u || c.v != d.v || d.u != a.u) return false;
		if (std::fabs((b.x - a.x) - (b.u - a.u) * texW) > slack || std::fabs((d.y - a.y) - (d.v - a.v) * texH) > slack)
			return false;
		if (!whole(a.x) || !whole(a.y) || !whole(c.x) || !whole(c.y) || !whole(a.u * texW) || !whole(a.v * texH))
			return false;
	}
	return true;
}
} // namespace detail

SdlRenderer::SdlRenderer() : s_(std::make_unique<State>()) {}

SdlRenderer::~SdlRenderer() {
	Close();
}

bool SdlRenderer::Open(const WindowSpec& spec) {
	Close();
	if (spec.width <= 0 || spec.height <= 0) return false;
	if (!detail::EnsureSdlSubsystem(SDL_INIT_VIDEO)) return false;
	// A window surface (the rasteriser's, SDL's software renderer's) is copied to the screen as it is, never through
	// an OpenGL texture, which SDL would otherwise do: frames drawn by the CPU must show where the OpenGL driver is
	// what fails. SDL settles this once, at the first surface it makes, for every later window.
	SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
	static const bool closesAtExit = std::atexit(CloseAtExit) == 0;
	(void)closesAtExit;
	// A kind forced by a test comes before the one the environment asks for.
	const RendererKind asked = detail::RendererFromEnvironment();
	const RendererKind kind = gPreferred != RendererKind::Best ? gPreferred : asked;
	// Only a choice that may draw through OpenGL loads its library: the rasteriser and SDL's software renderer, asked
	// for by name, never start the OpenGL driver. Once loaded, SDL would unload it with the last window that used it,
	// and the display driver it pulled in with it, to be loaded again on every reopen (and leaving the driver's own
	// allocations unattributable to leak checkers): one reference held for the life of the process keeps both.
	const bool mayUseGl = kind == RendererKind::Best || kind == RendererKind::SdlOpenGl;
	static bool glHeld = false;
	if (mayUseGl && !glHeld) glHeld = SDL_GL_LoadLibrary(nullptr) == 0;
	Uint32 flags = SDL_WINDOW_HIDDEN;
	if (mayUseGl) flags |= SDL_WINDOW_OPENGL;
	detail::AskForColourOnlyGl();
	if (spec.flags & GRAPHICS_BORDERLESS) flags |= SDL_WINDOW_BORDERLESS;
	s_->window = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, spec.width,
	                              spec.height, flags);
	if (!s_->window) return false;
	SetIcon(spec.icon);
	detail::GuardAgainstDisplayLoss(s_->window);
	if (spec.depth != 0 && !OpenFullScreen(s_->window, spec)) {
		Close();
		return false;
	}
	if (kind != RendererKind::Raster) s_->renderer = CreateRenderer(s_->window, kind);
	if (s_->renderer && kind == RendererKind::Best && DrawnByCpu(s_->renderer)) {
		SDL_DestroyRenderer(s_->renderer);
		s_->renderer = nullptr;
		if (!OpenRaster(*s_)) s_->renderer = CreateRenderer(s_->window, kind);
	} else if (kind == RendererKind::Raster) {
		OpenRaster(*s_);
	}
	if (!IsOpen()) {
		Close();
		return false;
	}
	// The sixth blend mode: source x destination + destination x source. Renderers that cannot do it (the software
	// one) say so below, and PlanFor falls back.
	s_->mul2x = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDOPERATION_ADD,
	                                       SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
	s_->vsync = -1;
	s_->pacer.Reset();
	s_->generation = gNextGeneration++;
	s_->clipKnown = false;
	gLive = this;
	gLiveState = s_.get();
	gLiveGeneration = s_->generation;
	SDL_ShowWindow(s_->window);
	detail::DecodePicturesRedFirst(!s_->raster);
	if (s_->raster) {
		s_->accelerated = false;
		s_->glFlush = nullptr;
		// Every blend is ours, the doubling multiply included.
		s_->customBlend = true;
		FitScreen(*s_);
		return true;
	}
	SDL_RendererInfo info;
	const bool known = SDL_GetRendererInfo(s_->renderer, &info) == 0;
	s_->accelerated = known && (info.flags & SDL_RENDERER_ACCELERATED);
	s_->glFlush = known && std::strcmp(info.name, "opengl") == 0
	                  ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))
	                  : nullptr;
	s_->customBlend = SDL_SetRenderDrawBlendMode(s_->renderer, s_->mul2x) == 0;
	SDL_SetRenderDrawBlendMode(s_->renderer, SDL_BLENDMODE_BLEND);
	SDL_SetRenderDrawColor(s_->renderer, 0, 0, 0, 255);
	SDL_RenderClear(s_->renderer);
	return true;
}

void SdlRenderer::Close() {
	// A window destroyed from outside takes no more calls, nor does its renderer: the library would ask the display
	// about the window and wait for answers that never come. The process is ending; what they hold goes with it.
	if (s_->window && WindowLost()) {
		s_->renderer = nullptr;
		s_->window = nullptr;
	}
	detail::ForgetGuardedWindow();
	if (s_->raster) {
		FinishDrawing(*s_);
		if (s_->target) SetTarget(nullptr);
		s_->pending->Discard();
		detail::RestoreReleasedPixels();
		s_->raster = false;
		s_->workers.reset();
		s_->screen = {};
		s_->screenW = s_->screenH = 0;
	}
	if (s_->renderer) {
		Flush();
		if (s_->target) SetTarget(nullptr);
		detail::RestoreReleasedPixels();
		// Textures go with the renderer; the images' caches see the generation change and forget them.
		SDL_DestroyRenderer(s_->renderer);
		s_->renderer = nullptr;
		s_->glFlush = nullptr;
	}
	if (s_->window) {
		detail::CarryHeldKeys(s_->window);
		SDL_DestroyWindow(s_->window);
		s_->window = nullptr;
		s_->icon = nullptr;
	}
	if (gLive == this) {
		gLive = nullptr;
		gLiveState = nullptr;
		gLiveGeneration = 0;
	}
	s_->vertices.clear();
	s_->indices.clear();
	s_->batchTexture = nullptr;
	s_->target = nullptr;
}

bool SdlRenderer::IsOpen() const {
	return s_->renderer != nullptr || s_->raster;
}
SDL_Window* SdlRenderer::Window() const {
	return s_->window;
}
void SdlRenderer::SetIcon(const PixmapPtr& icon) {
	if (!s_->window || !icon || icon->width <= 0 || icon->height <= 0) return;
	// SDL copies the pixels into the window's own icon, so the surface only lends them for the call.
	SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
	    const_cast<uint32_t*>(icon->pixels.data()), icon->width, icon->height, 32, icon->width * 4,
	    icon->redFirst ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888);
	if (!surface) return;
	SDL_SetWindowIcon(s_->window, surface);
	SDL_FreeSurface(surface);
	s_->icon = icon;
}
bool SdlRenderer::Accelerated() const {
	return s_->accelerated;
}
bool SdlRenderer::CustomBlendSupported() const {
	return s_->customBlend;
}
const char* SdlRenderer::Name() const {
	return s_->raster ? "raster" : s_->accelerated ? "sdl-opengl" : "sdl-software";
}

namespace {
SDL_Point OutputSize(const SdlRenderer::State& s) {
	SDL_Point size{0, 0};
	if (s.raster)
		SDL_GetWindowSizeInPixels(s.window, &size.x, &size.y);
	else if (s.renderer)
		SDL_GetRendererOutputSize(s.renderer, &size.x, &size.y);
	return size;
}
} // namespace

int SdlRenderer::OutputWidth() const {
	return OutputSize(*s_).x;
}

int SdlRenderer::OutputHeight() const {
	return OutputSize(*s_).y;
}

void SdlRenderer::Flush() {
	State& s = *s_;
	if (s.indices.empty() || !s.renderer) {
		s.vertices.clear();
		s.indices.clear();
		return;
	}
	if (!s.clipKnown || !(s.appliedClip == s.batchClip)) {
		const SDL_Rect rect{s.batchClip.x, s.batchClip.y, s.batchClip.w, s.batchClip.h};
		SDL_RenderSetClipRect(s.renderer, &rect);
		s.appliedClip = s.batchClip;
		s.clipKnown = true;
	}
	if (s.batchTexture) {
		SDL_ScaleMode scale = s.batchScale;
		if (SDL_GetTextureScaleMode(s.batchTexture, &scale) == 0 && scale != s.batchScale) {
			// The filter is the texture's, set at once: what SDL may still hold of the texture goes out first.
			SDL_RenderFlush(s.renderer);
			SDL_SetTextureScaleMode(s.batchTexture, s.batchScale);
		}
		SDL_SetTextureBlendMode(s.batchTexture, s.batchBlend);
	} else
		SDL_SetRenderDrawBlendMode(s.renderer, s.batchBlend);
	SDL_RenderGeometry(s.renderer, s.batchTexture, s.vertices.data(), static_cast<int>(s.vertices.size()),
	                   s.indices.data(), static_cast<int>(s.indices.size()));
	s.vertices.clear();
	s.indices.clear();
}

namespace {

// How each of the game's six modes is drawn: SDL's blend mode, the texture variant and the vertex colour.
//  - MASKBLEND: the mask variant (alpha 0 or 255) blended, drawn opaque; a draw alpha under one half fails the test.
//  - SOLIDBLEND: no blending, source replaces destination.
//  - ALPHABLEND: source over destination by alpha.
//  - LIGHTBLEND: additive, weighted by alpha.
//  - SHADEBLEND: multiply, weighted by alpha (the premultiplied variant and colour), so that the transparent parts of
//    a picture and a low draw alpha leave the screen alone.
//  - MUL2XBLEND: 2 x source x destination, on the neutral variant (transparent pixels count as middle grey). The blend
//    has no alpha term, so the draw alpha does not weaken it and the draw colour tints the whole quad. Where the
//    renderer refuses the custom mode (the software renderer) it falls back to SHADEBLEND's multiply: the darkening
//    half of the effect survives, the brightening half (source above middle grey) is lost.
struct BlendPlan {
	SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
	TextureVariant variant = TextureVariant::Plain;
	bool premultiplyColor = false;
	bool opaque = false;
	// Whether a texel of alpha 0 leaves the screen exactly as it was: not so where the source replaces the screen,
	// nor in the doubling multiply, whose transparent texels are middle grey.
	bool clearTexelsKeepScreen = true;
};

BlendPlan PlanFor(const SdlRenderer::State& s, int blend) {
	switch (blend) {
	case MASKBLEND:
		return BlendPlan{SDL_BLENDMODE_BLEND, TextureVariant::Mask, false, true};
	case SOLIDBLEND:
		return BlendPlan{SDL_BLENDMODE_NONE, TextureVariant::Plain, false, false, false};
	case LIGHTBLEND:
		return BlendPlan{SDL_BLENDMODE_ADD, TextureVariant::Plain, false, false};
	case SHADEBLEND:
		return BlendPlan{SDL_BLENDMODE_MUL, TextureVariant::Premultiplied, true, false};
	case MUL2XBLEND:
		if (s.customBlend) return BlendPlan{s.mul2x, TextureVariant::Neutral, false, true, false};
		return BlendPlan{SDL_BLENDMODE_MUL, TextureVariant::Premultiplied, true, false};
	default:
		return BlendPlan{SDL_BLENDMODE_BLEND, TextureVariant::Plain, false, false};
	}
}

// A quad drawn one texel to a pixel, cut down to the texels in the box: each corner outside it moves in by as many
// whole pixels as texels. False when nothing of the quad is left. The pixels it still covers sample the same texels
// as before, and the ones it gave up would only have met transparent texels.
bool TrimQuad(std::array<Vertex, 4>& corners, const TexelBox& box, int texW, int texH) {
	float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
	for (Vertex& v : corners) {
		const float u = std::round(v.u * texW), t = std::round(v.v * texH);
		const float cu = std::clamp(u, static_cast<float>(box.x0), static_cast<float>(box.x1));
		const float ct = std::clamp(t, static_cast<float>(box.y0), static_cast<float>(box.y1));
		if (cu != u) {
			v.x += cu - u;
			v.u = cu / texW;
		}
		if (ct != t) {
			v.y += ct - t;
			v.v = ct / texH;
		}
		lo[0] = std::min(lo[0], cu), hi[0] = std::max(hi[0], cu);
		lo[1] = std::min(lo[1], ct), hi[1] = std::max(hi[1], ct);
	}
	return hi[0] > lo[0] && hi[1] > lo[1];
}

soft::Blend RasterBlend(const SdlRenderer::State& s, SDL_BlendMode mode) {
	if (mode == SDL_BLENDMODE_NONE) return soft::Blend::Replace;
	if (mode == SDL_BLENDMODE_ADD) return soft::Blend::Add;
	if (mode == SDL_BLENDMODE_MUL) return soft::Blend::Multiply;
	if (mode == s.mul2x) return soft::Blend::Multiply2x;
	return soft::Blend::Over;
}

SDL_Color VertexColor(const DrawState& state, const BlendPlan& plan) {
	const float alpha = plan.opaque ? 1.0f : state.alpha;
	const float weight = plan.premultiplyColor ? alpha : 1.0f;
	auto channel = [](float v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); };
	return SDL_Color{channel(state.red * weight), channel(state.green * weight), channel(state.blue * weight),
	                 channel(alpha * 255)};
}

} // namespace

void SdlRenderer::Draw(const DrawCall& call, const Mesh& mesh) {
	State& s = *s_;
	if (!IsOpen() || call.clip.w <= 0 || call.clip.h <= 0) return;
	if (call.state.blend == MASKBLEND && call.state.alpha < 0.5f) return; // fails the alpha test everywhere
	// Blends weighted by the draw alpha leave the screen as it was at alpha 0 (fades and dimming layers that have
	// gone out): not drawn at all, since a software renderer would still spend the whole area on them.
	if (call.state.alpha <= 0 &&
	    (call.state.blend == ALPHABLEND || call.state.blend == LIGHTBLEND || call.state.blend == SHADEBLEND))
		return;
	// A clear of the whole output is the renderer's own clear, which costs next to nothing, instead of a quad over
	// every pixel; SDL's clear ignores the clip, so a clear of part of the output stays a quad.
	if (call.kind == DrawKind::Clear && call.clip.x == 0 && call.clip.y == 0 && call.clip.w == OutputWidth() &&
	    call.clip.h == OutputHeight()) {
		if (s.raster) {
			// Nothing drawn before it can show: the clear is then drawn as the quad over everything it is.
			s.pending->Discard();
		} else {
			Flush();
			SDL_SetRenderDrawColor(s.renderer, static_cast<Uint8>(call.state.red), static_cast<Uint8>(call.state.green),
			                       static_cast<Uint8>(call.state.blue), 255);
			SDL_RenderClear(s.renderer);
			return;
		}
	}
	const BlendPlan plan = PlanFor(s, call.state.blend);
	const SDL_Color color = VertexColor(call.state, plan);
	const SDL_BlendMode blend = plan.mode;
	const TextureVariant variant = plan.variant;
	const uint32_t rasterColour =
	    (uint32_t(color.a) << 24) | (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
	for (const MeshPart& part : mesh.parts) {
		if (part.indexCount <= 0) continue;
		SDL_Texture* texture = nullptr;
		soft::TexelsPtr texels;
		bool oneToOne = false;
		SDL_ScaleMode scale = SDL_ScaleModeNearest;
		// A single quad drawn one texel to a pixel is cut down to its frame's texels that have any alpha, where the
		// blend leaves the screen alone under the others: the transparent margins of a large picture (a duel's
		// fighter fills about a sixth of his) would otherwise cost the renderer as much as what shows.
		std::array<Vertex, 4> trimmed;
		bool trim = false;
		if (part.frame >= 0) {
			if (!call.image) continue;
			const Image& image = *call.image;
			if (s.raster)
				texels = detail::RasterTexelsFor(s, image, part.frame, variant);
			else
				texture = detail::SdlTextureFor(s, image, part.frame, variant);
			if (!texture && !texels) continue;
			oneToOne = detail::TexelsOnPixels(mesh, part, image.width, image.height);
			if ((image.flags & FILTEREDIMAGE) && !oneToOne) scale = SDL_ScaleModeLinear;
			if (oneToOne && plan.clearTexelsKeepScreen && part.indexCount == 6) {
				const TexelBox box = detail::ContentOf(image, part.frame);
				if (box.x0 > 0 || box.y0 > 0 || box.x1 < image.width || box.y1 < image.height) {
					// The quad's corners as TexelsOnPixels found them: its triangles are (0, 1, 2) and (0, 2, 5).
					const int* quad = &mesh.indices[static_cast<size_t>(part.firstIndex)];
					for (int k : {0, 1, 2, 5})
						trimmed[k == 5 ? 3 : static_cast<size_t>(k)] = mesh.vertices[static_cast<size_t>(quad[k])];
					if (!TrimQuad(trimmed, box, image.width, image.height)) continue;
					trim = true;
				}
			}
		}
		if (s.raster) {
			static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
			const bool linear = scale == SDL_ScaleModeLinear;
			if (trim)
				s.pending->Add(texels, linear, RasterBlend(s, blend), rasterColour, call.clip, trimmed.data(), kQuad, 6,
				               false);
			else
				s.pending->Add(texels, linear, RasterBlend(s, blend), rasterColour, call.clip, mesh.vertices.data(),
				               &mesh.indices[static_cast<size_t>(part.firstIndex)], part.indexCount, !oneToOne);
			continue;
		}
		if (texture != s.batchTexture || blend != s.batchBlend || scale != s.batchScale ||
		    !(call.clip == s.batchClip)) {
			Flush();
			s.batchTexture = texture;
			s.batchBlend = blend;
			s.batchScale = scale;
			s.batchClip = call.clip;
		}
		if (trim) {
			const int base = static_cast<int>(s.vertices.size());
			for (const Vertex& v : trimmed)
				s.vertices.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, color, SDL_FPoint{v.u, v.v}});
			for (int k : {0, 1, 2, 0, 2, 3})
				s.indices.push_back(base + k);
			continue;
		}
		// Copy the part's vertices into the batch and renumber its indices after them.
		const auto first = mesh.indices.begin() + part.firstIndex;
		const auto last = first + part.indexCount;
		const int lo = *std::min_element(first, last), hi = *std::max_element(first, last);
		const int base = static_cast<int>(s.vertices.size()) - lo;
		for (int i = lo; i <= hi; ++i) {
			const Vertex& v = mesh.vertices[static_cast<size_t>(i)];
			s.vertices.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, color, SDL_FPoint{v.u, v.v}});
		}
		for (auto it = first; it != last; ++it)
			s.indices.push_back(*it + base);
	}
}

void SdlRenderer::Present(int sync) {
	State& s = *s_;
	if (!IsOpen() || WindowLost()) return;
	const int want = sync == 0 ? 0 : 1;
	if (s.raster) {
		if (s.target) {
			DrawPending(s);
		} else {
			// The frame before is shown once drawn whole; this one is drawn while the game goes on.
			FinishDrawing(s);
			ShowScreen(s);
			std::swap(s.pending, s.drawing);
			s.drawing->Start(CurrentCanvas(s), s.workers.get());
		}
	} else {
		Flush();
		if (want != s.vsync) {
			SDL_RenderSetVSync(s.renderer, want);
			s.vsync = want;
		}
		SDL_RenderPresent(s.renderer);
		if (s.glFlush) s.glFlush();
	}
	if (want == 0) {
		s.pacer.Reset();
		return;
	}
	SDL_DisplayMode mode{};
	const int refresh = SDL_GetWindowDisplayMode(s.window, &mode) == 0 ? mode.refresh_rate : 0;
	WaitUntil(s.pacer.AfterPresent(FramePacer::Clock::now(), refresh));
}

PixmapPtr SdlRenderer::ReadPixels(int x, int y, int w, int h) {
	State& s = *s_;
	if (!IsOpen()) return nullptr;
	if (s.raster) return ReadRaster(x, y, w, h);
	Flush();
	const int x0 = std::clamp(x, 0, OutputWidth()), y0 = std::clamp(y, 0, OutputHeight());
	const int x1 = std::clamp(x + w, 0, OutputWidth()), y1 = std::clamp(y + h, 0, OutputHeight());
	if (x1 <= x0 || y1 <= y0) return nullptr;
	auto pixmap = std::make_shared<Pixmap>(x1 - x0, y1 - y0);
	const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
	if (SDL_RenderReadPixels(s.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, pixmap->pixels.data(), pixmap->width * 4) !=
	    0)
		return nullptr;
	// The screen has no transparency: whatever alpha the window's buffer kept is not part of the picture.
	if (!s.target)
		for (uint32_t& p : pixmap->pixels)
			p |= 0xFF000000u;
	return pixmap;
}

PixmapPtr SdlRenderer::ReadRaster(int x, int y, int w, int h) {
	State& s = *s_;
	DrawPending(s);
	const soft::Canvas canvas = CurrentCanvas(s);
	const int x0 = std::clamp(x, 0, canvas.width), y0 = std::clamp(y, 0, canvas.height);
	const int x1 = std::clamp(x + w, 0, canvas.width), y1 = std::clamp(y + h, 0, canvas.height);
	if (x1 <= x0 || y1 <= y0) return nullptr;
	auto pixmap = std::make_shared<Pixmap>(x1 - x0, y1 - y0);
	for (int row = y0; row < y1; ++row)
		std::memcpy(&pixmap->pixels[static_cast<size_t>(row - y0) * pixmap->width],
		            canvas.pixels + static_cast<size_t>(row) * canvas.width + x0, static_cast<size_t>(x1 - x0) * 4);
	if (!s.target)
		for (uint32_t& p : pixmap->pixels)
			p |= 0xFF000000u;
	return pixmap;
}

bool SdlRenderer::SetRasterTarget(Image* image) {
	State& s = *s_;
	DrawPending(s);
	if (s.target && s.target != image) {
		// Drawn straight into its pixels: the textures made from them before are out of date.
		++s.target->version;
		s.target = nullptr;
	}
	if (!image || image == s.target) return true;
	if (image->FrameCount() == 0) return false;
	detail::SdlTexturesOf(s, *image).rasterTarget = true;
	const Pixmap& pixels = FramePixels(*image, 0);
	if (pixels.width != image->width || pixels.height != image->height) return false;
	s.target = image;
	return true;
}

bool SdlRenderer::SupportsRenderTargets() const {
	return s_->raster || (s_->renderer && SDL_RenderTargetSupported(s_->renderer));
}

bool SdlRenderer::SetTarget(Image* image) {
	State& s = *s_;
	if (s.raster) return SetRasterTarget(image);
	if (!s.renderer) return false;
	Flush();
	if (s.target && s.target != image) {
		// What was drawn into the image becomes its pixels too, so it survives a reopen and collides as drawn.
		Image& done = *s.target;
		auto& textures = detail::SdlTexturesOf(s, done);
		const SDL_Rect rect{0, 0, done.width, done.height};
		if (SDL_RenderReadPixels(s.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, done.frames[0].pixels.data(),
		                         done.width * 4) == 0) {
			++done.version;
			SDL_Texture* kept = textures.target;
			textures.target = nullptr;
			textures.Destroy();
			textures.target = kept;
			textures.version = done.version;
		}
		s.target = nullptr;
	}
	if (!image) {
		SDL_SetRenderTarget(s.renderer, nullptr);
		s.clipKnown = false;
		return true;
	}
	if (image == s.target) return true;
	if (!SDL_RenderTargetSupported(s.renderer) || image->FrameCount() == 0) return false;
	auto& textures = detail::SdlTexturesOf(s, *image);
	if (!textures.target) {
		textures.target = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
		                                    image->width, image->height);
		if (!textures.target) return false;
		SDL_UpdateTexture(textures.target, nullptr, FramePixels(*image, 0).pixels.data(), image->width * 4);
		SDL_SetTextureScaleMode(textures.target, textures.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
	}
	if (SDL_SetRenderTarget(s.renderer, textures.target) != 0) return false;
	s.target = image;
	s.clipKnown = false;
	return true;
}

void SdlRenderer::Precache(const Image& image) {
	for (int f = 0; f < image.FrameCount(); ++f)
		if (s_->raster)
			detail::RasterTexelsFor(*s_, image, f, TextureVariant::Plain);
		else if (s_->renderer)
			detail::SdlTextureFor(*s_, image, f, TextureVariant::Plain);
}

} // namespace plat
