/*
 * Runs one fade at a time, counted in game ticks. Init arms it, and Manage adds the tick's delta
 * to Counter and turns that into Ratio, which scales the channel volumes and, inverted, gives the
 * alpha of the rectangle Draw lays over the screen. Finish ends the fade, whether by time, by
 * input or at once when fades are off, and raises Done for GetDone to collect.
 */
#include "shell/GameFade.h"

#include "platform/Graphics.h"
#include "shell/ChannelArray.h"
#include "shell/DrawHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/Screen.h"
#include "toolkit/Color.h"
#include "toolkit/MousePointer.h"

int TGameFade::Init(float ms, int out, const plat::ChannelPtr& channel, int allowAnim, int startCounter,
                    const std::shared_ptr<TGameChannel>& channel2) {
	if (Active == 1) return 0;
	Length = static_cast<int>(Game->CalcAnimLength(static_cast<int>(ms)));
	Counter = static_cast<float>(startCounter);
	Active = 1;
	Out = out;
	FlushInput();
	Done = 0;
	Channel = channel;
	Channel2 = channel2;
	AllowAnim = allowAnim;
	FadeInAborted = 0;
	FadeCounterBeforeAbort = 0;
	SetToFullOnAbort = 1;
	AbortKey = -1;
	if (out) Game->FadeMusic = 1;
	Ratio = out ? 1.0f : 0.0f;
	// A start counter begins the fade partway: with Length 40 and a start of 10, an in-fade opens
	// at Ratio 0.25 and an out-fade at 0.75.
	if (startCounter > 0) CalcRatio();
	// With fades off the whole fade ends inside this call, so Active is already 0 when 1 is
	// returned.
	if (Game->Fade == 0 || Game->NoFade == 1) Finish();
	return 1;
}

int TGameFade::Finish() {
	Active = 0;
	Done = 1;
	if (Out) {
		Ratio = 0;
	} else {
		// When the flag is cleared after Init, an in-fade cut short keeps the Ratio it had
		// reached.
		if (SetToFullOnAbort) Ratio = 1;
		if (FadeInAborted) FadeCounterBeforeAbort = Counter;
	}
	// Needs the final Ratio from above and must come before Channel2 is released below.
	FadeChannels();
	if (Out) {
		if (Channel2) {
			if (Channel2IsGameChannelArray && Game->Channels)
				Game->Channels->StopGameChannel(Channel2);
			else if (Channel2->Channel)
				Channel2->Channel->Stop();
			Channel2 = nullptr;
		}
		Game->SpeechStop();
		// The switch happens on a dark frame.
		if (Game->Fade && Game->NoFade == 0) {
			const auto& color = Game->ClsColor;
			ClearScreenToColor(color ? color->R : 0, color ? color->G : 0, color ? color->B : 0);
			if (!Game->FadeMouse) Game->Mouse->Draw();
			plat::Flip(1);
		}
		if (Game->CurrentTScreen) Game->CurrentTScreen->PostFadeOut();
	} else if (Game->CurrentTScreen) {
		Game->CurrentTScreen->PostFadeIn();
	}
	// Cleared only now because the dark-frame test above reads it; it therefore skips a single
	// fade.
	Game->NoFade = 0;
	FlushInput();
	return 0;
}

int TGameFade::Manage() {
	if (!Active) return 0;
	int key = -1;
	bool clicked = Game->Mouse->GetMh(1) != 0;
	if (!clicked) key = GetKeyHit();
	if (clicked || key >= 0) {
		if (!Out) {
			FadeInAborted = 1;
			AbortKey = clicked ? -1 : key;
		}
		Finish();
		return -1;
	}
	Counter += LogicDelta;
	CalcRatio();
	FadeChannels();
	if (Counter >= Length) {
		Finish();
		return 1;
	}
	return 0;
}

int TGameFade::CalcRatio() {
	// A zero length counts as complete, which also avoids dividing by zero.
	Ratio = Length > 0 ? Counter / static_cast<float>(Length) : 1.0f;
	if (Ratio < 0) Ratio = 0;
	if (Ratio > 1) Ratio = 1;
	if (Out) Ratio = 1 - Ratio;
	return 0;
}

int TGameFade::FadeChannels() {
	// Volume settings are percentages: Ratio 0.5 with a music volume of 80 sets 0.4.
	if (Channel) Channel->SetVolume(Ratio * static_cast<float>(Game->GetMusicVolume()) / 100.0f);
	if (Channel2 && Channel2->Channel)
		Channel2->Channel->SetVolume(Ratio * static_cast<float>(Game->SoundVolume) / 100.0f);
	if (Game->SpeechChannel) Game->SpeechChannel->SetVolume(Ratio * static_cast<float>(Game->SpeechVolume) / 100.0f);
	return 0;
}

int TGameFade::Draw() {
	if (!Active) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetAlpha(1 - Ratio);
	const auto& color = Game->ClsColor;
	plat::SetColor(color ? color->R : 0, color ? color->G : 0, color ? color->B : 0);
	if (Game->FullScreen && Game->UsingVirtualResolution) {
		// The viewport is lifted so that the rectangle also covers the area around the virtual
		// picture.
		Game->ResetVRViewport();
		plat::DrawRect(0, 0, plat::VirtualResolutionWidth(), plat::VirtualResolutionHeight());
		Game->RestoreVRViewPort();
	} else {
		plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
	}
	plat::SetAlpha(1);
	plat::SetColor(255, 255, 255);
	return 0;
}

int TGameFade::GetDone() {
	if (!Done) return 0;
	// Init clears this too, so an end not collected before the next fade starts is lost.
	Done = 0;
	return 1;
}
