#include "platform/Random.h"

#include <cmath>

namespace plat {

namespace {

// The integer generator is a fixed linear congruential sequence, so that deals and chances repeat exactly on every
// machine for a given seed.
uint32_t rand15State = 1;

// The float generator is splitmix64: 64 bits of state, every seed gives a full-quality sequence (zero included).
uint64_t floatState = 0;

uint64_t NextFloatBits() {
	floatState += 0x9E3779B97F4A7C15ull;
	uint64_t z = floatState;
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
	return z ^ (z >> 31);
}

} // namespace

void SeedRand15(uint32_t seed) {
	rand15State = seed;
}

int Rand15() {
	rand15State = rand15State * 214013u + 2531011u;
	return static_cast<int>((rand15State >> 16) & 0x7FFFu);
}

uint32_t Rand15State() {
	return rand15State;
}

void SeedRndFloat(uint32_t seed) {
	floatState = seed;
}

double RndDouble() {
	return static_cast<double>(NextFloatBits() >> 11) * 0x1.0p-53;
}

double Rnd(double min, double max) {
	double value = min + (max - min) * RndDouble();
	// Rounding can land on max itself when the range is wide; the range is half-open.
	return (value >= max && max > min) ? std::nextafter(max, min) : value;
}

float RndFloat(float min, float max) {
	auto value = static_cast<float>(min + (static_cast<double>(max) - min) * RndDouble());
	return (value >= max && max > min) ? std::nextafter(max, min) : value;
}

} // namespace plat
