#pragma once
// TFlasher: an on/off blinker that runs for a total time, starting to blink after a delay, with a sound each time
// it turns on.

#include <memory>

class TGameSound;

class TFlasher final {
public:
	std::shared_ptr<TGameSound> FlashSound;
	// 1 on, 0 off.
	int FlashState = 1;
	// Ticks left of the total time.
	float AnimCounter = 0;
	// Blinking starts once AnimCounter is at or below this.
	int DelayEnd = 0;
	float FlashCounter = 0;
	// Ticks.
	int OnLength = 0, OffLength = 0;

	static std::shared_ptr<TFlasher> Create(int totalMs, int onMs, int offMs, int delayMs);
	// 1 once the total time is over.
	int Manage();
	void PlayFlashSound() const;
	void SetToOff();
};
