#pragma once
// A clock for tests of the loops that run on the wall clock (the splashes): it moves on by 10 ms whenever it is
// read, so that those loops come to an end, and it can do something once when it passes a given time.

#include "platform/Clock.h"

#include <functional>
#include <utility>

class SteppingClock final : public plat::Clock {
public:
	int64_t Millisecs() override {
		now_ += 10;
		if (action_ && now_ >= at_) std::exchange(action_, nullptr)();
		return now_;
	}
	void Delay(int ms) override { now_ += ms; }
	// Runs the action once, at the first reading `ms` or more from now.
	void At(int64_t ms, std::function<void()> action) {
		at_ = now_ + ms;
		action_ = std::move(action);
	}
	int64_t Now() const { return now_; }

private:
	int64_t now_ = 0, at_ = 0;
	std::function<void()> action_;
};
