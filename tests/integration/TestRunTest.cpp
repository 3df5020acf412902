// The developer's test runs with their keys switched on, over the hands of the first chapter on the real data
// folder: Shift+F10 simulates each hand a hundred times, Shift+F9 plays each duel hand ten times with the hero's
// side driven by the card-playing computer player. Each writes its CSV file into the per-user folder.

#include "devtools/TestRun.h"

#include "campaign/LevelCompleteScreen.h"
#include "campaign/TitleScreen.h"
#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/EnemySpawnList.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Animation.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
	std::vector<std::string> parts;
	std::stringstream in(text);
	for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
	return parts;
}

// The file's lines without their CR LF endings; every line must have one.
std::vector<std::string> CsvLines(const std::string& text) {
	std::vector<std::string> lines;
	size_t start = 0;
	for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
		lines.push_back(text.substr(start, end - start));
	EXPECT_EQ(start, text.size()) << "the last line has no CR LF";
	return lines;
}

class TestRunTest : public StartedGameTest {
protected:
	TestRunTest() { rememberedPlayer = true; }
	void TearDown() override {
		EnableTestRuns = 0;
		StartedGameTest::TearDown();
	}
	bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
		for (int i = 0; i < limit && !condition(); ++i) Frame();
		return condition();
	}
	// The key hit with Shift held, as the window reports them.
	void ShiftKey(int key) {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_LSHIFT, 0, 0});
		plat::PushEvent({plat::EVENT_KEYDOWN, key, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, key, 0, 0});
		Frame();
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_LSHIFT, 0, 0});
	}
	// A new campaign on the play screen at hand 1-1, its panel or intro waiting.
	void EnterPlayScreen() {
		SeedRandomInt(99);
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		SaveData->Init();
		Player->Level = 1;
		Player->AddDefaultItemDrops();
		SaveData->hand = 1;
		Game->DestinationTScreen = GameScreen;
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }));
		EnableTestRuns = 1;
	}
	// Deals hand 1-n afresh and waits until its intro stands at the panel.
	void GoToHand(int hand) {
		SaveData->hand = hand;
		// Straight to the table, past the hand's story scene.
		GameScreen->showStoryOnHand1 = 0;
		GameScreen->RestartLevel(0, 0);
		ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
		Frame();
	}
};

TEST_F(TestRunTest, SolitaireRunsOverAChapterWriteTheirRows) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	for (int hand = 1; hand <= HandsPerChapter[0]; ++hand) {
		SCOPED_TRACE(hand);
		GoToHand(hand);
		if (HasFatalFailure()) return;
		HandResetCounter = 2;
		ShiftKey(TTestRun::KEY_SOLITAIRE_RUN);
		EXPECT_EQ(TestRun->testRunTotal, 100);
		EXPECT_EQ(HandResetCounter, 0);
		EXPECT_EQ(TestRun->testRunCounter, 0);
		const std::vector<std::string> lines = CsvLines(ReadUserFile("TestRun1-" + std::to_string(hand) + ".csv"));
		ASSERT_EQ(lines.size(), 101u);
		EXPECT_EQ(lines[0], "Chapter,Hand,Cards Left,Story Item,Perfect,Stars,Gold,Max Combo,Total Multiplier,"
		                    "Readable Multiplier,Biggest Stock Card Draws");
		int cardsLeft = 0, perfects = 0;
		for (size_t row = 1; row < lines.size(); ++row) {
			ASSERT_EQ(lines[row].back(), ',');
			const std::vector<std::string> f = Split(lines[row], ',');
			ASSERT_EQ(f.size(), 11u) << lines[row];
			EXPECT_EQ(f[0], "1");
			EXPECT_EQ(f[1], std::to_string(hand));
			const int left = std::stoi(f[2]);
			EXPECT_GE(left, 0);
			EXPECT_EQ(f[4], left == 0 ? "1" : "0");
			EXPECT_EQ(std::stoi(f[5]), left == 0 ? 3 : left <= 2 ? 2 : left <= 4 ? 1 : 0);
			EXPECT_EQ(f[8], "0");
			cardsLeft += left;
			perfects += left == 0;
		}
		EXPECT_EQ(TestRun->TotalCardsLeft, cardsLeft);
		EXPECT_EQ(TestRun->TotalPerfects, perfects);
		// The closing box carries the run's perfects.
		ASSERT_FALSE(messages.empty());
		EXPECT_EQ(messages.back().rfind("Test Run Perfects=" + std::to_string(perfects) + "\r\n", 0), 0u);
	}
}

TEST_F(TestRunTest, DuelRunsOverAChapterWriteTheirRows) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	int duelHands = 0, overkillSeen = 0;
	for (int hand = 1; hand <= HandsPerChapter[0]; ++hand) {
		if (!EnemySpawnList->GetDataForHand(1, hand)) continue;
		SCOPED_TRACE(hand);
		duelHands++;
		GoToHand(hand);
		if (HasFatalFailure()) return;
		ASSERT_EQ(GameScreen->duelMode, 1);
		// Earlier retries of the hand would make the enemy duller; the run meets it at full wits.
		HandResetCounter = 3;
		ShiftKey(TTestRun::KEY_DUEL_RUN);
		EXPECT_EQ(TestRun->testRunTotal, 10);
		EXPECT_EQ(TestRun->testRunDuelFast, 1);
		EXPECT_EQ(HandResetCounter, 0);
		ASSERT_TRUE(Player->ai);
		EXPECT_EQ(Player->ai->playCards, 1);
		// Nobody is there to close a message: the run opens none.
		int dialogs = 0;
		ASSERT_TRUE(RunUntil([&dialogs] {
			dialogs += GameScreen->MessageDialog != nullptr || GameScreen->yesNoDialog != nullptr;
			return TestRun->testRunDuel == 0;
		}, 200000));
		EXPECT_EQ(dialogs, 0);
		// The hand then starts normally, on its panel.
		EXPECT_EQ(TestRun->testRunDuelFast, 0);

		const std::vector<std::string> lines = CsvLines(ReadUserFile("TestRunDuel1-" + std::to_string(hand) + ".csv"));
		ASSERT_EQ(lines.size(), 11u);
		EXPECT_EQ(lines[0], "Chapter,Hand,Player First,Player Won,Player Health,Enemy Health,Turns Taken,Cards Played,"
		                    "Stars,Gold,Max Combo,Overkill,TotalGold,Biggest Stock Card Draws");
		int won = 0, cardsPlayed = 0, overkill = 0, biggestOverkill = 0;
		for (size_t row = 1; row < lines.size(); ++row) {
			const std::vector<std::string> f = Split(lines[row], ',');
			ASSERT_EQ(f.size(), 14u) << lines[row];
			EXPECT_EQ(f[0], "1");
			EXPECT_EQ(f[1], std::to_string(hand));
			EXPECT_EQ(f[2], "1");
			const int heroHealth = std::stoi(f[4]), enemyHealth = std::stoi(f[5]);
			EXPECT_EQ(f[3], enemyHealth <= 0 ? "1" : "0");
			// Every duel ends with a fallen side.
			EXPECT_TRUE(heroHealth <= 0 || enemyHealth <= 0) << lines[row];
			EXPECT_GE(std::stoi(f[6]), 1);
			won += enemyHealth <= 0;
			if (enemyHealth <= 0) cardsPlayed += std::stoi(f[7]);
			overkill += std::stoi(f[11]);
			biggestOverkill = std::max(biggestOverkill, std::stoi(f[11]));
		}
		// Each killing blow's overkill reaches the run's record and total.
		EXPECT_GE(TestRun->DuelTotalOverkillWhenWon, overkill);
		EXPECT_GE(TestRun->DuelBiggestOverkill, biggestOverkill);
		overkillSeen += TestRun->DuelTotalOverkillWhenWon;
		EXPECT_EQ(TestRun->DuelTotalPlayerWon, won);
		EXPECT_EQ(TestRun->DuelTotalPlayerCardsPlayed, cardsPlayed);
		// The hero's strikes are summed over the won duels, the enemy's over the lost ones; combo strikes are some
		// of the hero's.
		int heroStrikes = 0, enemyStrikes = 0;
		for (int slot = 0; slot < 4; ++slot) {
			heroStrikes += TestRun->DuelTotalPlayerStrikes[static_cast<size_t>(slot)];
			enemyStrikes += TestRun->DuelTotalEnemyStrikes[static_cast<size_t>(slot)];
		}
		EXPECT_EQ(heroStrikes == 0, won == 0);
		EXPECT_EQ(enemyStrikes == 0, won == 10);
		EXPECT_LE(TestRun->DuelTotalPlayerComboStrikes, heroStrikes);
		EXPECT_EQ(TestRun->DuelTotalPlayerStartedFirst, 10);
		ASSERT_FALSE(messages.empty());
		EXPECT_EQ(messages.back().rfind("Test Run Duel Player Won = " + std::to_string(won * 10) + "%\r\n", 0), 0u);
	}
	EXPECT_GE(duelHands, 1);
	EXPECT_GT(overkillSeen, 0);
}

// F9 alone plays one duel at the table's own pace, the hero's computer player gliding its hand to each card; the
// duel's row is written, the summary closes the run and the hand ends as any duel does, on the results.
TEST_F(TestRunTest, ASingleDuelRunEndsTheHandAsUsual) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	int hand = 1;
	while (hand <= HandsPerChapter[0] && !EnemySpawnList->GetDataForHand(1, hand)) ++hand;
	ASSERT_LE(hand, HandsPerChapter[0]);
	GoToHand(hand);
	if (HasFatalFailure()) return;
	// Away from the pre-duel panel the key does nothing.
	GameScreen->PreDuelDialogShowing = 0;
	plat::PushEvent({plat::EVENT_KEYDOWN, TTestRun::KEY_DUEL_RUN, 0, 0});
	Frame();
	EXPECT_EQ(TestRun->testRunDuel, 0);
	GameScreen->PreDuelDialogShowing = 1;
	plat::PushEvent({plat::EVENT_KEYDOWN, TTestRun::KEY_DUEL_RUN, 0, 0});
	Frame();
	EXPECT_EQ(TestRun->testRunTotal, 1);
	EXPECT_EQ(TestRun->testRunDuelFast, 0);
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->Active == 1; }, 200000));
	EXPECT_EQ(TestRun->testRunDuel, 0);
	const std::vector<std::string> lines = CsvLines(ReadUserFile("TestRunDuel1-" + std::to_string(hand) + ".csv"));
	ASSERT_EQ(lines.size(), 2u);
	int boxes = 0;
	for (const std::string& message : messages) boxes += message.rfind("Test Run Duel Player Won = ", 0) == 0;
	EXPECT_EQ(boxes, 1) << ::testing::PrintToString(messages);
}

} // namespace
