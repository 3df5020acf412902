#pragma once
// A started game whose display opens on a desktop of the size a test chooses. The recording backend stands in for
// the display and lists the desktop's own size as its only full-screen mode; tests of the real backend set the
// desktop alone.

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "tests/support/World.h"

class DisplayTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
	}
	void TearDown() override {
		DriverExists = plat::DriverAvailable;
		WorldTest::TearDown();
	}
	// The desktop the next opening of the display sees, with the start-up's choices of size lists.
	static void SetDesktop(int desktopWidth, int desktopHeight) {
		Game->FirstTime = 0;
		Game->DesktopWidth = desktopWidth;
		Game->DesktopHeight = desktopHeight;
		Game->DesktopRefreshRate = 60;
		Game->UseDesktopResolution = 1;
		Game->WindowedAspectRatio = 1;
	}
	// Sets the desktop and opens the display on the recording backend as the start-up does.
	static void OpenOn(int desktopWidth, int desktopHeight, int forceDX7 = 0) {
		plat::UseRecordingBackend(desktopWidth, desktopHeight);
		SetDesktop(desktopWidth, desktopHeight);
		Game->GraphicsCreate(forceDX7);
	}
};
