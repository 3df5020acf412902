/*
 * Measures the time between calls of Calc and converts it to logic ticks: NumTicks keeps the
 * fraction, Current the whole part. Init must run before the first Calc, because it sets MS, the
 * divisor, and the starting time. With jitter correction on, the time is averaged over the history
 * that Create allocates.
 */
#include "shell/FixedRateLogic.h"

#include "platform/Clock.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "shell/SystemServices.h"

#include <cmath>

int TFixedRateLogic::Init() {
	CalcMS();
	LastTime = static_cast<double>(plat::Millisecs());
	NumTicks = 0;
	LastNumTicks = 1;
	SetDelta(1.0f);
	TTrackingVar::Init();
	// The next FirstMax measured frames use their raw time and stay out of the average.
	First = FirstMax;
	return 0;
}

int TFixedRateLogic::Create() {
	History.assign(static_cast<size_t>(HistorySizeMax), 0);
	return 0;
}

int TFixedRateLogic::CalcMS() {
	MS = HertzToMS(static_cast<float>(static_cast<int>(Framerate)));
	return 0;
}

int TFixedRateLogic::SetThreshold(int ms) {
	Threshold = ms;
	return 0;
}

int TFixedRateLogic::Calc() {
	// One tick per call whatever the clock says. LastTime stands still meanwhile, so the Threshold
	// cap limits the first measured step afterwards.
	if (Game && Game->Fast) {
		NumTicks = 1.0;
		Current = 1;
		return 0;
	}
	// Dragging a window stalls the loop; the time up to the move being seen is dropped.
	if (Game && !Game->FullScreen) {
		auto rect = GetWindowRectangle();
		if (rect->L != Game->WindowX || rect->T != Game->WindowY) {
			Init();
			Game->SetWindowCoords();
			Game->SetClientCoords();
		}
	}
	double now = static_cast<double>(plat::Millisecs());
	// If the clock has run backwards, the previous frame's ticks are used again.
	if (now < LastTime) {
		NumTicks = LastNumTicks;
	} else {
		TmpMS = now - LastTime;
		// A stall of 300 ms counts as 50, which is 10 ticks of 5 ms.
		if (TmpMS > Threshold) TmpMS = Threshold;
		double used = TmpMS;
		if (JitterCorrection) {
			if (First > 0) {
				First--;
			} else if (!History.empty()) {
				History[static_cast<size_t>(HistoryCounter)] = static_cast<int>(TmpMS);
				double sum = 0;
				for (int i = 0; i < HistorySize; i++)
					sum += History[static_cast<size_t>(i)];
				double average = sum / HistorySize;
				used = average;
				HistoryCounter++;
				// Growing before the wrap test sends the counter to the new slot, which is written
				// before the next sum reads it.
				if (HistorySize < HistorySizeMax) HistorySize++;
				if (HistoryCounter >= HistorySize) HistoryCounter = 0;
				// With an average of 16, a frame of 25 ms is used as measured, while one of 17
				// takes the average.
				if (IgnoreHistoryOnSpeedChange && Game && Game->VSync == 1 &&
				    (TmpMS < average - 1 || TmpMS > average + 1))
					used = TmpMS;
			}
		}
		NumTicks = used / MS;
	}
	LastTime = now;
	LastNumTicks = NumTicks;
	int whole = static_cast<int>(NumTicks);
	if (whole > maximum) maximum = whole;
	Current = whole;
	return 0;
}

int TFixedRateLogic::SetDelta(float delta) {
	LogicDelta = delta * DeltaMultiplier;
	FullDelta = delta;
	return 0;
}

int TFixedRateLogic::SetDefaultFramerate(int rate) {
	FramerateDefault = rate;
	Framerate = static_cast<float>(rate);
	return 0;
}

int TFixedRateLogic::HistoryClear() {
	for (int i = 0; i < HistorySize && i < static_cast<int>(History.size()); i++)
		History[static_cast<size_t>(i)] = 0;
	HistorySize = 1;
	HistoryCounter = 0;
	return 0;
}
