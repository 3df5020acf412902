#pragma once
// TSineCounter: an oscillator in degrees. Its angle advances by Speed x the logic delta between StartPoint and
// EndPoint, wrapping round (or stopping at the end when RunOnce), and `ratio` is the sine of the angle; sprites,
// tips, screens and enemies bob and pulse with it.

#include <memory>

class TSineCounter final {
public:
	int Active = 1;
	float Counter = 0;
	float Speed = 1;
	float StartPoint = 0;
	float EndPoint = 360;
	float ratio = 0;
	int RunOnce = 0;

	static std::shared_ptr<TSineCounter> Create(float start, float end, float speed, int runOnce);
	void Init(float start, float end, float speed, int runOnce);
	// One tick; 0 when inactive.
	int Manage();
	void Reset();
	void SetCounter(float angle);

private:
	// Brings the angle back into the range after a step longer than the range itself.
	void Wrap();
};
using TSineCounterPtr = std::shared_ptr<TSineCounter>;
