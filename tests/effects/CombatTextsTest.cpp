// The floating texts: their layers and colours, the damage number's plain decimal, the delayed pop-in, and the
// caller's colour object, which the text only reads and which outlives it.

#include "effects/CombatTexts.h"

#include "tests/effects/EffectsFixture.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

namespace {

class CombatTextsTest : public EffectsTest {};

TEST_F(CombatTextsTest, TextsGoToTheirLayersInTheirColours) {
	CreateDamageNumberParticle(100, 200, 0, 1.0f, 0, 0);
	CreateDamageNumberParticle(100, 200, -5, 2.0f, 1, 0);
	CreateHealTextParticle(100, 200, "+7");
	CreateRisingTextParticleMedium(100.9f, 200, "+10 Gold");
	CreateTextParticle(100, 200, "Lucky");
	const auto hud = HUDParticles->Items();
	ASSERT_EQ(hud.size(), 3u);
	EXPECT_EQ(hud[0]->Label->Text, "0");
	EXPECT_EQ(hud[0]->Label->Color->R, 240);
	EXPECT_EQ(hud[1]->Label->Text, "-5");
	EXPECT_EQ(hud[1]->Label->Color->G, 250);
	EXPECT_FLOAT_EQ(hud[1]->ScaleX, 2.0f);
	EXPECT_EQ(hud[2]->Label->Color->G, 240);
	const auto main = EffectParticles->Items();
	ASSERT_EQ(main.size(), 2u);
	EXPECT_FLOAT_EQ(main[0]->x, 100);
	EXPECT_FLOAT_EQ(main[0]->dy, -0.25f);
	EXPECT_EQ(main[1]->Label->Text, "Lucky");
	// A damage number is shown 750 ms and fades 500 ms; a gold text 1000 ms and 250 ms.
	ExpectEndsAfter(*HUDParticles, 250);
	EXPECT_EQ(EffectParticles->Count(), 0u);
}

// The pop-in waits unseen and still for its delay, then shows 20 px higher, large, and settles to full size.
TEST_F(CombatTextsTest, ADelayedPopInShowsHigherAfterItsDelay) {
	const auto colour = TColor::Create(10, 20, 30);
	CreateCombatTextParticle(500, 400, "Overkill!", colour, 1, 100);
	auto text = HUDParticles->Items().at(0);
	EXPECT_FLOAT_EQ(text->y, 380);
	EXPECT_FLOAT_EQ(text->Label->Y, 380);
	Ticks(19);
	EXPECT_EQ(text->Hidden, 1);
	EXPECT_FLOAT_EQ(text->y, 380);
	// The tick the delay ends also runs the first tick of the chain.
	Ticks(1);
	EXPECT_EQ(text->Hidden, 0);
	EXPECT_NEAR(text->ScaleX, 1.5f, 0.02f);
	Ticks(48);
	EXPECT_NEAR(text->ScaleX, 1.0f, 0.011f);
	EXPECT_FLOAT_EQ(text->y, 380);
	ExpectEndsAfter(*HUDParticles, 200);
	EXPECT_EQ(colour->R, 10);
	EXPECT_EQ(colour->B, 30);
	text = nullptr;
	EXPECT_EQ(colour.use_count(), 1) << "the text let go of the caller's colour";
}

// The caller keeps its colour for more texts; killing one text leaves the colour to the others.
TEST_F(CombatTextsTest, ASharedColourOutlivesEachText) {
	auto colour = TColor::Create(200, 100, 0);
	CreateCombatTextParticle(500, 400, "Resist", colour, 0, 0);
	CreateCombatTextParticle(600, 400, "Stun", colour, 0, 0);
	HUDParticles->Items()[0]->Kill();
	ASSERT_EQ(HUDParticles->Count(), 1u);
	EXPECT_EQ(HUDParticles->Items()[0]->Label->Color, colour);
	HUDParticles->Items()[0]->Draw();
	HUDParticles->Clear();
	EXPECT_EQ(colour->G, 100);
}

} // namespace
