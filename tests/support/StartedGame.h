#pragma once
// The game object on the 1920 x 1080 screen, run on a clock that steps with every frame; StartedGameTest also runs
// the full start-up sequence, so that the whole program goes one frame of the main loop at a time.

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/Profile.h"
#include "shell/ResourceLoading.h"
#include "tests/support/SteppingClock.h"
#include "tests/support/World.h"

class GameOnScreenTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		plat::SetClock(&stepping);
		StartGame();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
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

	// Set in a test's constructor: the start-up finds a profile in place.
	bool rememberedPlayer = false;
};
