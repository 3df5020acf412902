#include "toolkit/InputRepeat.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "toolkit/MousePointer.h"

namespace {

constexpr int NOT_HELD = 0, PRESS = 1, REPEAT = 2, WAITING = 3;

} // namespace

TInputRepeat::TInputRepeat(int initialDelayMs, int delayMs)
    : InitialDelayLength(initialDelayMs), DelayLength(delayMs) {}

void TInputRepeat::ClearDelays() {
	InitialDelayCounter = 0;
	DelayCounter = 0;
}

// After the initial delay a repeat comes every delay length; a delay length of 0 gives one repeat after the initial
// delay and then nothing. The repeat counter is a whole number of ticks.
int TInputRepeat::Step(bool held) {
	if (!held) {
		ClearDelays();
		LastState = 0;
		return NOT_HELD;
	}
	if (!LastState) {
		InitialDelayCounter = Game->CalcAnimLength(InitialDelayLength);
		LastState = 1;
		return PRESS;
	}
	if (InitialDelayCounter > 0) {
		InitialDelayCounter -= LogicDelta;
		if (InitialDelayCounter > 0) return WAITING;
		InitialDelayCounter = 0;
		DelayCounter = RoundToInt(Game->CalcAnimLength(DelayLength));
		return REPEAT;
	}
	if (DelayCounter <= 0) return WAITING;
	DelayCounter = RoundToInt(DelayCounter - LogicDelta);
	if (DelayCounter > 0) return WAITING;
	DelayCounter = RoundToInt(Game->CalcAnimLength(DelayLength));
	return REPEAT;
}

std::shared_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelayMs, int delayMs) {
	return std::make_shared<TMouseRepeat>(initialDelayMs, delayMs);
}

int TMouseRepeat::GetButton() {
	int step = Step(Game->Mouse->GetMb() != 0);
	return step == WAITING ? 0 : step;
}

std::shared_ptr<TKeyRepeat> TKeyRepeat::Create(int initialDelayMs, int delayMs) {
	return std::make_shared<TKeyRepeat>(initialDelayMs, delayMs);
}

int TKeyRepeat::GetKey(int key) {
	int step = Step(GameKeyDown(key) != 0);
	return step == PRESS || step == REPEAT ? 1 : 0;
}
