/*
 * Fades a picture, and a sound channel with it, in loops that hold the caller until time runs out
 * or the player interrupts. Init or Reset starts the clock, FadeDo and WaitForTime turn elapsed
 * time into Ratio, and Draw shows one frame from it.
 */
#include "toolkit/Fade.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"

#include <algorithm>

namespace {

// The loop yields this long after each frame, so that a flip that does not wait for the display does not spin.
constexpr int FADE_YIELD_MS = 1;

bool PlayerInterrupts() {
	// Polling comes first, so that the tests see input from this frame.
	plat::PollSystem();
	return plat::CloseRequested() || MouseHitCount() || AnyKeyHit();
}

} // namespace

void TFade::Init(float lengthMs, const plat::ImagePtr& image, const plat::ChannelPtr& channel) {
	Length = lengthMs;
	Image = image;
	Channel = channel;
	Reset();
}

void TFade::Reset() {
	StartTime = LastTime = static_cast<double>(plat::Millisecs());
	Elapsed = 0;
}

void TFade::CentreImage() {
	if (!Image) return;
	X = (VirtualWidth - Image->width) / 2;
	Y = (VirtualHeight - Image->height) / 2;
}

// The clock is not restarted here, so a fade after another fade or a wait needs Reset first;
// otherwise Elapsed may already be past Length and the loop is skipped.
int TFade::FadeDo(int out) {
	Out = out;
	FlushInput();
	while (Elapsed <= Length) {
		if (PlayerInterrupts()) {
			ResetDrawState();
			FlushInput();
			return -1;
		}
		const double now = static_cast<double>(plat::Millisecs());
		Elapsed = now - StartTime;
		// At 250 of 1000 ms progress is 0.25, and Ratio is 0.75 when fading out. The pass that
		// overruns Length is clamped to 1, so the last frame is complete.
		float progress = Length > 0 ? static_cast<float>(std::clamp(Elapsed / Length, 0.0, 1.0)) : 1.0f;
		Ratio = Out ? 1.0f - progress : progress;
		if (Background) MoveBackground(now, Elapsed);
		Draw();
		plat::Delay(FADE_YIELD_MS);
	}
	ResetDrawState();
	return 1;
}

int TFade::WaitForTime(float ms) {
	Out = -1;
	Reset();
	Ratio = 1;
	while (Elapsed <= ms) {
		const double now = static_cast<double>(plat::Millisecs());
		Elapsed = now - StartTime;
		if (PlayerInterrupts()) return -1;
		if (Background) MoveBackground(now, Elapsed);
		Draw();
		plat::Delay(FADE_YIELD_MS);
	}
	return 0;
}

void TFade::MoveBackground(double now, double elapsed) {
	// Speeds are per second, so movement does not depend on the frame rate.
	const auto seconds = static_cast<float>((now - LastTime) / 1000.0);
	BackgroundX += seconds * BackgroundXSpeed;
	BackgroundY += seconds * BackgroundYSpeed;
	BackgroundZoom += seconds * BackgroundZoomSpeed;
	const auto fadeTime = static_cast<double>(BackgroundFadeTime);
	if (Out == -1)
		BackgroundAlpha = 1;
	else if (Out == 0)
		BackgroundAlpha = fadeTime > 0 ? static_cast<float>(std::min(elapsed / fadeTime, 1.0)) : 1.0f;
	else if (fadeTime > 0)
		BackgroundAlpha = static_cast<float>(std::clamp(1.0 - (elapsed - (Length - fadeTime)) / fadeTime, 0.0, 1.0));
	else
		BackgroundAlpha = elapsed < Length ? 1.0f : 0.0f;
	LastTime = now;
}

void TFade::Draw() {
	plat::Cls();
	if (Background) {
		plat::SetBlend(plat::ALPHABLEND);
		plat::SetScale(BackgroundZoom, BackgroundZoom);
		plat::SetAlpha(BackgroundAlpha);
		// The position is in picture pixels, so it is scaled too: 10 at zoom 2 draws at -20.
		plat::DrawImage(*Background, -BackgroundX * BackgroundZoom, -BackgroundY * BackgroundZoom);
		plat::SetScale(1, 1);
	}
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetAlpha(Ratio);
	if (Image) plat::DrawImage(*Image, static_cast<float>(X), static_cast<float>(Y));
	// A Ratio of 0.5 with SoundVolume 80 gives a volume of 0.4.
	if (Channel && Game) Channel->SetVolume(Ratio * static_cast<float>(Game->SoundVolume) / 100.0f);
	FlipScreen();
}

void TFade::Full() {
	Ratio = 1;
	Draw();
}

void TFade::Zero() {
	Ratio = 0;
	Draw();
}
