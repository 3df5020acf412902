/*
 * Plays background sounds at random intervals set by tick counters and percentage draws.
 * TAmbientSounds counts down and hands a random effect to the game's channel pool;
 * TAmbientSoundsNew counts up and plays on its own channel, never over a sound still playing
 * there. Both scale their intervals through Game->CalcAnimLength and advance by LogicDelta, so
 * Game must exist before they are set up.
 */
#include "shell/AmbientSounds.h"

#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"

namespace {

constexpr int DEFAULT_INTERVAL_MS = 1000;
// Draws made to avoid playing the same recording twice in a row.
constexpr int REPEAT_DRAWS = 50;

} // namespace

// The array has a fixed size: a sound past its end is dropped instead of written beyond it.
int TAmbientSounds::AddSound(const std::shared_ptr<TGameSound>& sound) {
	if (TotalSounds >= MAX_SOUNDS) return 0;
	Sounds[static_cast<size_t>(TotalSounds++)] = sound;
	return 1;
}

int TAmbientSounds::Fill(const std::string& prefix, int count, const std::string& suffix) {
	for (int i = 0; i < count; i++)
		AddSound(TGameSound::Create(prefix + std::to_string(i) + suffix, 0));
	return 0;
}

int TAmbientSounds::Init(int ms, int chance) {
	SoundCounterMax = static_cast<int>(Game->CalcAnimLength(ms));
	// Starting with a full counter puts the first draw one whole interval away.
	SoundCounter = static_cast<float>(SoundCounterMax);
	Chance = chance;
	return 0;
}

int TAmbientSounds::Kill() {
	Sounds.fill(nullptr);
	TotalSounds = 0;
	return 0;
}

int TAmbientSounds::Manage() {
	SoundCounter -= LogicDelta;
	if (SoundCounter > 0) return 0;
	// Adding the interval instead of resetting keeps the overshoot: from -0.25 with an interval of
	// 60 the counter goes to 59.75, so no time is lost.
	SoundCounter += static_cast<float>(SoundCounterMax);
	if (TotalSounds == 0 || RandomInt(1, 100) > Chance || !Game->Channels) return 0;
	Game->Channels->PlayGameSound(Sounds[static_cast<size_t>(RandomInt(0, TotalSounds - 1))], nullptr, 1.0f, 0);
	return 1;
}

// Must run before LoadAmbientSound, as it sets the path and extension used there and empties the
// array.
int TAmbientSoundsNew::Init() {
	ambientChannel = plat::AllocChannel();
	ambientSoundPath = Game->SoundPath + "AmbientSounds/";
	ambientSoundFileExtension = ".ogg";
	SetCounterMax(DEFAULT_INTERVAL_MS);
	_ambientSoundArray.fill(nullptr);
	_ambientSoundTotal = 0;
	_lastIndex = -1;
	return 0;
}

int TAmbientSoundsNew::LoadAmbientSound(const std::string& name) {
	if (_ambientSoundTotal >= MAX_AMBIENT_SOUNDS) return 0;
	_ambientSoundArray[static_cast<size_t>(_ambientSoundTotal++)] =
	    TGameSound::Create(ambientSoundPath + name + ambientSoundFileExtension, 0);
	return 1;
}

int TAmbientSoundsNew::SetCounterMax(int ms) {
	_counterMax = Game->CalcAnimLength(ms);
	return 0;
}

int TAmbientSoundsNew::Stop() {
	if (ambientChannel) ambientChannel->Stop();
	// A fresh channel lets Logic carry on after a stop, whereas Kill leaves none and so silences
	// Logic until the next Init.
	ambientChannel = plat::AllocChannel();
	return 0;
}

int TAmbientSoundsNew::Kill() {
	if (ambientChannel) ambientChannel->Stop();
	ambientChannel = nullptr;
	_ambientSoundArray.fill(nullptr);
	_ambientSoundTotal = 0;
	return 0;
}

int TAmbientSoundsNew::Logic(int force) {
	if (!ambientChannel || _ambientSoundTotal == 0) return 0;
	_counter += LogicDelta;
	if (_counter < _counterMax && !force) return 0;
	// The interval restarts even if a sound is still playing; that tick makes no draw and counts
	// as no failure.
	_counter = 0;
	if (ambientChannel->Playing()) return 0;
	// With maxFails at 10, ten failed draws in a row make the eleventh attempt certain.
	bool certain = force || _currentFails >= maxFails;
	if (!certain && RandomInt(1, 100) > percentChance) {
		_currentFails++;
		return 0;
	}
	_currentFails = 0;
	int index = RandomInt(0, _ambientSoundTotal - 1);
	// The limit of 50 draws ends the loop when only one sound is loaded and every draw repeats it.
	for (int draw = 1; draw < REPEAT_DRAWS && !allowRepeats && index == _lastIndex; draw++)
		index = RandomInt(0, _ambientSoundTotal - 1);
	_lastIndex = index;
	const auto& sound = _ambientSoundArray[static_cast<size_t>(index)];
	if (!sound || !sound->sound) return 0;
	plat::CueSound(sound->sound, ambientChannel);
	// The volume is set before unpausing, so the sound starts at its proper level; a SpeechVolume
	// of 80 gives 0.8.
	ambientChannel->SetVolume(useSpeechChannelVolume ? static_cast<float>(Game->SpeechVolume) / 100.0f : volume);
	ambientChannel->SetPaused(false);
	return 1;
}
