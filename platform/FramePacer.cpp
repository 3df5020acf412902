#include "platform/FramePacer.h"

namespace plat {

FramePacer::Clock::time_point FramePacer::AfterPresent(Clock::time_point now, int refreshHz) {
	const auto period = std::chrono::duration_cast<Clock::duration>(
	    std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : 60)));
	if (!pacing_) {
		if (last_ && now - *last_ < period / 2)
			++quick_;
		else
			quick_ = 0;
		last_ = now;
		if (quick_ < QUICK_PRESENTS_TO_PACE) return now;
		pacing_ = true;
		next_ = now;
	}
	next_ += period;
	// A frame that came more than a refresh late starts the count again rather than being followed by a burst.
	if (next_ < now - period) next_ = now;
	return next_ > now ? next_ : now;
}

void FramePacer::Reset() {
	last_.reset();
	quick_ = 0;
	pacing_ = false;
}

} // namespace plat
