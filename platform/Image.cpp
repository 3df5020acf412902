#include "platform/Image.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {

bool gAutoMidHandle = false;
int gAutoFlags = FILTEREDIMAGE;
uint32_t gMaskColor = 0x000000;
uint64_t gNextImageId = 1;

int ResolveFlags(int flags) {
	return flags == -1 ? gAutoFlags : flags;
}

// A new image of that frame size, with its id, flags and (under auto mid-handle) its handle at the centre.
ImagePtr NewImage(int width, int height, int flags) {
	auto image = std::make_shared<Image>();
	image->width = width;
	image->height = height;
	image->flags = ResolveFlags(flags);
	image->id = gNextImageId++;
	if (gAutoMidHandle) MidHandleImage(*image);
	return image;
}

void ApplyMask(Pixmap& frame) {
	for (uint32_t& p : frame.pixels)
		if ((p & 0x00FFFFFFu) == gMaskColor) p = gMaskColor;
}

// A frame loaded from a picture, made ready for its image's flags: masked and dynamic images read and change their
// pixels, so those are put in the usual order first.
void ReadyLoadedFrame(Pixmap& frame, int flags) {
	if (flags & (MASKEDIMAGE | DYNAMICIMAGE)) frame.ToArgb();
	if (flags & MASKEDIMAGE) ApplyMask(frame);
}

// A picture just decoded, whose pixels are nobody else's: they become the single frame as they are, without a copy.
ImagePtr TakeWholePicture(Pixmap& pixmap, int flags) {
	if (pixmap.width <= 0 || pixmap.height <= 0) return nullptr;
	ImagePtr image = NewImage(pixmap.width, pixmap.height, flags);
	image->picture = true;
	image->frames.push_back(std::move(pixmap));
	ReadyLoadedFrame(image->frames.back(), image->flags);
	return image;
}

} // namespace

Pixmap::Pixmap(int w, int h, uint32_t fill)
    : width(std::max(0, w)), height(std::max(0, h)), pixels(static_cast<size_t>(width) * height, fill) {}

void SwapRedAndBlue(uint32_t* pixels, size_t count) {
	for (size_t i = 0; i < count; ++i) {
		const uint32_t p = pixels[i];
		pixels[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
	}
}

void Pixmap::ToArgb() {
	if (!redFirst) return;
	SwapRedAndBlue(pixels.data(), pixels.size());
	redFirst = false;
}

Pixmap Pixmap::Window(int x, int y, int w, int h) const {
	const int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
	const int x1 = std::clamp(x + std::max(0, w), 0, width), y1 = std::clamp(y + std::max(0, h), 0, height);
	// Rows are appended, so that the copy is the only pass over the new pixels.
	Pixmap out;
	out.width = x1 - x0;
	out.height = y1 - y0;
	out.redFirst = redFirst;
	out.pixels.reserve(static_cast<size_t>(out.width) * out.height);
	for (int row = 0; row < out.height; ++row) {
		const auto src = pixels.begin() + static_cast<ptrdiff_t>(y0 + row) * width + x0;
		out.pixels.insert(out.pixels.end(), src, src + out.width);
	}
	return out;
}

void AutoMidHandle(bool on) {
	gAutoMidHandle = on;
}
void AutoImageFlags(int flags) {
	gAutoFlags = flags;
}

void SetMaskColor(int r, int g, int b) {
	gMaskColor = ARGB(0, std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

ImagePtr LoadImage(const std::string& path, int flags) {
	const PixmapPtr pixmap = LoadPixmapAnyOrder(path);
	return pixmap ? TakeWholePicture(*pixmap, flags) : nullptr;
}

ImagePtr LoadImage(const Pixmap& pixmap, int flags) {
	if (pixmap.width <= 0 || pixmap.height <= 0) return nullptr;
	return LoadAnimImage(pixmap, pixmap.width, pixmap.height, 0, 1, flags);
}

ImagePtr LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
	const PixmapPtr pixmap = LoadPixmapAnyOrder(path);
	if (!pixmap) return nullptr;
	// A strip of one cell that is the whole picture is a plain picture: its pixels are taken without a copy.
	if (first == 0 && count == 1 && cellW == pixmap->width && cellH == pixmap->height)
		return TakeWholePicture(*pixmap, flags);
	return LoadAnimImage(*pixmap, cellW, cellH, first, count, flags);
}

ImagePtr LoadAnimImage(const Pixmap& pixmap, int cellW, int cellH, int first, int count, int flags) {
	if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
	const int columns = pixmap.width / cellW, rows = pixmap.height / cellH;
	// Only whole cells count; asking for more frames than the picture holds is a broken strip, not a short one.
	if (static_cast<long long>(first) + count > static_cast<long long>(columns) * rows) return nullptr;
	ImagePtr image = NewImage(cellW, cellH, flags);
	image->picture = true;
	image->frames.reserve(static_cast<size_t>(count));
	for (int i = first; i < first + count; ++i) {
		image->frames.push_back(pixmap.Window((i % columns) * cellW, (i / columns) * cellH, cellW, cellH));
		ReadyLoadedFrame(image->frames.back(), image->flags);
	}
	return image;
}

ImagePtr CreateImage(int width, int height, int frames, int flags) {
	if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
	ImagePtr image = NewImage(width, height, flags);
	image->frames.assign(static_cast<size_t>(frames), Pixmap(width, height));
	return image;
}

void SetImageHandle(Image& image, float x, float y) {
	image.handleX = x;
	image.handleY = y;
}

void MidHandleImage(Image& image) {
	image.handleX = static_cast<float>(image.width) / 2;
	image.handleY = static_cast<float>(image.height) / 2;
}

void ImageChanged(Image& image) {
	++image.version;
}

} // namespace plat
