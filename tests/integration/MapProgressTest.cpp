// The campaign's progress as the maps show it and as the profile keeps it: what a designer's node editor opens or
// completes on the chapter map, on a chapter's map of hands and on the skill tree is what the game saves, and a
// profile whose hero stands in a chapter the record holds locked shows no current chapter that refuses its clicks.

#include "campaign/DialogMiniMap.h"
#include "campaign/MapScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "tests/support/LeaveShop.h"
#include "tests/support/ProfileRestart.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Button.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/Vector.h"

#include <initializer_list>
#include <set>
#include <utility>

namespace {

constexpr int KeyX = plat::VK_A + ('X' - 'A'), KeyU = plat::VK_A + ('U' - 'A');

class MapProgressTest : public StartedGameTest {
protected:
	MapProgressTest() { rememberedPlayer = true; }
	void TearDown() override {
		MapEditorEnabled = 0;
		StartedGameTest::TearDown();
	}
	void Key(int key) {
		plat::PushEvent({plat::EVENT_KEYDOWN, key, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, key, 0, 0});
		Frame();
	}
	void PointAt(std::pair<float, float> place) {
		PushMouse(plat::EVENT_MOUSEMOVE, 0, place.first, place.second);
		Frame();
	}
	static std::pair<float, float> Centre(const TMapNodeList& nodes, int id) {
		const TMapNodePtr node = nodes.FindNodeByID(id);
		if (!node) return {-100, -100};
		return {node->coords->X + nodes.offsetX, node->coords->Y + nodes.offsetY};
	}
	// The designer's node editor on the list under the pointer: X, U over the node, X again.
	void UnlockWithTheEditor(const TMapNodeList& nodes, int id) {
		Key(KeyX);
		PointAt(Centre(nodes, id));
		Key(KeyU);
		Key(KeyX);
	}
	// The remembered player's profile, hero in `chapter` between hands with the chapters' states given (the rest
	// locked), read back on the title as a new start of the game reads it; then Play, to the map.
	void OnTheMap(std::initializer_list<int> states, int chapter) {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		LoadCurrentProfile();
		Player->ReadProfile(Game->CurrentProfile, 0);
		SaveData->Init();
		Player->AddDefaultItemDrops();
		SaveData->chaptersUnlocked.fill(0);
		size_t slot = 0;
		for (int state : states)
			SaveData->chaptersUnlocked[slot++] = state;
		Player->Level = chapter;
		SaveData->hand = 0;
		Player->WriteProfile(Game->CurrentProfile);
		RestartGameWithProfile();
		PlayFromTheTitle();
	}
	void PlayFromTheTitle() {
		const TButton& play = *TitleScreen->Menu->FindButton("play");
		Click(play.x + play.w / 2.0f, play.y + play.h / 2.0f);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
		RunUntil([] { return false; }, 30);
	}
	// Esc on the map (which saves the profile) to the title, and the game started anew on the file.
	void SavedAndReadBack() {
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		RestartGameWithProfile();
	}
	// The window closed where the designer stands, with no Back, Esc or hand after the editor's keys, and the game
	// started anew on the profile's file.
	void WindowClosedAndReadBack() {
		plat::PushEvent({plat::EVENT_WINDOWCLOSE, 0, 0, 0});
		ASSERT_TRUE(RunUntilTheGameEnds());
		RestartGameWithProfile();
	}
	static bool MiniMapOpen() {
		return MapScreen->miniMapDialog && MapScreen->miniMapDialog->Active && !MapScreen->miniMapDialog->Transitioning;
	}
	// The chapter's hands opened from its dot, by a quick or a held click; the chapter they are of, 0 for none.
	int ChapterOpenedByClick(int chapter, bool held) {
		const auto [x, y] = Centre(*MapScreen->mapNodes, chapter);
		if (held)
			HeldClick(x, y);
		else
			Click(x, y);
		if (!RunUntil(MiniMapOpen, 120)) return 0;
		return MapScreen->miniMapDialog->chapter;
	}
	// The editor on, the hero in chapter 1, whose map of hands is opened by a click: hand 1 finished with the editor.
	void FinishHandOneWithTheEditor() {
		MapEditorEnabled = 1;
		OnTheMap({1}, 1);
		if (HasFatalFailure()) return;
		ASSERT_EQ(ChapterOpenedByClick(1, false), 1);
		UnlockWithTheEditor(*MapScreen->miniMapDialog->mapNodes, 1);
	}
	// Esc closes the open mini-map, as a player leaves it without a hand.
	void CloseTheMiniMap() {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return !MapScreen->miniMapDialog && !Game->Fading(); }, 300));
		RunUntil([] { return false; }, 10);
	}
	void OpenTheSkillTree() {
		const TButton& shop = *MapScreen->Menu->FindButton("shop");
		Click(shop.x + shop.w / 2.0f, shop.y + shop.h / 2.0f);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == ShopScreen && !Game->Fading(); }));
		const TButton& tab = *ShopScreen->Menu->FindButton("CharacterTab");
		Click(tab.x + tab.w / 2.0f, tab.y + tab.h / 2.0f);
		ASSERT_TRUE(RunUntil([] { return ShopScreen->mode == TShopScreen::MODE_CHARACTER_SHEET; }, 60));
	}
	// How many drawing calls of the map's frame use one of the current chapter's glowing pictures.
	static int GlowingDotsDrawn() {
		const TMapNodeList& nodes = *MapScreen->mapNodes;
		std::set<uint64_t> glowing;
		const auto add = [&glowing](const std::shared_ptr<TGameImage>& picture) {
			if (picture && picture->image) glowing.insert(picture->image->id);
		};
		add(nodes.unlockedNodeCurrent);
		add(nodes.completedNodeCurrent);
		for (const TMapNodePtr& node : nodes) {
			add(node->unlockedNodeCurrent);
			add(node->completedNodeCurrent);
		}
		int drawn = 0;
		for (const plat::RecordedCall& recorded : CallsDrawnNow())
			drawn += glowing.count(recorded.call.imageId) > 0 ? 1 : 0;
		return drawn;
	}
};

// A designer finishes chapter 2 with the editor on the map: the record holds it done and chapter 3 open, and after
// the profile is saved and read back chapter 3's dot opens its hands to a quick click and to a held one.
TEST_F(MapProgressTest, TheEditorsUnlockOnTheChapterMapIsSavedAndTheChapterItOpensAnswersClicks) {
	MapEditorEnabled = 1;
	OnTheMap({2, 1}, 1);
	if (HasFatalFailure()) return;
	UnlockWithTheEditor(*MapScreen->mapNodes, 2);
	EXPECT_EQ(MapScreen->mapNodes->editorMode, 0);
	EXPECT_EQ(SaveData->chaptersUnlocked[0], 2);
	EXPECT_EQ(SaveData->chaptersUnlocked[1], 2) << "chapter 2 done";
	EXPECT_EQ(SaveData->chaptersUnlocked[2], 1) << "chapter 3 open";
	EXPECT_EQ(SaveData->chaptersUnlocked[3], 0);

	SavedAndReadBack();
	if (HasFatalFailure()) return;
	EXPECT_EQ(SaveData->chaptersUnlocked[2], 1) << "chapter 3 open in the saved profile";
	PlayFromTheTitle();
	if (HasFatalFailure()) return;
	ASSERT_EQ(MapScreen->mapNodes->FindNodeByID(3)->unlocked, 1);
	for (const bool held : {false, true}) {
		SCOPED_TRACE(held ? "held click" : "quick click");
		EXPECT_EQ(ChapterOpenedByClick(3, held), 3);
		if (MapScreen->miniMapDialog) CloseTheMiniMap();
		if (HasFatalFailure()) return;
	}
}

// A profile that stands the hero in chapter 3, which the record holds locked, between hands (as after a close in its
// first hand): the map names and lights no chapter as current, neither a click on chapter 3's place nor Enter opens
// anything, and an open chapter opens to a click, without chapter 3 being opened on the file's word.
TEST_F(MapProgressTest, AHeroInAChapterTheRecordHoldsLockedHasNoCurrentChapterAndPicksAnOpenOne) {
	OnTheMap({2, 1}, 3);
	if (HasFatalFailure()) return;
	PointAt({120, 560});
	EXPECT_LE(MapScreen->mapNodes->currentNodeIndex, 0);
	EXPECT_LT(MapScreen->LastMOIndex, 0) << "no chapter named under the map";
	EXPECT_EQ(GlowingDotsDrawn(), 0);
	EXPECT_EQ(MapScreen->mapNodes->FindNodeByID(3)->unlocked, 0) << "chapter 3 stays locked";

	for (const bool held : {false, true}) {
		SCOPED_TRACE(held ? "held click" : "quick click");
		EXPECT_EQ(ChapterOpenedByClick(3, held), 0);
		if (MapScreen->miniMapDialog) CloseTheMiniMap();
		if (HasFatalFailure()) return;
	}
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
	EXPECT_FALSE(RunUntil(MiniMapOpen, 120)) << "Enter opened chapter " << MapScreen->miniMapDialog->chapter;
	if (MapScreen->miniMapDialog) CloseTheMiniMap();
	if (HasFatalFailure()) return;

	EXPECT_EQ(ChapterOpenedByClick(2, false), 2);
	EXPECT_EQ(Player->Level, 2);
	EXPECT_EQ(SaveData->chaptersUnlocked[2], 0);
}

// On a chapter's map of hands the editor finishes hand 1 and the mini-map is closed without a hand: the record and a
// new start of the game keep hand 1 done and hand 2 open.
TEST_F(MapProgressTest, TheEditorsUnlockOnTheHandsIsKeptThoughNoHandIsPicked) {
	FinishHandOneWithTheEditor();
	if (HasFatalFailure()) return;
	CloseTheMiniMap();
	if (HasFatalFailure()) return;
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 1), 2);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 2), 1);

	SavedAndReadBack();
	if (HasFatalFailure()) return;
	PlayFromTheTitle();
	if (HasFatalFailure()) return;
	ASSERT_EQ(ChapterOpenedByClick(1, false), 1);
	const TMapNodeList& hands = *MapScreen->miniMapDialog->mapNodes;
	EXPECT_EQ(hands.FindNodeByID(1)->unlocked, 2);
	EXPECT_EQ(hands.FindNodeByID(2)->unlocked, 1);
}

// In the shop the editor learns the first skill of the tree: it counts in play at once, the skills under it open, and
// the profile and the tree on the next visit keep them.
TEST_F(MapProgressTest, ASkillTheEditorLearnsCountsInPlayAndIsSaved) {
	MapEditorEnabled = 1;
	OnTheMap({1}, 1);
	if (HasFatalFailure()) return;
	OpenTheSkillTree();
	if (HasFatalFailure()) return;
	const int points = SaveData->attributePointsToSpend;
	UnlockWithTheEditor(*SaveData->skillNodes, 1);
	EXPECT_EQ(SaveData->SkillIsActive(1), 1);
	for (int opened : {6, 8, 10})
		EXPECT_EQ(SaveData->skillsUnlocked[static_cast<size_t>(opened - 1)], 1) << "skill " << opened;
	EXPECT_EQ(SaveData->attributePointsToSpend, points) << "the editor spends no point";

	LeaveTheShop();
	SavedAndReadBack();
	if (HasFatalFailure()) return;
	EXPECT_EQ(SaveData->SkillIsActive(1), 1) << "in the saved profile";
	PlayFromTheTitle();
	if (HasFatalFailure()) return;
	OpenTheSkillTree();
	if (HasFatalFailure()) return;
	EXPECT_EQ(SaveData->skillNodes->FindNodeByID(1)->unlocked, 2);
	EXPECT_EQ(SaveData->skillNodes->FindNodeByID(10)->unlocked, 1);
}

// What the editor opens or completes outlives a close of the window where it was done, with nothing after it that
// saves: on the chapter map, on a chapter's map of hands, and on the skill tree.
TEST_F(MapProgressTest, TheEditorsUnlockOnTheChapterMapOutlivesAWindowClose) {
	MapEditorEnabled = 1;
	OnTheMap({2, 1}, 1);
	if (HasFatalFailure()) return;
	UnlockWithTheEditor(*MapScreen->mapNodes, 2);
	WindowClosedAndReadBack();
	if (HasFatalFailure()) return;
	EXPECT_EQ(SaveData->chaptersUnlocked[1], 2) << "chapter 2 done";
	EXPECT_EQ(SaveData->chaptersUnlocked[2], 1) << "chapter 3 open";
}

TEST_F(MapProgressTest, TheEditorsUnlockOnTheHandsOutlivesAWindowCloseWithTheirMapOpen) {
	FinishHandOneWithTheEditor();
	if (HasFatalFailure()) return;
	WindowClosedAndReadBack();
	if (HasFatalFailure()) return;
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 1), 2);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 2), 1);
}

TEST_F(MapProgressTest, ASkillTheEditorLearnsOutlivesAWindowCloseInTheShop) {
	MapEditorEnabled = 1;
	OnTheMap({1}, 1);
	if (HasFatalFailure()) return;
	OpenTheSkillTree();
	if (HasFatalFailure()) return;
	UnlockWithTheEditor(*SaveData->skillNodes, 1);
	WindowClosedAndReadBack();
	if (HasFatalFailure()) return;
	EXPECT_EQ(SaveData->SkillIsActive(1), 1);
	EXPECT_EQ(SaveData->skillsUnlocked[9], 1) << "skill 10 open";
}

} // namespace
