#pragma once
// The real start-up on the headless SDL renderer, for tests that draw a screen and read the picture back.

#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/ResourceLoading.h"
#include "tests/support/SteppingClock.h"
#include "tests/support/World.h"

class SdlPictureTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		plat::SetClock(&stepping);
		StartGame();
		plat::UseSdlBackend();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0)) << "no SDL renderer headless";
		Game->FullScreen = 0;
		StartUp();
	}
	void TearDown() override {
		plat::EndGraphics();
		GraphicsActive = 0;
		WorldTest::TearDown();
	}
	SteppingClock stepping;
};
