// The play screen's effects: the level-end stars and words by the hand's stars, their sound and timing, the combo
// banner, the cash-in glows and the hand's one announcement.

#include "effects/ScreenEffects.h"

#include "effects/CardEffects.h"
#include "tests/effects/EffectsFixture.h"
#include "table/Level.h"

#include <algorithm>

namespace {

class ScreenEffectsTest : public EffectsTest {};

TEST_F(ScreenEffectsTest, TheLevelEndShowsItsStarsWordAndSoundByTheStarCount) {
	struct Case {
		int stars;
		int duel;
		const char* sound;
		std::vector<std::string> pictures;
		int totalMs;
	};
	const Case cases[] = {
	    {3, 0, "LevelEnd_3Stars", {"GOLDSTARMEDIUM", "GOLDSTARMEDIUM", "GOLDSTARBIG", "PERFECT"}, 2800},
	    {3, 1, "LevelEnd_3Stars", {"GOLDSTARMEDIUM", "GOLDSTARMEDIUM", "GOLDSTARBIG", "VICTORY"}, 2800},
	    {2, 1, "LevelEnd_2Stars", {"SILVERSTARMEDIUM", "SILVERSTARMEDIUM", "GREAT"}, 2800},
	    {1, 0, "LevelEnd_1Star", {"BRONZESTARMEDIUM", "GOOD"}, 2550},
	    {0, 0, "LevelEnd_0Stars", {"NOSTARS"}, 2000},
	    {0, 1, "LevelEnd_0Stars", {"DEFEATED"}, 2000},
	    {4, 1, "LevelEnd_0Stars", {"DEFEATED"}, 2000},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.stars) + (c.duel ? " duel" : ""));
		EffectParticles->Clear();
		TakePlayed();
		GameScreen->duelMode = c.duel;
		CreateLevelEndStarsEffect(c.stars);
		EXPECT_EQ(TakePlayed(), std::multiset<std::string>{c.sound});
		EXPECT_EQ(Pictures(*EffectParticles), c.pictures);
		const int ticks = static_cast<int>(Game->CalcAnimLength(c.totalMs));
		// The closing fades start in the tick their phase does and end a tick before the phase would.
		Ticks(ticks - 2);
		EXPECT_EQ(EffectParticles->Count(), c.pictures.size()) << "all of the effect is still there";
		Ticks(1);
		EXPECT_EQ(EffectParticles->Count(), 0u) << "and all of it ends together";
	}
	GameScreen->duelMode = 0;
}

// The left star is thrown at once, the right one 250 ms later and the word 750 ms after the first star; each
// landing thuds, and the stars come to rest upright just above their marks.
TEST_F(ScreenEffectsTest, TwoStarsLandOneAfterTheOtherAboveTheirMarks) {
	CreateLevelEndTwoStarsEffect();
	TakePlayed();
	const auto items = EffectParticles->Items();
	const auto left = items[0], right = items[1], word = items[2];
	Ticks(1);
	EXPECT_EQ(left->Hidden, 0);
	EXPECT_EQ(right->Hidden, 1);
	Ticks(48);
	EXPECT_EQ(right->Hidden, 1);
	Ticks(1);
	EXPECT_EQ(right->Hidden, 0);
	EXPECT_EQ(word->Hidden, 1);
	Ticks(49);
	EXPECT_TRUE(TakePlayed().empty());
	Ticks(1);
	EXPECT_EQ(TakePlayed(), std::multiset<std::string>{"doof"}) << "the left star lands after 500 ms";
	EXPECT_NEAR(left->x, 862, 5);
	EXPECT_LT(left->y, 529);
	EXPECT_GT(left->y, 505);
	EXPECT_FLOAT_EQ(left->Rotation, 0);
	EXPECT_FLOAT_EQ(left->ScaleX, 1.0f);
	Ticks(49);
	EXPECT_EQ(word->Hidden, 1);
	Ticks(1);
	EXPECT_EQ(TakePlayed(), std::multiset<std::string>{"doof"});
	EXPECT_NEAR(right->x, 1058, 5);
	EXPECT_EQ(word->Hidden, 0);
}

TEST_F(ScreenEffectsTest, TheComboBannerShrinksInHoldsAndRisesAway) {
	CreateComboEffect();
	ASSERT_EQ(Pictures(*EffectParticles), std::vector<std::string>{"COMBO"});
	const auto banner = EffectParticles->Items()[0];
	EXPECT_FLOAT_EQ(banner->ScaleX, 1.8f);
	EXPECT_FLOAT_EQ(banner->x, 960);
	EXPECT_FLOAT_EQ(banner->y, 780);
	Ticks(109);
	EXPECT_NEAR(banner->ScaleX, 1.0f, 1e-4);
	EXPECT_FLOAT_EQ(banner->y, 780);
	Ticks(200);
	EXPECT_LT(banner->y, 780);
	ExpectEndsAfter(*EffectParticles, 100);
}

// Both glows reach the purse together; there the second bursts into a ring, which shows even with no sparkles.
TEST_F(ScreenEffectsTest, TheCashInGlowsFlyToThePurseAndBurstThere) {
	Game->Particles = 0;
	GameScreen->EndComboButton = nullptr;
	StockPileX = 1238;
	StockPileY = 938;
	CreateEndComboEffect();
	ASSERT_EQ(EffectParticles->Count(), 2u);
	EXPECT_FLOAT_EQ(EffectParticles->Items()[0]->Alpha, 0.7f);
	const auto rings = [] {
		const auto names = Pictures(*EffectParticles);
		return std::count(names.begin(), names.end(), "PARTICLERINGWHITE");
	};
	Ticks(98);
	EXPECT_EQ(rings(), 0);
	Ticks(3);
	EXPECT_EQ(rings(), 1);
	for (const auto& particle : EffectParticles->Items()) {
		if (particle->image->name != "PARTICLERINGWHITE") continue;
		EXPECT_FLOAT_EQ(particle->x, PURSE_X);
		EXPECT_FLOAT_EQ(particle->y, PURSE_Y);
	}
}

TEST_F(ScreenEffectsTest, TheHandIsAnnouncedOncePerHand) {
	for (const auto& [duel, sound] : {std::pair{0, "Play"}, std::pair{1, "Duel"}}) {
		GameScreen->duelMode = duel;
		GameScreen->PlayShown = 0;
		PlayDuelOrPlaySound();
		PlayDuelOrPlaySound();
		EXPECT_EQ(TakePlayed(), std::multiset<std::string>{sound});
		PlayDuelOrPlaySound();
		EXPECT_TRUE(TakePlayed().empty());
		EXPECT_EQ(GameScreen->PlayShown, 1);
	}
	GameScreen->duelMode = 0;
}

} // namespace
