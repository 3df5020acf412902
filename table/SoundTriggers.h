#pragma once
// TSoundTriggers: sounds that many cards can request in one tick (global SoundTriggers); the play screen plays each
// requested sound once per tick. So far it holds the requests that the cards raise; playing them comes with the
// sound triggers.

#include <memory>

class TSoundTriggers final {
public:
	int TriggerBowDropOff = 0;
	int TriggerCardLand = 0;
	// The pan of the last landing request.
	float TriggerCardLandPan = 0;
	int TriggerCardDropOff = 0;
	// A count of flips, and the sum of their pans.
	int TriggerFlipCard = 0;
	float TriggerFlipCardPan = 0;
	int TriggerRegalTick = 0;
	int TriggerRegalTickUndo = 0;
};

inline std::shared_ptr<TSoundTriggers> SoundTriggers;
