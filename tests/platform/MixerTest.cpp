#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plat {
namespace {

SoundPtr MakeSound(std::vector<int16_t> samples, int channels = 1, int rate = MIX_RATE, bool loop = false) {
	auto sound = std::make_shared<Sound>();
	sound->samples = std::move(samples);
	sound->channels = channels;
	sound->rate = rate;
	sound->loop = loop;
	return sound;
}

std::vector<int16_t> Ramp(int frames, int step) {
	std::vector<int16_t> samples;
	for (int i = 0; i < frames; ++i)
		samples.push_back(static_cast<int16_t>(i * step));
	return samples;
}

std::vector<int16_t> Mix(int frames) {
	std::vector<int16_t> out(static_cast<size_t>(frames) * 2, -1);
	MixInto(out.data(), frames);
	return out;
}

// Only the left samples of a mixed buffer.
std::vector<int16_t> Left(const std::vector<int16_t>& out) {
	std::vector<int16_t> left;
	for (size_t i = 0; i < out.size(); i += 2)
		left.push_back(out[i]);
	return left;
}

class MixerTest : public ::testing::Test {
protected:
	void SetUp() override {
		CloseAudio();
		StopAllChannels();
	}
	void TearDown() override {
		RecordSoundStarts(false);
		StopAllChannels();
	}
};

TEST_F(MixerTest, VolumeAndPanScaleEachSide) {
	struct Case {
		float volume, pan;
		int16_t left, right;
	};
	const Case cases[] = {
	    {1, 0, 10000, 10000},   {0.5f, 0, 5000, 5000},     {1, -1, 10000, 0}, {1, 1, 0, 10000},
	    {1, 0.5f, 5000, 10000}, {0.5f, -0.5f, 5000, 2500}, {0, 0, 0, 0},
	};
	SoundPtr sound = MakeSound(std::vector<int16_t>(64, 10000));
	ChannelPtr channel = AllocChannel();
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
		CueSound(sound, channel);
		channel->SetVolume(c.volume);
		channel->SetPan(c.pan);
		channel->SetPaused(false);
		auto out = Mix(4);
		for (int i = 0; i < 4; ++i) {
			EXPECT_EQ(out[2 * i], c.left);
			EXPECT_EQ(out[2 * i + 1], c.right);
		}
	}
}

TEST_F(MixerTest, StereoSoundKeepsItsSides) {
	ChannelPtr channel = PlaySound(MakeSound({1000, -2000, 3000, -4000}, 2));
	auto out = Mix(3);
	EXPECT_EQ(out, (std::vector<int16_t>{1000, -2000, 3000, -4000, 0, 0}));
}

// The step through the sound is its own rate times the channel's rate over the mixer's rate; between frames the
// mixer interpolates.
TEST_F(MixerTest, RateStepsThroughTheSound) {
	struct Case {
		int soundRate;
		float channelRate;
		std::vector<int16_t> expected;
	};
	const Case cases[] = {
	    {MIX_RATE, 1.0f, {0, 1000, 2000, 3000, 4000}},     {MIX_RATE, 0.5f, {0, 500, 1000, 1500, 2000}},
	    {MIX_RATE, 2.0f, {0, 2000, 4000, 6000, 8000}},     {MIX_RATE / 2, 1.0f, {0, 500, 1000, 1500, 2000}},
	    {MIX_RATE / 2, 4.0f, {0, 2000, 4000, 6000, 8000}},
	};
	ChannelPtr channel = AllocChannel();
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.soundRate << " Hz at rate " << c.channelRate);
		CueSound(MakeSound(Ramp(32, 1000), 1, c.soundRate), channel);
		channel->SetRate(c.channelRate);
		channel->SetPaused(false);
		EXPECT_EQ(Left(Mix(5)), c.expected);
	}
}

// A sound longer than the mixer's internal chunk plays whole, then the channel falls silent and idle.
TEST_F(MixerTest, SoundEndsAndFreesTheChannel) {
	ChannelPtr channel = PlaySound(MakeSound(Ramp(1000, 3)));
	auto left = Left(Mix(1200));
	for (int i = 0; i < 1000; ++i)
		ASSERT_EQ(left[i], i * 3) << i;
	for (int i = 1000; i < 1200; ++i)
		ASSERT_EQ(left[i], 0) << i;
	EXPECT_FALSE(channel->Playing());

	// A sound that ends exactly at the end of a mix is over too.
	PlaySound(MakeSound(Ramp(10, 1)), channel);
	Mix(10);
	EXPECT_FALSE(channel->Playing());
}

TEST_F(MixerTest, LoopingSoundWrapsAround) {
	ChannelPtr channel = PlaySound(MakeSound({100, 200, 300}, 1, MIX_RATE, true));
	EXPECT_EQ(Left(Mix(7)), (std::vector<int16_t>{100, 200, 300, 100, 200, 300, 100}));
	Mix(10000);
	EXPECT_TRUE(channel->Playing());

	// At half speed the step back from the last frame to the first is interpolated as well.
	CueSound(MakeSound({0, 1000}, 1, MIX_RATE, true), channel);
	channel->SetRate(0.5f);
	channel->SetPaused(false);
	EXPECT_EQ(Left(Mix(5)), (std::vector<int16_t>{0, 500, 1000, 500, 0}));
}

TEST_F(MixerTest, CuedSoundWaitsUntilResumed) {
	ChannelPtr channel = CueSound(MakeSound(Ramp(8, 100)));
	EXPECT_TRUE(channel->Playing());
	EXPECT_TRUE(channel->Paused());
	EXPECT_EQ(Left(Mix(3)), (std::vector<int16_t>{0, 0, 0}));
	channel->SetPaused(false);
	EXPECT_EQ(Left(Mix(3)), (std::vector<int16_t>{0, 100, 200}));
	channel->SetPaused(true);
	Mix(3);
	channel->SetPaused(false);
	EXPECT_EQ(Left(Mix(2)), (std::vector<int16_t>{300, 400}));
}

TEST_F(MixerTest, StopSilencesTheChannel) {
	ChannelPtr a = PlaySound(MakeSound(std::vector<int16_t>(100, 1000)));
	ChannelPtr b = PlaySound(MakeSound(std::vector<int16_t>(100, 2000)));
	Mix(10);
	a->Stop();
	EXPECT_FALSE(a->Playing());
	EXPECT_TRUE(b->Playing());
	EXPECT_EQ(Left(Mix(1)), std::vector<int16_t>{2000});
	StopAllChannels();
	EXPECT_FALSE(b->Playing());
	EXPECT_EQ(Left(Mix(1)), std::vector<int16_t>{0});
}

// A sound played without keeping its channel plays to its end; one only cued is dropped with the channel.
TEST_F(MixerTest, ReleasedChannelsLetTheirSoundsFinish) {
	PlaySound(MakeSound({1000, 2000, 3000}));
	CueSound(MakeSound({5, 5, 5, 5}));
	EXPECT_EQ(Left(Mix(4)), (std::vector<int16_t>{1000, 2000, 3000, 0}));

	ChannelPtr next = AllocChannel();
	PlaySound(MakeSound({7, 7}), next);
	EXPECT_EQ(Left(Mix(3)), (std::vector<int16_t>{7, 7, 0}));

	PlaySound(MakeSound({9}, 1, MIX_RATE, true));
	EXPECT_EQ(Left(Mix(2)), (std::vector<int16_t>{9, 9}));
	StopAllChannels();
	EXPECT_EQ(Left(Mix(1)), std::vector<int16_t>{0});
}

TEST_F(MixerTest, ChannelsAddUpAndClip) {
	ChannelPtr a = PlaySound(MakeSound({20000, -20000, 1000}));
	ChannelPtr b = PlaySound(MakeSound({20000, -20000, 2000}));
	EXPECT_EQ(Left(Mix(3)), (std::vector<int16_t>{32767, -32768, 3000}));
}

// A new cue restarts from the beginning and the channel keeps its settings; the game sets them again anyway.
TEST_F(MixerTest, CueReplacesTheSoundAndKeepsTheSettings) {
	ChannelPtr channel = PlaySound(MakeSound(std::vector<int16_t>(100, 8000)));
	channel->SetVolume(0.5f);
	channel->SetPan(1);
	Mix(10);
	PlaySound(MakeSound(Ramp(4, 2000)), channel);
	EXPECT_FLOAT_EQ(channel->Volume(), 0.5f);
	EXPECT_FLOAT_EQ(channel->Pan(), 1.0f);
	EXPECT_EQ(Mix(3), (std::vector<int16_t>{0, 0, 0, 1000, 0, 2000}));
}

TEST_F(MixerTest, SettingsAreClamped) {
	ChannelPtr channel = AllocChannel();
	EXPECT_FALSE(channel->Playing());
	channel->SetVolume(2);
	EXPECT_FLOAT_EQ(channel->Volume(), 1);
	channel->SetVolume(std::nanf(""));
	EXPECT_FLOAT_EQ(channel->Volume(), 0);
	channel->SetPan(-3);
	EXPECT_FLOAT_EQ(channel->Pan(), -1);
	channel->SetRate(-1);
	EXPECT_FLOAT_EQ(channel->Rate(), 0);
	channel->SetRate(100);
	EXPECT_FLOAT_EQ(channel->Rate(), 16);
}

// The record keeps what each channel was given when its sound was let go, whatever the mixer has made of the sound
// since: one that has already ended is still there. Resuming after a pause, resuming with nothing cued and a cue
// never let go start nothing.
TEST_F(MixerTest, TheRecordOfStartsKeepsEachAsTheChannelWasGivenIt) {
	const SoundPtr brief = MakeSound({1, 2}), lasting = MakeSound(std::vector<int16_t>(100, 5));
	PlaySound(brief);
	RecordSoundStarts(true);
	ChannelPtr set = CueSound(brief);
	set->SetVolume(0.5f);
	set->SetPan(-0.25f);
	set->SetRate(1.5f);
	set->SetPaused(false);
	Mix(4);
	ASSERT_FALSE(set->Playing());
	set->SetPaused(false);
	ChannelPtr fresh = PlaySound(lasting);
	fresh->SetPaused(true);
	Mix(1);
	fresh->SetPaused(false);
	ChannelPtr waiting = CueSound(brief);
	AllocChannel()->SetPaused(false);

	const std::vector<SoundStart> starts = TakeSoundStarts();
	ASSERT_EQ(starts.size(), 2u);
	EXPECT_EQ(starts[0].channel, set->id);
	EXPECT_EQ(starts[0].sound, brief);
	EXPECT_FLOAT_EQ(starts[0].volume, 0.5f);
	EXPECT_FLOAT_EQ(starts[0].pan, -0.25f);
	EXPECT_FLOAT_EQ(starts[0].rate, 1.5f);
	EXPECT_EQ(starts[1].channel, fresh->id);
	EXPECT_EQ(starts[1].sound, lasting);
	EXPECT_FLOAT_EQ(starts[1].rate, 1);
	EXPECT_TRUE(TakeSoundStarts().empty()) << "each start is taken once";

	RecordSoundStarts(false);
	waiting->SetPaused(false);
	RecordSoundStarts(true);
	EXPECT_TRUE(TakeSoundStarts().empty()) << "nothing is kept while the record is off";
}

TEST_F(MixerTest, EmptyOrMissingSoundsPlayNothing) {
	ChannelPtr empty = PlaySound(MakeSound({}));
	ChannelPtr none = PlaySound(nullptr);
	EXPECT_EQ(Left(Mix(2)), (std::vector<int16_t>{0, 0}));
	EXPECT_FALSE(empty->Playing());
	EXPECT_FALSE(none->Playing());
}

} // namespace
} // namespace plat
