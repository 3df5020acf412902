#pragma once
// Images and pixmaps: pixels in memory, decoded from PNG or JPEG, cut into frames, and written back as PNG.
// An Image is what the game draws; the graphics backend keeps its own textures for it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// Pixels are 32-bit RGBA, stored as 0xAARRGGBB in row-major order without padding. A picture loaded from its file
// for a texture holds them red first instead (0xAABBGGRR, redFirst), the order the renderer keeps its textures in;
// such pixels are only handed to the renderer, or put in the usual order (ToArgb, FramePixels) before anything else
// reads them.
struct Pixmap {
	int width = 0;
	int height = 0;
	std::vector<uint32_t> pixels;
	bool redFirst = false;

	Pixmap() = default;
	Pixmap(int w, int h, uint32_t fill = 0);
	uint32_t Get(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
	void Set(int x, int y, uint32_t argb) { pixels[static_cast<size_t>(y) * width + x] = argb; }
	Pixmap Window(int x, int y, int w, int h) const; // a copy of a sub-rectangle, clipped to the pixmap
	void ToArgb();
};

// Exchanges the red and blue channels of each pixel, which turns either order into the other.
void SwapRedAndBlue(uint32_t* pixels, size_t count);
using PixmapPtr = std::shared_ptr<Pixmap>;

constexpr uint32_t ARGB(int a, int r, int g, int b) {
	return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

// PNG or JPEG, told apart by content, not by extension. The path is resolved like every data path
// (ResolvePath). Returns null when the file is missing or cannot be decoded.
PixmapPtr LoadPixmap(const std::string& path);
// The same, in the order the renderer keeps its textures (detail::PicturesRedFirst): for a picture that goes to a
// texture, which takes it as it stands.
PixmapPtr LoadPixmapAnyOrder(const std::string& path);
PixmapPtr DecodePixmap(const std::vector<uint8_t>& bytes, bool redFirst = false);
namespace detail {
// The order pictures for textures are decoded in: red first for a GL, the usual order for our own rasteriser, so
// that neither turns every picture's pixels at start-up. Set by the renderer as it opens; safe from any thread.
void DecodePicturesRedFirst(bool on);
bool PicturesRedFirst();
} // namespace detail
// Writes an 8-bit RGBA PNG; compression 0..9. Written atomically. False on failure.
bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression = 6);
std::vector<uint8_t> EncodePNG(const Pixmap& pixmap, int compression = 6);

// Image flags, passed through by the game's loaders unchanged.
enum ImageFlags : int {
	MASKEDIMAGE = 1,    // pixels of the mask colour become transparent
	FILTEREDIMAGE = 2,  // linear filtering when scaled
	MIPMAPPEDIMAGE = 4, // accepted; the backends do not build mipmaps
	DYNAMICIMAGE = 8,   // pixels may be changed after creation (change the frames, then ImageChanged)
};

class Image final {
public:
	int width = 0, height = 0; // size of one frame
	int flags = 0;
	float handleX = 0, handleY = 0; // drawing handle point, in frame pixels
	// The pixels of each frame. A picture that is only drawn lives in the backend's textures: once a frame's texture
	// holds it, the backend may release its pixels here (leaving an empty pixmap), and FramePixels brings them back
	// for whatever reads them. Images made blank (CreateImage), pixels changed by hand (DYNAMICIMAGE) and render
	// targets are never released. Mutable: drawing a const image may release them.
	mutable std::vector<Pixmap> frames;

	int FrameCount() const { return static_cast<int>(frames.size()); }
	// Bumped whenever the frame pixels change, so that backends refresh their textures.
	uint64_t version = 0;
	// Backend-private cache (textures); owned by the backend that created it. Mutable: drawing a const image may
	// create its textures.
	mutable std::shared_ptr<void> backendData;
	// Made from a picture (a file or a pixmap) rather than created blank to be drawn or written into; only such
	// pictures give their pixels up to the textures.
	bool picture = false;
	// A per-image unique id for the recording backend and for debugging.
	uint64_t id = 0;
};
using ImagePtr = std::shared_ptr<Image>;

// New images get their handle at the centre while auto mid-handle is on (off at start).
void AutoMidHandle(bool on);
// Flags applied to images that are loaded with flags = -1: FILTEREDIMAGE at start (masking is never implied, so
// black pixels of a picture stay black unless the loader asks for MASKEDIMAGE).
void AutoImageFlags(int flags);

// Returns null when the file cannot be read (the game's fail-loaders turn that into a fatal error).
ImagePtr LoadImage(const std::string& path, int flags = -1);
ImagePtr LoadImage(const Pixmap& pixmap, int flags = -1);
// An animation strip: frames of cellW x cellH read left to right, top to bottom, starting at `first`.
ImagePtr LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags = -1);
ImagePtr LoadAnimImage(const Pixmap& pixmap, int cellW, int cellH, int first, int count, int flags = -1);
ImagePtr CreateImage(int width, int height, int frames = 1, int flags = -1);

void SetImageHandle(Image& image, float x, float y);
void MidHandleImage(Image& image);
// Call after changing frame pixels by hand.
void ImageChanged(Image& image);
// The pixels of a frame, brought back from the backend's texture when it released them; they are then kept.
// Everything that reads the pixels of a picture that may have been drawn goes through here.
const Pixmap& FramePixels(const Image& image, int frame);

// Masked images: pixels of this colour are transparent (black by default).
void SetMaskColor(int r, int g, int b);

} // namespace plat
