/*
 * Holds pictures as plain RGBA bytes and links them to cairo. A Canvas owns the surface and
 * context to draw on, and ToPicture copies its pixels out through FromSurface; Paste, VisibleBox
 * and Crop then work on such copies without cairo. Paste clips to its target, while Crop needs a
 * box that lies inside the picture.
 */
#include "tools/assetgen/Picture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assetgen {

Picture::Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

Picture Picture::FromSurface(cairo_surface_t* surface) {
	// Cairo may hold back drawing, so it is flushed before the bytes are read directly.
	cairo_surface_flush(surface);
	int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
	int stride = cairo_image_surface_get_stride(surface);
	const unsigned char* data = cairo_image_surface_get_data(surface);
	Picture picture(w, h);
	for (int y = 0; y < h; ++y) {
		const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
		for (int x = 0; x < w; ++x) {
			uint32_t p = row[x];
			uint32_t a = p >> 24;
			uint8_t* out = picture.Pixel(x, y);
			out[3] = static_cast<uint8_t>(a);
			if (a == 0) continue;
			for (int c = 0; c < 3; ++c) {
				uint32_t v = (p >> (16 - 8 * c)) & 0xFF;
				// Adding a / 2 rounds to the nearest value: v = 64 with a = 128 gives (16320 + 64)
				// / 128 = 128.
				out[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
			}
		}
	}
	return picture;
}

void Picture::Paste(const Picture& other, int x, int y) {
	for (int row = 0; row < other.height; ++row) {
		int ty = y + row;
		if (ty < 0 || ty >= height) continue;
		for (int col = 0; col < other.width; ++col) {
			int tx = x + col;
			if (tx < 0 || tx >= width) continue;
			std::memcpy(Pixel(tx, ty), other.Pixel(col, row), 4);
		}
	}
}

Box Picture::VisibleBox() const {
	int minX = width, minY = height, maxX = -1, maxY = -1;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			if (Pixel(x, y)[3] > 0) {
				minX = std::min(minX, x);
				maxX = std::max(maxX, x);
				minY = std::min(minY, y);
				maxY = std::max(maxY, y);
			}
	if (maxX < 0) return {0, 0, 1, 1};
	// The maxima are inclusive, hence the + 1: columns 3 to 5 make a width of 3.
	return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Picture Picture::Crop(const Box& box) const {
	Picture out(box.width, box.height);
	for (int y = 0; y < box.height; ++y)
		std::memcpy(out.Pixel(0, y), Pixel(box.x, box.y + y), static_cast<size_t>(box.width) * 4);
	return out;
}

Canvas::Canvas(int width, int height) {
	surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
	cr = cairo_create(surface);
	// cairo_create on a failed surface returns a context in an error state, so one test covers
	// both calls. The destructor does not run when a constructor throws, so both are released
	// here.
	if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
		cairo_destroy(cr);
		cairo_surface_destroy(surface);
		throw std::runtime_error("cannot make a drawing surface");
	}
}

Canvas::~Canvas() {
	cairo_destroy(cr);
	cairo_surface_destroy(surface);
}

Picture Canvas::ToPicture() const {
	return Picture::FromSurface(surface);
}

} // namespace assetgen
