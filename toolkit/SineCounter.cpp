/*
 * Turns a steadily advancing angle into a sine value, with Manage adding the step, bringing the
 * angle back into range and then refreshing ratio.
 */
#include "toolkit/SineCounter.h"

#include "shell/FixedRateLogic.h"
#include "shell/NumberHelpers.h"

#include <cmath>

std::shared_ptr<TSineCounter> TSineCounter::Create(float start, float end, float speed, int runOnce) {
	auto counter = std::make_shared<TSineCounter>();
	counter->Init(start, end, speed, runOnce);
	return counter;
}

void TSineCounter::Init(float start, float end, float speed, int runOnce) {
	StartPoint = start;
	EndPoint = end;
	Speed = speed;
	RunOnce = runOnce;
	Counter = start;
	ratio = 0;
	Active = 1;
}

// A step larger than the whole range still lands inside it, so a fast oscillator does not drift off forever.
int TSineCounter::Manage() {
	if (!Active) return 0;
	Counter += Speed * LogicDelta;
	const float range = EndPoint - StartPoint;
	if (Counter >= EndPoint) {
		if (RunOnce) {
			Counter = EndPoint;
			Active = 0;
		} else {
			Counter -= range;
			// One range has been taken off already; between 0 and 360, a counter of 1150 is 790 by
			// now and Wrap brings it to 70.
			if (Counter >= EndPoint) Wrap();
		}
	} else if (Counter < StartPoint) {
		if (RunOnce) {
			Counter = StartPoint;
			Active = 0;
		} else {
			Counter += range;
			if (Counter < StartPoint) Wrap();
		}
	}
	// Also runs on the tick a RunOnce counter stops, so ratio matches the angle it stopped at.
	ratio = static_cast<float>(SinDegrees(Counter));
	return 1;
}

void TSineCounter::Wrap() {
	const float range = EndPoint - StartPoint;
	if (range <= 0) return;
	float offset = std::fmod(Counter - StartPoint, range);
	// fmod keeps the sign of its first argument, so an offset of -50 in a range of 360 becomes
	// 310.
	if (offset < 0) offset += range;
	Counter = StartPoint + offset;
}

void TSineCounter::Reset() {
	Counter = 0;
	ratio = 0;
}

void TSineCounter::SetCounter(float angle) {
	Counter = angle;
	ratio = static_cast<float>(SinDegrees(angle));
}
