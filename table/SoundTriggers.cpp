/*
 * Turns the requests gathered during a tick into sounds, at most one play of each. The coin and
 * flip pans arrive as sums and are divided by their counts in place, so ClearSoundTriggers has to
 * run before the next round of requests.
 */
#include "table/SoundTriggers.h"

#include "platform/Random.h"
#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "toolkit/Animation.h"

int TSoundTriggers::ClearSoundTriggers() {
	// Saved around the reset, which would otherwise zero it and let the next landing play at once.
	const float landCounter = TriggerCardLandCounter;
	*this = TSoundTriggers();
	TriggerCardLandCounter = landCounter;
	return 0;
}

void TSoundTriggers::Play(const std::string& name, float volume, float pan, float pitchFactor) {
	auto sound = SoundBank->Find(name);
	if (!sound || !Game || !Game->Channels) return;
	const float pitch = sound->pitch;
	// The factor is written into the sound itself for the length of the call and taken out again
	// below; left in, it would multiply up from play to play.
	sound->pitch = pitch * pitchFactor;
	Game->Channels->PlayGameSound(sound, nullptr, volume, pan);
	sound->pitch = pitch;
}

int TSoundTriggers::ProcessSoundTriggers() {
	if (TriggerGoldCoin > 0) {
		// Three coins with pans adding up to -0.3 play at -0.1. The test for a positive count also
		// keeps this from dividing by zero.
		TriggerGoldCoinPan /= static_cast<float>(TriggerGoldCoin);
		Play("coin", 1.0f, TriggerGoldCoinPan);
	}
	if (TriggerGoldCoinHitHUD) Play("shortpearl", 1.0f, 0);
	if (TriggerHUDCharged) Play("gameplay_ability_ready", 1.0f, 0);
	if (TriggerSuitCharge) Play("ui_suit_charge", 1.0f, 0);
	if (TriggerWeaponCharged) Play("gameplay_action_ready", 1.0f, 0);
	if (TriggerFlipCard > 0) {
		TriggerFlipCardPan /= static_cast<float>(TriggerFlipCard);
		const float pitch = plat::RndFloat(0.9f, 1.1f);
		Play("flip", plat::RndFloat(0.9f, 1.0f), TriggerFlipCardPan, pitch);
	}

	// The deal lands whole rows of cards, so its landings are quieter and vary more.
	if (TriggerCardLand && TriggerCardLandCounter <= 0) {
		const bool dealing = GameScreen && GameScreen->IntroAnim && GameScreen->IntroAnim->Active;
		const float pitch = dealing ? plat::RndFloat(0.8f, 1.1f) : plat::RndFloat(0.9f, 1.1f);
		const float volume = dealing ? plat::RndFloat(0.65f, 0.8f) : plat::RndFloat(0.7f, 0.8f);
		Play("land", volume, TriggerCardLandPan, pitch);
		// With a LogicDelta of 1 the counter needs the next ten ticks to reach 0, and the eleventh
		// can play again. Landings requested in between are not queued.
		TriggerCardLandCounter = CARD_LAND_DEAD_TICKS;
	} else {
		TriggerCardLandCounter -= LogicDelta;
		if (TriggerCardLandCounter < 0) TriggerCardLandCounter = 0;
	}

	if (TriggerBowDropOff) Play("remove_band", 1.0f, 0);
	if (TriggerCardDropOff) Play("DropOff", 1.0f, 0);
	if (TriggerRegalTick) Play("regaltick", 1.0f, 0);
	if (TriggerRegalTickUndo) Play("regaltickundo", 1.0f, 0);
	return 0;
}
