#pragma once
// Small time meters shown by the debug panel: a number with its maximum (TTrackingVar), a duration in
// milliseconds (TDebugVar) and the frame rate (TFPSCounter).

#include <string>

class TTrackingVar {
public:
	virtual ~TTrackingVar() = default;
	int Current = 0;
	int maximum = 0;
	int displayLimit = 999;
	int displayLimitChars = 3;
	std::string Label;

	virtual int Init();
	virtual int Display(int x, int y);
	// Label, Current, "/" and maximum, each number padded with "0" to displayLimitChars.
	virtual std::string GetDisplay();

protected:
	std::string FormatDisplay(int second) const;
};

class TDebugVar final : public TTrackingVar {
public:
	int Start();
	int Calc();
};

class TFPSCounter final : public TTrackingVar {
public:
	int counter = 0;
	int time = 0;
	int framerate = 0;
	int minimum = 999;

	int Init() override;
	// Label, Current, "/" and the lowest frame rate seen.
	std::string GetDisplay() override;
	int Calc();
};
