// The logical 1920 x 1080 screen mapped into the display: letterbox and pillarbox bars with their exact sizes,
// the stretch of a framed window, the pointer mapped back, and the screen shake around the mapping.

#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/FixedRateLogic.h"
#include "tests/support/DisplayFixture.h"
#include "toolkit/MousePointer.h"

#include <cmath>

namespace {

// The defaulted comparison covers all four numbers, so one EXPECT_EQ checks position and size
// together.
struct Viewport {
	int x = 0, y = 0, w = 0, h = 0;
	bool operator==(const Viewport&) const = default;
};

Viewport CurrentViewport() {
	Viewport v;
	plat::GetViewport(v.x, v.y, v.w, v.h);
	return v;
}

// One display and the mapping expected for it: first the desktop and the modes, then the window,
// the logical size with its offsets, the viewport and the ratios. A ratio is logical pixels per
// real pixel, for example 1920 / 1280 = 1.5. An offset is half of what the logical size has beyond
// 1920 x 1080: a height of 1534 gives (1534 - 1080) / 2 = 227. In the scaled rows with bars the
// viewport starts one pixel further in and is two pixels shorter, here 228 and 1078.
struct Mapping {
	const char* name;
	int desktopW, desktopH, fullScreen, wideScreen, borderless, forceDX7;
	int windowW, windowH, using_;
	float logicalW, logicalH, xOff, yOff;
	Viewport viewport;
	float ratioX, ratioY;
};

// The first four rows are the worked examples of the mapping; the rest cover the other branches.
// clang-format off
const Mapping MAPPINGS[] = {
    {"1920x1080 full screen: no scaling", 1920, 1080, 1, 1, 0, 0, 1920, 1080, 0, 1920, 1080, 0, 0,
     {0, 0, 1920, 1080}, 1, 1},
    {"2560x1080 full screen: bars left and right unscaled", 2560, 1080, 1, 1, 0, 0, 2560, 1080, 1, 2560, 1080, 320, 0,
     {320, 0, 1920, 1080}, 1, 1},
    {"1920x1200 full screen: bars above and below unscaled", 1920, 1200, 1, 1, 0, 0, 1920, 1200, 1, 1920, 1200, 0, 60,
     {0, 60, 1920, 1080}, 1, 1},
    {"1280x1024 full screen: letterbox", 1280, 1024, 1, 1, 0, 0, 1280, 1024, 1, 1920, 1534, 0, 227,
     {0, 228, 1920, 1078}, 1.5f, 1.5f},
    {"1024x768 borderless window: letterbox", 1024, 768, 0, 1, 1, 0, 1024, 768, 1, 1920, 1438, 0, 179,
     {0, 180, 1920, 1078}, 1.875f, 1.875f},
    {"3440x1440 full screen: pillarbox", 3440, 1440, 1, 1, 0, 0, 3440, 1440, 1, 2578, 1080, 329, 0,
     {330, 0, 1918, 1080}, 0.75f, 0.75f},
    {"1600x900 full screen: one pixel short of 16:9", 1600, 900, 1, 1, 0, 0, 1600, 900, 1, 1918, 1080, -1, 0,
     {0, 0, 1918, 1080}, 1.2f, 1.2f},
    {"1280x1024 full screen without widescreen: stretched", 1280, 1024, 1, 0, 0, 0, 1280, 1024, 1, 1920, 1080, 0, 0,
     {0, 0, 1920, 1080}, 1.5f, 1080.0f / 1024},
    {"1366x768 framed window: the largest size that fits", 1366, 768, 0, 1, 0, 0, 1024, 576, 1, 1920, 1080, 0, 0,
     {0, 0, 1920, 1080}, 1.875f, 1.875f},
    {"1920x1080 framed window: room for the frame", 1920, 1080, 0, 1, 0, 0, 1600, 900, 1, 1920, 1080, 0, 0,
     {0, 0, 1920, 1080}, 1.2f, 1.2f},
    {"2560x1440 framed window: the logical size fits", 2560, 1440, 0, 1, 0, 0, 1920, 1080, 0, 1920, 1080, 0, 0,
     {0, 0, 1920, 1080}, 1, 1},
    {"the DirectX 7 driver draws in real pixels", 1280, 1024, 1, 1, 0, 1, 1280, 1024, 0, 1280, 1024, 0, 0,
     {0, 0, 1280, 1024}, 1, 1},
};
// clang-format on

TEST_F(DisplayTest, TheLogicalScreenIsMappedIntoEveryKindOfDisplay) {
	// The rows share one Game object, so each sets the modes again before it opens the display;
	// the mapping is worked out from them on opening.
	for (const Mapping& m : MAPPINGS) {
		SCOPED_TRACE(m.name);
		Game->FullScreen = m.fullScreen;
		Game->WideScreen = m.wideScreen;
		Game->BorderlessWindow = m.borderless;
		Game->ForceWindowedMode = 0;
		OpenOn(m.desktopW, m.desktopH, m.forceDX7);
		// Opening must not have changed the mode, or the remaining numbers would belong to another
		// kind of display.
		EXPECT_EQ(Game->FullScreen, m.fullScreen);
		EXPECT_EQ(Game->Depth, m.fullScreen ? 32 : 0);
		EXPECT_EQ(plat::GraphicsWidth(), m.windowW);
		EXPECT_EQ(plat::GraphicsHeight(), m.windowH);
		EXPECT_EQ(Game->UsingVirtualResolution, m.using_);
		EXPECT_EQ(plat::VirtualResolutionWidth(), m.logicalW);
		EXPECT_EQ(plat::VirtualResolutionHeight(), m.logicalH);
		EXPECT_EQ(Game->vxOff, m.xOff);
		EXPECT_EQ(Game->vyOff, m.yOff);
		float originX = 0, originY = 0;
		plat::GetOrigin(originX, originY);
		// The drawing origin equals the offsets, so logical 0,0 lands just inside the bars.
		EXPECT_EQ(originX, m.xOff);
		EXPECT_EQ(originY, m.yOff);
		EXPECT_EQ(CurrentViewport(), m.viewport);
		// The ratios are compared only where the mapping is in use.
		if (m.using_) {
			EXPECT_FLOAT_EQ(Game->VirtualRatioX, m.ratioX);
			EXPECT_FLOAT_EQ(Game->VirtualRatioY, m.ratioY);
		}
	}
}

// The real rectangle that the whole logical screen covers, from the recorded geometry of a rectangle over it.
struct RealRect {
	float left, top, right, bottom;
};

RealRect DrawnLogicalScreen() {
	plat::CurrentRecording()->ClearCalls();
	plat::DrawRect(0, 0, 1920, 1080);
	const auto& vertices = plat::CurrentRecording()->Calls().back().vertices;
	// The limits start far outside on the wrong side, so the first corner replaces all four and
	// the rest can just widen the rectangle.
	RealRect r{1e9f, 1e9f, -1e9f, -1e9f};
	for (const auto& v : vertices) {
		r.left = std::min(r.left, v.x);
		r.top = std::min(r.top, v.y);
		r.right = std::max(r.right, v.x);
		r.bottom = std::max(r.bottom, v.y);
	}
	return r;
}

TEST_F(DisplayTest, TheLogicalScreenIsDrawnUndistortedBetweenBars) {
	Game->BorderlessWindow = 1;
	Game->FullScreen = 0;
	OpenOn(1024, 768);
	// At 1024 pixels wide, 16:9 needs 1024 * 9 / 16 = 576 rows. The other 768 - 576 = 192 are
	// split into two bars of 96, so the picture runs from 96 to 672.
	RealRect letterbox = DrawnLogicalScreen();
	EXPECT_NEAR(letterbox.left, 0, 0.5f);
	EXPECT_NEAR(letterbox.right, 1024, 0.5f);
	EXPECT_NEAR(letterbox.top, 96, 0.5f);
	EXPECT_NEAR(letterbox.bottom, 672, 0.5f);
	EXPECT_NEAR((letterbox.right - letterbox.left) / (letterbox.bottom - letterbox.top), 16.0f / 9, 0.01f);

	Game->FullScreen = 1;
	OpenOn(2560, 1200);
	// At 1200 pixels high, 16:9 needs 1200 * 16 / 9 = 2133.3 columns, which leaves (2560 - 2133.3)
	// / 2 = 213.3 on each side. The mapping works with whole logical sizes, hence the wider
	// tolerance of one pixel.
	RealRect pillarbox = DrawnLogicalScreen();
	EXPECT_NEAR(pillarbox.top, 0, 0.5f);
	EXPECT_NEAR(pillarbox.bottom, 1200, 0.5f);
	EXPECT_NEAR(pillarbox.left, 213, 1.0f);
	EXPECT_NEAR(pillarbox.right, 2347, 1.0f);
}

// The real position is multiplied by the ratio, rounded, and the offset is taken off. On 1280 x
// 1024 the point 640,512 becomes 960 and 768 - 227 = 541. On 3440 x 1440 the point 1720,720
// becomes 1290 - 329 = 961 and 540.
TEST_F(DisplayTest, ThePointerIsMappedBackToLogicalPixels) {
	struct Case {
		int desktopW, desktopH, fullScreen, realX, realY, logicalX, logicalY;
	};
	// Letterbox (bars above and below), pillarbox (bars left and right) and a stretched framed window.
	// clang-format off
	const Case cases[] = {
	    {1280, 1024, 1, 640, 512, 960, 541},   {1280, 1024, 1, 0, 152, 0, 1},       {1280, 1024, 1, 1279, 871, 1919, 1080},
	    {2560, 1080, 1, 320, 0, 0, 0},         {2560, 1080, 1, 2239, 1079, 1919, 1079},
	    {3440, 1440, 1, 1720, 720, 961, 540},  {1366, 768, 0, 512, 288, 960, 540},  {1366, 768, 0, 1023, 575, 1918, 1078},
	};
	// clang-format on
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.desktopW) + "x" + std::to_string(c.desktopH) + " at " + std::to_string(c.realX) +
		             "," + std::to_string(c.realY));
		Game->FullScreen = c.fullScreen;
		OpenOn(c.desktopW, c.desktopH);
		plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, c.realX, c.realY});
		// The pushed event changes nothing by itself; the pointer moves when DoPeekEvent handles
		// it.
		Game->DoPeekEvent();
		EXPECT_EQ(Game->Mouse->x, c.logicalX);
		EXPECT_EQ(Game->Mouse->y, c.logicalY);
	}
}

class ShakeTest : public DisplayTest {
protected:
	void SetUp() override {
		DisplayTest::SetUp();
		OpenOn(1280, 1024);
		// With a delta of 1 each call of DoScreenShake is one whole tick, so the tests can count
		// ticks exactly.
		Game->FixedRateLogic->SetDelta(1.0f);
	}
	// Ticks until the shake has ended, checking every offset against the amplitude of its tick.
	int RunShake() {
		// Counting starts at 1 because SetScreenShake has already done the first tick. The limit
		// of 10000 ends the loop if a shake never dies away.
		int ticks = 1;
		while (Game->screenShakeRange > 0 && ticks < 10000) {
			// The change is added beforehand, because the tick applies it before it picks an
			// offset.
			float range = Game->screenShakeRange + Game->screenShakeDelta;
			Game->DoScreenShake();
			ticks++;
			// The tick that ends the shake puts the origin back, so there is no offset left to
			// compare.
			if (Game->screenShakeRange <= 0) break;
			float x = 0, y = 0;
			plat::GetOrigin(x, y);
			EXPECT_LE(std::abs(x - Game->vxOff), std::round(range));
			EXPECT_LE(std::abs(y - Game->vyOff), std::round(range));
			Viewport v = CurrentViewport();
			// Viewport and origin must move by the same amount, or the shaken picture would be cut
			// off at the edge of a bar.
			EXPECT_EQ(v.x - unshaken.x, static_cast<int>(x - Game->vxOff));
			EXPECT_EQ(v.y - unshaken.y, static_cast<int>(y - Game->vyOff));
		}
		return ticks;
	}
	void ExpectUnshaken() {
		float x = 0, y = 0;
		plat::GetOrigin(x, y);
		EXPECT_EQ(x, Game->vxOff);
		EXPECT_EQ(y, Game->vyOff);
		EXPECT_EQ(CurrentViewport(), unshaken);
		EXPECT_EQ(Game->screenShakeRange, 0);
		EXPECT_EQ(Game->screenShakeDelta, 0);
		EXPECT_EQ(Game->screenShakeCounter, 0);
	}
	// The letterbox viewport of a 1280 x 1024 display, as in the table of mappings.
	const Viewport unshaken{0, 228, 1920, 1078};
};

TEST_F(ShakeTest, TheSettingScalesTheShakeAndItDiesAway) {
	Game->ScreenShakeSetIniValue(150, 0);
	EXPECT_EQ(Game->screenShake, 100);
	Game->ScreenShakeSetIniValue(-5, 0);
	EXPECT_EQ(Game->screenShake, 0);
	// At a strength of 0 the shake doesn't start at all, and origin, viewport and counters stay as
	// they were.
	Game->SetScreenShake(10, -0.2f, 0);
	EXPECT_EQ(Game->screenShakeRange, 0);
	ExpectUnshaken();

	// A settings file may hold any number; the strength stops at 100 percent.
	Game->screenShake = 500;
	Game->SetScreenShake(10, -0.2f, 0);
	// At 100 percent the range is 10, and the first tick has already taken 0.2 off it.
	EXPECT_NEAR(Game->screenShakeRange, 9.8f, 1e-4f);
	// Puts the origin back before the next shake is set.
	Game->RestoreOrigin();

	Game->ScreenShakeSetIniValue(50, 0);
	Game->SetScreenShake(10, -0.2f, 0);
	// At 50 percent both numbers are halved: 5 - 0.1 = 4.9. Halving the range alone would give
	// 4.8.
	EXPECT_NEAR(Game->screenShakeRange, 4.9f, 1e-4f);
	int ticks = RunShake();
	// 5 / 0.1 makes 50 ticks. Repeated float subtraction may leave a tiny rest above 0, which
	// costs one more.
	EXPECT_GE(ticks, 50);
	EXPECT_LE(ticks, 51);
	ExpectUnshaken();
}

TEST_F(ShakeTest, ACounterCutsTheShakeOff) {
	// With a change of 0 the range never shrinks, so the counter of 20 alone ends the shake.
	Game->SetScreenShake(10, 0, 20);
	EXPECT_EQ(RunShake(), 20);
	ExpectUnshaken();
}

TEST_F(ShakeTest, ANewShakeNeverSavesAShakenViewport) {
	Game->SetScreenShake(40, -0.1f, 0);
	for (int i = 0; i < 5; i++)
		Game->DoScreenShake();
	// The second shake starts while the first still has the viewport displaced. It must save the
	// resting position, or the end of the shake would leave the picture off its place.
	Game->SetScreenShake(40, -1.0f, 0);
	EXPECT_EQ(Game->screenshake_viewportx, unshaken.x);
	EXPECT_EQ(Game->screenshake_viewporty, unshaken.y);
	RunShake();
	ExpectUnshaken();
}

// A shake's saved viewport belongs to the mapping it started in; switching the mapping ends the shake so that the
// old viewport is not put back over the new mapping.
TEST_F(ShakeTest, SwitchingTheMappingEndsAShakeAndKeepsTheNewViewport) {
	// This shake would last about 100 ticks, so it is still running when the mapping is switched.
	Game->SetScreenShake(10, -0.1f, 0);
	Game->ToggleWideScreen();
	EXPECT_EQ(Game->screenShakeRange, 0);
	// With the range at 0 this returns at once. Had the shake survived, it would run out here and
	// bring the old viewport back.
	RunShake();
	EXPECT_EQ(CurrentViewport(), (Viewport{0, 0, 1920, 1080}));
	float x = 0, y = 0;
	plat::GetOrigin(x, y);
	EXPECT_EQ(x, 0);
	EXPECT_EQ(y, 0);
}

} // namespace
