/*
 * Runs a particle's life. Recipes give delays, fades and phases in milliseconds, which
 * Game->CalcAnimLength turns into counters that Move steps by LogicDelta. Move waits out the
 * delay, advances the phase chain, then moves, fades, turns, scales and recolours the particle,
 * stopping as soon as something kills it. Draw derives the alpha from the fade counters, and Kill
 * takes the particle off its layer.
 */
#include "effects/Particle.h"

#include "effects/ParticleGenerator.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

#include <algorithm>

// Keeps plain milliseconds, unlike Length, which AddPhase has already converted; ApplyPhase hands
// them to TParticle::SetFade, which converts them.
int TParticlePhase::SetFade(int fadeInMS, int sustainMS, int fadeMS) {
	FadeInMS = static_cast<float>(fadeInMS);
	FadeSustainMS = static_cast<float>(sustainMS);
	FadeMS = static_cast<float>(fadeMS);
	return 0;
}

std::shared_ptr<TParticle> TParticle::CreateSpecial(const std::shared_ptr<TGameImage>& picture, float px, float py,
                                                    float velocityX, float velocityY, float gravity, float fadeMs,
                                                    int lightBlend, int rotate, float rotationSpeed, float scale,
                                                    float scaleSpeed, int lifeMs) {
	auto particle = std::make_shared<TParticle>();
	particle->SetImage(picture);
	particle->x = px;
	particle->y = py;
	particle->dx = velocityX;
	particle->dy = velocityY;
	if (lifeMs > 0) particle->LifeCounter = Game->CalcAnimLength(lifeMs);
	particle->FadeLength = particle->FadeCounter = Game->CalcAnimLength(static_cast<int>(fadeMs));
	if (particle->FadeLength > 0) particle->UseAlpha = 1;
	particle->DoLightBlend = lightBlend;
	particle->ygravity = gravity;
	particle->DoRotate = rotate;
	particle->RotationSpeed = rotationSpeed;
	particle->ScaleX = particle->ScaleY = scale;
	if (scaleSpeed != 0) {
		particle->ScaleXSpeed = particle->ScaleYSpeed = scaleSpeed;
		particle->DoScale = 1;
	}
	particle->active = 1;
	return particle;
}

std::shared_ptr<TParticle> TParticle::Self() {
	// Gives null instead of throwing when no shared pointer owns the particle, as shared_from_this
	// would.
	return std::static_pointer_cast<TParticle>(weak_from_this().lock());
}

int TParticle::SetDelay(int ms) {
	DelayCounter = Game->CalcAnimLength(ms);
	if (DelayCounter > 0) Hidden = 1;
	return 0;
}

// The caller fills in the returned phase before it starts: ApplyPhase copies motion, fade and
// scale once, so later edits to these do not reach the particle. Length and UserFunction are read
// from the phase as it runs.
TParticlePhasePtr TParticle::AddPhase(int ms) {
	auto phase = std::make_shared<TParticlePhase>();
	phase->Length = Game->CalcAnimLength(ms);
	PhaseList.push_back(phase);
	return phase;
}

int TParticle::StartPhases() {
	if (!PhaseList.empty()) ApplyPhase(PhaseList.front());
	return 0;
}

int TParticle::ApplyPhase(const TParticlePhasePtr& phase) {
	const auto found = std::find(PhaseList.begin(), PhaseList.end(), phase);
	if (found != PhaseList.end()) phasePosition_ = static_cast<size_t>(found - PhaseList.begin());
	PhaseCounter = 0;
	CurrentPhase = phase;
	Hidden = phase->Hidden;
	// Velocity is overwritten even with the default 0, so a phase that should keep moving must
	// repeat its dx and dy.
	dx = phase->dx;
	dy = phase->dy;
	if (phase->SetCoords == 1) {
		x = phase->SetX;
		y = phase->SetY;
	}
	xgravity = phase->xgravity;
	ygravity = phase->ygravity;
	SetFade(static_cast<int>(phase->FadeInMS), static_cast<int>(phase->FadeSustainMS), static_cast<int>(phase->FadeMS),
	        phase->Alpha, 1.0f);
	DoRotate = phase->DoRotate;
	RotationSpeed = phase->RotationSpeed;
	// Scaling carries over, unlike velocity: a phase with neither scale flag leaves size and scale
	// speed as they are. A Scale of 0 means keep the current size.
	if (phase->DoScale) {
		DoScale = 1;
		ScaleXSpeed = ScaleYSpeed = phase->ScaleSpeed;
		if (phase->Scale != 0) ScaleX = ScaleY = phase->Scale;
	} else if (phase->DoScale2) {
		DoScale = 1;
		ScaleXSpeed = phase->ScaleXSpeed;
		ScaleYSpeed = phase->ScaleYSpeed;
		// One non-zero value sets both axes, so a phase with ScaleX 1.2 and ScaleY left at 0 also
		// sets the height to 0.
		if (phase->ScaleX != 0 || phase->ScaleY != 0) {
			ScaleX = phase->ScaleX;
			ScaleY = phase->ScaleY;
		}
	}
	if (phase->Alpha != -1) Alpha = phase->Alpha;
	if (phase->SetAngle) Rotation = phase->Angle;
	return 0;
}

// Move writes the fading values into this very colour object, so it should not be shared with
// anything that must keep its colour. The float copies keep fractions: 255 at -0.4 a tick gives
// 254.6, 254.2, 253.8, stored as 254, 254, 253.
int TParticle::SetColorFade(const std::shared_ptr<TColor>& color, float deltaR, float deltaG, float deltaB) {
	ColorFade = 1;
	ColorDeltaR = deltaR;
	ColorDeltaG = deltaG;
	ColorDeltaB = deltaB;
	Color = color;
	ColorCurrentR = static_cast<float>(color->R);
	ColorCurrentG = static_cast<float>(color->G);
	ColorCurrentB = static_cast<float>(color->B);
	return 0;
}

int TParticle::SetFade(int fadeInMs, int sustainMs, int fadeMs, float alpha, float sustainAlpha) {
	if (fadeInMs > 0) {
		FadeIn = 1;
		UseAlpha = 1;
		Alpha = 0;
	} else {
		FadeIn = 0;
	}
	FadeInLength = Game->CalcAnimLength(fadeInMs);
	FadeSustainCounter = Game->CalcAnimLength(sustainMs);
	FadeLength = Game->CalcAnimLength(fadeMs);
	// Without a fade-in the counter starts full, so Draw's ratio is 1 through the hold and the
	// text or picture stands at InitialAlpha. With one, it counts up from 0, alpha is ignored, and
	// a sustainAlpha of 1 leaves the earlier levels unchanged.
	if (fadeInMs <= 0) {
		FadeCounter = FadeLength;
		UseAlpha = 1;
		if (alpha != -1) InitialAlpha = alpha;
	} else {
		FadeCounter = 0;
		if (sustainAlpha != 1.0f) SustainAlpha = InitialAlpha = sustainAlpha;
	}
	return 0;
}

// A callback may kill the particle or rebuild its chain; the chain's end is judged on what is left afterwards.
int TParticle::ManagePhases() {
	if (!CurrentPhase) return 0;
	PhaseCounter += LogicDelta;
	if (PhaseCounter < CurrentPhase->Length) return 0;
	const auto ending = CurrentPhase;
	// Held across the callback, which may drop every other reference to the particle.
	const auto self = ending->UserFunction ? Self() : nullptr;
	if (ending->UserFunction) ending->UserFunction(self);
	if (killed_ || phasePosition_ + 1 >= PhaseList.size()) return -1;
	// The callback has already begun another phase; advancing now would skip it.
	if (CurrentPhase != ending) return 1;
	CurrentPhaseIndex++;
	ApplyPhase(PhaseList[phasePosition_ + 1]);
	return 1;
}

// With the list empty Move no longer ends the particle through its chain; it goes on with the
// motion last copied, and no phase callback is left to run.
int TParticle::KillPhases() {
	PhaseList.clear();
	CurrentPhase = nullptr;
	CurrentPhaseIndex = 0;
	PhaseCounter = 0;
	phasePosition_ = 0;
	return 0;
}

int TParticle::StopAtDestination() {
	dx = dy = 0;
	xgravity = ygravity = 0;
	x = static_cast<float>(DestX);
	y = static_cast<float>(DestY);
	if (Label) {
		Label->X = static_cast<float>(DestX);
		Label->Y = static_cast<float>(DestY);
	}
	return 0;
}

// Meaningful only during the fade-in, since FadeCounter later holds the fade-out count.
float TParticle::GetFadeRatio() {
	return FadeInLength > 0 ? FadeCounter / FadeInLength : 0.0f;
}

// Also 1 for a particle that has no fade at all, as FadeCounter is not looked at.
int TParticle::IsFadingOut() {
	return FadeIn == 0 && FadeSustainCounter == 0 ? 1 : 0;
}

void TParticle::EndCurrentPhase(const std::shared_ptr<TParticle>& self) {
	if (CurrentPhase && CurrentPhase->UserFunction) CurrentPhase->UserFunction(self);
}

// Every step can end the particle (a kill, or a callback that kills it); the tick stops there. The particle takes
// a reference to itself only when it hands itself to a callback (and keeps it to the end of the tick, so that a
// callback that drops the last other reference does not end it mid-step): a plain tick touches no reference count.
int TParticle::Move() {
	if (killed_) return 0;
	TParticlePtr held;
	auto self = [this, &held]() -> const TParticlePtr& {
		if (!held) held = Self();
		return held;
	};
	const float d = LogicDelta;

	if (DelayCounter > 0) {
		DelayCounter -= d;
		if (DelayCounter > 0) {
			Hidden = 1;
			return 1;
		}
		DelayCounter = 0;
		Hidden = 0;
		// The first phase is applied before DelayFinished runs, so that the callback sees its
		// values and can change them without being overwritten.
		if (!PhaseList.empty()) StartPhases();
		if (DelayFinished) DelayFinished(self());
		if (killed_) return 0;
	}

	if (!PhaseList.empty() && ManagePhases() == -1) {
		Kill();
		return 0;
	}
	if (killed_) return 0;

	if (UserMove) {
		UserMove(self());
	} else if (UpdateOriginalCoords) {
		MoveOriginalCoords();
	} else {
		TSprite::Move();
	}
	if (killed_) return 0;

	if (DestinationReached || KillOnDestinationReached == 1) {
		const auto destX = static_cast<float>(DestX), destY = static_cast<float>(DestY);
		// Passing the target counts as arrival, since a step can jump over it: from 98 at 5 a
		// tick, x goes to 103 and never equals 100.
		const bool arrivedX = dx <= 0 ? x <= destX : x >= destX;
		const bool arrivedY = dy <= 0 ? y <= destY : y >= destY;
		if (arrivedX && arrivedY) {
			// Runs again on each later tick for which the test holds, unless the callback kills
			// the particle or clears the function.
			if (DestinationReached) DestinationReached(self());
			if (killed_) return 0;
			if (KillOnDestinationReached == 1) {
				Kill();
				return 0;
			}
		}
	}

	if (NoOutOfBounds != 1 && OutOfBounds()) {
		Kill();
		return 0;
	}

	if (FadeIn != 0) {
		FadeCounter += d;
		if (FadeCounter >= FadeInLength) {
			FadeCounter = FadeLength;
			FadeIn = 0;
			Alpha = 1;
		}
	} else if (FadeSustainCounter > 0) {
		FadeSustainCounter -= d;
		if (FadeSustainCounter <= 0) {
			FadeSustainCounter = 0;
			FadeCounter = FadeLength;
		}
	} else if (FadeCounter > 0) {
		FadeCounter -= d;
		if (FadeCounter <= 0) {
			Alpha = 0;
			if (KillOnFade == 1) {
				// A phase begun by ManagePhases starts fading in that same tick but counts its
				// length from the next, so with equal times the fade ends first. Without this call
				// the phase's UserFunction would never run.
				EndCurrentPhase(self());
				Kill();
				return 0;
			}
		}
	}

	if (DoRotate > 0) {
		Rotation += RotationSpeed * d;
		if (Rotation >= 360) Rotation -= 360;
	} else if (DoRotate < 0) {
		Rotation -= RotationSpeed * d;
		if (Rotation < 0) Rotation += 360;
	}

	if (DoScale == 1) {
		ScaleX += ScaleXSpeed * d;
		ScaleY += ScaleYSpeed * d;
		if (KillOnScaleZero == 1 && (ScaleX <= 0 || ScaleY <= 0)) {
			EndCurrentPhase(self());
			Kill();
			return 0;
		}
	}

	if (LifeCounter > 0) {
		LifeCounter -= d;
		if (LifeCounter <= 0) {
			EndCurrentPhase(self());
			Kill();
			return 0;
		}
	}

	if (ColorFade && Color) {
		ColorCurrentR += ColorDeltaR * d;
		ColorCurrentG += ColorDeltaG * d;
		ColorCurrentB += ColorDeltaB * d;
		Color->R = static_cast<int>(ColorCurrentR);
		Color->G = static_cast<int>(ColorCurrentG);
		Color->B = static_cast<int>(ColorCurrentB);
	}

	if (ParticleGenerator) {
		// Called only to fill held, so that the particle outlives a kill inside Manage.
		self();
		ParticleGenerator->Manage();
	}
	return killed_ ? 0 : 1;
}

int TParticle::Draw() {
	if (!active || Hidden == 1) return 0;
	if (FadeCounter > 0) {
		if (FadeIn != 0) {
			if (FadeInLength > 0) Alpha = FadeCounter / FadeInLength * SustainAlpha;
		} else if (FadeLength > 0) {
			Alpha = FadeCounter / FadeLength * InitialAlpha;
		}
	}
	if (DoLightBlend) plat::SetBlend(plat::LIGHTBLEND);
	// Set second, so overlay wins when both flags are on; the usual blend is restored after
	// drawing.
	if (DoOverlayBlend) plat::SetBlend(plat::MUL2XBLEND);
	if (UserDraw) {
		UserDraw(Self());
	} else {
		TSprite::Draw();
	}
	if (DoLightBlend || DoOverlayBlend) plat::SetBlend(plat::ALPHABLEND);
	return 1;
}

// The particle is held by `self` while it leaves its layer, so that the layer's reference going does not end it
// in the middle of its own Kill.
int TParticle::Kill() {
	if (killed_) return 0;
	// Set before any callback, so that a Kill from UserKill or from an attached particle returns
	// at once.
	killed_ = true;
	const auto self = Self();
	TSprite::Kill();
	// Runs while the layer, the attached particle and DataObject are still in place, so the
	// callback can use them.
	if (UserKill) UserKill(self);
	active = 0;
	if (Particles) {
		Particles->Remove(this);
		Particles = nullptr;
	}
	ParticleGenerator = nullptr;
	if (AttachedParticle) {
		if (KillAttachedParticle == 1) AttachedParticle->Kill();
		AttachedParticle = nullptr;
	}
	DataObject.reset();
	return 1;
}
