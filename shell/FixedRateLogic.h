#pragma once
// The logic clock: turns the time since the last frame into a number of 5 ms ticks (200 per second), the last one
// possibly a fraction, and sets the global logic delta that every per-tick change of the game is multiplied by.

#include "shell/TrackingVar.h"

#include <vector>

// 1.0 for a whole tick, the fraction for the last tick of a frame; written only by TFixedRateLogic::SetDelta.
inline float LogicDelta = 1.0f;

class TFixedRateLogic final : public TTrackingVar {
public:
	int FramerateDefault = 200;
	float Framerate = 200.0f;
	double LastTime = 0;
	double TmpMS = 0;
	double NumTicks = 0;
	double LastNumTicks = 0;
	float MS = 0;
	float DeltaMultiplier = 1.0f;
	float FullDelta = 0;
	int Threshold = 50;
	int JitterCorrection = 1;
	int HistorySize = 1;
	int HistorySizeMax = 50;
	std::vector<int> History;
	int HistoryCounter = 0;
	int First = 0;
	int FirstMax = 5;
	int IgnoreHistoryOnSpeedChange = 1;

	// Restarts the clock so that a stall (loading, a dialog, a save) is not caught up as game time.
	int Init() override;
	int Create();
	int CalcMS();
	int SetThreshold(int ms);
	// Once per frame: the ticks that the time since the last call is worth.
	int Calc();
	int SetDelta(float delta);
	int SetDefaultFramerate(int rate);
	int HistoryClear();
};
