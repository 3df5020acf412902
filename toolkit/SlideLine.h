#pragma once
// TSlideLine: a line of text that glides from a start point to an end point in each phase of its timer.
// The points are kept per phase for as many phases as the timer has, so no phase reads past its points.

#include <memory>
#include <string>
#include <vector>

class TAnimation;
class TColor;

class TSlideLine final {
public:
	// The timer: one phase per glide, counting down.
	std::shared_ptr<TAnimation> Anim;
	// Start and end point per phase.
	std::vector<float> StartX, StartY, EndX, EndY;
	// The current phase's travel.
	float DX = 0, DY = 0;
	std::string text;
	std::shared_ptr<TColor> Color;
	// An object the owner keeps with the line.
	std::shared_ptr<void> AttachedObject;

	void InitLine(const std::string& text, float startX, float startY, float endX, float endY, int ms);
	void AddPhaseSpecial(float startX, float startY, float endX, float endY, int ms);
	void CalcDistance();
	void Start();
	// One tick; 1 on the tick a phase ends.
	int Manage();
	// The end of the last phase once the timer has stopped.
	float GetX() const;
	float GetY() const;
	int Draw() const;
	void AttachObject(const std::shared_ptr<void>& object);

private:
	size_t Phase() const;
};
using TSlideLinePtr = std::shared_ptr<TSlideLine>;
