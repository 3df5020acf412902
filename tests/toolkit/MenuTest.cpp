// The menu: buttons made from the menu folder and stacked as they are added, the row, column, pair and centring
// layouts, the names it reports for the hovered and the clicked button, and how it takes no input during a fade.

#include "toolkit/Menu.h"

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "tests/support/World.h"
#include "toolkit/Button.h"
#include "toolkit/MousePointer.h"

#include <vector>

namespace {

// The pictures: "Toolkit/Wide" is 360 x 84 with a pressed picture, "Toolkit/Narrow" 240 x 72 without.
class MenuTest : public WorldTest {
protected:
	// The menu starts at y 100 with a gap of 10, and the stacking figures below follow from these
	// two numbers.
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		menu = TMenu::Create("buttonMO", "buttonclick", 0, 100, 10);
	}
	// Leftover hits are cleared before h1 is set, so that a test can press twice and have only the
	// newest press count; the totals are worked out last, from the buttons as they then stand. The
	// press stays set until something clears it, so one PressAt can serve several calls of Manage.
	void PressAt(int x, int y) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
		Game->Mouse->ClearMouseHit();
		Game->Mouse->h1 = 1;
		Game->Mouse->CalcButtonTotals();
	}
	std::shared_ptr<TMenu> menu;
};

// Each button is centred by its own width on a 1920 pixel screen: (1920 - 360) / 2 = 780 and (1920
// - 240) / 2 = 840. The second top is 100 + 84 + 10 = 194. The height counts only the gap between
// the buttons, 84 + 10 + 72 = 166, while NextY also has the gap after the last one, 194 + 72 + 10
// = 276.
TEST_F(MenuTest, AddedButtonsStackDownwardsCentredAcrossTheScreen) {
	auto wide = menu->AddQuick("Toolkit/Wide", "play");
	auto narrow = menu->AddQuick("Toolkit/Narrow", "");
	EXPECT_EQ(wide->y, 100);
	EXPECT_EQ(narrow->y, 194);
	EXPECT_EQ(wide->x, 780);
	EXPECT_EQ(narrow->x, 840);
	EXPECT_EQ(menu->h, 166);
	EXPECT_EQ(menu->NextY, 276);
	// Names are stored in upper case, and a button added without one takes its picture path
	// instead. FindButton therefore matches whatever the case of its argument.
	EXPECT_EQ(wide->name, "PLAY");
	EXPECT_EQ(narrow->name, "TOOLKIT/NARROW");
	EXPECT_EQ(wide->UseMenuPath, 1);
	EXPECT_TRUE(wide->ImageMouseOver && wide->ImageMouseOver != wide->image);
	EXPECT_EQ(wide->SoundClick, menu->SoundClick);
	EXPECT_EQ(narrow->SoundMouseOver, menu->SoundMouseOver);
	EXPECT_EQ(menu->FindButton("Play"), wide);
	EXPECT_EQ(menu->FindButton("quit"), nullptr);
}

TEST_F(MenuTest, AMissingMouseOverPictureFallsBackToTheNormalOne) {
	auto button = menu->AddNew("Toolkit/Narrow", "Toolkit/NarrowGlow", "", 0, 0, 1);
	EXPECT_EQ(button->ImageMouseOver, button->image);
	// The fallback is silent: a missing glow picture is an ordinary case and must not be reported.
	EXPECT_TRUE(messages.empty());
}

TEST_F(MenuTest, AddQuickAutoTakesThePressedPictureWhenTheFolderHasOne) {
	auto wide = menu->AddQuickAuto("Toolkit/Wide", "");
	auto narrow = menu->AddQuickAuto("Toolkit/Narrow", "");
	EXPECT_TRUE(wide->ImageMouseClick);
	EXPECT_FLOAT_EQ(wide->MouseClickDuration, 40);
	EXPECT_FALSE(wide->ImageDisabled);
	EXPECT_FALSE(narrow->ImageMouseClick);
}

// The point 900, 120 lies on the wide button, which covers 780 to 1140 across and 100 to 184 down.
// Asking for another name first must not use up the click.
TEST_F(MenuTest, TheClickedNameMatchesInUpperCaseOnce) {
	menu->AddQuick("Toolkit/Wide", "play");
	menu->AddQuick("Toolkit/Narrow", "quit");
	PressAt(900, 120);
	EXPECT_EQ(menu->Manage(0, 0), 1);
	EXPECT_EQ(menu->MouseOverName, "PLAY");
	EXPECT_EQ(menu->Clicked("quit"), 0);
	EXPECT_EQ(menu->Clicked("Play"), 1);
	EXPECT_EQ(menu->Clicked("Play"), 0) << "the first test consumes the name";
	EXPECT_EQ(menu->Clicked(""), 0) << "no button bears the empty name";
	EXPECT_EQ(menu->MouseOver("play"), 1);
	EXPECT_EQ(menu->MouseOver("play"), 1) << "the mouse-over name is kept by default";

	// Managed with an offset the buttons are hit where they are drawn.
	PressAt(900, 320);
	// With the offset of 200 the wide button reaches from 300 to 384, so y 320 hits it. Without
	// the offset the same point is below both buttons, and the next Manage leaves no clicked name
	// behind.
	menu->Manage(0, 200);
	EXPECT_EQ(menu->Clicked("play"), 1);
	menu->Manage(0, 0);
	EXPECT_EQ(menu->ClickedName, "");
}

TEST_F(MenuTest, NoInputIsTakenDuringAFadeWhileFixedGlowsFade) {
	auto button = menu->AddQuick("Toolkit/Wide", "play");
	button->SetFixedGlowOnMO(1, 0.1f, 0);
	// The glow starts at 1 and falls by 0.1 a tick, so the single Manage during the fade must
	// leave 0.9 even though the mouse is ignored.
	button->SetGlow(2, 1, 0.1f, 0, 1);
	Game->GameFade->Active = 1;
	PressAt(900, 120);
	EXPECT_EQ(menu->Manage(0, 0), 0);
	EXPECT_EQ(menu->Clicked("play"), 0);
	EXPECT_EQ(button->MouseOver, 0);
	EXPECT_FLOAT_EQ(button->Glow, 0.9f);

	Game->GameFade->Active = 0;
	// An inactive mouse blocks input in the same way as a fade. Neither uses up the press, so the
	// same one is taken as soon as both blocks are gone.
	Game->Mouse->Active = 0;
	EXPECT_EQ(menu->Manage(0, 0), 0);
	EXPECT_EQ(button->Clicked, 0);
	Game->Mouse->Active = 1;
	EXPECT_EQ(menu->Manage(0, 0), 1);
	EXPECT_EQ(menu->Clicked("play"), 1);
}

TEST_F(MenuTest, ColumnsRowsAndPairsAreCentredOnTheScreen) {
	auto wide = menu->AddQuick("Toolkit/Wide", "");
	auto narrow = menu->AddQuick("Toolkit/Narrow", "");
	// A column shares one left edge, set by the widest button, and is centred as a whole: (1920 -
	// 360) / 2 = 780 and (1080 - 156) / 2 = 462.
	menu->MakeColumn(0);
	EXPECT_EQ(wide->x, 780);
	EXPECT_EQ(narrow->x, 780);
	EXPECT_EQ(wide->y, 462);
	EXPECT_EQ(narrow->y, 546);
	EXPECT_EQ(menu->w, 360);
	EXPECT_EQ(menu->h, 156);

	// The row is 360 + 20 + 240 = 620 wide and starts at 650. The tallest button sets the common
	// top, (1080 - 84) / 2 = 498.
	menu->MakeRow(20);
	EXPECT_EQ(wide->x, 650);
	EXPECT_EQ(narrow->x, 1030);
	EXPECT_EQ(wide->y, 498);
	EXPECT_EQ(narrow->y, 498);

	menu->MoveTo(10, 20);
	EXPECT_EQ(narrow->x, 390);
	EXPECT_EQ(narrow->y, 20);
	menu->SetPairX("toolkit/wide", "toolkit/narrow", 100);
	EXPECT_EQ(narrow->x, 480);

	// The original coordinates are stored before scaling. Distances shrink towards the menu's left
	// edge, which itself stays put: 10 + (480 - 10) * 0.5 = 245.
	menu->StoreOriginalCoords();
	menu->ScaleMenu(0.5f, 0.5f);
	EXPECT_EQ(narrow->x, 245);
	EXPECT_EQ(narrow->ScaleX, 0.5f);

	// Only the first button of a pair is centred; the second follows its right edge after the gap.
	// The pair takes up one step of the stack, 600 + 84 with no menu gap.
	auto pair = TMenu::Create("", "", 0, 600, 0);
	auto second = pair->AddPair("Toolkit/Wide", "Toolkit/Narrow", 16, "left");
	EXPECT_EQ(second->name, "LEFTTOOLKIT/NARROW");
	EXPECT_EQ(second->x, 780 + 360 + 16);
	EXPECT_EQ(second->y, 600);
	EXPECT_EQ(pair->NextY, 684);

	// A menu without buttons gives a negative width, so a caller must not lay anything out by it
	// unchecked.
	EXPECT_EQ(TMenu::Create("", "", 0, 0, 0)->CalcWidth(), -20000);
}

TEST_F(MenuTest, RemovedButtonsLeaveAndLaterOnesDrawOnTop) {
	auto wide = menu->AddQuick("Toolkit/Wide", "");
	auto narrow = menu->AddQuick("Toolkit/Narrow", "");
	// The draw offset shifts only what is drawn: 840 + 5 = 845.
	menu->Draw(5, 0);
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_EQ(calls[0].call.imageId, wide->image->image->id);
	EXPECT_EQ(calls[1].call.imageId, narrow->image->image->id);
	EXPECT_FLOAT_EQ(calls[1].call.x, 845);

	EXPECT_EQ(menu->RemoveButton("toolkit/wide"), 1);
	EXPECT_EQ(menu->Buttons.size(), 1u);
	EXPECT_EQ(menu->RemoveButton("toolkit/wide"), 0);
	menu->Kill();
	EXPECT_TRUE(menu->Buttons.empty());
}

} // namespace
