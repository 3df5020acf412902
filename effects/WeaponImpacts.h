#pragma once
// The impacts of the charged magic weapons in a duel: what lands on the target when a flame, fireball, ice blast,
// lightning bolt, curse, dark orb, chaos, temporality, earth, poison, leech or arrows weapon strikes. The attacker's
// combatant picks the recipe and its point; dir is 1 when the hero strikes the enemy on the right and -1 the other
// way, and extra lengthens the flight of a projectile from the attacker's side.

#include <memory>

class TParticle;
class TWeapon;

int CreateFlameImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon);
// dir 0 is the bomb form: no projectile, the explosion and its shake at once.
int CreateFireballAttackEffect(int x, int y, int dir, int extra);
int CreateIceBlastImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon);
int CreateLightningImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon, int dir, int extra);
int CreateCurseImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon);
int CreateDarkOrbAttackEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon, int dir, int extra);
int CreateChaosAttackEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon);
int CreateTemporalityImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon);
int CreateEarthImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon);
int CreatePoisonImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon);
int CreateLeechHealthImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon, int dir, int extra);
int CreateArrowsImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon, int mirrored, int noDamage);

// The projectile trails: each moves its particle by its velocity and sheds dust and sparkles of its colours.
int FireballTrail(const std::shared_ptr<TParticle>& particle);
int DarkOrbTrail(const std::shared_ptr<TParticle>& particle);
// The burst where a dark orb lands; its weapon is the orb's DataObject.
int OnDarkOrbArrived(const std::shared_ptr<TParticle>& orb);
// While the first phase runs the earth halves shake in place; afterwards they slide by their velocity.
int EarthJitter(const std::shared_ptr<TParticle>& particle);
// The peak of the ice and poison impacts: the hero's critical sound on the hero's turn, and a jolt.
int ImpactPeak(const std::shared_ptr<TParticle>& particle);
