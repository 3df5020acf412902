#pragma once
// Rectangles of the screen that a frame's recorded drawing calls cover, for tests that look at what stands over what:
// the quad a call's triangles cover, the part of it where the call's picture can be seen, and those very pixels.

#include "platform/Image.h"
#include "platform/RecordingRenderer.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <utility>

namespace test {

// A rectangle of the screen; the right and bottom edges are outside.
struct Box {
	float left = 0, top = 0, right = 0, bottom = 0;
	bool Meets(const Box& other) const {
		return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
	}
	// Whether the other lies inside this one, `margin` in from each of its edges.
	bool Holds(const Box& inner, float margin) const {
		return inner.left >= left + margin && inner.right <= right - margin && inner.top >= top + margin &&
		       inner.bottom <= bottom - margin;
	}
	friend std::ostream& operator<<(std::ostream& out, const Box& box) {
		return out << "[" << box.left << "," << box.top << "]-[" << box.right << "," << box.bottom << "]";
	}
};

// The rectangle that a recorded call's triangles cover.
inline Box QuadOf(const plat::RecordedCall& recorded) {
	Box quad{1e9f, 1e9f, -1e9f, -1e9f};
	for (const plat::Vertex& v : recorded.vertices) {
		quad.left = std::min(quad.left, v.x), quad.right = std::max(quad.right, v.x);
		quad.top = std::min(quad.top, v.y), quad.bottom = std::max(quad.bottom, v.y);
	}
	return quad;
}

// Where the pixels more than a quarter opaque of the part of its picture that a call drew (a whole frame, or a glyph
// cut from a font's page) land on the screen; an empty box when there are none. The recorder must have kept the
// call's image.
inline Box InkOf(const plat::RecordedCall& recorded) {
	const plat::DrawCall& call = recorded.call;
	const Box quad = QuadOf(recorded);
	const plat::Pixmap& pixels = plat::FramePixels(*call.image, call.frame);
	const bool cut = call.srcW > 0 && call.srcH > 0;
	const int fromX = cut ? static_cast<int>(call.srcX) : 0, fromY = cut ? static_cast<int>(call.srcY) : 0;
	const int w = cut ? static_cast<int>(call.srcW) : pixels.width;
	const int h = cut ? static_cast<int>(call.srcH) : pixels.height;
	int left = w, top = h, right = -1, bottom = -1;
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			if ((pixels.Get(fromX + x, fromY + y) >> 24) > 64) {
				left = std::min(left, x), right = std::max(right, x);
				top = std::min(top, y), bottom = std::max(bottom, y);
			}
	if (right < 0) return {};
	const float sx = (quad.right - quad.left) / static_cast<float>(w);
	const float sy = (quad.bottom - quad.top) / static_cast<float>(h);
	return {quad.left + static_cast<float>(left) * sx, quad.top + static_cast<float>(top) * sy,
	        quad.left + static_cast<float>(right + 1) * sx, quad.top + static_cast<float>(bottom + 1) * sy};
}

// The pixels of the screen whose middles fall on a part more than a quarter opaque of what a call drew, for telling
// whether two drawn things touch where a rectangle around each would say too much (a thin line with a tall ornament
// in its middle, say). The call must be unturned, and the recorder must have kept its image.
inline std::set<std::pair<int, int>> InkPixelsOf(const plat::RecordedCall& recorded) {
	const plat::DrawCall& call = recorded.call;
	const Box quad = QuadOf(recorded);
	const plat::Pixmap& pixels = plat::FramePixels(*call.image, call.frame);
	const bool cut = call.srcW > 0 && call.srcH > 0;
	const float fromX = cut ? call.srcX : 0, fromY = cut ? call.srcY : 0;
	const float w = cut ? call.srcW : static_cast<float>(pixels.width);
	const float h = cut ? call.srcH : static_cast<float>(pixels.height);
	std::set<std::pair<int, int>> ink;
	if (quad.right <= quad.left || quad.bottom <= quad.top) return ink;
	for (int y = static_cast<int>(std::floor(quad.top)); y < static_cast<int>(std::ceil(quad.bottom)); ++y)
		for (int x = static_cast<int>(std::floor(quad.left)); x < static_cast<int>(std::ceil(quad.right)); ++x) {
			const float u = (static_cast<float>(x) + 0.5f - quad.left) / (quad.right - quad.left) * w;
			const float v = (static_cast<float>(y) + 0.5f - quad.top) / (quad.bottom - quad.top) * h;
			if (u < 0 || v < 0 || u >= w || v >= h) continue;
			if ((pixels.Get(static_cast<int>(fromX + u), static_cast<int>(fromY + v)) >> 24) > 64) ink.emplace(x, y);
		}
	return ink;
}

} // namespace test
