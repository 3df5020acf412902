/*
 * Measures durations and frame rates and formats them as a pair of numbers. The base class holds
 * the current value, the maximum and the label; FormatDisplay joins them, and TFPSCounter passes
 * its minimum where the base passes the maximum.
 */
#include "shell/TrackingVar.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/TextHelpers.h"

int TTrackingVar::Init() {
	Current = 0;
	maximum = 0;
	displayLimit = 999;
	displayLimitChars = static_cast<int>(std::string("999").size());
	return 0;
}

int TTrackingVar::Display(int x, int y) {
	plat::DrawText(GetDisplay(), static_cast<float>(x), static_cast<float>(y));
	return 0;
}

std::string TTrackingVar::GetDisplay() {
	return FormatDisplay(maximum);
}

std::string TTrackingVar::FormatDisplay(int second) const {
	size_t width = static_cast<size_t>(displayLimitChars);
	return Label + LeadingZeros(std::to_string(Current), width) + "/" + LeadingZeros(std::to_string(second), width);
}

// Current holds the start time until Calc turns it into the elapsed time, so each Calc needs its
// own Start before it.
int TDebugVar::Start() {
	Current = static_cast<int>(plat::Millisecs());
	return 0;
}

int TDebugVar::Calc() {
	Current = static_cast<int>(plat::Millisecs()) - Current;
	if (Current > maximum) maximum = Current < displayLimit ? Current : displayLimit;
	return 0;
}

int TFPSCounter::Init() {
	counter = 0;
	time = static_cast<int>(plat::Millisecs());
	framerate = 0;
	minimum = 999;
	return TTrackingVar::Init();
}

std::string TFPSCounter::GetDisplay() {
	return FormatDisplay(minimum);
}

int TFPSCounter::Calc() {
	counter++;
	int now = static_cast<int>(plat::Millisecs());
	// Counts one frame per call and closes the window after more than 1001 ms; until then the
	// previous rate stays shown.
	if (now > time + 1001) {
		framerate = counter;
		counter = 0;
		time = now;
		if (framerate > maximum) maximum = framerate;
		if (framerate < minimum) minimum = framerate;
		Current = framerate;
	}
	return 0;
}
