#pragma once
// The whole program started in a test as main starts it: the game object, the 1920 x 1080 screen and the full
// start-up sequence, run one frame of the main loop at a time on a clock that steps with every frame.

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/ResourceLoading.h"
#include "tests/support/SteppingClock.h"
#include "tests/support/World.h"

class StartedGameTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		plat::SetClock(&stepping);
		StartGame();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
		StartUp();
	}
	// One frame of the loop as the program runs it.
	int Frame() { return Game->MainLogicLoop(); }

	SteppingClock stepping;
};
