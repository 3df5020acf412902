// The results of a hand: the figures the panel shows for a solitaire hand and a duel, the buttons waking once it has
// slid in, and each way the hand is closed with what it keeps or undoes in the campaign progress.

#include "campaign/GameState.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/MapScreen.h"
#include "campaign/RedirectionScreen.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameFade.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/DrawnBoxes.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogYesNo.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

class ResultsTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		UseMapScreen();
	}
	// Hand 1-1 started and its table emptied, so that it ends with every card cleared.
	void FinishHandOne() {
		StartHand(1, 1);
		PlayThroughIntro();
		SaveData->chapterGold = Player->levelGoldCollected = 40;
		for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
			it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
		Level->CheckLevelEnd();
		ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->Active == 1; }));
	}
	// The results of a duel that the hero has just lost, opened at once on the given difficulty.
	void LoseADuel(int difficulty) {
		StartHand(1, 1);
		PlayThroughIntro();
		SaveData->timer = difficulty;
		SaveData->chapterGold = Player->levelGoldCollected = 30;
		GameScreen->duelMode = 1;
		GameScreen->enemy = std::make_shared<TEnemy>();
		GameScreen->enemy->gold = 25;
		GameScreen->enemy->noLoot = 1;
		GameScreen->enemy->combatStats->health = 5;
		if (!Player->combatStats) Player->combatStats = std::make_shared<TCombatStats>();
		Player->combatStats->health = 0;
		LevelCompleteScreen->Show();
	}
	static bool SlidIn() { return LevelCompleteScreen->saved == 1; }
};

TEST_F(ResultsTest, ASolitaireHandWithNoCardsLeftShowsThreeStarsAndBanksItsGoldOnceTheButtonsWake) {
	FinishHandOne();
	auto& results = *LevelCompleteScreen;
	EXPECT_EQ(results.Stars, 3);
	EXPECT_EQ(results.totalStats, TLevelCompleteScreen::TOTAL_STATS_PUZZLE);
	EXPECT_EQ(results.statStrings[0], "0") << "cards left";
	EXPECT_EQ(results.statStrings[1], "40") << "the hand's gold";
	EXPECT_EQ(results.statStrings[3], "40") << "the hand's total";
	EXPECT_EQ(SaveData->chapterStars[0], 3);
	EXPECT_EQ(SaveData->chapterPerfects[0], 1);
	// While the panel slides nothing is banked and Retry sleeps.
	EXPECT_EQ(results.RetryButton->Active, 0);
	EXPECT_EQ(SaveData->goldCollected, 0);
	ASSERT_TRUE(RunUntil(SlidIn));
	EXPECT_EQ(results.RetryButton->Active, 1);
	EXPECT_EQ(results.NextButton->Active, 1);
	EXPECT_EQ(SaveData->goldCollected, 40);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 1), 2);
}

TEST_F(ResultsTest, TheNextHandKeepsTheHandAndRetryUndoesIt) {
	const struct {
		bool retry;
		int gold, handState, retries, stars;
		std::shared_ptr<TScreen> (*destination)();
	} ways[] = {{false, 40, 2, 0, 3, [] { return std::static_pointer_cast<TScreen>(MapScreen); }},
	            {true, 0, 1, 1, 0, [] { return std::static_pointer_cast<TScreen>(RedirectionScreen); }}};
	// Either way the hand's best stars stay on record: a Retry is played again by choice, after they were seen.
	for (const auto& way : ways) {
		SCOPED_TRACE(way.retry ? "retry" : "next");
		SaveData->Init();
		SaveData->UpdateSubLevelUnlocked(1, 1, 1);
		HandResetCounter = 0;
		FinishHandOne();
		ASSERT_TRUE(RunUntil(SlidIn));
		if (way.retry) {
			LevelCompleteScreen->resetHandFlag = 1;
			LevelCompleteScreen->RollUp();
		} else {
			ASSERT_EQ(LevelCompleteScreen->OKClicked(), 1);
		}
		ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->Active == 3; }));
		EXPECT_EQ(Game->DestinationTScreen, way.destination());
		EXPECT_EQ(SaveData->goldCollected, way.gold);
		EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 1), way.handState);
		EXPECT_EQ(SaveData->chapterStars[0], way.stars);
		EXPECT_EQ(SaveData->GetRecordStars(1, 1), 3);
		EXPECT_EQ(HandResetCounter, way.retries);
		EXPECT_EQ(SaveData->hand, 1);
		RunUntil([] { return !Game->GameFade->Active; });
	}
}

TEST_F(ResultsTest, RestartingTheChapterTakesItsGoldAndLeavesNoHandInProgress) {
	FinishHandOne();
	ASSERT_TRUE(RunUntil(SlidIn));
	ASSERT_EQ(SaveData->goldCollected, 40);
	HandResetCounter = 2;
	LevelCompleteScreen->RestartChapterButtonClicked();
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->Active == 3; }));
	EXPECT_EQ(Game->DestinationTScreen, MapScreen);
	EXPECT_EQ(SaveData->goldCollected, 0);
	EXPECT_EQ(SaveData->hand, 0);
	EXPECT_EQ(SaveData->chapterHealth, SaveData->maxHealth);
	EXPECT_EQ(HandResetCounter, 0);
}

// The panel takes no key while it slides in: Esc (which stands for the main button) and Enter (the main button's OK
// key), tapped within a frame or held across the slide's end, are dropped, and the results stand once the panel has
// slid in; the same key pressed then closes them as it should.
TEST_F(ResultsTest, AKeyPressedWhileThePanelSlidesInIsDroppedNotTakenOnceItStands) {
	const struct {
		int key;
		bool held;
	} presses[] = {
	    {plat::VK_ESCAPE, false}, {plat::VK_ESCAPE, true}, {plat::VK_RETURN, false}, {plat::VK_RETURN, true}};
	for (const auto& press : presses) {
		SCOPED_TRACE(std::to_string(press.key) + (press.held ? " held" : " tapped"));
		SaveData->Init();
		SaveData->UpdateSubLevelUnlocked(1, 1, 1);
		FinishHandOne();
		auto& results = *LevelCompleteScreen;
		Frame(5);
		ASSERT_TRUE(results.Unroll->Active) << "the panel slides in";
		plat::PushEvent({plat::EVENT_KEYDOWN, press.key, 0, 0});
		if (!press.held) plat::PushEvent({plat::EVENT_KEYUP, press.key, 0, 0});
		ASSERT_TRUE(RunUntil(SlidIn));
		RunUntil([] { return false; }, 50);
		if (press.held) plat::PushEvent({plat::EVENT_KEYUP, press.key, 0, 0});
		RunUntil([] { return false; }, 10);
		EXPECT_EQ(results.RollingAway, 0) << "the key pressed during the slide was acted on afterwards";
		EXPECT_EQ(results.Active, 1);

		plat::PushEvent({plat::EVENT_KEYDOWN, press.key, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, press.key, 0, 0});
		RunUntil([] { return false; }, 2);
		EXPECT_EQ(results.RollingAway, 1) << "the key pressed on the standing panel";
		RunUntil([] { return LevelCompleteScreen->Active == 3; });
		RunUntil([] { return !Game->GameFade->Active; });
	}
}

TEST_F(ResultsTest, ALostDuelRestartsTheChapterAfterAQuestionOnNormalAtOnceOnHardAndSkipsOnRelaxed) {
	const struct {
		int difficulty;
		bool question, restart, retryShown;
	} rules[] = {{0, true, false, true}, {1, false, true, false}, {2, false, false, true}};
	for (const auto& rule : rules) {
		SCOPED_TRACE(rule.difficulty);
		LoseADuel(rule.difficulty);
		auto& results = *LevelCompleteScreen;
		EXPECT_EQ(results.duelModeWinState, 0);
		EXPECT_EQ(results.Stars, 0);
		EXPECT_EQ(results.totalStats, TLevelCompleteScreen::TOTAL_STATS_DUEL);
		// Normal and Hard forfeit the cards' gold; Relaxed still pays the enemy's.
		const bool relaxed = rule.difficulty == 2;
		EXPECT_EQ(results.statStrings[2], relaxed ? "30" : "0");
		EXPECT_EQ(results.statStrings[4], relaxed ? "25" : "0");
		EXPECT_EQ(results.HandGoldTotal, relaxed ? 55 : 0);
		ASSERT_TRUE(RunUntil(SlidIn));
		EXPECT_EQ(results.RetryButton->visible == 1, rule.retryShown);
		// Esc after a lost duel does nothing unless it may skip.
		if (!relaxed) {
			EXPECT_EQ(results.OKClicked(), 0);
			EXPECT_EQ(results.YesNoDialog != nullptr, rule.question);
			EXPECT_EQ(results.resetChapterFlag == 1, rule.restart);
		} else {
			EXPECT_EQ(results.OKClicked(), 1);
			EXPECT_EQ(results.RollingAway, 1) << "the skip goes on as after a win";
		}
		GameScreen->duelMode = 0;
		GameScreen->enemy = nullptr;
		results.YesNoDialog = nullptr;
		RunUntil([] { return LevelCompleteScreen->Active != 1; }, 200);
		RunUntil([] { return !Game->GameFade->Active; });
	}
}

// A hand of a chapter of twelve hands ends: the results' strip numbers the chapter's hands above their cells, and each
// number, "10", "11" and "12" too, is drawn inside its own cell, clear of the lines on either side, so that the
// numbers read apart and the last keeps off the strip's frame.
TEST_F(ResultsTest, EveryHandsNumberInTheResultsStripStandsInsideItsOwnCell) {
	constexpr int chapter = 4;
	const int hands = GetChapterBossHand(chapter);
	ASSERT_EQ(hands, 12);
	FontNumeric = TBitmapFont::Create(Game->FontPath + "NumericFont", -1, 0, 0);
	LevelCompleteScreen->StatFont = FontNumeric;
	StartHand(1, 1);
	PlayThroughIntro();
	Player->Level = chapter;
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	Level->CheckLevelEnd();
	ASSERT_TRUE(RunUntil(SlidIn));
	ASSERT_EQ(LevelCompleteScreen->MessageLevel, chapter);
	ASSERT_TRUE(LevelCompleteScreen->levelEndGrid && LevelCompleteScreen->levelEndGrid->image);

	auto& recorder = *plat::CurrentRecording();
	recorder.KeepImages(true);
	recorder.ClearCalls();
	LevelCompleteScreen->Draw();
	std::optional<test::Box> grid;
	std::vector<test::Box> glyphs;
	for (const plat::RecordedCall& recorded : recorder.Calls()) {
		if (recorded.call.imageId == LevelCompleteScreen->levelEndGrid->image->id) grid = test::QuadOf(recorded);
		if (recorded.call.imageId == FontNumeric->Image->id && recorded.call.image) glyphs.push_back(test::InkOf(recorded));
	}
	recorder.KeepImages(false);
	ASSERT_TRUE(grid);
	constexpr float gap = TLevelCompleteScreen::GRID_GAP, clear = 2;
	const float firstCell = 842 + ((20 - hands) * TLevelCompleteScreen::GRID_GAP) / 2 - 172;
	std::vector<int> glyphsInCell(static_cast<size_t>(hands), 0);
	for (const test::Box& glyph : glyphs) {
		if (glyph.top < grid->top || glyph.bottom > grid->bottom) continue;
		const int cell = static_cast<int>(std::lround(((glyph.left + glyph.right) / 2 - firstCell) / gap));
		ASSERT_GE(cell, 0) << glyph;
		ASSERT_LT(cell, hands) << glyph;
		++glyphsInCell[static_cast<size_t>(cell)];
		const float middle = firstCell + gap * static_cast<float>(cell);
		EXPECT_GE(glyph.left, middle - gap / 2 + clear) << "hand " << cell + 1 << "'s number reaches its left line";
		EXPECT_LE(glyph.right, middle + gap / 2 - clear) << "hand " << cell + 1 << "'s number reaches its right line";
	}
	for (int cell = 0; cell < hands; ++cell)
		EXPECT_GT(glyphsInCell[static_cast<size_t>(cell)], 0) << "hand " << cell + 1 << "'s number is drawn";
	LevelCompleteScreen->StatFont = FontNumeric = nullptr;
}

} // namespace
