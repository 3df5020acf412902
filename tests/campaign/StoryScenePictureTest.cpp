// A story scene drawn on the headless SDL renderer after the real start-up: the two figures standing, the
// speaker's bubble with name and text, the black bars. The picture is kept beside the tests' build for a look.

#include "campaign/StoryCharacter.h"
#include "campaign/StoryMode.h"

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/InputTables.h"
#include "shell/ResourceLoading.h"
#include "tests/support/SdlPicture.h"

namespace {

class StoryScenePictureTest : public SdlPictureTest {
protected:
};

TEST_F(StoryScenePictureTest, AStandingSceneShowsFiguresBubbleAndBars) {
	LogicDelta = 1;
	StoryMode->Show(3, 1);
	for (int i = 0; i < 400 && !(StoryMode->leftCharacter && StoryMode->leftCharacter->dialog &&
	                             StoryMode->leftCharacter->dialog->FadeIn == 0);
	     i++)
		StoryMode->Manage();
	ASSERT_TRUE(StoryMode->leftCharacter && StoryMode->leftCharacter->dialog);
	auto background = TGameImage::Create(Game->ImagePath + "Backgrounds/bg1.jpg", -1, 0);
	plat::Cls();
	background->Draw(0, 0, 0, nullptr);
	StoryMode->Draw();
	auto picture = plat::GrabBackBuffer();
	ASSERT_TRUE(picture);
	plat::SavePixmapPNG(*picture, KARNWYTH_GAME_DIR "/../story-scene.png");
	EXPECT_EQ(picture->Get(960, 20) & 0xFFFFFF, 0u) << "the top bar";
	EXPECT_EQ(picture->Get(960, 1070) & 0xFFFFFF, 0u) << "the bottom bar";
	const uint32_t bubble = picture->Get(400, 960);
	EXPECT_GT((bubble >> 16) & 255, 150u) << "the parchment bubble on the left";
	StoryMode->Clear();
}

} // namespace
