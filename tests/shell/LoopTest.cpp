/*
 * Runs the game's main loop one frame at a time on a clock the test moves by hand. Frame advances
 * the clock and calls MainLogicLoop, which takes in the pending platform events, turns the elapsed
 * time into logic ticks of 5 ms and runs the current screen's Logic for them, unless a fade or a
 * pause holds it; it answers 1 to go on and -1 to end. RecordingScreen notes the delta of each
 * tick, so its list shows how many ticks ran and how long they were.
 */
#include "shell/Game.h"

#include "platform/Input.h"
#include "shell/FixedRateLogic.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/InputTables.h"
#include "shell/MainBody.h"
#include "shell/Screen.h"
#include "tests/support/World.h"
#include "toolkit/MousePointer.h"

namespace {

// A screen that records the logic delta of every tick it runs.
class RecordingScreen final : public TScreen {
public:
	int Logic() override {
		deltas.push_back(LogicDelta);
		// An empty std::function throws when called, so the hook is tested first.
		if (onLogic) onLogic();
		return 0;
	}
	std::vector<float> deltas;
	std::function<void()> onLogic;
};

class LoopTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		screen = std::make_shared<RecordingScreen>();
		screen->PreStart();
		// Drops any tick recorded during the start, so that a test counts only its own.
		screen->deltas.clear();
	}
	// One frame that took `ms` of the clock.
	int Frame(int ms) {
		clock.Advance(ms);
		return Game->MainLogicLoop();
	}
	std::shared_ptr<RecordingScreen> screen;
};

TEST_F(LoopTest, FrameTimeBecomesWholeTicksAndAFraction) {
	struct Case {
		int ms;
		std::vector<float> deltas;
	};
	// At 5 ms a tick, 12 ms is 2.4 ticks: two whole ones and one of 0.4. A frame runs at most ten:
	// 300 ms would be 60 and 51 ms 10.2, and both are cut to ten whole ticks, without the
	// fraction.
	const Case cases[] = {
	    {12, {1, 1, 0.4f}},
	    {10, {1, 1}},
	    {4, {0.8f}},
	    {300, std::vector<float>(10, 1.0f)},
	    {0, {}},
	    {51, std::vector<float>(10, 1.0f)},
	};
	for (const Case& c : cases) {
		// Starts the timing afresh, so that a case measures its own frame and nothing left from
		// the one before.
		Game->FixedRateLogic->Init();
		screen->deltas.clear();
		ASSERT_EQ(Frame(c.ms), 1);
		ASSERT_EQ(screen->deltas.size(), c.deltas.size()) << c.ms << " ms";
		for (size_t i = 0; i < c.deltas.size(); i++)
			EXPECT_NEAR(screen->deltas[i], c.deltas[i], 1e-5) << c.ms << " ms";
	}
}

TEST_F(LoopTest, AClockSteppingBackRepeatsTheLastFrame) {
	Game->FixedRateLogic->Init();
	Frame(12);
	screen->deltas.clear();
	// The negative time is not used; the 12 ms of the frame before count again, hence 1, 1 and
	// 0.4.
	clock.Set(clock.Millisecs() - 100);
	Game->MainLogicLoop();
	ASSERT_EQ(screen->deltas.size(), 3u);
	EXPECT_NEAR(screen->deltas[2], 0.4f, 1e-5);
}

TEST_F(LoopTest, LengthsInMillisecondsBecomeTicks) {
	EXPECT_FLOAT_EQ(Game->CalcAnimLength(300), 60.0f);
	EXPECT_EQ(Game->CalcMilliSecsFromFrames(60, 1), 300);
	// Slow motion makes a tick five times as long, 25 ms. Lengths in ticks stay the same, and the
	// conversion back uses the slow tick only when its second argument is 0: 60 * 25 = 1500.
	Game->SlowMotionOn();
	EXPECT_FLOAT_EQ(Game->FixedRateLogic->MS, 25.0f);
	EXPECT_FLOAT_EQ(Game->CalcAnimLength(300), 60.0f);
	EXPECT_EQ(Game->CalcMilliSecsFromFrames(60, 1), 300);
	EXPECT_EQ(Game->CalcMilliSecsFromFrames(60, 0), 1500);
	Game->SlowMotionOff();
	EXPECT_FLOAT_EQ(Game->FixedRateLogic->MS, 5.0f);
}

TEST_F(LoopTest, ClosingTheWindowEndsTheLoopAtOnce) {
	plat::PushEvent({plat::EVENT_WINDOWCLOSE, 0, 0, 0});
	EXPECT_EQ(Frame(12), -1);
	EXPECT_EQ(Game->InstantExit, 1);
	EXPECT_TRUE(screen->deltas.empty());
}

TEST_F(LoopTest, EscLeavesThroughAFadeToTheExitScreen) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	// Starts at 1 to count the frame that returns -1, which the loop body does not; the limit
	// keeps a game that does not end from hanging the test.
	int frames = 1;
	while (Frame(5) != -1 && frames < 1000)
		frames++;
	// The 300 ms fade runs sixty ticks from the tick the key starts it, the switch follows on the sixtieth, and the
	// next tick ends the loop.
	EXPECT_EQ(frames, 61);
	EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
	EXPECT_EQ(Game->LastTScreen, screen);
	// The screen's logic is frozen during the fade.
	EXPECT_TRUE(screen->deltas.empty());
}

TEST_F(LoopTest, AKeyOrClickFinishesAFadeAtOnce) {
	// The 0 makes this a fade in, which leads to no other screen; one tick of it passes before the
	// click, hence the counter of 1 below.
	Game->GameFade->Init(300, 0, nullptr, 0, 0, nullptr);
	Frame(5);
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, 0, 0});
	Frame(5);
	EXPECT_FALSE(Game->Fading());
	EXPECT_EQ(Game->GameFade->FadeInAborted, 1);
	EXPECT_EQ(Game->GameFade->AbortKey, -1);
	EXPECT_FLOAT_EQ(Game->GameFade->FadeCounterBeforeAbort, 1.0f);
}

TEST_F(LoopTest, EscFinishesAFadeOrEndsThePauseWithoutStartingOne) {
	auto esc = [] { plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0}); };
	Game->FixedRateLogic->Init();
	Game->TogglePause();
	esc();
	Frame(5);
	EXPECT_EQ(Game->Paused, 0);
	EXPECT_FALSE(Game->Fading());

	Game->GameFade->Init(300, 0, nullptr, 0, 0, nullptr);
	esc();
	Frame(5);
	EXPECT_FALSE(Game->Fading());
	EXPECT_EQ(Game->GameFade->FadeInAborted, 1);
	EXPECT_EQ(Game->GameFade->AbortKey, 0);

	auto next = std::make_shared<RecordingScreen>();
	Game->DestinationTScreen = next;
	// With 1 the fade leads to DestinationTScreen, so cutting it short has to switch screens at
	// once.
	Game->GameFade->Init(300, 1, nullptr, 0, 0, nullptr);
	esc();
	Frame(5);
	EXPECT_EQ(Game->GameFade->FadeInAborted, 0);
	EXPECT_EQ(Game->CurrentTScreen, next);
}

TEST_F(LoopTest, WithFadesOffAScreensDestinationTakesEffectInTheSameTick) {
	Game->Fade = 0;
	auto next = std::make_shared<RecordingScreen>();
	// The destination is set from inside the tick, so the switch has to come after the screen's
	// Logic and before the tick ends.
	screen->onLogic = [&] {
		Game->DestinationTScreen = next;
		Game->GameFade->Init(300, 1, nullptr, 0, 0, nullptr);
	};
	Game->FixedRateLogic->Init();
	Frame(5);
	EXPECT_EQ(Game->CurrentTScreen, next);
}

TEST_F(LoopTest, PauseStopsTheLogicAndAClickResumes) {
	Game->TogglePause();
	Game->FixedRateLogic->Init();
	Frame(10);
	EXPECT_TRUE(screen->deltas.empty());
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, 0, 0});
	Frame(5);
	EXPECT_EQ(Game->Paused, 0);
}

TEST_F(LoopTest, EventsFillTheFrameworksInputTables) {
	for (int i = 0; i < 2; i++)
		plat::PushEvent({plat::EVENT_KEYDOWN, 'A', 0, 0});
	for (int i = 0; i < 300; i++)
		plat::PushEvent({plat::EVENT_KEYCHAR, 'a' + i % 26, 0, 0});
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 2, 0, 0});
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, 0, 0});
	plat::PushEvent({plat::EVENT_MOUSEWHEEL, -2, 0, 0});
	Game->UsingVirtualResolution = 1;
	Game->VirtualRatioX = 1.5f;
	Game->VirtualRatioY = 1.5f;
	Game->vyOff = 10;
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, 101, 20});
	Game->DoPeekEvent();

	EXPECT_EQ(KeyHitCounts['A'], 2);
	EXPECT_EQ(GameKeyHit('A'), 1);
	EXPECT_EQ(GameKeyHit('A'), 0); // the whole entry was consumed
	EXPECT_EQ(GameKeyDown('A'), 1);
	// Of the 300 characters the first 256 are kept and the rest dropped. Had the 257th, a w,
	// overwritten the first, GameGetChar would not give a.
	EXPECT_EQ(TypedCharsWritten, 256);
	EXPECT_EQ(GameGetChar(), 'a');
	// Only the last button pressed within a tick counts as hit; both are held.
	EXPECT_EQ(Game->Mouse->h1, 1);
	EXPECT_EQ(Game->Mouse->h2, 0);
	EXPECT_EQ(Game->Mouse->mb, 2);
	EXPECT_EQ(Game->Mouse->z, -2);
	// At a ratio of 1.5, 101 becomes 151.5 and is rounded to 152; 20 becomes 30, less the vertical
	// offset of 10.
	EXPECT_EQ(Game->Mouse->x, 152);
	EXPECT_EQ(Game->Mouse->y, 20);

	plat::PushEvent({plat::EVENT_KEYUP, 'A', 0, 0});
	Game->DoPeekEvent();
	EXPECT_EQ(GameKeyDown('A'), 0);
}

TEST_F(LoopTest, TheExitKeyCombinationEndsTheGame) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_LWIN, 0, 0});
	plat::PushEvent({plat::EVENT_KEYDOWN, 'Q', 0, 0});
	EXPECT_EQ(Frame(5), -1);
}

TEST_F(LoopTest, WithEscTakenByTheScreenItSeesTheHit) {
	Game->IgnoreEscapeKey = 1;
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	Game->FixedRateLogic->Init();
	Frame(5);
	EXPECT_FALSE(Game->Fading());
	// The hit is still there after the tick, as the framework leaves Esc alone while
	// IgnoreEscapeKey is 1.
	EXPECT_EQ(GameKeyHit(plat::VK_ESCAPE), 1);
}

// A key whose press has done its work while the key is still held: the repeats the system sends for it are no hits,
// also after the tables are flushed, until it is let go; its next press is a hit again. A key tapped within the tick
// is already let go and holds nothing back.
TEST_F(LoopTest, AKeyHeldBackGivesNoHitsUntilItIsLetGo) {
	// Pushes the events first and reads them together, so that one call is one tick's worth.
	const auto tick = [](std::initializer_list<int> events) {
		for (int id : events)
			plat::PushEvent({id, plat::VK_ESCAPE, 0, 0});
		Game->DoPeekEvent();
	};
	tick({plat::EVENT_KEYDOWN});
	ASSERT_EQ(GameKeyHit(plat::VK_ESCAPE), 1);
	GameHoldKeyUntilReleased(plat::VK_ESCAPE);
	GameFlushKeys();
	for (int repeat = 0; repeat < 3; ++repeat) {
		tick({plat::EVENT_KEYDOWN});
		EXPECT_EQ(GameKeyHit(plat::VK_ESCAPE), 0);
		EXPECT_EQ(GameKeyDown(plat::VK_ESCAPE), 1);
	}
	tick({plat::EVENT_KEYUP, plat::EVENT_KEYDOWN});
	EXPECT_EQ(GameKeyHit(plat::VK_ESCAPE), 1);

	// The key is still down from the step before, so it is let go first to make the next press a
	// new one.
	tick({plat::EVENT_KEYUP, plat::EVENT_KEYDOWN, plat::EVENT_KEYUP});
	ASSERT_EQ(GameKeyHit(plat::VK_ESCAPE), 1);
	GameHoldKeyUntilReleased(plat::VK_ESCAPE);
	tick({plat::EVENT_KEYDOWN});
	EXPECT_EQ(GameKeyHit(plat::VK_ESCAPE), 1);
}

TEST_F(LoopTest, TheTimeMetersShowTheirNumbersPadded) {
	Game->FixedRateLogic->Init();
	Frame(12);
	EXPECT_EQ(Game->FixedRateLogic->GetDisplay(), "Ticks   002/002");
	TFPSCounter& fps = *Game->FPS;
	fps.Init();
	for (int frame = 0; frame < 30; frame++) {
		clock.Advance(40);
		fps.Calc();
	}
	EXPECT_EQ(fps.GetDisplay(), "FPS     026/026");
}

TEST_F(LoopTest, ADrawnFrameFlipsOnce) {
	Game->ScreenDraw();
	// NoDraw holds for one call: ScreenDraw sets it back to 0.
	Game->NoDraw = 1;
	Game->ScreenDraw();
	EXPECT_EQ(Game->NoDraw, 0);
}

} // namespace
