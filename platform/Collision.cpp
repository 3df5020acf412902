// Pixel-exact collision of images placed as they would be drawn (position, handle, the current scale and rotation),
// directly between two images or against collision layers that remember what was written into them.

#include "platform/Graphics.h"

#include "platform/RendererContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace plat {

namespace {

// One frame placed in logical space: which of its pixels are solid, and how a logical point maps back into it.
struct Placed {
	std::shared_ptr<const std::vector<uint8_t>> solid; // 1 where the pixel is not fully transparent
	int w = 0, h = 0;
	float inv00 = 1, inv01 = 0, inv10 = 0, inv11 = 1; // logical offset from the position -> frame pixels
	float px = 0, py = 0, hx = 0, hy = 0;
	float minX = 0, minY = 0, maxX = 0, maxY = 0; // bounds in logical space
	const void* id = nullptr;

	bool SolidAt(float x, float y) const {
		const float dx = x - px, dy = y - py;
		const float lx = inv00 * dx + inv01 * dy + hx, ly = inv10 * dx + inv11 * dy + hy;
		if (!(lx >= 0 && ly >= 0 && lx < static_cast<float>(w) && ly < static_cast<float>(h))) return false;
		return (*solid)[static_cast<size_t>(static_cast<int>(ly)) * static_cast<size_t>(w) + static_cast<size_t>(lx)] !=
		       0;
	}
};

bool Place(const Image& image, float x, float y, int frame, Placed& out) {
	if (frame < 0 || frame >= image.FrameCount() || image.width <= 0 || image.height <= 0) return false;
	const Pixmap& pixels = FramePixels(image, frame);
	if (pixels.width != image.width || pixels.height != image.height) return false;
	const auto& s = detail::Gfx().state;
	const double radians = s.rotation * 3.14159265358979323846 / 180.0;
	const float c = s.rotation == 0 ? 1.0f : static_cast<float>(std::cos(radians));
	const float n = s.rotation == 0 ? 0.0f : static_cast<float>(std::sin(radians));
	// Forward: offset = R * S * (local - handle); the same mapping the drawing uses, without origin and output.
	const float m00 = c * s.scaleX, m01 = -n * s.scaleY, m10 = n * s.scaleX, m11 = c * s.scaleY;
	const float det = m00 * m11 - m01 * m10;
	if (std::abs(det) < 1e-12f) return false; // scaled to nothing: it covers no pixel
	out.inv00 = m11 / det;
	out.inv01 = -m01 / det;
	out.inv10 = -m10 / det;
	out.inv11 = m00 / det;
	out.w = image.width;
	out.h = image.height;
	out.px = x;
	out.py = y;
	out.hx = image.handleX;
	out.hy = image.handleY;
	auto solid = std::make_shared<std::vector<uint8_t>>(pixels.pixels.size());
	std::transform(pixels.pixels.begin(), pixels.pixels.end(), solid->begin(),
	               [](uint32_t p) { return static_cast<uint8_t>((p >> 24) != 0); });
	out.solid = std::move(solid);
	out.minX = out.minY = 1e30f;
	out.maxX = out.maxY = -1e30f;
	for (const auto& [lx, ly] :
	     std::array<std::array<float, 2>, 4>{{{0, 0},
	                                          {static_cast<float>(out.w), 0},
	                                          {0, static_cast<float>(out.h)},
	                                          {static_cast<float>(out.w), static_cast<float>(out.h)}}}) {
		const float ox = lx - out.hx, oy = ly - out.hy;
		const float wx = x + m00 * ox + m01 * oy, wy = y + m10 * ox + m11 * oy;
		out.minX = std::min(out.minX, wx);
		out.maxX = std::max(out.maxX, wx);
		out.minY = std::min(out.minY, wy);
		out.maxY = std::max(out.maxY, wy);
	}
	return true;
}

// Tests the centres of the logical pixels both shapes' bounds cover.
bool Overlap(const Placed& a, const Placed& b) {
	const float x0 = std::max(a.minX, b.minX), x1 = std::min(a.maxX, b.maxX);
	const float y0 = std::max(a.minY, b.minY), y1 = std::min(a.maxY, b.maxY);
	if (x0 >= x1 || y0 >= y1) return false;
	for (int y = static_cast<int>(std::floor(y0)); static_cast<float>(y) < y1; ++y)
		for (int x = static_cast<int>(std::floor(x0)); static_cast<float>(x) < x1; ++x) {
			const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
			if (a.SolidAt(cx, cy) && b.SolidAt(cx, cy)) return true;
		}
	return false;
}

std::array<std::vector<Placed>, 32>& Layers() {
	static std::array<std::vector<Placed>, 32> layers;
	return layers;
}

} // namespace

bool ImagesCollide(const Image& a, float ax, float ay, int aframe, const Image& b, float bx, float by, int bframe) {
	Placed pa, pb;
	return Place(a, ax, ay, aframe, pa) && Place(b, bx, by, bframe, pb) && Overlap(pa, pb);
}

std::vector<const void*> CollideImage(const Image& image, float x, float y, int frame, uint32_t collideMask,
                                      uint32_t writeMask, const void* id) {
	std::vector<const void*> hits;
	Placed placed;
	if (!Place(image, x, y, frame, placed)) return hits;
	placed.id = id;
	auto& layers = Layers();
	for (size_t layer = 0; layer < layers.size(); ++layer) {
		if (!(collideMask & (1u << layer))) continue;
		for (const Placed& other : layers[layer])
			if (std::find(hits.begin(), hits.end(), other.id) == hits.end() && Overlap(placed, other))
				hits.push_back(other.id);
	}
	for (size_t layer = 0; layer < layers.size(); ++layer)
		if (writeMask & (1u << layer)) layers[layer].push_back(placed);
	return hits;
}

void ResetCollisions(uint32_t mask) {
	auto& layers = Layers();
	for (size_t layer = 0; layer < layers.size(); ++layer)
		if (mask & (1u << layer)) layers[layer].clear();
}

} // namespace plat
