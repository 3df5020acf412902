// The SDL backend's textures: one per frame and variant, made when first drawn and kept in the image.

#include "platform/SdlRendererState.h"

#include <vector>

namespace plat {

namespace {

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

void DestroyAll(std::vector<SDL_Texture*>& textures) {
	for (SDL_Texture*& t : textures)
		if (t) SDL_DestroyTexture(t);
	textures.clear();
}

} // namespace

SdlImageTextures::~SdlImageTextures() {
	Destroy();
}

void SdlImageTextures::Destroy() {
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
	std::vector<SDL_Texture*>& set = variant == TextureVariant::Mask            ? textures.mask
	                                 : variant == TextureVariant::Neutral       ? textures.neutral
	                                 : variant == TextureVariant::Premultiplied ? textures.premultiplied
	                                                                            : textures.plain;
	set.resize(static_cast<size_t>(image.FrameCount()), nullptr);
	SDL_Texture*& texture = set[static_cast<size_t>(frame)];
	if (texture) return texture;
	const Pixmap& pixmap = image.frames[static_cast<size_t>(frame)];
	if (pixmap.width != image.width || pixmap.height != image.height) return nullptr;
	texture =
	    SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
	if (!texture) return nullptr;
	SDL_SetTextureScaleMode(texture, textures.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
	const void* pixels = pixmap.pixels.data();
	std::vector<uint32_t> converted;
	if (variant == TextureVariant::Mask) {
		MakeMask(pixmap, converted);
		pixels = converted.data();
	} else if (variant == TextureVariant::Neutral) {
		MakeNeutral(pixmap, converted);
		pixels = converted.data();
	} else if (variant == TextureVariant::Premultiplied) {
		MakePremultiplied(pixmap, converted);
		pixels = converted.data();
	}
	SDL_UpdateTexture(texture, nullptr, pixels, image.width * 4);
	return texture;
}

} // namespace detail
} // namespace plat
