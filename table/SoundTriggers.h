#pragma once
// TSoundTriggers: the short sounds that many cards can ask for in the same tick (thirty cards landing at the deal, a
// shower of coins, a row of flips). The requests are collected here during the play screen's tick and each requested
// sound plays at most once at its end, positional ones at the pan averaged over the requests. The landing sound has
// a short dead time of its own that spans ticks, so that a stream of landings does not rattle.

#include <memory>
#include <string>

class TSoundTriggers final {
public:
	// Ticks a "land" keeps the next one from playing.
	static constexpr float CARD_LAND_DEAD_TICKS = 10.0f;

	int TriggerBowDropOff = 0;
	int TriggerCardLand = 0;
	float TriggerCardLandPan = 0;
	float TriggerCardLandCounter = 0;
	int TriggerCardDropOff = 0;
	int TriggerFlipCard = 0;
	float TriggerFlipCardPan = 0;
	int TriggerGoldCoin = 0;
	float TriggerGoldCoinPan = 0;
	int TriggerGoldCoinHitHUD = 0;
	int TriggerHUDCharged = 0;
	int TriggerRegalTick = 0;
	int TriggerRegalTickUndo = 0;
	int TriggerSuitCharge = 0;
	int TriggerWeaponCharged = 0;

	// Every request becomes 0; the landing dead time keeps counting.
	int ClearSoundTriggers();
	// Plays this tick's requests, once each.
	int ProcessSoundTriggers();
	// Plays the named sound on the channel pool with its pitch multiplied for this one play (the power-ups' staged
	// sounds use it too).
	static void Play(const std::string& name, float volume, float pan, float pitchFactor = 1.0f);
};

inline std::shared_ptr<TSoundTriggers> SoundTriggers;
