// A story scene drawn on the headless SDL renderer after the real start-up: the two figures standing, the
// speaker's bubble with name and text, the black bars. The picture is kept beside the tests' build for a look.
// Every scene of the script played through: each speaker stands over the bubble it speaks from, clear of it, and the
// skip button clear of every bubble.

#include "campaign/StoryCharacter.h"
#include "campaign/StoryData.h"
#include "campaign/StoryMode.h"
#include "table/GameScreen.h"
#include "toolkit/Button.h"

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/InputTables.h"
#include "shell/ResourceLoading.h"
#include "tests/support/SdlPicture.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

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

// Where the figure, drawn alone over magenta, shows on the screen: its leftmost and rightmost columns and its lowest
// row; a bottom of -1 when it shows nowhere.
struct Drawn {
	int left = -1, right = -1, bottom = -1;
};

Drawn DrawnPlaceOf(TStoryCharacter& figure) {
	auto bubble = figure.dialog;
	figure.dialog = nullptr;
	plat::SetClsColor(255, 0, 255);
	plat::Cls();
	figure.Draw();
	figure.dialog = bubble;
	auto picture = plat::GrabBackBuffer();
	Drawn drawn;
	if (!picture) return drawn;
	for (int y = 0; y < picture->height; y += 2)
		for (int x = 0; x < picture->width; x += 2) {
			const uint32_t p = picture->Get(x, y);
			const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
			if (std::abs(r - 255) + g + std::abs(b - 255) <= 60) continue;
			drawn.left = drawn.left < 0 ? x : std::min(drawn.left, x);
			drawn.right = std::max(drawn.right, x);
			drawn.bottom = std::max(drawn.bottom, y);
		}
	return drawn;
}

bool Overlap(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
	return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

TEST_F(StoryScenePictureTest, EverySpeakerStandsOverItsBubbleClearOfItAndTheSkipButtonOfEveryBubble) {
	// The play screen makes its buttons when it loads, before any scene plays on it.
	ASSERT_TRUE(GameScreen);
	GameScreen->LoadButtons();
	ASSERT_TRUE(GameScreen->SkipStoryButton);
	const auto& skip = *GameScreen->SkipStoryButton;
	LogicDelta = 1;
	std::set<std::pair<int, int>> scenes;
	for (const auto& command : StoryMode->storyDataList)
		if (command->chapter > 0) scenes.insert({command->chapter, command->chapterStart});
	ASSERT_FALSE(scenes.empty());
	std::set<std::string> speakers;
	for (const auto& [chapter, start] : scenes) {
		StoryMode->Show(chapter, start);
		std::shared_ptr<TParticle> checked;
		for (int tick = 0; tick < 40000 && StoryMode->enabled && StoryMode->fadeDirection == 1; tick++) {
			StoryMode->Manage();
			for (const auto& speaker : {StoryMode->leftCharacter, StoryMode->rightCharacter}) {
				if (!speaker || !speaker->dialog || speaker->dialog == checked || speaker->dialog->FadeIn != 0 ||
				    speaker->x != speaker->destX)
					continue;
				checked = speaker->dialog;
				const auto& bubble = *speaker->dialog;
				const float left = bubble.x - bubble.w / 2.0f, top = bubble.y - bubble.h / 2.0f;
				const Drawn drawn = DrawnPlaceOf(*speaker);
				EXPECT_GE(drawn.bottom, 0) << speaker->fileName << " is drawn";
				EXPECT_LT(drawn.bottom, top) << speaker->fileName << " stands in its own bubble, scene " << chapter
				                             << "-" << start;
				const int middle = (drawn.left + drawn.right) / 2;
				EXPECT_TRUE(middle >= left && middle <= left + bubble.w)
				    << speaker->fileName << " stands at " << drawn.left << ".." << drawn.right << ", not over its bubble at "
				    << left << ".." << left + bubble.w << ", scene " << chapter << "-" << start;
				EXPECT_FALSE(Overlap(skip.x, skip.y, skip.w, skip.h, left, top, bubble.w, bubble.h))
				    << "the skip button lies on a bubble";
				speakers.insert(speaker->fileName);
				KeyHitCounts[13] = 1;
			}
		}
		StoryMode->Clear();
		StoryMode->enabled = 0;
		StoryMode->fadeCounter = 0;
	}
	EXPECT_TRUE(speakers.count("playerready")) << "the hero speaks in the script";
	EXPECT_GE(speakers.size(), 5u);
}

} // namespace
