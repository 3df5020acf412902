// The pause menu's panel as the play screen draws it when Esc comes again while the panel still slides in: it goes
// back down from where it stands, never up first, and is gone after as long as it had been coming.

#include "campaign/InGameMenu.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "tests/support/DrawnBoxes.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"

#include <algorithm>
#include <limits>

namespace {

class PauseMenuSlideTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		SaveData->showTips = 0;
		// The hero stands on the table that the frame draws under the menu.
		ImageBank->Load("Player/StoryStance/PlayerReady1", "", -1, 0);
	}
	static void Esc() {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE});
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE});
	}
	// The top edge of the pause menu's panel in the play screen's frame; infinity when it is not drawn.
	static float PanelTop() {
		auto& recorder = *plat::CurrentRecording();
		recorder.ClearCalls();
		GameScreen->Draw();
		for (const auto& recorded : recorder.Calls())
			if (recorded.call.imageId == InGameMenu->Panel->image->id) return test::QuadOf(recorded).top;
		return std::numeric_limits<float>::infinity();
	}
};

TEST_F(PauseMenuSlideTest, EscWhileThePanelSlidesInTakesItBackDownFromWhereItStands) {
	StartHand(1, 1);
	PlayThroughIntro();
	ASSERT_TRUE(InGameMenu && InGameMenu->Panel && InGameMenu->Panel->image && plat::CurrentRecording());
	// Esc again after a tenth, a half and most of the 200 ms slide, in frames of 5 ms.
	for (const int framesIn : {4, 20, 34}) {
		SCOPED_TRACE(std::to_string(framesIn * 5) + " ms into the slide");
		Esc();
		ASSERT_TRUE(RunUntil([] { return InGameMenu->Active != 0; }, 50));
		// The panel's rise in one tick of the slide-in: a tick spans a few frames.
		float top = PanelTop(), tickRise = 0;
		int opening = 0;
		for (; opening < framesIn; ++opening) {
			Frame(5);
			const float now = PanelTop();
			tickRise = std::max(tickRise, top - now);
			top = now;
		}
		ASSERT_TRUE(InGameMenu->FadeIn->Active) << "the slide-in has ended already";
		// The tick that takes the key still moves the slide-in on by its step; from there the panel only sinks.
		Esc();
		int closing = 0;
		for (; InGameMenu->Active && closing < 400; ++closing) {
			Frame(5);
			const float now = PanelTop(), allowed = closing == 0 ? tickRise : 0;
			EXPECT_GE(now, top - allowed - 0.5f)
			    << "the panel rose from " << top << " to " << now << ", frame " << closing;
			top = now;
		}
		EXPECT_FALSE(InGameMenu->Active);
		EXPECT_NEAR(closing, opening, 4) << "the closing took " << closing * 5 << " ms";
		// The press that Esc showed on the Menu button passes before the next round.
		ASSERT_TRUE(RunUntil([] { return GameScreen->MenuButton->MouseClickCounter == 0; }, 200));
	}
}

} // namespace
