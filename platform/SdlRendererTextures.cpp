// The SDL backend's textures: one per frame and variant, made when first drawn and kept in the image.

#include "platform/SdlRendererState.h"

#include <algorithm>

#include <unordered_set>
#include <utility>
#include <vector>

namespace plat {

namespace {

// The images that released pixels to the live renderer's textures, to be read back before the renderer goes.
std::unordered_set<SdlImageTextures*> gReleased;

// Reads a texture back through a scratch render target. It is copied unblended, unfiltered and one texel a pixel, so
// the pixels come back exactly as they were uploaded.
bool ReadTexture(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h, Pixmap& out) {
	SDL_Texture* scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
	if (!scratch) return false;
	SDL_Texture* previous = SDL_GetRenderTarget(renderer);
	bool ok = SDL_SetRenderTarget(renderer, scratch) == 0;
	if (ok) {
		SDL_BlendMode blend = SDL_BLENDMODE_NONE;
		SDL_ScaleMode scale = SDL_ScaleModeNearest;
		SDL_GetTextureBlendMode(texture, &blend);
		SDL_GetTextureScaleMode(texture, &scale);
		SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
		SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
		Pixmap pixels(w, h);
		ok = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
		     SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.pixels.data(), w * 4) == 0;
		SDL_SetTextureBlendMode(texture, blend);
		SDL_SetTextureScaleMode(texture, scale);
		if (ok) out = std::move(pixels);
	}
	SDL_SetRenderTarget(renderer, previous);
	SDL_DestroyTexture(scratch);
	return ok;
}

// Pictures that are only drawn give their pixels up once the texture holds them: kept twice they would cost twice
// the memory (a software GL keeps its textures in the process too). Blank images, pixels changed by hand and render
// targets keep theirs, and so does everything on a renderer that could not read them back.
bool MayRelease(const SdlRenderer::State& s, const Image& image, const SdlImageTextures& textures) {
	if (!image.picture || (image.flags & DYNAMICIMAGE)) return false;
	if (s.raster) return !textures.rasterTarget;
	return !textures.target && SDL_RenderTargetSupported(s.renderer);
}

void Release(SdlImageTextures& textures, const Image& image, int frame) {
	textures.released.resize(textures.plain.size(), 0);
	image.frames[static_cast<size_t>(frame)] = Pixmap();
	textures.released[static_cast<size_t>(frame)] = 1;
	textures.owner = &image;
	gReleased.insert(&textures);
}

bool Restore(SdlRenderer::State& s, SdlImageTextures& textures, const Image& image, int frame) {
	const auto f = static_cast<size_t>(frame);
	if (f >= textures.released.size() || !textures.released[f]) return true;
	Pixmap pixels;
	if (s.raster) {
		if (f >= textures.rasterPlain.size() || !textures.rasterPlain[f]) return false;
		pixels.width = image.width;
		pixels.height = image.height;
		pixels.pixels = textures.rasterPlain[f]->pixels;
	} else {
		if (f >= textures.plain.size() || !textures.plain[f]) return false;
		// The pending batch may still draw with the texture whose blend and filter the read-back changes for a moment.
		if (SdlRenderer* live = detail::LiveSdlRenderer()) live->Flush();
		if (!ReadTexture(s.renderer, textures.plain[f], image.width, image.height, pixels)) return false;
		s.clipKnown = false; // switching targets resets the clip
	}
	image.frames[f] = std::move(pixels);
	textures.released[f] = 0;
	if (std::find(textures.released.begin(), textures.released.end(), 1) == textures.released.end())
		gReleased.erase(&textures);
	return true;
}

// The copy drawn in MASKBLEND: alpha tested at one half, so every pixel is either fully there or not at all.
void MakeMask(const Pixmap& frame, std::vector<uint32_t>& out) {
	out.resize(frame.pixels.size());
	for (size_t i = 0; i < out.size(); ++i) {
		const uint32_t p = frame.pixels[i];
		out[i] = (p >> 24) >= 128 ? (p | 0xFF000000u) : (p & 0x00FFFFFFu);
	}
}

// The copy drawn in MUL2XBLEND. That blend has no alpha term (result = 2 x source x destination), so a transparent
// pixel would darken the screen; here each pixel is mixed towards middle grey, which leaves the screen unchanged,
// by its transparency.
void MakeNeutral(const Pixmap& frame, std::vector<uint32_t>& out) {
	out.resize(frame.pixels.size());
	for (size_t i = 0; i < out.size(); ++i) {
		const uint32_t p = frame.pixels[i];
		const uint32_t a = p >> 24;
		auto mix = [a](uint32_t c) { return (128 * (255 - a) + c * a + 127) / 255; };
		out[i] = 0xFF000000u | (mix((p >> 16) & 255) << 16) | (mix((p >> 8) & 255) << 8) | mix(p & 255);
	}
}

// The copy drawn in SHADEBLEND: SDL's multiply (source x destination + destination x (1 - source alpha)) expects
// colour already weighted by alpha, so that a transparent pixel leaves the screen as it was.
void MakePremultiplied(const Pixmap& frame, std::vector<uint32_t>& out) {
	out.resize(frame.pixels.size());
	for (size_t i = 0; i < out.size(); ++i) {
		const uint32_t p = frame.pixels[i];
		const uint32_t a = p >> 24;
		auto weigh = [a](uint32_t c) { return (c * a + 127) / 255; };
		out[i] = (a << 24) | (weigh((p >> 16) & 255) << 16) | (weigh((p >> 8) & 255) << 8) | weigh(p & 255);
	}
}

// The blend modes' copy of a frame (in the usual order) into out; false for the plain variant, which is the frame.
bool MakeVariant(TextureVariant variant, const Pixmap& frame, std::vector<uint32_t>& out) {
	switch (variant) {
	case TextureVariant::Mask:
		MakeMask(frame, out);
		return true;
	case TextureVariant::Neutral:
		MakeNeutral(frame, out);
		return true;
	case TextureVariant::Premultiplied:
		MakePremultiplied(frame, out);
		return true;
	default:
		return false;
	}
}

// The set of a variant, among the GL textures or the rasteriser's texels.
template <typename T>
std::vector<T>& SetOf(TextureVariant variant, std::vector<T>& plain, std::vector<T>& mask, std::vector<T>& neutral,
                      std::vector<T>& premultiplied) {
	return variant == TextureVariant::Mask            ? mask
	       : variant == TextureVariant::Neutral       ? neutral
	       : variant == TextureVariant::Premultiplied ? premultiplied
	                                                  : plain;
}

// Below this many texels a frame is always drawn whole: trimming it would save the renderer too little to be worth
// the look at its pixels.
constexpr size_t kTrimmableTexels = 64 * 64;

// Whether any of the n pixels has alpha (the top byte in either channel order). One pass of ORs, which the compiler
// turns into wide ones: most of what is read is a transparent margin.
bool AnyAlpha(const uint32_t* pixels, int n) {
	uint32_t any = 0;
	for (int i = 0; i < n; ++i)
		any |= pixels[i];
	return (any >> 24) != 0;
}

// The box around the frame's texels that have any alpha; an empty box when none has. Only the transparent margins
// are read, so a picture that is opaque at its edges costs next to nothing.
TexelBox FindContent(const Pixmap& frame) {
	const int w = frame.width, h = frame.height;
	if (static_cast<size_t>(w) * h < kTrimmableTexels) return {0, 0, w, h};
	auto row = [&](int y) { return frame.pixels.data() + static_cast<size_t>(y) * w; };
	TexelBox box{w, 0, 0, 0};
	while (box.y0 < h && !AnyAlpha(row(box.y0), w))
		++box.y0;
	if (box.y0 == h) return {};
	box.y1 = h;
	while (!AnyAlpha(row(box.y1 - 1), w))
		--box.y1;
	for (int y = box.y0; y < box.y1; ++y) {
		const uint32_t* p = row(y);
		if (AnyAlpha(p, box.x0)) {
			int x = 0;
			while (p[x] >> 24 == 0)
				++x;
			box.x0 = x;
		}
		if (AnyAlpha(p + box.x1, w - box.x1)) {
			int x = w - 1;
			while (p[x] >> 24 == 0)
				--x;
			box.x1 = x + 1;
		}
	}
	return box;
}

void DestroyAll(std::vector<SDL_Texture*>& textures) {
	for (SDL_Texture*& t : textures)
		if (t) SDL_DestroyTexture(t);
	textures.clear();
}

} // namespace

SdlImageTextures::~SdlImageTextures() {
	gReleased.erase(this);
	Destroy();
}

void SdlImageTextures::RestoreAll() {
	SdlRenderer::State* s = detail::LiveSdlState();
	if (!owner || !s || generation != s->generation) return;
	for (size_t f = 0; f < released.size(); ++f)
		Restore(*s, *this, *owner, static_cast<int>(f));
}

void SdlImageTextures::Destroy() {
	// Whatever pixels were still released go with the textures: Close and a remake read them back first.
	released.clear();
	content.clear();
	gReleased.erase(this);
	// Draws still waiting for the rasteriser hold on to the texels they use.
	rasterPlain.clear();
	rasterMask.clear();
	rasterNeutral.clear();
	rasterPremultiplied.clear();
	if (generation == 0 || generation != detail::LiveSdlGeneration()) {
		// Made by a renderer that is gone: its textures went with it.
		plain.clear();
		mask.clear();
		neutral.clear();
		premultiplied.clear();
		target = nullptr;
		return;
	}
	// A texture may still sit in the pending batch.
	if (SdlRenderer* live = detail::LiveSdlRenderer()) live->Flush();
	DestroyAll(plain);
	DestroyAll(mask);
	DestroyAll(neutral);
	DestroyAll(premultiplied);
	if (target) SDL_DestroyTexture(target);
	target = nullptr;
}

namespace detail {

SdlImageTextures& SdlTexturesOf(SdlRenderer::State& s, const Image& image) {
	auto textures = std::static_pointer_cast<SdlImageTextures>(image.backendData);
	if (!textures) {
		textures = std::make_shared<SdlImageTextures>();
		image.backendData = textures;
	}
	const bool filtered = (image.flags & FILTEREDIMAGE) != 0;
	if (textures->generation != s.generation || textures->version != image.version || textures->width != image.width ||
	    textures->height != image.height || textures->filtered != filtered) {
		textures->RestoreAll(); // the textures to be remade are where released pixels live
		textures->Destroy();
		textures->generation = s.generation;
		textures->version = image.version;
		textures->width = image.width;
		textures->height = image.height;
		textures->filtered = filtered;
	}
	const auto frames = static_cast<size_t>(image.FrameCount());
	textures->plain.resize(frames, nullptr);
	return *textures;
}

SDL_Texture* SdlTextureFor(SdlRenderer::State& s, const Image& image, int frame, TextureVariant variant) {
	SdlImageTextures& textures = SdlTexturesOf(s, image);
	if (frame == 0 && textures.target && variant == TextureVariant::Plain) return textures.target;
	std::vector<SDL_Texture*>& set =
	    SetOf(variant, textures.plain, textures.mask, textures.neutral, textures.premultiplied);
	set.resize(static_cast<size_t>(image.FrameCount()), nullptr);
	SDL_Texture*& texture = set[static_cast<size_t>(frame)];
	if (texture) return texture;
	// A variant of a frame that gave its pixels up is made from them read back, then they are given up again.
	const bool wasReleased =
	    static_cast<size_t>(frame) < textures.released.size() && textures.released[static_cast<size_t>(frame)];
	if (wasReleased && !Restore(s, textures, image, frame)) return nullptr;
	Pixmap& pixmap = image.frames[static_cast<size_t>(frame)];
	if (pixmap.width != image.width || pixmap.height != image.height) return nullptr;
	textures.content.resize(static_cast<size_t>(image.FrameCount()));
	std::optional<TexelBox>& content = textures.content[static_cast<size_t>(frame)];
	if (!content) content = FindContent(pixmap);
	// The blend modes' copies are made from pixels in the usual order.
	if (variant != TextureVariant::Plain) pixmap.ToArgb();
	const bool release = wasReleased || (variant == TextureVariant::Plain && MayRelease(s, image, textures));
	uint32_t* pixels = pixmap.pixels.data();
	std::vector<uint32_t> converted;
	if (MakeVariant(variant, pixmap, converted)) pixels = converted.data();
	// The software GL keeps its textures red first: pixels handed over in that order are copied as they stand, while
	// the usual order would be converted texel by texel on the game thread. Pixels decoded red first (only a plain
	// frame's can be) go up as they are; pixels that are given up or were converted here are turned in place; kept
	// pixels in the usual order go up as they stand.
	const bool turn = !pixmap.redFirst && (pixels != pixmap.pixels.data() || release);
	const bool redFirst = pixmap.redFirst || turn;
	texture = SDL_CreateTexture(s.renderer, redFirst ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888,
	                            SDL_TEXTUREACCESS_STATIC, image.width, image.height);
	if (!texture) return nullptr;
	SDL_SetTextureScaleMode(texture, textures.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
	if (turn) SwapRedAndBlue(pixels, static_cast<size_t>(image.width) * image.height);
	SDL_UpdateTexture(texture, nullptr, pixels, image.width * 4);
	if (release)
		Release(textures, image, frame);
	else
		pixmap.ToArgb(); // kept pixels are read in the usual order
	return texture;
}

soft::TexelsPtr RasterTexelsFor(SdlRenderer::State& s, const Image& image, int frame, TextureVariant variant) {
	SdlImageTextures& textures = SdlTexturesOf(s, image);
	std::vector<soft::TexelsPtr>& set =
	    SetOf(variant, textures.rasterPlain, textures.rasterMask, textures.rasterNeutral, textures.rasterPremultiplied);
	const auto f = static_cast<size_t>(frame);
	set.resize(static_cast<size_t>(image.FrameCount()));
	if (set[f]) return set[f];
	const bool wasReleased = f < textures.released.size() && textures.released[f];
	if (wasReleased && !Restore(s, textures, image, frame)) return nullptr;
	Pixmap& pixmap = image.frames[f];
	if (pixmap.width != image.width || pixmap.height != image.height) return nullptr;
	pixmap.ToArgb();
	textures.content.resize(static_cast<size_t>(image.FrameCount()));
	if (!textures.content[f]) textures.content[f] = FindContent(pixmap);
	auto texels = std::make_shared<soft::Texels>();
	texels->width = image.width;
	texels->height = image.height;
	const bool release = wasReleased || (variant == TextureVariant::Plain && MayRelease(s, image, textures));
	if (!MakeVariant(variant, pixmap, texels->pixels)) {
		if (release)
			texels->pixels = std::move(pixmap.pixels); // a picture's pixels are its texels, not kept twice
		else
			texels->pixels = pixmap.pixels; // pixels that may change under draws still waiting keep their own copy
	}
	set[f] = texels;
	if (release) Release(textures, image, frame);
	return texels;
}

TexelBox ContentOf(const Image& image, int frame) {
	const auto* textures = static_cast<const SdlImageTextures*>(image.backendData.get());
	const auto f = static_cast<size_t>(frame);
	if (!textures || textures->target || f >= textures->content.size() || !textures->content[f])
		return {0, 0, image.width, image.height};
	return *textures->content[f];
}

void RestoreReleasedPixels() {
	const std::vector<SdlImageTextures*> all(gReleased.begin(), gReleased.end());
	for (SdlImageTextures* textures : all)
		textures->RestoreAll();
	gReleased.clear();
}

void ForgetReleasedPixels() {
	gReleased.clear();
}

} // namespace detail

const Pixmap& FramePixels(const Image& image, int frame) {
	static const Pixmap none;
	if (frame < 0 || frame >= image.FrameCount()) return none;
	auto* textures = static_cast<SdlImageTextures*>(image.backendData.get());
	SdlRenderer::State* s = detail::LiveSdlState();
	if (textures && s && textures->generation == s->generation) Restore(*s, *textures, image, frame);
	Pixmap& pixels = image.frames[static_cast<size_t>(frame)];
	pixels.ToArgb();
	return pixels;
}

} // namespace plat
