// The game-finished screen with its message up, the credits and an instructions page, drawn on the headless SDL
// renderer after the real start-up. The pictures are kept beside the tests' build for a look.

#include "campaign/CreditsScreen.h"
#include "campaign/GameFinishedScreen.h"
#include "campaign/InstructionsScreen.h"
#include "campaign/IntroScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/TitleScreen.h"

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputTables.h"
#include "shell/ResourceLoading.h"
#include "tests/support/SdlPicture.h"
#include "toolkit/Animation.h"

#include <string>

namespace {

class EndScreensPictureTest : public SdlPictureTest {
protected:
	void SetUp() override {
		SdlPictureTest::SetUp();
		LogicDelta = 1;
	}
	// Draws the screen on a cleared picture and keeps it under the name.
	static plat::PixmapPtr Shoot(TScreen& screen, const std::string& name) {
		plat::Cls();
		screen.Draw();
		auto picture = plat::GrabBackBuffer();
		if (picture) plat::SavePixmapPNG(*picture, KARNWYTH_GAME_DIR "/../" + name + ".png");
		return picture;
	}
	static int Brightness(uint32_t pixel) { return ((pixel >> 16) & 255) + ((pixel >> 8) & 255) + (pixel & 255); }
};

TEST_F(EndScreensPictureTest, TheEndingMessageTheCreditsAndAHelpPage) {
	auto& finished = *GameFinishedScreen;
	finished.Load();
	finished.Start();
	Game->GameFade->Finish();
	for (int i = 0; i < 2000 && !(finished.MessageFade->Active && finished.MessageFade->Finished); i++)
		finished.Logic();
	auto ending = Shoot(finished, "game-finished");
	ASSERT_TRUE(ending);
	EXPECT_EQ(ending->Get(960, 20) & 0xFFFFFF, 0u) << "the top bar";
	EXPECT_EQ(ending->Get(960, 1070) & 0xFFFFFF, 0u) << "the bottom bar";
	// The title stands clear of the message: a dark band runs between them.
	int lit = 0;
	for (int y = 306; y < 330; ++y)
		for (int x = 600; x < 1320; ++x)
			if (Brightness(ending->Get(x, y)) > 450) ++lit;
	EXPECT_EQ(lit, 0) << "light pixels between the title and its text";
	finished.Kill();

	Game->LastTScreen = OptionsScreen;
	auto& credits = *CreditsScreen;
	credits.Load();
	credits.Start();
	for (int i = 0; i < 600; i++) credits.Logic();
	auto rolling = Shoot(credits, "credits");
	ASSERT_TRUE(rolling);
	int gold = 0;
	for (int y = 300; y < 700; y += 2)
		for (int x = 760; x < 1160; x += 2) {
			const uint32_t p = rolling->Get(x, y);
			if (((p >> 16) & 255) > 220 && ((p >> 8) & 255) > 160 && (p & 255) < 140) gold++;
		}
	EXPECT_GT(gold, 50) << "the body lines in their gold";
	credits.Kill();

	auto& help = *InstructionsScreen;
	help.Destination = TitleScreen;
	help.Load();
	help.Start();
	auto page = Shoot(help, "instructions");
	ASSERT_TRUE(page);
	EXPECT_GT(Brightness(page->Get(1365, 522)), Brightness(page->Get(1365, 700))) << "the right arrow";
	help.Kill();

	// The intro on the road, the hero faded in beside the coach, with a subtitle under the scene.
	Game->IntroShow = 1;
	auto& intro = *IntroScreen;
	intro.Load();
	intro.Start();
	for (int i = 0; i < 20000 && intro.CurrentPhase() != TIntroScreen::PHASE_HOLD_COACH3; i++) intro.ManageAnim();
	for (int i = 0; i < 300; i++) intro.ManageAnim();
	auto road = Shoot(intro, "intro");
	ASSERT_TRUE(road);
	EXPECT_EQ(road->Get(960, 60) & 0xFFFFFF, 0u) << "the top bar";
	int light = 0;
	for (int y = 1080 - TIntroScreen::BAR_HEIGHT; y < 1080; y += 3)
		for (int x = 560; x < 1360; x += 2)
			if (Brightness(road->Get(x, y)) > 500) light++;
	EXPECT_GT(light, 20) << "the subtitle on the lower bar";
	intro.Kill();
}

} // namespace
