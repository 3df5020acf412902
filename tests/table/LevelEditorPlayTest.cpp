#include "devtools/LevelEditor.h"

#include "campaign/GameState.h"
#include "devtools/TestRun.h"

#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/InputTables.h"
#include "table/GameScreen.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/MousePointer.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class LevelEditorPlayTest : public PlayScreenTest {
protected:
	void Press(int key) {
		KeyHitCounts[static_cast<size_t>(key)] = 1;
		LevelEditor->CheckKeys();
	}
	static int Letter(char c) { return plat::VK_A + (c - 'A'); }
	// The layout files the editor steps through, in a data folder of the test's own.
	void OwnLayouts(std::initializer_list<const char*> names) {
		std::filesystem::create_directories(home + "/data/levels");
		for (const char* name : names)
			std::filesystem::copy_file(std::string(KARNWYTH_SOURCE_DIR) + "/data/levels/" + name,
			                           home + "/data/levels/" + name);
		Game->DataPrefix = home + "/";
	}
	// The play screen's developer-key check with the key hit and the developer keys on.
	int DeveloperKey(int key) {
		KeyHitCounts[static_cast<size_t>(key)] = 1;
		EnableTestRuns = 1;
		const int used = GameScreen->CheckTestKeys();
		EnableTestRuns = 0;
		KeyHitCounts[static_cast<size_t>(key)] = 0;
		return used;
	}
	// Hand 2-1 from a data folder of the test's own, with a designer's source tree beside it, opened in the editor.
	void EditWithSourceTree() {
		OwnLayouts({"2-1.txt"});
		std::filesystem::create_directories(Source() + "data/levels");
		DesignerDataFolder = Source();
		StartHand(2, 1);
		ASSERT_TRUE(RunUntil([] { return !GameScreen->IntroAnim->Active; }));
		LevelEditor->StartEditorMode();
	}
	std::string Source() const { return home + "/source/"; }
	void TearDown() override {
		DesignerDataFolder.clear();
		PlayScreenTest::TearDown();
	}
	static int LayoutCards(const std::string& path) {
		std::ifstream in(path);
		int cards = 0;
		for (std::string line; std::getline(in, line);) cards += !line.empty() && line != "\r";
		return cards;
	}
};

// The editor started on a running hand keeps only the layout's cards; a new card placed with Space and given a bow
// with B is written by S to the hand's layout file, and the hand that restarts deals it where the editor put it. In a
// designer's build the file also goes to the source tree's data folder, which the next build copies from; the rest
// of the tick goes on with the pointer over the table as newly dealt.
TEST_F(LevelEditorPlayTest, AnEditedLayoutIsSavedAndDealt) {
	// The layouts live in a data folder of the test's own; pictures still come from the game's.
	EditWithSourceTree();
	if (HasFatalFailure()) return;
	ASSERT_EQ(GameScreen->EditorMode, 1);
	for (const TCardPtr& card : *Level->cardList) EXPECT_FALSE(card->stock || card->fan || card->foundation);
	const int before = Level->cardList->CountTableau();
	ASSERT_GT(before, 0);

	Game->Mouse->x = 1501;
	Game->Mouse->y = 202;
	Press(plat::VK_SPACE);
	ASSERT_EQ(Level->cardList->CountTableau(), before + 1);
	const TCardPtr made = Level->cardList->back();
	EXPECT_EQ(made->x, 1500.0f);
	EXPECT_EQ(made->y, 195.0f);
	Press(Letter('B'));
	EXPECT_EQ(made->bow, 1);
	Press(Letter('S'));
	EXPECT_EQ(GameScreen->EditorMode, 0);
	EXPECT_EQ(Game->IgnoreFrameworkKeys, 0);
	EXPECT_TRUE(messages.empty()) << messages.front();

	for (const std::string& folder : {home + "/", Source()}) {
		SCOPED_TRACE(folder);
		std::ifstream in(folder + "data/levels/2-1.txt", std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		EXPECT_NE(text.str().find("1500,195,1,0,1,0"), std::string::npos);
	}
	EXPECT_EQ(Level->cardList->CountTableau(), before + 1);
	int found = 0;
	for (const TCardPtr& card : *Level->cardList)
		found += card->tableau && card->x == 1500.0f && card->y == 195.0f && card->bow == 1;
	EXPECT_EQ(found, 1);
	ASSERT_TRUE(LevelEditor->EditorCard);
	EXPECT_EQ(LevelEditor->EditorCard->bow, 1);
	EXPECT_EQ(Level->cardList->GetCardIndex(LevelEditor->EditorCard), LevelEditor->EditorCardIndex);
	EXPECT_GE(LevelEditor->EditorCardIndex, 0);
}

// A layout the editor cannot write is reported as a failed save, and the editor stays open on it, so that nothing
// of the edit is dealt over; the file it could write still holds the edit.
TEST_F(LevelEditorPlayTest, ALayoutThatCannotBeWrittenStaysInTheEditor) {
	// A folder where the file should go: no file can be written there.
	std::filesystem::create_directories(Source() + "data/levels/2-1.txt");
	EditWithSourceTree();
	if (HasFatalFailure()) return;
	const int before = Level->cardList->CountTableau();
	Game->Mouse->x = 1501;
	Game->Mouse->y = 202;
	Press(plat::VK_SPACE);
	Press(Letter('S'));
	EXPECT_EQ(messages, std::vector<std::string>{"Failed to save file " + Source() + "data/levels/2-1.txt"});
	EXPECT_EQ(GameScreen->EditorMode, 1);
	EXPECT_EQ(Level->cardList->CountTableau(), before + 1);
	EXPECT_EQ(LayoutCards(home + "/data/levels/2-1.txt"), before + 1);
}

// The E key opens the editor on a running hand only with the developer switch on, as in a developer's build.
TEST_F(LevelEditorPlayTest, TheEKeyOpensTheEditorOnlyWithItsSwitch) {
	StartHand(2, 1);
	ASSERT_TRUE(RunUntil([] { return !GameScreen->IntroAnim->Active; }));
	Press(Letter('E'));
	EXPECT_EQ(GameScreen->EditorMode, 0);
	EnableLevelEditor = 1;
	Press(Letter('E'));
	EnableLevelEditor = 0;
	EXPECT_EQ(GameScreen->EditorMode, 1);
	EXPECT_EQ(Game->IgnoreFrameworkKeys, 1);
	Press(plat::VK_ESCAPE);
	EXPECT_EQ(GameScreen->EditorMode, 0);
}

// In the editor Page Down and Page Up jump to the next and previous layout file: the jump deals that file for its
// own hand, recounts it, stays in the editor, ends a duel test run and ends the tick's logic. Outside the editor a
// hand beyond the chapter is refused.
TEST_F(LevelEditorPlayTest, PageKeysJumpThroughTheLayoutFiles) {
	OwnLayouts({"2-3.txt", "2-4.txt"});
	StartHand(2, 3);
	ASSERT_TRUE(RunUntil([] { return !GameScreen->IntroAnim->Active; }));
	EXPECT_EQ(GameScreen->JumpToHand(GetChapterBossHand(2) + 1), 0);
	EXPECT_EQ(GameScreen->JumpToHand(0), 0);
	EXPECT_EQ(SaveData->hand, 3);

	LevelEditor->StartEditorMode();
	ASSERT_TRUE(TestRun);
	TestRun->testRunDuel = 3;
	EXPECT_EQ(DeveloperKey(plat::VK_NEXT), 1);
	EXPECT_EQ(GameScreen->JumpToHandUsed, 0);
	EXPECT_EQ(TestRun->testRunDuel, 0);
	EXPECT_EQ(GameScreen->EditorMode, 1);
	EXPECT_EQ(Level->fileName, "2-4.txt");
	EXPECT_EQ(Player->Level, 2);
	EXPECT_EQ(SaveData->hand, 4);
	EXPECT_GE(SaveData->GetSubLevelUnlocked(2, 4), 1);
	EXPECT_EQ(Level->cardList->CountTableau(), LayoutCards(home + "/data/levels/2-4.txt"));
	EXPECT_EQ(LevelEditor->EditorTotalStacks, Level->cardList->CountStacks());
	EXPECT_EQ(LevelEditor->EditorBackground, GameScreen->backgroundID);

	// Past the last file the step stays on it; Page Up goes back.
	EXPECT_EQ(DeveloperKey(plat::VK_NEXT), 1);
	EXPECT_EQ(Level->fileName, "2-4.txt");
	EXPECT_EQ(DeveloperKey(plat::VK_PRIOR), 1);
	EXPECT_EQ(Level->fileName, "2-3.txt");
	EXPECT_EQ(SaveData->hand, 3);
	EXPECT_EQ(Level->cardList->CountTableau(), LayoutCards(home + "/data/levels/2-3.txt"));
	// Without the developer keys the page keys do nothing.
	KeyHitCounts[plat::VK_NEXT] = 1;
	EXPECT_EQ(GameScreen->CheckTestKeys(), 0);
	EXPECT_EQ(Level->fileName, "2-3.txt");
}

} // namespace

// A jump into a chapter not yet reached opens it: the hero's chapter, its unlock marks and the chapter's map node
// follow, and the hand is dealt as a jump within the chapter would deal it. A chapter outside the campaign is refused.
TEST_F(LevelEditorPlayTest, AJumpToALaterChapterOpensIt) {
	StartHand(2, 1);
	ASSERT_TRUE(RunUntil([] { return !GameScreen->IntroAnim->Active; }));
	// The hero as he stood before chapter 2 opened (the fixture deals only the chapters its catalogue holds).
	Player->Level = Player->Unlocked = Player->UnlockedBackup = 1;
	SaveData->chaptersUnlocked[1] = 0;
	EXPECT_EQ(GameScreen->JumpToChapter(0, 1), 0);
	EXPECT_EQ(GameScreen->JumpToChapter(TSaveData::MAX_CHAPTERS + 1, 1), 0);
	EXPECT_EQ(Player->Level, 1);

	EXPECT_EQ(GameScreen->JumpToChapter(2, 3), 1);
	EXPECT_EQ(Player->Level, 2);
	EXPECT_EQ(Player->Unlocked, 2);
	EXPECT_EQ(Player->UnlockedBackup, 2);
	EXPECT_EQ(SaveData->chaptersUnlocked[1], 1);
	EXPECT_EQ(SaveData->hand, 3);
	EXPECT_GE(SaveData->GetSubLevelUnlocked(2, 3), 1);
	EXPECT_EQ(GameScreen->JumpToHandUsed, 1);
}
