/*
 * Generates and shapes sound one sample at a time, and turns note names into frequencies. The
 * oscillators, filters and reverb carry state from call to call, so each independent voice needs
 * its own objects, stepped once per output sample in order. Normalize and FadeEdges work instead
 * on a finished buffer and change it in place.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

// With attack 0.01 and decay 0.2, t = 0.21 gives exp(-1), about 0.37. A zero attack never reaches
// the division.
double Envelope(double t, double attack, double decay) {
	if (t < 0) return 0;
	if (t < attack) return t / attack;
	return std::exp(-(t - attack) / decay);
}

// Squaring the sine flattens the curve at both ends and at the peak. If peak equals start, only
// the falling branch runs, so nothing divides by zero.
double Hump(double t, double start, double peak, double end) {
	if (t <= start || t >= end) return 0;
	double u = t < peak ? (t - start) / (peak - start) : (end - t) / (end - peak);
	return std::sin(u * M_PI / 2) * std::sin(u * M_PI / 2);
}

namespace {

// For A4 the offset is 9, so midi is (4 + 1) * 12 + 9 = 69, which gives 440 Hz. On failure the
// frequency is left untouched.
bool ParseNote(const std::string& name, double& frequency) {
	static const int offsets[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
	if (name.size() < 2) return false;
	char letter = name[0];
	if (letter < 'A' || letter > 'G') return false;
	int semitone = offsets[letter - 'A'];
	size_t i = 1;
	if (name[i] == '#') {
		++semitone;
		++i;
	} else if (name[i] == 'b') {
		--semitone;
		++i;
	}
	// The length test comes first because for "C#" i is already 2, past the last character.
	if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
	int octave = name[i] - '0';
	int midi = (octave + 1) * 12 + semitone;
	frequency = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
	return true;
}

} // namespace

double NoteFrequency(const std::string& name) {
	double f = 0;
	if (!ParseNote(name, f)) throw std::runtime_error("'" + name + "' is not a note name like A4, C#5 or Eb3");
	return f;
}

bool IsNoteName(const std::string& name) {
	double f = 0;
	return ParseNote(name, f);
}

double Oscillator::Step(double frequency, double rate) {
	// The phase from before the step is returned, so the first sample after Reset starts exactly
	// at the phase given there.
	double current = phase_;
	phase_ += frequency / rate;
	phase_ -= std::floor(phase_);
	return current;
}

double Oscillator::Triangle(double frequency, double rate) {
	double p = Step(frequency, rate);
	return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

double Oscillator::Saw(double frequency, double rate) {
	double dt = frequency / rate;
	double p = Step(frequency, rate);
	double v = 2 * p - 1;
	// Within one sample of the wrap the jump is bent to meet at 0: at p = 0 the raw -1 gains 1,
	// and just below p = 1 the raw 1 loses 1.
	if (p < dt) {
		double t = p / dt;
		v -= t + t - t * t - 1;
	} else if (p > 1 - dt) {
		double t = (p - 1) / dt;
		v -= t * t + t + t + 1;
	}
	return v;
}

double Oscillator::Square(double frequency, double rate) {
	return Step(frequency, rate) < 0.5 ? 1.0 : -1.0;
}

void Biquad::Set(Type type, double frequency, double q, double rate) {
	// The clamp holds the cutoff below half the sample rate. Only coefficients change here, not
	// the past samples, so the cutoff can move in mid-signal.
	double w0 = kTau * std::clamp(frequency, 10.0, rate * 0.45) / rate;
	double alpha = std::sin(w0) / (2 * q), c = std::cos(w0);
	double a0 = 1 + alpha;
	switch (type) {
	case Type::Lowpass:
		b0 = (1 - c) / 2 / a0;
		b1 = (1 - c) / a0;
		b2 = b0;
		break;
	case Type::Highpass:
		b0 = (1 + c) / 2 / a0;
		b1 = -(1 + c) / a0;
		b2 = b0;
		break;
	case Type::Bandpass:
		b0 = alpha / a0;
		b1 = 0;
		b2 = -alpha / a0;
		break;
	}
	a1 = -2 * c / a0;
	a2 = (1 - alpha) / a0;
}

double Biquad::Process(double x) {
	double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
	x2 = x1;
	x1 = x;
	y2 = y1;
	y1 = y;
	return y;
}

// At 44100 Hz and size 0.5 the scale is 1, so the first comb holds 1557 samples, or 1580 for
// variant 1. Sizes 0 to 1 give a feedback of 0.72 to 0.92, below 1 so that echoes die away.
Reverb::Reverb(double rate, double size, double damp, int variant) : feedback(0.72 + 0.2 * size), damping(damp) {
	static const int combTimes[4] = {1557, 1617, 1491, 1422};
	static const int allTimes[2] = {225, 556};
	double scale = rate / 44100.0 * (0.6 + 0.8 * size);
	for (int t : combTimes)
		combs.push_back({std::vector<double>(static_cast<size_t>((t + variant * 23) * scale), 0.0), 0, 0});
	for (int t : allTimes)
		allpasses.push_back({std::vector<double>(static_cast<size_t>((t + variant * 7) * scale), 0.0), 0, 0});
}

double Reverb::Process(double x) {
	double out = 0;
	for (Line& c : combs) {
		double y = c.buffer[c.pos];
		// A one-pole low-pass inside the loop: each pass round the comb loses more treble, and a
		// damping of 0 leaves the echo's tone unchanged.
		c.store = y * (1 - damping) + c.store * damping;
		c.buffer[c.pos] = x + c.store * feedback;
		c.pos = (c.pos + 1) % c.buffer.size();
		out += y;
	}
	out *= 0.25;
	for (Line& a : allpasses) {
		double b = a.buffer[a.pos];
		a.buffer[a.pos] = out + b * 0.5;
		a.pos = (a.pos + 1) % a.buffer.size();
		out = b - out * 0.5;
	}
	return out;
}

void Normalize(std::vector<float>& samples, double peak) {
	double loudest = 0;
	for (float s : samples)
		loudest = std::max(loudest, static_cast<double>(std::fabs(s)));
	// Silence stays silent instead of being divided by a peak of almost zero.
	if (loudest < 1e-9) return;
	double gain = peak / loudest;
	for (float& s : samples)
		s = static_cast<float>(s * gain);
}

void FadeEdges(std::vector<float>& samples, int channels, int rate, double seconds) {
	size_t frames = samples.size() / static_cast<size_t>(channels);
	// Capping at half the frames keeps the two fades from overlapping in a very short cue.
	size_t fade = std::min(frames / 2, static_cast<size_t>(seconds * rate));
	for (size_t i = 0; i < fade; ++i) {
		double g = static_cast<double>(i) / fade;
		for (int c = 0; c < channels; ++c) {
			samples[i * channels + c] = static_cast<float>(samples[i * channels + c] * g);
			samples[(frames - 1 - i) * channels + c] = static_cast<float>(samples[(frames - 1 - i) * channels + c] * g);
		}
	}
}

} // namespace assetgen
