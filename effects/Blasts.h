#pragma once
// The shared blasts of the duel: the pow of a blow, blood and goop splats, explosions and clouds of coloured smoke.
// With the player's blood option off, a pow stands in for every blood splat.

#include <memory>

class TParticle;

// The player's blood option (on without a campaign progress).
bool BloodShown();

int CreatePowEffect(int x, int y, int delayMs);
int CreateBloodSplatEffect(int x, int y, int delayMs);
int CreateGoopSplatEffect(int x, int y);
// A pow (or blood) at the point and, unless the blow did no damage, a scatter of small marks around it.
int CreatePowImpactEffect(int x, int y, int noDamage);
int CreateThrowingKnifeEffect(int x, int y, int mirrored, int noDamage);
// Smoke puffs, a fireball and two sparks; returns the last particle made (the second sparks).
std::shared_ptr<TParticle> CreateExplosionEffect(int x, int y, float scale, int delayMs, float rotationSpeed, float dx);
// kind 1 spores, 2 green, 3 purple, 4 white with sparkles, 5 poison; with pow a pow first.
int CreateSmokeCloudEffect(int x, int y, int kind, int pow, int radius);
int CreatePoisonSmokeEffect(int x, int y);
