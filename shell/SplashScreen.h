#pragma once
// TSplashScreen: one splash picture faded in, held and faded out by its own blocking loop on the wall clock, with an
// optional sound; a key or click cuts it short. The splash functions show the branding folder's numbered pictures,
// the maker's logo and the portal's logo before the loading screen.

#include "platform/Audio.h"
#include "platform/Image.h"

#include <memory>
#include <string>

class TFade;

class TSplashScreen final {
public:
	TSplashScreen();

	plat::ImagePtr Image;
	plat::SoundPtr Sample;
	int Sound = 0;
	float SampleRate = 1.0f;
	// 1: the sound loops, starts silent and fades with the picture; 0: it plays once at full volume.
	int FadeSound = 0;
	plat::ChannelPtr Channel;
	std::shared_ptr<TFade> fade;
	float TimeIn = 2000, TimeFull = 1000, TimeOut = 2000;
	int OriginalPolledInputState = 0;
	plat::ImagePtr background;
	float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0, BackgroundFadeTime = 0;

	// Loads the picture (fatal when missing) and the optional sample; times of 0 keep the defaults. Switches the
	// key and mouse tests to the platform's polled input until CleanUp.
	int Init(const std::string& image, const std::string& sample, int sound, int fadeSound, float timeIn,
	         float timeFull, float timeOut);
	int InitTimes(float timeIn, float timeFull, float timeOut);
	// 0 when shown to its end, -1 when the player cut it short.
	int DoSplash();
	int CleanUp();
};

// The maker's logo "data/brimhallow.png" with its sound, optionally over a drifting background.
int ShowMakerSplash(int sound, int withBackground, float rate);
// "data/portallogo" + number (none for 0) + ".png" or ".jpg"; 1 when shown.
int ShowPortalSplash(float timeIn, float timeFull, float timeOut, int number, int optional);
// "splash1", "splash2", ... (".png", else ".jpg", named exactly) of the data folder `folder`, until a number is
// missing.
int ShowSplashFolder(const std::string& folder, float timeIn, float timeFull, float timeOut);
int ShowSplash(const std::string& image, const std::string& sample, int sound, int fadeSound, float timeIn,
               float timeFull, float timeOut);
