#pragma once
// Two separate generators. The integer one behind RandomInt gives 15-bit values with the same sequence on every
// machine (state = state * 214013 + 2531011, value = (state >> 16) & 0x7FFF); the float one serves effects.

#include <cstdint>

namespace plat {

void SeedRand15(uint32_t seed);
int Rand15(); // 0..32767
uint32_t Rand15State();

void SeedRndFloat(uint32_t seed);
double RndDouble();                    // [0, 1)
double Rnd(double min, double max);    // uniform in [min, max)
float RndFloat(float min, float max);  // uniform in [min, max)

} // namespace plat
