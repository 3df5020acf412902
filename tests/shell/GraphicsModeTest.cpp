// Opening the display: the driver choice with its fall-back to the other kind, full screen falling back to a
// window, the fatal failures, the switches between modes and their settings surviving a restart, focus loss and
// the pause overlay.

#include "platform/Desktop.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "platform/WindowProbe.h"
#include "shell/ErrorReport.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/InputTables.h"
#include "shell/MainBody.h"
#include "shell/ResourceLoading.h"
#include "shell/Screen.h"
#include "shell/SystemServices.h"
#include "tests/support/DisplayFixture.h"
#include "toolkit/Sprite.h"

#include <algorithm>
#include <vector>

namespace {

// Predicates like this one are assigned to DriverExists to decide which drivers a test appears to
// have, so each fall-back can be provoked on one machine.
bool OnlyOpenGL(plat::Driver driver) {
	return driver == plat::Driver::OpenGL;
}
bool NoOpenGL(plat::Driver driver) {
	return driver != plat::Driver::OpenGL;
}
bool OnlyDirectX7(plat::Driver driver) {
	return driver == plat::Driver::DirectX7;
}
bool NoDriver(plat::Driver) {
	return false;
}

class GraphicsModeTest : public DisplayTest {
protected:
	// Matches a whole line between two line ends, so "DRIVER=1" is not found in "DRIVER=10". The
	// first line of the file has no line end before it and cannot match.
	bool SettingsHave(const std::string& line) const {
		std::string text = ReadUserFile("karnwyth.ini");
		return text.find("\r\n" + line + "\r\n") != std::string::npos;
	}
};

// The three openings build on each other: the first leaves driver number 1 behind, which is then
// the missing kind in the second, and that one leaves 0 for the third. Reordering them would stop
// them from testing a fall-back.
TEST_F(GraphicsModeTest, AMissingDriverFallsBackToTheOtherKindAndIsSaved) {
	DriverExists = OnlyOpenGL;
	OpenOn(1280, 1024);
	EXPECT_EQ(plat::SelectedDriver(), plat::Driver::OpenGL);
	EXPECT_EQ(Game->Driver, 1);
	EXPECT_EQ(Game->DriverDX9 + Game->DriverDX7, 0);
	EXPECT_EQ(Game->UsingVirtualResolution, 1);
	EXPECT_TRUE(SettingsHave("DRIVER=1"));

	DriverExists = NoOpenGL;
	OpenOn(1280, 1024);
	EXPECT_EQ(plat::SelectedDriver(), plat::Driver::Direct3D9);
	EXPECT_EQ(Game->Driver, 0);
	EXPECT_EQ(Game->DriverDX9, 1);
	EXPECT_TRUE(SettingsHave("DRIVER=0"));

	// Without Direct3D 9 the DirectX 7 driver draws in real pixels.
	DriverExists = OnlyDirectX7;
	OpenOn(1280, 1024);
	EXPECT_EQ(plat::SelectedDriver(), plat::Driver::DirectX7);
	EXPECT_EQ(Game->DriverDX7, 1);
	EXPECT_EQ(Game->UsingVirtualResolution, 0);
	EXPECT_EQ(Game->GameRefreshRate, plat::DesktopHertz());
}

// Only 1 means OpenGL; an unknown number such as 7 opens Direct3D 9 instead of failing.
TEST_F(GraphicsModeTest, ADriverNumberOtherThanOpenGLStandsForDirectX) {
	Game->Driver = 7;
	OpenOn(1280, 1024);
	EXPECT_EQ(Game->DriverDX9, 1);
	EXPECT_EQ(Game->UsingVirtualResolution, 1);
}

TEST_F(GraphicsModeTest, TheRefreshRateIsReadWhereADirectXDriverExistsWhicheverIsChosen) {
	struct Case {
		bool (*exists)(plat::Driver);
		int driver;
		int refreshRate;
	};
	// With OpenGL chosen in both of the first two cases, the rate is -1 only where no DirectX
	// driver exists. The choice itself must stay as it was, so none of the cases may trigger a
	// fall-back.
	for (const Case& c : {Case{OnlyOpenGL, 1, -1}, Case{plat::DriverAvailable, 1, plat::DesktopHertz()},
	                      Case{OnlyDirectX7, 0, plat::DesktopHertz()}}) {
		DriverExists = c.exists;
		Game->Driver = c.driver;
		OpenOn(1280, 1024);
		EXPECT_EQ(Game->Driver, c.driver);
		EXPECT_EQ(Game->GameRefreshRate, c.refreshRate) << "driver " << c.driver;
	}
}

TEST_F(GraphicsModeTest, FailuresThatLeaveNoDisplayAreFatal) {
	// Set beforehand so that the check after the throw proves that the failed opening clears it.
	GraphicsActive = 1;
	DriverExists = NoDriver;
	EXPECT_THROW(OpenOn(1280, 1024), TFatalError);
	EXPECT_EQ(GraphicsActive, 0);
	// Drivers must exist again, or the second opening would fail for the first reason and never
	// reach the search for a resolution.
	DriverExists = plat::DriverAvailable;

	Game->FullScreen = 0;
	EXPECT_THROW(OpenOn(600, 400), TFatalError);
	EXPECT_EQ(messages, (std::vector<std::string>{"No DirectX or OpenGL 3D Drivers Found!",
	                                              "Cannot find a suitable resolution. Desktop Resolution= 600x400"}));
	// Each fatal message is both shown and logged, once and in the same order.
	EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), messages);
}

TEST_F(GraphicsModeTest, TheFourByThreeListServesItsOwnAspect) {
	Game->FullScreen = 0;
	// The desktop is 700 high, so the 4:3 window chosen has to stay below that: 800 x 600.
	plat::UseRecordingBackend(1024, 700);
	Game->FirstTime = 0;
	Game->DesktopWidth = 1024;
	Game->DesktopHeight = 700;
	Game->WindowedAspectRatio = 0;
	Game->GraphicsCreate(0);
	EXPECT_EQ(Game->WindowWidth, 800);
	EXPECT_EQ(Game->WindowHeight, 600);

	// Any other list is empty: only a logical screen that fits as it is can open.
	Game->WindowedAspectRatio = 5;
	Game->DesktopWidth = 1920;
	Game->DesktopHeight = 1200;
	Game->GraphicsCreate(0);
	EXPECT_EQ(Game->WindowWidth, 1920);
	// The logical screen is 1080 high, yet 1100 rows are refused where 1200 were enough: the fit
	// needs some spare height beyond the picture itself.
	Game->DesktopHeight = 1100;
	EXPECT_THROW(Game->GraphicsCreate(0), TFatalError);
}

TEST_F(GraphicsModeTest, FullScreenThatCannotOpenRunsInAWindowAndStaysThere) {
	plat::UseRecordingBackend(1280, 1024);
	Game->FirstTime = 0;
	Game->DesktopWidth = 1366; // a size the display does not list
	Game->DesktopHeight = 768;
	Game->UseDesktopResolution = 1;
	Game->GraphicsCreate(0);
	// The failed attempt is remembered here besides clearing FullScreen, and no message is shown
	// for it.
	EXPECT_EQ(Game->ForceWindowedMode, 1);
	EXPECT_EQ(Game->FullScreen, 0);
	EXPECT_EQ(Game->Depth, 0);
	EXPECT_EQ(plat::GraphicsWidth(), 1366);
	EXPECT_TRUE(messages.empty());

	// Full screen is known not to open, so the switch must leave the window and its size alone.
	Game->ToggleFullScreen();
	EXPECT_EQ(Game->FullScreen, 0);
	EXPECT_EQ(plat::GraphicsWidth(), 1366);
}

// Each switch acts on the mode left by the one before, so the order of the calls matters. The
// values expected after the restart are the sum of all of them.
TEST_F(GraphicsModeTest, TheModeSwitchesReopenTheDisplayAndSurviveARestart) {
	OpenOn(1280, 1024);
	ASSERT_EQ(Game->FullScreen, 1);
	Game->ToggleFullScreen();
	EXPECT_EQ(Game->FullScreen, 0);
	EXPECT_EQ(plat::GraphicsWidth(), 1280);
	EXPECT_EQ(plat::GraphicsHeight(), 720);
	EXPECT_TRUE(SettingsHave("FULL SCREEN=0"));

	Game->ToggleBorderless();
	EXPECT_EQ(plat::GraphicsWidth(), 1280);
	EXPECT_EQ(plat::GraphicsHeight(), 1024);
	// A 1280 x 720 picture leaves 152 rows above and below in 1024. At 1.5 logical pixels to a
	// real one that is 228, and the offset expected is one less, so a change of rounding shows
	// here.
	EXPECT_EQ(Game->vyOff, 227);
	Game->ToggleVSync();
	Game->ScreenShakeSetIniValue(40, 1);
	// The result tells whether the driver changed: 1 for the switch to OpenGL, 0 when it is
	// already in use.
	EXPECT_EQ(Game->SetDriver(1), 1);
	EXPECT_EQ(Game->SetDriver(1), 0);
	EXPECT_EQ(plat::SelectedDriver(), plat::Driver::OpenGL);
	EXPECT_TRUE(plat::GraphicsOpen());
	Game->ToggleWideScreen();
	EXPECT_TRUE(SettingsHave("WIDESCREEN=0"));

	// Leaving and starting again makes the values below depend on what was saved, not on what the
	// switches left in memory.
	ExitSequence();
	StartGame();
	EXPECT_EQ(Game->FullScreen, 0);
	EXPECT_EQ(Game->BorderlessWindow, 1);
	EXPECT_EQ(Game->VSync, 0);
	EXPECT_EQ(FlipSync, 0);
	EXPECT_EQ(Game->screenShake, 40);
	EXPECT_EQ(Game->Driver, 1);
	EXPECT_EQ(Game->WideScreen, 1); // the start-up always keeps the picture undistorted
}

// The desktop shows the game's own mark for its window, drawn as every picture of the data folder is: in full screen
// and in a window, and after each switch between the modes, which opens a new window.
TEST_F(GraphicsModeTest, EveryWindowOfTheGameShowsItsMark) {
	const plat::PixmapPtr mark = plat::LoadPixmap(Game->ImagePath + WINDOW_ICON_FILE);
	ASSERT_TRUE(mark);
	EXPECT_EQ(mark->width, 128);
	EXPECT_EQ(mark->height, 128);
	// Compares the content, not the pointer, so a copy of the picture also counts. A window
	// without an icon gives false instead of being dereferenced.
	const auto showsTheMark = [&mark] {
		const plat::PixmapPtr icon = plat::detail::ShownIcon();
		return icon && icon->width == mark->width && icon->height == mark->height && icon->pixels == mark->pixels;
	};
	OpenOn(1280, 1024);
	ASSERT_EQ(Game->FullScreen, 1);
	EXPECT_TRUE(showsTheMark()) << "full screen";
	Game->ToggleFullScreen();
	EXPECT_TRUE(showsTheMark()) << "a window";
	Game->ToggleBorderless();
	EXPECT_TRUE(showsTheMark()) << "a window without borders";
	Game->ToggleFullScreen();
	EXPECT_TRUE(showsTheMark()) << "full screen again";
	EXPECT_TRUE(messages.empty());
}

TEST_F(GraphicsModeTest, AltEnterAndWindowsShiftFLeaveFullScreen) {
	std::make_shared<TScreen>()->PreStart();
	// Either Alt and either Windows key counts, and the keys may go down in any order, as in Enter
	// before Alt.
	const std::vector<std::vector<int>> combinations = {{plat::VK_LMENU, plat::VK_RETURN},
	                                                    {plat::VK_RMENU, plat::VK_RETURN},
	                                                    {plat::VK_RETURN, plat::VK_LMENU},
	                                                    {plat::VK_RWIN, plat::VK_LSHIFT, 'F'},
	                                                    {'F', plat::VK_LSHIFT, plat::VK_LWIN}};
	for (const auto& keys : combinations) {
		// The previous combination ended in a window, so full screen is asked for anew each time.
		Game->FullScreen = 1;
		OpenOn(1280, 1024);
		for (int key : keys)
			plat::PushEvent({plat::EVENT_KEYDOWN, key, 0, 0});
		// The pushed events have to be taken in before ReadKeys can find the combination.
		Game->DoPeekEvent();
		Game->ReadKeys();
		EXPECT_EQ(Game->FullScreen, 0) << keys.front();
		EXPECT_EQ(GameKeyDown(keys.back()), 0); // the keys are flushed, so one press toggles once
		// Releases the keys, so that a modifier still held cannot complete the next combination.
		for (int key : keys)
			plat::PushEvent({plat::EVENT_KEYUP, key, 0, 0});
		Game->DoPeekEvent();
	}
}

TEST_F(GraphicsModeTest, TheCustomPointerSwitchOnlyFlipsTheSetting) {
	Game->CustomMousePointer = 1;
	Game->ToggleCustomMousePointer();
	EXPECT_EQ(Game->CustomMousePointer, 0);
	Game->ToggleCustomMousePointer();
	EXPECT_EQ(Game->CustomMousePointer, 1);
}

TEST_F(GraphicsModeTest, ThePausedPictureIsCentredAndDrawnOnlyWhilePausedOrSuspended) {
	OpenOn(1280, 1024);
	StartUp();
	ASSERT_TRUE(Game->SpritePaused);
	// The centre of the 1920 x 1080 logical screen, not of the 1280 x 1024 display. The image is
	// drawn around its middle, so this point needs no correction for its size.
	EXPECT_EQ(Game->SpritePaused->x, 960);
	EXPECT_EQ(Game->SpritePaused->y, 540);
	EXPECT_EQ(Game->SpritePaused->image->midhandled, 1);
	auto drawnImages = [] {
		const auto& calls = plat::CurrentRecording()->Calls();
		return std::count_if(calls.begin(), calls.end(),
		                     [](const plat::RecordedCall& c) { return c.call.kind == plat::DrawKind::Image; });
	};
	plat::CurrentRecording()->ClearCalls();
	Game->ShowPaused();
	EXPECT_EQ(drawnImages(), 0);
	// Each state is tested alone and reset at the end of its round, so the second cannot pass
	// because of the first.
	for (int* state : {&Game->Paused, &Game->Suspended}) {
		*state = 1;
		plat::CurrentRecording()->ClearCalls();
		Game->DimWhenPaused = 1;
		Game->ShowPaused();
		const auto& calls = plat::CurrentRecording()->Calls();
		// Exactly two calls in this order: the dimming rectangle at half opacity, then the picture
		// over it. The picture's alpha of 1 shows that the dimming does not carry over to it.
		ASSERT_EQ(calls.size(), 2u);
		EXPECT_EQ(calls[0].call.kind, plat::DrawKind::Rect);
		EXPECT_FLOAT_EQ(calls[0].call.state.alpha, 0.5f);
		EXPECT_EQ(calls[1].call.kind, plat::DrawKind::Image);
		EXPECT_FLOAT_EQ(calls[1].call.state.alpha, 1.0f);
		*state = 0;
	}
}

TEST_F(GraphicsModeTest, AClosedWindowEndsTheGameUnlessTheCallbackKeepsIt) {
	// A callback that returns 1 keeps the game running, and InstantExit stays 0. Without a
	// callback the result is -1 and InstantExit is set.
	Game->TerminatedEvent = 1;
	Game->TerminatedUserFunction = [] { return 1; };
	EXPECT_EQ(Game->CheckWindow(), 1);
	EXPECT_EQ(Game->InstantExit, 0);
	// Raised again so that the second check does not depend on whether the first one cleared it.
	Game->TerminatedEvent = 1;
	Game->TerminatedUserFunction = nullptr;
	EXPECT_EQ(Game->CheckWindow(), -1);
	EXPECT_EQ(Game->InstantExit, 1);
}

TEST_F(GraphicsModeTest, TheDebugPanelDrawsOnlyWhileSwitchedOn) {
	OpenOn(1280, 1024);
	// Drops the calls made while opening, so that an empty list means the panel itself drew
	// nothing.
	plat::CurrentRecording()->ClearCalls();
	Game->DebugPrint();
	EXPECT_TRUE(plat::CurrentRecording()->Calls().empty());
	Game->Debug = 1;
	Game->GraphicPlacement = 1;
	Game->SetGP(12, 34);
	Game->DebugPrint();
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_FALSE(calls.empty());
	// The background has to come first, or it would cover the panel's texts.
	EXPECT_EQ(calls.front().call.kind, plat::DrawKind::Rect);
	EXPECT_EQ(calls.front().call.h, 12 * 43 + 10);
	// The text is compared whole, so both the label and the 34 given to SetGP must appear as
	// written.
	bool placement = std::any_of(calls.begin(), calls.end(),
	                             [](const plat::RecordedCall& c) { return c.call.text == "Gfx P Y = 34"; });
	EXPECT_TRUE(placement);
}

} // namespace
