/*
 * Supplies the shared building blocks of the effects: picture and random helpers, phase presets,
 * bursts and trails. Each preset appends a phase, so a caller adds them in playing order and
 * starts the chain itself. The ring bursts differ only in the TRingBurst they hand to RingBurst,
 * which makes the ring and lets RingSparkles scatter around it. The three dust trails likewise
 * pass a fixed TTrail to Shed, whose chance is scaled by LogicDelta so that shedding does not
 * depend on the length of a tick. Particles land in the shared layers or in the layer the caller
 * names.
 */
#include "effects/RecipeBlocks.h"

#include "duel/Weapon.h"
#include "effects/DuelStateEffects.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Random.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "toolkit/Color.h"

#include <array>

std::shared_ptr<TGameImage> EffectImage(const std::string& name) {
	return ImageBank->Find(name, 0);
}

float RandomRange(float low, float high) {
	return plat::RndFloat(low, high);
}

int RandomSpinDirection() {
	return RandomInt(0, 1) == 0 ? -1 : 1;
}

TSparkleKind RandomSparkleKind() {
	// The draws 0 and 1 both end in the default case, which gives the first picture its double
	// share.
	switch (RandomInt(0, 3)) {
	case 2:
		return {ParticleImages[1], RandomRange(0.3f, 0.7f)};
	case 3:
		return {ParticleImages[2], RandomRange(0.5f, 0.7f)};
	default:
		return {ParticleImages[0], RandomRange(0.5f, 1.2f)};
	}
}

std::shared_ptr<TColor> RandomRainbowColor() {
	// The index runs from 0 to 6, so ColorArray must hold at least seven entries before the first
	// call.
	return ColorArray[static_cast<size_t>(RandomInt(0, 6))];
}

std::shared_ptr<TParticlePhase> AddPhaseShrinkIn(const std::shared_ptr<TParticle>& particle, int ms) {
	auto phase = particle->AddPhase(ms);
	phase->DoScale = 1;
	phase->Scale = 1.8f;
	// The speed is spread over the phase's Length, so the scale falls from 1.8 to 1.0 just as the
	// phase ends. A phase of length 0 gets no speed, which avoids a division by zero.
	phase->ScaleSpeed = phase->Length > 0 ? -0.8f / phase->Length : 0.0f;
	phase->SetFade(ms / 4, 3 * ms / 4, 0);
	return phase;
}

std::shared_ptr<TParticlePhase> AddPhaseHold(const std::shared_ptr<TParticle>& particle, int ms) {
	auto phase = particle->AddPhase(ms);
	phase->Alpha = 1.0f;
	// Angle and scale are pinned to exact values, so a fraction of a turn or of scale left over
	// from a throw or shrink before it does not stay visible while the picture stands.
	phase->SetAngle = 1;
	phase->Angle = 0;
	phase->DoScale = 1;
	phase->Scale = 1.0f;
	phase->ScaleSpeed = 0;
	return phase;
}

std::shared_ptr<TParticlePhase> AddPhaseRiseAndFadeOut(const std::shared_ptr<TParticle>& particle, int ms) {
	auto phase = particle->AddPhase(ms);
	phase->dy = -0.05f;
	// Full strength for three quarters of the time, then out in the last quarter: with 1500 ms it
	// stays for 1125 ms and fades for 375 ms.
	phase->SetFade(0, 3 * ms / 4, ms / 4);
	return phase;
}

std::shared_ptr<TParticlePhase> AddPhaseFallAndFadeOut(const std::shared_ptr<TParticle>& particle, int ms) {
	auto phase = particle->AddPhase(ms);
	phase->ygravity = 0.005f;
	// The fade takes the whole phase, so the picture is already getting fainter as gravity picks
	// it up.
	phase->SetFade(0, 0, ms);
	return phase;
}

std::shared_ptr<TParticlePhase> AddPhaseThrowIn(const std::shared_ptr<TParticle>& particle, int ms, float dx,
                                                float dy) {
	auto phase = particle->AddPhase(ms);
	phase->dx = dx;
	phase->dy = dy;
	// ThrowStar aims with half of this number (0.055) times the square of the tick count. Change
	// one without the other and thrown stars miss their places.
	phase->ygravity = 0.11f;
	// The turn follows the throw: one way for a throw to the right, the other way for a throw to
	// the left or straight up.
	phase->DoRotate = dx > 0 ? 1 : -1;
	// One full turn spread over the phase brings the picture back upright at the landing, and 0.75
	// of growth on top of 0.25 brings it to full size at the same moment.
	phase->RotationSpeed = phase->Length > 0 ? 360.0f / phase->Length : 0.0f;
	phase->DoScale = 1;
	phase->Scale = 0.25f;
	phase->ScaleSpeed = phase->Length > 0 ? 0.75f / phase->Length : 0.0f;
	phase->SetFade(ms / 4, 3 * ms / 4, 0);
	phase->UserFunction = OnThrowInLanded;
	return phase;
}

std::shared_ptr<TParticlePhase> AddPhaseHidden(const std::shared_ptr<TParticle>& particle, int ms) {
	auto phase = particle->AddPhase(ms);
	phase->Hidden = 1;
	return phase;
}

int CreateSparkleBurst(float x, float y, int count, float speed, const std::shared_ptr<TParticleList>& layer) {
	const auto& target = layer ? layer : EffectParticles;
	const auto tint = TColor::Create(86, 237, 255);
	const int total = ParticleCount(count);
	for (int i = 0; i < total; i++) {
		// The random values are drawn into locals first, because C++ does not fix the order in
		// which call arguments are evaluated.
		const int spin = RandomSpinDirection();
		const TSparkleKind kind = RandomSparkleKind();
		const float spinSpeed = RandomRange(0.5f, 3.0f);
		// The vertical speed is never downward at the start; the gravity of 0.02 passed below
		// bends the sparkles down later.
		const float dy = RandomRange(-speed, 0.0f);
		const float dx = RandomRange(-speed, speed);
		auto sparkle = target->AddNew(static_cast<int>(x), static_cast<int>(y), kind.image, dx, dy, 0.02f, 1000, 1,
		                              spin, spinSpeed, kind.scale, 0, 0, 0);
		sparkle->Color = tint;
	}
	return 0;
}

int CreateSparkleCloud(float x, float y, float radius, int count) {
	const int r = static_cast<int>(radius);
	const int total = ParticleCount(count);
	for (int i = 0; i < total; i++) {
		const TSparkleKind kind = RandomSparkleKind();
		// The offsets are drawn separately for x and y, so the cloud fills a square with sides of
		// twice the radius, not a disc.
		const int px = static_cast<int>(x) + RandomInt(-r, r);
		const int py = static_cast<int>(y) + RandomInt(-r, r);
		auto sparkle = EffectParticles->AddNew(px, py, kind.image, 0, 0, 0, 500, 1, RandomSpinDirection(),
		                                       RandomRange(0.5f, 3.0f), kind.scale, 0, 0, 0);
		sparkle->InitialAlpha = 0.7f;
		// Red stays full while green and blue vary between 150 and 250, so the tints range from
		// light red to nearly white.
		sparkle->Color = TColor::Create(255, 150 + RandomInt(0, 100), 150 + RandomInt(0, 100));
	}
	return 0;
}

namespace {

// What tells the ring bursts apart.
struct TRingBurst {
	// Must not be null: RingBurst and RingSparkles call it directly, although CreateSparkleBurst
	// would fall back to the main layer.
	std::shared_ptr<TParticleList> layer;
	bool sparkleBurstFirst;
	const char* ring;
	// Added to the ring's scale as it lives, starting from 0.1.
	float growth;
	// Null leaves the ring picture in its own colours.
	std::shared_ptr<TColor> ringTint;
	// Multiplies a random 0.7 to 1.1, so a factor of 2 gives speeds from 1.4 to 2.2.
	float sparkleSpeedFactor;
	// Null: each sparkle takes a random rainbow colour.
	std::shared_ptr<TColor> sparkleTint;
};

// The sparkles that fly out of a ring in random directions.
void RingSparkles(const std::shared_ptr<TParticleList>& layer, int x, int y, float factor,
                  const std::shared_ptr<TColor>& tint) {
	const int total = ParticleCount(100);
	for (int i = 0; i < total; i++) {
		const float angle = static_cast<float>(RandomInt(0, 360));
		const float speed = RandomRange(0.7f, 1.1f) * factor;
		// Sine and cosine of one angle make a direction of length 1, so the speed is the same
		// whichever way a sparkle flies. Angle 0 points straight down, as y grows downwards.
		auto sparkle = layer->AddNew(x, y, ParticleImages[0], static_cast<float>(SinDegrees(angle)) * speed,
		                             static_cast<float>(CosDegrees(angle)) * speed, 0, 500, 1, 1,
		                             RandomRange(0.5f, 3.0f), RandomRange(1.0f, 1.5f), 0, 0, 0);
		sparkle->Color = tint ? tint : RandomRainbowColor();
	}
}

int RingBurst(const TRingBurst& burst, int x, int y) {
	if (burst.sparkleBurstFirst)
		CreateSparkleBurst(static_cast<float>(x), static_cast<float>(y), 30, 1.0f, burst.layer);
	auto ring = burst.layer->AddNew(x, y, EffectImage(burst.ring), 0, 0, 0, 0, 1, 0, 0, 0.1f, burst.growth, 0, 0);
	// The ring lives 450 ms in all: 50 fading in, 200 at full strength and 200 fading out.
	ring->SetFade(50, 200, 200, 1.0f, 1.0f);
	if (burst.ringTint) ring->Color = burst.ringTint;
	RingSparkles(burst.layer, x, y, burst.sparkleSpeedFactor, burst.sparkleTint);
	return 0;
}

} // namespace

int CreateWhiteRingBurst(int x, int y) {
	return RingBurst({EffectParticles, true, "ParticleRingWhite", 0.015f, nullptr, 1.0f, nullptr}, x, y);
}

int CreateMapNodeUnlockEffect(const std::shared_ptr<TParticleList>& layer, int x, int y) {
	return RingBurst({layer, true, "ParticleRingOrange", 0.015f, nullptr, 1.0f, nullptr}, x, y);
}

int CreateGoalCompleteEffect(int x, int y, int onTop) {
	return RingBurst(
	    {onTop ? TopParticles : EffectParticles, false, "ParticleRingWhite", 0.03f, nullptr, 2.0f, nullptr}, x, y);
}

int CreateColourRingBurst(int x, int y, int suit) {
	if (GameScreen && GameScreen->duelModeRefreshingLayout) return 0;
	static constexpr std::array<std::array<int, 3>, 3> rings = {{{255, 255, 0}, {255, 150, 50}, {150, 255, 255}}};
	static constexpr std::array<std::array<int, 3>, 3> sparkles = {{{200, 200, 50}, {200, 100, 50}, {50, 200, 200}}};
	// A suit outside the range is pulled to the nearest entry, so -1 takes the colours of 0 and 5
	// those of 2, and the tables are not read out of bounds.
	const auto index = static_cast<size_t>(ClampInt(suit, 0, 2));
	const auto& ring = rings[index];
	const auto& sparkle = sparkles[index];
	return RingBurst({EffectParticles, false, "ParticleRingWhite", 0.03f, TColor::Create(ring[0], ring[1], ring[2]),
	                  2.0f, TColor::Create(sparkle[0], sparkle[1], sparkle[2])},
	                 x, y);
}

namespace {

// How a trail sheds: its chance per tick in 1000, how many at a time, and its dust and sparkles.
struct TTrail {
	// The trails below fill this struct by position, so a field added or moved here shifts their
	// numbers.
	float chance;
	int count;
	int dustSpread;
	float dustScaleLow, dustScaleHigh;
	std::array<int, 3> dustTint;
	int sparkleSpread;
	float sparkleScaleLow, sparkleScaleHigh;
	// Empty (all 0): each sparkle draws its own light colour.
	std::array<int, 3> sparkleTint;
	int fadeInMs;
	// Multiplies both the dust and the sparkle scales after they are drawn.
	float scaleFactor;
};

std::shared_ptr<TColor> TrailSparkleTint(const TTrail& trail) {
	// One component above 0 is enough to count as a fixed tint, so pure black cannot be asked for.
	if (trail.sparkleTint[0] || trail.sparkleTint[1] || trail.sparkleTint[2])
		return TColor::Create(trail.sparkleTint[0], trail.sparkleTint[1], trail.sparkleTint[2]);
	const int r = RandomInt(100, 255);
	const int g = RandomInt(100, 255);
	return TColor::Create(r, g, RandomInt(100, 255));
}

void Shed(const TParticle& source, const TTrail& trail) {
	// With a chance of 900 and a LogicDelta of 1, draws from 0 to 899 shed, about nine ticks in
	// ten; at a LogicDelta of 0.5 the limit drops to 450.
	if (static_cast<float>(RandomInt(0, 1000)) >= trail.chance * LogicDelta) return;
	const int x = static_cast<int>(source.x), y = static_cast<int>(source.y);
	for (int i = 0; i < trail.count; i++) {
		std::shared_ptr<TParticle> shed;
		// One shed particle in four is dust, the others are sparkles.
		if (RandomInt(0, 3) == 0) {
			const int px = x + RandomInt(-trail.dustSpread, trail.dustSpread);
			const int py = y + RandomInt(-trail.dustSpread, trail.dustSpread);
			const float scale = RandomRange(trail.dustScaleLow, trail.dustScaleHigh) * trail.scaleFactor;
			shed = EffectParticles->AddNew(px, py, ParticleImages[5], RandomRange(-0.05f, 0.05f), 0, 0.0016f, 0, 1, 0,
			                               0, scale, 0, 0, 0);
			shed->Color = TColor::Create(trail.dustTint[0], trail.dustTint[1], trail.dustTint[2]);
		} else {
			// The three pictures are equally likely here, unlike in RandomSparkleKind.
			const auto& image = ParticleImages[static_cast<size_t>(RandomInt(0, 2))];
			const int px = x + RandomInt(-trail.sparkleSpread, trail.sparkleSpread);
			const int py = y + RandomInt(-trail.sparkleSpread, trail.sparkleSpread);
			const int spin = RandomSpinDirection();
			const float spinSpeed = RandomRange(0.2f, 0.5f);
			const float scale = RandomRange(trail.sparkleScaleLow, trail.sparkleScaleHigh) * trail.scaleFactor;
			shed = EffectParticles->AddNew(px, py, image, RandomRange(-0.05f, 0.05f), 0, 0.0016f, 1000, 1, spin,
			                               spinSpeed, scale, 0, 0, 0);
			shed->Color = TrailSparkleTint(trail);
		}
		// The fade-out varies from 350 to 650 ms, so particles shed together do not vanish
		// together.
		shed->SetFade(trail.fadeInMs, 300, 500 + RandomInt(-150, 150), 1.0f, 1.0f);
	}
}

void GlideByVelocity(TParticle& particle) {
	particle.x += particle.dx * LogicDelta;
	particle.y += particle.dy * LogicDelta;
}

} // namespace

int EndComboTrail(const std::shared_ptr<TParticle>& particle) {
	static const TTrail trail{900, 3, 10, 1.0f, 2.0f, {0, 156, 168}, 20, 0.5f, 1.0f, {86, 237, 255}, 50, 1.0f};
	// Moving comes before shedding, so the dust appears at the glow's new place.
	GlideByVelocity(*particle);
	Shed(*particle, trail);
	return 0;
}

int ChargeHighlightTrail(const std::shared_ptr<TParticle>& particle) {
	static const TTrail trail{900, 2, 3, 0.75f, 1.5f, {255, 150, 150}, 6, 0.4f, 0.75f, {0, 0, 0}, 50, 1.0f};
	GlideByVelocity(*particle);
	Shed(*particle, trail);
	return 0;
}

int RemoveCardFireTrail(const std::shared_ptr<TParticle>& particle) {
	static const TTrail trail{800, 5, 20, 0.7f, 1.5f, {255, 150, 150}, 20, 0.4f, 0.9f, {0, 0, 0}, 150, 1.5f};
	Shed(*particle, trail);
	return 0;
}

int SpawnChaosWisp(const std::shared_ptr<TParticle>& particle) {
	if (particle->IsFadingOut()) return 0;
	// Particles is a percentage: at 100 and a LogicDelta of 1 the limit is 500, so draws from 1 to
	// 499 make a wisp. At 0 none appear.
	const int chance = static_cast<int>(500.0f * LogicDelta * static_cast<float>(Game->Particles) / 100.0f);
	if (RandomInt(1, 1000) >= chance) return 0;
	const auto weapon = particle->GetDataObject<TWeapon>();
	if (!weapon) return 0;
	const double angle = RandomInt(0, 360);
	const double radius = RandomInt(50, 150);
	const auto ox = static_cast<float>(SinDegrees(angle) * radius), oy = static_cast<float>(CosDegrees(angle) * radius);
	// The starting offset is also the distance flown in 300 ms, so a wisp that starts 100 pixels
	// out is about 200 pixels out by then.
	const float ticks = Game->CalcAnimLength(300);
	auto wisp = EffectParticles->AddNew(static_cast<int>(particle->x + ox), static_cast<int>(particle->y + oy),
	                                    weapon->ParticleImage4, ox / ticks, oy / ticks, 0, 0, 1, 0, 0,
	                                    static_cast<float>(RandomInt(0, 1)), 0, 0, 0);
	// Turns the picture with its direction of flight; the minus sign is needed because the angle
	// is measured from straight down.
	wisp->Rotation = static_cast<float>(-angle);
	wisp->SetFade(50, 150, 150, 1.0f, 1.0f);
	return 0;
}
