// The tutorial's tip box and bouncing arrow: closing by a click, swallowing clicks, the fades, the time limit,
// the bounce and the caption that shrinks to its width.

#include "toolkit/DynamicTip.h"
#include "toolkit/TipArrow.h"

#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"
#include "toolkit/MousePointer.h"
#include "toolkit/SineCounter.h"

#include <algorithm>

namespace {

class TipTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		image = TGameImage::CreateFromImage(plat::CreateImage(200, 100), "TIP", 0);
	}
	// A left click at (x, y), taken into the pointer as the game's event pump takes it.
	void ClickAt(int x, int y) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
		plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, 0, 0});
		Game->DoPeekEvent();
		plat::PushEvent({plat::EVENT_MOUSEUP, 1, 0, 0});
		Game->DoPeekEvent();
		Game->Mouse->x = x;
		Game->Mouse->y = y;
	}
	std::shared_ptr<TGameImage> image;
};

TEST_F(TipTest, AClickOnATipIsSwallowedAndClosesOnlyACloseableOne) {
	const struct {
		int closeable;
		int result;
		int visible;
	} cases[] = {{1, 1, 0}, {0, 0, 1}};
	for (const auto& c : cases) {
		auto tip = TDynamicTip::Create(image, 100, 100, 100, 150, 0, c.closeable, "t");
		auto arrow = TTipArrow::Create(image, 0, 0, 0);
		tip->associatedArrow = arrow;
		ClickAt(150, 150);
		EXPECT_EQ(tip->Logic(), c.result) << "closeable " << c.closeable;
		EXPECT_EQ(tip->visible, c.visible);
		EXPECT_EQ(arrow->visible, c.visible) << "the arrow closes with its tip";
		EXPECT_EQ(Game->Mouse->GetMh(0), 0) << "the click never reaches what lies under the tip";
	}
	// A click just outside the right edge is not the tip's.
	auto tip = TDynamicTip::Create(image, 100, 100, 100, 150, 0, 1, "t");
	ClickAt(300, 150);
	EXPECT_EQ(tip->Logic(), 0);
	EXPECT_EQ(tip->visible, 1);
}

TEST_F(TipTest, AFadingTipClickedWhileFadingInFadesOutFromFullOverTwentyFiveTicks) {
	auto tip = TDynamicTip::Create(image, 100, 100, 100, 150, 0, 1, "t");
	tip->SetFade(1, 0.04f, 0.04f);
	for (int i = 0; i < 5; ++i)
		tip->Logic();
	EXPECT_NEAR(tip->_fadeLevel, 0.2f, 1e-4f);
	ClickAt(150, 150);
	EXPECT_EQ(tip->Logic(), 0);
	int ticks = 1;
	while (tip->Logic() == 0 && ticks < 100)
		++ticks;
	EXPECT_EQ(ticks + 1, 25) << "from full alpha at 0.04 a tick";
	EXPECT_EQ(tip->visible, 0);
}

TEST_F(TipTest, ATwoSecondTimeLimitStartsTheFadeOnTheFourHundredthTick) {
	auto tip = TDynamicTip::Create(image, 100, 100, 100, 150, 2000, 0, "t");
	EXPECT_EQ(tip->_timeLimit, 400);
	for (int tick = 1; tick < 400; ++tick)
		ASSERT_EQ(tip->Logic(), 0) << tick;
	EXPECT_EQ(tip->Logic(), 1) << "without fade the tip closes at once";
	EXPECT_EQ(tip->visible, 0);
}

TEST_F(TipTest, AnArrowBouncesOutToItsRangeAndBack) {
	auto arrow = TTipArrow::Create(image, 50, 60, 0);
	arrow->SetBounce(15, 1.0f, 0, 1);
	float most = 0;
	for (int tick = 0; tick < 180; ++tick) {
		most = std::max(most, arrow->BounceOffset());
		arrow->Logic();
	}
	EXPECT_NEAR(most, 15.0f, 0.01f);
	EXPECT_NEAR(arrow->BounceOffset(), 0.0f, 0.01f) << "back in place after a whole bounce";
}

TEST_F(TipTest, AnArrowCaptionWiderThanItsRoomIsScaledToFitExactly) {
	auto arrow = TTipArrow::Create(image, 0, 0, 0);
	auto font = fontfixture::EvenFont(10, 20);
	arrow->SetFont(font, 1);
	arrow->SetText("ABCDEFGHIJ", 50, 6, 1);
	EXPECT_NEAR(font->StringWidth("ABCDEFGHIJ") * arrow->_fontScale, 50.0, 1e-3);
	auto roomy = TTipArrow::Create(image, 0, 0, 0);
	roomy->SetFont(font, 1);
	roomy->SetText("AB", 50, 6, 1);
	EXPECT_FLOAT_EQ(roomy->_fontScale, 1.0f) << "a caption that fits keeps its scale";
}

// A tip's header and body and an arrow's caption carry a drop shadow exactly when their font is given one: the
// tutorial's fonts have none, so its texts are drawn once, in their own colour.
TEST_F(TipTest, TextsHaveAShadowOnlyWhenTheirFontIsGivenOne) {
	auto& recorder = *plat::CurrentRecording();
	const auto shadowPasses = [&recorder] {
		int count = 0;
		for (const auto& recorded : recorder.Calls())
			if (recorded.call.kind != plat::DrawKind::Image && recorded.call.state.red == 0 &&
			    recorded.call.state.green == 0 && recorded.call.state.blue == 0)
				count++;
		return count;
	};
	auto font = fontfixture::EvenFont(10, 20);
	for (int shadow : {0, 1}) {
		auto tip = TDynamicTip::Create(image, 100, 100, 180, 180, 0, 1, "tip");
		tip->textR = tip->textG = tip->textB = 200;
		tip->SetHeaderFont(font, 1, shadow);
		tip->SetFont(font, 1, shadow);
		tip->SetHeaderText("HEAD", -20);
		tip->SetText("BODY", 0, 10);
		recorder.ClearCalls();
		tip->Draw();
		EXPECT_EQ(shadowPasses() > 0, shadow == 1) << "tip, shadow " << shadow;

		auto arrow = TTipArrow::Create(image, 50, 60, 0);
		arrow->SetFont(font, 1, shadow);
		arrow->SetText("HERE", 0, 6, 1);
		recorder.ClearCalls();
		arrow->Draw();
		EXPECT_EQ(shadowPasses() > 0, shadow == 1) << "arrow, shadow " << shadow;
	}
}

} // namespace
