#pragma once
// TMouseRepeat and TKeyRepeat turn a held mouse button or key into a first action at once, followed by repeated
// actions after an initial delay (scroll arrows, list boxes). Each is read once per logic tick.

#include <memory>

// What the two kinds share: the delays and the rhythm of repeats while the input stays held.
class TInputRepeat {
public:
	// Milliseconds; the counters are in ticks.
	int InitialDelayLength = 0;
	float InitialDelayCounter = 0;
	int DelayLength = 0;
	int DelayCounter = 0;
	// Held on the previous call.
	int LastState = 0;

	TInputRepeat(int initialDelayMs, int delayMs);
	void ClearDelays();

protected:
	// The state of one call: 0 not held, 1 the press, 2 a repeat, 3 held without a repeat now.
	int Step(bool held);
};

class TMouseRepeat final : public TInputRepeat {
public:
	using TInputRepeat::TInputRepeat;
	static std::shared_ptr<TMouseRepeat> Create(int initialDelayMs, int delayMs);
	// 0 nothing, 1 the press, 2 a repeat; any button of Game.Mouse counts as held.
	int GetButton();
};

class TKeyRepeat final : public TInputRepeat {
public:
	using TInputRepeat::TInputRepeat;
	static std::shared_ptr<TKeyRepeat> Create(int initialDelayMs, int delayMs);
	// 1 on the press and on every repeat of the held key, else 0.
	int GetKey(int key);
};
