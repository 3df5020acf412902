// Progress that lasts, played on the play screen: a player makes a profile, wins two hands, quits, starts again and
// finds the profile with its gold, stars and unlocked hands as left; a hand restarted or left mid-way rolls back
// exactly; and a program killed during a hand loses at most that hand.

#include "duel/EnemySpawnList.h"
#include "campaign/GameState.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/DialogMiniMap.h"
#include "campaign/MapScreen.h"
#include "campaign/TitleScreen.h"
#include "shell/ResourceLoading.h"
#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "duel/ItemDropList.h"
#include "effects/ParticleList.h"
#include "effects/Particle.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/GameFade.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/Button.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/TipArrow.h"
#include "tests/support/ChildProcess.h"
#include "tests/table/PlayScreenFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// The next hand of the campaign without a duel after (chapter, hand), as a player avoiding duels would pick it;
// false past the last one.
bool NextSolitaireHand(int& chapter, int& hand) {
	int c = std::max(chapter, 1), h = hand;
	while (true) {
		if (++h > HandsPerChapter[static_cast<size_t>(c - 1)]) {
			++c;
			h = 1;
		}
		if (c > 11) return false;
		if (!EnemySpawnList->GetDataForHand(c, h)) {
			chapter = c;
			hand = h;
			return true;
		}
	}
}


// What the campaign holds that a player would notice.
struct Progress {
	int gold = 0;
	int chapter = 0;
	int hand = 0;
	std::array<int, TSaveData::MAX_HANDS> stars{};
	std::array<int, TSaveData::MAX_HANDS> unlocked{};
	std::array<int, TSaveData::MAX_CHAPTERS> chapters{};
	int chapterGold = 0;
	std::vector<int> items;

	static Progress Now() {
		Progress now;
		now.gold = SaveData->goldCollected;
		now.chapter = Player->Level;
		now.hand = SaveData->hand;
		now.stars = SaveData->recordStars;
		now.unlocked = SaveData->subLevelsUnlocked;
		now.chapters = SaveData->chaptersUnlocked;
		now.chapterGold = SaveData->chapterGold;
		for (const auto& item : *SaveData->inventory)
			now.items.push_back(item->ID);
		return now;
	}
	bool operator==(const Progress&) const = default;

	// The same in words, for a report from another process.
	std::string Text() const {
		std::string text = "gold " + std::to_string(gold) + " chapter " + std::to_string(chapter) + " hand " +
		                   std::to_string(hand) + " chapter gold " + std::to_string(chapterGold) + " items";
		for (int item : items)
			text += " " + std::to_string(item);
		text += " stars";
		for (int star : stars)
			text += std::to_string(star);
		text += " hands";
		for (int state : unlocked)
			text += std::to_string(state);
		text += " chapters";
		for (int state : chapters)
			text += std::to_string(state);
		return text;
	}
};

class ProgressLastsTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		ItemDropList->Fill();
		UseItemCatalogue({1, 60});
		UseMapScreen();
	}

	// The title screen's way in for a new player: the profile made and selected, the starting items given.
	void NewPlayer(const std::string& name) {
		SelectProfile(name);
		Player->ReadProfile(Game->CurrentProfile, 0);
		Player->AddDefaultItemDrops();
		Player->WriteProfile(Game->CurrentProfile);
	}
	// Plays the hand the campaign is at to its results and takes their way back to the map, where the next hand
	// without a duel is chosen as its mini-map would choose it, and on to the play screen.
	void WinHandAndGoOn() {
		if (Game->CurrentTScreen != GameScreen) StartHand(Player->Level, SaveData->hand);
		ASSERT_TRUE(PlayToResults());
		int chapter = LevelCompleteScreen->MessageLevel, hand = LevelCompleteScreen->MessageHand;
		ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
		ASSERT_EQ(LevelCompleteScreen->OKClicked(), 1);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->GameFade->Active; }));
		ASSERT_TRUE(NextSolitaireHand(chapter, hand));
		if (MapScreen->miniMapDialog) MapScreen->miniMapDialog->Kill();
		MapScreen->miniMapDialog = nullptr;
		MapScreen->Level = chapter;
		MapScreen->SubLevelSelected(hand);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->GameFade->Active; }));
	}
	// A chapter's later hand, reached by winning its first: leaving the first hand would also leave the chapter not
	// begun.
	void EnterAChaptersLaterHand() {
		Player->Level = 2;
		SaveData->hand = 1;
		WinHandAndGoOn();
		ASSERT_GT(SaveData->hand, 1);
	}
	// The window closed: the shell's callback, then the save the shell makes on the play screen.
	void CloseWindow() {
		OnGameTerminated();
		Game->CurrentProfile->Save();
	}
	// The program started again with nothing of the last run in memory, the profile loaded as the title does.
	void StartAgain() {
		Game->CurrentProfile = nullptr;
		Game->CurrentTScreen = TitleScreen;
		SaveData->Init();
		Player = std::make_shared<TPlayer>();
		LoadCurrentProfile();
		Player->ReadProfile(Game->CurrentProfile, 0);
		SaveData->handSnapshot->ApplyToCurrentState();
	}
	// Plays clicks until the hand has earned some gold, without finishing it.
	void PlaySomeCards() {
		for (int frame = 0; frame < 20000 && SaveData->chapterGold == 0; ++frame) {
			float x = 0, y = 0;
			if (frame % 4 == 0 && NextClick(x, y)) Click(x, y);
			Frame(5);
		}
		ASSERT_GT(SaveData->chapterGold, 0);
		ASSERT_EQ(LevelCompleteScreen->Active, 0);
	}
};

TEST_F(ProgressLastsTest, TwoHandsWonAreFoundAgainAfterQuittingAndStartingAgain) {
	NewPlayer("Ada");
	Player->Level = 1;
	SaveData->hand = 1;
	WinHandAndGoOn();
	const int firstGold = SaveData->goldCollected;
	EXPECT_GT(firstGold, 0);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 1), 2);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 2), 1);
	WinHandAndGoOn();
	EXPECT_GT(SaveData->goldCollected, firstGold);
	const Progress left = Progress::Now();
	EXPECT_GT(std::count(left.stars.begin(), left.stars.end(), 0), 0);
	CloseWindow();

	StartAgain();
	EXPECT_EQ(Player->Name, "Ada");
	EXPECT_EQ(Progress::Now(), left);
	EXPECT_GT(Player->TotalTimeTaken, 0);
	EXPECT_TRUE(messages.empty());
}

TEST_F(ProgressLastsTest, AKillDuringAHandLosesOnlyThatHand) {
	NewPlayer("Bo");
	EnterAChaptersLaterHand();
	if (HasFatalFailure()) return;
	const Progress before = Progress::Now();
	PlaySomeCards();
	// Any save during the hand (a tip shown, say), then the process ends without another word.
	Game->CurrentProfile->ShowHint(5, 1);
	StartAgain();
	EXPECT_EQ(Progress::Now(), before);
}

TEST_F(ProgressLastsTest, AHandRestartedOrLeftMidWayRollsBackExactly) {
	NewPlayer("Cy");
	EnterAChaptersLaterHand();
	if (HasFatalFailure()) return;
	const Progress start = Progress::Now();
	PlaySomeCards();
	GameScreen->RestartLevel(1, 0);
	EXPECT_EQ(Progress::Now(), start);

	PlaySomeCards();
	GameScreen->exitingGameScreen = 1;
	GameScreen->PostFadeOut();
	EXPECT_EQ(Progress::Now(), start);
	EXPECT_EQ(Game->CurrentProfile->LockedLevel, Player->Unlocked + 1);
	StartAgain();
	EXPECT_EQ(Progress::Now(), start);
}

// A kill -9 at each save point of a hand, then a new start: the profile loads whole, without a word of damage, and
// holds what that save point keeps. Only the action in progress is lost: a hand killed mid-way, while being quit or
// while its results show counts as not played, as a window closed then would leave it; a hand killed once its
// results were left for the next hand counts as won.
TEST_F(ProgressLastsTest, AKillAtEachSavePointOfAHandLosesAtMostTheActionInProgress) {
	NewPlayer("Dee");
	EnterAChaptersLaterHand();
	if (HasFatalFailure()) return;
	const std::string start = Progress::Now().Text();
	const std::string file = ReadUserFile("profiles/Dee.dat");
	struct SavePoint {
		const char* name;
		std::function<void()> play;
		bool keepsThePlay;
	};
	const SavePoint points[] = {
	    {"mid-hand, a tip saved",
	     [this] {
		     PlaySomeCards();
		     Game->CurrentProfile->ShowHint(5, 1);
	     },
	     false},
	    {"quitting the hand from the pause menu",
	     [this] {
		     PlaySomeCards();
		     GameScreen->exitingGameScreen = 1;
		     GameScreen->PostFadeOut();
	     },
	     false},
	    {"the hand's end, its results standing",
	     [this] {
		     ASSERT_TRUE(PlayToResults());
		     ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
		     // A tip saved while the results show.
		     Game->CurrentProfile->ShowHint(6, 1);
	     },
	     false},
	    {"the results left with Next, the hand kept",
	     [this] {
		     ASSERT_TRUE(PlayToResults());
		     ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
		     RunUntil([] { return false; }, 30);
		     const TButton& next = *LevelCompleteScreen->NextButton;
		     Click(next.x + next.w / 2.0f, next.y + next.h / 2.0f);
		     ASSERT_TRUE(RunUntil([] { return Game->DestinationTScreen == MapScreen && Game->GameFade->Active; }));
	     },
	     true},
	};
	for (const SavePoint& point : points) {
		WriteUserFile("profiles/Dee.dat", file);
		const std::string atTheKill = test::InChild(
		    [&point] {
			    point.play();
			    return Progress::Now().Text();
		    },
		    test::ChildRuns::AsItself, test::ChildEnds::Killed);
		ASSERT_NE(atTheKill, "<the child failed>") << point.name;
		const std::string again = test::InChild([this] {
			messages.clear();
			StartAgain();
			std::string text = Progress::Now().Text();
			for (const std::string& message : messages)
				text += " / told: " + message;
			return text;
		});
		EXPECT_EQ(again, point.keepsThePlay ? atTheKill : start) << point.name;
		if (point.keepsThePlay) {
			EXPECT_NE(atTheKill, start) << point.name;
		}
	}
}

// The game closed while the results of a chapter's first hand show undoes the whole chapter, that hand's stars
// included: the record of its best stars goes back to what it was, as a program killed at that moment leaves it, and
// the hand is open again, so that nothing shows stars for it.
TEST_F(ProgressLastsTest, AWindowClosedOnTheFirstHandsResultsTakesItsStarsOutOfTheRecord) {
	NewPlayer("Eli");
	Player->Level = 1;
	SaveData->hand = 1;
	StartHand(1, 1);
	ASSERT_TRUE(PlayToResults());
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
	ASSERT_GT(SaveData->GetRecordStars(1, 1), 0);
	CloseWindow();
	StartAgain();
	EXPECT_EQ(SaveData->GetRecordStars(1, 1), 0);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 1), 1);
	EXPECT_EQ(SaveData->hand, 0);
}

TEST_F(ProgressLastsTest, AHandWonRingsTheHandItOpensOnTheMiniMapWithAnArrowInTheFirstChapter) {
	UseTutorial();
	NewPlayer("Di");
	Player->Level = 1;
	SaveData->hand = 1;
	StartHand(1, 1);
	SaveData->showTips = 0;
	ASSERT_TRUE(PlayToResults());
	SaveData->showTips = 1;
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
	ASSERT_EQ(LevelCompleteScreen->OKClicked(), 1);
	// Back on the map the chapter's mini-map opens again and, once it has slid in, rings the hand just opened.
	ASSERT_TRUE(RunUntil([] {
		const auto& miniMap = MapScreen->miniMapDialog;
		return Game->CurrentTScreen == MapScreen && miniMap && miniMap->Active && !miniMap->Transitioning;
	}));
	const auto& miniMap = *MapScreen->miniMapDialog;
	const auto node = miniMap.mapNodes->FindNodeByID(2);
	ASSERT_TRUE(node);
	const float x = static_cast<float>(miniMap.x) + miniMap.OffsetX + node->coords->X;
	const float y = static_cast<float>(miniMap.y) + miniMap.OffsetY + node->coords->Y;
	const auto ringImage = ImageBank->Find("ParticleRingOrange", 0);
	int rings = 0;
	for (const auto& particle : HUDParticles->Items())
		if (particle->image == ringImage && std::fabs(particle->x - x) < 2 && std::fabs(particle->y - y) < 2) ++rings;
	EXPECT_EQ(rings, 1);
	EXPECT_TRUE(NewlyUnlockedNodes.empty());
	ASSERT_EQ(Tutorial->TipArrowsCount, 1);
	EXPECT_NEAR(Tutorial->TipArrows[0]->x, std::trunc(x), 1);
	EXPECT_NEAR(Tutorial->TipArrows[0]->y, std::trunc(y) - 70, 16) << "the arrow bounces above the dot";
	// The ring is drawn with the dialog and lives on while the dialog waits.
	Frame(5);
	EXPECT_FALSE(HUDParticles->Items().empty());
}

} // namespace
