// The particle per tick: its fades, delay, phase chain, callbacks and every way it dies, and the blend it draws in.

#include "effects/Particle.h"

#include "effects/ParticleGenerator.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "tests/support/TestImages.h"
#include "tests/support/World.h"
#include "toolkit/Color.h"

#include <string>
#include <vector>

namespace {

// Drives single particles by hand, one Move call per 5 ms tick, and checks what each tick leaves
// in position, alpha, rotation, phase and layer. The particles are made in a layer private to the
// test, so its count shows whether a death also took the particle out. Times given in milliseconds
// are checked as tick counts, mostly through the tick on which Move first returns 0. Drawing is
// checked through the alpha left on the particle and the calls the recording renderer logged.
class ParticleTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		layer = std::make_shared<TParticleList>();
	}
	// A 20 x 20 centred particle in the middle of the screen.
	std::shared_ptr<TParticle> Make(float fadeMs = 0, int lifeMs = 0) {
		// The last argument, 0, puts the new particle on top of the layer; the 1 is its starting
		// scale, with no change per tick.
		return layer->AddNew(960, 540, TestImage(20, 20, 1), 0, 0, 0, fadeMs, 0, 0, 0, 1, 0, lifeMs, 0);
	}
	// Ticks until the particle dies; the tick it died on, or 0 when it outlived `limit` ticks.
	static int TicksToDeath(TParticle& particle, int limit) {
		// Relies on Move returning 0 on the very tick that kills. Counting starts from the call,
		// so ticks already run must be added by the caller.
		for (int tick = 1; tick <= limit; tick++)
			if (!particle.Move()) return tick;
		return 0;
	}
	// The alpha the particle is drawn with now.
	static float DrawnAlpha(TParticle& particle) {
		// Drawing comes first, so the alpha read is the one this draw used and not one left from
		// an earlier tick.
		particle.Draw();
		return particle.Alpha;
	}
	std::shared_ptr<TParticleList> layer;
};

TEST_F(ParticleTest, WithoutFadeOrLifeAParticleLivesUntilItLeavesTheScreen) {
	auto particle = Make();
	EXPECT_EQ(particle->active, 1);
	EXPECT_EQ(particle->Particles, layer.get());
	EXPECT_EQ(TicksToDeath(*particle, 1000), 0);
	// From 960 at 100 px a tick the particle stands at 1860 after nine ticks and at 1960 after
	// ten.
	particle->dx = 100;
	EXPECT_EQ(TicksToDeath(*particle, 1000), 10) << "x passes 1930 on the tenth tick";
	EXPECT_EQ(particle->active, 0);
	EXPECT_EQ(layer->Count(), 0u);

	auto kept = Make();
	kept->NoOutOfBounds = 1;
	kept->dx = 100;
	EXPECT_EQ(TicksToDeath(*kept, 100), 0);
}

// At 5 ms a tick, 1000 ms are 200 ticks: 100 moves leave alpha at 0.5 and the other 100 end in
// death.
TEST_F(ParticleTest, AFadeFromCreationFallsLinearlyToItsDeath) {
	auto particle = Make(1000);
	EXPECT_EQ(particle->UseAlpha, 1);
	EXPECT_FLOAT_EQ(DrawnAlpha(*particle), 1);
	for (int i = 0; i < 100; i++)
		particle->Move();
	EXPECT_FLOAT_EQ(DrawnAlpha(*particle), 0.5f);
	EXPECT_EQ(TicksToDeath(*particle, 200), 100);
}

// Each row gives the three times, the two alphas, the alpha expected at some ticks and the tick of
// death. In the first row 100 ms in and 400 ms out are 20 and 80 ticks, so tick 99 has one of 80
// left, 0.0125. The third row shows that the fade-in climbs towards sustainAlpha (0.25 halfway to
// 0.5) and that alpha itself applies once it is over.
TEST_F(ParticleTest, SetFadeRunsFadeInSustainAndFadeOut) {
	const struct {
		int fadeIn, sustain, fadeOut;
		float alpha, sustainAlpha;
		std::vector<std::pair<int, float>> alphaAtTick;
		int death;
	} cases[] = {
	    {100, 0, 400, 1, 1, {{10, 0.5f}, {20, 1}, {60, 0.5f}, {99, 0.0125f}}, 100},
	    {0, 300, 200, 0.7f, 1, {{1, 0.7f}, {59, 0.7f}, {60, 0.7f}, {80, 0.35f}}, 100},
	    {100, 0, 0, 1, 0.5f, {{10, 0.25f}, {20, 1}, {500, 1}}, 0},
	    {50, 100, 100, 1, 1, {{5, 0.5f}, {10, 1}, {30, 1}, {40, 0.5f}}, 50},
	};
	for (const auto& c : cases) {
		auto particle = Make();
		particle->SetFade(c.fadeIn, c.sustain, c.fadeOut, c.alpha, c.sustainAlpha);
		// The count runs on across a row's checkpoints, which must therefore be listed in rising
		// order.
		int tick = 0, death = 0;
		for (const auto& [at, expected] : c.alphaAtTick) {
			for (; tick < at; tick++)
				ASSERT_EQ(particle->Move(), 1) << "died early, tick " << tick + 1;
			EXPECT_NEAR(DrawnAlpha(*particle), expected, 1e-4)
			    << c.fadeIn << "/" << c.sustain << "/" << c.fadeOut << " at tick " << at;
		}
		// A death of 0 marks a row without a fade-out, whose particle just lives on.
		if (c.death) {
			death = tick + TicksToDeath(*particle, 1000);
			EXPECT_EQ(death, c.death) << c.fadeIn << "/" << c.sustain << "/" << c.fadeOut;
		}
	}
}

TEST_F(ParticleTest, ADelayHidesAndHoldsTheParticleThenStartsItsChain) {
	auto particle = Make();
	particle->dx = 1;
	auto phase = particle->AddPhase(1000);
	phase->dx = 2;
	particle->StartPhases();
	// 50 ms are ten ticks. The chain was started before the delay was set, yet it must wait as
	// well, so nine ticks leave x at 960. The tenth adds the phase's 2 and not the particle's own
	// 1.
	particle->SetDelay(50);
	int finished = 0;
	particle->DelayFinished = [&finished](const std::shared_ptr<TParticle>&) { return ++finished; };
	for (int i = 0; i < 9; i++) {
		particle->Move();
		EXPECT_EQ(particle->Draw(), 0);
	}
	EXPECT_EQ(particle->x, 960);
	EXPECT_EQ(finished, 0);
	particle->Move();
	EXPECT_EQ(particle->Hidden, 0);
	EXPECT_EQ(particle->x, 962) << "the delay's last tick moves it under its first phase";
	EXPECT_EQ(finished, 1);
	particle->Move();
	EXPECT_EQ(finished, 1);
}

TEST_F(ParticleTest, APhaseChainRunsFrontToBackAndItsEndKills) {
	auto particle = Make(1000);
	std::vector<std::string> ended;
	// Records the phase's name and the x at which it ended, so the strings prove both the order
	// and that a phase's callback runs before the next phase moves the particle.
	const auto mark = [&ended](const char* name) {
		return [&ended, name](const std::shared_ptr<TParticle>& p) {
			ended.push_back(std::string(name) + "@" + std::to_string(static_cast<int>(p->x)));
			return 0;
		};
	};
	auto first = particle->AddPhase(0);
	first->dx = 1;
	first->UserFunction = mark("first");
	auto second = particle->AddPhase(50);
	second->dx = 3;
	second->DoScale = 1;
	second->Scale = 2;
	second->Alpha = 0.5f;
	second->UserFunction = mark("second");
	auto third = particle->AddPhase(25);
	third->Hidden = 1;
	third->dx = 2;
	third->SetCoords = 1;
	third->SetX = 100;
	third->SetAngle = 1;
	third->Angle = 45;
	third->UserFunction = mark("third");
	particle->StartPhases();
	EXPECT_EQ(particle->FadeCounter, 0) << "the first phase's fade replaces the particle's";

	particle->Move();
	EXPECT_EQ(particle->CurrentPhase, second) << "a 0 ms phase ends on its first tick";
	// The first phase ends at 960 without having moved the particle, and the second adds its 3
	// within the same tick.
	EXPECT_EQ(particle->x, 963);
	EXPECT_EQ(particle->ScaleX, 2);
	EXPECT_EQ(particle->Alpha, 0.5f);
	for (int i = 0; i < 10; i++)
		particle->Move();
	EXPECT_EQ(particle->CurrentPhase, third);
	EXPECT_EQ(particle->Rotation, 45);
	// Ten moves of 3 bring the second phase to 990. The eleventh tick ends it, places the particle
	// at 100 and adds the third phase's 2.
	EXPECT_EQ(particle->x, 102) << "placed, then moved in the same tick";
	EXPECT_EQ(particle->Draw(), 0) << "a hidden phase is not drawn";
	EXPECT_EQ(particle->CurrentPhaseIndex, 2);
	// Four more moves reach 110, and the fifth tick finds the 25 ms used up, ends the last phase
	// and kills.
	EXPECT_EQ(TicksToDeath(*particle, 100), 5);
	EXPECT_EQ(ended, (std::vector<std::string>{"first@960", "second@990", "third@110"}));
}

TEST_F(ParticleTest, DestinationsCountInTheDirectionOfTravel) {
	auto particle = Make();
	particle->DestX = 1000;
	particle->DestY = 500;
	particle->dx = 20;
	particle->dy = -10;
	// Both axes must have arrived. x reaches 1000 on tick 2, but y needs four ticks from 540 to
	// 500; x has run on to 1040 by then, still counts as arrived, and is set back to 1000 by
	// StopAtDestination.
	particle->KillOnDestinationReached = 1;
	int reached = 0;
	particle->DestinationReached = [&reached](const std::shared_ptr<TParticle>& p) {
		p->StopAtDestination();
		return ++reached;
	};
	EXPECT_EQ(TicksToDeath(*particle, 10), 4);
	EXPECT_EQ(reached, 1);
	EXPECT_EQ(particle->x, 1000);
	EXPECT_EQ(particle->dx, 0);

	// Standing to the right of its destination with no speed, a particle never arrives on x.
	auto still = Make();
	still->DestX = 900;
	still->DestY = 600;
	still->KillOnDestinationReached = 1;
	EXPECT_EQ(TicksToDeath(*still, 50), 0);
	// Standing exactly on both coordinates counts as arrival even without speed, so the first tick
	// kills.
	still->DestY = 540;
	still->x = 900;
	EXPECT_EQ(TicksToDeath(*still, 50), 1);
}

TEST_F(ParticleTest, ScaleZeroAndTheEndOfLifeKillAndEndThePhase) {
	int phaseEnds = 0;
	const auto count = [&phaseEnds](const std::shared_ptr<TParticle>&) { return ++phaseEnds; };

	auto shrinking = layer->AddNew(960, 540, TestImage(20, 20, 1), 0, 0, 0, 0, 0, 0, 0, 0.5f, -0.125f, 5000, 0);
	shrinking->AddPhase(10000)->UserFunction = count;
	shrinking->StartPhases();
	// The scale falls from 0.5 by 0.125 a tick and reaches 0 on the fourth, long before the 5000
	// ms life or the phase is over. The running phase's callback still fires.
	EXPECT_EQ(TicksToDeath(*shrinking, 100), 4);
	EXPECT_EQ(phaseEnds, 1);

	auto mortal = Make(0, 100);
	mortal->AddPhase(10000)->UserFunction = count;
	mortal->StartPhases();
	EXPECT_EQ(TicksToDeath(*mortal, 100), 20);
	EXPECT_EQ(phaseEnds, 2);

	auto spinner = Make();
	spinner->DoRotate = -1;
	spinner->RotationSpeed = 3;
	spinner->Rotation = 1;
	spinner->Move();
	// 1 - 3 gives -2, which is wrapped to 358.
	EXPECT_FLOAT_EQ(spinner->Rotation, 358);
}

// A fade and a life that end in the same tick, or a kill from a callback followed by the layer's own, run the kill
// and its callback once.
TEST_F(ParticleTest, AParticleIsKilledOnce) {
	auto particle = Make(100, 100);
	auto attached = Make();
	particle->AttachedParticle = attached;
	// The data object is held by type: asking for another type gives null, and the kill empties
	// it.
	particle->DataObject = std::make_shared<TColor>();
	EXPECT_TRUE(particle->GetDataObject<TColor>());
	EXPECT_FALSE(particle->GetDataObject<TParticle>());
	int kills = 0;
	// Calling Kill again from inside the kill callback must not start a second kill, or the
	// callback would recurse.
	particle->UserKill = [&kills](const std::shared_ptr<TParticle>& p) {
		p->Kill();
		return ++kills;
	};
	EXPECT_EQ(TicksToDeath(*particle, 100), 20);
	EXPECT_EQ(kills, 1);
	EXPECT_EQ(particle->Kill(), 0);
	EXPECT_EQ(kills, 1);
	EXPECT_EQ(attached->active, 0) << "the attached particle goes with it";
	EXPECT_FALSE(particle->DataObject.has_value());
	EXPECT_EQ(particle->Particles, nullptr);
	EXPECT_EQ(layer->Count(), 0u);
	EXPECT_EQ(particle->Move(), 0);
}

TEST_F(ParticleTest, AColourFadeWritesTheRunningColourIntoItsColour) {
	auto particle = Make();
	auto color = TColor::Create(100, 100, 100);
	particle->SetColorFade(color, 10.5f, -20, 0);
	particle->Move();
	particle->Move();
	EXPECT_EQ(particle->Color, color);
	// The fractions add up between ticks: 100 + 2 * 10.5 is 121, where dropping them each tick
	// would give 120. The result lands in the caller's own colour object, so others sharing that
	// object see it change.
	EXPECT_EQ(color->R, 121);
	EXPECT_EQ(color->G, 60);
	EXPECT_EQ(color->B, 100);
}

TEST_F(ParticleTest, BlendFlagsChooseTheBlendAndAlphaBlendingReturns) {
	const struct {
		int light, overlay, blend;
	} cases[] = {
	    {0, 0, plat::ALPHABLEND}, {1, 0, plat::LIGHTBLEND}, {0, 1, plat::MUL2XBLEND}, {1, 1, plat::MUL2XBLEND}};
	// With both flags set, overlay wins over light. Alpha blending must be back after each draw,
	// or the next thing drawn would inherit this particle's blend.
	for (const auto& c : cases) {
		plat::CurrentRecording()->ClearCalls();
		auto particle = Make();
		particle->DoLightBlend = c.light;
		particle->DoOverlayBlend = c.overlay;
		EXPECT_EQ(particle->Draw(), 1);
		ASSERT_EQ(plat::CurrentRecording()->Calls().size(), 1u);
		EXPECT_EQ(plat::CurrentRecording()->Calls()[0].call.state.blend, c.blend);
		EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
	}
	auto drawnByHand = Make();
	int userDraws = 0;
	// A UserDraw callback replaces the particle's own drawing, so the renderer records nothing.
	drawnByHand->UserDraw = [&userDraws](const std::shared_ptr<TParticle>&) { return ++userDraws; };
	plat::CurrentRecording()->ClearCalls();
	drawnByHand->Draw();
	EXPECT_EQ(userDraws, 1);
	EXPECT_TRUE(plat::CurrentRecording()->Calls().empty());
}

TEST_F(ParticleTest, ACarriedEmitterEmitsEveryIntervalUntilItsQuantityIsUsed) {
	auto particle = Make();
	particle->NoOutOfBounds = 1;
	int emissions = 0;
	// Three emissions, 50 ms apart. The first is made on creation; the particle's own moves drive
	// the other two, and the rest of the 100 ticks add none.
	particle->ParticleGenerator = TParticleGenerator::Create(
	    0, 0, 3, 50, [&emissions](TParticleGenerator&) { return ++emissions; }, 0, 0, 1);
	EXPECT_EQ(emissions, 1);
	for (int i = 0; i < 100; i++)
		particle->Move();
	EXPECT_EQ(emissions, 3);
	EXPECT_EQ(particle->ParticleGenerator->Active, 0);
	EXPECT_EQ(particle->ParticleGenerator->Manage(), -1);

	TParticleGeneratorList list;
	list.Add(0, 0, 1, 50, [&emissions](TParticleGenerator&) { return ++emissions; });
	EXPECT_TRUE(list.Generators.empty()) << "a single emission is made at once and not kept";
	// One emission comes at once and the second within the ten ticks, taking the total from 4 to
	// 6; the used-up generator then leaves the list.
	list.Add(0, 0, 2, 50, [&emissions](TParticleGenerator&) { return ++emissions; });
	for (int i = 0; i < 10; i++)
		list.Manage();
	EXPECT_EQ(emissions, 6);
	EXPECT_TRUE(list.Generators.empty());
}

} // namespace
