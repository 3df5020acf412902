// TGame: the music track on its own channel: loading, starting, stopping and switching it on and off, its volume,
// and its fades in, out and for the pause. Lengths are in milliseconds and become ticks of the logic clock.

#include "shell/Game.h"

#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"

namespace {

// "none" is the game's own word for no track (MusicNone leaves it as the track's name), never a file to load.
bool IsNoTrack(const std::string& name) {
	return name.empty() || UpperCase(name) == "NONE";
}

// How far a fade of `lengthMs` has come with `counter` ticks left, 0..1; a fade too short to last a tick is
// complete at once.
float FadeProgress(TGame& game, float lengthMs, float counter) {
	float length = game.CalcAnimLength(static_cast<int>(lengthMs));
	return length > 0 ? (length - counter) / length : 1.0f;
}

// One tick of a fade's counter, clamped at 0; false when it has run out already.
bool CountDown(float& counter) {
	if (counter <= 0) return false;
	counter -= LogicDelta;
	if (counter < 0) counter = 0;
	return true;
}

} // namespace

int TGame::MusicLoad(const std::string& name, int looped) {
	if (Music) {
		MusicStop();
		MusicSample = IsNoTrack(name) ? nullptr : LoadSoundOrFail(MusicPath + name, looped ? plat::SOUND_LOOP : 0);
	}
	MusicLooped = looped;
	MusicRestart = 1;
	MusicAsked = 0;
	MusicFileName = name;
	return 0;
}

int TGame::MusicSet(const plat::SoundPtr& sound, const std::string& name, int looped) {
	if (Music) {
		MusicStop();
		MusicSample = sound;
	}
	MusicLooped = looped;
	MusicRestart = 1;
	MusicAsked = 0;
	MusicFileName = name;
	return 0;
}

int TGame::MusicIsPlaying() {
	return Music && MusicChannel && MusicChannel->Playing() ? 1 : 0;
}

int TGame::MusicIsAudible() {
	return Music == 1 && MusicVolume > 0 ? 1 : 0;
}

int TGame::MusicStop() {
	if (Music && MusicChannel && MusicChannel->Playing()) {
		MusicChannel->Stop();
		MusicChannel = plat::AllocChannel();
	}
	MusicRestart = 1;
	MusicAsked = 0;
	return 0;
}

int TGame::MusicPlay(int fadeIn, int customVolume, int silent) {
	CustomMusicVolume = customVolume;
	MusicAsked = 1;
	if (!Music) {
		MusicRestart = 1;
	} else if (MusicChannel && MusicSample) {
		MusicFadeInCounter = fadeIn ? CalcAnimLength(static_cast<int>(MusicFadeIn - 1.0f)) : 0;
		plat::CueSound(MusicSample, MusicChannel);
		MusicFadeInApply();
		if (silent) MusicChannel->SetVolume(0);
		MusicChannel->SetPaused(false);
		MusicRestart = 0;
		MusicStopped = 0;
	}
	MusicName = MusicFileName;
	return 0;
}

int TGame::MusicNone() {
	MusicFileName = MusicName = "none";
	MusicRestart = 1;
	MusicAsked = 0;
	MusicSample = nullptr;
	return 0;
}

int TGame::GetMusicVolume() {
	return CustomMusicVolume != 0 ? MusicVolume * CustomMusicVolume / 100 : MusicVolume;
}

float TGame::MusicFadeInCalc() {
	return FadeProgress(*this, MusicFadeIn, MusicFadeInCounter);
}

float TGame::MusicFadeOutCalc() {
	return FadeProgress(*this, MusicFadeOut, MusicFadeOutCounter);
}

int TGame::MusicFadeInApply() {
	float progress = MusicFadeIn <= 0 ? 1.0f : MusicFadeInCalc();
	if (MusicChannel) MusicChannel->SetVolume(static_cast<float>(GetMusicVolume()) / 100.0f * progress);
	return 0;
}

int TGame::MusicFadeOutApply() {
	float progress = MusicFadeOut <= 0 ? 1.0f : MusicFadeOutCalc();
	if (MusicChannel) MusicChannel->SetVolume(static_cast<float>(GetMusicVolume()) / 100.0f * (1.0f - progress));
	return 0;
}

int TGame::MusicFadeInManage() {
	if (MusicFadeInDelay > 0) {
		MusicFadeInDelay -= LogicDelta;
		if (MusicFadeInDelay > 0) return 0;
		MusicFadeInDelay = 0;
	}
	if (CountDown(MusicFadeInCounter)) MusicFadeInApply();
	return 0;
}

int TGame::MusicFadeOutManage() {
	if (CountDown(MusicFadeOutCounter)) MusicFadeOutApply();
	return 0;
}

int TGame::MusicFadeOutSet(int ms) {
	MusicFadeOut = static_cast<float>(ms);
	MusicFadeOutCounter = CalcAnimLength(ms);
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

// Music is switched off also while a track waits to be started, so that the setting follows the player's choice.
// Switching it on again gives back what was there: a track its screen had asked to play starts, while one that was
// only loaded keeps waiting for its screen. The pause and a return of the focus switch music on the same way.
int TGame::MusicOff() {
	if (SpecialChannel) SpecialChannel->SetPaused(true);
	if (!Music) return 0;
	Music = 0;
	if (MusicChannel) MusicChannel->SetPaused(true);
	return 1;
}

int TGame::MusicOn() {
	if (SpecialChannel) SpecialChannel->SetPaused(false);
	if (Music == 1) return 0;
	Music = 1;
	if (MusicRestart == 1 || !MusicChannel) {
		const int asked = MusicAsked;
		MusicLoad(MusicFileName, MusicLooped);
		if (asked && MusicName != "none") MusicPlay(1, 0, 0);
	} else if (MusicLooped || !MusicStopped) {
		MusicChannel->SetPaused(false);
	}
	return 1;
}

float TGame::PauseFadeCalc() {
	return FadeProgress(*this, PauseFadeLength, PauseFadeCounter);
}

int TGame::PauseFadeApply() {
	float progress = PauseFadeCalc();
	float factor = PauseFadeDirection == 0 ? 1.0f - progress : progress;
	if (MusicChannel) MusicChannel->SetVolume(static_cast<float>(GetMusicVolume()) / 100.0f * factor);
	return 0;
}

int TGame::PauseFadeManage() {
	if (CountDown(PauseFadeCounter)) PauseFadeApply();
	return 0;
}
