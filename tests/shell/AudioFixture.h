#pragma once
// A started game whose mixer runs only when a test mixes: the output device is closed, so MixInto shows exactly
// what the channels give. Test sounds are constant levels, so the output level is the level times the volume.

#include "platform/Audio.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "tests/support/World.h"

#include <memory>

class AudioTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		plat::CloseAudio();
		plat::StopAllChannels();
	}
	void TearDown() override {
		plat::StopAllChannels();
		WorldTest::TearDown();
	}
	// A mono sound at one level; one second long unless asked otherwise.
	static plat::SoundPtr Level(int level, int frames = plat::MIX_RATE, bool loop = false) {
		auto sound = std::make_shared<plat::Sound>();
		sound->samples.assign(static_cast<size_t>(frames), static_cast<int16_t>(level));
		sound->loop = loop;
		return sound;
	}
	static std::shared_ptr<TGameSound> Effect(int level, int frames = plat::MIX_RATE) {
		auto effect = std::make_shared<TGameSound>();
		effect->name = "EFFECT";
		effect->sound = Level(level, frames);
		return effect;
	}
	// A track of one level, looping unless asked otherwise, set as a screen would load it.
	static void SetTrack(int level, int looped = 1) {
		Game->MusicSet(Level(level, plat::MIX_RATE, looped), "track", looped);
	}
	// The left output level of the next frame; a few frames are mixed, so sounds shorter than that end.
	static int Output() {
		int16_t out[2 * 16] = {};
		plat::MixInto(out, 16);
		return out[0];
	}
};
