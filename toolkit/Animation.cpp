#include "toolkit/Animation.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"

#include <algorithm>

std::shared_ptr<TAnimation> TAnimation::Create(int lengthMs, int leaveActive, int reverse, int cycle, int pingPong) {
	auto animation = std::make_shared<TAnimation>();
	animation->Init(lengthMs, leaveActive, reverse, cycle, pingPong);
	return animation;
}

void TAnimation::Init(int lengthMs, int leaveActive, int reverse, int cycle, int pingPong) {
	Length.resize(1);
	Length[0] = Game->CalcAnimLength(lengthMs);
	CurrentPhase = 0;
	Finished = 0;
	TotalPhases = 1;
	Cycle = cycle;
	Direction = 1;
	LeaveActive = leaveActive;
	PingPong = pingPong;
	Reverse = reverse;
	OriginalReverse = reverse;
	LoopCount = 0;
}

void TAnimation::AddPhase(int lengthMs) {
	Length.resize(static_cast<size_t>(TotalPhases));
	Length.push_back(Game->CalcAnimLength(lengthMs));
	TotalPhases++;
}

void TAnimation::InsertPhase(int lengthMs, int index) {
	Length.resize(static_cast<size_t>(TotalPhases));
	index = std::clamp(index, 0, TotalPhases);
	Length.insert(Length.begin() + index, Game->CalcAnimLength(lengthMs));
	TotalPhases++;
}

void TAnimation::Clear() {
	Active = 0;
	LoopTotal = 0;
	Counter = 0;
	CurrentPhase = 0;
	Finished = 0;
	TotalPhases = 1;
	Cycle = 0;
	Direction = 1;
	LeaveActive = 0;
	PingPong = 0;
	Reverse = 0;
	OriginalReverse = 0;
	LoopCount = 0;
}

// A restart always runs the first phase with its own length, whichever phase the animation stood on before, so
// that Reset in the middle of a run starts cleanly from the beginning.
void TAnimation::Start() {
	if (PingPong) Reverse = OriginalReverse;
	if (Reverse)
		Counter = 0;
	else if (Counter <= 0)
		// The phase the animation stands on gives the length: one that rested on its last phase starts with that.
		Counter = PhaseLength(CurrentPhase);
	Active = 1;
	CurrentPhase = 0;
	Finished = 0;
	Direction = 1;
	LoopCount = 0;
}

void TAnimation::Reset() {
	Counter = 0;
	Start();
}

void TAnimation::Stop() {
	CurrentPhase = Direction ? TotalPhases - 1 : 0;
	EndAnim();
}

int TAnimation::Manage() {
	if (!Active) return 0;
	bool ended;
	if (Reverse) {
		Counter += LogicDelta;
		ended = Counter > PhaseLength(CurrentPhase);
	} else {
		Counter -= LogicDelta;
		ended = Counter <= 0;
	}
	if (!ended) return 0;
	EndAnim();
	return 1;
}

int TAnimation::EndAnim() {
	CurrentPhase += Direction ? 1 : -1;
	if (CurrentPhase >= 0 && CurrentPhase < TotalPhases) {
		StartPhase();
		return 0;
	}
	const bool forwards = CurrentPhase >= TotalPhases;
	LoopCount++;
	if (!Cycle || (LoopTotal > 0 && LoopCount >= LoopTotal)) {
		Finished = 1;
		if (LeaveActive) {
			// It rests on the picture it ended on.
			CurrentPhase = forwards ? TotalPhases - 1 : 0;
			Counter = Reverse ? PhaseLength(CurrentPhase) : 0;
		} else {
			Counter = 0;
			CurrentPhase = 0;
			Active = 0;
		}
		return 1;
	}
	if (PingPong) {
		// The run turns back and keeps the time it overshot the end by.
		if (forwards) {
			Counter = -Counter;
			Reverse = 1;
			Direction = 0;
			CurrentPhase = TotalPhases - 1;
		} else {
			Counter = 2 * PhaseLength(0) - Counter;
			Reverse = 0;
			Direction = 1;
			CurrentPhase = 0;
		}
		return 0;
	}
	CurrentPhase = 0;
	StartPhase();
	return 0;
}

float TAnimation::GetRatio() const {
	float length = PhaseLength(CurrentPhase);
	return length > 0 ? Counter / length : 0.0f;
}

float TAnimation::GetRatioInv() const {
	return 1.0f - GetRatio();
}

float TAnimation::GetRatioSine() const {
	return static_cast<float>(SinDegrees(GetRatio() * 90.0));
}

float TAnimation::GetRatioInvSine() const {
	return static_cast<float>(SinDegrees((1.0 - GetRatio()) * 90.0));
}

float TAnimation::GetRatioSine180() const {
	return SineEase(GetRatio());
}

float TAnimation::GetRatioInvSine180() const {
	return SineEase(1.0f - GetRatio());
}

// An empty phase is already over, so it shows the last frame.
int TAnimation::GetAnimFrame(int frames) const {
	int length = RoundToInt(PhaseLength(CurrentPhase));
	if (length <= 0) return std::max(frames - 1, 0);
	return CalcAnimFrame(Counter, static_cast<float>(length), frames, Reverse);
}

int TAnimation::GetAnimFrameProper(int frames) const {
	int frame = GetAnimFrame(frames);
	return Reverse ? frames - frame - 1 : frame;
}

float TAnimation::PhaseLength(int phase) const {
	if (phase < 0 || phase >= TotalPhases || phase >= static_cast<int>(Length.size())) return 0.0f;
	return Length[static_cast<size_t>(phase)];
}

void TAnimation::StartPhase() {
	Counter = Reverse ? 0.0f : PhaseLength(CurrentPhase);
}
