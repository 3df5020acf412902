/*
 * Shows splash pictures one at a time, each call blocking until its picture has faded out or been
 * cut short. Init loads the media, sets the times and switches to polled input; DoSplash then runs
 * the fades and ends in CleanUp, which undoes the switch. Init must therefore come first, and be
 * followed by DoSplash. The functions at the end wrap this pair around different files and times.
 */
#include "shell/SplashScreen.h"

#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
#include "toolkit/Color.h"
#include "toolkit/Fade.h"

#include <algorithm>

TSplashScreen::TSplashScreen() : fade(std::make_shared<TFade>()) {}

int TSplashScreen::Init(const std::string& image, const std::string& sample, int sound, int fadeSound, float timeIn,
                        float timeFull, float timeOut) {
	LeaveIfCloseRequested();
	Image = LoadImageOrFail(image, -1);
	if (Image) plat::PrecacheImage(*Image);
	if (!sample.empty()) Sample = LoadSoundOrFail(sample, fadeSound == 1 ? plat::SOUND_LOOP : 0);
	InitTimes(timeIn, timeFull, timeOut);
	Sound = sound;
	FadeSound = fadeSound;
	FlushInput();
	// Remembered before the switch, so that CleanUp returns to framework input only if polled
	// input was off beforehand.
	OriginalPolledInputState = PolledInput;
	UsePolledInput();
	return 0;
}

int TSplashScreen::InitTimes(float timeIn, float timeFull, float timeOut) {
	if (timeIn != 0) TimeIn = timeIn;
	if (timeFull != 0) TimeFull = timeFull;
	if (timeOut != 0) TimeOut = timeOut;
	return 0;
}

int TSplashScreen::DoSplash() {
	const auto& clear = Game->ClsColor;
	ClearScreenToColorAndFlip(clear->R, clear->G, clear->B);
	if (Sound && Sample) {
		// The channel gets its rate and volume before it is unpaused, so a fading sound is already
		// silent when it starts.
		Channel = plat::CueSound(Sample);
		if (FadeSound == 1) {
			Channel->SetRate(SampleRate);
			Channel->SetVolume(0);
		} else {
			Channel->SetVolume(1);
		}
		Channel->SetPaused(false);
	}
	if (background) {
		fade->Background = background;
		fade->BackgroundXSpeed = BackgroundXSpeed;
		fade->BackgroundYSpeed = BackgroundYSpeed;
		fade->BackgroundZoomSpeed = BackgroundZoomSpeed;
		fade->BackgroundFadeTime = BackgroundFadeTime;
	}
	fade->Init(TimeIn, Image, FadeSound == 1 ? Channel : nullptr);
	fade->CentreImage();
	// The || stops at the first -1: a cut during the fade-in skips the hold, and the fade-out
	// below as well.
	bool cut = fade->FadeDo(0) == -1 || fade->WaitForTime(TimeFull) == -1;
	if (!cut) {
		fade->Length = TimeOut;
		fade->Reset();
		cut = fade->FadeDo(1) == -1;
	}
	if (cut) {
		CleanUp();
		return -1;
	}
	fade->Zero();
	ResetDrawState();
	CleanUp();
	return 0;
}

int TSplashScreen::CleanUp() {
	if (Sound && Channel) Channel->Stop();
	ResetDrawState();
	FlushInput();
	if (OriginalPolledInputState == 0) UseFrameworkInput();
	FlushInput();
	return 0;
}

int ShowSplash(const std::string& image, const std::string& sample, int sound, int fadeSound, float timeIn,
               float timeFull, float timeOut) {
	TSplashScreen splash;
	splash.Init(image, sample, sound, fadeSound, timeIn, timeFull, timeOut);
	return splash.DoSplash();
}

int ShowMakerSplash(int sound, int withBackground, float rate) {
	TSplashScreen splash;
	std::string data = Game->DataPrefix + "data/";
	splash.Init(data + "brimhallow.png", data + "splashsound.wav", sound, 1, 1750, 750, 1500);
	if (withBackground && FileExists(data + "splashbg.jpg")) {
		splash.background = LoadImageOrFail(data + "splashbg.jpg", -1);
		splash.BackgroundXSpeed = 20;
		splash.BackgroundYSpeed = 10;
		splash.BackgroundZoomSpeed = 0.02f;
		splash.BackgroundFadeTime = 250;
	}
	// DoSplash reads the rate when it sets up the channel, so it has to be in place before that
	// call.
	splash.SampleRate = rate;
	return splash.DoSplash();
}

int ShowPortalSplash(float timeIn, float timeFull, float timeOut, int number, int) {
	std::string base = Game->DataPrefix + "data/portallogo" + (number != 0 ? std::to_string(number) : "");
	// The .jpg name is only assumed here, and the test below catches it when that file is missing
	// too. Number 2 tries "data/portallogo2.png" first.
	std::string image = FileExists(base + ".png") ? base + ".png" : base + ".jpg";
	// Without either picture there is nothing to show, and nothing to fail over.
	if (!FileExists(image)) return 0;
	ShowSplash(image, "", 0, 0, timeIn, timeFull, timeOut);
	return 1;
}

int ShowSplashFolder(const std::string& folder, float timeIn, float timeFull, float timeOut) {
	std::string path = Game->DataPrefix + "data/" + folder + "/";
	// Counting ends at the first gap: with splash1.png and splash3.png, only the first is shown.
	// If a number has both extensions, the .png wins. The result of ShowSplash is ignored, so a
	// cut skips one picture, not the rest.
	for (int n = 1;; n++) {
		auto entries = ReadDirectory(path);
		if (!entries) {
			ShowError("Failed to read splash folder '" + path + "'", 1, 1);
			return 0;
		}
		std::string stem = "splash" + std::to_string(n);
		std::string found;
		for (const char* ext : {".png", ".jpg"})
			if (found.empty() && std::find(entries->begin(), entries->end(), stem + ext) != entries->end())
				found = stem + ext;
		if (found.empty()) return 0;
		ShowSplash(path + found, "", 0, 0, timeIn, timeFull, timeOut);
	}
}
