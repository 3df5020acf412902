#pragma once
// The game object on the 1920 x 1080 screen, run on a clock that steps with every frame; StartedGameTest also runs
// the full start-up sequence, so that the whole program goes one frame of the main loop at a time.

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/Profile.h"
#include "shell/ResourceLoading.h"
#include "tests/support/SteppingClock.h"
#include "tests/support/World.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

class GameOnScreenTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		plat::SetClock(&stepping);
		StartGame();
		// Shots are drawn by the real renderer, headless; the recording one keeps no pixels.
		if (std::getenv("KARNWYTH_SHOTS")) plat::UseSdlBackend();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
	}
	void TearDown() override {
		if (std::getenv("KARNWYTH_SHOTS")) {
			plat::EndGraphics();
			GraphicsActive = 0;
		}
		WorldTest::TearDown();
	}

	SteppingClock stepping;
};

class StartedGameTest : public GameOnScreenTest {
protected:
	void SetUp() override {
		GameOnScreenTest::SetUp();
		if (HasFatalFailure()) return;
		if (rememberedPlayer) {
			// A player who has played here before: the title opens on its menu instead of asking a name.
			Game->ProfileName = "Tester";
			// Made bare: what a new profile resets belongs to a started game.
			const auto created = ProfileCreatedHook;
			ProfileCreatedHook = nullptr;
			ASSERT_TRUE(TProfile::Create("Tester")->Save());
			ProfileCreatedHook = created;
		}
		StartUp();
	}
	// One frame of the loop as the program runs it.
	int Frame() { return Game->MainLogicLoop(); }
	// Frames until the condition holds, at most `limit`; false when it never did.
	bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
		for (int i = 0; i < limit && !condition(); ++i)
			Frame();
		return condition();
	}
	// Frames until the loop ends the game, as it does after a close of the window, at most `limit`: false when the
	// game goes on.
	bool RunUntilTheGameEnds(int limit = 500) {
		for (int i = 0; i < limit; ++i)
			if (Frame() == -1) return true;
		return false;
	}
	// A left click at a point of the logical screen, as the window would report it: pressed and let go in one frame,
	// as a touchpad's tap gives.
	void Click(float x, float y) {
		PushMouse(plat::EVENT_MOUSEMOVE, 0, x, y);
		PushMouse(plat::EVENT_MOUSEDOWN, 1, x, y);
		PushMouse(plat::EVENT_MOUSEUP, 1, x, y);
	}
	// The same click with the button held down for `frames` frames before it is let go, as a hand on a mouse gives.
	void HeldClick(float x, float y, int frames = 12) {
		PushMouse(plat::EVENT_MOUSEMOVE, 0, x, y);
		PushMouse(plat::EVENT_MOUSEDOWN, 1, x, y);
		for (int i = 0; i < frames; ++i)
			Frame();
		PushMouse(plat::EVENT_MOUSEUP, 1, x, y);
	}
	static void PushMouse(int type, int button, float x, float y) {
		const int realX = static_cast<int>((x + Game->vxOff) / Game->VirtualRatioX);
		const int realY = static_cast<int>((y + Game->vyOff) / Game->VirtualRatioY);
		plat::PushEvent({type, button, realX, realY});
	}
	// The drawing calls of a frame of the screen as it stands. The real renderer that draws the shots keeps no calls to
	// read: the frame is then drawn once more on a recording one, and the real one taken back afterwards.
	static std::vector<plat::RecordedCall> CallsDrawnNow() {
		const bool shots = plat::CurrentRecording() == nullptr;
		if (shots) plat::UseRecordingBackend();
		plat::RecordingRenderer* recording = plat::CurrentRecording();
		recording->ClearCalls();
		Game->ScreenDraw();
		std::vector<plat::RecordedCall> calls = recording->Calls();
		if (shots) plat::UseSdlBackend();
		return calls;
	}
	// With KARNWYTH_SHOTS naming a folder, the screen as it stands is kept there as a PNG to look at.
	void Shot(const std::string& name) {
		const char* folder = std::getenv("KARNWYTH_SHOTS");
		if (!folder) return;
		plat::ApplyLetterbox(plat::ComputeLetterbox(1920, 1080, VirtualWidth, VirtualHeight));
		Game->ScreenDraw();
		if (auto picture = plat::GrabBackBuffer())
			plat::SavePixmapPNG(*picture, std::string(folder) + "/" + name + ".png");
	}

	// Set in a test's constructor: the start-up finds a profile in place.
	bool rememberedPlayer = false;
};
