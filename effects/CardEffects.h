#pragma once
// The effects of single cards of the tableau: a card that leaves the table falls away, gold coins fly from a played
// card to the purse (or to the enemy), special cards are picked up, locks open, lock counters count down, and a
// revealed story item or gold prize grows out of its card. Card-sized effects that must stay under the interface go
// on the card layer, the rest on the main layer.

#include <memory>
#include <string>

class TCard;
class TGameImage;
class TParticle;

// Gold that a played card pays stays "in transit" this long before the purse counts it in: the coin's flight and a
// little more.
inline constexpr int GOLD_COIN_FLIGHT_MS = 300;
inline constexpr int GOLD_COIN_TRANSIT_MS = GOLD_COIN_FLIGHT_MS + 20;
inline constexpr int GOLD_COIN_VALUE = 10;
// Where the purse of the HUD takes the coins in.
inline constexpr int PURSE_X = 38, PURSE_Y = 38;

// A coin waits `delay` tenths of a second unseen, flies to the target in 300 ms and fades. With toPurse it is the
// hero's: the purse's counter holds its value back until it lands.
int CreateGoldCoinEffect(float x, float y, float targetX, float targetY, int delay, int toPurse);
// The card falls off the table, spinning away from its tilt; mainLayer 1 puts it over the interface (the joker on
// the foundation), 0 under it.
int CreateCardDropOffEffect(const std::shared_ptr<TCard>& card, int mainLayer);
// A particle carrying a dealt card's picture has reached the card: it stops there, takes the card's rotation,
// requests the landing sound with the card's pan and lets go of the card (the card itself stays hidden until the
// play screen shows the table).
int OnFlyOnCardArrived(const std::shared_ptr<TParticle>& particle);
// A key that no lock wants is tossed towards the middle of the screen.
int CreateKeyTossEffect(const std::shared_ptr<TGameImage>& image, int x, int y);
int CreateKeyPickupEffect(int x, int y, float rotation, int cloud);
int CreateRechargePickupEffect(int x, int y, float rotation, int cloud);
int CreateShieldPickupEffect(const std::shared_ptr<TCard>& card, int x, int y, float rotation, int cloud);
int CreateSkullPickupEffect(const std::shared_ptr<TCard>& card, int x, int y, float rotation, int cloud);
// By the lock's kind: 0 the lock card falls, 1 a lantern shine, 2 the barrel explodes; other kinds show nothing.
int CreateUnlockLockEffect(int x, int y, float rotation, int subType);
int CreateLockCounterEffect(const std::shared_ptr<TCard>& card);
int CreateSuitLockEffect(const std::shared_ptr<TCard>& card);
// The picture grows out of the card, holds and fades. A story item flies to the middle of the screen and then opens
// the play screen's story-item dialog; anything else pays gold with a floating text.
int CreateCardRevealEffect(int x, int y, float rotation, int data, const std::shared_ptr<TGameImage>& image,
                           int storyItem);
