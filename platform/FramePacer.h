#pragma once
// Keeps the frame rate at the display's refresh where a present asked to wait for the vertical blank does not wait:
// the headless video driver and a virtual X server ignore the request, and the game would otherwise draw frames
// as fast as the processor allows, nobody seeing them, while the graphics driver queues them up without bound.

#include <chrono>
#include <optional>

namespace plat {

class FramePacer final {
public:
	using Clock = std::chrono::steady_clock;
	// This many presents in a row, each within half a refresh of the one before, show the wait is not honoured.
	static constexpr int QUICK_PRESENTS_TO_PACE = 30;

	// Called after each present that asked to wait, with the moment it returned and the display's refresh rate (0
	// when unknown: 60 Hz is assumed). The moment the next frame may begin: `now` itself while the present waits as
	// it should, else one refresh after the last frame's moment, without hurrying to make up for late frames.
	Clock::time_point AfterPresent(Clock::time_point now, int refreshHz);
	// A present that does not ask to wait, or a new window: what was learnt about the waits no longer holds.
	void Reset();
	bool Pacing() const { return pacing_; }

private:
	std::optional<Clock::time_point> last_;
	Clock::time_point next_;
	int quick_ = 0;
	bool pacing_ = false;
};

} // namespace plat
