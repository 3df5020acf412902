// A story scene's timing: the fade in, the figures sliding on, a text that waits for its bubble and then for a
// key, a figure leaving, the fade out and the scene's end; Escape skips with the short fade out.

#include "campaign/StoryCharacter.h"
#include "campaign/StoryMode.h"

#include "platform/Input.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/InputTables.h"
#include "table/GameScreen.h"
#include "toolkit/Button.h"
#include "tests/support/StartedGame.h"

#include <fstream>

namespace {

class StorySceneTest : public StartedGameTest {
protected:
	void SetUp() override {
		StartedGameTest::SetUp();
		const std::string path = home + "/story.txt";
		std::ofstream(path) << "#chapter,2,start\n#left,orlith\n#right,golem1\n#right,text\nHalt.\n#right,none\n"
		                       "#chapter,3,end\n#left,fey1\n#left,text\nStay a while.\n#end\n";
		StoryMode->LoadFrom(path);
		LogicDelta = 1;
	}
	// Ticks until the condition holds; the ticks it took, or -1 past the limit.
	template <class Condition> int TicksUntil(Condition done, int limit = 1000) {
		for (int tick = 0; tick < limit; tick++) {
			if (done()) return tick;
			StoryMode->Manage();
		}
		return -1;
	}
	static void Hit(int key) { KeyHitCounts[static_cast<size_t>(key)] = 1; }
};

TEST_F(StorySceneTest, AScenePlaysItsCommandsInTimeAndEnds) {
	const int fade = static_cast<int>(Game->CalcAnimLength(TStoryMode::FADE_TIME));
	GameScreen.reset(); // the hand's intro that follows needs a loaded hand; the scene is timed on its own
	StoryMode->Show(2, 1);
	EXPECT_EQ(StoryMode->enabled, 1);
	EXPECT_EQ(TicksUntil([] { return StoryMode->currentCommandCount > 0; }), fade) << "the commands wait for the fade";
	StoryMode->Manage();
	ASSERT_TRUE(StoryMode->leftCharacter && StoryMode->rightCharacter);
	EXPECT_EQ(StoryMode->currentCommandCount, 3) << "both figures enter together and the text is up";
	ASSERT_TRUE(StoryMode->rightCharacter->dialog);
	EXPECT_EQ(StoryMode->rightCharacter->destX, TStoryMode::CHARACTER_RIGHT_X - 60);
	EXPECT_EQ(StoryMode->leftCharacter->destX, TStoryMode::CHARACTER_LEFT_X);

	const int slide = TicksUntil([] { return StoryMode->leftCharacter->x == StoryMode->leftCharacter->destX; });
	EXPECT_NEAR(slide, Game->CalcAnimLength(TStoryMode::CHARACTER_SLIDE_ON), 2);
	Hit(plat::VK_SPACE);
	StoryMode->Manage();
	EXPECT_EQ(StoryMode->rightCharacter->dialog->FadeCounter > 0 || StoryMode->rightCharacter->dialog->FadeIn != 0, true)
	    << "a key during the bubble's fade-in is not taken";
	EXPECT_GE(TicksUntil([] { return StoryMode->rightCharacter->dialog->FadeIn == 0; }), 0);
	StoryMode->Manage();
	Hit(plat::VK_SPACE);
	StoryMode->Manage();
	EXPECT_GE(TicksUntil([] { return !StoryMode->rightCharacter; }), 0) << "the text goes, then its speaker leaves";
	EXPECT_GE(TicksUntil([] { return StoryMode->enabled == 0; }), fade - 2) << "then the scene fades out and ends";
	EXPECT_FALSE(StoryMode->leftCharacter);
}

TEST_F(StorySceneTest, EscapeSkipsWithTheShortFadeAndAChapterEndHandsOver) {
	int handedOver = 0;
	StoryMode->ChapterEndFinished = [&] { return ++handedOver; };
	auto skip = std::make_shared<TButton>();
	skip->UseMenuPath = 1;
	skip->Load("Button", "", "buttonMO", "buttonclick", 0, 0, 1);
	GameScreen->SkipStoryButton = skip;
	StoryMode->Show(3, 0);
	EXPECT_EQ(skip->visible, 1);
	TicksUntil([] { return StoryMode->currentCommandCount > 0; });
	Hit(plat::VK_ESCAPE);
	StoryMode->Manage();
	EXPECT_EQ(StoryMode->fadeDirection, 0);
	const int ticks = TicksUntil([] { return StoryMode->gameScreenFadingOut == 1; });
	EXPECT_NEAR(ticks, Game->CalcAnimLength(250), 2);
	EXPECT_EQ(handedOver, 1);
	EXPECT_EQ(StoryMode->enabled, 1) << "the play screen shows only its background while it is left";
	EXPECT_EQ(skip->visible, 0);
}

TEST_F(StorySceneTest, EveryChapterEndOfTheTalePlaysThroughToWhatFollows) {
	StoryMode->Load();
	int handedOver = 0;
	StoryMode->ChapterEndFinished = [&] { return ++handedOver; };
	for (int chapter = 1; chapter <= 11; chapter++) {
		const int before = handedOver;
		StoryMode->gameScreenFadingOut = 0;
		StoryMode->Show(chapter, 0);
		// The player reads on with Space; a scene that hands out story items stops for their message instead.
		int tick = 0;
		for (; tick < 20000 && handedOver == before && StoryMode->enabled; tick++) {
			if (tick % 50 == 0) Hit(plat::VK_SPACE);
			StoryMode->Manage();
		}
		EXPECT_LT(tick, 20000) << "chapter " << chapter << " ends";
		EXPECT_TRUE(handedOver == before + 1 || !StoryMode->enabled) << chapter;
		StoryMode->Clear();
		StoryMode->enabled = 0;
	}
}

TEST_F(StorySceneTest, TweakAlphaReachesZeroBeforeTheFadeEnds) {
	EXPECT_FLOAT_EQ(TStoryMode::TweakAlpha(1), 1);
	EXPECT_FLOAT_EQ(TStoryMode::TweakAlpha(1.0f / 11), 0);
	EXPECT_FLOAT_EQ(TStoryMode::TweakAlpha(0.05f), 0);
}

} // namespace
