#pragma once
// The effects that mark the state of a duel rather than a hit: the shield that blocks a blow, the skull over a
// fallen side, the glow of a weapon or potion being raised, the ring of a fully charged card, the highlights that
// fly from a played card to the weapons it charges, and the icons that pop out of picked-up special cards.

#include <memory>

class TCard;
class TGameImage;
class TParticle;
class TWeapon;

int CreateShieldBlockEffect(int x, int y, int delayMs);
// Stays until its caller removes it (or the layers are cleared).
std::shared_ptr<TParticle> CreateDeathSkullEffect(int x, int y, int surrender);
int CreateAttackModeEffect(int x, int y, const std::shared_ptr<TGameImage>& image);
int CreatePotionEffect(int x, int y, const std::shared_ptr<TGameImage>& image);
// Highlights fly from the played card (or, with none, from the stock) to every weapon of the moving side that the
// card charges: of the card's suit (any suit with no card), not yet charged and not disarmed.
int CreateWeaponChargeEffect(const std::shared_ptr<TCard>& card);
// Two glows from (x, y) to the weapon card in 250 ms (half that while a duel re-deals), the first shedding a trail.
int CreateWeaponChargeHighlight(float x, float y, const std::shared_ptr<TWeapon>& weapon);
int CreateFullyChargedEffect(int x, int y);
std::shared_ptr<TParticle> CreateRechargeIcon(int x, int y);
std::shared_ptr<TParticle> CreateDoubleShieldIcon(int x, int y);
std::shared_ptr<TParticle> CreateSkullIcon(int x, int y);
// The thud of a particle thrown in (the end of its throw-in phase).
int OnThrowInLanded(const std::shared_ptr<TParticle>& particle);
