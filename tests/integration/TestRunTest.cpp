// The developer's test runs with their keys switched on, over the hands of the first chapter on the real data
// folder: Shift+F10 simulates each hand a hundred times, Shift+F9 plays each duel hand ten times with the hero's
// side driven by the card-playing computer player. Each writes its CSV file into the per-user folder, and a duel run
// leaves the player's own progress and profile as it found them.

#include "devtools/TestRun.h"

#include "devtools/LevelEditor.h"

#include "campaign/InGameMenu.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/TitleScreen.h"
#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/EnemySpawnList.h"
#include "duel/Inventory.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "platform/SdlRenderer.h"
#include "platform/WindowProbe.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/ProfileRestart.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Animation.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every field, the empty ones too: "a,b," has three.
std::vector<std::string> Split(const std::string& text, char separator) {
	std::vector<std::string> parts(1);
	for (char c : text)
		if (c == separator)
			parts.emplace_back();
		else
			parts.back() += c;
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
		EnableTestRuns = EnableLevelEditor = 0;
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
	// A key hit and let go.
	void Key(int key) {
		plat::PushEvent({plat::EVENT_KEYDOWN, key, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, key, 0, 0});
		Frame();
	}
	static int Letter(char letter) { return plat::VK_A + (letter - 'A'); }
	// The game's data folder with a levels folder of the test's own, a copy of the game's: what the editor saves
	// and the layouts a test writes stay with the test.
	void OwnLevelsFolder() {
		namespace fs = std::filesystem;
		const fs::path data = fs::absolute(Game->DataPrefix + "data");
		const fs::path own = fs::path(home) / "data";
		fs::create_directories(own);
		for (const fs::directory_entry& entry : fs::directory_iterator(data))
			if (entry.path().filename() == "levels")
				fs::copy(entry.path(), own / "levels", fs::copy_options::recursive);
			else
				fs::create_symlink(entry.path(), own / entry.path().filename());
		Game->DataPrefix = home + "/";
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
	// Deals the chapter's first duel hand as GoToHand does; its number.
	int GoToFirstDuelHand() {
		int hand = 1;
		while (hand <= HandsPerChapter[0] && !EnemySpawnList->GetDataForHand(1, hand))
			++hand;
		EXPECT_LE(hand, HandsPerChapter[0]);
		GoToHand(hand);
		return hand;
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
			// A row has as many fields as the header names.
			const std::vector<std::string> f = Split(lines[row], ',');
			ASSERT_EQ(f.size(), Split(lines[0], ',').size()) << lines[row];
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
			ASSERT_EQ(f.size(), Split(lines[0], ',').size()) << lines[row];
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

// What the flips showed, kept by the flip hook, which can hold no state of its own: the frame as it went to the
// screen (for OpenGL, which keeps the window's pixels to itself), the box as the player saw it, and how many frames
// the box stood.
struct TFlips {
	static inline bool grabEach = false;
	static inline plat::PixmapPtr presented, box;
	static inline int boxFrames = 0;
};

class TestRunWindowTest : public TestRunTest, public ::testing::WithParamInterface<plat::RendererKind> {
protected:
	void TearDown() override {
		TFlips::presented = TFlips::box = nullptr;
		plat::EndGraphics();
		plat::detail::PreferRenderer(plat::RendererKind::Best);
		TestRunTest::TearDown();
	}
	// One frame of the program: the tick, then the screen drawn and flipped.
	void DrawnFrame() {
		Frame();
		Game->ScreenDraw();
	}
	// What the window shows: the rasteriser's window pixels, or OpenGL's frame as it was presented.
	static plat::PixmapPtr Shown() {
		if (plat::PixmapPtr pixels = plat::detail::ShownPixels()) return pixels;
		return TFlips::presented;
	}
	// The colour at a point of the logical screen, in the window; 0xDEAD when nothing was shown.
	static uint32_t At(const plat::PixmapPtr& picture, float x, float y) {
		const int px = static_cast<int>((x + Game->vxOff) / Game->VirtualRatioX);
		const int py = static_cast<int>((y + Game->vyOff) / Game->VirtualRatioY);
		if (!picture || px >= picture->width || py >= picture->height) return 0xDEAD;
		return picture->Get(px, py) & 0xFFFFFFu;
	}
	// The box's grey face, left and right of its centred lines and beside its prompt.
	static bool BoxShown(const plat::PixmapPtr& picture) {
		for (const auto& [x, y] : {std::pair{390.0f, 540.0f}, {1530.0f, 540.0f}, {1300.0f, 615.0f}}) {
			const uint32_t colour = At(picture, x, y);
			for (int shift : {16, 8, 0})
				if (std::abs(static_cast<int>((colour >> shift) & 255) - 150) > 2) return false;
		}
		return true;
	}
	static int PixelsApart(const plat::Pixmap& a, const plat::Pixmap& b) {
		if (a.pixels.size() != b.pixels.size()) return -1;
		int apart = 0;
		for (size_t i = 0; i < a.pixels.size(); ++i)
			apart += (a.pixels[i] & 0xFFFFFFu) != (b.pixels[i] & 0xFFFFFFu);
		return apart;
	}
};

// The single run in the game's own window, drawn by each of the real renderers: at the duel's end the summary's box
// stands in the window until a key closes it, and the window then goes on showing the game as the results come in.
// The box used to be drawn through a view port of nothing (one that only full screen ever keeps), so it never
// showed, and every frame after it was clipped away as well: the window stood still on the duel's last frame until
// the display mode next changed.
TEST_P(TestRunWindowTest, ASingleDuelRunsSummaryShowsAndTheWindowGoesOn) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	// The game's window on a small desktop, opened as the game opens it there, by the renderer under test.
	plat::detail::PreferRenderer(GetParam());
	plat::UseSdlBackend();
	Game->FirstTime = 0;
	Game->DesktopWidth = 800;
	Game->DesktopHeight = 600;
	Game->DesktopRefreshRate = 60;
	Game->WindowedAspectRatio = 1;
	Game->FullScreen = Game->BorderlessWindow = 0;
	Game->GraphicsCreate(0);
	ASSERT_STREQ(plat::CurrentRenderer().Name(), GetParam() == plat::RendererKind::Raster ? "raster" : "sdl-opengl");
	GraphicsActive = 1;
	MessageScale = 2.0f;
	FlipSync = 0;
	// Every box is drawn in the window and waits for a key, as in the game.
	SetErrorTestHook({});
	GoToFirstDuelHand();
	if (HasFatalFailure()) return;

	// The box's frames are looked at as the player sees them, and on its fourth a key is pressed.
	TFlips::boxFrames = 0;
	TFlips::grabEach = GetParam() != plat::RendererKind::Raster;
	BeforeFlipHook = [] {
		if (TFlips::grabEach && (PolledInput == 1 || TFlips::boxFrames > 0)) TFlips::presented = plat::GrabBackBuffer();
		if (PolledInput != 1 || ++TFlips::boxFrames != 4) return;
		TFlips::box = Shown();
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_SPACE, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_SPACE, 0, 0});
	};
	plat::PushEvent({plat::EVENT_KEYDOWN, TTestRun::KEY_DUEL_RUN, 0, 0});
	plat::PushEvent({plat::EVENT_KEYUP, TTestRun::KEY_DUEL_RUN, 0, 0});
	DrawnFrame();
	ASSERT_EQ(TestRun->testRunTotal, 1);
	for (int frame = 0; frame < 200000 && TFlips::boxFrames == 0; ++frame)
		DrawnFrame();
	EXPECT_EQ(TFlips::boxFrames, 4) << "the key did not close the box at once";
	EXPECT_TRUE(BoxShown(TFlips::box)) << "no box in the window";

	// Then the game is drawn again: the box is gone, and the results come in over the table.
	for (int frame = 0; frame < 3; ++frame)
		DrawnFrame();
	const plat::PixmapPtr after = Shown();
	ASSERT_TRUE(after);
	EXPECT_FALSE(BoxShown(after)) << "the box still stands in the window";
	for (int frame = 0; frame < 3000 && !LevelCompleteScreen->Active; ++frame)
		DrawnFrame();
	ASSERT_TRUE(LevelCompleteScreen->Active);
	for (int frame = 0; frame < 60; ++frame)
		DrawnFrame();
	const plat::PixmapPtr results = Shown();
	ASSERT_TRUE(results);
	EXPECT_GT(PixelsApart(*after, *results), static_cast<int>(after->pixels.size() / 10))
	    << "the window stood still after the box";
	BeforeFlipHook = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Renderers, TestRunWindowTest,
                         ::testing::Values(plat::RendererKind::Raster, plat::RendererKind::SdlOpenGl),
                         [](const ::testing::TestParamInfo<plat::RendererKind>& info) {
	                         return info.param == plat::RendererKind::Raster ? "Rasteriser" : "OpenGL";
                         });

// A fast duel test run draws nothing until it ends. A solitaire run's key pressed meanwhile dealt the hand again
// under it, so that the run never ended and the screen stayed on the pre-duel panel whatever was pressed. The duel
// run now stops first (its file written), the solitaire run is made, and Space on the panel starts the player's own
// duel.
TEST_F(TestRunTest, ASolitaireRunDuringADuelRunHandsTheScreenBack) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	const int hand = GoToFirstDuelHand();
	if (HasFatalFailure()) return;
	ShiftKey(TTestRun::KEY_DUEL_RUN);
	for (int frame = 0; frame < 5; ++frame)
		Frame();
	ASSERT_EQ(TestRun->testRunDuel, 10);
	ASSERT_EQ(TestRun->testRunDuelFast, 1);

	plat::PushEvent({plat::EVENT_KEYDOWN, TTestRun::KEY_SOLITAIRE_RUN, 0, 0});
	Frame();
	EXPECT_EQ(TestRun->testRunDuel, 0);
	EXPECT_EQ(TestRun->testRunDuelFast, 0);
	EXPECT_EQ(CsvLines(ReadUserFile("TestRunDuel1-" + std::to_string(hand) + ".csv")).size(), 1u);
	EXPECT_EQ(CsvLines(ReadUserFile("TestRun1-" + std::to_string(hand) + ".csv")).size(), 2u);
	ASSERT_TRUE(GameScreen->PreDuelDialogShowing);

	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_SPACE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return !GameScreen->PreDuelDialogShowing; }, 10));
	EXPECT_EQ(DuelTestRunOn(), 0);
	EXPECT_EQ(GameScreen->duelMode, 1);
}

// A CSV file that cannot be written is reported as any failed save is, for both kinds of run.
TEST_F(TestRunTest, ARunWhoseFileCannotBeWrittenSaysSo) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	const int hand = GoToFirstDuelHand();
	if (HasFatalFailure()) return;
	for (const std::string kind : {"TestRun", "TestRunDuel"})
		std::filesystem::create_directories(userFolder + kind + "1-" + std::to_string(hand) + ".csv");
	plat::PushEvent({plat::EVENT_KEYDOWN, TTestRun::KEY_SOLITAIRE_RUN, 0, 0});
	Frame();
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_EQ(messages[0], "Failed to save file " + userFolder + "TestRun1-" + std::to_string(hand) + ".csv");

	GoToHand(hand);
	if (HasFatalFailure()) return;
	ShiftKey(TTestRun::KEY_DUEL_RUN);
	ASSERT_TRUE(RunUntil([] { return TestRun->testRunDuel == 0; }, 200000));
	const std::string failure = "Failed to save file " + userFolder + "TestRunDuel1-" + std::to_string(hand) + ".csv";
	EXPECT_EQ(std::count(messages.begin(), messages.end(), failure), 1) << ::testing::PrintToString(messages);
}

// In the layout editor Page Down and Page Up step through the layout files by chapter and hand (1-2, then 2-1, not
// 10-1), ten at a time with Shift; a step into another chapter opens that chapter as reaching it would.
TEST_F(TestRunTest, TheEditorStepsThroughTheLayoutsByChapterAndHand) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	GoToHand(2);
	if (HasFatalFailure()) return;
	Player->Unlocked = Player->UnlockedBackup = 1;
	EnableLevelEditor = 1;
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_A + ('E' - 'A'), 0, 0});
	Frame();
	ASSERT_EQ(GameScreen->EditorMode, 1);
	ASSERT_EQ(Level->fileName, "1-2.txt");

	struct TStep {
		int key;
		bool shift;
		std::string file;
		int chapter, hand;
	};
	for (const TStep& step : {TStep{plat::VK_NEXT, false, "2-1.txt", 2, 1}, TStep{plat::VK_NEXT, true, "3-5.txt", 3, 5},
	                          TStep{plat::VK_PRIOR, false, "3-4.txt", 3, 4}}) {
		SCOPED_TRACE(step.file);
		if (step.shift)
			ShiftKey(step.key);
		else {
			plat::PushEvent({plat::EVENT_KEYDOWN, step.key, 0, 0});
			Frame();
		}
		EXPECT_EQ(GameScreen->EditorMode, 1);
		EXPECT_EQ(Level->fileName, step.file);
		EXPECT_EQ(Player->Level, step.chapter);
		EXPECT_EQ(SaveData->hand, step.hand);
		EXPECT_EQ(Player->Unlocked, step.chapter);
		EXPECT_EQ(SaveData->chaptersUnlocked[static_cast<size_t>(step.chapter - 1)], 1);
	}
}

// Page Down at the last layout stays on it, as Page Up does at the first. The chapter maps that the folder holds
// beside the layouts are no layouts: stepping onto one dealt it as a layout, and the game ended with the editor's work.
TEST_F(TestRunTest, TheEditorStopsAtTheLastLayout) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	GoToHand(2);
	if (HasFatalFailure()) return;
	EnableLevelEditor = 1;
	Key(Letter('E'));
	ASSERT_EQ(GameScreen->EditorMode, 1);
	// Ten layouts a step, until the steps go no further.
	std::string before;
	for (int step = 0; step < 20 && Level->fileName != before; ++step) {
		before = Level->fileName;
		ShiftKey(plat::VK_NEXT);
	}
	struct TStep {
		int key;
		bool shift;
		std::string file;
		int chapter, hand;
	};
	for (const TStep& step : {TStep{0, false, "11-10.txt", 11, 10}, TStep{plat::VK_NEXT, false, "11-10.txt", 11, 10},
	                          TStep{plat::VK_PRIOR, true, "10-12.txt", 10, 12},
	                          TStep{plat::VK_NEXT, true, "11-10.txt", 11, 10},
	                          TStep{plat::VK_PRIOR, false, "11-9.txt", 11, 9}}) {
		SCOPED_TRACE(std::to_string(step.key) + (step.shift ? " with Shift to " : " to ") + step.file);
		if (step.shift)
			ShiftKey(step.key);
		else if (step.key)
			Key(step.key);
		EXPECT_EQ(GameScreen->EditorMode, 1);
		EXPECT_EQ(Level->fileName, step.file);
		EXPECT_EQ(Player->Level, step.chapter);
		EXPECT_EQ(SaveData->hand, step.hand);
		EXPECT_GT(Level->cardList->CountTableau(), 0);
	}
	EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

// Esc leaves the editor and deals the hand afresh, and that is all it does: the pause menu stays shut, whether the key
// is tapped within a frame or held down over several, also when the system repeats it while it is held (the first
// repeat used to open the menu over the hand).
TEST_F(TestRunTest, EscLeavesTheEditorWithoutReachingTheHand) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	GoToFirstDuelHand();
	if (HasFatalFailure()) return;
	EnableLevelEditor = 1;
	struct TPress {
		const char* name;
		int framesHeld, repeats;
	};
	for (const TPress& press : {TPress{"tapped", 0, 0}, TPress{"held", 9, 0}, TPress{"held and repeated", 45, 3}}) {
		SCOPED_TRACE(press.name);
		Key(Letter('E'));
		ASSERT_EQ(GameScreen->EditorMode, 1);
		// Down, held for its frames (the system's repeats coming in its last ones), then up.
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		for (int frame = 0; frame < press.framesHeld; ++frame) {
			if (frame >= press.framesHeld - press.repeats)
				plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
			Frame();
		}
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
		Frame();
		EXPECT_EQ(GameScreen->EditorMode, 0);
		// The hand dealt afresh comes to its panel, and nothing opens over it.
		ASSERT_TRUE(RunUntil(
		    [] { return InGameMenu->Active || (GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active); }));
		for (int frame = 0; frame < 10; ++frame)
			Frame();
		ASSERT_FALSE(InGameMenu->Active) << "the pause menu opened";
	}
	// Once let go, Esc is Esc again: on the panel it opens the pause menu.
	Key(plat::VK_ESCAPE);
	EXPECT_TRUE(RunUntil([] { return InGameMenu->Active == 1; }, 10));
}

// The hit-box view that X switched on in the editor stays on when S saves the layout and deals the hand to try it;
// switched off, the dealt hand shows none.
TEST_F(TestRunTest, HitBoxesShowInTheHandDealtBySaveAndTest) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	OwnLevelsFolder();
	GoToHand(2);
	if (HasFatalFailure()) return;
	plat::RecordingRenderer* recording = plat::CurrentRecording();
	if (!recording) GTEST_SKIP() << "shots are taken on the real renderer, which keeps no calls";
	EnableLevelEditor = 1;
	const uint64_t testCard = ImageBank->Find("testcard", 0)->image->id;
	for (const int on : {1, 0}) {
		SCOPED_TRACE(on ? "switched on" : "switched off again");
		Key(Letter('E'));
		ASSERT_EQ(GameScreen->EditorMode, 1);
		Key(Letter('X'));
		ASSERT_EQ(LevelEditor->EditorShowHitBoxes, on);
		Key(Letter('S'));
		ASSERT_EQ(GameScreen->EditorMode, 0);
		ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
		recording->ClearCalls();
		Game->ScreenDraw();
		const auto& calls = recording->Calls();
		const auto drawn = std::count_if(calls.begin(), calls.end(), [testCard](const plat::RecordedCall& call) {
			return call.call.imageId == testCard;
		});
		// One outline picture for each card of the table.
		if (on)
			EXPECT_GE(drawn, Level->cardList->CountTableau());
		else
			EXPECT_EQ(drawn, 0);
	}
	EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

// F10 alone plays the hand once and writes the play: each refresh of the playable cards with the number it freed,
// and the results block, the run's combo count inside it between the biggest combo and the longest stock run.
TEST_F(TestRunTest, ASingleSolitaireRunWritesItsPlay) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	GoToHand(1);
	if (HasFatalFailure()) return;
	testing::internal::CaptureStdout();
	Key(TTestRun::KEY_SOLITAIRE_RUN);
	const std::string out = testing::internal::GetCapturedStdout();
	ASSERT_EQ(TestRun->testRunTotal, 1);
	std::vector<std::string> lines;
	std::istringstream reading(out);
	for (std::string line; std::getline(reading, line);) lines.push_back(line);
	const auto first = [&lines](const std::string& start) {
		return std::find_if(lines.begin(), lines.end(), [&start](const std::string& line) {
			return line.rfind(start, 0) == 0;
		});
	};
	const auto updating = first("Updating Playable Cards List");
	EXPECT_TRUE(updating != lines.end() && updating + 1 != lines.end() && updating[1].rfind("UNBLOCKED=", 0) == 0)
	    << "no refresh of the playable cards followed by the number it freed";
	const auto results = first("----- RESULTS -----");
	ASSERT_NE(results, lines.end()) << out;
	const std::vector<std::string> block(results + 1, lines.end());
	const std::vector<std::string> starts{"TOTAL CARDS REMOVED=", "TABLEAU CARDS LEFT=", "POWER COLLECTED=",
	                                      "BIGGEST COMBO=",       "COMBO COUNT=",        "BIGGEST STOCK CARD DRAWS="};
	ASSERT_EQ(block.size(), starts.size() + 1) << out;
	for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(block[i].rfind(starts[i], 0), 0u) << block[i];
	EXPECT_EQ(block[4], "COMBO COUNT=" + std::to_string(TestRun->ComboCount));
	EXPECT_EQ(block.back(), "-------------------");
}

// A story consumable that the hero's computer player finds in a duel counts in the summary's average of the
// consumables collected. The hand's consumable lies under a shield card, which the computer player takes first.
TEST_F(TestRunTest, ADuelRunCountsTheStoryConsumablesTheHeroFinds) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	OwnLevelsFolder();
	{
		std::ofstream layout(home + "/data/levels/1-2.txt", std::ios::app);
		layout << "1500,621,1,0,0,0,100,sp4\r\n1500,621,1,0,0,0,0,sp6\r\n";
	}
	GoToHand(2);
	if (HasFatalFailure()) return;
	ASSERT_EQ(GameScreen->duelMode, 1);
	testing::internal::CaptureStdout();
	Key(TTestRun::KEY_DUEL_RUN);
	const bool ended = RunUntil([] { return LevelCompleteScreen->Active == 1; }, 200000);
	const std::string out = testing::internal::GetCapturedStdout();
	ASSERT_TRUE(ended);
	EXPECT_EQ(TestRun->testRunTotal, 1);
	EXPECT_EQ(TestRun->DuelTotalPlayerConsumablesCollected, 1);
	EXPECT_NE(out.find("\nAverage Player Consumables Collected=1.0\n"), std::string::npos) << out;
}

// Ten duels played by the computer player change nothing of the player's: the hand then starts with the health, gold,
// fan and items the player had, the records are the player's own and the profile was not written; and a window
// closed during a run saves the player's progress from before the hand.
TEST_F(TestRunTest, ADuelRunLeavesThePlayersProgressAsItFoundIt) {
	EnterPlayScreen();
	if (HasFatalFailure()) return;
	int hand = 1;
	while (hand <= HandsPerChapter[0] && !EnemySpawnList->GetDataForHand(1, hand))
		++hand;
	ASSERT_LE(hand, HandsPerChapter[0]);
	// A player hurt earlier in the chapter, with gold banked and a joker and a 7 in the fan.
	SaveData->chapterHealth = SaveData->maxHealth - 7;
	SaveData->chapterGold = 40;
	SaveData->goldCollected = 120;
	SaveData->wildcards[0] = 0;
	SaveData->wildcards[1] = 7;
	// The hand's starting point, as choosing it on the map keeps it.
	SaveData->handSnapshot->FillFromCurrentState();
	GoToHand(hand);
	if (HasFatalFailure()) return;
	ASSERT_EQ(Player->combatStats->health, SaveData->maxHealth - 7);
	const TSaveData before = *SaveData;
	const auto owned = [] {
		std::vector<int> ids;
		for (const auto& item : *SaveData->inventory)
			ids.push_back(item->ID);
		return ids;
	};
	const std::vector<int> items = owned();
	const std::string profile = ReadUserFile("profiles/Tester.dat");

	ShiftKey(TTestRun::KEY_DUEL_RUN);
	ASSERT_EQ(TestRun->testRunTotal, 10);
	ASSERT_TRUE(RunUntil([] { return TestRun->testRunDuel == 0; }, 200000));
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	EXPECT_EQ(Player->combatStats->health, before.chapterHealth);
	for (auto [field, name] : {std::pair{&TSaveData::chapterHealth, "chapter health"},
	                           {&TSaveData::chapterGold, "chapter gold"},
	                           {&TSaveData::goldCollected, "gold"},
	                           {&TSaveData::recordCombo, "record combo"},
	                           {&TSaveData::recordOverkill, "record overkill"},
	                           {&TSaveData::chapterMaxCombo, "chapter combo"},
	                           {&TSaveData::backupChapterHealth, "health a retry goes back to"},
	                           {&TSaveData::backupChapterGold, "gold a retry goes back to"}})
		EXPECT_EQ((*SaveData).*field, before.*field) << name;
	EXPECT_EQ(SaveData->wildcards, before.wildcards);
	EXPECT_EQ(SaveData->itemDrops, before.itemDrops);
	EXPECT_EQ(owned(), items);
	EXPECT_EQ(ReadUserFile("profiles/Tester.dat"), profile);

	// Another run, cut short by closing the window after a few duels.
	ShiftKey(TTestRun::KEY_DUEL_RUN);
	ASSERT_TRUE(RunUntil([] { return TestRun->testRunDuel <= 7; }, 200000));
	plat::PushEvent({plat::EVENT_WINDOWCLOSE, 0, 0, 0});
	ASSERT_TRUE(RunUntilTheGameEnds());
	RestartGameWithProfile();
	EXPECT_EQ(SaveData->hand, hand);
	EXPECT_EQ(SaveData->chapterHealth, before.chapterHealth);
	EXPECT_EQ(SaveData->chapterGold, before.chapterGold);
	EXPECT_EQ(SaveData->goldCollected, before.goldCollected);
	EXPECT_EQ(SaveData->wildcards, before.wildcards);
	EXPECT_EQ(owned(), items);
}

} // namespace
