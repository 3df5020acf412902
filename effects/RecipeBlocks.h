#pragma once
// What the effect recipes share. A recipe is a free function that makes particles with fixed numbers, random ranges,
// phases and callbacks and returns at once; the particles then live on by themselves. Here are the pieces many of
// them use: the phase presets (shrink in, hold, rise or fall away, throw in), the sparkle burst and cloud, the ring
// bursts, and the trails that make a moving glow shed dust and sparkles.

#include <memory>
#include <string>

class TColor;
class TGameImage;
class TParticle;
class TParticleList;
class TParticlePhase;

// A registered picture; a missing one is fatal, as for every picture the game asks for.
std::shared_ptr<TGameImage> EffectImage(const std::string& name);
// A uniform random float between the bounds.
float RandomRange(float low, float high);
// -1 or 1, for a random direction of spin.
int RandomSpinDirection();
// The sparkle pictures of slots 0, 1 and 2 (0 twice as often), with the scale range of its kind.
struct TSparkleKind {
	std::shared_ptr<TGameImage> image;
	float scale;
};
TSparkleKind RandomSparkleKind();
// A random entry of the shared rainbow colours.
std::shared_ptr<TColor> RandomRainbowColor();

// Phase presets: each appends one phase of that length to the particle's chain and fills it in.
std::shared_ptr<TParticlePhase> AddPhaseShrinkIn(const std::shared_ptr<TParticle>& particle, int ms);
std::shared_ptr<TParticlePhase> AddPhaseHold(const std::shared_ptr<TParticle>& particle, int ms);
std::shared_ptr<TParticlePhase> AddPhaseRiseAndFadeOut(const std::shared_ptr<TParticle>& particle, int ms);
std::shared_ptr<TParticlePhase> AddPhaseFallAndFadeOut(const std::shared_ptr<TParticle>& particle, int ms);
// Thrown at (dx, dy) under gravity, turning once and growing from a quarter to full size; it thuds at the end.
std::shared_ptr<TParticlePhase> AddPhaseThrowIn(const std::shared_ptr<TParticle>& particle, int ms, float dx, float dy);
// A hidden wait of that length, so that a particle of an effect appears after the others.
std::shared_ptr<TParticlePhase> AddPhaseHidden(const std::shared_ptr<TParticle>& particle, int ms);

// Sparkles thrown up from a point; a null layer means the main effect layer.
int CreateSparkleBurst(float x, float y, int count, float speed, const std::shared_ptr<TParticleList>& layer);
// Sparkles scattered still around a point, fading from 0.7.
int CreateSparkleCloud(float x, float y, float radius, int count);

// Rings that grow and fade with sparkles flying out of them.
int CreateWhiteRingBurst(int x, int y);
int CreateMapNodeUnlockEffect(const std::shared_ptr<TParticleList>& layer, int x, int y);
int CreateGoalCompleteEffect(int x, int y, int onTop);
// In a weapon suit's colours (0 melee, 1 magic attack, 2 magic defence); nothing while a duel re-deals its layout.
int CreateColourRingBurst(int x, int y, int suit);

// Trails, installed as a particle's UserMove. The first two move their particle by its velocity; the fire trail
// only sheds, its caller moves the projectile.
int EndComboTrail(const std::shared_ptr<TParticle>& particle);
int ChargeHighlightTrail(const std::shared_ptr<TParticle>& particle);
int RemoveCardFireTrail(const std::shared_ptr<TParticle>& particle);
// The mover of the chaos impact's cloud, which stays put: until it fades it throws wisps of its weapon's fourth
// effect picture outwards (the weapon is the particle's DataObject, stored as a TWeapon), half of them unseen.
int SpawnChaosWisp(const std::shared_ptr<TParticle>& particle);
