#pragma once
// TCounter: a one-shot countdown in logic ticks that reports the tick it runs out on; TCounterWithValue carries an
// int along (the play screen queues delayed actions with it); TCounterList runs a list of them.

#include <list>
#include <memory>

class TCounter {
public:
	virtual ~TCounter() = default;

	int Active = 0;
	// Ticks left.
	float Counter = 0;
	// Length in ticks.
	int CounterLength = 1000;

	static std::shared_ptr<TCounter> Create(int lengthMs, int activate);
	void Activate();
	// Counter over the length: 1 at the start, 0 at the end.
	float GetRatio() const;
	// One tick; 1 on the tick the counter runs out. Active does not gate it.
	int Manage();
	// With clear the counter is emptied too.
	void Stop(int clear);

protected:
	void InitLength(int lengthMs, int activate);
};
using TCounterPtr = std::shared_ptr<TCounter>;

class TCounterWithValue final : public TCounter {
public:
	int value = 0;

	static std::shared_ptr<TCounterWithValue> CreateWithValue(int lengthMs, int activate, int value);
};

class TCounterList final : public std::list<TCounterPtr> {
public:
	// Appends an activated counter and returns it.
	TCounterPtr AddNew(int lengthMs);
	std::shared_ptr<TCounterWithValue> AddNewWithValue(int lengthMs, int value);
	// One tick of every counter; with remove, the ones that ran out this tick leave the list.
	void Manage(int remove);
};
