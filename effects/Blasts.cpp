/*
 * Builds short-lived pictures on the shared EffectParticles list, which must exist before any of
 * these calls. Most recipes draw random positions, sizes and delays, create particles through Add
 * or Puff, and then set their fade and delay. Blows go through BloodOrPow, which picks the central
 * picture from the blood option and the damage flag. Smoke clouds instead use DriftOut, whose
 * result gives each puff both its starting point and its outward speed. The number of scattered
 * marks and puffs comes from ParticleCount, while the central pictures have fixed counts.
 */
#include "effects/Blasts.h"

#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/SaveData.h"
#include "toolkit/Color.h"

bool BloodShown() {
	return !SaveData || SaveData->showBlood != 0;
}

namespace {

// A picture that stays in place; the rotation flag is set only for a speed other than 0.
std::shared_ptr<TParticle> Add(int x, int y, const char* image, float rotationSpeed, float scale, float scaleSpeed) {
	return EffectParticles->AddNew(x, y, EffectImage(image), 0, 0, 0, 0, 0, rotationSpeed != 0 ? 1 : 0, rotationSpeed,
	                               scale, scaleSpeed, 0, 0);
}

// The common show of a splat or a mark: full for 200 ms, fading over 150 ms, after the delay.
void ShowBriefly(const std::shared_ptr<TParticle>& particle, int delayMs) {
	particle->SetFade(0, 200, 150, 1.0f, 1.0f);
	particle->SetDelay(delayMs);
}

// Blood, or a pow when blood is off or the blow did no damage.
void BloodOrPow(int x, int y, int noDamage) {
	// A blow without damage shows the pow even when blood is on.
	if (BloodShown() && !noDamage) {
		CreateBloodSplatEffect(x, y, 0);
	} else {
		CreatePowEffect(x, y, 0);
	}
}

// A point at a random angle and distance from (x, y), and the velocity that keeps it drifting outwards at the
// speed that covered that distance in `ticks`.
struct TDrift {
	int x, y;
	float dx, dy;
};
// With angle 90, distance 40 and 20 ticks the point lies 40 to the right and moves 2 per tick, so
// after 20 ticks it is 80 out. The distance is drawn evenly, which crowds points towards the
// centre. A distance of 0 gives no movement, and ticks must not be 0.
TDrift DriftOut(int x, int y, int radius, float ticks) {
	const double angle = RandomInt(0, 360);
	const double distance = RandomInt(0, radius);
	const int ox = static_cast<int>(SinDegrees(angle) * distance);
	const int oy = static_cast<int>(CosDegrees(angle) * distance);
	return {x + ox, y + oy, static_cast<float>(ox) / ticks, static_cast<float>(oy) / ticks};
}

std::shared_ptr<TParticle> Puff(const TDrift& at, const char* image, float scale, float scaleSpeed) {
	return EffectParticles->AddNew(at.x, at.y, EffectImage(image), at.dx, at.dy, 0, 0, 0, 0, 0, scale, scaleSpeed, 0,
	                               0);
}

} // namespace

int CreatePowEffect(int x, int y, int delayMs) {
	ShowBriefly(Add(x, y, "pow", 0.6f, 0.5f, 0.018f), delayMs);
	return 0;
}

// Two layers share the point and the delay: the splat turns while the drops only grow.
int CreateBloodSplatEffect(int x, int y, int delayMs) {
	ShowBriefly(Add(x, y, "blood splat", 0.2f, 0.7f, 0.018f), delayMs);
	ShowBriefly(Add(x, y, "blood drops", 0, 0.5f, 0.025f), delayMs);
	return 0;
}

int CreateGoopSplatEffect(int x, int y) {
	for (int i = 0; i < 5; i++) {
		int px = x, py = y, delay = 0;
		float splat = 1.0f, drops = 0.8f, angle = 0;
		// The first splat sits at the centre, upright and at full size. The other four are
		// smaller, turned, up to 50 away on each axis, and follow at 25, 50, 75 and 100 ms.
		if (i > 0) {
			px = x + RandomInt(-50, 50);
			py = y + RandomInt(-50, 50);
			splat = drops = RandomRange(0.4f, 0.7f);
			angle = static_cast<float>(RandomInt(0, 360));
			delay = i * 25;
		}
		splat *= 2;
		drops *= 2;
		// Spin, size and growth all take the same factor, so small splats also move less. The
		// first one has splat 2.0, hence size 1.4 and growth 0.036 per tick.
		auto goop = Add(px, py, "goop splat", 0.2f * splat, 0.7f * splat, 0.018f * splat);
		auto spatter = Add(px, py, "goop drops", 0, 0.3f * drops, 0.025f * drops);
		for (const auto& particle : {goop, spatter}) {
			particle->Rotation = angle;
			ShowBriefly(particle, delay);
		}
	}
	return 0;
}

int CreatePowImpactEffect(int x, int y, int noDamage) {
	BloodOrPow(x, y, noDamage);
	// A harmless blow ends here with its single pow and no scatter.
	if (noDamage) return 0;
	const bool blood = BloodShown();
	const int total = ParticleCount(50);
	for (int i = 0; i < total; i++) {
		const double angle = RandomInt(0, 360);
		const double distance = RandomInt(0, 100);
		const int px = x + static_cast<int>(SinDegrees(angle) * distance);
		const int py = y + static_cast<int>(CosDegrees(angle) * distance);
		// The marks start at half the size of the central picture and grow at half its rate: 0.35
		// against 0.7 for blood, 0.25 against 0.5 for a pow.
		auto mark = blood ? Add(px, py, "blood splat", 0.2f, 0.35f, 0.009f) : Add(px, py, "pow", 0.6f, 0.25f, 0.009f);
		mark->Rotation = static_cast<float>(RandomInt(1, 360));
		// Separate delays of up to half a second spread the scatter out in time.
		ShowBriefly(mark, RandomInt(0, 500));
	}
	return 0;
}

int CreateThrowingKnifeEffect(int x, int y, int mirrored, int noDamage) {
	BloodOrPow(x, y, noDamage);
	// The knife's centre is shifted 29 to one side of the point of impact; mirroring swaps the
	// side and flips the picture with it.
	auto knife = Add(mirrored ? x + 29 : x - 29, y, "throwingknife", 0, 1.0f, 0);
	knife->SetFade(0, 500, 200, 1.0f, 1.0f);
	if (mirrored) knife->ScaleX = -1;
	return 0;
}

std::shared_ptr<TParticle> CreateExplosionEffect(int x, int y, float scale, int delayMs, float rotationSpeed,
                                                 float dx) {
	const int puffs = ParticleCount(30);
	for (int i = 0; i < puffs; i++) {
		// The extra 25 moves the cloud up and left: puffs start between 75 before and 25 past the
		// point on both axes.
		const int px = x + RandomInt(-50, 50) - 25;
		const int py = y + RandomInt(-50, 50) - 25;
		const char* image = RandomInt(0, 1) == 0 ? "smoke1" : "smoke2";
		const float pdx = RandomRange(-0.75f, 0);
		const float pdy = RandomRange(-2.0f, -0.5f);
		const float size = RandomRange(0.1f, 0.5f);
		auto puff = EffectParticles->AddNew(px, py, EffectImage(image), pdx, pdy, 0, 0, 0, 0, 0, size,
		                                    RandomRange(0.001f, 0.005f), 0, 0);
		puff->Rotation = static_cast<float>(RandomInt(-30, 30));
		// Smoke follows the fireball by 100 to 300 ms, on top of the caller's delay.
		puff->SetDelay(delayMs + 100 + RandomInt(0, 200));
		puff->SetFade(100, 300, 400, 0.6f, 0.6f);
		puff->SetColorFade(TColor::Create(120, 120, 120), -0.5f, -0.5f, -0.5f);
	}
	// Only the fireball takes dx and the rotation speed; the sparks stay at the point.
	auto fireball = EffectParticles->AddNew(x, y, EffectImage("fireball"), dx, 0, 0, 0, 0, 1, rotationSpeed,
	                                        0.2f * scale, 0.01f, 0, 0);
	fireball->SetFade(0, 200, 200, 1.0f, 1.0f);
	auto sparks = Add(x, y, "sparks1", 0, 0.2f * scale, 0.018f);
	sparks->SetFade(0, 200, 150, 1.0f, 1.0f);
	auto sparks2 = Add(x, y, "sparks2", 0, 0.2f * scale, 0.014f);
	sparks2->SetFade(0, 200, 200, 1.0f, 1.0f);
	if (delayMs > 0)
		for (const auto& particle : {fireball, sparks, sparks2})
			particle->SetDelay(delayMs);
	return sparks2;
}

int CreateSmokeCloudEffect(int x, int y, int kind, int pow, int radius) {
	if (pow) CreatePowEffect(x, y, 0);
	// Drift is measured over 350 ms, so a puff that starts 60 from the centre is about 120 away
	// after moving that long.
	const float ticks = Game->CalcAnimLength(350);
	const bool white = kind == 4;
	const char* first = white ? "smoke1white" : "smoke1";
	const char* second = white ? "smoke2white" : "smoke2";
	const int fadeOut = kind == 2 || kind == 3 ? 500 : 200;
	const auto orange = TColor::Create(255, 125, 58);
	const auto green = TColor::Create(133, 157, 23);
	const auto purple = TColor::Create(203, 109, 255);
	const auto mustard = TColor::Create(150, 130, 25);
	const int puffs = ParticleCount(120);
	for (int i = 0; i < puffs; i++) {
		const TDrift at = DriftOut(x, y, radius, ticks);
		// Below 50 out of 1 to 100 means 49 percent for the second picture.
		const char* image = RandomInt(1, 100) < 50 ? second : first;
		auto puff = Puff(at, image, RandomRange(0.1f, 0.5f), RandomRange(0.002f, 0.006f));
		puff->Rotation = static_cast<float>(RandomInt(-30, 30));
		puff->SetDelay(RandomInt(0, 150));
		puff->SetFade(50, 200, fadeOut, 1.0f, 1.0f);
		switch (kind) {
		case 1: {
			puff->Color = orange;
			// The spore shares its puff's start and drift but draws its own delay, so the two need
			// not appear together.
			auto spore = Puff(at, "spore", RandomRange(0.5f, 1.0f), 0);
			spore->SetDelay(RandomInt(0, 150));
			spore->SetFade(50, 200, 200, 1.0f, 1.0f);
			break;
		}
		case 2:
			puff->Color = green;
			break;
		case 3:
			puff->Color = purple;
			break;
		case 4: {
			auto sparkle = Puff(at, "sparkle", RandomRange(0.5f, 1.0f), 0);
			sparkle->SetDelay(RandomInt(0, 150));
			sparkle->SetFade(100, 200, 200, 1.0f, 1.0f);
			break;
		}
		case 5:
			// Values 1 to 74 give mustard, so about a quarter of the puffs are green.
			puff->Color = RandomInt(1, 100) < 75 ? mustard : green;
			break;
		// Other kinds leave the puffs uncoloured.
		default:
			break;
		}
	}
	// These sparkles draw their own places, in addition to the one that accompanies each white
	// puff.
	if (white) {
		const int sparkles = ParticleCount(60);
		for (int i = 0; i < sparkles; i++) {
			auto sparkle = Puff(DriftOut(x, y, radius, ticks), "sparkle", RandomRange(0.3f, 1.0f), 0);
			sparkle->SetDelay(RandomInt(0, 150));
			sparkle->SetFade(100, 200, 200, 1.0f, 1.0f);
		}
	}
	return 0;
}

int CreatePoisonSmokeEffect(int x, int y) {
	const float ticks = Game->CalcAnimLength(350);
	const auto mustard = TColor::Create(150, 130, 25);
	const auto green = TColor::Create(133, 157, 23);
	const int puffs = ParticleCount(12);
	for (int i = 0; i < puffs; i++) {
		TDrift at = DriftOut(x, y, 50, ticks);
		// A constant pull of 1 per tick on both axes makes the whole cloud move up and left while
		// it spreads.
		at.dx -= 1.0f;
		at.dy -= 1.0f;
		const char* image = RandomInt(1, 100) < 50 ? "smoke2" : "smoke1";
		auto puff = Puff(at, image, RandomRange(0.1f, 0.5f), RandomRange(0.002f, 0.006f));
		puff->Rotation = static_cast<float>(RandomInt(-30, 30));
		puff->SetDelay(RandomInt(0, 150));
		puff->SetFade(50, 200, 200, 1.0f, 1.0f);
		puff->Color = RandomInt(1, 100) < 75 ? mustard : green;
	}
	return 0;
}
