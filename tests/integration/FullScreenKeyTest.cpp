// Alt+Enter on the screens where Enter presses something (the loading screen's "Continue", the title's first button
// and the next hand on a chapter's map), run through the real loop with the keys pushed as the window reports them:
// the display switches once for each Enter, and the Enter presses nothing, however short the press.

#include "campaign/DialogMiniMap.h"
#include "campaign/MapScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/LoadingScreen.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/StartedGame.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Vector.h"

#include <string>
#include <vector>

namespace {

// The keys as the window reports them: a key id, or a number of frames that pass before the next key.
struct Step {
	int event = 0;
	int key = 0;
	int frames = 0;
};

Step Down(int key) {
	return {plat::EVENT_KEYDOWN, key, 0};
}
Step Up(int key) {
	return {plat::EVENT_KEYUP, key, 0};
}
Step Wait(int frames) {
	return {0, 0, frames};
}

struct AltEnterPress {
	const char* name;
	std::vector<Step> steps;
	int switches;
};

const int LeftAlt = plat::VK_LMENU, RightAlt = plat::VK_RMENU, Enter = plat::VK_RETURN;

// Pressed and let go within one frame, as a quick tap under a loaded machine arrives; held over frames; and Alt kept
// down through two presses of Enter.
const std::vector<AltEnterPress> Presses = {
    {"quick", {Down(LeftAlt), Down(Enter), Up(Enter), Up(LeftAlt)}, 1},
    {"held", {Down(RightAlt), Wait(3), Down(Enter), Wait(20), Up(Enter), Wait(3), Up(RightAlt)}, 1},
    {"twice with Alt held",
     {Down(LeftAlt), Down(Enter), Wait(5), Up(Enter), Wait(5), Down(Enter), Up(Enter), Wait(5), Up(LeftAlt)},
     2},
};

class FullScreenKeyTest : public StartedGameTest {
public:
	FullScreenKeyTest() { rememberedPlayer = true; }

protected:
	void SetUp() override {
		StartedGameTest::SetUp();
		if (HasFatalFailure()) return;
		// The headless display, opened in a window as the start-up opens it: its desktop has a full screen to go to.
		plat::UseSdlBackend();
		Game->FirstTime = 1;
		Game->UseDesktopResolution = 1;
		Game->WindowedAspectRatio = 1;
		Game->FullScreen = 0;
		Game->GraphicsCreate(0);
	}
	void TearDown() override {
		plat::EndGraphics();
		StartedGameTest::TearDown();
	}

	// Plays the press, then lets a second pass: the number of times the display switched between full screen and a
	// window, counted frame by frame.
	int Switches(const AltEnterPress& press) {
		int switches = 0, fullScreen = Game->FullScreen;
		auto frame = [&] {
			Frame();
			if (Game->FullScreen != fullScreen) switches++;
			fullScreen = Game->FullScreen;
		};
		for (const Step& step : press.steps) {
			if (step.event) plat::PushEvent({step.event, step.key, 0, 0});
			for (int i = 0; i < step.frames; ++i)
				frame();
		}
		for (int i = 0; i < 200; ++i)
			frame();
		return switches;
	}

	// Every press on the screen that shows now: the display switches as often as Enter went down, and the screen
	// stays as it was, with no fade begun towards another.
	void EachPressSwitchesAndPressesNothing(const std::string& where, const std::function<bool()>& unchanged) {
		for (const AltEnterPress& press : Presses) {
			EXPECT_EQ(Switches(press), press.switches) << where << ", " << press.name;
			EXPECT_TRUE(unchanged()) << where << ", " << press.name;
		}
	}
	static void PlainEnter() {
		plat::PushEvent({plat::EVENT_KEYDOWN, Enter, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, Enter, 0, 0});
	}
};

TEST_F(FullScreenKeyTest, AltEnterSwitchesTheDisplayAndPressesNothingOnTheScreensWhereEnterPresses) {
	const auto& loading = Game->LoadingScreen;
	ASSERT_TRUE(RunUntil([&] { return loading->Finished && loading->ClickHereButton && !Game->Fading(); }));
	EachPressSwitchesAndPressesNothing("loading", [&] { return Game->CurrentTScreen == loading && !Game->Fading(); });
	// Enter alone is what presses Continue there.
	PlainEnter();
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));

	RunUntil([] { return false; }, 60);
	EachPressSwitchesAndPressesNothing("title", [] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); });
	// A player part-way through the first chapter, its first hand won: on the map, Enter starts the second.
	SaveData->subLevelsUnlocked[0] = 2;
	SaveData->subLevelsUnlocked[1] = 1;
	Player->Level = 1;
	SaveData->hand = 2;
	PlainEnter();
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));

	RunUntil([] { return false; }, 60);
	if (!MapScreen->miniMapDialog) {
		auto chapter = MapScreen->mapNodes->FindNodeByID(1);
		Click(chapter->coords->X, chapter->coords->Y);
	}
	ASSERT_TRUE(RunUntil([] {
		return MapScreen->miniMapDialog && MapScreen->miniMapDialog->Active && !MapScreen->miniMapDialog->Transitioning;
	}));
	EachPressSwitchesAndPressesNothing("map", [] {
		return Game->CurrentTScreen == MapScreen && !Game->Fading() && MapScreen->miniMapDialog &&
		       MapScreen->miniMapDialog->Active;
	});
	PlainEnter();
	EXPECT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen; }));
	EXPECT_EQ(SaveData->hand, 2);
}

} // namespace
