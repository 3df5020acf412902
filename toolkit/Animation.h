#pragma once
// TAnimation: a multi-phase timer driven by the logic delta. Each phase has a length in ticks; the counter runs
// down from the length to 0 (or up from 0 when Reverse is set), and the animation steps through its phases, once,
// in cycles or back and forth (ping-pong). Dialog transitions, attack and hurt animations, intros and outros read
// its ratio. It starts only with Start.

#include <memory>
#include <vector>

class TAnimation final {
public:
	int Active = 0;
	// > 0: passes a cycling animation makes before it finishes; 0 = endless.
	int LoopTotal = 0;
	// Ticks into the current phase (ticks left while counting down).
	float Counter = 0;
	int CurrentPhase = 0;
	int Finished = 0;
	int TotalPhases = 1;
	int Cycle = 0;
	// 1: phases run forwards; 0: backwards.
	int Direction = 1;
	// Phase lengths in ticks; as many phases as callers add.
	std::vector<float> Length = std::vector<float>(1, 0.0f);
	int LeaveActive = 0;
	int PingPong = 0;
	int Reverse = 0;
	int OriginalReverse = 0;
	int LoopCount = 0;

	static std::shared_ptr<TAnimation> Create(int lengthMs, int leaveActive, int reverse, int cycle, int pingPong);
	// Sets phase 0 and the modes; Active and Counter are left alone.
	void Init(int lengthMs, int leaveActive, int reverse, int cycle, int pingPong);
	void AddPhase(int lengthMs);
	// The new phase takes the place of `index` (clamped to 0..TotalPhases); later phases move up by one.
	void InsertPhase(int lengthMs, int index);
	// Every field but the phase lengths back to its default.
	void Clear();
	void Start();
	void Reset();
	// Ends the current pass at once: a cycling animation starts its next pass.
	void Stop();
	// One tick; 1 on the tick a phase ends.
	int Manage();
	// Moves to the next phase; 1 when the animation finished.
	int EndAnim();

	// Counter over the current phase's length: 1 -> 0 counting down, 0 -> 1 counting up; 0 for an empty phase.
	float GetRatio() const;
	float GetRatioInv() const;
	float GetRatioSine() const;
	float GetRatioInvSine() const;
	float GetRatioSine180() const;
	float GetRatioInvSine180() const;
	int GetAnimFrame(int frames) const;
	// As GetAnimFrame, mirrored while counting up.
	int GetAnimFrameProper(int frames) const;

private:
	float PhaseLength(int phase) const;
	void StartPhase();
};
using TAnimationPtr = std::shared_ptr<TAnimation>;
