// The card effects: the gold coin's purse accounting and sound requests, the lock openings by kind, the key toss,
// the pickups, the drop-off and the reveal of a gold prize.

#include "effects/CardEffects.h"

#include "campaign/GameState.h"
#include "effects/RecipeBlocks.h"
#include "table/Card.h"
#include "table/Player.h"
#include "table/SoundTriggers.h"
#include "tests/effects/EffectsFixture.h"
#include "toolkit/Counter.h"
#include "toolkit/Label.h"

#include <algorithm>

namespace {

class CardEffectsTest : public EffectsTest {
protected:
	void SetUp() override {
		EffectsTest::SetUp();
		GameScreen->GoldParticleDelay = std::make_shared<TCounterList>();
		SoundTriggers->ClearSoundTriggers();
	}
	// One tick of the play screen as far as the coins go: the layer moves, the purse counts in what landed.
	void PlayTick() {
		EffectParticles->Move();
		GameScreen->ManageGoldParticles();
	}
	static int Count(const std::vector<std::string>& names, const std::string& name) {
		return static_cast<int>(std::count(names.begin(), names.end(), name));
	}
};

// The purse shows the collected gold less what is still in flight; a coin's sound is asked for when it sets off, its
// chime when it reaches the HUD, and the purse counts its 10 in 20 ms after that.
TEST_F(CardEffectsTest, AGoldCoinHoldsItsGoldInTransitUntilItLands) {
	struct Case {
		int delay;
		int toPurse;
		int leavesAtTick;
	};
	for (const Case& c : {Case{0, 1, 1}, Case{2, 1, 40}, Case{0, 0, 1}}) {
		SCOPED_TRACE(c.delay * 10 + c.toPurse);
		EffectParticles->Clear();
		Player->levelGoldCollected = 10;
		Player->levelGoldInTransit = 0;
		CreateGoldCoinEffect(480, 540, PURSE_X, PURSE_Y, c.delay, c.toPurse);
		ASSERT_EQ(EffectParticles->Count(), 1u);
		EXPECT_EQ(Player->levelGoldInTransit, c.toPurse ? GOLD_COIN_VALUE : 0);
		EXPECT_EQ(GameScreen->GoldParticleDelay->size(), c.toPurse ? 1u : 0u);

		int leftAt = 0, hitAt = 0, countedAt = 0;
		for (int tick = 1; tick <= 300; tick++) {
			SoundTriggers->ClearSoundTriggers();
			PlayTick();
			if (SoundTriggers->TriggerGoldCoin) {
				EXPECT_EQ(leftAt, 0) << "the coin leaves once";
				EXPECT_FLOAT_EQ(SoundTriggers->TriggerGoldCoinPan, -0.5f);
				leftAt = tick;
			}
			if (SoundTriggers->TriggerGoldCoinHitHUD) hitAt = tick;
			if (!countedAt && Player->levelGoldInTransit == 0) countedAt = tick;
		}
		EXPECT_EQ(leftAt, c.leavesAtTick);
		EXPECT_EQ(hitAt, c.leavesAtTick + 60);
		if (c.toPurse) {
			EXPECT_EQ(countedAt, 64);
		}
		EXPECT_EQ(Player->GetReducedGoldValue(), 10);
		EXPECT_EQ(EffectParticles->Count(), 0u) << "coin, glow and sparkles have all faded";
	}
}

// Coins that leave in the same tick add their pans; the sound triggers play the average.
TEST_F(CardEffectsTest, CoinsLeavingTogetherAddTheirPans) {
	CreateGoldCoinEffect(0, 500, PURSE_X, PURSE_Y, 0, 1);
	CreateGoldCoinEffect(1920, 500, PURSE_X, PURSE_Y, 0, 1);
	CreateGoldCoinEffect(1440, 500, PURSE_X, PURSE_Y, 0, 1);
	EffectParticles->Move();
	EXPECT_EQ(SoundTriggers->TriggerGoldCoin, 3);
	EXPECT_FLOAT_EQ(SoundTriggers->TriggerGoldCoinPan, ScreenXToPan(0) + ScreenXToPan(1920) + ScreenXToPan(1440));
	EXPECT_EQ(Player->levelGoldInTransit, 3 * GOLD_COIN_VALUE);
}

TEST_F(CardEffectsTest, EachLockKindOpensWithItsOwnPictures) {
	Game->Particles = 0;
	struct Case {
		int subType;
		std::vector<std::string> cardLayer;
		int shines;
		int fireballs;
	};
	for (const Case& c : {Case{0, {"LOCK CARD"}, 0, 0}, Case{1, {"LOCK1"}, 2, 0}, Case{2, {"BLANK KEY CARD"}, 0, 2},
	                      Case{3, {}, 0, 0}}) {
		SCOPED_TRACE(c.subType);
		CardParticles->Clear();
		EffectParticles->Clear();
		CreateUnlockLockEffect(700, 400, -10, c.subType);
		EXPECT_EQ(Pictures(*CardParticles), c.cardLayer);
		const auto main = Pictures(*EffectParticles);
		EXPECT_EQ(Count(main, "LANTERNCURSORSHINE") + Count(main, "LANTERNCURSORSHINE2"), c.shines);
		EXPECT_EQ(Count(main, "FIREBALL"), c.fireballs);
		EXPECT_EQ(Count(main, "PARTICLERINGWHITE"), c.subType <= 2 ? 1 : 0) << "every opening ends with a ring";
		for (const auto& particle : EffectParticles->Items())
			if (particle->image->name.rfind("LANTERNCURSORSHINE", 0) == 0) {
				EXPECT_EQ(particle->DoOverlayBlend, 1);
			}
	}
}

TEST_F(CardEffectsTest, ATossedKeyFliesTowardsTheMiddleOfTheScreen) {
	const auto key = ImageBank->Find("Sparkle", 0);
	for (const auto& [x, dx] : {std::pair{959, 1.5f}, std::pair{960, -1.5f}, std::pair{1500, -1.5f}}) {
		EffectParticles->Clear();
		CreateKeyTossEffect(key, x, 600);
		const auto particle = EffectParticles->Items().at(0);
		EXPECT_FLOAT_EQ(particle->dx, dx) << x;
		EXPECT_FLOAT_EQ(particle->RotationSpeed, dx > 0 ? 2.0f : -2.0f) << x;
	}
}

// A picked-up shield shows its face with the card's multiplied number riding on it, sparkles and the icon.
TEST_F(CardEffectsTest, APickupFadesItsFaceWithItsNumberAndPopsItsIcon) {
	auto card = std::make_shared<TCard>();
	card->specialType = TCard::SPECIAL_SHIELD;
	card->value = 3;
	CreateShieldPickupEffect(card, 500, 300, 12, 1);
	ASSERT_EQ(Pictures(*CardParticles), std::vector<std::string>{"SHIELDCARD"});
	const auto face = CardParticles->Items().front();
	EXPECT_FLOAT_EQ(face->Rotation, 12);
	ASSERT_TRUE(face->Label);
	EXPECT_EQ(face->Label->Text, "x3");
	const auto main = Pictures(*EffectParticles);
	EXPECT_EQ(main.back(), "DOUBLESHIELD");
	EXPECT_EQ(static_cast<int>(main.size()) - 1, ParticleCount(20)) << "the sparkle cloud";

	CardParticles->Clear();
	EffectParticles->Clear();
	CreateKeyPickupEffect(500, 300, 0, 0);
	EXPECT_EQ(Pictures(*CardParticles), std::vector<std::string>{"BLANK KEY CARD"});
	EXPECT_EQ(EffectParticles->Count(), 0u) << "no cloud, no icon for a key thrown away";
}

// A dropped card stays fully seen for 300 ms, then fades for 500 ms while it falls and turns away from its tilt.
TEST_F(CardEffectsTest, ADroppedCardShowsThenFadesAsItFalls) {
	auto card = std::make_shared<TCard>();
	card->SetImage(ImageBank->Find("ShieldCard", 0));
	card->x = 600;
	card->y = 300;
	card->Rotation = -8;
	CreateCardDropOffEffect(card, 0);
	CreateCardDropOffEffect(card, 1);
	ASSERT_EQ(CardParticles->Count(), 1u);
	ASSERT_EQ(EffectParticles->Count(), 1u);
	const auto particle = CardParticles->Items().front();
	EXPECT_LT(particle->RotationSpeed, 0);
	Ticks(60);
	particle->Draw();
	EXPECT_FLOAT_EQ(std::min(particle->Alpha, 1.0f), 1.0f);
	EXPECT_GT(particle->y, 300);
	ExpectEndsAfter(*CardParticles, 100);
}

// A revealed gold prize grows where its card lay, holds, fades, and only then pays 25 gold with a floating text.
TEST_F(CardEffectsTest, ARevealedPrizeStaysInPlaceAndPaysWhenItHasFaded) {
	Player->levelGoldCollected = 0;
	CreateCardRevealEffect(400, 500, 0, 1000, ImageBank->Find("StoryItem1000large", 0), 0);
	const auto prize = CardParticles->Items().at(0);
	// Its fade starts in the tick its last phase does, and so ends a tick before that phase would.
	Ticks(298);
	EXPECT_EQ(Player->levelGoldCollected, 0);
	EXPECT_FLOAT_EQ(prize->x, 400);
	EXPECT_FLOAT_EQ(prize->y, 500);
	EXPECT_FLOAT_EQ(prize->Rotation, 0);
	EXPECT_NEAR(prize->ScaleX, 1.0f, 0.01f);
	Ticks(1);
	EXPECT_EQ(Player->levelGoldCollected, 25);
	EXPECT_EQ(CardParticles->Count(), 0u);
	ASSERT_EQ(EffectParticles->Count(), 1u);
	EXPECT_EQ(EffectParticles->Items()[0]->Label->Text, "+25 " + GameText->FindString("Gold"));
	EXPECT_NEAR(EffectParticles->Items()[0]->y, 420, 0.5f);
}

} // namespace
