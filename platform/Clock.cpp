/*
 * Sends the free time functions to one process-wide clock, looked up afresh on every call: the
 * installed one, else a steady-clock one.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace plat {

namespace {

// Monotonic time since the first reading in the process, so that the values stay small and never step back.
class RealClock final : public Clock {
  public:
	int64_t Millisecs() override {
		return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
	}
	int64_t SystemMillisecs() override {
		return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
		    .count();
	}
	void Delay(int ms) override {
		if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
	}
	void WaitUntil(std::chrono::steady_clock::time_point moment) override { std::this_thread::sleep_until(moment); }

  private:
	std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Built on the first call that finds no installed clock, which fixes start_: a reading 250 ms
// later gives 250.
RealClock& Real() {
	static RealClock clock;
	return clock;
}

// Not owned: pass null to SetClock before destroying the installed clock, or the next call uses a
// dangling pointer.
Clock* installed = nullptr;

Clock& Current() {
	return installed ? *installed : static_cast<Clock&>(Real());
}

} // namespace

int64_t Millisecs() {
	return Current().Millisecs();
}

int64_t SystemMillisecs() {
	return Current().SystemMillisecs();
}

void Delay(int ms) {
	Current().Delay(ms);
}

void WaitUntil(std::chrono::steady_clock::time_point moment) {
	Current().WaitUntil(moment);
}

// Leaves the real clock's start_ alone, so after null its count includes the time spent under the
// other clock.
void SetClock(Clock* clock) {
	installed = clock;
}

} // namespace plat
