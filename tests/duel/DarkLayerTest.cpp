// Behind a duel's pre-duel panel the table is half dark under the "VS"; a solitaire hand's panel and a duel under
// way leave the table as it is, but for the blows, when the table darkens behind the fighters.

#include "tests/duel/DuelFixture.h"

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "table/GameScreen.h"
#include "toolkit/Animation.h"

namespace {

class DarkLayerTest : public DuelTest {
protected:
	// What the drawing drew, as a count of drawing calls.
	static size_t DrawnCalls(int (TGameScreen::*draw)() = &TGameScreen::DrawDarkLayer) {
		auto* recording = dynamic_cast<plat::RecordingRenderer*>(&plat::CurrentRenderer());
		if (!recording) return 0;
		recording->ClearCalls();
		((*GameScreen).*draw)();
		return recording->Calls().size();
	}
};

TEST_F(DarkLayerTest, OnlyADuelsPreDuelPanelDarkensTheTable) {
	auto& screen = *GameScreen;
	screen.PreDuelDialogShowing = 1;
	EXPECT_EQ(screen.DrawDarkLayer(), 1);
	EXPECT_GT(DrawnCalls(), 0u);
	screen.duelMode = 0;
	EXPECT_EQ(screen.DrawDarkLayer(), 0);
	EXPECT_EQ(DrawnCalls(), 0u);
	screen.duelMode = 1;
	screen.PreDuelDialogShowing = 0;
	EXPECT_EQ(screen.DrawDarkLayer(), 0);
	EXPECT_EQ(DrawnCalls(), 0u);
}

TEST_F(DarkLayerTest, TheTableDarkensBehindTheFightersOnlyWhileTheySlideTogether) {
	EXPECT_EQ(DrawnCalls(&TGameScreen::DimBehindFighters), 0u);
	auto slide = TAnimation::Create(300, 0, 0, 0, 0);
	slide->AddPhase(200);
	slide->AddPhase(300);
	slide->Start();
	slide->CurrentPhase = 1;
	GameScreen->duelModeAttackAnim = slide;
	EXPECT_FLOAT_EQ(GameScreen->DuelModeGetSlideOnRatio(), 1.0f);
	EXPECT_GT(DrawnCalls(&TGameScreen::DimBehindFighters), 0u);
	GameScreen->duelModeAttackAnim = nullptr;
	EXPECT_EQ(DrawnCalls(&TGameScreen::DimBehindFighters), 0u);
}

} // namespace
