// The blasts: the blood option, a blow without damage, the explosion's returned particle and delays, and what
// still shows with the particle setting at 0.

#include "effects/Blasts.h"

#include "table/SaveData.h"
#include "tests/effects/EffectsFixture.h"

#include <algorithm>

namespace {

class BlastsTest : public EffectsTest {
protected:
	// Looks at the effect layer only, so a picture placed on another layer counts as 0.
	static int Count(const std::string& name) {
		const auto names = Pictures(*EffectParticles);
		return static_cast<int>(std::count(names.begin(), names.end(), name));
	}
};

TEST_F(BlastsTest, TheBloodOptionTurnsEveryBloodSplatIntoAPow) {
	struct Case {
		int blood;
		int noDamage;
		int bloodSplats;
		int pows;
	};
	Game->Particles = 10;
	// A blow with damage gives six splats, as blood or as pows depending on the option. Without
	// damage the option no longer matters and a single pow remains.
	for (const Case& c : {Case{1, 0, 6, 0}, Case{0, 0, 0, 6}, Case{1, 1, 0, 1}, Case{0, 1, 0, 1}}) {
		// Packs the case into one number for the failure message: blood 1 with noDamage 1 reads
		// 11.
		SCOPED_TRACE(c.blood * 10 + c.noDamage);
		SaveData->showBlood = c.blood;
		EffectParticles->Clear();
		CreatePowImpactEffect(600, 500, c.noDamage);
		EXPECT_EQ(Count("BLOOD SPLAT"), c.bloodSplats);
		EXPECT_EQ(Count("BLOOD DROPS"), c.blood && !c.noDamage ? 1 : 0);
		EXPECT_EQ(Count("POW"), c.pows);
		EffectParticles->Clear();
		CreateThrowingKnifeEffect(600, 500, 1, c.noDamage);
		EXPECT_EQ(Count("BLOOD SPLAT") + Count("POW"), 1);
		EXPECT_EQ(Count("BLOOD SPLAT"), c.blood && !c.noDamage ? 1 : 0);
		// The knife is added after its splat, so it is the last item on the layer. Mirrored, it
		// stands 29 to the right of the given point, 600 + 29 = 629.
		EXPECT_FLOAT_EQ(EffectParticles->Items().back()->ScaleX, -1) << "the mirrored knife";
		EXPECT_FLOAT_EQ(EffectParticles->Items().back()->x, 629);
	}
}

TEST_F(BlastsTest, WithNoParticlesOnlyTheCountedPartsVanish) {
	Game->Particles = 0;
	const auto last = CreateExplosionEffect(300, 300, 2.0f, 0, 1.0f, 0);
	EXPECT_EQ(Pictures(*EffectParticles), (std::vector<std::string>{"FIREBALL", "SPARKS1", "SPARKS2"}));
	// The caller gets the particle added last, here SPARKS2, and can go on adjusting it.
	EXPECT_EQ(last, EffectParticles->Items().back());
	EXPECT_EQ(last->Hidden, 0) << "no delay: shown at once";
	EffectParticles->Clear();
	CreateGoopSplatEffect(300, 300);
	EXPECT_EQ(Count("GOOP SPLAT"), 5);
	CreateSmokeCloudEffect(300, 300, 4, 1, 100);
	CreatePoisonSmokeEffect(300, 300);
	// The layer isn't cleared after the goop, so the 11 covers all three effects together.
	EXPECT_EQ(EffectParticles->Count(), 11u) << "the goop and the cloud's pow";
}

TEST_F(BlastsTest, ExplosionSmokeWaitsAndGreysAwayWhileTheFlashIsDelayed) {
	Game->Particles = 100;
	const auto last = CreateExplosionEffect(300, 300, 1.0f, 200, -2, -15);
	const auto items = EffectParticles->Items();
	// At a setting of 100 there are 30 smoke puffs, at indices 0 to 29, followed by the three
	// flash particles that don't depend on the setting.
	ASSERT_EQ(items.size(), 33u);
	for (size_t i = 0; i < 30; i++) {
		EXPECT_GE(items[i]->DelayCounter, Game->CalcAnimLength(300));
		EXPECT_EQ(items[i]->ColorFade, 1);
		// The remainder closes the ring: puff 29 is compared with puff 0 and not with the first
		// flash particle at index 30.
		EXPECT_NE(items[i]->Color, items[(i + 1) % 30]->Color) << "each puff greys its own colour";
	}
	EXPECT_FLOAT_EQ(last->DelayCounter, Game->CalcAnimLength(200));
	EXPECT_FLOAT_EQ(items[30]->dx, -15);
}

TEST_F(BlastsTest, ACloudOfNoRadiusStaysOnItsPoint) {
	Game->Particles = 10;
	CreateSmokeCloudEffect(400, 300, 1, 0, 0);
	// At a setting of 10 the 12 puffs and their 12 spores make 24, and the loop below holds both
	// kinds to the same point.
	ASSERT_EQ(EffectParticles->Count(), 24u) << "12 puffs, each with its spore";
	for (const auto& puff : EffectParticles->Items()) {
		EXPECT_FLOAT_EQ(puff->x, 400);
		EXPECT_FLOAT_EQ(puff->dx, 0);
	}
}

} // namespace
