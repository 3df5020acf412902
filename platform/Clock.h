#pragma once
// The millisecond clock and sleeping, injectable so that tests run the fixed-rate loop on a fake clock.

#include <chrono>
#include <cstdint>

namespace plat {

class Clock {
public:
	virtual ~Clock() = default;
	virtual int64_t Millisecs() = 0;
	// The system's own millisecond count, which runs on from one launch of the game to the next; a clock that knows
	// no system beyond itself gives its own count.
	virtual int64_t SystemMillisecs() { return Millisecs(); }
	virtual void Delay(int ms) = 0;
	// Waits for a moment of the system's steady clock, by which the renderer keeps frames a refresh apart where the
	// display does not; a clock that knows no system beyond itself has no reason to wait for it.
	virtual void WaitUntil(std::chrono::steady_clock::time_point) {}
};

// A clock that moves only when told; Delay advances it.
class FakeClock final : public Clock {
public:
	explicit FakeClock(int64_t start = 0) : now_(start) {}
	int64_t Millisecs() override { return now_; }
	void Delay(int ms) override { now_ += ms; }
	void Advance(int64_t ms) { now_ += ms; }
	void Set(int64_t ms) { now_ = ms; }

private:
	int64_t now_;
};

// The real clock (monotonic, from the start of the process) unless a clock was installed.
int64_t Millisecs();
// The system's count (the real clock's is the time since the machine started), so that launches differ.
int64_t SystemMillisecs();
void Delay(int ms);
void WaitUntil(std::chrono::steady_clock::time_point moment);
void SetClock(Clock* clock); // null restores the real clock; the caller keeps ownership

} // namespace plat
