// The particle layers: drawing order within a layer and across the five global layers, the passes that move and
// animate, kills and additions made while a pass runs, the fade of a whole layer and the burst-size setting.

#include "effects/ParticleList.h"

#include "effects/Particle.h"
#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "tests/support/TestImages.h"
#include "tests/support/World.h"

#include <vector>

namespace {

class ParticleListTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		layer = std::make_shared<TParticleList>();
		plat::ResetDrawState();
	}
	std::shared_ptr<TParticle> Add(TParticleList& list, const std::shared_ptr<TGameImage>& image, int first = 0,
	                               int lifeMs = 0) {
		return list.AddNew(960, 540, image, 0, 0, 0, 0, 0, 0, 0, 1, 0, lifeMs, first);
	}
	std::shared_ptr<TParticle> Add(int first = 0, int lifeMs = 0) {
		return Add(*layer, TestImage(8, 8, 1), first, lifeMs);
	}
	static std::vector<uint64_t> DrawnImages() {
		std::vector<uint64_t> ids;
		for (const auto& call : plat::CurrentRecording()->Calls())
			ids.push_back(call.call.imageId);
		return ids;
	}
	static uint64_t Id(const std::shared_ptr<TParticle>& particle) { return particle->image->image->id; }
	std::shared_ptr<TParticleList> layer;
};

TEST_F(ParticleListTest, ParticlesAddedFirstAreDrawnUnderTheOthers) {
	auto middle = Add();
	auto top = Add();
	auto bottom = Add(1);
	layer->Draw();
	EXPECT_EQ(DrawnImages(), (std::vector<uint64_t>{Id(bottom), Id(middle), Id(top)}));
	EXPECT_EQ(layer->Count(), 3u);
}

TEST_F(ParticleListTest, ManageAnimatesAfterTheDelayAndKillsAtTheAnimationsEnd) {
	const auto animated = [&](int delayMs) {
		auto particle = Add(*layer, TestImage(8, 8, 1, 4));
		particle->SetupAnim(4, 100, 1, 0, 0, 0, 0);
		particle->KillAfterAnim = 1;
		particle->SetDelay(delayMs);
		return particle;
	};
	auto now = animated(0), later = animated(50);
	std::vector<int> deaths(2, 0);
	for (int tick = 1; tick <= 40; tick++) {
		layer->Manage();
		if (!deaths[0] && !now->active) deaths[0] = tick;
		if (!deaths[1] && !later->active) deaths[1] = tick;
		if (tick == 9) {
			EXPECT_EQ(later->AnimCounter, 0) << "the animation waits for the delay";
		}
	}
	EXPECT_EQ(deaths, (std::vector<int>{20, 29}));

	// Moved only, the frames stand still and the animation never kills.
	auto moved = animated(0);
	for (int tick = 1; tick <= 40; tick++)
		layer->Move();
	EXPECT_EQ(moved->active, 1);
	EXPECT_EQ(moved->frame, 0);
	layer->Animate();
	EXPECT_EQ(moved->AnimCounter, 1);
}

TEST_F(ParticleListTest, FadeAllEndsEveryParticleAfterItsTime) {
	auto longLived = Add(0, 10000);
	auto fadingIn = Add();
	fadingIn->SetFade(100, 0, 0, 1, 1);
	layer->FadeAll(300);
	int tick = 0;
	while (layer->Count() == 2 && tick < 1000) {
		layer->Move();
		tick++;
	}
	EXPECT_EQ(tick, 60);
	EXPECT_EQ(longLived->active, 0);
	EXPECT_EQ(fadingIn->active, 1) << "a fade-in runs to its end first";
}

// Kills and new particles made by callbacks during a pass: a killed particle not yet reached is skipped, a new one
// joins the layer, and emptying the layer from inside a pass leaves nothing behind.
TEST_F(ParticleListTest, APassSurvivesCallbacksThatChangeTheLayer) {
	auto first = Add(0, 5);
	auto second = Add();
	first->AttachedParticle = second;
	int secondMoves = 0;
	second->UserMove = [&secondMoves](const std::shared_ptr<TParticle>&) { return ++secondMoves; };
	std::shared_ptr<TParticle> spawned;
	first->UserKill = [&](const std::shared_ptr<TParticle>&) {
		spawned = Add();
		return 0;
	};
	layer->Move();
	EXPECT_EQ(secondMoves, 0);
	EXPECT_EQ(second->active, 0);
	EXPECT_EQ(layer->Items(), (std::vector<std::shared_ptr<TParticle>>{spawned}));

	auto clearing = Add();
	clearing->UserMove = [this](const std::shared_ptr<TParticle>&) {
		layer->Clear();
		return 0;
	};
	auto after = Add();
	layer->Move();
	EXPECT_EQ(layer->Count(), 0u);
	EXPECT_EQ(after->x, 960) << "a particle dropped by the clear is not moved";
	EXPECT_EQ(after->Particles, nullptr);
	EXPECT_EQ(after->Kill(), 1) << "killing a dropped particle touches no layer";
}

// The layer may hold the only reference to its particles: one that kills itself and a later one from its callback
// finishes its step unharmed (the sanitizer build sees any use after free), the pass skips the later one, and both
// are freed once the pass is over, as are particles killed by their phase's end and by their animation's end.
TEST_F(ParticleListTest, ParticlesKilledDuringAPassAreFreedWhenItEnds) {
	std::weak_ptr<TParticle> killer = Add(), victim = Add(), animated = Add(), phased = Add();
	int victimMoves = 0;
	victim.lock()->UserMove = [&victimMoves](const std::shared_ptr<TParticle>&) { return ++victimMoves; };
	killer.lock()->UserMove = [&victim](const std::shared_ptr<TParticle>& self) {
		self->Kill();
		if (auto other = victim.lock()) other->Kill();
		return 0;
	};
	killer.lock()->DestinationReached = [](const std::shared_ptr<TParticle>& self) { return self->Kill(); };
	animated.lock()->SetupAnim(2, 10, 0, 0, 0, 0, 0);
	animated.lock()->KillAfterAnim = 1;
	phased.lock()->AddPhase(10)->UserFunction = [](const std::shared_ptr<TParticle>& self) { return self->Kill(); };
	phased.lock()->StartPhases();
	for (int tick = 0; tick < 5; ++tick)
		layer->Manage();
	EXPECT_EQ(victimMoves, 0);
	EXPECT_TRUE(killer.expired());
	EXPECT_TRUE(victim.expired());
	EXPECT_TRUE(animated.expired());
	EXPECT_TRUE(phased.expired());
	EXPECT_EQ(layer->Count(), 0u);
}

TEST_F(ParticleListTest, LayerWideSettingsReachEveryParticle) {
	auto a = Add(), b = Add();
	b->x = 100;
	layer->SetUseAlpha(0);
	layer->SetBaseScale(2, 3);
	EXPECT_EQ(a->UseAlpha + b->UseAlpha, 0);
	EXPECT_EQ(b->BaseScaleY, 3);

	layer->EnableUpdateOriginalCoords();
	b->dx = 10;
	layer->Move();
	EXPECT_EQ(b->x, 100) << "moves go to the reference coordinates";
	EXPECT_EQ(b->ox, 110);
	layer->ProcessScale(0.5f, 0.5f, 20, 30);
	EXPECT_EQ(b->x, 75);
	EXPECT_EQ(b->y, 300);
	EXPECT_EQ(b->BaseScaleX, 0.5f);
	layer->AddOffsets(5, -5);
	EXPECT_EQ(b->x, 80);
	layer->ScaleCoords();
	EXPECT_EQ(b->x, 55);
}

TEST_F(ParticleListTest, BurstsScaleWithTheParticleSetting) {
	const struct {
		int setting, burst, made;
	} cases[] = {{0, 30, 0}, {100, 30, 30}, {80, 30, 24}, {80, 100, 80}, {50, 5, 2}};
	for (const auto& c : cases) {
		Game->Particles = c.setting;
		EXPECT_EQ(ParticleCount(c.burst), c.made) << c.burst << " at " << c.setting << "%";
	}
}

} // namespace
