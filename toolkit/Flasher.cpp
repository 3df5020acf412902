/*
 * Counts a blinker down in logic ticks: Create converts the millisecond lengths, and each Manage
 * call takes LogicDelta off the total and, once the delay is over, off the current on or off
 * phase. FlashState holds the result between calls.
 */
#include "toolkit/Flasher.h"

#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"

#include <algorithm>

std::shared_ptr<TFlasher> TFlasher::Create(int totalMs, int onMs, int offMs, int delayMs) {
	auto flasher = std::make_shared<TFlasher>();
	flasher->AnimCounter = Game->CalcAnimLength(totalMs);
	flasher->OnLength = RoundToInt(Game->CalcAnimLength(onMs));
	flasher->OffLength = RoundToInt(Game->CalcAnimLength(offMs));
	// The on phase set up here is silent, since the sound belongs to the switch from off to on.
	flasher->FlashCounter = static_cast<float>(flasher->OnLength);
	// The delay is kept as a mark on the falling counter: 100 ticks in all with a delay of 30
	// gives 70.
	flasher->DelayEnd = RoundToInt(flasher->AnimCounter - Game->CalcAnimLength(delayMs));
	return flasher;
}

int TFlasher::Manage() {
	if (AnimCounter > 0) AnimCounter = std::max(0.0f, AnimCounter - LogicDelta);
	if (AnimCounter <= static_cast<float>(DelayEnd)) {
		FlashCounter -= LogicDelta;
		if (FlashCounter < 0) {
			if (FlashState) {
				FlashState = 0;
				FlashCounter = static_cast<float>(OffLength);
			} else {
				FlashState = 1;
				FlashCounter = static_cast<float>(OnLength);
				PlayFlashSound();
			}
		}
	}
	return AnimCounter <= 0 ? 1 : 0;
}

void TFlasher::PlayFlashSound() const {
	if (FlashSound && Game->Channels) Game->Channels->PlayGameSound(FlashSound, nullptr, 1.0f, 0);
}

void TFlasher::SetToOff() {
	FlashCounter = static_cast<float>(OffLength);
	FlashState = 0;
}
