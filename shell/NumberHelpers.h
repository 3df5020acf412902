#pragma once
// Rounding, clamping and the random integer that the whole game uses. Every other conversion of a float to an
// int truncates toward zero.

#include <cstdint>

// floor(x + 0.5): halves round up, so -2.5 gives -2.
int RoundToInt(double x);
// x rounded to n decimals, halves away from zero.
double RoundDecimals(double x, int n);
void ClampPercent(int& value);
int ClampInt(int value, int low, int high);
// The smallest power of two at least n, starting from 1.
int NextPowerOf2(int n);
// Trigonometry in degrees, as every angle of the game is given.
double SinDegrees(double degrees);
double CosDegrees(double degrees);
double TanDegrees(double degrees);
// An ease of t in 0..1 along half a sine wave.
float SineEase(float t);
// The frame of an n-frame animation at time t of length L, forwards or backwards, clamped to 0..n - 1.
int CalcAnimFrame(float t, float length, int frames, int forwards);
float HertzToMS(float rate);

// min + (r mod (max - min + 1)), r the next 15-bit value of the integer generator; defined for max >= min only.
int RandomInt(int min, int max);
void SeedRandomInt(uint32_t seed);
