/*
 * Builds the visual effects of the power-ups and, where an effect decides when a card changes,
 * reports back to the power-up. The Create functions only fill particles and put them on the
 * global layers; the layers' later passes play them. Where a card is at stake, the main copy
 * carries it in DataObject together with a UserKill handler, which takes the card at the
 * particle's death, hands it to the power-up in a fixed HUDPowerups slot and may add landing
 * effects. The particle setting thins echoes and sparks but not the main copy, so the card is
 * still handed over at a setting of 0.
 */
#include "effects/PowerupEffects.h"

#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/Fonts.h"
#include "shell/ResourceLoading.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/HUDPowerup.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

#include <cmath>
#include <functional>

namespace {

constexpr float ScreenW = 1920, ScreenH = 1080;
constexpr float Pi = 3.14159265f;

float Ticks(int ms) {
	return Game->CalcAnimLength(ms);
}

// The share of the particle setting, 0..1.
float ParticleShare() {
	return static_cast<float>(Game->Particles) / 100.0f;
}

std::shared_ptr<TGameImage> Picture(const char* name) {
	return ImageBank->Find(name, 0);
}

// Puts a motionless particle of scale 1 at the back of the layer and returns it for the caller to
// shape. A null layer is accepted here and the particle is still returned, whereas the spark loops
// add to EffectParticles directly and need it to exist.
TParticlePtr Add(const std::shared_ptr<TParticleList>& layer, const std::shared_ptr<TGameImage>& image, float x,
                 float y, int lifeMs) {
	auto particle = TParticle::CreateSpecial(image, x, y, 0, 0, 0, 0, 0, 0, 0, 1, 0, lifeMs);
	if (layer) layer->AddLast(particle);
	return particle;
}

void Tint(const TParticlePtr& particle, int r, int g, int b) {
	particle->Color = TColor::Create(r, g, b);
}

// n = 10 x the particle share translucent echoes (1..n) trailing the main copy (0), each made by `make`; echo i gets
// its sustain alpha 0.45 - 0.05 i and, with a delay step, waits i x step ticks. The main copy is returned.
TParticlePtr Echoes(const std::function<TParticlePtr(int copy)>& make, float delayStep, int fadeIn, int sustain,
                    int fadeOut, int r = 240, int g = 149, int b = 255) {
	// The fraction is cut off: a setting of 55 gives 5 echoes with alphas from 0.40 down to 0.20,
	// and a setting of 0 gives none.
	const int n = static_cast<int>(10 * ParticleShare());
	for (int i = 1; i <= n; ++i) {
		auto echo = make(i);
		echo->SetFade(fadeIn, sustain, fadeOut, 1.0f, 0.45f - 0.05f * static_cast<float>(i));
		echo->DelayCounter = delayStep * static_cast<float>(i);
		echo->NoOutOfBounds = 1;
		Tint(echo, r, g, b);
	}
	// Made last, so that it is drawn over its echoes when they share a layer. Its fade, card and
	// handler are left to the caller, which keeps the echoes from ever reporting a hit.
	return make(0);
}

// What lands where a projectile hits: two glows of the given scales (tinted when asked), a ring growing from a tenth,
// and a spray of slot-0 sparkles each tinted by `sparkTint`, after an optional burst of thirty sparkles.
struct TLanding {
	float glowScale1, glowScale2;
	const char* ring;
	float ringGrowth;
	float sparkSpeed;
	std::shared_ptr<TColor> ringTint;
	std::function<std::shared_ptr<TColor>()> sparkTint;
	bool burst = true;
	std::shared_ptr<TColor> glowTint1 = nullptr, glowTint2 = nullptr;
};

// Everything starts at the same point, and the order of adding is the drawing order: glows,
// optional burst, ring, then sparks on top. Null tints leave the colour as the particle was
// created with. The ring starts at scale 0.1, so a ringGrowth of 0.045 brings it to full size
// after about 20 ticks.
void LandingBurst(float x, float y, const TLanding& landing) {
	for (int k = 1; k <= 2; ++k) {
		auto glow = Add(EffectParticles, ParticleImages[4], x, y, 0);
		glow->DoLightBlend = 1;
		glow->DoRotate = 1;
		glow->RotationSpeed = static_cast<float>(k);
		const float scale = k == 1 ? landing.glowScale1 : landing.glowScale2;
		glow->SetScaleXY(scale, scale);
		glow->SetFade(100, 0, 400, 1.0f, 1.0f);
		if (const auto& tint = k == 1 ? landing.glowTint1 : landing.glowTint2) glow->Color = tint;
	}
	if (landing.burst) CreateSparkleBurst(x, y, 30, 1.0f, EffectParticles);
	auto ringParticle = Add(EffectParticles, Picture(landing.ring), x, y, 0);
	ringParticle->DoLightBlend = 1;
	ringParticle->SetScaleXY(0.1f, 0.1f);
	ringParticle->DoScale = 1;
	ringParticle->ScaleXSpeed = ringParticle->ScaleYSpeed = landing.ringGrowth;
	ringParticle->SetFade(50, 200, 200, 1.0f, 1.0f);
	if (landing.ringTint) ringParticle->Color = landing.ringTint;
	const int sparks = static_cast<int>(200 * ParticleShare());
	for (int i = 0; i < sparks; ++i) {
		// Cosine and sine of one random angle spread the sparks all round, and the random factor
		// keeps them from flying as a single thin circle: a sparkSpeed of 2 gives speeds from 1.4
		// to 2.2.
		const float angle = plat::RndFloat(0, 2 * Pi), speed = plat::RndFloat(0.7f, 1.1f) * landing.sparkSpeed;
		auto spark = TParticle::CreateSpecial(ParticleImages[0], x, y, std::cos(angle) * speed, std::sin(angle) * speed,
		                                      0, 500, 1, 1, plat::RndFloat(0.5f, 3), plat::RndFloat(1.0f, 1.5f), 0, 0);
		if (landing.sparkTint) spark->Color = landing.sparkTint();
		EffectParticles->AddLast(spark);
	}
}

// The magenta landing of the hammer and of the pictures dropped onto cards: one tint for every sparkle.
TLanding MagentaLanding(float glowScale1, float glowScale2, float ringGrowth, float sparkSpeed) {
	TLanding landing{glowScale1, glowScale2, "ParticleRingWhite", ringGrowth, sparkSpeed, TColor::Create(255, 150, 255),
	                 nullptr};
	// The lambda hands out this one object each time, so a change made through one sparkle, such
	// as a colour fade, would show on all of them.
	auto shared = TColor::Create(200, 50, 200);
	landing.sparkTint = [shared] { return shared; };
	return landing;
}

// The power-up in the HUD array at the index, as its own type.
template <class T> std::shared_ptr<T> PowerUp(size_t index) {
	// Gives null when the slot is empty or holds another type; the handlers then skip the call to
	// the power-up and carry on with the rest of their effect.
	return std::dynamic_pointer_cast<T>(HUDPowerups[index]);
}

// The card a main copy carries, dropped from the particle once it has been used.
std::shared_ptr<TCard> TakeCard(const TParticlePtr& particle) {
	auto card = particle->GetDataObject<TCard>();
	// Lets go of the particle's reference to the card. The move function of the thrown picture
	// also tests DataObject, so an emptied one sheds no more fire.
	particle->DataObject.reset();
	return card;
}

int MoveRemoveCardProjectile(const TParticlePtr& p) {
	// The place moves with the old speed before gravity changes it. Rotation then follows the
	// flight in degrees, with y pointing down: 3 to the right and 3 down give 45.
	const float d = LogicDelta;
	p->x += p->dx * d;
	p->y += p->dy * d;
	if (p->xgravity != 0) p->dx += p->xgravity * d;
	if (p->ygravity != 0) p->dy += p->ygravity * d;
	p->Rotation = std::atan2(p->dy, p->dx) * 180.0f / Pi;
	// Only the main copy carries the card, and only it sheds fire.
	if (p->DataObject.has_value()) RemoveCardFireTrail(p);
	return 1;
}

int JitterParticle(const TParticlePtr& p) {
	// The shake grows with the picture: scale 0.5 gives up to 3 pixels each way, scale 1 gives 7.
	// The offset is replaced on each call and x and y stay untouched, so the picture does not
	// wander off.
	const int m = static_cast<int>(7 * p->ScaleX);
	p->offx = static_cast<float>(RandomInt(-m, m));
	p->offy = static_cast<float>(RandomInt(-m, m));
	p->UseOffset = 1;
	return 1;
}

// A particle from a random point around the card onto the card in ms.
TParticlePtr Converging(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image, int near, int far,
                        int ms) {
	const float a = static_cast<float>(RandomInt(0, 360)) * Pi / 180.0f;
	// Separate radii for x and y scatter the starting points instead of setting them on circles.
	const int r1 = RandomInt(near, far), r2 = RandomInt(near, far);
	const float sx = std::floor(card->x + std::sin(a) * static_cast<float>(r1));
	const float sy = std::floor(card->y + std::cos(a) * static_cast<float>(r2));
	const float t = Ticks(ms);
	auto particle = Add(EffectParticles, image, sx, sy, ms);
	// The speed covers the whole distance in the particle's lifetime, so it ends on the card: 300
	// pixels in 30 ticks make 10 a tick. The target is read once, so a card that moves meanwhile
	// is not followed. The card must not be null and ms must come to more than zero ticks.
	particle->dx = (card->x - sx) / t;
	particle->dy = (card->y - sy) / t;
	particle->DoLightBlend = 1;
	return particle;
}

} // namespace

int CreatePowerupActivateEffect(int x, int y, int ms) {
	Add(EffectParticles, Picture("crosshairplaced"), static_cast<float>(x), static_cast<float>(y), ms);
	return 0;
}

int CreateShuffleActivateEffect(const std::shared_ptr<TGameImage>& image) {
	if (!image) return 0;
	// The handle is set on the shared picture itself, not on the particle, so it holds for
	// whatever else draws this picture.
	plat::SetImageHandle(*image->image, 130, 130);
	auto make = [&](int i) {
		auto p = Add(HUDParticles, image, ScreenW / 2, ScreenH / 2, 0);
		p->DoRotate = 1;
		// Each echo starts 2.5 degrees further round than the one before and turns slightly
		// slower: the main copy goes from 60 at -1, echo 10 from 85 at -0.9. The trail therefore
		// widens as the picture spins.
		p->RotationSpeed = -1 + 0.01f * static_cast<float>(i);
		p->Rotation = 60 + 2.5f * static_cast<float>(i);
		p->SetScaleXY(0.75f, 0.75f);
		p->DoScale = 1;
		p->ScaleXSpeed = p->ScaleYSpeed = 0.001f;
		return p;
	};
	auto main = Echoes(make, 0, 150, 1850, 800);
	main->SetFade(150, 1850, 800, 1.0f, 0.85f);
	return 0;
}

int CreateRemoveCardActivateEffect(const std::shared_ptr<TCard>& card, int tx, int ty, int ms,
                                   const std::shared_ptr<TGameImage>& image) {
	// At least one tick, because both speeds are divided by it.
	const float n = std::max(1.0f, Ticks(ms));
	const float dx = (static_cast<float>(tx) + 100) / n;
	// Solves the throw for its starting speed: gravity of 0.11 a tick adds about 0.055 n² over n
	// ticks, which is taken off beforehand. For n = 60 and a target at 500, 400 this gives dx =
	// 600 / 60 = 10 and dy = (400 - 700 - 198) / 60 = -8.3, so the picture rises first and comes
	// down on the target. The start of -100, 700 and the gravity set below are built into these
	// formulas and must change with them.
	const float dy = (static_cast<float>(ty) - 700 - 0.055f * n * n) / n;
	auto make = [&](int) {
		auto p = Add(EffectParticles, image, -100, 700, ms);
		p->dx = dx;
		p->dy = dy;
		p->ygravity = 0.11f;
		p->SetScaleXY(0.34175f, 0.34175f);
		p->DoScale = 1;
		p->ScaleXSpeed = p->ScaleYSpeed = 0.01f;
		p->UserMove = MoveRemoveCardProjectile;
		return p;
	};
	const int sustain = static_cast<int>(n) - 30;
	auto main = Echoes(make, 2, 150, sustain, 300);
	main->SetFade(150, sustain, 10000, 1.0f, 1.0f);
	// The projectile starts left of the screen and lives for its flight alone.
	main->NoOutOfBounds = 1;
	// Card and handler go on the main copy only, after the echoes exist, so that one throw makes
	// one hit.
	main->DataObject = card;
	main->UserKill = OnRemoveCardHit;
	if (card) card->ClearWiggle();
	return 0;
}

int OnRemoveCardHit(const TParticlePtr& particle) {
	// The card is taken first and handed over before the landing is built. The landing uses the
	// particle's own place, so it does not depend on what the power-up does with the card, and it
	// appears even without one.
	auto card = TakeCard(particle);
	if (auto power = PowerUp<TRemoveCardHUD>(1); power && card) power->ParticleHitCard(card);
	PlayNamedSound("active_skull_hit");
	LandingBurst(particle->x, particle->y,
	             {1.95f, 2.6f, "ParticleRingPink", 0.0195f, 1.3f, nullptr, [] { return RandomRainbowColor(); }});
	// The thrown picture stays a moment where it struck, shrinking away.
	auto after = Add(EffectParticles, particle->image, particle->x, particle->y, 0);
	after->Rotation = particle->Rotation;
	after->SetScaleXY(particle->ScaleX, particle->ScaleY);
	after->DoScale = 1;
	// Shrinks twice as fast as the picture grew in flight: a growth of 0.01 a tick becomes -0.02.
	after->ScaleXSpeed = after->ScaleYSpeed = -2 * particle->ScaleXSpeed;
	after->SetFade(0, 0, 300, 1.0f, 1.0f);
	return 0;
}

namespace {

int MoveRemoveRandomArc(const TParticlePtr& p) {
	p->x += p->dx * LogicDelta;
	const float half = p->image ? static_cast<float>(p->image->w) / 2 : 0;
	// Height depends on x alone, so no error builds up from tick to tick. It is half a sine wave
	// over the screen plus the picture's width: 0 at x = -half, 540 at x = 960, and 0 again at x =
	// 1920 + half. The picture dips from the top edge to mid-screen and goes back up. FloatData1
	// shifts the whole curve.
	p->y = std::sin((p->x + half) / (ScreenW + 2 * half) * Pi) * (ScreenH / 2) + p->FloatData1;
	return 1;
}

} // namespace

int CreateRemoveRandomActivateEffect(const std::shared_ptr<TGameImage>& image) {
	if (!image) return 0;
	const float half = static_cast<float>(image->w) / 2;
	auto make = [&](int i) {
		// Starts at the point where the curve in MoveRemoveRandomArc is zero. Each echo begins 10
		// pixels further left and flies 0.4 slower, so the trail stretches: the main copy moves at
		// 12, echo 5 at 10.
		auto p = Add(HUDParticles, image, -half - 10 * static_cast<float>(i), 0, 0);
		p->dx = 12 - 0.4f * static_cast<float>(i);
		p->SetScaleXY(0.75f, 0.75f);
		p->DoScale = 1;
		p->ScaleXSpeed = p->ScaleYSpeed = 0.005f;
		p->FloatData1 = 0;
		p->NoOutOfBounds = 1;
		p->UserMove = MoveRemoveRandomArc;
		return p;
	};
	Echoes(make, 0, 250, 500, 250)->SetFade(250, 500, 250, 1.0f, 1.0f);
	return 0;
}

int CreateRemoveRandom2ActivateEffect(const std::shared_ptr<TGameImage>& image) {
	if (!image) return 0;
	auto make = [&](int) {
		auto p = Add(HUDParticles, image, ScreenW / 2, ScreenH / 2 - 85, 0);
		p->DoScale = 1;
		p->ScaleXSpeed = p->ScaleYSpeed = 0.0005f;
		p->UserMove = JitterParticle;
		return p;
	};
	// Echoes wait 10 ticks more each, so the trail here is one of time: all copies stand in the
	// same place and shake independently.
	Echoes(make, 10, 250, 1500, 250)->SetFade(250, 1500, 250, 1.0f, 1.0f);
	return 0;
}

int CreateLightningEffect(int x, int y) {
	auto image = Picture("Lightning");
	auto p = Add(AnimParticles, image, static_cast<float>(x), static_cast<float>(y / 2), 0);
	// The bolt is stretched to suit the height of its target, with its place halfway down: for y =
	// 600 and a picture 330 high the scale is 600 / 300 = 2, placed at 300. The lower bound of 1
	// keeps the divisor positive for pictures of 30 pixels or less.
	p->SetScaleXY(1, static_cast<float>(y) / static_cast<float>(std::max(1, image->h - 30)));
	p->SetupAnim(3, 100, 1, 0, 1, 0, 1);
	p->SetFade(0, 200, 200, 1.0f, 1.0f);
	p->NoOutOfBounds = 1;
	return 0;
}

// Gives a sideways speed against the direction of throwX, between 1 and 2 in size except near the
// edge the mask is heading for, where fixed values replace it. A throwX of 5 at x = 960 is limited
// to 2 and returns -2; at x = 50 it returns -0.5. A throwX of -4 at x = 1800 returns 1.5. Zero
// counts as a throw to the right.
float CardMaskBurstDX(int x, float throwX) {
	float s;
	if (throwX >= 0) {
		s = std::clamp(throwX, 1.0f, 2.0f);
		if (x < 100)
			s = 0.5f;
		else if (x < 200)
			s = 1;
	} else {
		s = std::clamp(throwX, -2.0f, -1.0f);
		if (static_cast<float>(x) > ScreenW - 100)
			s = -0.5f;
		else if (static_cast<float>(x) > ScreenW - 150)
			s = -1.5f;
	}
	return -s;
}

int CreateCardMaskBurstEffect(int x, int y, float rotation, float throwX, float throwY, int mask) {
	auto image = ImageBank->Find("mask" + std::to_string(mask), 0);
	auto p = Add(EffectParticles, image, static_cast<float>(x), static_cast<float>(y), 0);
	p->dx = CardMaskBurstDX(x, throwX);
	p->dy = throwY;
	p->ygravity = 0.11f;
	p->UseAlpha = 1;
	p->FadeLength = Ticks(500);
	p->FadeCounter = Ticks(800);
	p->DoRotate = 1;
	// A rotation of exactly 0 turns the positive way.
	p->RotationSpeed = rotation < 0 ? -1.0f : 1.0f;
	p->Rotation = rotation;
	const int sparks = static_cast<int>(50 * ParticleShare());
	for (int i = 0; i < sparks; ++i) {
		const TSparkleKind kind = RandomSparkleKind();
		auto spark = TParticle::CreateSpecial(kind.image, static_cast<float>(x), static_cast<float>(y + 23),
		                                      plat::RndFloat(-1, 1), plat::RndFloat(-1.5f, 0.5f), 0.01f, 526, 1,
		                                      RandomSpinDirection(), plat::RndFloat(0.5f, 3), kind.scale, 0, 0);
		// Red and green vary while blue stays full, which gives pale blues of differing strength.
		Tint(spark, 150 + RandomInt(0, 100), 150 + RandomInt(0, 100), 255);
		EffectParticles->AddLast(spark);
	}
	return 0;
}

int CreateBurningCardEffect(const std::shared_ptr<TCard>& card, int sideFlag) {
	auto p = Add(AnimParticles, Picture("burningcard"), card->x, card->y, 0);
	p->SetScaleXY(0.950745f, 0.958635f);
	p->Rotation = card->Rotation;
	p->SetupAnim(40, 500, 1, 0, 0, 0, 0);
	// This makes the end of the animation kill the particle, and the kill hands the card over. It
	// works only while the layer is run through TParticleList::Manage, since Move and Animate do
	// not look at the flag.
	p->KillAfterAnim = 1;
	// Stored for the power-up, which receives the whole particle along with the card in
	// RemoveBurnedCard.
	p->Data1 = sideFlag;
	p->DataObject = card;
	p->UserKill = OnBurningCardKilled;
	card->ClearWiggle();
	return 0;
}

int OnBurningCardKilled(const TParticlePtr& particle) {
	auto card = TakeCard(particle);
	// Both random removals burn their cards the same way; the first one takes them off.
	if (auto power = PowerUp<TRemoveRandomBase>(2); power && card) power->RemoveBurnedCard(card, particle);
	return 0;
}

namespace {

// The picture dropped from above onto the card in 300 ms; the main copy's death is the hit.
TParticlePtr DropOntoCard(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image, float lift,
                          int echoSustain, int echoFadeOut) {
	const float startY = card->y - 500 - lift;
	auto make = [&](int) {
		auto p = Add(HUDParticles, image, card->x, startY, 0);
		// Falls 500 pixels in 300 ms and so ends `lift` above the card: with the card at y = 700
		// and a lift of 135 it goes from 65 to 565.
		p->dy = 500 / Ticks(300);
		p->SetScaleXY(1.5f, 1.5f);
		p->NoOutOfBounds = 1;
		return p;
	};
	auto main = Echoes(make, 3, 100, echoSustain, echoFadeOut);
	// The three times add up to the same 300 ms as the fall. If one is changed without the other,
	// the hit comes before the picture has arrived or after it has passed its place.
	main->SetFade(100, 199, 1, 1.0f, 1.0f);
	main->DataObject = card;
	return main;
}

// The dropped picture stops above its card; the burst of its hit goes off on the card itself, taken before the hit
// moves the card, while the after-images leave from the picture's place. Without a card the picture's place serves.
void CardPlace(const std::shared_ptr<TCard>& card, float& x, float& y) {
	if (!card) return;
	x = card->x;
	y = card->y;
}

void AfterImage(const TParticlePtr& particle, float x, float y, float dx, float spin) {
	auto p = Add(HUDParticles, particle->image, x, y, 0);
	p->dx = dx;
	p->dy = plat::RndFloat(-1, 1);
	p->ygravity = 0.04f;
	p->DoRotate = 1;
	p->RotationSpeed = spin;
	const float scale = plat::RndFloat(0.8f, 1.2f);
	p->SetScaleXY(scale, scale);
	p->SetFade(0, 200, 200, 1.0f, 1.0f);
	p->NoOutOfBounds = 1;
}

} // namespace

int CreateRemoveStackActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image) {
	// The handler is attached to the returned main copy right after it is made, before a layer
	// pass can bring it to its end.
	DropOntoCard(card, image, 135, 100, 100)->UserKill = OnRemoveStackHit;
	return 0;
}

int CreateChangeSuitActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image) {
	DropOntoCard(card, image, 180, 199, 1)->UserKill = OnChangeSuitHit;
	return 0;
}

int OnRemoveStackHit(const TParticlePtr& particle) {
	auto card = TakeCard(particle);
	// The particle's place is the fallback, replaced by the card's when there is one.
	float x = particle->x, y = particle->y;
	CardPlace(card, x, y);
	if (auto power = PowerUp<TRemoveStackHUD>(10); power && card) power->ParticleHitCard(card);
	LandingBurst(x, y, MagentaLanding(4.5f, 6, 0.045f, 3));
	// Two copies fly apart from 50 pixels either side of the picture's place: the left one at -2.5
	// to -1.5 with a negative spin, the right one as its mirror image.
	AfterImage(particle, particle->x - 50, particle->y + 40, -2 + plat::RndFloat(-0.5f, 0.5f),
	           plat::RndFloat(-1.5f, -0.5f));
	AfterImage(particle, particle->x + 50, particle->y + 40, 2 + plat::RndFloat(-0.5f, 0.5f),
	           plat::RndFloat(0.5f, 1.5f));
	return 0;
}

int OnChangeSuitHit(const TParticlePtr& particle) {
	auto card = TakeCard(particle);
	float x = particle->x, y = particle->y;
	CardPlace(card, x, y);
	if (auto power = PowerUp<TChangeSuitHUD>(9); power && card) power->ParticleHitCard(card);
	LandingBurst(x, y, MagentaLanding(4.5f, 6, 0.045f, 3));
	auto after = Add(HUDParticles, particle->image, particle->x, particle->y, 0);
	// The same scale as in DropOntoCard, so the fading copy takes over from the fallen picture
	// without a jump in size.
	after->SetScaleXY(1.5f, 1.5f);
	after->SetFade(0, 0, 200, 1.0f, 1.0f);
	after->NoOutOfBounds = 1;
	return 0;
}

int CreateRemoveSuitActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image) {
	if (!image) return 0;
	// The picture grows upwards from its bottom centre.
	plat::SetImageHandle(*image->image, static_cast<float>(image->w) / 2, static_cast<float>(image->h));
	auto make = [&](int) {
		// The handle lies at the bottom edge, so this point, y = 890, stays put while the picture
		// grows.
		auto p = Add(HUDParticles, image, ScreenW / 2, ScreenH / 2 + 350, 0);
		p->DoScale = 1;
		p->ScaleXSpeed = p->ScaleYSpeed = 0.0045f;
		return p;
	};
	auto main = Echoes(make, 10, 250, 500, 250);
	main->SetFade(250, 500, 250, 1.0f, 1.0f);
	// The card is only carried along here and its fields are not read. OnRemoveSuitDone gets it
	// when the main copy has finished its fades.
	main->DataObject = card;
	main->UserKill = OnRemoveSuitDone;
	return 0;
}

int OnRemoveSuitDone(const TParticlePtr& particle) {
	auto card = TakeCard(particle);
	if (auto power = PowerUp<TRemoveSuitHUD>(8); power && card) power->ParticleDone(card);
	return 0;
}

int CreateChangeNumberActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image) {
	auto make = [&](int i) {
		auto p = Add(HUDParticles, image, card->x, card->y, 0);
		p->SetScaleXY(0.5f, 0.5f);
		p->DoScale = 1;
		p->ScaleXSpeed = p->ScaleYSpeed = 0.001f;
		p->DoRotate = 1;
		// The copies fan out: the main one turns at -0.1, echo 5 stands still and echo 10 turns at
		// 0.1. No handler is attached, so this effect reports nothing back.
		p->RotationSpeed = -0.1f + 0.02f * static_cast<float>(i);
		p->Rotation = static_cast<float>(i);
		return p;
	};
	Echoes(make, 0, 200, 1000, 200)->SetFade(200, 1000, 200, 1.0f, 1.0f);
	return 0;
}

int CreateChangeNumberDigitParticle(const std::shared_ptr<TCard>& card) {
	// No picture: a random digit flies in and shrinks onto the card.
	auto p = Converging(card, nullptr, 200, 350, 300);
	p->SetScaleXY(2.5f, 2.5f);
	p->DoScale = 1;
	p->ScaleXSpeed = p->ScaleYSpeed = -0.02f;
	// Fading in and sustaining take 300 ms together, the same as the flight, so the digit is still
	// at full strength when it reaches the card.
	p->SetFade(150, 150, 0, 1.0f, 1.0f);
	auto label = TLabel::CreateSpecial(std::to_string(RandomInt(0, 9)), p->x, p->y, 3, 0, 0);
	label->BitmapFont = FontLargeWhite;
	label->RoundCoords = 0;
	label->Color = TColor::Create(200, 0, 200);
	p->Label = label;
	return 0;
}

int CreateConvergingSparkle(const std::shared_ptr<TCard>& card, int radius, int ms, float scaleSpeed) {
	// The starting distance on each axis is drawn between radius - 150 and radius, so a radius of
	// 400 gives 250 to 400. Below 150 the lower bound turns negative and a start can fall on the
	// opposite side.
	auto p = Converging(card, ParticleImages[0], radius - 150, radius, ms);
	p->DoScale = 1;
	p->ScaleXSpeed = p->ScaleYSpeed = scaleSpeed;
	p->SetFade(ms / 2, ms / 2, 0, 1.0f, 1.0f);
	return 0;
}

int CreateCreateGoldActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image) {
	auto make = [&](int) {
		auto p = Add(HUDParticles, image, card->x, card->y, 0);
		p->SetScaleXY(0.5f, 0.5f);
		p->DoScale = 1;
		p->ScaleXSpeed = p->ScaleYSpeed = 0.001f;
		// JitterParticle reads the current scale, so the shake gets stronger as the picture grows
		// from its first 3 pixels.
		p->UserMove = JitterParticle;
		return p;
	};
	Echoes(make, 0, 200, 1200, 200, 86, 237, 255)->SetFade(200, 1200, 200, 1.0f, 1.0f);
	return 0;
}

int CreateGoldSparkleToCard(const std::shared_ptr<TCard>& card) {
	// Picks one of two looks with about even chances; picture, scale, shrinking speed and tint all
	// have to follow the same choice.
	const bool highlight = RandomInt(0, 1000) < 500;
	auto p = Converging(card, highlight ? ParticleImages[4] : ParticleImages[1], 400, 550, 400);
	p->Rotation = static_cast<float>(RandomInt(0, 360));
	p->SetScaleXY(highlight ? 1.25f : 1.5f, highlight ? 1.25f : 1.5f);
	p->DoScale = 1;
	p->ScaleXSpeed = p->ScaleYSpeed = highlight ? -0.01f : -0.0075f;
	p->SetFade(200, 200, 0, 1.0f, 1.0f);
	if (highlight)
		Tint(p, 0, 156, 168);
	else
		Tint(p, 86, 237, 255);
	return 0;
}

int CreateJokerActivateEffect(const std::shared_ptr<TCard>& card, const std::shared_ptr<TGameImage>& image) {
	const float t = Ticks(300);
	auto make = [&](int i) {
		// The main copy goes on another layer than its echoes, so their order on screen depends on
		// the layers and not on the order of adding.
		auto p = Add(i == 0 ? HUDParticles : EffectParticles, image, card->x, card->y, 300);
		p->DoRotate = 1;
		// Spread over the 300 ms flight, this turns the picture by the card's own angle: a card at
		// 10 degrees brings it from 48 to 58.
		p->RotationSpeed = card->Rotation / t;
		p->Rotation = 48;
		p->SetScaleXY(2, 2);
		p->DoScale = 1;
		p->ScaleXSpeed = p->ScaleYSpeed = -0.0275f;
		return p;
	};
	auto main = Echoes(make, 2, 100, 200, 100, 109, 185, 65);
	main->SetFade(100, 200, 0, 1.0f, 1.0f);
	main->DataObject = card;
	main->UserKill = OnJokerShot;
	return 0;
}

int OnJokerShot(const TParticlePtr& particle) {
	auto card = TakeCard(particle);
	if (auto power = PowerUp<TCreateJokerHUD>(5); power && card) power->ParticleHitCard(card);
	const float x = particle->x, y = particle->y;
	auto smoke = Add(EffectParticles, Picture("gunsmoke2"), x, y, 0);
	plat::SetImageHandle(*smoke->image->image, 120, 180);
	smoke->DoScale = 1;
	smoke->ScaleXSpeed = smoke->ScaleYSpeed = 0.004f;
	smoke->SetFade(400, 100, 500, 0, 0.9f);
	// A new colour object for this particle alone, because a colour fade on a shared one would
	// reach other particles too.
	smoke->SetColorFade(TColor::Create(255, 255, 255), -1, -1, -1);
	// The shot's green muzzle flash and its sparks.
	LandingBurst(x, y,
	             {3, 4, "ParticleRingWhite", 0.03f, 2, TColor::Create(200, 255, 200),
	              [] { return TColor::Create(100, 155 + RandomInt(0, 100), 100); }, false, TColor::Create(0, 255, 0),
	              TColor::Create(0, 255, 50)});
	// These white sparks take the place of the usual burst, which is switched off in the landing
	// above. Dividing the gravity by a random 2 to 4 gives pulls between 0.02 and 0.01, so they do
	// not fall in step.
	const int sparkCount = static_cast<int>(30 * ParticleShare());
	for (int i = 0; i < sparkCount; ++i) {
		const TSparkleKind kind = RandomSparkleKind();
		auto spark = TParticle::CreateSpecial(kind.image, x, y, plat::RndFloat(-2, 2), plat::RndFloat(-1.5f, 0.5f),
		                                      0.04f / static_cast<float>(RandomInt(2, 4)), 1000, 1,
		                                      RandomSpinDirection(), plat::RndFloat(0.5f, 3), kind.scale, 0, 0);
		Tint(spark, 255, 255, 255);
		EffectParticles->AddLast(spark);
	}
	auto sparks = Add(EffectParticles, Picture("sparks"), x, y, 0);
	sparks->SetScaleXY(0.25f, 0.25f);
	sparks->DoScale = 1;
	sparks->ScaleXSpeed = sparks->ScaleYSpeed = 0.03f;
	sparks->DoLightBlend = 1;
	sparks->SetFade(50, 150, 100, 1.0f, 1.0f);
	auto after = Add(EffectParticles, particle->image, x, y, 0);
	after->SetScaleXY(0.34f, 0.34f);
	after->Rotation = particle->Rotation;
	after->SetFade(0, 200, 300, 1.0f, 1.0f);
	after->SetColorFade(TColor::Create(100, 200, 0), -6, -3, -6);
	return 0;
}

int CreateHammerActivateEffect(const std::shared_ptr<TCard>& card, int x, int y,
                               const std::shared_ptr<TGameImage>& image) {
	if (!image) return 0;
	// Near the right edge the hammer swings in mirrored from the other side.
	const float dir = static_cast<float>(x) > ScreenW - 518 ? -1.0f : 1.0f;
	// The grip and the pivot are those of a hammer picture 700 px wide, scaled to the picture at hand, so that the
	// head comes down on the card whatever its size.
	const float k = static_cast<float>(image->w) / 700.0f;
	plat::SetImageHandle(*image->image, 598 * k, 441 * k);
	auto make = [&](int) {
		// Places the pivot beside the target so that the swing ends on it. For a picture 350 wide
		// k is 0.5, and a target at 1000, 500 puts the pivot at 1172, 538.5; with dir = -1 it
		// would be at 828.
		auto p = Add(HUDParticles, image, static_cast<float>(x) + 344 * k * dir, static_cast<float>(y) + 77 * k, 300);
		p->DoRotate = 1;
		p->RotationSpeed = -2.18f * dir;
		p->Rotation = 131 * dir;
		// A negative horizontal scale mirrors the picture, to match the reversed offset and turn.
		p->ScaleX = dir;
		return p;
	};
	auto main = Echoes(make, 5, 100, 200, 100);
	main->SetFade(100, 200, 0, 1.0f, 1.0f);
	main->DataObject = card;
	main->UserKill = OnHammerHit;
	return 0;
}

int OnHammerHit(const TParticlePtr& particle) {
	auto card = TakeCard(particle);
	// Works the side out again from the card, with the same limit as in
	// CreateHammerActivateEffect; the x given there must lie on the same side as the card. It is
	// read before ParticleHitCard, which may change the card. Without a card the unmirrored side
	// is taken.
	const float dir = card && card->x > ScreenW - 518 ? -1.0f : 1.0f;
	if (auto power = PowerUp<THammerHUD>(6); power && card) power->ParticleHitCard(card);
	const float k = particle->image ? static_cast<float>(particle->image->w) / 700.0f : 1.0f;
	// Goes back from the pivot to the point struck, nearly undoing the offset from the start of
	// the swing: a pivot at 1172, 538.5 with k = 0.5 gives 999, 499.5.
	const float cx = particle->x - 346 * k * dir, cy = particle->y - 78 * k;
	LandingBurst(cx, cy, MagentaLanding(6, 8, 0.06f, 4));
	auto after = Add(EffectParticles, particle->image, particle->x, particle->y, 0);
	after->Rotation = particle->Rotation;
	after->ScaleX = dir;
	after->SetFade(0, 0, 300, 1.0f, 1.0f);
	return 0;
}
