// Behind a duel's pre-duel panel the table is half dark under the "VS"; a solitaire hand's panel and a duel under
// way leave the table as it is.

#include "tests/duel/DuelFixture.h"

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "table/GameScreen.h"

namespace {

class DarkLayerTest : public DuelTest {
protected:
	// What the dark layer drew, as a count of drawing calls.
	size_t DrawnCalls() {
		auto* recording = dynamic_cast<plat::RecordingRenderer*>(&plat::CurrentRenderer());
		if (!recording) return 0;
		recording->ClearCalls();
		GameScreen->DrawDarkLayer();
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

} // namespace
