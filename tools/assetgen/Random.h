#pragma once
// The generator's own random numbers (splitmix64), so that a seed gives the same art and sound everywhere:
// the standard library's distributions are not the same on every platform.

#include <cstdint>

namespace assetgen {

class Random final {
  public:
	explicit Random(uint64_t seed) : state(seed) {}
	uint64_t Next() {
		uint64_t z = (state += 0x9E3779B97F4A7C15ull);
		z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
		z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
		return z ^ (z >> 31);
	}
	// Uniform in [0, 1).
	double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
	int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
	// Uniform in [-1, 1).
	double Signed() { return Unit() * 2.0 - 1.0; }

  private:
	uint64_t state;
};

// Smooth value noise on a hashed integer lattice, in [0, 1]; the same seed gives the same field.
double ValueNoise(double x, double y, uint64_t seed);
// Sum of octaves of value noise, in [0, 1].
double FractalNoise(double x, double y, int octaves, uint64_t seed);
// Value noise that repeats along y every `periodY` lattice cells, in [0, 1]: for cycles that loop seamlessly.
double PeriodicNoise(double x, double y, int periodY, uint64_t seed);

} // namespace assetgen
