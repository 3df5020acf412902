#pragma once
// Two players of background sounds, each driven once per logic tick by its owner (no screen of this build makes
// one). TAmbientSounds plays a random one of its effects through the channel pool now and then; TAmbientSoundsNew
// plays longer recordings one at a time on a channel of its own, by chance, never leaving too long a silence.

#include "platform/Audio.h"

#include <array>
#include <memory>
#include <string>

class TGameSound;

class TAmbientSounds final {
public:
	static constexpr int MAX_SOUNDS = 20;

	// Percent chance that a sound plays when the interval has passed.
	int Chance = 0;
	// Ticks left of the interval, and the interval.
	float SoundCounter = 0;
	int SoundCounterMax = 0;
	std::array<std::shared_ptr<TGameSound>, MAX_SOUNDS> Sounds{};
	int TotalSounds = 0;

	// Sounds beyond MAX_SOUNDS are not kept.
	int AddSound(const std::shared_ptr<TGameSound>& sound);
	// Loads prefix + i + suffix for i = 0 .. count - 1.
	int Fill(const std::string& prefix, int count, const std::string& suffix);
	int Init(int ms, int chance);
	int Kill();
	int Manage();
};

class TAmbientSoundsNew final {
public:
	static constexpr int MAX_AMBIENT_SOUNDS = 8;

	plat::ChannelPtr ambientChannel;
	std::string ambientSoundPath;
	std::string ambientSoundFileExtension;
	int allowRepeats = 0;
	// After this many failed chances in a row the next sound plays for certain.
	int maxFails = 10;
	int percentChance = 10;
	int useSpeechChannelVolume = 0;
	float volume = 1.0f;
	std::array<std::shared_ptr<TGameSound>, MAX_AMBIENT_SOUNDS> _ambientSoundArray{};
	int _ambientSoundTotal = 0;
	float _counter = 0;
	float _counterMax = 0;
	int _currentFails = 0;
	int _lastIndex = -1;

	int Init();
	// Loads ambientSoundPath + name + ambientSoundFileExtension; sounds beyond MAX_AMBIENT_SOUNDS are not kept.
	int LoadAmbientSound(const std::string& name);
	int SetCounterMax(int ms);
	int Stop();
	int Kill();
	// Once per tick; force plays a sound at once unless one is still playing.
	int Logic(int force);
};
