// The end of the campaign through the real main loop: chapter 11 won leads to the game-finished screen, which
// grants the difficulty achievements and takes no input before its message, then the credits roll (faster with
// Space) and end at the title; opened from the options, the credits return there.

#include "campaign/CreditsScreen.h"
#include "campaign/GameFinishedScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/MainBody.h"
#include "shell/SteamAchievementList.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Animation.h"
#include "toolkit/ScrollingText.h"

#include <functional>

namespace {

class EndOfGameTest : public StartedGameTest {
protected:
	EndOfGameTest() { rememberedPlayer = true; }
	bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
		for (int i = 0; i < limit && !condition(); ++i) Frame();
		return condition();
	}
	static bool Showing(const std::shared_ptr<TScreen>& screen) {
		return Game->CurrentTScreen == screen && !Game->Fading();
	}
	void Click() {
		plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, 960, 540});
		plat::PushEvent({plat::EVENT_MOUSEUP, 1, 960, 540});
	}
	void AtTheTitle() {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Showing(TitleScreen); }));
	}
	// The progress of a campaign whose last chapter was just won, on the given difficulty, and the results
	// overlay's way out of it.
	void WinTheLastChapter(int difficulty) {
		AtTheTitle();
		if (HasFatalFailure()) return;
		SaveData->Init();
		SaveData->timer = difficulty;
		Player->Level = Game->MaxLevels;
		Game->DestinationTScreen = GameFinishedScreen;
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs * 3), 1, Game->MusicChannel, 0, 0, nullptr);
		ASSERT_TRUE(RunUntil([] { return Showing(GameFinishedScreen); }));
	}
};

TEST_F(EndOfGameTest, TheLastChapterWonEndsInTheCreditsAndTheTitle) {
	WinTheLastChapter(0);
	if (HasFatalFailure()) return;
	EXPECT_EQ(SteamAchievements->GetAchievement("BeatNormal"), 1);
	EXPECT_EQ(SteamAchievements->GetAchievement("BeatRelaxed"), 1);
	EXPECT_EQ(SteamAchievements->GetAchievement("BeatHard"), 0);

	// Before the message fades in, clicks and keys lead nowhere.
	for (int i = 0; i < 10; i++) {
		Click();
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		Frame();
	}
	EXPECT_TRUE(Showing(GameFinishedScreen));
	EXPECT_FALSE(GameFinishedScreen->MessageFade->Active);
	ASSERT_TRUE(RunUntil([] { return GameFinishedScreen->MessageFade->Active != 0; }));
	EXPECT_TRUE(GameFinishedScreen->CharacterFade->Finished && GameFinishedScreen->DelayTimer->Finished)
	    << "the message waits for the hero's slide and the pause after it";
	EXPECT_TRUE(Showing(GameFinishedScreen)) << "the presses made during the slide are gone";

	Click();
	Frame();
	EXPECT_EQ(Game->DestinationTScreen, CreditsScreen);
	ASSERT_TRUE(RunUntil([] { return Showing(CreditsScreen); }));
	auto& credits = *CreditsScreen->credits;
	ASSERT_GT(credits._textArray.size(), 22u);
	// The credits roll to their end and begin again.
	const int start = credits._currentLine;
	ASSERT_TRUE(RunUntil([&] { return credits._currentLine < start + 5 && credits._currentLine != start; }, 100000));

	Click();
	Frame();
	EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
	EXPECT_EQ(Game->GameFade->Length, static_cast<int>(Game->CalcAnimLength(900)));
	EXPECT_TRUE(RunUntil([] { return Showing(TitleScreen); }));
}

TEST_F(EndOfGameTest, EachDifficultyGrantsItsAchievements) {
	struct Case {
		int difficulty;
		int hard, normal, relaxed;
	};
	for (const Case& c : {Case{2, 0, 0, 1}, Case{0, 0, 1, 1}, Case{1, 1, 1, 1}}) {
		SteamAchievements->ClearAllStates();
		TGameFinishedScreen::GrantDifficultyAchievements(c.difficulty);
		EXPECT_EQ(SteamAchievements->GetAchievement("BeatHard"), c.hard) << c.difficulty;
		EXPECT_EQ(SteamAchievements->GetAchievement("BeatNormal"), c.normal) << c.difficulty;
		EXPECT_EQ(SteamAchievements->GetAchievement("BeatRelaxed"), c.relaxed) << c.difficulty;
		// What was granted is in the player's file too.
		EXPECT_NE(ReadUserFile("steam.ini").find("BeatRelaxed=1"), std::string::npos) << c.difficulty;
	}
}

TEST_F(EndOfGameTest, CreditsFromTheOptionsRunFasterWithSpaceAndReturnThere) {
	AtTheTitle();
	if (HasFatalFailure()) return;
	OptionsScreen->Destination = TitleScreen;
	Game->DestinationTScreen = OptionsScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, nullptr, 0, 0, nullptr);
	ASSERT_TRUE(RunUntil([] { return Showing(OptionsScreen); }));
	Game->DestinationTScreen = CreditsScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
	ASSERT_TRUE(RunUntil([] { return Showing(CreditsScreen); }));

	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_SPACE, 0, 0});
	Frame();
	EXPECT_FLOAT_EQ(CreditsScreen->credits->_scrollSpeed, TCreditsScreen::SCROLL_SPEED_FAST);
	plat::PushEvent({plat::EVENT_KEYUP, plat::VK_SPACE, 0, 0});
	Frame();
	EXPECT_FLOAT_EQ(CreditsScreen->credits->_scrollSpeed, TCreditsScreen::SCROLL_SPEED_SLOW);

	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
	Frame();
	EXPECT_EQ(Game->DestinationTScreen, OptionsScreen);
	EXPECT_EQ(Game->GameFade->Length, static_cast<int>(Game->CalcAnimLength(300)));
	EXPECT_TRUE(RunUntil([] { return Showing(OptionsScreen); }));
}

} // namespace
