// Music and ambience recipes: quiet stereo loops for Ogg rows. Every event is written modulo the loop length and
// the reverb runs over the loop twice, so the end flows into the start without a seam.

#include "tools/assetgen/Recipe.h"
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

// A stereo loop being written: samples past the end wrap around to the start.
struct Loop {
	explicit Loop(const SoundJob& job)
	    : rate(job.rate), frames(static_cast<size_t>(job.samples)), left(frames, 0.0), right(frames, 0.0) {}
	// Mixes one sample in, so events may overlap freely. The time must not be negative, since it
	// is cast to an unsigned index. With 1000 frames at a rate of 100, time 9.5 and offset 60 give
	// 1010, which lands on frame 10.
	void Add(double time, size_t offset, double l, double r) {
		size_t i = (static_cast<size_t>(time * rate) + offset) % frames;
		left[i] += l;
		right[i] += r;
	}
	double Seconds() const { return static_cast<double>(frames) / rate; }
	// Reverb with the loop played twice, keeping the second pass: its tail is the tail of the previous turn.
	void Room(double mix, double size) {
		Reverb l(rate, size, 0.45, 0), r(rate, size, 0.45, 1);
		// The wet signal is kept apart until both passes are done, because the second pass must
		// read the same dry samples as the first. It overwrites what the first pass stored, while
		// the reverbs carry their state across.
		std::vector<double> wetL(frames), wetR(frames);
		for (int pass = 0; pass < 2; ++pass)
			for (size_t i = 0; i < frames; ++i) {
				wetL[i] = l.Process(left[i]);
				wetR[i] = r.Process(right[i]);
			}
		for (size_t i = 0; i < frames; ++i) {
			left[i] += wetL[i] * mix;
			right[i] += wetR[i] * mix;
		}
	}
	// Interleaves the channels: frame 3 goes to places 6 and 7. This doubles the sample count,
	// which matches the two channels the recipes here declare.
	std::vector<float> Finish(double peak) const {
		std::vector<float> out(frames * 2);
		for (size_t i = 0; i < frames; ++i) {
			out[i * 2] = static_cast<float>(left[i]);
			out[i * 2 + 1] = static_cast<float>(right[i]);
		}
		Normalize(out, peak);
		return out;
	}

	// The order of these members matters: they are initialised as declared, and the two channel
	// buffers take their length from frames.
	double rate;
	size_t frames;
	std::vector<double> left, right;
};

// Semitone steps of the seven degrees above the key; a mode not named here gets the minor scale.
// Semitones counts on exactly seven entries.
std::vector<int> ScaleOf(const std::string& mode) {
	if (mode == "major") return {0, 2, 4, 5, 7, 9, 11};
	if (mode == "dorian") return {0, 2, 3, 5, 7, 9, 10};
	if (mode == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
	if (mode == "lydian") return {0, 2, 4, 6, 7, 9, 11};
	return {0, 2, 3, 5, 7, 8, 10};
}

// Case is ignored, so vi and VI both give 5 and the scale alone decides whether the chord is major
// or minor. An unknown numeral gives -1, which Semitones cannot index; Pads does not test for it
// and relies on the numerals listed for the chords parameter.
int DegreeOf(const std::string& numeral) {
	static const char* names[7] = {"I", "II", "III", "IV", "V", "VI", "VII"};
	std::string upper;
	for (char c : numeral)
		upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	for (int i = 0; i < 7; ++i)
		if (upper == names[i]) return i;
	return -1;
}

// Semitones above the key of the scale degree `degree` (may pass the octave).
int Semitones(const std::vector<int>& scale, int degree) {
	// Degrees past the seventh start the scale again an octave up: in minor, degree 9 is scale[2]
	// + 12 = 15.
	return scale[degree % 7] + 12 * (degree / 7);
}

// One pad note: two detuned saws through a low-pass, swelling in and out over `fade` seconds.
void PadNote(Loop& loop, double start, double length, double fade, double frequency, double cutoff, double pan,
             double level) {
	Oscillator a, b;
	a.Reset(0.13);
	b.Reset(0.71);
	Biquad lp;
	lp.Set(Biquad::Type::Lowpass, cutoff, 0.6, loop.rate);
	// The note sounds for fade seconds beyond its length, which is where it swells out while the
	// next chord's note swells in.
	auto count = static_cast<size_t>((length + fade) * loop.rate);
	for (size_t n = 0; n < count; ++n) {
		double t = n / loop.rate;
		// Half-cosine ramps. When notes follow each other at intervals of length, one falls
		// exactly as the next rises and the two envelopes add up to 1; halfway through the fade
		// each is 0.5.
		double env = t < fade     ? 0.5 - 0.5 * std::cos(M_PI * t / fade)
		             : t > length ? 0.5 + 0.5 * std::cos(M_PI * (t - length) / fade)
		                          : 1.0;
		// The small detuning makes the saws beat slowly against each other: at 440 Hz they run at
		// about 441.01 and 438.99, some two beats a second.
		double v =
		    lp.Process(a.Saw(frequency * 1.0023, loop.rate) + b.Saw(frequency * 0.9977, loop.rate)) * env * level;
		// Pan runs from -1, left only, to 1, right only. The centre gives both sides the full
		// value, and 0.45 gives 0.55 left and 1.45 right.
		loop.Add(start, n, v * (1 - pan), v * (1 + pan));
	}
}

void Pluck(Loop& loop, double start, double frequency, double decay, double pan, double level) {
	// Writes five decay times of sound, so a bell with a decay of 1.2 takes 6 seconds. Add wraps
	// whatever passes the end of the loop.
	auto count = static_cast<size_t>(decay * 5 * loop.rate);
	Oscillator o, s;
	for (size_t n = 0; n < count; ++n) {
		double t = n / loop.rate;
		double v = (o.Triangle(frequency, loop.rate) * 0.7 + s.Sine(frequency * 2, loop.rate) * 0.3) *
		           Envelope(t, 0.004, decay) * level;
		loop.Add(start, n, v * (1 - pan), v * (1 + pan));
	}
}

std::vector<float> Pads(SoundJob& job) {
	const Params& p = job.params;
	Loop loop(job);
	std::vector<int> scale = ScaleOf(p.Choice("mode"));
	double key = NoteFrequency(p.Text("key"));
	std::vector<std::string> chords = p.List("chords");
	double span = loop.Seconds() / chords.size();
	// The fade shrinks with short chords so that a note still has a steady middle: a span of 8
	// seconds fades over 2, a span of 1 over 0.4.
	double fade = std::min(2.0, span * 0.4);
	int steps = p.Integer("steps");
	for (size_t k = 0; k < chords.size(); ++k) {
		int degree = DegreeOf(chords[k]);
		double start = k * span;
		// Stacks every second degree of the scale into a triad. VI in minor is degree 5, so the
		// tones are 8, 12 and 15 semitones above the key, a major chord.
		int tones[3] = {Semitones(scale, degree), Semitones(scale, degree + 2), Semitones(scale, degree + 4)};
		for (int v = 0; v < 3; ++v) {
			double f = key * std::pow(2.0, tones[v] / 12.0);
			// Starting half a fade early centres the crossfade on the chord change. For the first
			// chord that time would be negative, so a whole loop is added, which Add's modulo
			// takes off again.
			PadNote(loop, start - fade / 2 + loop.Seconds(), span, fade, f, p.Number("warmth"), (v - 1) * 0.45, 0.11);
		}
		// The bass: the chord's root an octave lower, in the centre, with half the cutoff to keep
		// it dark.
		PadNote(loop, start - fade / 2 + loop.Seconds(), span, fade, key * std::pow(2.0, tones[0] / 12.0) / 2,
		        p.Number("warmth") * 0.5, 0, 0.16);
		// the arpeggio walks up and down the chord an octave above the pad
		const int pattern[6] = {0, 1, 2, 3, 2, 1};
		// With no steps the body never runs, so the division by steps below is never reached with
		// zero.
		for (int s = 0; s < steps; ++s) {
			int index = pattern[s % 6];
			// The triad has three tones; index 3 stands for the root an octave higher and must not
			// be used to read the array.
			int semis = index == 3 ? tones[0] + 12 : tones[index];
			double f = key * 2 * std::pow(2.0, semis / 12.0);
			// Each note draws once from job.random for its decay, so a change in the number of
			// steps also changes the decays in later chords.
			Pluck(loop, start + s * span / steps, f, 0.35 + 0.25 * job.random.Unit(), (s % 2 ? 0.3 : -0.3), 0.13);
		}
		if (p.Flag("bells")) Pluck(loop, start, key * 4 * std::pow(2.0, tones[2] / 12.0), 1.2, 0.1, 0.07);
	}
	// The reverb has to come before Finish, so that the peak is set on the sound with its tail
	// included.
	loop.Room(0.45, 0.8);
	return loop.Finish(0.8 * p.Number("volume"));
}

// Adds independent layers into one loop, each silent at zero. Birds, crickets and water draw from
// the same job.random in that order, so changing the number of birds also moves the crickets and
// bubbles after them. The wind has its own generators.
std::vector<float> Ambience(SoundJob& job) {
	const Params& p = job.params;
	Loop loop(job);
	double seconds = loop.Seconds();
	size_t frames = loop.frames;
	double wind = p.Number("wind");
	if (wind > 0) {
		// the same noise each turn of the loop, filtered twice round so the filter has settled at the seam
		for (int channel = 0; channel < 2; ++channel) {
			// A different seed for each channel keeps left and right from carrying the same noise.
			Random noise(job.seed + 11 + channel);
			std::vector<double> source(frames);
			for (double& s : source)
				s = noise.Signed();
			Biquad band;
			std::vector<double>& out = channel == 0 ? loop.left : loop.right;
			for (int pass = 0; pass < 2; ++pass)
				for (size_t i = 0; i < frames; ++i) {
					double u = static_cast<double>(i) / frames;
					// Whole numbers of swings, 3 and 7 in a loop, bring the gust back to its
					// starting value at the seam. It stays between 0.1 and 1, which puts the
					// centre of the band between 285 and 600 Hz.
					double gust = 0.55 + 0.3 * std::sin(kTau * 3 * u + channel) + 0.15 * std::sin(kTau * 7 * u);
					// The filter is retuned only every 64 samples to save work. Sample 0 is one of
					// them, so the band is set before anything passes through it.
					if (i % 64 == 0) band.Set(Biquad::Type::Bandpass, 250 + 350 * gust, 0.8, loop.rate);
					double v = band.Process(source[i]) * gust * wind * 0.8;
					if (pass == 1) out[i] += v;
				}
		}
	}
	double drone = p.Number("drone");
	if (drone > 0) {
		double f = NoteFrequency(p.Text("key"));
		Oscillator a, b;
		for (size_t i = 0; i < frames; ++i) {
			double u = static_cast<double>(i) / frames;
			// Two full swells in a loop, between 0.4 and 1, ending at the level they began with.
			double swell = 0.7 + 0.3 * std::sin(kTau * 2 * u);
			double v = (a.Sine(f, loop.rate) + 0.5 * b.Sine(f * 1.5, loop.rate)) * swell * drone * 0.15;
			loop.left[i] += v;
			loop.right[i] += v;
		}
	}
	// At most 0.4 calls a second, rounded down: a value of 0.5 over 60 seconds gives 12, while a
	// short loop with a low value may get none.
	int birds = static_cast<int>(p.Number("birds") * seconds * 0.4);
	for (int k = 0; k < birds; ++k) {
		double start = job.random.Unit() * seconds, pan = job.random.Signed() * 0.7,
		       base = 2400 + 1800 * job.random.Unit();
		int notes = 2 + job.random.Below(4);
		for (int n = 0; n < notes; ++n) {
			Oscillator o;
			auto count = static_cast<size_t>(0.07 * loop.rate);
			for (size_t i = 0; i < count; ++i) {
				double t = i / loop.rate;
				// Each note slides up by 35 percent, from 2400 to 3240 Hz for the lowest base. It
				// lasts 0.07 seconds and the next starts after 0.1, which leaves a short gap.
				double v = o.Sine(base * (1 + 0.35 * t / 0.07), loop.rate) * Hump(t, 0, 0.02, 0.07) * 0.12;
				loop.Add(start + n * 0.1, i, v * (1 - pan), v * (1 + pan));
			}
		}
	}
	double crickets = p.Number("crickets");
	if (crickets > 0) {
		// A chirp is three pulses of 25 ms, begun 40 ms apart and sharing one pan. Those of a
		// chirp near the end wrap to the start of the loop.
		for (double t = 0; t < seconds; t += 0.8 + 0.3 * job.random.Unit()) {
			double pan = job.random.Signed() * 0.5;
			for (int pulse = 0; pulse < 3; ++pulse) {
				Oscillator o;
				auto count = static_cast<size_t>(0.025 * loop.rate);
				for (size_t i = 0; i < count; ++i) {
					double v = o.Sine(4600, loop.rate) * Hump(i / loop.rate, 0, 0.008, 0.025) * crickets * 0.05;
					loop.Add(t + pulse * 0.04, i, v * (1 - pan), v * (1 + pan));
				}
			}
		}
	}
	int bubbles = static_cast<int>(p.Number("water") * seconds * 6);
	for (int k = 0; k < bubbles; ++k) {
		double start = job.random.Unit() * seconds, pan = job.random.Signed() * 0.8, f = 250 + 500 * job.random.Unit();
		Oscillator o;
		auto count = static_cast<size_t>(0.05 * loop.rate);
		for (size_t i = 0; i < count; ++i) {
			double t = i / loop.rate;
			// The pitch rises to two and a half times its start within 0.05 seconds, for instance
			// from 400 to 1000 Hz.
			double v = o.Sine(f * (1 + 1.5 * t / 0.05), loop.rate) * Envelope(t, 0.003, 0.015) * 0.1;
			loop.Add(start, i, v * (1 - pan), v * (1 + pan));
		}
	}
	loop.Room(0.3, 0.6);
	return loop.Finish(0.7 * p.Number("volume"));
}

} // namespace

// Defined outside this source, so these declarations must stay out of the unnamed namespace;
// inside it they would name different functions, local to this one, and the link would fail.
std::vector<float> Murmur(SoundJob& job);
std::vector<ParamSpec> MurmurParams();

// The null entry is the place where picture recipes put their drawing function; sound recipes fill
// the next one. The last number is the channel count and must agree with the samples returned, two
// per frame from Loop::Finish. The version number is part of each row's canonical text, so raising
// it changes that text for every row using the recipe.
void AddMusicRecipes(std::vector<Recipe>& book) {
	book.push_back({"pads",
	                Family::Music,
	                1,
	                "a gentle loop of chord pads with an arpeggio and bells (stereo)",
	                {
	                    {"key", ParamType::Note, "D3", {}, -1e9, 1e9, "the key note"},
	                    {"mode",
	                     ParamType::Choice,
	                     "minor",
	                     {"major", "minor", "dorian", "mixolydian", "lydian"},
	                     -1e9,
	                     1e9,
	                     "the scale"},
	                    {"chords",
	                     ParamType::List,
	                     "i,VI,III,VII",
	                     {"i", "ii", "iii", "iv", "v", "vi", "vii", "I", "II", "III", "IV", "V", "VI", "VII"},
	                     -1e9,
	                     1e9,
	                     "scale degrees as roman numerals; each takes an equal share of the loop"},
	                    {"steps", ParamType::Integer, "8", {}, 0, 32, "arpeggio notes per chord; 0 for none"},
	                    {"warmth", ParamType::Number, "1400", {}, 200, 8000, "the pads' low-pass cutoff, Hz"},
	                    {"bells", ParamType::Flag, "yes", {}, -1e9, 1e9, "a soft bell at each chord"},
	                    {"volume", ParamType::Number, "0.5", {}, 0.05, 1, "peak loudness, 0..1"},
	                },
	                nullptr,
	                Pads,
	                2});
	book.push_back({"ambience",
	                Family::Music,
	                1,
	                "a background loop of wind, a drone, birds, crickets and water (stereo)",
	                {
	                    {"wind", ParamType::Number, "0.6", {}, 0, 1, "wind loudness"},
	                    {"drone", ParamType::Number, "0", {}, 0, 1, "a low drone's loudness"},
	                    {"key", ParamType::Note, "D2", {}, -1e9, 1e9, "the drone's note"},
	                    {"birds", ParamType::Number, "0", {}, 0, 1, "how many bird calls"},
	                    {"crickets", ParamType::Number, "0", {}, 0, 1, "cricket loudness"},
	                    {"water", ParamType::Number, "0", {}, 0, 1, "how many water burbles"},
	                    {"volume", ParamType::Number, "0.5", {}, 0.05, 1, "peak loudness, 0..1"},
	                },
	                nullptr,
	                Ambience,
	                2});
	book.push_back({"murmur", Family::Music, 1, "a speech stand-in: soft wordless syllables in phrases (mono)",
	                MurmurParams(), nullptr, Murmur, 1});
}

} // namespace assetgen
