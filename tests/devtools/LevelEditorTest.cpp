/*
 * Runs the level editor against an empty level and checks what its key handling and helper
 * functions leave behind. The fixture builds the level and one editor, which it also installs as
 * the global one. Tests then act through simulated keys, a pointer placed by hand and cards put
 * straight into the selection, and read the results from the editor's fields, the level's card
 * list and the global chapter and hand.
 */
#include "devtools/LevelEditor.h"

#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/InputTables.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/CardAssets.h"
#include "tests/support/EffectAssets.h"
#include "tests/support/World.h"
#include "toolkit/GameText.h"
#include "toolkit/MousePointer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class LevelEditorTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		SeedRandomInt(1);
		RegisterCardAssets();
		RegisterEffectAssets();
		GameText = TGameText::Create("gametext.txt");
		SaveData->Init();
		// The editor writes into a levels folder of the test's own.
		Game->DataPrefix = home + "/";
		std::filesystem::create_directories(home + "/data/levels");
		Level = std::make_shared<TLevel>();
		Level->cardList = std::make_shared<TCardList>();
		Level->InitPositionGlobals();
		editor = std::make_shared<TLevelEditor>();
		LevelEditor = editor;
	}
	void TearDown() override {
		Level = nullptr;
		WorldTest::TearDown();
	}
	// Marks the key as hit once and runs the editor's key handling at once, so the pointer, the
	// mode and the selection a key depends on must be set before the call.
	void Press(int key) {
		KeyHitCounts[static_cast<size_t>(key)] = 1;
		editor->CheckKeys();
	}
	void PointAt(int x, int y) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
	}
	// A selection is held twice, as the card's multiSelect flag and in the editor's list, so both
	// are set here; the card also joins the level's list, where the copies are later looked for.
	TCardPtr Selected(float x, float y) {
		TCardPtr card = TCard::CreateNormal(5, 0);
		card->x = x;
		card->y = y;
		card->tableau = card->multiSelect = 1;
		Level->cardList->push_back(card);
		editor->EditorSelectionList.push_back(card);
		return card;
	}
	std::shared_ptr<TLevelEditor> editor;
};

TEST_F(LevelEditorTest, FileNamesGiveChapterAndHand) {
	struct TCase {
		std::string name;
		int chapter, hand;
	};
	for (const TCase& c : {TCase{"3-5.txt", 3, 5}, TCase{"12-1.txt", 0, 0}, TCase{"1-3.txt", 0, 0},
	                       TCase{"4-2 copy.txt", 4, 2}, TCase{"map.txt", 0, 0}, TCase{"x-2.txt", 0, 0}}) {
		SCOPED_TRACE(c.name);
		// Both numbers start at 9, which no case expects, so a 0 proves that the call wrote it and
		// did not just leave the old value.
		Player->Level = SaveData->hand = 9;
		editor->ExtractChapterHand(c.name);
		EXPECT_EQ(Player->Level, c.chapter);
		EXPECT_EQ(SaveData->hand, c.hand);
	}
}

TEST_F(LevelEditorTest, StoryValuesStepThroughTheirBlocks) {
	struct TCase {
		int value, next, jump;
	};
	// A step from the end of a block lands on the next block's start, as 6 gives 100 and 209 gives
	// 600, and 1000 wraps to 1. A jump leaves the block early: 3 goes to 100, but 7 goes to 200.
	// 700 lies in no block and stays put.
	for (const TCase& c : {TCase{3, 4, 100}, TCase{6, 100, 100}, TCase{7, 8, 200}, TCase{107, 200, 200},
	                       TCase{209, 600, 600}, TCase{601, 602, 1000}, TCase{602, 1000, 1000}, TCase{1000, 1, 1},
	                       TCase{700, 700, 700}}) {
		SCOPED_TRACE(c.value);
		EXPECT_EQ(TLevelEditor::NextStoryValue(c.value, 0), c.next);
		EXPECT_EQ(TLevelEditor::NextStoryValue(c.value, 1), c.jump);
	}
}

// G switches the grid off and back; H stops at 5; J while off raises the step that G then keeps; a step of 25
// puts a grid line on the centre line.
TEST_F(LevelEditorTest, GridKeys) {
	GameScreen->EditorMode = 1;
	PointAt(5, 5);
	Press(plat::VK_A + ('G' - 'A'));
	EXPECT_EQ(editor->EditorGridSize, 1.0f);
	Press(plat::VK_A + ('J' - 'A'));
	EXPECT_EQ(editor->EditorGridSize, 6.0f);
	Press(plat::VK_A + ('G' - 'A'));
	EXPECT_EQ(editor->EditorGridSize, 1.0f);
	EXPECT_EQ(editor->EditorOldGridSize, 6.0f);
	editor->EditorGridSize = 5;
	Press(plat::VK_A + ('H' - 'A'));
	EXPECT_EQ(editor->EditorGridSize, 5.0f);
	// The offsets fit a centre line at x 960: steps of 15 and 20 divide it evenly, while 25
	// reaches 950 and needs 10 more.
	for (const auto& [step, offset] : {std::pair{15.0f, 0}, std::pair{20.0f, 0}, std::pair{25.0f, 10}}) {
		editor->EditorGridSize = step;
		EXPECT_EQ(editor->CalcGridOffsetX(), offset);
	}
}

// M copies three selected cards with their mean under the pointer: the copies are selected, in front of every
// card, and the originals stay where they were, unselected.
TEST_F(LevelEditorTest, CopyingTheGroupLandsOnThePointer) {
	GameScreen->EditorMode = 1;
	const TCardPtr a = Selected(400, 300), b = Selected(500, 400), c = Selected(600, 500);
	editor->CalcGroupCentre();
	EXPECT_EQ(editor->EditorGroupCentreX, 500);
	// The group's mean is (500, 400), so this pointer moves the copies by 300 across and nothing
	// down.
	PointAt(800, 400);
	Press(plat::VK_A + ('M' - 'A'));
	ASSERT_EQ(Level->cardList->size(), 6u);
	auto copy = std::next(Level->cardList->begin(), 3);
	for (const TCardPtr& original : {a, b, c}) {
		EXPECT_EQ(original->multiSelect, 0);
		EXPECT_EQ((*copy)->x, original->x + 300);
		EXPECT_EQ((*copy)->multiSelect, 1);
		++copy;
	}
	EXPECT_EQ(editor->EditorSelectionList.size(), 3u);
	EXPECT_EQ(editor->EditorGroupCentreX, 800);
	// With nothing selected the centre falls back to 0, and the smallest x stays at a huge
	// starting value that no card has lowered.
	editor->EditorSelectionList.clear();
	editor->CalcGroupCentre();
	EXPECT_EQ(editor->EditorGroupCentreX, 0);
	EXPECT_EQ(editor->EditorGroupSmallestX, 1000000);
}

} // namespace
