// The shared pieces of the recipes: burst sizes under the particle setting, the sparkle tint, the cloud's spread,
// the ring bursts' layers and colours, and the phase presets' timing.

#include "effects/RecipeBlocks.h"

#include "duel/Weapon.h"

#include "tests/effects/EffectsFixture.h"
#include "toolkit/Color.h"

#include <cmath>

namespace {

// Runs the shared effect recipes in the started game and inspects the particles they leave in the
// global layers. Most tests set Game->Particles first, because burst counts are a percentage of
// the requested size, and then read counts, colours and positions straight after the call. The
// phase presets are only read back, while the chaos cloud is ticked to watch what it spawns.
class RecipeBlocksTest : public EffectsTest {};

TEST_F(RecipeBlocksTest, BurstsScaleWithTheParticleSettingButRingsAlwaysShow) {
	struct Case {
		int setting;
		int burstOf30;
		int whiteRing;
	};
	// The white ring burst is one ring plus bursts of 30 and 100: at 80% that makes 1 + 24 + 80,
	// and at 0 the ring alone remains.
	for (const Case& c : {Case{100, 30, 1 + 30 + 100}, Case{80, 24, 1 + 24 + 80}, Case{0, 0, 1}}) {
		SCOPED_TRACE(c.setting);
		Game->Particles = c.setting;
		EffectParticles->Clear();
		CreateSparkleBurst(300.7f, 200.2f, 30, 1.0f, nullptr);
		EXPECT_EQ(EffectParticles->Count(), static_cast<size_t>(c.burstOf30)) << "a null layer is the main one";
		for (const auto& sparkle : EffectParticles->Items()) {
			EXPECT_EQ(sparkle->Color->R, 86);
			EXPECT_EQ(sparkle->Color->G, 237);
			EXPECT_EQ(sparkle->Color->B, 255);
			// The start position loses its fraction, 300.7 becoming 300.
			EXPECT_FLOAT_EQ(sparkle->x, 300);
			EXPECT_LE(sparkle->dy, 0) << "thrown upward";
		}
		EffectParticles->Clear();
		CreateWhiteRingBurst(500, 500);
		EXPECT_EQ(EffectParticles->Count(), static_cast<size_t>(c.whiteRing));
	}
}

TEST_F(RecipeBlocksTest, ACloudScattersWithinItsWholeRadius) {
	Game->Particles = 100;
	CreateSparkleCloud(1000, 500, 40.7f, 400);
	ASSERT_EQ(EffectParticles->Count(), 400u);
	float widest = 0;
	for (const auto& sparkle : EffectParticles->Items()) {
		// Measures the larger offset on either axis, not the distance. The radius 40.7 is cut to
		// 40, and 400 sparkles from a fixed seed are enough for one to land right on that edge.
		widest = std::max({widest, std::fabs(sparkle->x - 1000), std::fabs(sparkle->y - 500)});
		EXPECT_EQ(sparkle->Color->R, 255);
		EXPECT_GE(sparkle->Color->G, 150);
		EXPECT_FLOAT_EQ(sparkle->InitialAlpha, 0.7f);
	}
	EXPECT_EQ(widest, 40);
}

TEST_F(RecipeBlocksTest, RingBurstsPickTheirLayerAndColours) {
	Game->Particles = 10;
	CreateGoalCompleteEffect(100, 100, 1);
	EXPECT_EQ(TopParticles->Count(), 11u);
	EXPECT_EQ(EffectParticles->Count(), 0u);
	CreateMapNodeUnlockEffect(HUDParticles, 100, 100);
	// At 10% the burst of 30 makes three particles, indexes 0 to 2, so the ring drawn over them is
	// index 3.
	EXPECT_EQ(Pictures(*HUDParticles)[3], "PARTICLERINGORANGE") << "after its burst of 3";

	CreateColourRingBurst(400, 400, 1);
	const auto items = EffectParticles->Items();
	ASSERT_EQ(items.size(), 11u);
	EXPECT_EQ(items[0]->Color->G, 150);
	EXPECT_EQ(items[1]->Color->R, 200);
	EXPECT_EQ(items[1]->Color->G, 100);
	// Compares the pointers, so the sparkles must hold the very same colour object.
	EXPECT_EQ(items[1]->Color, items[10]->Color) << "one tint shared by the sparkles";

	EffectParticles->Clear();
	// While the duel layout is being refreshed the recipe makes nothing, not even the ring.
	GameScreen->duelModeRefreshingLayout = 1;
	CreateColourRingBurst(400, 400, 1);
	EXPECT_EQ(EffectParticles->Count(), 0u);
	GameScreen->duelModeRefreshingLayout = 0;
}

// A shrink-in of 250 ms fades in over 62 ms and holds 187 ms; a throw-in with no sideways speed turns
// counter-clockwise.
TEST_F(RecipeBlocksTest, PhasePresetsDropTheirFractionsAndTurnByDirection) {
	auto particle = EffectParticles->AddNew(0, 0, ParticleImages[0], 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
	// A quarter and three quarters of 250 are 62.5 and 187.5; both are cut, so together they fall
	// 1 ms short of the phase.
	auto shrink = AddPhaseShrinkIn(particle, 250);
	EXPECT_FLOAT_EQ(shrink->FadeInMS, 62);
	EXPECT_FLOAT_EQ(shrink->FadeSustainMS, 187);
	EXPECT_FLOAT_EQ(AddPhaseThrowIn(particle, 500, 0, -3)->DoRotate, -1);
	EXPECT_FLOAT_EQ(AddPhaseThrowIn(particle, 500, 0.5f, -3)->DoRotate, 1);
	EXPECT_FLOAT_EQ(AddPhaseRiseAndFadeOut(particle, 1500)->FadeMS, 375);
}

// The cloud throws its wisps outwards while it has not begun to fade; a wisp of scale 0 is unseen but lives its
// 350 ms all the same.
TEST_F(RecipeBlocksTest, AChaosCloudThrowsWispsUntilItFades) {
	Game->Particles = 100;
	auto weapon = std::make_shared<TWeapon>();
	weapon->ParticleImage4 = ParticleImages[1];
	auto cloud = EffectParticles->AddNew(800, 500, ParticleImages[4], 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
	// A UserMove callback is handed just the particle, so the weapon travels with the cloud as its
	// data object.
	cloud->DataObject = weapon;
	cloud->UserMove = SpawnChaosWisp;
	cloud->SetFade(0, 200, 100, 1.0f, 1.0f);
	// Moves the cloud alone, for the 40 ticks of its 200 ms sustain, so the wisps still stand
	// where they were spawned.
	for (int tick = 0; tick < 40; ++tick)
		cloud->Move();
	const auto wisps = EffectParticles->Items();
	ASSERT_GT(wisps.size(), 10u);
	ASSERT_LT(wisps.size(), 41u);
	// Index 0 is the cloud itself.
	for (size_t i = 1; i < wisps.size(); ++i) {
		const float ox = wisps[i]->x - 800, oy = wisps[i]->y - 500;
		const float distance = std::sqrt(ox * ox + oy * oy);
		EXPECT_GE(distance, 48);
		EXPECT_LE(distance, 152);
		// A positive product of speed and offset from the centre means moving away from it; the
		// small margin lets a speed of zero pass.
		EXPECT_GT(wisps[i]->dx * ox + wisps[i]->dy * oy, -1e-3f) << "flies outwards";
		EXPECT_TRUE(wisps[i]->ScaleX == 0 || wisps[i]->ScaleX == 1);
	}
	const auto first = wisps[1];
	EffectParticles->Clear();
	// Only this wisp goes back into the emptied layer, so the count follows its life alone: 69
	// ticks are 345 of its 350 ms.
	EffectParticles->AddLast(first);
	Ticks(69);
	EXPECT_EQ(EffectParticles->Count(), 1u);
	for (int tick = 0; tick < 200; ++tick)
		cloud->Move();
	EXPECT_LE(EffectParticles->Count(), 1u) << "no wisps once the cloud fades";
}

} // namespace
