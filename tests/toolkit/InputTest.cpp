// The game's mouse pointer and the repeat of held buttons and keys, fed as the shell feeds them.

#include "toolkit/InputRepeat.h"
#include "toolkit/MousePointer.h"

#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/InputTables.h"
#include "tests/support/World.h"

#include <filesystem>
#include <map>

namespace {

class InputTest : public WorldTest {
protected:
	// StartGame has to run before the pointer is taken from Game. LogicDelta is fixed at 1 so that
	// the repeat tests can count whole ticks.
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		LogicDelta = 1.0f;
		mouse = Game->Mouse;
	}
	// The event only waits in the queue until DoPeekEvent hands it to the game, so both steps are
	// needed before the pointer shows the press.
	void Press(int button) {
		plat::PushEvent({plat::EVENT_MOUSEDOWN, button, 0, 0});
		Game->DoPeekEvent();
	}
	void Release(int button) {
		plat::PushEvent({plat::EVENT_MOUSEUP, button, 0, 0});
		Game->DoPeekEvent();
	}
	// Clears the recording after copying it, so each call returns only what was drawn since the
	// last one.
	std::vector<plat::DrawCall> Calls() {
		std::vector<plat::DrawCall> calls;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			calls.push_back(recorded.call);
		plat::CurrentRecording()->ClearCalls();
		return calls;
	}
	std::shared_ptr<TMousePointer> mouse;
};

TEST_F(InputTest, AClickIsTakenByTheFirstReaderOnly) {
	Press(1);
	EXPECT_EQ(mouse->GetMb(), 1);
	EXPECT_EQ(mouse->GetMh(0), 1); // a look without taking it
	EXPECT_EQ(mouse->GetMh(1), 1);
	EXPECT_EQ(mouse->GetMh(1), 0);
	EXPECT_EQ(mouse->GetMb(), 1); // still held

	Press(2);
	// Asking for a left click empties the total mh even though the answer is 0, but the right
	// button's own h2 survives, so GetRightClick can still find it.
	EXPECT_EQ(mouse->GetLeftClick(), 0);
	EXPECT_EQ(mouse->GetMh(0), 0); // reading one button's clicks takes every click of the tick
	EXPECT_EQ(mouse->h2, 1);
	EXPECT_EQ(mouse->GetRightClick(), 1);
	EXPECT_EQ(mouse->h2, 0);

	Release(1);
	Release(2);
	EXPECT_EQ(mouse->GetMb(), 0);
	// The fields are set by hand here, so CalcButtonTotals must run for mb and mh to follow before
	// ClearButtons empties them.
	mouse->b3 = 1;
	mouse->h3 = 2;
	mouse->CalcButtonTotals();
	mouse->ClearButtons();
	EXPECT_EQ(mouse->mb + mouse->mh + mouse->h3, 0);
}

TEST_F(InputTest, WheelMovementIsReadOnce) {
	// For a wheel event the second field carries the notches turned, not a button.
	plat::PushEvent({plat::EVENT_MOUSEWHEEL, 3, 0, 0});
	Game->DoPeekEvent();
	EXPECT_EQ(mouse->GetMouseZSpeed(), 3);
	EXPECT_EQ(mouse->GetMouseZSpeed(), 0);
	// Reading the speed resets only the speed; the position z keeps the 3 notches.
	EXPECT_EQ(mouse->z, 3);
}

TEST_F(InputTest, UpdateReadsThePolledMouse) {
	// These events are not passed through DoPeekEvent: Update itself has to fetch the position and
	// the button from the polled state.
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, 40, 30});
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 3, 40, 30});
	Game->UsingVirtualResolution = 1;
	Game->VirtualRatioX = Game->VirtualRatioY = 2;
	// The offset is subtracted after scaling: 40 x 2 - 10 = 70. No offset is set for y, so 30 x 2
	// = 60.
	Game->vxOff = 10;
	mouse->Update();
	EXPECT_EQ(mouse->x, 70);
	EXPECT_EQ(mouse->y, 60);
	EXPECT_EQ(mouse->b3, 1);
	EXPECT_EQ(mouse->h3, 1);
	EXPECT_EQ(mouse->mh, 1);
	mouse->Update();
	EXPECT_EQ(mouse->h3, 0); // the hit was taken by the first update
	EXPECT_EQ(mouse->mb, 1);
}

TEST_F(InputTest, PointerDrawsItsPicturesAndHooks) {
	Game->FullScreen = 1;
	mouse->x = 100;
	mouse->y = 50;
	mouse->Image = plat::CreateImage(16, 16, 2);
	mouse->ImageFrame = 1;
	mouse->Image2 = plat::CreateImage(8, 8);
	// The second picture is drawn at 100 + 20 = 120 and its shadow 2 further right, at 122. The
	// shadow's offset is not reduced by the 0.5 scale, which would have put it at 121.
	mouse->Image2xoff = 20;
	mouse->Image2Scale = 0.5f;
	mouse->Image2Shadow = TShadow::Create(2, 3, 0.4f);
	std::vector<std::string> hooks;
	mouse->UserPreDraw = [&](int x, int y) {
		hooks.push_back("pre " + std::to_string(x) + "," + std::to_string(y));
		return 1;
	};
	mouse->UserDraw = [&](int, int) {
		hooks.push_back("post");
		return 1;
	};
	plat::CurrentRecording()->ClearCalls();
	EXPECT_EQ(mouse->Draw(), 1);
	auto calls = Calls();
	ASSERT_EQ(calls.size(), 3u);
	EXPECT_EQ(calls[0].x, 122); // the held item's shadow, in black
	EXPECT_EQ(calls[0].state.red, 0);
	EXPECT_FLOAT_EQ(calls[0].state.alpha, 0.4f);
	EXPECT_EQ(calls[1].x, 120);
	EXPECT_EQ(calls[1].state.scaleX, 0.5f);
	EXPECT_EQ(calls[1].state.red, 255);
	EXPECT_EQ(calls[2].imageId, mouse->Image->id);
	EXPECT_EQ(calls[2].frame, 1);
	// The scale of the second picture must be undone before the pointer's own picture is drawn.
	EXPECT_EQ(calls[2].state.scaleX, 1.0f);
	EXPECT_EQ(hooks, (std::vector<std::string>{"pre 100,50", "post"}));

	// With the system pointer showing, only the game's own picture is left out.
	Game->CustomMousePointer = 0;
	EXPECT_EQ(mouse->Draw(), 1);
	// The shadow and the second picture remain, and both hooks run again, which brings their count
	// from 2 to 4.
	EXPECT_EQ(Calls().size(), 2u);
	EXPECT_EQ(hooks.size(), 4u);

	// With neither picture set, the pointer falls back to a single plotted point.
	mouse->Image = nullptr;
	mouse->Image2 = nullptr;
	mouse->Draw();
	calls = Calls();
	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].kind, plat::DrawKind::Plot);

	mouse->Off();
	EXPECT_EQ(mouse->Draw(), 0);
	EXPECT_EQ(mouse->Manage(), 0);
	EXPECT_TRUE(Calls().empty());
}

TEST_F(InputTest, PointerRunsItsTrailWhileActive) {
	int emitted = 0;
	// The function returns 1 and then 2 while Manage returns 1 both times, so its result is not
	// passed on.
	mouse->ParticleFunc = [&] { return ++emitted; };
	EXPECT_EQ(mouse->Manage(), 1);
	EXPECT_EQ(mouse->Manage(), 1);
	EXPECT_EQ(emitted, 2);
	mouse->Off();
	EXPECT_EQ(mouse->Manage(), 0);
	EXPECT_EQ(emitted, 2);
	mouse->On();
	EXPECT_EQ(mouse->Manage(), 1);
}

TEST_F(InputTest, PointerPictureLoadsWithItsHotSpot) {
	std::filesystem::create_directories(home + "/images");
	plat::SavePixmapPNG(plat::Pixmap(24, 30, 0xFFFFFFFF), home + "/images/pointer.png");
	Game->SetImagePath(home + "/images");
	// The offsets are set before Load because Load copies them into the new picture's handle.
	mouse->offsetx = 1;
	mouse->offsety = 2;
	EXPECT_EQ(mouse->Load("pointer"), 1);
	EXPECT_EQ(mouse->w, 24);
	EXPECT_EQ(mouse->h, 30);
	EXPECT_EQ(mouse->Image->handleX, 1);
	EXPECT_EQ(mouse->Image->handleY, 2);
	EXPECT_THROW(mouse->Load("missing"), TFatalError);
	EXPECT_EQ(messages.back(), "Error loading bitmap " + home + "/images/missing.png");
}

TEST_F(InputTest, HeldButtonRepeatsAfterTheInitialDelay) {
	struct Case {
		int initialMs, delayMs;
		std::map<int, int> results; // tick -> non-zero result
	};
	// A tick counts as 5 ms here: 500 ms is 100 ticks, so the first repeat comes at 1 + 100 = 101,
	// and 100 ms puts the next ones 20 ticks apart. The first press gives 1 and repeats give 2. A
	// delay of 0 allows a single repeat, and an initial delay of 0 allows none.
	const Case cases[] = {
	    {500, 100, {{1, 1}, {101, 2}, {121, 2}, {141, 2}, {161, 2}, {181, 2}}},
	    {500, 0, {{1, 1}, {101, 2}}},
	    {0, 100, {{1, 1}}},
	};
	for (const Case& c : cases) {
		auto repeat = TMouseRepeat::Create(c.initialMs, c.delayMs);
		Press(1);
		// Only non-zero results are stored, so comparing the maps also proves that the ticks
		// between them gave 0.
		std::map<int, int> results;
		for (int tick = 1; tick <= 200; tick++)
			if (int result = repeat->GetButton()) results[tick] = result;
		EXPECT_EQ(results, c.results) << c.initialMs << "/" << c.delayMs;
		Release(1);
		// The reset happens inside this call, when the repeat sees the button up; releasing the
		// button alone does not touch its counters.
		EXPECT_EQ(repeat->GetButton(), 0);
		EXPECT_EQ(repeat->LastState, 0);
		EXPECT_EQ(repeat->DelayCounter, 0);
	}
}

TEST_F(InputTest, HeldKeyRepeatsAfterTheInitialDelay) {
	auto repeat = TKeyRepeat::Create(500, 100);
	EXPECT_EQ(repeat->GetKey(plat::VK_DOWN), 0);
	KeyDownStates[plat::VK_DOWN] = 1;
	std::vector<int> ticks;
	for (int tick = 1; tick <= 150; tick++)
		if (repeat->GetKey(plat::VK_DOWN)) ticks.push_back(tick);
	// The first repeat comes 100 ticks after the press and the rest every 20; the next one, at
	// 161, lies beyond the loop.
	EXPECT_EQ(ticks, (std::vector<int>{1, 101, 121, 141}));
	KeyDownStates[plat::VK_DOWN] = 0;
	EXPECT_EQ(repeat->GetKey(plat::VK_DOWN), 0);
	KeyDownStates[plat::VK_DOWN] = 1;
	EXPECT_EQ(repeat->GetKey(plat::VK_DOWN), 1); // a new press acts at once
}

} // namespace
