#include "platform/Audio.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "platform/Ogg.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plat {
namespace {

void Put16(std::string& out, int v) {
	out += static_cast<char>(v & 0xFF);
	out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
	Put16(out, static_cast<int>(v & 0xFFFF));
	Put16(out, static_cast<int>(v >> 16));
}

// A RIFF WAVE file; an extra chunk, when given, stands between "fmt " and "data" (odd sizes padded).
std::string BuildWav(int format, int channels, int rate, int bits, const std::string& data,
                     const std::string& extraChunk = "") {
	std::string body = "WAVE";
	body += "fmt ";
	Put32(body, 16);
	Put16(body, format);
	Put16(body, channels);
	Put32(body, static_cast<uint32_t>(rate));
	Put32(body, static_cast<uint32_t>(rate * channels * bits / 8));
	Put16(body, channels * bits / 8);
	Put16(body, bits);
	if (!extraChunk.empty()) {
		body += "LIST";
		Put32(body, static_cast<uint32_t>(extraChunk.size()));
		body += extraChunk;
		if (extraChunk.size() % 2) body += '\0';
	}
	body += "data";
	Put32(body, static_cast<uint32_t>(data.size()));
	body += data;
	std::string file = "RIFF";
	Put32(file, static_cast<uint32_t>(body.size()));
	return file + body;
}

std::string Samples16(std::initializer_list<int> values) {
	std::string out;
	for (int v : values)
		Put16(out, v);
	return out;
}

std::vector<uint8_t> Bytes(const std::string& s) {
	return {s.begin(), s.end()};
}

TEST(AudioTest, DecodesPcmWav) {
	struct Case {
		const char* name;
		std::string wav;
		int channels, rate;
		std::vector<int16_t> samples;
	};
	const Case cases[] = {
	    {"16-bit mono",
	     BuildWav(1, 1, 22050, 16, Samples16({0, 1000, -1000, 32767, -32768})),
	     1,
	     22050,
	     {0, 1000, -1000, 32767, -32768}},
	    {"16-bit stereo", BuildWav(1, 2, 44100, 16, Samples16({1, -1, 2, -2})), 2, 44100, {1, -1, 2, -2}},
	    {"8-bit mono", BuildWav(1, 1, 8000, 8, std::string("\x80\xFF\x00\x81", 4)), 1, 8000, {0, 32512, -32768, 256}},
	    {"odd chunk before the data", BuildWav(1, 1, 11025, 16, Samples16({7, 8}), "abc"), 1, 11025, {7, 8}},
	    {"half a frame at the end", BuildWav(1, 2, 44100, 16, Samples16({5, 6, 7})), 2, 44100, {5, 6}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		SoundPtr sound = DecodeSound(Bytes(c.wav));
		ASSERT_TRUE(sound);
		EXPECT_EQ(sound->channels, c.channels);
		EXPECT_EQ(sound->rate, c.rate);
		EXPECT_EQ(sound->samples, c.samples);
		EXPECT_FALSE(sound->loop);
	}
}

TEST(AudioTest, RefusesWhatItCannotDecode) {
	std::string good = BuildWav(1, 1, 22050, 16, Samples16({1, 2}));
	std::string noData = good.substr(0, 36);
	std::string truncatedFmt = good.substr(0, 24);
	const std::pair<const char*, std::string> cases[] = {
	    {"empty", ""},
	    {"not RIFF", "RIFX" + good.substr(4)},
	    {"no data chunk", noData},
	    {"cut inside fmt", truncatedFmt},
	    {"float samples", BuildWav(3, 1, 22050, 32, Samples16({0, 0}))},
	    {"24-bit", BuildWav(1, 1, 22050, 24, std::string(3, '\0'))},
	    {"three channels", BuildWav(1, 3, 22050, 16, Samples16({1, 2, 3}))},
	    {"zero rate", BuildWav(1, 1, 0, 16, Samples16({1}))},
	    {"Ogg header only", "OggS garbage"},
	};
	for (const auto& [name, bytes] : cases) {
		EXPECT_FALSE(DecodeSound(Bytes(bytes))) << name;
	}
}

// The fixture is a quarter second of a 440 Hz tone on the left and silence on the right, at 22050 Hz.
TEST(AudioTest, DecodesOggVorbis) {
	SoundPtr sound = LoadSound(std::string(KARNWYTH_SOURCE_DIR) + "/tests/fixtures/platform/tone.ogg", SOUND_LOOP);
	ASSERT_TRUE(sound);
	EXPECT_EQ(sound->channels, 2);
	EXPECT_EQ(sound->rate, 22050);
	EXPECT_EQ(sound->FrameCount(), 22050 / 4);
	EXPECT_TRUE(sound->loop);
	double left = 0, right = 0;
	for (int i = 0; i < sound->FrameCount(); ++i) {
		left += std::pow(sound->samples[2 * i], 2.0);
		right += std::pow(sound->samples[2 * i + 1], 2.0);
	}
	double leftRms = std::sqrt(left / sound->FrameCount());
	double rightRms = std::sqrt(right / sound->FrameCount());
	EXPECT_NEAR(leftRms, 0.5 * 32767 / std::sqrt(2.0), 1500);
	EXPECT_LT(rightRms, 300);
}

// What a looping sound plays alone through the mixer, mixed a block at a time.
std::vector<int16_t> PlayAlone(const SoundPtr& sound, int blocks, int frames, int* decodedAfterFirst = nullptr) {
	StopAllChannels();
	ChannelPtr channel = PlaySound(sound);
	std::vector<int16_t> out(static_cast<size_t>(blocks) * frames * 2);
	for (int b = 0; b < blocks; ++b) {
		MixInto(out.data() + static_cast<size_t>(b) * frames * 2, frames);
		if (b == 0 && decodedAfterFirst) *decodedAfterFirst = sound->stream->Decoded();
	}
	channel->Stop();
	return out;
}

// A long track is decoded as it plays: nothing at load, then only as far as the mixer has come; and it sounds as the
// whole decode does, through the loop's wraps (the fixture, taken as long, plays four times over).
TEST(AudioTest, ALongTrackDecodesAsItPlaysAndSoundsAsTheWholeDecode) {
	CloseAudio();
	std::vector<uint8_t> bytes;
	ASSERT_TRUE(ReadFileBytes(std::string(KARNWYTH_SOURCE_DIR) + "/tests/fixtures/platform/tone.ogg", bytes));
	SoundPtr whole = detail::DecodeOgg(bytes);
	SoundPtr streamed = detail::DecodeOgg(bytes, 0.1);
	ASSERT_TRUE(whole && streamed);
	EXPECT_FALSE(whole->stream);
	ASSERT_TRUE(streamed->stream);
	EXPECT_TRUE(streamed->samples.empty());
	EXPECT_EQ(streamed->FrameCount(), whole->FrameCount());
	EXPECT_EQ(streamed->channels, whole->channels);
	EXPECT_EQ(streamed->rate, whole->rate);
	EXPECT_EQ(streamed->stream->Decoded(), 0);

	whole->loop = streamed->loop = true;
	int decoded = 0;
	const std::vector<int16_t> heard = PlayAlone(streamed, 44, 1000, &decoded);
	EXPECT_GT(decoded, 0);
	EXPECT_LT(decoded, streamed->FrameCount() / 4);
	EXPECT_EQ(streamed->stream->Decoded(), streamed->FrameCount());
	EXPECT_EQ(heard, PlayAlone(whole, 44, 1000));
	EXPECT_NE(heard, std::vector<int16_t>(heard.size(), 0));
}

TEST(AudioTest, LoadSoundResolvesTheNameAndSetsTheLoopFlag) {
	test::TempDir dir;
	dir.Write("Sounds/Click.WAV", BuildWav(1, 1, 22050, 16, Samples16({1, 2, 3})));
	SoundPtr sound = LoadSound(dir.Path() + "\\sounds\\click.wav", SOUND_LOOP | SOUND_HARDWARE);
	ASSERT_TRUE(sound);
	EXPECT_TRUE(sound->loop);
	EXPECT_EQ(sound->FrameCount(), 3);
	EXPECT_FALSE(LoadSound(dir.File("Sounds/missing.wav")));
	EXPECT_FALSE(LoadSound(dir.File("Sounds")));
}

// Waits in real time for the sound on the channel to end, however long the machine's load makes that; false only
// when it never ends (the guard, far beyond any load, keeps a mixer that stopped from hanging the run).
bool EndsOnItsOwn(const ChannelPtr& channel) {
	constexpr int GUARD_MS = 10 * 60 * 1000;
	for (int waited = 0; waited < GUARD_MS && channel->Playing(); waited += 10)
		Delay(10);
	return !channel->Playing();
}

// A tenth of a second of sound ends on its own whether a device pulls the samples or the mixer runs on the clock.
TEST(AudioTest, DriversPlayOnTheDeviceOrOnTheClock) {
	test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
	EXPECT_EQ(AudioDrivers(), (std::vector<std::string>{"FreeAudio", "DirectSound", "OpenAL Generic Software"}));
	EXPECT_TRUE(AudioDriverExists("DirectSound"));
	EXPECT_FALSE(AudioDriverExists("None"));
	SoundPtr tenth = std::make_shared<Sound>();
	tenth->samples.assign(MIX_RATE / 10, 100);

	ASSERT_TRUE(SetAudioDriver("OpenAL Generic Software"));
	EXPECT_EQ(CurrentAudioDriver(), "OpenAL Generic Software");
	EXPECT_TRUE(EndsOnItsOwn(PlaySound(tenth)));

	// Another name is the same device, and the sound that plays on it goes on: the device is not reopened.
	const int opens = detail::Mixer::Get().DeviceOpens();
	ChannelPtr playing = PlaySound(tenth);
	ASSERT_TRUE(SetAudioDriver("FreeAudio"));
	EXPECT_EQ(CurrentAudioDriver(), "FreeAudio");
	EXPECT_EQ(detail::Mixer::Get().DeviceOpens(), opens);
	EXPECT_TRUE(EndsOnItsOwn(playing));

	EXPECT_FALSE(SetAudioDriver("Speakers"));
	EXPECT_EQ(CurrentAudioDriver(), "None");
	EXPECT_TRUE(EndsOnItsOwn(PlaySound(tenth)));
	EXPECT_TRUE(SetAudioDriver("None"));

	// Without any output chosen only MixInto moves the channels.
	CloseAudio();
	ChannelPtr held = PlaySound(tenth);
	Delay(200);
	EXPECT_TRUE(held->Playing());
	std::vector<int16_t> out(MIX_RATE / 10 * 2);
	MixInto(out.data(), MIX_RATE / 10);
	EXPECT_FALSE(held->Playing());
}

} // namespace
} // namespace plat
