// TGame: music, speech, sound settings and the channel pool. So far the channels are made and released, the
// driver is chosen, and music and speech are paused, resumed and stopped on their channels; loading and playing
// tracks, their fades, the escape click and the pooled effects come with the rest of the audio.

#include "shell/Game.h"

#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/NumberHelpers.h"

int TGame::GetMusicVolume() {
	return CustomMusicVolume != 0 ? MusicVolume * CustomMusicVolume / 100 : MusicVolume;
}

int TGame::MusicStop() {
	if (Music && MusicChannel && MusicChannel->Playing()) {
		MusicChannel->Stop();
		MusicChannel = plat::AllocChannel();
	}
	MusicRestart = 1;
	return 0;
}

int TGame::MusicSetVolume(int percent, int save) {
	MusicVolume = percent;
	ClampPercent(MusicVolume);
	if (MusicChannel) MusicChannel->SetVolume(static_cast<float>(GetMusicVolume()) / 100.0f);
	if (save == 1) {
		IniUpdate(1);
		FixedRateLogic->Init();
	}
	return 0;
}

int TGame::MusicChangeVolume(int delta) {
	return MusicSetVolume(ClampInt(MusicVolume + delta, 0, 100), 1);
}

int TGame::ToggleMusic() {
	if (Paused) return 0;
	if (Music)
		MusicOff();
	else
		MusicOn();
	IniUpdate(1);
	FixedRateLogic->Init();
	return 0;
}

int TGame::MusicOff() {
	if (SpecialChannel) SpecialChannel->SetPaused(true);
	if (MusicRestart == 1) return 0;
	Music = 0;
	if (MusicChannel) MusicChannel->SetPaused(true);
	MusicRestart = 0;
	return 1;
}

// Loading the track again when it must be restarted comes with the music; until then no track is ever loaded,
// so music that was switched off is only resumed.
int TGame::MusicOn() {
	if (SpecialChannel) SpecialChannel->SetPaused(false);
	if (Music == 1) return 0;
	Music = 1;
	if (MusicChannel && (MusicLooped || !MusicStopped)) MusicChannel->SetPaused(false);
	return 1;
}

int TGame::ChannelsCreate(int count) {
	Channels = TChannelArray::Create(count);
	Channels->MaxVol = static_cast<float>(count);
	return 0;
}

int TGame::ChannelsKill() {
	if (Channels) Channels->Kill();
	Channels = nullptr;
	return 0;
}

// Every driver name selects the platform's one audio device, so no output has to be enabled for the "OpenAL" ones
// first.
int TGame::ChangeSoundDriver(const std::string& name, int save) {
	SoundDriver = plat::SetAudioDriver(name) ? name : "None";
	IniUpdate(save);
	FixedRateLogic->Init();
	return 0;
}

int TGame::SoundSetVolume(int percent, int save) {
	SoundVolume = percent;
	ClampPercent(SoundVolume);
	if (save == 1) {
		IniUpdate(1);
		FixedRateLogic->Init();
	}
	return 0;
}

int TGame::SoundChangeVolume(int delta) {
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
		SpeechChannel = plat::AllocChannel();
	}
	return 0;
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
	if (SpeechChannel) SpeechChannel->SetPaused(true);
	return 1;
}

int TGame::SpeechOn() {
	if (Speech) return 0;
	Speech = 1;
	if (SpeechChannel && !SpeechStopped) SpeechChannel->SetPaused(false);
	return 1;
}

int TGame::StopChannels() {
	if (MusicChannel) MusicChannel->Stop();
	if (SpeechChannel) SpeechChannel->Stop();
	MusicChannel = plat::AllocChannel();
	SpeechChannel = plat::AllocChannel();
	return 0;
}

// The click is a registered sound; registering and playing it comes with the sound registry.
int TGame::SetEscapeSound(const std::string&) {
	return 0;
}

int TGame::EscapeSoundPlay() {
	return 0;
}
