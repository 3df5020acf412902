// The voice recipe: wordless cries, grunts and howls for the characters and creatures, from a pulse source shaped
// by three vowel formants, with a pitch contour per mood and an optional growl.

#include "tools/assetgen/Recipe.h"
#include "tools/assetgen/Synth.h"

#include <cmath>

namespace assetgen {

namespace {

// Formant centre frequencies in Hz for a body size of 1; Speak divides them by the size.
struct Vowel {
	char name;
	double f1, f2, f3;
};

// The first entry is also what VowelOf falls back to for an unknown letter.
constexpr Vowel kVowels[] = {
    {'a', 800, 1150, 2900}, {'e', 480, 1720, 2520}, {'i', 310, 2200, 3000},
    {'o', 460, 800, 2830},  {'u', 330, 700, 2500},
};

// Pitch (relative) and loudness over the cue, u from 0 to 1.
void Contour(const std::string& mood, double u, double& pitch, double& level) {
	if (mood == "attack") {
		// Both pieces meet at 1.17 when u is 0.3, so the pitch does not jump; it starts at 0.92
		// and ends at 0.87.
		pitch = u < 0.3 ? 0.92 + 0.25 * u / 0.3 : 1.17 - 0.3 * (u - 0.3) / 0.7;
		level = Hump(u, 0, 0.12, 1);
	} else if (mood == "hurt") {
		pitch = 1.35 - 0.5 * std::sqrt(u);
		level = Hump(u, 0, 0.05, 1);
	} else if (mood == "howl") {
		pitch = u < 0.45 ? 0.8 + 0.8 * u / 0.45 : 1.6 - 0.5 * (u - 0.45) / 0.55;
		// The vibrato is tied to u, not to seconds: 60 radians make about nine and a half swings
		// however long the cue is.
		pitch *= 1 + 0.02 * std::sin(u * 60);
		level = Hump(u, 0, 0.3, 1);
	} else { // grunt
		pitch = 0.85 - 0.1 * u;
		level = Hump(u, 0, 0.15, 1);
	}
}

} // namespace

// The choices must match the strings Contour tests and the letters in kVowels. A mood without its
// own branch would sound like a grunt, and an unknown vowel like 'a'.
std::vector<ParamSpec> VoiceParams() {
	return {
	    {"tone", ParamType::Number, "160", {}, 40, 900, "the voice's pitch, Hz (low for brutes, high for fey)"},
	    {"vowel", ParamType::Choice, "a", {"a", "e", "i", "o", "u"}, -1e9, 1e9, "the vowel sound"},
	    {"mood", ParamType::Choice, "attack", {"attack", "hurt", "grunt", "howl"}, -1e9, 1e9, "the pitch contour"},
	    {"growl", ParamType::Number, "0", {}, 0, 1, "roughness, for beasts"},
	    {"breath", ParamType::Number, "0.15", {}, 0, 1, "breathiness"},
	    {"size", ParamType::Number, "1", {}, 0.5, 2, "body size: above 1 lowers the formants"},
	};
}

namespace {

const Vowel& VowelOf(char name) {
	for (const auto& v : kVowels)
		if (v.name == name) return v;
	return kVowels[0];
}

// Voice and Murmur fill this by position, so the order of the members matters.
struct Utterance {
	std::string mood;
	char vowel = 'a';
	double tone = 160, size = 1, growl = 0, breath = 0.15;
};

// Renders one voiced sound into out[from, from + length), adding to what is there.
void Speak(std::vector<float>& out, size_t from, size_t length, double rate, const Utterance& say, Random& random) {
	const Vowel& vowel = VowelOf(say.vowel);
	double size = say.size;
	Biquad formants[3];
	const double freqs[3] = {vowel.f1 / size, vowel.f2 / size, vowel.f3 / size};
	const double gains[3] = {1.0, 0.6, 0.25};
	// A q of frequency / 90 gives each formant a bandwidth of about 90 Hz; for 'a' at size 1 the
	// first q is 800 / 90, about 8.9.
	for (int k = 0; k < 3; ++k)
		formants[k].Set(Biquad::Type::Bandpass, freqs[k], freqs[k] / 90, rate);
	Biquad smooth;
	smooth.Set(Biquad::Type::Lowpass, 2500, 0.7, rate);
	Oscillator pulse, sub, wobble;
	double growl = say.growl;
	for (size_t n = 0; n < length && from + n < out.size(); ++n) {
		// u runs over the requested length even when the buffer ends sooner, so a cut-off sound
		// keeps its contour up to the cut.
		double u = static_cast<double>(n) / length, pitch = 1, level = 0;
		Contour(say.mood, u, pitch, level);
		double f = say.tone * pitch * (1 + growl * 0.04 * wobble.Sine(31, rate));
		// The second saw runs an octave lower and is silent when growl is 0.
		double source = pulse.Saw(f, rate) + growl * 0.6 * sub.Saw(f * 0.5, rate);
		// Breath noise joins after the low-pass, so it keeps the treble that the saws lose.
		source = smooth.Process(source) + random.Signed() * say.breath * 1.5;
		double v = 0;
		for (int k = 0; k < 3; ++k)
			v += formants[k].Process(source) * gains[k];
		// A 27 Hz tremolo: at growl 1 the gain swings between 0.5 and 1, at growl 0 it stays at 1.
		v *= 1 - growl * 0.5 * (0.5 + 0.5 * std::sin(kTau * 27 * n / rate));
		out[from + n] += static_cast<float>(v * level);
	}
}

} // namespace

// The whole cue is a single utterance. Fading comes after normalizing and can only lower samples,
// so the peak never exceeds 0.9 times the volume.
std::vector<float> Voice(SoundJob& job) {
	const Params& p = job.params;
	std::vector<float> out(static_cast<size_t>(job.samples), 0.0f);
	Utterance say{p.Choice("mood"), p.Choice("vowel")[0], p.Number("tone") * p.Number("pitch"),
	              p.Number("size"), p.Number("growl"),    p.Number("breath")};
	Speak(out, 0, out.size(), job.rate, say, job.random);
	Normalize(out, 0.9 * p.Number("volume"));
	FadeEdges(out, 1, job.rate, 0.005);
	return out;
}

std::vector<ParamSpec> MurmurParams() {
	return {
	    {"tone", ParamType::Number, "150", {}, 60, 500, "the speaker's pitch, Hz"},
	    {"rate", ParamType::Number, "4", {}, 1, 10, "syllables per second"},
	    {"volume", ParamType::Number, "0.6", {}, 0.05, 1, "peak loudness, 0..1"},
	};
}

// A stand-in for recorded speech: soft syllables in phrases with pauses, so that speech timing can be heard.
std::vector<float> Murmur(SoundJob& job) {
	const Params& p = job.params;
	std::vector<float> out(static_cast<size_t>(job.samples), 0.0f);
	double rate = job.rate, step = 1.0 / p.Number("rate");
	const char vowels[] = {'a', 'e', 'i', 'o', 'u'};
	double t = 0.1;
	int inPhrase = 0;
	// Syllables start at 0.1 s and none starts in the last 0.3 s, so a cue shorter than 0.4 s
	// stays silent.
	while (t < out.size() / rate - 0.3) {
		// Braces evaluate from left to right, so the vowel is drawn before the pitch. Reordering
		// the random draws would change the sound made from a given seed.
		Utterance say{"grunt", vowels[job.random.Below(5)], p.Number("tone") * (0.9 + 0.25 * job.random.Unit()), 1, 0,
		              0.25};
		// At 4 syllables per second the step is 0.25 s; a draw of 0.5 gives a syllable of 0.1875 s
		// and leaves a gap before the next.
		auto from = static_cast<size_t>(t * rate),
		     length = static_cast<size_t>(step * (0.6 + 0.3 * job.random.Unit()) * rate);
		Speak(out, from, length, rate, say, job.random);
		t += step;
		// The limit is drawn afresh after each syllable, so a phrase has 3 to 7 of them before the
		// longer pause.
		if (++inPhrase >= 3 + job.random.Below(5)) {
			t += step * (1.5 + job.random.Unit());
			inPhrase = 0;
		}
	}
	Normalize(out, 0.9 * p.Number("volume"));
	FadeEdges(out, 1, job.rate, 0.01);
	return out;
}

} // namespace assetgen
