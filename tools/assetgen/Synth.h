#pragma once
// Building blocks of the sound recipes: oscillators, envelopes, filters, a small reverb and note names.
// Everything is plain arithmetic on doubles, so a recipe gives the same samples on every machine.

#include "tools/assetgen/Random.h"

#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

constexpr double kTau = 6.283185307179586;

// Attack linearly over `attack` seconds, then decay exponentially with time constant `decay`.
double Envelope(double t, double attack, double decay);
// A smooth hump from 0 at `start` through 1 at `peak` back to 0 at `end` (seconds).
double Hump(double t, double start, double peak, double end);
// Frequency of a note name such as A4, C#5 or Eb3; throws for a malformed name.
double NoteFrequency(const std::string& name);
bool IsNoteName(const std::string& name);

// A phase-accumulating oscillator, so frequency can glide without clicks.
class Oscillator final {
  public:
	// Advances by one sample at `frequency` and returns the phase in [0, 1).
	double Step(double frequency, double rate);
	double Sine(double frequency, double rate) { return std::sin(kTau * Step(frequency, rate)); }
	double Triangle(double frequency, double rate);
	// A saw with its corners smoothed (polyBLEP), so high notes do not alias harshly.
	double Saw(double frequency, double rate);
	double Square(double frequency, double rate);
	void Reset(double phase = 0) { phase_ = phase; }

  private:
	double phase_ = 0;
};

// The classic second-order filter sections, recomputed when the cutoff moves.
class Biquad final {
  public:
	enum class Type { Lowpass, Highpass, Bandpass };
	void Set(Type type, double frequency, double q, double rate);
	double Process(double x);

  private:
	double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
	double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A small room: parallel comb filters into series all-pass filters. `size` 0..1 scales the delays.
class Reverb final {
  public:
	Reverb(double rate, double size, double damping, int variant);
	double Process(double x);

  private:
	struct Line {
		std::vector<double> buffer;
		size_t pos = 0;
		double store = 0;
	};
	std::vector<Line> combs, allpasses;
	double feedback, damping;
};

// Scales the samples so that the loudest has magnitude `peak`.
void Normalize(std::vector<float>& samples, double peak);
// Short fades at both ends so a cue never starts or stops with a click.
void FadeEdges(std::vector<float>& samples, int channels, int rate, double seconds);

} // namespace assetgen
