#pragma once
// TFade: a picture faded in or out, or held, by a loop of its own on the wall clock, outside the main loop: every
// pass clears, draws and flips a whole frame. The splash screens use it; a key or a click cuts it short.

#include "platform/Audio.h"
#include "platform/Image.h"

class TFade final {
public:
	// Faded with the picture when set.
	plat::ChannelPtr Channel;
	plat::ImagePtr Image;
	int X = 0, Y = 0;
	// Milliseconds.
	float Length = 0;
	// Clock times and the time since the start, in milliseconds; kept as doubles so that a long-running clock
	// keeps its milliseconds.
	double StartTime = 0;
	double Elapsed = 0;
	// The picture's alpha.
	float Ratio = 0;
	double LastTime = 0;
	// An optional background that scrolls and zooms behind the picture.
	plat::ImagePtr Background;
	float BackgroundX = 0, BackgroundY = 0, BackgroundZoom = 1;
	// Per second.
	float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0;
	// Milliseconds over which the background fades in at the start of a fade-in, or out at the end of a fade-out.
	float BackgroundFadeTime = 0;
	float BackgroundAlpha = 0;
	// 0 fade in, 1 fade out, -1 hold.
	int Out = 0;

	void Init(float lengthMs, const plat::ImagePtr& image, const plat::ChannelPtr& channel);
	void Reset();
	// Places the picture in the middle of the virtual screen.
	void CentreImage();
	// 1 when the fade ran to its end, -1 when the player cut it short.
	int FadeDo(int out);
	void MoveBackground(double now, double elapsed);
	// Shows the picture at full alpha for that long: 0, or -1 when cut short.
	int WaitForTime(float ms);
	void Draw();
	void Full();
	void Zero();
};
