#pragma once
// TParticle: a short-lived picture that moves, spins, scales, fades and changes colour by itself, one logic tick at
// a time, and then removes itself from its layer. Every transient visual (card flights, projectiles, impacts,
// bursts, floating texts) is made of particles. A particle may run a chain of timed steps (TParticlePhase), each
// copied onto it when it begins, and calls its recipe back when a delay, a phase, its flight or its life ends.

#include "toolkit/Sprite.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

class TParticle;
class TParticleGenerator;
class TParticleList;

// A particle callback; the result is not used.
using TParticleFunction = std::function<int(const std::shared_ptr<TParticle>&)>;

// One step of a particle's chain: what the particle is given when the step begins, and what runs when it ends.
class TParticlePhase final {
public:
	float Length = 0;
	int Hidden = 0;
	float dx = 0, dy = 0;
	int SetCoords = 0;
	float SetX = 0, SetY = 0;
	float xgravity = 0, ygravity = 0;
	float FadeInMS = 0, FadeSustainMS = 0, FadeMS = 0;
	int DoRotate = 0;
	float RotationSpeed = 0;
	int SetAngle = 0;
	float Angle = 0;
	int DoScale = 0;
	int DoScale2 = 0;
	float ScaleSpeed = 0, ScaleXSpeed = 0, ScaleYSpeed = 0;
	float Scale = 0, ScaleX = 0, ScaleY = 0;
	// -1 keeps the particle's alpha.
	float Alpha = -1;
	TParticleFunction UserFunction;

	int SetFade(int fadeInMS, int sustainMS, int fadeMS);
};
using TParticlePhasePtr = std::shared_ptr<TParticlePhase>;

class TParticle : public TSprite {
public:
	// The layer that holds the particle; cleared by Kill and when the layer is emptied.
	TParticleList* Particles = nullptr;
	int Hidden = 0;
	float LifeCounter = 0;
	float FadeIn = 0;
	float FadeSustainCounter = 0;
	float FadeCounter = 0;
	float FadeInLength = 0;
	float FadeLength = 0;
	float SustainAlpha = 1;
	float InitialAlpha = 1;
	int DoLightBlend = 0;
	int DoOverlayBlend = 0;
	int DoRotate = 0;
	int DoScale = 0;
	int Data1 = 0, Data2 = 0, Data3 = 0;
	// A free reference for the recipe, kept as the shared pointer it was stored as (see GetDataObject).
	std::any DataObject;
	float FloatData1 = 0;
	int ColorFade = 0;
	float ColorDeltaR = 0, ColorDeltaG = 0, ColorDeltaB = 0;
	float ColorCurrentR = 0, ColorCurrentG = 0, ColorCurrentB = 0;
	std::vector<TParticlePhasePtr> PhaseList;
	TParticlePhasePtr CurrentPhase;
	int CurrentPhaseIndex = 0;
	float PhaseCounter = 0;
	int NoOutOfBounds = 0;
	int KillOnFade = 1;
	int KillAfterAnim = 0;
	int KillOnDestinationReached = 0;
	int KillOnScaleZero = 1;
	float DelayCounter = 0;
	TParticleFunction DelayFinished;
	int UpdateOriginalCoords = 0;
	TParticleFunction UserMove;
	TParticleFunction DestinationReached;
	int DestX = 0, DestY = 0;
	TParticleFunction UserDraw;
	TParticleFunction UserKill;
	std::shared_ptr<TParticleGenerator> ParticleGenerator;
	std::shared_ptr<TParticle> AttachedParticle;
	int KillAttachedParticle = 1;

	// A new active particle, on no layer yet. A fade above 0 fades it out linearly from the start of its life.
	static std::shared_ptr<TParticle> CreateSpecial(const std::shared_ptr<TGameImage>& image, float x, float y,
	                                                float dx, float dy, float gravity, float fadeMs, int lightBlend,
	                                                int rotate, float rotationSpeed, float scale, float scaleSpeed,
	                                                int lifeMs);

	// Advances one tick; 0 when the particle was killed.
	int Move() override;
	// 0 when nothing was drawn.
	int Draw() override;
	// Ends the particle once; a second call does nothing.
	int Kill() override;

	int SetDelay(int ms);
	TParticlePhasePtr AddPhase(int ms);
	int StartPhases();
	int ApplyPhase(const TParticlePhasePtr& phase);
	int SetColorFade(const std::shared_ptr<TColor>& color, float deltaR, float deltaG, float deltaB);
	int SetFade(int fadeInMs, int sustainMs, int fadeMs, float alpha, float sustainAlpha);
	// 0 while the phase runs, 1 when the next one began, -1 when the last one ended.
	int ManagePhases();
	int KillPhases();
	int StopAtDestination();
	float GetFadeRatio();
	int IsFadingOut();

	// DataObject as the type it was stored as, or null.
	template <class T> std::shared_ptr<T> GetDataObject() const {
		const auto* stored = std::any_cast<std::shared_ptr<T>>(&DataObject);
		return stored ? *stored : nullptr;
	}

protected:
	// This particle as a shared pointer, or null when it is not owned by one.
	std::shared_ptr<TParticle> Self();

private:
	// Calls the current phase's end function, for deaths that end the phase early.
	void EndCurrentPhase(const std::shared_ptr<TParticle>& self);
	bool killed_ = false;
	// Where the current phase stands in the chain.
	size_t phasePosition_ = 0;
};
using TParticlePtr = std::shared_ptr<TParticle>;
