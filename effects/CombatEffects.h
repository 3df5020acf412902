#pragma once
// The effect recipes that the duel's cards and combatants start: the ring burst of a charged weapon, the sparkle of
// a charged ability, and the texts and numbers that rise over a side. They are fire-and-forget; so far they show
// nothing, and the particles come with the effect library.

#include <string>

// A ring burst at (x, y) in the colour of the weapon suit.
int CreateColourRingBurst(float x, float y, int suit);
int CreateFullyChargedEffect(float x, float y);
// A word or number rising from (x, y) in (r, g, b); with pop set it pops in, after delay milliseconds.
int CreateCombatTextParticle(float x, float y, const std::string& text, int r, int g, int b, int pop, int delay);
// The green number of health gained.
int CreateHealTextParticle(float x, float y, const std::string& text);
// The number of damage dealt, at the scale, after delay milliseconds.
int CreateDamageNumberParticle(float x, float y, int amount, float scale, int delay);
