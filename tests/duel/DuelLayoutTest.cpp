// Where the duel's panels stand: the weapon panels keep to the screen's edges while the fighters close in for a
// blow, and leave sideways with the HUD, the enemy's by a little more for the broadest figures.

#include "tests/duel/DuelFixture.h"

#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "platform/RecordingRenderer.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "toolkit/Animation.h"

#include <vector>

namespace {

class DuelLayoutTest : public DuelTest {
protected:
	void SetUp() override {
		DuelTest::SetUp();
		ImageBank->Load("HUD/WeaponPanel", "", -1, 0);
		ImageBank->Load("Player/Idle/PlayerIdle1", "", -1, 1);
		panel = ImageBank->Find("WeaponPanel", 0);
	}
	void TearDown() override {
		GameScreen->FadingIn = 0;
		if (GameScreen->enemy) GameScreen->enemy->ai = nullptr;
		GameScreen->duelModeAttackAnim = nullptr;
		DuelTest::TearDown();
	}
	// The x of each weapon panel drawn by one frame of the duel, the hero's first.
	std::vector<float> PanelXs() {
		plat::CurrentRecording()->ClearCalls();
		GameScreen->DrawDuel();
		std::vector<float> xs;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			if (recorded.call.imageId == panel->image->id) xs.push_back(recorded.call.x);
		return xs;
	}
	std::shared_ptr<TGameImage> panel;
};

TEST_F(DuelLayoutTest, TheDuelPanelsLeaveSidewaysWithTheHUD) {
	ASSERT_TRUE(panel);
	struct Case {
		const char* kind;
		float offset;
	};
	// The screen fading in holds the HUD off screen.
	GameScreen->FadingIn = 1;
	GameScreen->enemy->ai = std::make_shared<TAI>();
	for (const Case& c : {Case{"bandit2", -430}, Case{"karnwyth", -442}, Case{"yeth1", -477}, Case{"yeth2", -477}}) {
		GameScreen->enemy->ai->name = c.kind;
		EXPECT_FLOAT_EQ(GameScreen->GetSideHUDOffsetX(), c.offset) << c.kind;
		const std::vector<float> xs = PanelXs();
		ASSERT_EQ(xs.size(), 2u);
		EXPECT_FLOAT_EQ(xs[0], hero().x + c.offset) << c.kind;
		EXPECT_FLOAT_EQ(xs[1], enemy().x - c.offset) << c.kind;
		EXPECT_FLOAT_EQ(Player->offx, c.offset);
		EXPECT_FLOAT_EQ(GameScreen->enemy->offx, -c.offset);
	}
	// In place, nothing is offset.
	GameScreen->FadingIn = 0;
	EXPECT_EQ(PanelXs(), (std::vector<float>{hero().x, enemy().x}));
	EXPECT_FLOAT_EQ(hero().xOff, 0);
}

TEST_F(DuelLayoutTest, TheWeaponPanelsStayHomeWhileTheFightersCloseIn) {
	ASSERT_TRUE(panel);
	GameScreen->duelModeAttackAnim = TAnimation::Create(500, 0, 0, 0, 0);
	GameScreen->duelModeAttackAnim->CurrentPhase = 1;
	GameScreen->DuelModeSetSlideOnOffset(1);
	const float heroSlide = Player->offx;
	ASSERT_GT(heroSlide, 0);
	EXPECT_EQ(PanelXs(), (std::vector<float>{hero().x, enemy().x}));
	// The hero and his stats keep the slide.
	EXPECT_FLOAT_EQ(Player->offx, heroSlide);
	EXPECT_FLOAT_EQ(hero().xOff, heroSlide);
}

} // namespace
