// Two shapes of the duel's and the power-ups' effects: the leech impact's three leeches all narrow as they fly, the
// outer two upside down; and the sparks of the joker shot and of a bow's mask spin either way.

#include "duel/Weapon.h"
#include "effects/PowerupEffects.h"
#include "effects/WeaponImpacts.h"
#include "table/SaveData.h"
#include "tests/effects/EffectsFixture.h"
#include "toolkit/Color.h"

#include <cmath>
#include <memory>

namespace {

class SparksAndLeechesTest : public EffectsTest {
protected:
	// The particles of the main layer that carry the picture, with their spin directions counted.
	static void CountSpins(const std::shared_ptr<TGameImage>& except, int& clockwise, int& counter) {
		clockwise = counter = 0;
		for (const auto& particle : EffectParticles->Items()) {
			if (particle->image == except || !particle->DoRotate) continue;
			(particle->DoRotate > 0 ? clockwise : counter)++;
		}
	}
};

TEST_F(SparksAndLeechesTest, EveryLeechNarrowsAndTheOuterTwoHangUpsideDown) {
	SaveData->showBlood = 1;
	auto weapon = std::make_shared<TWeapon>();
	weapon->ParticleImage = TestImage(80, 128, 0, 1, "LEECH");
	weapon->ParticleImage2 = TestImage(16, 16, 1, 1, "WISP");
	weapon->ParticleImage3 = TestImage(16, 16, 1, 1, "WISP2");
	weapon->ParticleImage4 = TestImage(16, 16, 1, 1, "WISP3");
	for (const int dir : {1, -1}) {
		SCOPED_TRACE(dir);
		EffectParticles->Clear();
		CreateLeechHealthImpactEffect(900, 400, weapon, dir, 0);
		std::vector<std::shared_ptr<TParticle>> leeches;
		for (const auto& particle : EffectParticles->Items())
			if (particle->image == weapon->ParticleImage) leeches.push_back(particle);
		ASSERT_EQ(leeches.size(), 3u);
		std::vector<float> before;
		for (const auto& leech : leeches)
			before.push_back(std::fabs(leech->ScaleX));
		EXPECT_GT(leeches[0]->ScaleX * static_cast<float>(dir), 0) << "facing the way it flies";
		EXPECT_LT(leeches[0]->ScaleY, 0);
		EXPECT_GT(leeches[1]->ScaleY, 0);
		EXPECT_LT(leeches[2]->ScaleY, 0);
		Ticks(100);
		for (size_t i = 0; i < leeches.size(); ++i)
			EXPECT_LT(std::fabs(leeches[i]->ScaleX), before[i]) << i;
	}
}

TEST_F(SparksAndLeechesTest, AMasksSparksSpinBothWays) {
	Game->Particles = 100;
	ImageBank->entries["MASK1"] = TestImage(32, 32, 1, 1, "MASK1");
	CreateCardMaskBurstEffect(900, 500, 10, 1, -2, 1);
	int clockwise = 0, counter = 0;
	CountSpins(ImageBank->Find("mask1", 0), clockwise, counter);
	EXPECT_EQ(clockwise + counter, 50);
	EXPECT_GT(clockwise, 5);
	EXPECT_GT(counter, 5);
}

TEST_F(SparksAndLeechesTest, TheJokerShotsSparksSpinBothWays) {
	Game->Particles = 100;
	for (const char* name : {"GUNSMOKE2", "SPARKS"})
		ImageBank->entries[name] = TestImage(32, 32, 1, 1, name);
	auto shot = std::make_shared<TParticle>();
	shot->x = 900;
	shot->y = 500;
	OnJokerShot(shot);
	int clockwise = 0, counter = 0;
	for (const auto& particle : EffectParticles->Items()) {
		// The shot's sparks are the small white ones thrown from the muzzle.
		if (particle->Color && particle->Color->R == 255 && particle->Color->G == 255 && particle->Color->B == 255 &&
		    particle->DoRotate)
			(particle->DoRotate > 0 ? clockwise : counter)++;
	}
	EXPECT_GT(clockwise, 3);
	EXPECT_GT(counter, 3);
}

} // namespace
