#pragma once
// The effect recipes of the HUD power-ups: the crosshair where a power-up was dropped, the activation effects built
// from the ability's picture (translucent echo copies trailing one main copy), and the projectiles that fly, drop or
// swing onto their card. For seven of them the main copy's death calls the power-up back (it changes the table
// then), before the landing's own particles are made.

#include <memory>

class TCard;
class TGameImage;
class TParticle;

int CreatePowerupActivateEffect(int x, int y, int ms);
int CreateShuffleActivateEffect(const std::shared_ptr<TGameImage>& image);
int CreateRemoveCardActivateEffect(const std::shared_ptr<TCard>& card, int tx, int ty, int ms,
                                   const std::shared_ptr<TGameImage>& image);
int CreateRemoveRandomActivateEffect(const std::shared_ptr<TGameImage>& image);
int CreateRemoveRandom2ActivateEffect(const std::shared_ptr<TGameImage>& image);
int CreateLightningEffect(int x, int y);
// The card's mask (picture "mask" + number) thrown off sideways and down, slowed near the screen's edges.
int CreateCardMaskBurstEffect(int x, int y, float rotation, float throwX, float throwY, int mask);
// The sideways speed of that mask for a throw at x.
float CardMaskBurstDX(int x, float throwX);
int CreateBurningCardEffect(const std::shared_ptr<TCard>& card, int sideFlag);
int CreateRemoveStackActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image);
int CreateRemoveSuitActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image);
int CreateChangeSuitActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image);
int CreateChangeNumberActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image);
int CreateChangeNumberDigitParticle(const std::shared_ptr<TCard>& card);
int CreateConvergingSparkle(const std::shared_ptr<TCard>& card, int radius, int ms, float scaleSpeed);
int CreateCreateGoldActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image);
int CreateGoldSparkleToCard(const std::shared_ptr<TCard>& card);
int CreateJokerActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image);
int CreateHammerActivateEffect(const std::shared_ptr<TCard>& card, int x, int y,
                               const std::shared_ptr<TGameImage>& image);

// The kill callbacks of the main copies: each calls its power-up with the card the particle carries.
int OnBurningCardKilled(const std::shared_ptr<TParticle>& particle);
int OnChangeSuitHit(const std::shared_ptr<TParticle>& particle);
int OnJokerShot(const std::shared_ptr<TParticle>& particle);
int OnHammerHit(const std::shared_ptr<TParticle>& particle);
int OnRemoveCardHit(const std::shared_ptr<TParticle>& particle);
int OnRemoveStackHit(const std::shared_ptr<TParticle>& particle);
int OnRemoveSuitDone(const std::shared_ptr<TParticle>& particle);
