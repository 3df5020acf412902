// The intro slide show on its timeline: with the setting off it leaves at once; with it on, its 28 phases take
// 63.05 s and then lead to the map, the coach scene's pan and zoom run out exactly, the shot sounds once, the
// subtitles follow the clock, and a click skips the whole show.

#include "campaign/IntroScreen.h"

#include "campaign/MapScreen.h"
#include "shell/FixedRateLogic.h"
#include "shell/GameFade.h"
#include "shell/SoundBank.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Animation.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Subtitles.h"

namespace {

class IntroScreenTest : public StartedGameTest {
protected:
	void Open(int show) {
		Game->IntroShow = show;
		Game->DestinationTScreen = nullptr;
		IntroScreen->Load();
		IntroScreen->Start();
		Game->GameFade->Finish();
		LogicDelta = 1;
	}
	// Ticks until the phase starts, or -1 past the limit.
	int TicksUntilPhase(int phase, int limit = 20000) {
		for (int tick = 0; tick < limit; tick++) {
			if (IntroScreen->CurrentPhase() == phase) return tick;
			IntroScreen->ManageAnim();
		}
		return -1;
	}
};

TEST_F(IntroScreenTest, WithTheSettingOffItLeavesAtOnce) {
	Open(0);
	EXPECT_EQ(Game->DestinationTScreen, MapScreen);
	EXPECT_EQ(Game->GameFade->Out, 1);
	EXPECT_FALSE(IntroScreen->Anim);
	IntroScreen->Kill();
}

TEST_F(IntroScreenTest, TheTimelineRunsItsPhasesAndEndsAtTheMap) {
	Open(1);
	ASSERT_TRUE(IntroScreen->Anim);
	EXPECT_EQ(IntroScreen->Anim->TotalPhases, 28);
	EXPECT_EQ(IntroScreen->Gunshot, SoundBank->Find("sfx_attack_fire_blunderbuss")) << "the registered shot";
	EXPECT_EQ(IntroScreen->ClickSound, SoundBank->Find("Buttonclick"));
	int total = 0;
	for (int ms : TIntroScreen::PHASE_MS)
		total += ms;
	EXPECT_EQ(total, 63050);

	EXPECT_EQ(IntroScreen->CurrentPhase(), TIntroScreen::PHASE_FADE_IN_PANARAMA);
	const int toCoach = TicksUntilPhase(TIntroScreen::PHASE_FADE_IN_COACH);
	EXPECT_NEAR(toCoach, Game->CalcAnimLength(30250), 2);
	// The phase's first tick set the start values and made its first step.
	EXPECT_NEAR(IntroScreen->zoom, TIntroScreen::COACH_STARTING_ZOOM, 0.001);
	EXPECT_NEAR(IntroScreen->panX, TIntroScreen::COACH_X, 0.5);
	for (int i = 1; i < TIntroScreen::COACH_FRAMES; i++)
		IntroScreen->ManageAnim();
	EXPECT_NEAR(IntroScreen->zoom, 0, 1e-4) << "the coach's zoom and pan run out together";
	EXPECT_NEAR(IntroScreen->panX, 0, 0.05);

	ASSERT_GE(TicksUntilPhase(TIntroScreen::PHASE_HOLD_COACH1), 0);
	EXPECT_EQ(IntroScreen->gunfired, 0);
	ASSERT_GE(TicksUntilPhase(TIntroScreen::PHASE_CROSS_FADE_COACH2), 0);
	EXPECT_EQ(IntroScreen->gunfired, 1);
	EXPECT_GE(IntroScreen->subtitles->_currentSubtitle, 5) << "the subtitles follow the timeline";

	ASSERT_GE(TicksUntilPhase(TIntroScreen::PHASE_ZOOM_LOGO), 0);
	IntroScreen->Draw();
	const int toEnd = TicksUntilPhase(0);
	EXPECT_NEAR(toEnd, Game->CalcAnimLength(3300), 2) << "the logo, then the end";
	EXPECT_EQ(Game->DestinationTScreen, MapScreen);
	EXPECT_EQ(Game->GameFade->Out, 1);
	IntroScreen->Kill();
}

TEST_F(IntroScreenTest, AClickSkipsTheShow) {
	Open(1);
	for (int i = 0; i < 100; i++)
		IntroScreen->Logic();
	IntroScreen->Draw();
	EXPECT_EQ(Game->DestinationTScreen, nullptr);
	Game->Mouse->h1 = Game->Mouse->mh = 1;
	EXPECT_EQ(IntroScreen->Logic(), 0);
	EXPECT_EQ(Game->DestinationTScreen, MapScreen);
	IntroScreen->Kill();
}

} // namespace
