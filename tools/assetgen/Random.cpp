/*
 * Builds smooth noise from random values tied to integer grid points. Lattice hashes a point and
 * the seed into one value, and the noise functions blend the four corners of a cell. No state is
 * kept between calls, so points can be sampled in any order.
 */
#include "tools/assetgen/Random.h"

#include <cmath>

namespace assetgen {

namespace {

double Lattice(int64_t x, int64_t y, uint64_t seed) {
	Random r(seed ^ (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^
	         (static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full));
	return r.Unit();
}

double Fade(double t) {
	return t * t * (3.0 - 2.0 * t);
}

} // namespace

double ValueNoise(double x, double y, uint64_t seed) {
	// floor and not a plain cast, so that -0.25 falls in cell -1 at 0.75.
	double fx = std::floor(x), fy = std::floor(y);
	auto ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
	double tx = Fade(x - fx), ty = Fade(y - fy);
	double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
	double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
	double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
	return top + (bottom - top) * ty;
}

double FractalNoise(double x, double y, int octaves, uint64_t seed) {
	double sum = 0, weight = 1, total = 0, scale = 1;
	for (int i = 0; i < octaves; ++i) {
		sum += ValueNoise(x * scale, y * scale, seed + static_cast<uint64_t>(i) * 7919) * weight;
		total += weight;
		weight *= 0.5;
		scale *= 2.0;
	}
	// Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that restores the range. octaves
	// must be at least 1, or this is 0 / 0.
	return sum / total;
}

double PeriodicNoise(double x, double y, int periodY, uint64_t seed) {
	double fx = std::floor(x), fy = std::floor(y);
	auto ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
	// % keeps the sign of i, so the period is added: with periodY = 4, row -1 becomes 3 and row 4
	// becomes 0.
	auto wrap = [periodY](int64_t i) { return ((i % periodY) + periodY) % periodY; };
	double tx = Fade(x - fx), ty = Fade(y - fy);
	double a = Lattice(ix, wrap(iy), seed), b = Lattice(ix + 1, wrap(iy), seed);
	double c = Lattice(ix, wrap(iy + 1), seed), d = Lattice(ix + 1, wrap(iy + 1), seed);
	double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
	return top + (bottom - top) * ty;
}

} // namespace assetgen
