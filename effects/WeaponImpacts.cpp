/*
 * Draws what a weapon's hit looks like at a point on the screen, using the pictures held by the
 * weapon. A recipe places particles through Add or Projectile, gives them fades, delays or phases,
 * and returns while they play on. Later steps hang on the particles as callbacks: movers that shed
 * a trail or shake a picture, a peak function when a picture has shrunk into place, an arrival
 * function when an orb lands. Where a weapon is passed it must not be null, as its pictures are
 * read without a check. The dir argument gives the side of the attack, and its sign mirrors
 * positions, speeds and pictures.
 */
#include "effects/WeaponImpacts.h"

#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "effects/Blasts.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "platform/Image.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "toolkit/Color.h"

#include <array>

namespace {

std::shared_ptr<TParticle> Add(const std::shared_ptr<TParticleList>& layer, int x, int y,
                               const std::shared_ptr<TGameImage>& image, int light, float rotationSpeed, float scale,
                               float scaleSpeed) {
	// A rotation speed of 0 switches turning off. Nothing here ends the particle, so callers
	// follow up with SetFade or with phases.
	return layer->AddNew(x, y, image, 0, 0, 0, 0, light, rotationSpeed != 0 ? 1 : 0, rotationSpeed, scale, scaleSpeed,
	                     0, 0);
}

// Mirrors the picture: its width grows the other way, so it must not die when the scale passes zero.
void Mirror(TParticle& particle) {
	// A scale of 0.3 growing by 0.008 becomes -0.3 changing by -0.008, so it moves further from
	// zero and the flipped picture still gets wider.
	particle.KillOnScaleZero = 0;
	particle.ScaleX = -particle.ScaleX;
	particle.ScaleXSpeed = -particle.ScaleXSpeed;
}

float Ticks(int ms) {
	return Game->CalcAnimLength(ms);
}

// Used in two ways: a range with a negative change and no length, which dies down, or a steady
// range with a length in ticks.
void Shake(float range, float change, float ticks) {
	Game->SetScreenShake(range, change, ticks);
}

// The three phases of the ice and poison pictures: shrinking in, holding full, fading out.
void ShrinkHoldFade(TParticle& particle, float from, float to, int rotate, float rotationSpeed,
                    const TParticleFunction& peak) {
	auto shrink = particle.AddPhase(200);
	shrink->DoScale = 1;
	shrink->Scale = from;
	// Spread over the 200 ms of the phase, so from 3.0 to 2.0 the scale loses exactly 1.0 and
	// meets the hold phase without a jump.
	shrink->ScaleSpeed = -(from - to) / Ticks(200);
	shrink->SetFade(50, 150, 0);
	// Sits on the shrink phase, so the function fires when the picture has reached its smaller
	// size. It may be null for pictures that only accompany another.
	shrink->UserFunction = peak;
	auto hold = particle.AddPhase(200);
	hold->Alpha = 1;
	hold->DoScale = 1;
	hold->Scale = to;
	auto fade = particle.AddPhase(200);
	fade->SetFade(0, 0, 200);
	// The rotation is repeated on each phase, so the picture keeps turning evenly from one to the
	// next.
	for (const auto& phase : {shrink, hold, fade}) {
		phase->DoRotate = rotate;
		phase->RotationSpeed = rotationSpeed;
	}
	particle.StartPhases();
}

// How a projectile sheds: dust and sparkle colours.
void ShedTrail(TParticle& projectile, const std::array<int, 3>& dust, const std::array<int, 3>& sparkleLow,
               const std::array<int, 3>& sparkleHigh, bool sameRedBlue) {
	// The mover has to carry the projectile itself, and does so before shedding so that the trail
	// starts at the new place.
	projectile.x += projectile.dx * LogicDelta;
	projectile.y += projectile.dy * LogicDelta;
	// With a LogicDelta of 1 about four ticks in five shed, five particles at a time.
	if (static_cast<float>(RandomInt(0, 1000)) >= 800.0f * LogicDelta) return;
	for (int i = 0; i < 5; i++) {
		const int px = static_cast<int>(projectile.x) + RandomInt(-20, 20);
		const int py = static_cast<int>(projectile.y) + RandomInt(-20, 20);
		std::shared_ptr<TParticle> shed;
		if (RandomInt(0, 3) == 0) {
			shed = EffectParticles->AddNew(px, py, ParticleImages[5], RandomRange(-0.05f, 0.05f), 0, 0.0016f, 0, 1, 0,
			                               0, 1, 0, 0, 0);
			// Drawn once and used for both axes, so the dust keeps its proportions; the result
			// lies between 1.05 and 2.25.
			const float scale = RandomRange(0.7f, 1.5f) * 1.5f;
			shed->SetScaleXY(scale, scale);
			shed->Color = TColor::Create(dust[0], dust[1], dust[2]);
		} else {
			const auto& image = ParticleImages[static_cast<size_t>(RandomInt(0, 2))];
			const int spin = RandomInt(0, 1) == 0 ? -1 : 1;
			shed = EffectParticles->AddNew(px, py, image, RandomRange(-0.05f, 0.05f), 0, 0.0016f, 1000, 1, spin,
			                               RandomRange(0.2f, 0.5f), RandomRange(0.4f, 0.9f) * 1.5f, 0, 0, 0);
			const int r = RandomInt(sparkleLow[0], sparkleHigh[0]);
			// With sameRedBlue the green is fixed at its low value and the blue copies the red, so
			// the dark orb gets shades such as (90, 25, 90). Separate draws would give tints that
			// lean to red or blue.
			const int g = sameRedBlue ? sparkleLow[1] : RandomInt(sparkleLow[1], sparkleHigh[1]);
			const int b = sameRedBlue ? r : RandomInt(sparkleLow[2], sparkleHigh[2]);
			shed->Color = TColor::Create(r, g, b);
		}
		shed->SetFade(25, 200, 250 + RandomInt(-100, 100), 1.0f, 1.0f);
	}
}

// A projectile from D pixels before the target that arrives in 150 ms and dies there.
std::shared_ptr<TParticle> Projectile(int x, int y, int distance, const std::shared_ptr<TGameImage>& image, int light,
                                      float rotationSpeed, float scale) {
	// The distance carries the sign of the direction. With -400 the shot starts 400 pixels to the
	// right of the target and its speed is negative, so the same line serves both sides.
	auto shot = EffectParticles->AddNew(x - distance, y, image, static_cast<float>(distance) / Ticks(150), 0, 0, 0,
	                                    light, rotationSpeed != 0 ? 1 : 0, rotationSpeed, scale, 0, 0, 0);
	// Fade-in and hold last 175 ms, longer than the 150 ms flight, so the shot is still at full
	// strength when it arrives.
	shot->SetFade(25, 150, 0, 1.0f, 1.0f);
	shot->DestX = x;
	shot->DestY = y;
	shot->KillOnDestinationReached = 1;
	return shot;
}

// A random horizontal drift away from the centre line, by the side of the offset.
float DriftAway(int ox) {
	// An offset of exactly 0 counts as the right side.
	return ox < 0 ? RandomRange(-0.75f, 0) : RandomRange(0, 0.75f);
}

void SparkFountain(int x, int y, float scale, float scaleSpeed, int delayMs, int holdMs, int fadeMs, bool mirrored) {
	// Starts 100 pixels above the point and keeps rising by 2 per tick.
	auto sparks = EffectParticles->AddNew(x, y - 100, EffectImage("gunsparks2"), 0, -2.0f, 0, 0, 0, 0, 0, scale,
	                                      scaleSpeed, 0, 0);
	if (mirrored) Mirror(*sparks);
	sparks->SetDelay(delayMs);
	sparks->SetFade(100, holdMs, fadeMs, 1.0f, 1.0f);
	sparks->SetColorFade(TColor::Create(255, 255, 255), -1, -1, -1);
}

} // namespace

int CreateFlameImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon) {
	const int puffs = ParticleCount(120);
	for (int i = 0; i < puffs; i++) {
		// The smoke is centred 150 pixels above the impact, over the flames.
		const int ox = RandomInt(-100, 100), oy = RandomInt(-50, 50) - 150;
		auto smoke = EffectParticles->AddNew(x + ox, y + oy, EffectImage(RandomInt(0, 1) == 0 ? "smoke1" : "smoke2"),
		                                     DriftAway(ox), RandomRange(-3.0f, -0.5f), 0, 0, 0, 0, 0,
		                                     RandomRange(0.1f, 0.5f), RandomRange(0.001f, 0.005f), 0, 0);
		smoke->Rotation = static_cast<float>(RandomInt(-30, 30));
		// The smoke waits at least 200 ms while flames may start at once, so the fire is seen
		// before its smoke.
		smoke->SetDelay(200 + RandomInt(0, 500));
		smoke->SetFade(100, 300, 400, 0.6f, 0.6f);
		smoke->SetColorFade(TColor::Create(120, 120, 120), -0.5f, -0.5f, -0.5f);
	}
	SparkFountain(x, y, 0.3f, 0.008f, 200, 400, 500, true);
	static constexpr std::array<std::array<int, 3>, 3> shades = {{{255, 255, 255}, {255, 200, 100}, {255, 100, 0}}};
	const std::array<std::shared_ptr<TGameImage>, 3> images = {weapon->ParticleImage, weapon->ParticleImage2,
	                                                          weapon->ParticleImage3};
	const int flames = ParticleCount(150);
	for (int i = 0; i < flames; i++) {
		const int ox = RandomInt(-80, 80), oy = RandomInt(-30, 30);
		auto flame = EffectParticles->AddNew(x + ox, y + oy, images[static_cast<size_t>(RandomInt(0, 2))],
		                                     DriftAway(ox), RandomRange(-3.0f, -0.5f), 0, 0, 1, 1,
		                                     RandomRange(-0.2f, 0.2f), RandomRange(0.2f, 0.5f),
		                                     RandomRange(0.001f, 0.003f), 0, 0);
		if (RandomInt(0, 100) < 50) Mirror(*flame);
		flame->Rotation = static_cast<float>(RandomInt(-30, 30));
		flame->SetDelay(RandomInt(0, 500));
		// Flames within 39 pixels of the middle take one of the two lighter shades and are nearly
		// opaque; those further out take one of the two darker shades and are faint. That makes a
		// bright core: an ox of 10 picks shade 0 or 1, an ox of 60 shade 1 or 2.
		const bool central = ox > -40 && ox < 40;
		const auto& shade = shades[static_cast<size_t>(central ? RandomInt(0, 1) : RandomInt(1, 2))];
		const float alpha = central ? RandomRange(0.8f, 1.0f) : RandomRange(0.3f, 0.6f);
		// Blue falls fastest and red slowest, so a flame shifts towards red as it burns.
		flame->SetColorFade(TColor::Create(shade[0], shade[1], shade[2]), -1, -2, -5);
		flame->SetFade(50, 500, 200, alpha, alpha);
	}
	SparkFountain(x, y, 0.5f, 0.005f, 150, 400, 250, false);
	return 0;
}

int CreateFireballAttackEffect(int x, int y, int dir, int extra) {
	// A dir of 0 means no flight: there is no projectile and the blast starts at once.
	if (dir != 0) {
		auto fireball = Projectile(x, y, (extra + 400) * dir, EffectImage("fireball"), 0, 2.0f, 0.25f);
		fireball->UserMove = FireballTrail;
	}
	// Equal to the flight time in Projectile, so the explosion begins as the fireball arrives.
	// Change the two together.
	const int delay = dir != 0 ? 150 : 0;
	auto last = CreateExplosionEffect(x, y, dir != 0 ? 1.2f : 1.0f, delay, 2.0f, 0);
	const auto shake = [](const std::shared_ptr<TParticle>&) {
		Shake(20, -0.3f, 0);
		return 0;
	};
	// With a delay the shake waits for the first explosion to start. Without one, or if no
	// particle came back, it starts right away; the function ignores its argument, so null will
	// do.
	if (delay > 0 && last) {
		last->DelayFinished = shake;
	} else {
		shake(nullptr);
	}
	// Four smaller blasts follow at the corners of a square, 50 ms apart: at 200, 250, 300 and 350
	// ms after a flight, or from 50 to 200 ms without one.
	CreateExplosionEffect(x - 50, y - 50, 0, delay + 50, 1.0f, 0);
	CreateExplosionEffect(x + 50, y + 50, 0, delay + 100, 1.5f, 0);
	CreateExplosionEffect(x + 50, y - 50, 0, delay + 150, 1.0f, 0);
	CreateExplosionEffect(x - 50, y + 50, 0, delay + 200, 0.5f, 0);
	return 0;
}

int FireballTrail(const std::shared_ptr<TParticle>& particle) {
	ShedTrail(*particle, {255, 100, 0}, {200, 100, 0}, {255, 200, 0}, false);
	return 0;
}

int DarkOrbTrail(const std::shared_ptr<TParticle>& particle) {
	ShedTrail(*particle, {100, 0, 100}, {50, 25, 50}, {150, 25, 150}, true);
	return 0;
}

int ImpactPeak(const std::shared_ptr<TParticle>&) {
	// The sound belongs to the player's own hits and needs the player's combat stats; the shake
	// comes in either case.
	if (GameScreen && GameScreen->IsPlayersTurn() && Player && Player->combatStats)
		Player->combatStats->PlayCriticalSound(1);
	Shake(10, -0.2f, 0);
	return 0;
}

int CreateIceBlastImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon) {
	auto ring = Add(EffectParticles, x, y, EffectImage("ParticleRingWhite"), 1, 0, 0.1f, 0.06f);
	ring->SetFade(50, 200, 200, 1.0f, 1.0f);
	ring->Color = TColor::Create(150, 255, 255);
	const auto frost = TColor::Create(150, 255, 255);
	const int sparkles = ParticleCount(200);
	for (int i = 0; i < sparkles; i++) {
		const double angle = RandomInt(0, 360);
		// Four times the usual ring sparkle speed, between 2.8 and 4.4, to keep up with a ring
		// that grows by 0.06.
		const double speed = 4.0 * RandomRange(0.7f, 1.1f);
		auto sparkle = EffectParticles->AddNew(x, y, ParticleImages[0], static_cast<float>(SinDegrees(angle) * speed),
		                                       static_cast<float>(CosDegrees(angle) * speed), 0, 500, 1, 1,
		                                       RandomRange(0.5f, 3.0f), RandomRange(1.0f, 1.5f), 0, 0, 0);
		sparkle->Color = frost;
	}
	// Two copies of one picture at different sizes and spins slide over each other around the
	// still picture in the middle. Only that middle one carries ImpactPeak, so sound and shake
	// come once.
	ShrinkHoldFade(*Add(EffectParticles, x, y, weapon->ParticleImage2, 1, 0, 2.5f, 0), 3.0f, 2.0f, 1, 1.0f, nullptr);
	ShrinkHoldFade(*Add(EffectParticles, x, y, weapon->ParticleImage2, 1, 0, 2.5f, 0), 2.75f, 1.75f, 1, 1.5f, nullptr);
	ShrinkHoldFade(*Add(EffectParticles, x, y, weapon->ParticleImage, 0, 0, 2.5f, 0), 2.5f, 1.5f, 0, 0, ImpactPeak);
	return 0;
}

int CreateLightningImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon, int dir, int extra) {
	// Here dir must be 1 or -1: it also becomes the sign of the bolt's width, and 0 would leave no
	// width at all.
	const int distance = (extra + 400) * dir;
	int bx = x + 2 * dir, by = y - 6;
	if (dir == -1) {
		bx -= 45;
		by += 7;
	}
	// The handle is the point of the picture that is placed at the particle's position. It is set
	// on the weapon's own image, so it applies wherever that image is drawn.
	if (weapon->ParticleImage && weapon->ParticleImage->image)
		plat::SetImageHandle(*weapon->ParticleImage->image, 80, 157);
	auto bolt = Add(AnimParticles, bx - distance, by, weapon->ParticleImage, 0, 0, 1, 0);
	bolt->SetupAnim(3, 150, 0, 0, 0, 0, 1);
	bolt->SetFade(50, 500, 100, 1.0f, 1.0f);
	bolt->ScaleX = 1.2f * static_cast<float>(dir);
	bolt->ScaleY = 1.2f;
	// A bolt to the left has a negative ScaleX, which must not be taken for a picture shrunk to
	// nothing.
	bolt->KillOnScaleZero = 0;
	bolt->DoScale = 1;
	// Takes the sign of ScaleX, so the width grows as fast as the height on both sides.
	bolt->ScaleXSpeed = 0.005f * static_cast<float>(dir);
	bolt->ScaleYSpeed = 0.005f;
	// The shake covers the bolt's fade-in and hold, 50 + 500 ms, and stops as it fades.
	Shake(8, 0, Ticks(550));
	return 0;
}

int CreateCurseImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon) {
	Add(EffectParticles, x, y, weapon->ParticleImage, 0, 0.16f, 0.8f, 0.002f)->SetFade(100, 350, 500, 1.0f, 1.0f);
	return 0;
}

int CreateDarkOrbAttackEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon, int dir, int extra) {
	const int distance = (extra + 400) * dir;
	// Both shots share start, speed and target, so they fly as one orb with a spinning shell
	// around a still core.
	Projectile(x, y, distance, weapon->ParticleImage2, 1, 2.0f, 0.8f);
	auto inner = Projectile(x, y, distance, weapon->ParticleImage, 0, 0, 0.4f);
	inner->UserMove = DarkOrbTrail;
	// Only the inner shot has an arrival function, so the burst happens once. That function finds
	// its pictures through DataObject, which has to be set for it.
	inner->DestinationReached = OnDarkOrbArrived;
	inner->DataObject = weapon;
	return 0;
}

int OnDarkOrbArrived(const std::shared_ptr<TParticle>& orb) {
	const auto weapon = orb->GetDataObject<TWeapon>();
	// Without a weapon there are no pictures to burst with, and the shake is left out too.
	if (!weapon) return 0;
	const int x = static_cast<int>(orb->x), y = static_cast<int>(orb->y);
	for (int i = 0; i < 2; i++)
		Add(EffectParticles, x, y, weapon->ParticleImage2, 1, 2.0f, 1.0f, 0.02f)->SetFade(0, 200, 200, 1.0f, 1.0f);
	Add(EffectParticles, x, y, weapon->ParticleImage, 0, 0, 0.5f, 0.01f)->SetFade(0, 200, 200, 1.0f, 1.0f);
	Shake(10, -0.2f, 0);
	return 0;
}

int CreateChaosAttackEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon) {
	struct TLayer {
		// Points into the weapon instead of copying its pictures, so the table is valid only while
		// the weapon lives, which covers this call.
		const std::shared_ptr<TGameImage>* image;
		int light;
		float rotationSpeed, scale, rotation;
	};
	// The doubled pictures start half a turn apart and spin at different speeds, so they do not
	// merge into one.
	const std::array<TLayer, 5> layers = {{{&weapon->ParticleImage3, 1, 0.4f, 2.5f, 0},
	                                       {&weapon->ParticleImage3, 1, 0.5f, 2.0f, 180},
	                                       {&weapon->ParticleImage, 0, 1.0f, 1.0f, 0},
	                                       {&weapon->ParticleImage2, 0, 2.0f, 1.2f, 0},
	                                       {&weapon->ParticleImage2, 0, 2.5f, 1.0f, 180}}};
	std::shared_ptr<TParticle> last;
	for (const TLayer& layer : layers) {
		last = Add(HUDParticles, x, y, *layer.image, layer.light, layer.rotationSpeed, layer.scale, 0);
		last->Rotation = layer.rotation;
		last->SetFade(50, 700, 400, 1.0f, 1.0f);
	}
	// One layer is enough as the source of the wisps. With the mover on all five there would be
	// five times as many.
	last->DataObject = weapon;
	last->UserMove = SpawnChaosWisp;
	return 0;
}

int CreateTemporalityImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon) {
	const int sparkles = ParticleCount(40);
	for (int i = 0; i < sparkles; i++) {
		auto sparkle = Add(EffectParticles, x + RandomInt(-120, 120), y + RandomInt(-170, 170),
		                   EffectImage("mirthSparkle"), 0, 0, RandomRange(0.5f, 1.0f), 0);
		// The last sparkle is gone after at most 500 + 50 + 200 ms, the same 750 ms that the
		// weapon's picture lasts.
		sparkle->SetDelay(RandomInt(0, 500));
		sparkle->SetFade(50, 0, 200, 1.0f, 1.0f);
	}
	Add(HUDParticles, x, y, weapon->ParticleImage, 0, 0, 1.0f, 0.002f)->SetFade(50, 500, 200, 1.0f, 1.0f);
	return 0;
}

int EarthJitter(const std::shared_ptr<TParticle>& particle) {
	if (particle->CurrentPhaseIndex == 0) {
		// The shaking goes into the offset and leaves x and y alone, so the halves do not wander
		// before they part.
		particle->offx = static_cast<float>(RandomInt(-5, 5));
		particle->offy = static_cast<float>(RandomInt(-5, 5));
		particle->UseOffset = 1;
		return 0;
	}
	// Cleared once the first phase is over, or the last random offset would stay on the sliding
	// halves.
	particle->offx = particle->offy = 0;
	particle->x += particle->dx * LogicDelta;
	particle->y += particle->dy * LogicDelta;
	return 0;
}

int CreateEarthImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon) {
	// Both pictures are placed at the same spot and together look whole until the second phase
	// slides one right and the other left.
	for (const auto& [image, slide] : {std::pair{weapon->ParticleImage2, 2.0f}, std::pair{weapon->ParticleImage, -2.0f}}) {
		auto half = Add(EffectParticles, x + 30, y + 20, image, 0, 0, 1, 0);
		half->UserMove = EarthJitter;
		half->AddPhase(500)->SetFade(125, 375, 0);
		auto apart = half->AddPhase(200);
		apart->dx = slide;
		apart->SetFade(0, 200, 0);
		half->AddPhase(200)->SetFade(0, 0, 200);
		half->StartPhases();
	}
	// As long as the first phase, so the screen stops shaking when the halves begin to part.
	Shake(8, 0, Ticks(500));
	return 0;
}

int CreatePoisonImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon) {
	ShrinkHoldFade(*Add(EffectParticles, x, y, weapon->ParticleImage, 0, 0, 2.0f, 0), 2.0f, 1.0f, 0, 0, ImpactPeak);
	return 0;
}

namespace {

void LeechWisps(int x, int y, const std::shared_ptr<TWeapon>& weapon, int dir, int count, int spread, float scaleLow,
                float scaleHigh, int greyLow, int greyHigh) {
	const int wisps = ParticleCount(count);
	for (int i = 0; i < wisps; i++) {
		const int oy = RandomInt(-spread, spread), ox = RandomInt(-50, 50);
		// The wisps fly against dir, back to the side the attack came from. The vertical speed is
		// opposite to the offset, so they close in on the middle: a wisp 80 pixels below it rises
		// by 0.4 per tick.
		auto wisp = EffectParticles->AddNew(x + ox, y + oy, weapon->ParticleImage2,
		                                    -RandomRange(2.0f, 3.0f) * static_cast<float>(dir),
		                                    static_cast<float>(oy) / -200.0f, 0, 0, 0, 0, 0,
		                                    RandomRange(scaleLow, scaleHigh), 0, 0, 0);
		const int delay = RandomInt(0, 400);
		wisp->SetDelay(delay);
		// The delay is taken off the hold, so each wisp ends 750 ms after the hit however late it
		// starts: with a delay of 300 it is 300 + 50 + 200 + 200.
		wisp->SetFade(50, 500 - delay, 200, 1.0f, 1.0f);
		const int grey = RandomInt(greyLow, greyHigh);
		wisp->Color = TColor::Create(grey, grey, grey);
	}
}

} // namespace

int CreateLeechHealthImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon, int dir, int extra) {
	// With blood switched off a plain hit replaces the whole effect.
	if (!BloodShown()) return CreatePowEffect(x, y, 0);
	const int distance = (extra + 270) * dir;
	if (dir == -1) x -= 45;
	// These wisps are smaller and darker than the second lot made after the leeches, which gives
	// the stream some depth.
	LeechWisps(x, y, weapon, dir, 60, 80, 0.3f, 0.6f, 100, 150);
	if (weapon->ParticleImage && weapon->ParticleImage->image)
		plat::SetImageHandle(*weapon->ParticleImage->image, 40, 64);
	const auto fdir = static_cast<float>(dir);
	// Three copies lie 10 pixels apart and fan out by 10 degrees each; the middle one is larger
	// and keeps its full colour.
	for (int e = -1; e <= 1; e++) {
		auto leech = EffectParticles->AddNew(x - distance, y + 10 * e, weapon->ParticleImage, -fdir, 0, 0, 0, 0, 0, 0,
		                                     1, 0, 0, 0);
		leech->Rotation = static_cast<float>(10 * e * dir);
		leech->SetFade(150, 400, 200, 1.0f, 1.0f);
		const float scale = e == 0 ? 0.6f : 0.5f;
		// The outer two are flipped upside down only, so all three narrow alike as ScaleX runs towards 0.
		leech->ScaleX = scale * fdir;
		leech->ScaleY = e == 0 ? scale : -scale;
		// Needed because ScaleX is negative for a leftward attack and ScaleY for the outer two.
		leech->KillOnScaleZero = 0;
		leech->DoScale = 1;
		// Opposite in sign to ScaleX, so the leeches get narrower while their height stays the
		// same.
		leech->ScaleXSpeed = -0.0015f * fdir;
		leech->ScaleYSpeed = 0;
		if (e != 0) leech->Color = TColor::Create(150, 150, 150);
	}
	LeechWisps(x, y, weapon, dir, 80, 100, 0.4f, 0.8f, 150, 255);
	// Matches the life of the leeches, 150 + 400 + 200 ms.
	Shake(5, 0, Ticks(750));
	return 0;
}

int CreateArrowsImpactEffect(int x, int y, const std::shared_ptr<TWeapon>& weapon, int mirrored, int noDamage) {
	// Blood needs both the setting and real damage; a hit that does none gets the plain burst.
	if (BloodShown() && !noDamage) {
		CreateBloodSplatEffect(x, y, 0);
	} else {
		CreatePowEffect(x, y, 0);
	}
	// The shift of 37 pixels changes side with the mirrored picture, so the arrows sit alike on
	// both sides of the target.
	auto arrows = Add(EffectParticles, mirrored ? x + 37 : x - 37, y - 5, weapon->ParticleImage, 0, 0, 1.0f, 0);
	arrows->SetFade(0, 500, 200, 1.0f, 1.0f);
	if (mirrored) arrows->ScaleX = -1;
	return 0;
}
