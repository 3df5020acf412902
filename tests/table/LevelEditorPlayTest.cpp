#include "devtools/LevelEditor.h"

#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/InputTables.h"
#include "table/GameScreen.h"
#include "table/Level.h"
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
};

// The editor started on a running hand keeps only the layout's cards; a new card placed with Space and given a bow
// with B is written by S to the hand's layout file, and the hand that restarts deals it where the editor put it.
TEST_F(LevelEditorPlayTest, AnEditedLayoutIsSavedAndDealt) {
	// The layouts live in a data folder of the test's own; pictures still come from the game's.
	std::filesystem::create_directories(home + "/data/levels");
	std::filesystem::copy_file(std::string(KARNWYTH_SOURCE_DIR) + "/data/levels/2-1.txt", home + "/data/levels/2-1.txt");
	Game->DataPrefix = home + "/";
	StartHand(2, 1);
	ASSERT_TRUE(RunUntil([] { return !GameScreen->IntroAnim->Active; }));

	LevelEditor->StartEditorMode();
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

	std::ifstream in(home + "/data/levels/2-1.txt", std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	EXPECT_NE(text.str().find("1500,195,1,0,1,0"), std::string::npos);
	EXPECT_EQ(Level->cardList->CountTableau(), before + 1);
	int found = 0;
	for (const TCardPtr& card : *Level->cardList)
		found += card->tableau && card->x == 1500.0f && card->y == 195.0f && card->bow == 1;
	EXPECT_EQ(found, 1);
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

} // namespace
