#pragma once
// The effect recipes that the cards start: coins, floating texts, charge sparkles, lock effects and drop-offs. They
// are fire-and-forget; so far they show nothing, and the pictures come with the particle effects.

#include <memory>
#include <string>

class TCard;

// A coin from (x, y) to the target after delay tenths of a second; with toHud set it pays into the HUD counter.
int CreateGoldCoinEffect(float x, float y, float targetX, float targetY, int delay, int toHud);
int CreateRisingTextParticleMedium(float x, float y, const std::string& text);
int CreateTextParticle(float x, float y, const std::string& text);
int CreateWeaponChargeEffect(const std::shared_ptr<TCard>& card);
int CreateSuitLockEffect(const std::shared_ptr<TCard>& card);
int CreateLockCounterEffect(const std::shared_ptr<TCard>& card);
// The card falls off the table; cardLayer 0 puts it on the main particle layer.
int CreateCardDropOffEffect(const std::shared_ptr<TCard>& card, int cardLayer);
