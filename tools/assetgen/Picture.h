#pragma once
// A generated picture in memory: 8-bit RGBA with straight alpha, rows top to bottom, as the PNG files store it.

#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct Box {
	int x = 0, y = 0, width = 0, height = 0;
};

class Picture final {
  public:
	Picture() = default;
	Picture(int width, int height);
	// Copies a cairo ARGB32 surface, undoing cairo's premultiplied alpha.
	static Picture FromSurface(cairo_surface_t* surface);

	int Width() const { return width; }
	int Height() const { return height; }
	uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
	const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

	// Copies `other` into this picture with its top-left at (x, y), replacing the pixels.
	void Paste(const Picture& other, int x, int y);
	// The smallest box holding every pixel with alpha above 0; a fully clear picture gives a 1 x 1 box at 0, 0.
	Box VisibleBox() const;
	Picture Crop(const Box& box) const;

  private:
	int width = 0, height = 0;
	std::vector<uint8_t> rgba;
};

// A cairo image surface with its context, released together.
class Canvas final {
  public:
	Canvas(int width, int height);
	~Canvas();
	Canvas(const Canvas&) = delete;
	Canvas& operator=(const Canvas&) = delete;
	cairo_t* Context() const { return cr; }
	cairo_surface_t* Surface() const { return surface; }
	Picture ToPicture() const;

  private:
	cairo_surface_t* surface = nullptr;
	cairo_t* cr = nullptr;
};

} // namespace assetgen
