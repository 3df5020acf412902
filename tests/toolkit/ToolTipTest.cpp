// The tool tip: the rest delay and the fades, moving between targets, a pointer that must stand still, the
// placement that keeps the box on the screen, and the shrinking of long texts down to its floor.

#include "toolkit/ToolTip.h"

#include "shell/Game.h"
#include "shell/GameImage.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"
#include "toolkit/MousePointer.h"

namespace {

// The box is 420 x 120; the pointer is 48 pixels high.
class ToolTipTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		tip.image = TGameImage::Create(Game->ImagePath + "Hints/Tooltip.png", -1, 0);
		tip.Font = TFont::Create(nullptr, TColor::Create(55, 20, 9), nullptr, 0, fontfixture::EvenFont(10, 20),
		                         nullptr, "");
		Game->Mouse->h = 48;
		MoveTo(500, 500);
	}
	static void MoveTo(int x, int y) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
	}
	// Ticks over target `id` until the box is visible; the number of ticks, or -1 after 200.
	int TicksToOpen(int id) {
		for (int tick = 1; tick <= 200; tick++) {
			tip.CollideWrapper("Help text", id, 1);
			if (tip.Visible) return tick;
		}
		return -1;
	}
	TToolTip tip;
};

TEST_F(ToolTipTest, OpensAfterTheRestDelayFadesInAndFadesOut) {
	EXPECT_EQ(TicksToOpen(1), 51) << "the count must exceed 50";
	EXPECT_FLOAT_EQ(tip.FadeLevel, 0.02f);
	for (int i = 0; i < 49; i++) tip.CollideWrapper("Help text", 1, 1);
	EXPECT_NEAR(tip.FadeLevel, 1.0f, 1e-4f);
	int fadeTicks = 0;
	while (tip.Visible && fadeTicks < 100) {
		tip.CollideWrapper("", -1, 1);
		fadeTicks++;
	}
	EXPECT_EQ(fadeTicks, 25);
	EXPECT_EQ(tip.CollideCounter, 0);
}

TEST_F(ToolTipTest, ANewTargetWaitsForTheOldBoxToFade) {
	TicksToOpen(1);
	for (int i = 0; i < 10; i++) tip.CollideWrapper("Help text", 1, 1);
	tip.CollideWrapper("Other help", 2, 1);
	EXPECT_EQ(tip.Visible, 1) << "the old box fades rather than vanishing";
	EXPECT_EQ(tip.Text, "Help text") << "the text is not changed while visible";
	while (tip.Visible) tip.CollideWrapper("Other help", 2, 1);
	tip.CollideWrapper("Other help", 2, 1);
	EXPECT_EQ(tip.Text, "Other help");
}

TEST_F(ToolTipTest, APointerThatKeepsMovingNeverOpensTheBox) {
	tip.MouseMustBeStatic = 1;
	for (int i = 0; i < 200; i++) {
		MoveTo(500 + i % 2, 500);
		tip.CollideWrapper("Help", 1, 1);
	}
	EXPECT_EQ(tip.Visible, 0);
	MoveTo(500, 500);
	EXPECT_GT(TicksToOpen(1), 0);
	MoveTo(520, 510);
	tip.CollideWrapper("Help", 1, 1);
	EXPECT_EQ(tip.Visible, 1) << "once open, moving keeps it open";
}

TEST_F(ToolTipTest, TheBoxStaysOnTheScreen) {
	struct Case {
		int mx, my, above, alwaysAbove;
		float x, y;
	};
	for (Case c : {Case{500, 500, 0, 0, 500, 553}, Case{500, 1000, 1, 0, 500, 875}, Case{1700, 500, 0, 0, 1500, 553},
	               Case{1700, 60, 1, 1, 1280, 0}, Case{100, 60, 1, 1, 100, 0}}) {
		TToolTip placed = tip;
		placed.AlwaysShowAboveMouse = c.alwaysAbove;
		MoveTo(c.mx, c.my);
		placed.Collide(1, c.mx, c.my);
		EXPECT_FLOAT_EQ(placed.x, c.x) << c.mx << "," << c.my;
		EXPECT_FLOAT_EQ(placed.y, c.y) << c.mx << "," << c.my;
	}
}

TEST_F(ToolTipTest, LongTextsShrinkUntilTheyFitWithAFloor) {
	// Four words of 100 pixels: one per line at 200 pixels, two per line at 211.
	const std::string word(10, 'w');
	tip.CollideWrapper(word + " " + word + " " + word + " " + word, 1, 1);
	EXPECT_EQ(tip.TextWrapped.size(), 2u);
	EXPECT_NEAR(tip.FontScale, 0.95f, 0.001f);

	tip.CollideWrapper("", -1, 1);
	while (tip.Visible) tip.CollideWrapper("", -1, 1);
	tip.CollideWrapper("one\r\ntwo\r\nthree\r\nfour", 2, 1);
	EXPECT_EQ(tip.TextWrapped.size(), 4u) << "explicit lines cannot be shrunk away";
	EXPECT_NEAR(tip.FontScale, TToolTip::MinFontScale, 0.01f);
}

TEST_F(ToolTipTest, TheFirstLineCanBeAHeader) {
	tip.firstLineIsHeader = 1;
	tip.SetText("Sword\r\nA sharp blade");
	EXPECT_EQ(tip.headerText, "Sword");
	ASSERT_EQ(tip.TextWrapped.size(), 2u);
	EXPECT_EQ(tip.TextWrapped[0], "") << "the body begins with a blank line";
	EXPECT_EQ(tip.TextWrapped[1], "A sharp blade");
	tip.SetText("Only a header");
	EXPECT_EQ(tip.headerText, "Only a header");
	EXPECT_TRUE(tip.TextWrapped.empty());
}

} // namespace
