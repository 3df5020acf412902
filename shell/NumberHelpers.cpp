/*
 * Rounds, clamps and eases numbers by plain arithmetic on the arguments and keeps no state of its
 * own; the random integers alone depend on the generator in plat, which SeedRandomInt seeds.
 */
#include "shell/NumberHelpers.h"

#include "platform/Random.h"

#include <cmath>

int RoundToInt(double x) {
	return static_cast<int>(std::floor(x + 0.5));
}

double RoundDecimals(double x, int n) {
	// The cast to int needs n between 0 and 9; a negative n would make m 0. RoundDecimals(-1.25,
	// 1) has m 10 and half -0.5, truncates -13.0 and returns -1.3.
	double m = static_cast<double>(static_cast<int>(std::pow(10.0, n)));
	double half = x > 0 ? 0.5 : (x < 0 ? -0.5 : 0.0);
	return std::trunc(x * m + half) / m;
}

void ClampPercent(int& value) {
	value = ClampInt(value, 0, 100);
}

int ClampInt(int value, int low, int high) {
	if (value >= high) return high;
	if (value < low) return low;
	return value;
}

int NextPowerOf2(int n) {
	int power = 1;
	while (power < n)
		power *= 2;
	return power;
}

namespace {
constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;
}

double SinDegrees(double degrees) {
	return std::sin(degrees * RADIANS_PER_DEGREE);
}

double CosDegrees(double degrees) {
	return std::cos(degrees * RADIANS_PER_DEGREE);
}

double TanDegrees(double degrees) {
	return std::tan(degrees * RADIANS_PER_DEGREE);
}

float SineEase(float t) {
	return static_cast<float>(0.5 + SinDegrees((t - 0.5) * 2.0 * 90.0) / 2.0);
}

int CalcAnimFrame(float t, float length, int frames, int forwards) {
	float ratio = t / length;
	int frame = static_cast<int>(std::floor(forwards ? ratio * frames : frames * (1.0f - ratio)));
	// At t equal to length the forward frame comes out as frames, one past the last, and so does
	// the backward frame at t 0.
	if (frame > frames - 1) frame = frames - 1;
	if (frame < 0) frame = 0;
	return frame;
}

float HertzToMS(float rate) {
	return 1000.0f / rate;
}

int RandomInt(int min, int max) {
	return min + plat::Rand15() % (max - min + 1);
}

void SeedRandomInt(uint32_t seed) {
	plat::SeedRand15(seed);
}
