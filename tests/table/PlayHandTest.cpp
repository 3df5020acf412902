// A whole hand on the play screen, driven through the main loop by pushed mouse events as a player would: Play on
// the pre-duel panel, then every playable card, the stock, End Combo and finally End Hand, on a fixed seed.

#include "campaign/LevelCompleteScreen.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Input.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/MousePointer.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// What the fixed seed's hand comes to when it is played this way.
constexpr int ExpectedCardsLeft = 0, ExpectedStars = 3, ExpectedGold = 80, ExpectedBestCombo = 6;

class PlayHandTest : public PlayScreenTest {};

TEST_F(PlayHandTest, ASolitaireHandIsPlayedByClicksFromTheDealToTheResults) {
	StartHand(1, 1);
	int clicks = 0;
	// The pictures the effects showed on the way, and the most gold the purse showed while coins were in flight.
	std::set<std::string> shown;
	int purseInFlight = 0;
	for (int frame = 0; frame < 60000 && !LevelCompleteScreen->Active; ++frame) {
		float x = 0, y = 0;
		if (frame % 4 == 0 && NextClick(x, y)) {
			Click(x, y);
			++clicks;
		}
		Frame(5);
		for (const auto& particle : EffectParticles->Items())
			if (particle->image) shown.insert(particle->image->name);
		if (Player->levelGoldInTransit > 0) purseInFlight = std::max(purseInFlight, Player->GetReducedGoldValue());
	}
	ASSERT_EQ(LevelCompleteScreen->Active, 1);
	const int left = Level->cardList->CountTableau();
	EXPECT_EQ(Player->GetStarsFromCardsRemaining(), left == 0 ? 3 : left <= 2 ? 2 : left <= 4 ? 1 : 0);
	EXPECT_GE(clicks, 20);
	EXPECT_GT(Player->bestCombo, 0);
	EXPECT_GT(Player->levelGoldCollected, 0);
	EXPECT_EQ(Player->levelGoldInTransit, 0);
	// The fixed seed deals and plays the same hand every time.
	EXPECT_EQ(left, ExpectedCardsLeft);
	EXPECT_EQ(Player->GetStarsFromCardsRemaining(), ExpectedStars);
	EXPECT_EQ(Player->levelGoldCollected, ExpectedGold);
	EXPECT_EQ(Player->bestCombo, ExpectedBestCombo);
	// The combo's banner, the coins' glows and the cleared hand's three stars and word were shown; the purse counted
	// the coins in only as they landed.
	for (const char* picture : {"COMBO", "MAGICHIGHLIGHT", "GOLDSTARBIG", "GOLDSTARMEDIUM", "PERFECT"})
		EXPECT_TRUE(shown.count(picture)) << picture;
	EXPECT_LT(purseInFlight, ExpectedGold);
}

} // namespace
