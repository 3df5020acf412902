#pragma once
// TGameFade: the screen fade (Game.GameFade). It darkens the picture towards the clear colour and lowers the
// music, effect and speech volumes with it; any key or click finishes it at once. An out-fade that ends lets
// TGame::ScreenChange switch to the destination screen.

#include "platform/Audio.h"

#include <memory>

class TGameChannel;

class TGameFade final {
public:
	int Length = 0;    // ticks
	float Counter = 0; // ticks elapsed
	int Active = 0;
	int Out = 1;
	// 1 full picture and volume, 0 dark and silent.
	float Ratio = 0;
	int Done = 0;
	plat::ChannelPtr Channel;
	std::shared_ptr<TGameChannel> Channel2;
	int Channel2IsGameChannelArray = 1;
	int AllowAnim = 0;
	int FadeInAborted = 0;
	float FadeCounterBeforeAbort = 0;
	int SetToFullOnAbort = 1;
	// The key that cut an in-fade short; 0 for Esc, -1 for a click or when it was not cut.
	int AbortKey = 0;

	// 0 while a fade runs (nothing changes), else 1.
	int Init(float ms, int out, const plat::ChannelPtr& channel, int allowAnim, int startCounter,
	         const std::shared_ptr<TGameChannel>& channel2);
	int Finish();
	// One tick: 0 running or idle, 1 ended by time, -1 ended by a key or click.
	int Manage();
	int CalcRatio();
	int FadeChannels();
	int Draw();
	// 1 once after a fade has finished.
	int GetDone();
};
