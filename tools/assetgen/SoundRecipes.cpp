// Sound cue recipes: short mono WAV cues synthesized from a few parameters (clicks, whooshes, chimes, coins,
// card flips and slides, sword hits, magic zaps, shield thuds, explosions, fanfares, errors, voices, tones).

#include "tools/assetgen/Recipe.h"
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// The buffer a cue is mixed into, with a fixed length of job.samples mono samples; Add drops what
// falls past the end. Recipes add their layers, apply AddReverb if they use it, and call Finish
// last. Finish sets the final level, so the gains inside a recipe matter only relative to each
// other.
struct Cue {
	SoundJob& job;
	std::vector<float> out;
	double rate;
	explicit Cue(SoundJob& j) : job(j), out(static_cast<size_t>(j.samples), 0.0f), rate(j.rate) {}
	size_t Size() const { return out.size(); }
	double Seconds() const { return static_cast<double>(out.size()) / rate; }
	void Add(size_t i, double v) {
		if (i < out.size()) out[i] += static_cast<float>(v);
	}
	// Loudness from the row, a gentle fade at the edges.
	std::vector<float> Finish() {
		// The default volume of 0.8 gives a target of 0.72. The fade also covers a reverb tail
		// that the end of the buffer cuts off.
		Normalize(out, 0.9 * job.params.Number("volume"));
		FadeEdges(out, 1, job.rate, 0.003);
		// out is a member, so without the move it would be copied. The cue is spent afterwards.
		return std::move(out);
	}
};

std::vector<double> Notes(const Params& p, const std::string& key) {
	std::vector<double> notes;
	for (const auto& n : p.List(key))
		notes.push_back(NoteFrequency(n) * p.Number("pitch"));
	return notes;
}

// A bell-like note: a few partials, each decaying at its own rate, added from `start` seconds.
void Bell(Cue& cue, double start, double frequency, double decay, double level) {
	// 3.01 and 4.2 lie off the whole multiples of a plain tone, which gives the bell its metallic
	// colour.
	static const double ratios[4] = {1.0, 2.0, 3.01, 4.2};
	static const double gains[4] = {1.0, 0.45, 0.22, 0.1};
	size_t from = static_cast<size_t>(start * cue.rate);
	for (size_t i = from; i < cue.Size(); ++i) {
		double t = (i - from) / cue.rate, v = 0;
		// Higher partials die sooner: with decay 0.6 the first has a time constant of 0.6 s and
		// the fourth 0.6 / 3.4 = 0.18 s. The 2 ms ramp below keeps the onset from clicking.
		for (int k = 0; k < 4; ++k)
			v += gains[k] * std::sin(kTau * frequency * ratios[k] * t) * std::exp(-t / (decay / (1 + k * 0.8)));
		cue.Add(i, v * level * std::min(1.0, t / 0.002));
	}
}

// Works in place on the mix, so it belongs after the last Add and before Finish, which then levels
// dry and wet sound together. The buffer does not grow, so the tail needs room within the cue's
// length.
void AddReverb(Cue& cue, double mix, double size) {
	Reverb room(cue.rate, size, 0.35, 0);
	for (float& s : cue.out)
		s = static_cast<float>(s + room.Process(s) * mix);
}

std::vector<float> Click(SoundJob& job) {
	Cue cue(job);
	double tone = job.params.Number("tone") * job.params.Number("pitch");
	Biquad hp;
	hp.Set(Biquad::Type::Highpass, tone, 0.7, cue.rate);
	Oscillator body, ping;
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate;
		double noise = hp.Process(job.random.Signed()) * Envelope(t, 0.0005, 0.004);
		// With tone 1800 the ping sounds at 1800 Hz and the body at 396 Hz, each from an
		// oscillator of its own.
		double v = noise * 0.8 + ping.Sine(tone, cue.rate) * Envelope(t, 0.0005, 0.012) * 0.5 +
		           body.Sine(tone * 0.22, cue.rate) * Envelope(t, 0.001, 0.02) * 0.6;
		cue.Add(i, v);
	}
	return cue.Finish();
}

std::vector<float> Whoosh(SoundJob& job) {
	Cue cue(job);
	const Params& p = job.params;
	double from = p.Number("from") * p.Number("pitch"), to = p.Number("to") * p.Number("pitch");
	Biquad band, band2;
	double length = cue.Seconds();
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate, u = t / length;
		// Equal times cover equal musical intervals: from 300 to 2500 Hz the midpoint is sqrt(300
		// * 2500) = 866 Hz, not 1400.
		double f = from * std::pow(to / from, u);
		// Updating the filters every 32 samples saves work and is still under a millisecond at
		// 44100 Hz. i = 0 counts, so both are set before their first use.
		if (i % 32 == 0) {
			band.Set(Biquad::Type::Bandpass, f, 1.2, cue.rate);
			band2.Set(Biquad::Type::Bandpass, f * 1.5, 2.0, cue.rate);
		}
		double n = job.random.Signed();
		cue.Add(i, (band.Process(n) + band2.Process(n) * 0.4) * Hump(u, 0, p.Number("peak"), 1));
	}
	return cue.Finish();
}

std::vector<float> Chime(SoundJob& job) {
	Cue cue(job);
	const Params& p = job.params;
	auto notes = Notes(p, "notes");
	// Notes overlap, as each may ring to the end of the cue while later ones start.
	for (size_t k = 0; k < notes.size(); ++k)
		Bell(cue, k * p.Number("gap"), notes[k], p.Number("decay"), 1.0 - 0.08 * k);
	AddReverb(cue, 0.25, 0.5);
	return cue.Finish();
}

std::vector<float> Coin(SoundJob& job) {
	Cue cue(job);
	const Params& p = job.params;
	double f = p.Number("tone") * p.Number("pitch");
	for (int k = 0; k < p.Integer("count"); ++k) {
		// Up to 6 ms of jitter here and 3 percent of detuning below keep the clinks from being
		// exact copies.
		double start = k * p.Number("gap") + job.random.Unit() * 0.006;
		double detune = 1 + job.random.Signed() * 0.03;
		size_t from = static_cast<size_t>(start * cue.rate);
		// A random value is drawn for each sample up to the end of the cue, so changing the cue's
		// length also changes the jitter and detuning of the later clinks.
		for (size_t i = from; i < cue.Size(); ++i) {
			double t = (i - from) / cue.rate;
			double v = std::sin(kTau * f * detune * t) * std::exp(-t / 0.09) +
			           0.6 * std::sin(kTau * f * detune * 1.52 * t) * std::exp(-t / 0.05) +
			           0.3 * std::sin(kTau * f * detune * 2.71 * t) * std::exp(-t / 0.03) +
			           job.random.Signed() * std::exp(-t / 0.002) * 0.5;
			cue.Add(i, v * (1.0 - 0.15 * k));
		}
	}
	AddReverb(cue, 0.15, 0.3);
	return cue.Finish();
}

std::vector<float> CardFlip(SoundJob& job) {
	Cue cue(job);
	double tone = job.params.Number("tone") * job.params.Number("pitch");
	Biquad band;
	band.Set(Biquad::Type::Bandpass, tone, 0.9, cue.rate);
	Oscillator snap;
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate;
		// The snap starts at 0.35 of the tone, 910 Hz for 2600, and its pitch halves about every
		// 23 ms.
		double v = band.Process(job.random.Signed()) * Envelope(t, 0.002, 0.018) * 1.2 +
		           snap.Sine(tone * 0.35 * std::exp(-t * 30), cue.rate) * Envelope(t, 0.001, 0.015) * 0.35;
		cue.Add(i, v);
	}
	return cue.Finish();
}

std::vector<float> CardSlide(SoundJob& job) {
	Cue cue(job);
	double tone = job.params.Number("tone") * job.params.Number("pitch");
	Biquad band, lfo;
	band.Set(Biquad::Type::Bandpass, tone, 0.6, cue.rate);
	lfo.Set(Biquad::Type::Lowpass, 25, 0.7, cue.rate);
	double length = cue.Seconds();
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate;
		// Noise through a 25 Hz low-pass wanders slowly and is weak, hence the factor 8. The
		// absolute value keeps grain at 0.6 or more, so the hiss varies but does not drop out.
		double grain = 0.6 + 0.4 * std::fabs(lfo.Process(job.random.Signed()) * 8);
		cue.Add(i, band.Process(job.random.Signed()) * grain * Hump(t, 0, length * 0.2, length));
	}
	return cue.Finish();
}

std::vector<float> Shuffle(SoundJob& job) {
	Cue cue(job);
	double tone = job.params.Number("tone") * job.params.Number("pitch");
	int count = job.params.Integer("count");
	Biquad band;
	band.Set(Biquad::Type::Bandpass, tone, 0.8, cue.rate);
	double span = cue.Seconds() * 0.85;
	for (int k = 0; k < count; ++k) {
		// Jitter is at most 0.4 of a slot, so the cards stay in order. A 1 s cue with 10 cards has
		// slots of 0.085 s and jitter up to 0.034 s.
		double start = span * k / count + job.random.Unit() * span / count * 0.4;
		size_t from = static_cast<size_t>(start * cue.rate);
		double level = 0.6 + 0.4 * job.random.Unit();
		for (size_t i = from; i < std::min(cue.Size(), from + static_cast<size_t>(0.05 * cue.rate)); ++i) {
			double t = (i - from) / cue.rate;
			cue.Add(i, band.Process(job.random.Signed()) * Envelope(t, 0.002, 0.012) * level);
		}
	}
	return cue.Finish();
}

std::vector<float> Hit(SoundJob& job) {
	Cue cue(job);
	const Params& p = job.params;
	double f = p.Number("tone") * p.Number("pitch"), ring = p.Number("ring");
	static const double ratios[5] = {1.0, 2.32, 3.95, 5.6, 7.1};
	Biquad hp;
	hp.Set(Biquad::Type::Highpass, 1500, 0.7, cue.rate);
	Oscillator thump;
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate, v = 0;
		// The offset of k radians keeps the partials from all starting at zero together. Higher
		// ones fade sooner: with ring 0.25 the fifth has 0.25 / 3.8 = 0.066 s.
		for (int k = 0; k < 5; ++k)
			v += std::sin(kTau * f * ratios[k] * t + k) * std::exp(-t / (ring / (1 + k * 0.7))) / (1 + k * 0.6);
		v *= 0.5 * p.Number("metal");
		v += hp.Process(job.random.Signed()) * Envelope(t, 0.0005, 0.02) * 0.9;
		v += thump.Sine(95 * std::exp(-t * 6), cue.rate) * Envelope(t, 0.001, 0.06) * p.Number("thump");
		cue.Add(i, v);
	}
	AddReverb(cue, 0.12, 0.4);
	return cue.Finish();
}

std::vector<float> Zap(SoundJob& job) {
	Cue cue(job);
	const Params& p = job.params;
	double from = p.Number("from") * p.Number("pitch"), to = p.Number("to") * p.Number("pitch");
	double length = cue.Seconds();
	Oscillator carrier, mod;
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate, u = t / length;
		double f = from * std::pow(to / from, u);
		// The modulation depth falls from 3 radians to 0, so the zap starts harsh and ends as a
		// plain sine. The modulator follows the sweep at 1.5 times its frequency.
		double m = mod.Sine(f * 1.5, cue.rate) * 3.0 * (1 - u);
		double v = std::sin(kTau * carrier.Step(f, cue.rate) + m) * Envelope(t, 0.01, length * 0.35);
		cue.Add(i, v * 0.7);
	}
	// Truncated, so 0.5 gives 7 sparkles and anything below 1/14 gives none.
	int sparks = static_cast<int>(p.Number("sparkle") * 14);
	for (int k = 0; k < sparks; ++k)
		Bell(cue, job.random.Unit() * length * 0.7, 2000 + job.random.Unit() * 3000, 0.05, 0.25);
	AddReverb(cue, 0.3, 0.6);
	return cue.Finish();
}

std::vector<float> Thud(SoundJob& job) {
	Cue cue(job);
	double f = job.params.Number("tone") * job.params.Number("pitch");
	Biquad lp;
	lp.Set(Biquad::Type::Lowpass, 600, 0.7, cue.rate);
	Oscillator body;
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate;
		// The body drops quickly from f towards 0.55 f, 120 Hz to 66 Hz by default, which gives
		// the blow its weight.
		double v = body.Sine(f * (0.55 + 0.45 * std::exp(-t * 25)), cue.rate) * Envelope(t, 0.002, 0.12) +
		           lp.Process(job.random.Signed()) * Envelope(t, 0.001, 0.03) * 1.5 +
		           std::sin(kTau * f * 4.3 * t) * Envelope(t, 0.001, 0.08) * 0.12 * job.params.Number("metal");
		cue.Add(i, v);
	}
	return cue.Finish();
}

std::vector<float> Explosion(SoundJob& job) {
	Cue cue(job);
	double size = job.params.Number("size"), length = cue.Seconds();
	Biquad lp;
	Oscillator sub;
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate, u = t / length;
		// The cutoff closes from 3700 Hz to about 224 Hz over the cue, turning the burst into a
		// rumble.
		if (i % 32 == 0) lp.Set(Biquad::Type::Lowpass, 200 + 3500 * std::exp(-u * 5), 0.8, cue.rate);
		double v =
		    lp.Process(job.random.Signed()) * Envelope(t, 0.004, length * 0.3) * 1.4 +
		    sub.Sine(30 + 40 * std::exp(-t * 8), cue.rate) * Envelope(t, 0.003, 0.25 + 0.3 * size) * (0.6 + size);
		// Crackle is added after the filter so that it stays sharp. At 44100 Hz the odds give
		// about 88 spikes a second at first, thinning to none.
		if (job.random.Unit() < 0.002 * (1 - u)) v += job.random.Signed() * 1.5;
		cue.Add(i, v);
	}
	AddReverb(cue, 0.2, 0.8);
	return cue.Finish();
}

// A warm brass-like voice: a saw through a low-pass whose opening follows the note's swell.
void Brass(Cue& cue, double start, double length, double frequency, double level) {
	// The extra 0.3 s is for the release, which has fallen to exp(-3.75), about 2 percent, when
	// the note is cut.
	size_t from = static_cast<size_t>(start * cue.rate),
	       to = std::min(cue.Size(), static_cast<size_t>((start + length + 0.3) * cue.rate));
	Oscillator a, b;
	Biquad lp;
	for (size_t i = from; i < to; ++i) {
		double t = (i - from) / cue.rate;
		double swell = std::min(1.0, t / 0.04) * (t < length ? 1.0 : std::exp(-(t - length) / 0.08));
		// Counted from the note's start, so the filter is set before its first sample wherever the
		// note begins. The cutoff opens from 1.5 to 5.5 times the frequency.
		if ((i - from) % 32 == 0) lp.Set(Biquad::Type::Lowpass, frequency * (1.5 + 4 * swell), 0.9, cue.rate);
		// The second saw is 0.4 percent sharp, so a 500 Hz note beats twice a second and sounds
		// fuller.
		double v = a.Saw(frequency, cue.rate) + 0.7 * b.Saw(frequency * 1.004, cue.rate);
		cue.Add(i, lp.Process(v) * swell * level);
	}
}

std::vector<float> Fanfare(SoundJob& job) {
	Cue cue(job);
	const Params& p = job.params;
	auto notes = Notes(p, "notes");
	double step = p.Number("step");
	for (size_t k = 0; k < notes.size(); ++k) {
		bool last = k + 1 == notes.size();
		// The last note is held until 0.35 s before the end, which leaves room for the release in
		// Brass, but for at least one step. Four notes at 0.14 in a 1.5 s cue hold the last for
		// 1.5 - 0.42 - 0.35 = 0.73 s.
		double length = last ? std::max(step, cue.Seconds() - k * step - 0.35) : step * 0.9;
		Brass(cue, k * step, length, notes[k], 0.5);
		if (last) Brass(cue, k * step, length, notes[k] * 1.5, 0.25);
	}
	AddReverb(cue, 0.3, 0.7);
	return cue.Finish();
}

std::vector<float> Error(SoundJob& job) {
	Cue cue(job);
	auto notes = Notes(job.params, "notes");
	double step = cue.Seconds() / std::max<size_t>(1, notes.size());
	for (size_t k = 0; k < notes.size(); ++k) {
		size_t from = static_cast<size_t>(k * step * cue.rate);
		// Created anew for each note, so no phase or filter ringing carries over from the one
		// before.
		Oscillator o;
		Biquad lp;
		lp.Set(Biquad::Type::Lowpass, notes[k] * 3, 0.7, cue.rate);
		for (size_t i = from; i < std::min(cue.Size(), from + static_cast<size_t>(step * 0.9 * cue.rate)); ++i) {
			double t = (i - from) / cue.rate;
			cue.Add(i, lp.Process(o.Square(notes[k], cue.rate)) * Hump(t, 0, 0.01, step * 0.9));
		}
	}
	return cue.Finish();
}

std::vector<float> Tone(SoundJob& job) {
	Cue cue(job);
	const Params& p = job.params;
	double from = p.Number("tone") * p.Number("pitch");
	// Zero means no glide. Using tone instead also keeps the ratio to / from above zero; with 0
	// itself, pow would drop the pitch to nothing after the first sample.
	double to = (p.Number("to") > 0 ? p.Number("to") : p.Number("tone")) * p.Number("pitch");
	const std::string& wave = p.Choice("wave");
	Oscillator o;
	double length = cue.Seconds();
	for (size_t i = 0; i < cue.Size(); ++i) {
		double t = i / cue.rate, f = from * std::pow(to / from, t / length);
		double v = wave == "sine"       ? o.Sine(f, cue.rate)
		           : wave == "triangle" ? o.Triangle(f, cue.rate)
		                                : o.Saw(f, cue.rate) * 0.6;
		cue.Add(i, v * Envelope(t, p.Number("attack"), length * p.Number("decay")));
	}
	if (p.Number("echo") > 0) AddReverb(cue, p.Number("echo"), 0.5);
	return cue.Finish();
}

std::vector<float> Shimmer(SoundJob& job) {
	Cue cue(job);
	const Params& p = job.params;
	double root = NoteFrequency(p.Text("root")) * p.Number("pitch");
	static const int pentatonic[5] = {0, 2, 4, 7, 9};
	int count = p.Integer("count");
	for (int k = 0; k < count; ++k) {
		// The random 0 or 1 can repeat a note but cannot make the line fall, since k + 1 is the
		// lowest degree of the next note.
		int degree = k + job.random.Below(2);
		// Every five degrees add an octave: degree 7 is 4 + 12 = 16 semitones, 2.52 times the
		// root.
		double f = root * std::pow(2.0, (pentatonic[degree % 5] + 12 * (degree / 5)) / 12.0);
		Bell(cue, cue.Seconds() * 0.6 * k / count, f, 0.25, 0.6 + 0.4 * job.random.Unit());
	}
	AddReverb(cue, 0.35, 0.7);
	return cue.Finish();
}

} // namespace

// Voices live in their own file; this one keeps the cue list in one place.
std::vector<float> Voice(SoundJob& job);
std::vector<ParamSpec> VoiceParams();

// Registers the cues with their parameters, defaults and ranges. The keys must match those the
// functions read, as Params throws on an undeclared one, and a default must fit its own range
// because it is not checked.
void AddSoundRecipes(std::vector<Recipe>& book) {
	const ParamSpec volume{"volume", ParamType::Number, "0.8", {}, 0.05, 1, "peak loudness, 0..1"};
	const ParamSpec pitch{"pitch", ParamType::Number, "1", {}, 0.1, 8, "multiplies every frequency"};
	// Appends the two parameters shared by all cues; Cue::Finish depends on volume. The cues get
	// version 1, no draw function and one channel, which matches the mono buffer of Cue.
	auto cue = [&](const char* name, const char* summary, std::vector<ParamSpec> params,
	               std::vector<float> (*fn)(SoundJob&)) {
		params.push_back(volume);
		params.push_back(pitch);
		book.push_back({name, Family::Sound, 1, summary, params, nullptr, fn, 1});
	};
	auto number = [](const char* key, const char* fallback, double lo, double hi, const char* help) {
		return ParamSpec{key, ParamType::Number, fallback, {}, lo, hi, help};
	};
	// The check for Notes ignores the limits; they only fill the places before help.
	auto notes = [](const char* fallback, const char* help) {
		return ParamSpec{"notes", ParamType::Notes, fallback, {}, -1e9, 1e9, help};
	};
	cue("click", "a short button click", {number("tone", "1800", 100, 12000, "brightness, Hz")}, Click);
	// Limits from 40 Hz up keep the ratio to / from positive and finite. peak stays clear of 0 and
	// 1, so the swell has both a rise and a fall.
	cue("whoosh", "air rushing past: band-passed noise sweeping between two pitches",
	    {number("from", "300", 40, 12000, "start of the sweep, Hz"),
	     number("to", "2500", 40, 12000, "end of the sweep, Hz"),
	     number("peak", "0.6", 0.05, 0.95, "where the swell peaks, 0..1 of the length")},
	    Whoosh);
	cue("chime", "bell notes one after another",
	    {notes("E6,B6", "note names, like C5,E5,G5"), number("gap", "0.08", 0, 2, "seconds between notes"),
	     number("decay", "0.6", 0.02, 5, "ring time, seconds")},
	    Chime);
	cue("coin", "clinking coins",
	    {number("tone", "3200", 200, 12000, "pitch of a coin, Hz"),
	     {"count", ParamType::Integer, "2", {}, 1, 8, "how many clinks"},
	     number("gap", "0.06", 0, 1, "seconds between clinks")},
	    Coin);
	cue("cardflip", "a card snapped over", {number("tone", "2600", 200, 12000, "brightness, Hz")}, CardFlip);
	cue("cardslide", "a card sliding on cloth", {number("tone", "1600", 100, 12000, "brightness, Hz")}, CardSlide);
	// count is at least 1 because Shuffle divides by it.
	cue("shuffle", "a riffle of cards",
	    {number("tone", "2400", 200, 12000, "brightness, Hz"),
	     {"count", ParamType::Integer, "10", {}, 1, 60, "how many cards"}},
	    Shuffle);
	cue("hit", "a blade striking: a metallic ring over a thump",
	    {number("tone", "820", 50, 8000, "ring pitch, Hz"), number("ring", "0.25", 0.01, 3, "ring time, seconds"),
	     number("metal", "1", 0, 2, "how much ring"), number("thump", "0.6", 0, 2, "how much body")},
	    Hit);
	cue("zap", "a magic zap: a swept FM tone with sparkles",
	    {number("from", "1200", 40, 12000, "start pitch, Hz"), number("to", "300", 40, 12000, "end pitch, Hz"),
	     number("sparkle", "0.5", 0, 1, "how many sparkles")},
	    Zap);
	cue("thud", "a dull thud on a shield or table",
	    {number("tone", "120", 30, 2000, "body pitch, Hz"), number("metal", "1", 0, 3, "a faint ring")}, Thud);
	cue("explosion", "a boom with a rumble and crackle", {number("size", "0.6", 0, 1, "how big")}, Explosion);
	cue("fanfare", "a short brass fanfare, the last note held",
	    {notes("C5,E5,G5,C6", "note names"), number("step", "0.14", 0.03, 2, "seconds per note")}, Fanfare);
	cue("error", "a low buzz of falling notes", {notes("E3,C3", "note names")}, Error);
	// to may be 0 as the mark for no glide, while tone starts at 20 because Tone divides by it.
	cue("tone", "a plain tone with an optional glide and echo",
	    {number("tone", "880", 20, 16000, "start pitch, Hz"),
	     number("to", "0", 0, 16000, "end pitch, Hz; 0 for none"),
	     {"wave", ParamType::Choice, "sine", {"sine", "triangle", "saw"}, -1e9, 1e9, "waveform"},
	     number("attack", "0.005", 0.0005, 2, "rise time, seconds"),
	     number("decay", "0.3", 0.01, 10, "decay as a fraction of the length"),
	     number("echo", "0", 0, 1, "reverb mix")},
	    Tone);
	cue("shimmer", "a rising sprinkle of bell notes",
	    {{"root", ParamType::Note, "C6", {}, -1e9, 1e9, "the lowest note"},
	     {"count", ParamType::Integer, "6", {}, 1, 30, "how many notes"}},
	    Shimmer);
	cue("voice", "a wordless voice: grunts, cries and howls from a formant synthesizer", VoiceParams(), Voice);
}

} // namespace assetgen
