#pragma once
// The effect recipes that the cards start: coins, floating texts, charge sparkles, lock effects and drop-offs. They
// are fire-and-forget; so far they show nothing, and the pictures come with the particle effects. The landing of a
// card dealt onto the table is here in full.

#include <memory>
#include <string>

class TCard;
class TParticle;

// A coin from (x, y) to the target after delay tenths of a second; with toHud set it pays into the HUD counter.
int CreateGoldCoinEffect(float x, float y, float targetX, float targetY, int delay, int toHud);
int CreateRisingTextParticleMedium(float x, float y, const std::string& text);
int CreateTextParticle(float x, float y, const std::string& text);
int CreateWeaponChargeEffect(const std::shared_ptr<TCard>& card);
int CreateSuitLockEffect(const std::shared_ptr<TCard>& card);
int CreateLockCounterEffect(const std::shared_ptr<TCard>& card);
// The card falls off the table; cardLayer 0 puts it on the main particle layer.
int CreateCardDropOffEffect(const std::shared_ptr<TCard>& card, int cardLayer);
// A particle carrying a dealt card's picture has reached the card: it stops there, takes the card's rotation,
// requests the landing sound with the card's pan and lets go of the card (the card itself stays hidden until the
// play screen shows the table).
int OnFlyOnCardArrived(const std::shared_ptr<TParticle>& particle);
