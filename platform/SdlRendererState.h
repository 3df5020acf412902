#pragma once
// Internal to the SDL backend: its SDL objects, the pending batch and the per-image texture cache.

#include "platform/FramePacer.h"
#include "platform/SdlRenderer.h"
#include "platform/SoftRaster.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace plat {

// Texels [x0, x1) x [y0, y1) of a frame.
struct TexelBox {
	int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The textures of one image for one renderer, kept in Image::backendData. Frames are made when first drawn; the
// other variants only for images drawn in the blend modes that need them.
struct SdlImageTextures {
	uint64_t generation = 0; // the renderer that made them; textures of a destroyed renderer are gone with it
	uint64_t version = 0;    // the image version they show
	bool filtered = false;
	int width = 0, height = 0;
	std::vector<SDL_Texture*> plain, mask, neutral, premultiplied;
	SDL_Texture* target = nullptr; // frame 0 once drawn into; it then stands for plain[0]
	// The same for our own rasteriser, which draws from texels in memory. An image it has drawn into keeps its
	// pixels (rasterTarget), as one with a target texture does.
	std::vector<soft::TexelsPtr> rasterPlain, rasterMask, rasterNeutral, rasterPremultiplied;
	bool rasterTarget = false;
	// The image these belong to (it owns them), and which of its frames gave their pixels up to the plain texture.
	const Image* owner = nullptr;
	std::vector<char> released;
	// Per frame, the box around every texel with any alpha, found when a texture of the frame is made from its
	// pixels (none for a frame whose textures are not made yet).
	std::vector<std::optional<TexelBox>> content;
	~SdlImageTextures();
	// Brings back the released pixels of every frame while the textures still hold them.
	void RestoreAll();
	void Destroy();
};

enum class TextureVariant { Plain, Mask, Neutral, Premultiplied };

struct SdlRenderer::State {
	SDL_Window* window = nullptr;
	PixmapPtr icon; // the picture given to the window as its icon
	SDL_Renderer* renderer = nullptr;
	uint64_t generation = 0;
	bool accelerated = false;
	bool customBlend = false;
	SDL_BlendMode mul2x = SDL_BLENDMODE_NONE;
	int vsync = -1; // as last set on the renderer, -1 unknown
	// The GL driver's glFlush when the renderer draws through OpenGL, else null. A present that swaps nothing (a
	// headless window) leaves the frame's drawing queued in the driver, where a software GL keeps piling up one
	// frame's commands after another until its queue is full; flushing at present has it draw each frame and let
	// its commands go.
	void (*glFlush)() = nullptr;
	FramePacer pacer;
	Image* target = nullptr;

	// Our own rasteriser in place of SDL's renderer (raster true, renderer null): where the only OpenGL is itself
	// drawn by the CPU, a frame is recorded, drawn into `screen` by every core and copied to the window's surface.
	// A presented frame is drawn by the workers while the game goes on with the next (drawing), and shown at the
	// next present, when the game thread helps finish it.
	bool raster = false;
	std::vector<uint32_t> screen;
	int screenW = 0, screenH = 0;
	std::unique_ptr<soft::Frame> pending = std::make_unique<soft::Frame>();
	std::unique_ptr<soft::Frame> drawing = std::make_unique<soft::Frame>();
	std::unique_ptr<soft::Workers> workers;

	// The pending batch: everything in it shares texture, blend mode and clip.
	SDL_Texture* batchTexture = nullptr;
	SDL_BlendMode batchBlend = SDL_BLENDMODE_NONE;
	SDL_ScaleMode batchScale = SDL_ScaleModeNearest;
	ClipRect batchClip;
	std::vector<SDL_Vertex> vertices;
	std::vector<int> indices;
	bool clipKnown = false; // whether appliedClip is what the renderer has
	ClipRect appliedClip;
};

namespace detail {
// The open SDL renderer's generation, 0 when none is open.
uint64_t LiveSdlGeneration();
SdlRenderer* LiveSdlRenderer();
// The texture of the frame for drawing in that variant, made or remade as needed; null when it cannot be made.
SDL_Texture* SdlTextureFor(SdlRenderer::State& s, const Image& image, int frame, TextureVariant variant);
// The same for our own rasteriser: the frame's texels in that variant.
soft::TexelsPtr RasterTexelsFor(SdlRenderer::State& s, const Image& image, int frame, TextureVariant variant);
SdlImageTextures& SdlTexturesOf(SdlRenderer::State& s, const Image& image);
// Before the renderer goes: every image's released pixels are read back from its textures, which go with it.
void RestoreReleasedPixels();
// At exit nothing will be drawn again, so the pixels are not worth reading back.
void ForgetReleasedPixels();
SdlRenderer::State* LiveSdlState();
// The texels of the frame that can change a pixel where a transparent texel leaves the screen as it was: the box
// found when its textures were made (call after SdlTextureFor), or the whole frame when none was (a render target, a
// frame not yet made).
TexelBox ContentOf(const Image& image, int frame);
// Whether every quad of the part shows its frame's texels one to one on whole output pixels, where nearest sampling
// draws the same pixels as linear filtering at less cost.
bool TexelsOnPixels(const Mesh& mesh, const MeshPart& part, int texW, int texH);
} // namespace detail

} // namespace plat
