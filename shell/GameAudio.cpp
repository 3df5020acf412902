// TGame: sound effects and their volume, the pool of effect channels, speech on its own channel, the escape click
// and the output driver.

#include "shell/Game.h"

#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/GameFade.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"

namespace {

// A channel that is taken over while it still plays is turned down first, so the cut is not heard as a click.
constexpr float TAKEN_OVER_VOLUME = 0.1f;

void TurnDownIfPlaying(const plat::ChannelPtr& channel) {
	if (channel && channel->Playing()) channel->SetVolume(TAKEN_OVER_VOLUME);
}

} // namespace

int TGame::ChannelsCreate(int count) {
	Channels = TChannelArray::Create(count);
	Channels->MaxVol = static_cast<float>(count);
	return 0;
}

int TGame::ChannelsKill() {
	// The pool is told to shut down before its reference is dropped; without a pool this does
	// nothing.
	if (Channels) Channels->Kill();
	Channels = nullptr;
	return 0;
}

// Every driver name selects the platform's one audio device, so no output has to be enabled for the "OpenAL" ones
// first.
int TGame::ChangeSoundDriver(const std::string& name, int save) {
	// A name the platform refuses is kept as "None", and that is the value present when the
	// settings are updated.
	SoundDriver = plat::SetAudioDriver(name) ? name : "None";
	IniUpdate(save);
	// Restarting the clock keeps the time spent on the switch from being counted as logic ticks.
	FixedRateLogic->Init();
	return 0;
}

int TGame::SoundPlay(const plat::SoundPtr& sound) {
	if (!Sound || !sound) return 0;
	// The sound is cued first and released only once its volume is set, so that none of it is
	// heard at another level.
	plat::ChannelPtr channel = plat::CueSound(sound);
	channel->SetVolume(static_cast<float>(SoundVolume) / 100.0f);
	channel->SetPaused(false);
	return 1;
}

int TGame::SoundPlaySameChannel(plat::ChannelPtr& channel, const plat::SoundPtr& sound) {
	if (!Sound || !sound) return 0;
	TurnDownIfPlaying(channel);
	// Cueing into the caller's channel replaces what it was playing. A null channel is accepted
	// here, and the caller's handle is updated.
	channel = plat::CueSound(sound, channel);
	channel->SetVolume(static_cast<float>(SoundVolume) / 100.0f);
	channel->SetPaused(false);
	return 1;
}

int TGame::SoundPlayReturnChannel(plat::ChannelPtr& channel, const plat::SoundPtr& sound, float rate) {
	if (!Sound || !sound) return 0;
	TurnDownIfPlaying(channel);
	// Unlike SoundPlaySameChannel, this cues without the old channel: the earlier sound is turned
	// down but not stopped here, and the caller's handle moves to the new one.
	channel = plat::CueSound(sound);
	channel->SetVolume(static_cast<float>(SoundVolume) / 100.0f);
	channel->SetRate(rate);
	channel->SetPaused(false);
	return 1;
}

int TGame::GameSoundPlay(plat::ChannelPtr& channel, const std::shared_ptr<TGameSound>& sound, float pan) {
	// The test comes first because the sound's own volume is read to make the call.
	return sound ? GameSoundPlay(channel, sound, pan, sound->volume) : 0;
}

// Every caller passes an allocated channel; without one nothing is played.
int TGame::GameSoundPlay(plat::ChannelPtr& channel, const std::shared_ptr<TGameSound>& sound, float pan, float volume) {
	if (!Sound || !channel || !sound || !sound->sound) return 0;
	TurnDownIfPlaying(channel);
	plat::CueSound(sound->sound, channel);
	// During a screen fade, effects are scaled by its ratio: SoundVolume 80, volume 0.5 and ratio
	// 0.25 give 0.8 x 0.5 x 0.25 = 0.1.
	float fade = GameFade && GameFade->Active ? GameFade->Ratio : 1.0f;
	channel->SetVolume(static_cast<float>(SoundVolume) / 100.0f * volume * fade);
	channel->SetPan(pan);
	channel->SetRate(sound->pitch);
	channel->SetPaused(false);
	return 1;
}

int TGame::SoundSetVolume(int percent, int save) {
	SoundVolume = percent;
	ClampPercent(SoundVolume);
	// Only a save of exactly 1 writes the settings; the clock then restarts so that the write does
	// not count as game time. Effects already playing keep their volume.
	if (save == 1) {
		IniUpdate(1);
		FixedRateLogic->Init();
	}
	return 0;
}

int TGame::SoundChangeVolume(int delta) {
	// From 95, a delta of 10 gives 100. The change is saved each time.
	return SoundSetVolume(ClampInt(SoundVolume + delta, 0, 100), 1);
}

int TGame::ToggleSound() {
	if (Sound)
		SoundOff();
	else
		SoundOn();
	IniUpdate(1);
	FixedRateLogic->Init();
	return 0;
}

int TGame::SoundOff() {
	Sound = 0;
	return 0;
}

int TGame::SoundOn() {
	Sound = 1;
	return 0;
}

int TGame::SpeechStop() {
	if (Speech && SpeechChannel && SpeechChannel->Playing()) {
		SpeechChannel->Stop();
		// A fresh channel takes the stopped one's place, since SpeechPlay refuses to work without
		// one.
		SpeechChannel = plat::AllocChannel();
	}
	return 0;
}

int TGame::SpeechPlay(const std::shared_ptr<TGameSound>& line, int interrupt) {
	if (!Speech || !SpeechChannel || !line || !line->sound) return 0;
	// Without interrupt the running line wins, and the new one is dropped, not queued.
	if (SpeechChannel->Playing() && !interrupt) return 0;
	plat::CueSound(line->sound, SpeechChannel);
	SpeechChannel->SetVolume(static_cast<float>(SpeechVolume) / 100.0f);
	SpeechChannel->SetPaused(false);
	// Cleared so that SpeechOn may resume this line after a SpeechOff.
	SpeechStopped = 0;
	return 1;
}

int TGame::SpeechSetVolume(int percent, int save) {
	SpeechVolume = percent;
	ClampPercent(SpeechVolume);
	if (SpeechChannel) SpeechChannel->SetVolume(static_cast<float>(SpeechVolume) / 100.0f);
	if (save == 1) {
		IniUpdate(1);
		FixedRateLogic->Init();
	}
	return 0;
}

int TGame::SpeechChangeVolume(int delta) {
	return SpeechSetVolume(ClampInt(SpeechVolume + delta, 0, 100), 1);
}

int TGame::SpeechOff() {
	Speech = 0;
	// Paused rather than stopped, so that SpeechOn can continue the line where it left off.
	// Neither of the two saves the setting.
	if (SpeechChannel) SpeechChannel->SetPaused(true);
	return 1;
}

int TGame::SpeechOn() {
	if (Speech) return 0;
	Speech = 1;
	if (SpeechChannel && !SpeechStopped) SpeechChannel->SetPaused(false);
	return 1;
}

// Covers music and speech only; the effect pool is left alone. New channels are allocated at once
// so that later playback has something to cue into.
int TGame::StopChannels() {
	if (MusicChannel) MusicChannel->Stop();
	if (SpeechChannel) SpeechChannel->Stop();
	MusicChannel = plat::AllocChannel();
	SpeechChannel = plat::AllocChannel();
	return 0;
}

int TGame::SetEscapeSound(const std::string& name) {
	// The name carries neither folder nor extension: "click" loads "click.wav" from SoundPath.
	EscapeSound = TGameSound::Create(SoundPath + name + ".wav", 0);
	return 0;
}

int TGame::EscapeSoundPlay() {
	// Silent until SetEscapeSound has been called. The channel is a member, so Kill can stop the
	// click at exit.
	if (EscapeSound) EscapeSound->PlayInChannel(EscapeChannel, 0);
	return 0;
}
