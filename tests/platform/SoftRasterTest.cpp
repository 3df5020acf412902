// Our own rasteriser on its own canvas: which pixels a mesh covers, and that the shortcuts taken for sampled pictures
// (rows cut to where texels have alpha, eight pixels that can only meet transparent texels skipped) draw exactly
// what the plain path draws.

#include "platform/SoftRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using plat::ClipRect;
using plat::Vertex;
namespace soft = plat::soft;

struct Screen {
	int w, h;
	std::vector<uint32_t> pixels;
	Screen(int width, int height, uint32_t fill = 0xFF000000u)
	    : w(width), h(height), pixels(size_t(width) * height, fill) {}
	soft::Canvas Canvas() { return {pixels.data(), w, h}; }
};

// A quad turned by `angle` about its centre, texture corners in order, as two triangles sharing a diagonal.
std::vector<Vertex> TurnedQuad(float cx, float cy, float halfW, float halfH, float angle) {
	const float c = std::cos(angle), s = std::sin(angle);
	const float ux[4] = {-1, 1, 1, -1}, uy[4] = {-1, -1, 1, 1};
	std::vector<Vertex> v(4);
	for (int k = 0; k < 4; ++k) {
		const float x = ux[k] * halfW, y = uy[k] * halfH;
		v[k] = {cx + x * c - y * s, cy + x * s + y * c, (ux[k] + 1) / 2, (uy[k] + 1) / 2};
	}
	return v;
}
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// Every pixel of a mesh of triangles that share their edges is drawn exactly once: an additive draw of one step
// leaves no pixel at two steps (a seam drawn twice) and none at zero inside (a crack).
TEST(SoftRasterTest, TrianglesSharingEdgesCoverEachPixelOnce) {
	std::mt19937 random(7);
	std::uniform_real_distribution<float> at(22, 42), turn(0, 6.3f), size(2, 20); // inside the screen
	for (int round = 0; round < 200; ++round) {
		Screen screen(64, 64);
		soft::Frame frame;
		// A fan around a centre, closed, with corners off the pixel grid, and a turned quad.
		const float cx = at(random), cy = at(random), r = size(random);
		const int spokes = 3 + round % 7;
		std::vector<Vertex> fan{{cx, cy, 0, 0}};
		for (int k = 0; k < spokes; ++k) {
			const float a = 6.2831853f * k / spokes + turn(random) * 0.1f;
			fan.push_back({cx + r * std::cos(a), cy + r * std::sin(a), 0, 0});
		}
		std::vector<int> indices;
		for (int k = 0; k < spokes; ++k)
			indices.insert(indices.end(), {0, 1 + k, 1 + (k + 1) % spokes});
		frame.Add(nullptr, false, soft::Blend::Add, 0xFF010101u, {0, 0, 64, 64}, fan.data(), indices.data(),
		          static_cast<int>(indices.size()));
		frame.Draw(screen.Canvas(), nullptr);
		int covered = 0;
		for (uint32_t p : screen.pixels) {
			ASSERT_LE(p & 255, 1u) << "a pixel drawn twice, round " << round;
			covered += p & 1;
		}
		// The polygon's area, to within its outline.
		double area = 0;
		for (int k = 0; k < spokes; ++k) {
			const Vertex &a = fan[1 + k], &b = fan[1 + (k + 1) % spokes];
			area += ((a.x - cx) * (b.y - cy) - (b.x - cx) * (a.y - cy)) / 2;
		}
		EXPECT_NEAR(covered, std::abs(area), 2 * 3.1416 * r + 4) << "round " << round;

		Screen quad(64, 64);
		const auto v = TurnedQuad(cx, cy, r, r / 2 + 1, turn(random));
		frame.Add(nullptr, false, soft::Blend::Add, 0xFF010101u, {0, 0, 64, 64}, v.data(), kQuad, 6);
		frame.Draw(quad.Canvas(), nullptr);
		for (uint32_t p : quad.pixels)
			ASSERT_LE(p & 255, 1u) << "the quad's diagonal drawn twice, round " << round;
	}
}

// Pixel centres on an edge go to one side only: a quad on the grid covers exactly its own pixels, also in rows
// drawn band by band and under a clip.
TEST(SoftRasterTest, QuadsOnTheGridCoverTheirPixelsAndStayInTheirRowsAndClip) {
	Screen screen(32, 32);
	const Vertex v[4] = {{4, 6, 0, 0}, {20, 6, 1, 0}, {20, 30, 1, 1}, {4, 30, 0, 1}};
	for (int from = 0; from < 32; from += 5)
		for (int t = 0; t < 6; t += 3) {
			const Vertex triangle[3] = {v[kQuad[t]], v[kQuad[t + 1]], v[kQuad[t + 2]]};
			soft::DrawShape(screen.Canvas(), nullptr, false, soft::Blend::Replace, 0xFFFFFFFFu, {0, 0, 18, 32},
			                triangle, 3, from, from + 5);
		}
	for (int y = 0; y < 32; ++y)
		for (int x = 0; x < 32; ++x)
			EXPECT_EQ(screen.pixels[size_t(y) * 32 + x] == 0xFFFFFFFFu, x >= 4 && x < 18 && y >= 6 && y < 30)
			    << x << ", " << y;
}

// A texture mostly transparent, with a few opaque and faint texels where `within` allows (and, for the whole texture,
// at its first and last corner), in colour.
std::shared_ptr<soft::Texels> Sparse(int w, int h, unsigned seed, bool (*within)(int, int, int, int) = nullptr) {
	auto texels = std::make_shared<soft::Texels>();
	texels->width = w;
	texels->height = h;
	texels->pixels.assign(size_t(w) * h, 0x00FFFFFFu); // transparent white: colour that must not show
	std::mt19937 random(seed);
	for (int k = 0; k < w * h / 12; ++k) {
		const int x = static_cast<int>(random() % w), y = static_cast<int>(random() % h);
		if (!within || within(x, y, w, h)) texels->pixels[size_t(y) * w + x] = (random() | 0x01000000u);
	}
	if (!within) {
		texels->pixels[0] = 0xFF20C040u;
		texels->pixels[size_t(w) * h - 1] = 0x0290F0A0u;
	}
	return texels;
}

// Shapes whose rows reach alpha in narrow and wide runs: a spark's star (thin arms, a round middle; only every other
// texel of its arms, so that no run is solid) and a ring, whose runs hold a hole.
bool Star(int x, int y, int w, int h) {
	const int dx = std::abs(2 * x + 1 - w), dy = std::abs(2 * y + 1 - h);
	return ((dx <= 4 || dy <= 4) && (x + y) % 2 == 0) || dx * dx + dy * dy <= w * h / 8;
}
bool Ring(int x, int y, int w, int h) {
	const int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h, r2 = dx * dx + dy * dy;
	return r2 >= w * h / 2 && r2 <= w * h * 3 / 4;
}
bool Nowhere(int, int, int, int) {
	return false;
}

// Whatever the shortcuts for sampled pictures skip or read differently, they draw the very pixels of the plain way,
// in the blends they serve and where the source replaces the screen, tinted or not, filtered or nearest, at every span
// length and off every edge, turned any way (square to the screen too) and scaled up or down, the whole picture or an
// inner part, over pictures with alpha anywhere, in a star, in a ring, and nowhere.
TEST(SoftRasterTest, SampledShortcutsDrawWhatThePlainWayDraws) {
	std::mt19937 random(11);
	std::uniform_real_distribution<float> at(-20, 140), turn(0, 6.3f), half(1, 40);
	struct Picture {
		int w, h;
		bool (*within)(int, int, int, int);
	};
	for (const auto& [w, h, within] :
	     {Picture{64, 64, nullptr}, Picture{13, 7, nullptr}, Picture{600, 150, nullptr}, Picture{64, 64, Star},
	      Picture{33, 47, Star}, Picture{64, 64, Ring}, Picture{16, 16, Nowhere}}) {
		const auto plain = Sparse(w, h, static_cast<unsigned>(w * h), within);
		auto prepared = std::make_shared<soft::Texels>(*plain);
		prepared->PrepareSampling();
		for (int round = 0; round < 60; ++round) {
			// Replace draws transparent texels too: nothing may be skipped there.
			const soft::Blend blend = round % 4 == 3 ? soft::Blend::Replace
			                          : round % 2    ? soft::Blend::Add
			                                         : soft::Blend::Over;
			const uint32_t colour = round % 3 ? 0xFFFFFFFFu : 0xB0FF8020u;
			const bool linear = round % 5 != 0;
			Screen a(128, 96, 0xFF406080u), b(128, 96, 0xFF406080u);
			for (int k = 0; k < 6; ++k) {
				const float angle = k == 0 ? 0.0f : k == 1 ? 1.5707964f : turn(random);
				auto v = TurnedQuad(at(random), at(random), half(random), half(random), angle);
				// Some draw an inner part of the picture, as a picture trimmed to where it has alpha does.
				if (k >= 3)
					for (Vertex& corner : v) {
						corner.u = 0.05f + 0.9f * corner.u;
						corner.v = 0.05f + 0.9f * corner.v;
					}
				soft::Frame one, two;
				one.Add(plain, linear, blend, colour, {0, 0, 128, 96}, v.data(), kQuad, 6, false);
				two.Add(prepared, linear, blend, colour, {0, 0, 128, 96}, v.data(), kQuad, 6, true);
				one.Draw(a.Canvas(), nullptr);
				two.Draw(b.Canvas(), nullptr);
			}
			ASSERT_EQ(a.pixels, b.pixels) << w << "x" << h
			                              << (within == Star   ? " star"
			                                  : within == Ring ? " ring"
			                                                   : "")
			                              << ", round " << round;
		}
	}
}

// Where t hardly changes along a row, the fills' fixed-point steps (t's step of 0.49 units rounds to none) and the
// exact plane the rows are cut on stray apart by up to a thousand units along a long row, and lie on either side of
// the line between a narrow run of rows (an arm) and a wide one (the body): those pixels go to a run whose columns
// must still hold all the alpha their filter meets.
TEST(SoftRasterTest, RowsAlongTheLineBetweenRunsLoseNoPixel) {
	auto plain = std::make_shared<soft::Texels>();
	plain->width = plain->height = 64;
	plain->pixels.assign(64 * 64, 0x00FFFFFFu);
	for (int y = 0; y < 64; ++y)
		for (int x = 0; x < 64; ++x)
			if (y >= 32 || (x >= 30 && x < 34))
				plain->pixels[size_t(y) * 64 + x] = 0xFF000000u | uint32_t(x * 4 << 8 | y);
	auto prepared = std::make_shared<soft::Texels>(*plain);
	prepared->PrepareSampling();
	ASSERT_GT(prepared->reach.size(), 2u); // the arm and the body are runs of their own
	constexpr int w = 2048, h = 8;
	for (const int way : {-1, 1}) {
		// s across the picture over the width; t starting near the line between the arm and the body, creeping down
		// the rows and up or down along them.
		const float t0 = 31.5f + (way < 0 ? 200.0f : -1100.0f) / 65536, along = way * w * 0.49f / 65536;
		const float down = h * 100.0f / 65536;
		const Vertex v[4] = {{0, 0, 0, t0 / 64},
		                     {w, 0, 1, (t0 + along) / 64},
		                     {w, h, 1, (t0 + along + down) / 64},
		                     {0, h, 0, (t0 + down) / 64}};
		Screen a(w, h), b(w, h);
		soft::Frame one, two;
		one.Add(plain, true, soft::Blend::Add, 0xFFFFFFFFu, {0, 0, w, h}, v, kQuad, 6, false);
		two.Add(prepared, true, soft::Blend::Add, 0xFFFFFFFFu, {0, 0, w, h}, v, kQuad, 6, true);
		one.Draw(a.Canvas(), nullptr);
		two.Draw(b.Canvas(), nullptr);
		ASSERT_EQ(a.pixels, b.pixels) << way;
	}
}

// A very wide picture squeezed into a few pixels steps thousands of texels a pixel: its coordinates wrap as the
// vector lanes do, and every read stays inside the texels (the sanitizer build stops on either), in every blend,
// also where the row starts far enough left of the picture that a filter's origin lies at the very end of the range.
TEST(SoftRasterTest, APictureSqueezedIntoAFewPixelsStaysInsideItsTexels) {
	auto wide = std::make_shared<soft::Texels>();
	wide->width = 1 << 20;
	wide->height = 1;
	wide->pixels.assign(size_t(wide->width), 0xFF808080u);
	wide->PrepareSampling();
	struct Case {
		soft::Blend blend;
		uint32_t onGrey;
	};
	for (const Case& c :
	     {Case{soft::Blend::Over, 0x808080u}, Case{soft::Blend::Add, 0xFFFFFFu}, Case{soft::Blend::Replace, 0x808080u},
	      Case{soft::Blend::Multiply, 0x404040u}, Case{soft::Blend::Multiply2x, 0x808080u}})
		for (const bool linear : {false, true})
			for (const float u0 : {0.0f, -10922.4f / (1 << 20)}) {
				Screen screen(40, 8, 0xFF808080u);
				const Vertex v[4] = {{1, 1, u0, 0}, {37, 1, 1 + u0, 0}, {37, 7, 1 + u0, 1}, {1, 7, u0, 1}};
				soft::Frame frame;
				frame.Add(wide, linear, c.blend, 0xFFFFFFFFu, {0, 0, 40, 8}, v, kQuad, 6);
				frame.Draw(screen.Canvas(), nullptr);
				EXPECT_EQ(screen.pixels[size_t(4) * 40 + 20] & 0xFFFFFFu, c.onGrey)
				    << static_cast<int>(c.blend) << " " << linear << " " << u0;
			}
}

// A clip may reach to the end of the int range (a clip that means "no clip"): it holds the pixels inside it and
// nothing past the canvas, never wrapping round to a clip that holds none or another part.
TEST(SoftRasterTest, ClipsReachingTheEndOfTheIntRangeClipAsTheySay) {
	constexpr int kMax = std::numeric_limits<int>::max();
	struct Case {
		ClipRect clip;
		int drawn;
	};
	for (const Case& c :
	     {Case{{2, 1, kMax, kMax}, 38 * 7}, Case{{-5, -5, kMax, kMax}, 40 * 8}, Case{{kMax - 5, 0, kMax, 8}, 0},
	      Case{{0, kMax - 2, 40, kMax}, 0}, Case{{kMax, kMax, kMax, kMax}, 0}}) {
		Screen screen(40, 8);
		const Vertex v[4] = {{0, 0, 0, 0}, {40, 0, 1, 0}, {40, 8, 1, 1}, {0, 8, 0, 1}};
		soft::Frame frame;
		frame.Add(nullptr, false, soft::Blend::Replace, 0xFFFFFFFFu, c.clip, v, kQuad, 6);
		frame.Draw(screen.Canvas(), nullptr);
		EXPECT_EQ(std::count(screen.pixels.begin(), screen.pixels.end(), 0xFFFFFFFFu), c.drawn)
		    << c.clip.x << "," << c.clip.y << " " << c.clip.w << "x" << c.clip.h;
	}
}

// A picture first recorded for a sampled draw is prepared on a thread of its own, not by the thread that records the
// frame (a large one would take it milliseconds); a frame drawn before that is done draws what one drawn after does.
TEST(SoftRasterTest, PicturesArePreparedForSamplingOffTheRecordingThread) {
	const auto big = Sparse(4096, 4096, 9);
	const auto v = TurnedQuad(100, 75, 90, 60, 0.3f);
	Screen before(200, 150), after(200, 150);
	soft::Frame first;
	first.Add(big, true, soft::Blend::Add, 0xFFFFFFFFu, {0, 0, 200, 150}, v.data(), kQuad, 6);
	EXPECT_FALSE(big->blocksReady.load()) << "prepared by the thread that records the frame";
	first.Draw(before.Canvas(), nullptr);
	// However long the machine's load makes the preparation; the guard only keeps a preparer that never ends it from
	// hanging the run.
	for (int i = 0; i < 60000 && !big->blocksReady.load(); ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	ASSERT_TRUE(big->blocksReady.load()) << "never prepared";
	soft::Frame second;
	second.Add(big, true, soft::Blend::Add, 0xFFFFFFFFu, {0, 0, 200, 150}, v.data(), kQuad, 6);
	second.Draw(after.Canvas(), nullptr);
	EXPECT_EQ(before.pixels, after.pixels);
}

// The workers draw the same frame as one thread, each its own bands.
TEST(SoftRasterTest, WorkersDrawTheFrameOneThreadDraws) {
	const auto texels = Sparse(64, 64, 3);
	texels->PrepareSampling();
	std::mt19937 random(5);
	std::uniform_real_distribution<float> at(0, 200), turn(0, 6.3f);
	soft::Workers workers(3);
	Screen alone(200, 150), shared(200, 150);
	for (int round = 0; round < 3; ++round) {
		soft::Frame one, many;
		for (int k = 0; k < 300; ++k) {
			const auto v = TurnedQuad(at(random), at(random), 32, 32, turn(random));
			const auto blend = k % 3 ? soft::Blend::Add : soft::Blend::Over;
			one.Add(texels, true, blend, 0xFFFFFFFFu, {0, 0, 200, 150}, v.data(), kQuad, 6);
			many.Add(texels, true, blend, 0xFFFFFFFFu, {0, 0, 200, 150}, v.data(), kQuad, 6);
		}
		one.Draw(alone.Canvas(), nullptr);
		many.Draw(shared.Canvas(), &workers);
		ASSERT_EQ(alone.pixels, shared.pixels) << "round " << round;
	}
}

} // namespace
