// Alt+Enter on the screens where Enter presses something (the loading screen's "Continue", the title's first button
// and the next hand on a chapter's map), run through the real loop with the keys pushed as the window reports them:
// the display switches once for each Enter, and the Enter presses nothing, however short the press.

#include "campaign/DialogMiniMap.h"
#include "campaign/MapScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputTables.h"
#include "shell/LoadingScreen.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/DisplayNumber.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/DialogTextInput.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/TextInput.h"
#include "toolkit/Menu.h"
#include "toolkit/Vector.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The keys as the window reports them: a key id, or a number of frames that pass before the next key. A system step
// goes through the system's own queue by its scancode, as the window hands the key over, a held key's repeats with
// their repeat mark.
struct Step {
	int event = 0;
	int key = 0;
	int frames = 0;
	bool system = false;
	bool repeat = false;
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
Step SystemDown(int scancode) {
	return {plat::EVENT_KEYDOWN, scancode, 0, true};
}
Step SystemRepeat(int scancode) {
	return {plat::EVENT_KEYDOWN, scancode, 0, true, true};
}
Step SystemUp(int scancode) {
	return {plat::EVENT_KEYUP, scancode, 0, true};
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

// The same keys held past the system's repeat delay, as the window sends them: Enter goes on going down, marked as a
// repeat, until it is let go. However long it is held, and whether Alt is let go first, it is one press.
const int SystemEnter = 40, SystemLeftAlt = 226, SystemRightAlt = 230;
std::vector<Step> EnterRepeats(int count, int framesApart) {
	std::vector<Step> steps;
	for (int i = 0; i < count; ++i) {
		steps.push_back(SystemRepeat(SystemEnter));
		steps.push_back(Wait(framesApart));
	}
	return steps;
}
std::vector<Step> Joined(std::initializer_list<std::vector<Step>> parts) {
	std::vector<Step> steps;
	for (const auto& part : parts)
		steps.insert(steps.end(), part.begin(), part.end());
	return steps;
}
const std::vector<AltEnterPress> HeldPresses = {
    {"held past the repeat delay",
     Joined({{SystemDown(SystemLeftAlt), SystemDown(SystemEnter), Wait(40)},
             EnterRepeats(8, 2),
             {SystemUp(SystemEnter), SystemUp(SystemLeftAlt)}}),
     1},
    {"Alt let go while Enter repeats",
     Joined({{SystemDown(SystemRightAlt), SystemDown(SystemEnter), Wait(40)},
             EnterRepeats(2, 2),
             {SystemUp(SystemRightAlt)},
             EnterRepeats(4, 2),
             {SystemUp(SystemEnter)}}),
     1},
    {"repeats read in one frame",
     Joined({{SystemDown(SystemLeftAlt), SystemDown(SystemEnter)},
             EnterRepeats(3, 0),
             {SystemUp(SystemEnter), SystemUp(SystemLeftAlt)}}),
     1},
    {"twice, each held",
     Joined({{SystemDown(SystemLeftAlt), SystemDown(SystemEnter), Wait(30)},
             EnterRepeats(3, 2),
             {SystemUp(SystemEnter), Wait(5), SystemDown(SystemEnter), Wait(30)},
             EnterRepeats(3, 2),
             {SystemUp(SystemEnter), SystemUp(SystemLeftAlt)}}),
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
			if (step.system)
				plat::PostSystemKey(step.key, step.event == plat::EVENT_KEYDOWN, step.repeat);
			else if (step.event)
				plat::PushEvent({step.event, step.key, 0, 0});
			for (int i = 0; i < step.frames; ++i)
				frame();
		}
		for (int i = 0; i < 200; ++i)
			frame();
		return switches;
	}

	// Every press on the screen that shows now: the display switches as often as Enter went down, and the screen
	// stays as it was, with no fade begun towards another.
	void EachPressSwitchesAndPressesNothing(const std::string& where, const std::function<bool()>& unchanged,
	                                        const std::vector<AltEnterPress>& presses = Presses) {
		for (const AltEnterPress& press : presses) {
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

// Alt+Enter held past the key-repeat delay, on the loading screen and the title, where Enter presses what they show:
// the display switches once for each time Enter went down, and neither the press nor its repeats press anything.
TEST_F(FullScreenKeyTest, AltEnterHeldPastTheRepeatDelaySwitchesOnceAndPressesNothing) {
	const auto& loading = Game->LoadingScreen;
	ASSERT_TRUE(RunUntil([&] { return loading->Finished && loading->ClickHereButton && !Game->Fading(); }));
	EachPressSwitchesAndPressesNothing(
	    "loading", [&] { return Game->CurrentTScreen == loading && !Game->Fading(); }, HeldPresses);
	PlainEnter();
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	RunUntil([] { return false; }, 60);
	EachPressSwitchesAndPressesNothing(
	    "title", [] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }, HeldPresses);
}

// The Options screen's Full Screen box after Alt+Enter pressed there: it shows the display as it is, so that a click on
// it, quick or held, switches the display to what the box did not show.
TEST_F(FullScreenKeyTest, OptionsShowsTheDisplayAsAltEnterLeftIt) {
	const auto& loading = Game->LoadingScreen;
	ASSERT_TRUE(RunUntil([&] { return loading->Finished && loading->ClickHereButton && !Game->Fading(); }));
	PlainEnter();
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	RunUntil([] { return false; }, 60);
	const TButton& options = *TitleScreen->Menu->FindButton("titleoptions");
	Click(options.x + options.w / 2, options.y + options.h / 2);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == OptionsScreen && !Game->Fading(); }));
	const auto box = OptionsScreen->FullScreenCheckBox;
	ASSERT_EQ(Game->FullScreen, 0);
	ASSERT_EQ(box->state, 0);
	for (const AltEnterPress& press : Presses) {
		Switches(press);
		EXPECT_EQ(box->state, Game->FullScreen) << press.name;
	}
	ASSERT_EQ(Game->FullScreen, 0); // four switches: back in a window
	Switches(Presses[0]);
	ASSERT_EQ(Game->FullScreen, 1);
	ASSERT_EQ(box->state, 1);
	Click(box->x + 5, box->y + 5);
	ASSERT_TRUE(RunUntil([] { return Game->FullScreen == 0; }, 60));
	RunUntil([] { return false; }, 5);
	EXPECT_EQ(box->state, 0);
	Switches(Presses[1]);
	EXPECT_EQ(box->state, 1);
	HeldClick(box->x + 5, box->y + 5);
	ASSERT_TRUE(RunUntil([] { return Game->FullScreen == 0; }, 60));
	RunUntil([] { return false; }, 5);
	EXPECT_EQ(box->state, 0);
	EXPECT_EQ(Game->CurrentTScreen, OptionsScreen);
}

// A first start's name prompt, typed into with the system's own keys: Backspace held past the repeat delay goes on
// deleting with each repeat the system sends, and Alt+Enter held there, while the prompt keeps the game's keys to
// itself, neither switches the display nor confirms the name.
class NamePromptKeysTest : public StartedGameTest {
protected:
	// A key held past the repeat delay as the window sends it: down, three repeats, up.
	void HoldWithRepeats(int scancode) {
		plat::PostSystemKey(scancode, true);
		RunUntil([] { return false; }, 40);
		for (int i = 0; i < 3; ++i) {
			plat::PostSystemKey(scancode, true, true);
			RunUntil([] { return false; }, 2);
		}
		plat::PostSystemKey(scancode, false);
	}
};

TEST_F(NamePromptKeysTest, BackspaceHeldKeepsDeletingAndAltEnterHeldConfirmsNothing) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	ASSERT_TRUE(RunUntil([] {
		return TitleScreen->EnterName && TitleScreen->EnterName->Active && !TitleScreen->EnterName->Transitioning;
	}));
	const auto& typed = TitleScreen->EnterName->TextInput->Text;
	plat::PushTypedText("Adamant");
	RunUntil([] { return false; }, 10);
	ASSERT_EQ(typed, "Adamant");
	constexpr int SystemBackspace = 42;
	HoldWithRepeats(SystemBackspace);
	RunUntil([] { return false; }, 10);
	EXPECT_EQ(typed, "Ada");

	const int fullScreen = Game->FullScreen;
	plat::PostSystemKey(SystemLeftAlt, true);
	HoldWithRepeats(SystemEnter);
	plat::PostSystemKey(SystemLeftAlt, false);
	RunUntil([] { return false; }, 30);
	EXPECT_EQ(Game->FullScreen, fullScreen);
	EXPECT_FALSE(TitleScreen->EnterName->OKClickedDialog);
	EXPECT_EQ(typed, "Ada");
}

// The game's window on a virtual X server, the keys pressed there as a player presses them (the server's own test
// keyboard, which xdotool drives), and the key repeat of an ordinary desktop, slow to start: Enter repeats only once
// the switch has replaced the window, so that the new window meets a key the library has let go of with the old one.
class FullScreenKeyOnXTest : public FullScreenKeyTest {
protected:
	void SetUp() override {
		if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
			GTEST_SKIP() << "Xvfb or xdotool is not installed";
		StartServer();
		if (HasFatalFailure()) return;
		setenv("DISPLAY", display.c_str(), 1);
		setenv("SDL_VIDEODRIVER", "x11", 1);
		FullScreenKeyTest::SetUp();
		if (HasFatalFailure()) return;
		// The library keeps the first display a process opens: after another test of this program it is not ours.
		gameOnServer =
		    std::system(("DISPLAY=" + display + " xdotool search --name '^Karnwyth' >/dev/null 2>&1").c_str()) == 0;
		if (!gameOnServer)
			GTEST_SKIP() << "the game's window is not on the virtual X server: run this test in a process of its own";
	}
	void TearDown() override {
		if (ServerShell <= 0) return;
		FullScreenKeyTest::TearDown();
		// The game's connection to the server lasts until the program ends: a server taken away before that would be
		// a display lost, which ends the program as a failure. One the game never reached goes now.
		if (!gameOnServer) EndServer();
	}
	// A server of its own, on the first display number it can have; Enter repeats after a second and a half. A shell
	// keeps it and ends it once the end of the pipe this program holds is closed. That is done at the program's end,
	// after the library has let go of the display (it asks for its own ending when it first starts, which is later),
	// and waited for, so that no later test meets the server still closing on its number.
	void StartServer() {
		int pipeEnds[2], lifelineEnds[2];
		ASSERT_EQ(pipe(pipeEnds), 0);
		ASSERT_EQ(pipe2(lifelineEnds, O_CLOEXEC), 0);
		Lifeline = lifelineEnds[1];
		ServerShell = fork();
		if (ServerShell == 0) {
			close(pipeEnds[0]);
			dup2(lifelineEnds[0], 0);
			dup2(pipeEnds[1], 3);
			const int quiet = open("/dev/null", O_WRONLY);
			dup2(quiet, 1);
			dup2(quiet, 2);
			execlp("sh", "sh", "-c",
			       "Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 -ardelay 1500 -arinterval 40 </dev/null & "
			       "x=$!; exec 3>&-; read _; kill $x; wait $x",
			       static_cast<char*>(nullptr));
			_exit(127);
		}
		std::atexit(EndServer);
		close(lifelineEnds[0]);
		close(pipeEnds[1]);
		const std::string number = ReadDisplayNumber(pipeEnds[0]);
		ASSERT_FALSE(number.empty()) << "Xvfb did not start";
		display = ":" + number;
	}
	void Keys(const std::string& xdotoolArguments) {
		ASSERT_EQ(std::system(("DISPLAY=" + display + " xdotool " + xdotoolArguments).c_str()), 0);
	}
	// Frames until the condition holds, while the server's events come in at their own pace: false after a minute,
	// which no answer of the server comes near.
	bool RunUntilTheServerAnswers(const std::function<bool()>& condition) {
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
		while (std::chrono::steady_clock::now() < deadline) {
			Frame();
			if (condition()) return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		return false;
	}
	// Whether the system has handed over a key-down of Enter since the last look: the game itself may have taken it
	// for the switch's.
	static bool EnterWentDown() {
		bool any = false;
		while (plat::KeyHit(plat::VK_RETURN))
			any = true;
		return any;
	}

	// On the loading screen, Enter a hair before Alt, and the first half of a tick, its events, read until both keys
	// are in: so they are read in one tick, as two keys pressed together on a slow tick are, and the Enter presses
	// nothing before the switch. The second half, which makes the switch, is the test's.
	void PressEnterThenAltOnTheLoadingScreen() {
		const auto& loading = Game->LoadingScreen;
		ASSERT_TRUE(RunUntil([&] { return loading->Finished && loading->ClickHereButton && !Game->Fading(); }));
		fullScreenBefore = Game->FullScreen;
		Keys("keydown Return keydown alt");
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
		while (!Game->FullScreenKeyed && std::chrono::steady_clock::now() < deadline) {
			Game->DoPeekEvent();
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		ASSERT_TRUE(Game->FullScreenKeyed) << "the switch was never asked for";
	}
	// Alt let go once the switch to the new window is made on the loading screen: the switch has pressed nothing, no
	// key stays held, and the next Enter presses Continue.
	void AltLetGoAndTheNextEnterPressesContinue() {
		const auto& loading = Game->LoadingScreen;
		Keys("keyup alt");
		ASSERT_TRUE(
		    RunUntilTheServerAnswers([] { return !plat::KeyDown(plat::VK_RETURN) && !plat::KeyDown(plat::VK_LMENU); }));
		RunUntil([] { return false; }, 60);
		EXPECT_EQ(Game->CurrentTScreen, loading);
		EXPECT_FALSE(Game->Fading());
		EXPECT_EQ(KeyHeldOver[plat::VK_RETURN], 0);

		Keys("key Return");
		EXPECT_TRUE(RunUntilTheServerAnswers([&] { return Game->Fading() || Game->CurrentTScreen != loading; }))
		    << "the first Enter after the switch pressed nothing";
	}

	static void EndServer() {
		if (ServerShell <= 0) return;
		close(Lifeline);
		waitpid(ServerShell, nullptr, 0);
		ServerShell = -1;
	}
	static inline pid_t ServerShell = -1;
	static inline int Lifeline = -1;
	std::string display;
	bool gameOnServer = false;
	int fullScreenBefore = 0;
};

// Alt+Enter held until Enter repeats in the new window switches once and presses nothing; let go while the window is
// being replaced, it leaves nothing held, and the next Alt+Enter switches again.
TEST_F(FullScreenKeyOnXTest, AltEnterHeldOverTheNewWindowSwitchesOnceAndTheNextPressSwitchesAgain) {
	const auto& loading = Game->LoadingScreen;
	ASSERT_TRUE(RunUntil([&] { return loading->Finished && loading->ClickHereButton && !Game->Fading(); }));
	auto stillLoading = [&] { return Game->CurrentTScreen == loading && !Game->Fading(); };
	int switches = 0, fullScreen = Game->FullScreen;
	auto switched = [&] {
		if (Game->FullScreen == fullScreen) return false;
		fullScreen = Game->FullScreen;
		switches++;
		return true;
	};

	Keys("keydown alt keydown Return");
	ASSERT_TRUE(RunUntilTheServerAnswers(switched));
	EnterWentDown();
	// Enter repeats in the new window: the same press, which switches nothing more.
	ASSERT_TRUE(RunUntilTheServerAnswers([&] { return EnterWentDown() || switched(); }));
	RunUntil([] { return false; }, 100);
	switched();
	Keys("keyup Return keyup alt");
	ASSERT_TRUE(
	    RunUntilTheServerAnswers([] { return !plat::KeyDown(plat::VK_RETURN) && !plat::KeyDown(plat::VK_LMENU); }));
	EXPECT_EQ(switches, 1);
	EXPECT_TRUE(stillLoading());

	// Pressed and let go before the new window is up: the keys are let go in the game as well.
	Keys("keydown alt keydown Return");
	ASSERT_TRUE(RunUntilTheServerAnswers(switched));
	Keys("keyup Return keyup alt");
	ASSERT_TRUE(
	    RunUntilTheServerAnswers([] { return !plat::KeyDown(plat::VK_RETURN) && !plat::KeyDown(plat::VK_LMENU); }));
	Keys("key alt+Return");
	EXPECT_TRUE(RunUntilTheServerAnswers(switched));
	RunUntil([] { return false; }, 100);
	switched();
	EXPECT_EQ(switches, 3);
	EXPECT_TRUE(stillLoading());
}

// Enter a hair before Alt, and Enter let go while the switch replaces the window, as a quick Alt+Enter goes on a window
// slow to change: the switch presses nothing, and the next Enter presses Continue. The tick is read in its two halves,
// the events and then the keys, with Enter let go between them: so its key-up meets the window being replaced.
TEST_F(FullScreenKeyOnXTest, EnterLetGoWhileTheWindowIsReplacedLeavesTheNextEnterWhole) {
	PressEnterThenAltOnTheLoadingScreen();
	if (HasFatalFailure()) return;
	Keys("keyup Return");
	Game->ReadKeys();
	EXPECT_NE(Game->FullScreen, fullScreenBefore);
	AltLetGoAndTheNextEnterPressesContinue();
}

// The same Enter held past the key-repeat delay, on a window manager slow to show the new window: the key repeats in
// the new window and is let go there before the game has read anything of it, as a switch on a loaded machine goes. The
// switch presses nothing, and the next Enter presses Continue. The rest of the tick, after its events, is the switch.
class SlowWindowManagerTest : public FullScreenKeyOnXTest {
protected:
	void SetUp() override {
		FullScreenKeyOnXTest::SetUp();
		if (HasFatalFailure() || IsSkipped()) return;
		ASSERT_TRUE(StartWindowManager("Return")) << "the window manager did not take the screen";
	}
	void TearDown() override {
		if (windowManager > 0) {
			close(windowManagerInput);
			close(windowManagerOutput);
			waitpid(windowManager, nullptr, 0);
		}
		FullScreenKeyOnXTest::TearDown();
	}
	// The window manager of tests/support/windowmanager, which shows the switch's new window only after `key` has
	// repeated in it and been let go: true once it manages the server's screen.
	bool StartWindowManager(const char* key) {
		int input[2], output[2];
		if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) return false;
		windowManager = fork();
		if (windowManager == 0) {
			dup2(input[0], 0);
			dup2(output[1], 1);
			execl(KARNWYTH_SLOW_WINDOW_MANAGER, KARNWYTH_SLOW_WINDOW_MANAGER, key, static_cast<char*>(nullptr));
			_exit(127);
		}
		close(input[0]);
		close(output[1]);
		windowManagerInput = input[1];
		windowManagerOutput = output[0];
		return windowManager > 0 && WindowManagerSays() == "ready";
	}
	// The window manager's next line; empty when it ends, or says nothing for a minute.
	std::string WindowManagerSays() const {
		std::string line;
		char c = 0;
		pollfd fd{windowManagerOutput, POLLIN, 0};
		while (poll(&fd, 1, 60000) == 1 && read(windowManagerOutput, &c, 1) == 1 && c != '\n')
			line += c;
		return line;
	}
	pid_t windowManager = -1;
	int windowManagerInput = -1, windowManagerOutput = -1;
};

TEST_F(SlowWindowManagerTest, EnterRepeatedAndLetGoInTheNewWindowLeavesTheNextEnterWhole) {
	PressEnterThenAltOnTheLoadingScreen();
	if (HasFatalFailure()) return;
	Game->ReadKeys();
	EXPECT_NE(Game->FullScreen, fullScreenBefore);
	ASSERT_EQ(WindowManagerSays(), "repeated and let go");
	AltLetGoAndTheNextEnterPressesContinue();
}

} // namespace
