/*
 * Counts down a length that is given in milliseconds but held in logic ticks. InitLength converts
 * it through Game, which must exist before a counter is created. Activate fills the counter, and
 * each Manage takes LogicDelta off it until it runs out.
 */
#include "toolkit/Counter.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"

std::shared_ptr<TCounter> TCounter::Create(int lengthMs, int activate) {
	auto counter = std::make_shared<TCounter>();
	counter->InitLength(lengthMs, activate);
	return counter;
}

void TCounter::InitLength(int lengthMs, int activate) {
	CounterLength = RoundToInt(Game->CalcAnimLength(lengthMs));
	if (activate) Activate();
}

void TCounter::Activate() {
	Counter = static_cast<float>(CounterLength);
	Active = 1;
}

float TCounter::GetRatio() const {
	return CounterLength > 0 ? Counter / static_cast<float>(CounterLength) : 0.0f;
}

int TCounter::Manage() {
	if (Counter <= 0) return 0;
	Counter -= LogicDelta;
	// With 0.5 left and a LogicDelta of 1 the counter reaches -0.5; Stop(1) then sets it to
	// exactly 0, and the next call returns 0 at the first test.
	if (Counter > 0) return 0;
	Stop(1);
	return 1;
}

void TCounter::Stop(int clear) {
	if (clear) Counter = 0;
	Active = 0;
}

std::shared_ptr<TCounterWithValue> TCounterWithValue::CreateWithValue(int lengthMs, int activate, int value) {
	auto counter = std::make_shared<TCounterWithValue>();
	counter->InitLength(lengthMs, activate);
	counter->value = value;
	return counter;
}

TCounterPtr TCounterList::AddNew(int lengthMs) {
	auto counter = TCounter::Create(lengthMs, 1);
	push_back(counter);
	return counter;
}

std::shared_ptr<TCounterWithValue> TCounterList::AddNewWithValue(int lengthMs, int value) {
	auto counter = TCounterWithValue::CreateWithValue(lengthMs, 1, value);
	push_back(counter);
	return counter;
}

void TCounterList::Manage(int remove) {
	for (auto it = begin(); it != end();) {
		// A counter that ran out earlier returns 0 here, so it stays in the list.
		if ((*it)->Manage() && remove)
			it = erase(it);
		else
			++it;
	}
}
