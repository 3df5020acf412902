// The slide show's timing and hand-overs, a slide's movement through its effects, and gliding text lines.

#include "toolkit/SlideLineList.h"
#include "toolkit/SlideShow.h"

#include "shell/Game.h"
#include "tests/support/World.h"
#include "toolkit/Animation.h"

namespace {

// Effect lengths are given in milliseconds and counted in ticks of 5 ms, which is where the tick
// numbers in these tests come from.
class SlideShowTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
	}
};

// The first slide lasts 20 + 40 + 20 = 80 ticks and the second 10 more. Manage returns 2 on the
// tick of a hand-over, 1 on the tick the show ends and 0 otherwise; running on to 120 shows that
// the end is reported once.
TEST_F(SlideShowTest, SlidesPlayTheirEffectsInOrderAndHandOverOnTime) {
	auto show = TSlideShow::Create();
	auto hold = TTransitionEffect::Create(0, 200); // 40 ticks
	hold->ScrollSpeedX = 1;
	hold->ZoomSpeed = 0.01f;
	auto first = show->AddSlide("", 0, 1, TTransitionEffect::Create(1, 100), hold, TTransitionEffect::Create(2, 100),
	                            "first");
	auto fade = TTransitionEffect::Create(3, 50); // 10 ticks
	fade->ScrollSpeedY = 2;
	auto second = show->AddSlide("", 0, 1, nullptr, fade, nullptr, "second");
	EXPECT_FLOAT_EQ(first->x, 960);
	EXPECT_EQ(first->CurrentEffect->EffectType, 1);
	std::vector<std::pair<int, int>> results;
	for (int tick = 1; tick <= 120; tick++)
		if (int result = show->Manage()) results.push_back({tick, result});
	EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{80, 2}, {90, 1}}));
	EXPECT_EQ(show->CurrentSlide, 1);
	EXPECT_EQ(show->Finished, 1);
	// The new slide keeps hold of the one before it, since a cross-fade needs both.
	EXPECT_EQ(second->LastSlide, first);
	// The hold scrolled and zoomed the first slide; the cross-fade moved both slides by their own effects.
	EXPECT_FLOAT_EQ(first->x, 960 - 40);
	EXPECT_NEAR(first->scale, 1.4f, 1e-4);
	EXPECT_FLOAT_EQ(second->y, 540 - 20);
	EXPECT_EQ(show->Draw(), 0);
}

TEST_F(SlideShowTest, ASlideWithoutEffectsEndsAtOnceAndAnEmptyShowDoesNothing) {
	auto show = TSlideShow::Create();
	EXPECT_EQ(show->Manage(), 0);
	EXPECT_EQ(show->Draw(), 0);
	// With no effect to wait for, the only slide ends on the first Manage, and the finished show
	// then reports nothing more.
	show->AddSlide("", 0, 0, nullptr, nullptr, nullptr, "");
	EXPECT_EQ(show->Manage(), 1);
	EXPECT_EQ(show->Manage(), 0);
}

TEST_F(SlideShowTest, AMovingSlideStandsStillWhileItsOwnerSaysSo) {
	auto hold = TTransitionEffect::Create(0, 100);
	hold->ScrollSpeedX = 3;
	auto slide = TSlide::Create("", 0, 0, nullptr, hold, nullptr, "");
	// A result of 0 from the owner's function holds the movement back; otherwise one tick would
	// have shifted x by 3.
	slide->UserManage = [](TSlide&) { return 0; };
	slide->Manage();
	EXPECT_FLOAT_EQ(slide->x, 0);
	EXPECT_FLOAT_EQ(slide->Counter, 1); // its clock still runs
}

TEST_F(SlideShowTest, LinesGlideThroughMorePhasesThanAFixedTableWouldHold) {
	TSlideLineList list;
	auto line = list.Add("Karnwyth", 0, 0, 100, 50, 100); // 20 ticks
	// Each of the 59 added phases lasts one tick and ends one pixel lower than the one before, so
	// the final y tells whether all of them were played.
	for (int phase = 1; phase < 60; phase++) line->AddPhaseSpecial(100, 50, 100, 50 + phase, 5);
	list.Start();
	for (int tick = 0; tick < 10; tick++) list.Manage();
	EXPECT_FLOAT_EQ(line->GetX(), 50);
	EXPECT_FLOAT_EQ(line->GetY(), 25);
	// The phases need about 20 + 59 ticks; the surplus shows that a finished line rests at its
	// last point.
	for (int tick = 0; tick < 200; tick++) list.Manage();
	EXPECT_EQ(line->Anim->Active, 0);
	EXPECT_FLOAT_EQ(line->GetX(), 100);
	EXPECT_FLOAT_EQ(line->GetY(), 50 + 59);
}

} // namespace
