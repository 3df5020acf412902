/*
 * Runs screen switches and fades tick by tick and checks the order of what happens. A switch needs
 * a destination set on Game and an out-fade; LogicWrapper then advances the fade, and when it ends
 * the old screen is wound up before the new one starts. Two screens write to one journal, so calls
 * from both appear in a single order. The fade tests skip that loop and step the fade directly
 * with Init and Manage, reading flips and draw calls from the recording renderer.
 */
#include "shell/Screen.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/MainBody.h"
#include "tests/support/World.h"
#include "toolkit/MousePointer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A screen that writes each life-cycle call it gets into a shared journal, "name.Call".
class JournalScreen final : public TScreen {
public:
	JournalScreen(std::string screenName, std::vector<std::string>& journal) : journal_(journal) {
		name = std::move(screenName);
	}
	// Load and the two PostFade calls only leave a note. The other journalled calls go on to the
	// base class, so its real switching work still happens.
	int Load() override { return Note("Load"); }
	int Start() override {
		Note("Start");
		return TScreen::Start();
	}
	int CoreStart() override {
		Note("CoreStart");
		return TScreen::CoreStart();
	}
	int Kill() override {
		Note("Kill");
		return TScreen::Kill();
	}
	int PreStart() override {
		Note("PreStart");
		return TScreen::PreStart();
	}
	// Logic is kept out of the journal, which would otherwise gain an entry every time it ran. The
	// hook is tested first because calling an empty std::function throws.
	int Logic() override {
		if (onLogic) onLogic();
		return 0;
	}
	int PostFadeIn() override { return Note("PostFadeIn"); }
	int PostFadeOut() override { return Note("PostFadeOut"); }

	std::function<void()> onLogic;

private:
	int Note(const char* call) {
		journal_.push_back(name + "." + call);
		return 0;
	}
	// The list belongs to the fixture and must outlive every call made on the screens.
	std::vector<std::string>& journal_;
};

class ScreenSwitchTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
		from = std::make_shared<JournalScreen>("from", journal);
		to = std::make_shared<JournalScreen>("to", journal);
		// PreStart makes this the current screen, the one a switch leaves. Its own entry is then
		// cleared so that the journal starts with the switch.
		from->PreStart();
		journal.clear();
	}
	// Names the destination and fades out as a screen leaves, then runs ticks until the switch.
	void Leave(const TScreenPtr& destination, int ticks = 60) {
		Game->DestinationTScreen = destination;
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, nullptr, 0, 0, nullptr);
		// The default fade ends on its 60th tick, so 60 ticks reach the switch and 59 stop just
		// short of it.
		for (int i = 0; i < ticks; i++)
			Game->LogicWrapper();
	}
	std::vector<std::string> journal;
	std::shared_ptr<JournalScreen> from, to;
};

TEST_F(ScreenSwitchTest, TheOldScreenIsKilledBeforeTheNewOneLoadsAndStarts) {
	Leave(to, 59);
	EXPECT_TRUE(journal.empty()) << "nothing switches before the fade has ended";
	Game->LogicWrapper();
	EXPECT_EQ(journal, (std::vector<std::string>{"from.PostFadeOut", "from.Kill", "to.PreStart", "to.Load", "to.Start",
	                                             "to.CoreStart"}));
	EXPECT_EQ(Game->CurrentTScreen, to);
	EXPECT_EQ(Game->LastTScreen, from);
}

TEST_F(ScreenSwitchTest, StopKillAndStopInitKeepAScreenLoaded) {
	from->StopKill = 1;
	to->StopInit = 1;
	Leave(to);
	// StopKill on the old screen leaves out Kill, and StopInit on the new one leaves out Load and
	// Start. PreStart and CoreStart still run, so a screen that stays loaded is entered again.
	EXPECT_EQ(journal, (std::vector<std::string>{"from.PostFadeOut", "to.PreStart", "to.CoreStart"}));
	EXPECT_EQ(Game->CurrentTScreen, to);
	to->ResetStops();
	EXPECT_EQ(to->StopInit, 0);
	EXPECT_EQ(to->StopKill, 0);
}

TEST_F(ScreenSwitchTest, AScreenCannotSwitchToItself) {
	EXPECT_THROW(Leave(from), TFatalError);
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(), "Screen 'from' cannot switch to itself!");
	// The error comes before Kill, so the screen has not been torn down when the exception leaves
	// the tick.
	EXPECT_EQ(std::count(journal.begin(), journal.end(), "from.Kill"), 0);
}

TEST_F(ScreenSwitchTest, ASwitchWithoutDestinationIsFatal) {
	EXPECT_THROW(Leave(nullptr), TFatalError);
	EXPECT_EQ(messages.back(), "Screen 'from' does not have a destination screen set!");
}

TEST_F(ScreenSwitchTest, ArrivingAtTheExitScreenEndsTheLoopWithoutStartingIt) {
	Leave(Game->ExitScreen);
	EXPECT_EQ(journal, (std::vector<std::string>{"from.PostFadeOut", "from.Kill"}));
	EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
	// Arriving sets InstantExit, and the next LogicWrapper call returns -1 to end the loop.
	EXPECT_EQ(Game->InstantExit, 1);
	EXPECT_EQ(Game->LogicWrapper(), -1);
}

TEST_F(ScreenSwitchTest, TheBaseEscDestinationIsTheExitScreen) {
	EXPECT_EQ(from->SetEscDestination(), 0);
	EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

TEST_F(ScreenSwitchTest, WithFadesOffTheSwitchHappensInTheTickThatAsksForIt) {
	Game->Fade = 0;
	plat::CurrentRecording()->ClearCalls();
	int flips = plat::CurrentRecording()->Flips();
	// The hook runs inside the tick. With fades off, Init completes at once, so Fading is already
	// false here and the same LogicWrapper call goes on to switch.
	from->onLogic = [this] {
		Game->DestinationTScreen = to;
		Game->GameFade->Init(300, 1, nullptr, 0, 0, nullptr);
		EXPECT_FALSE(Game->Fading());
	};
	Game->LogicWrapper();
	EXPECT_EQ(Game->CurrentTScreen, to);
	EXPECT_EQ(plat::CurrentRecording()->Flips(), flips) << "no dark frame is shown";
}

TEST_F(ScreenSwitchTest, TheBaseScreenDrawsItsBackgroundAndHeaderAndKillDropsThem) {
	from->ImageLoad("Backgrounds/LoadingScreen.jpg", -1, 1);
	from->HeaderLoad("BigText/Victory", 960, 200, 0);
	ASSERT_TRUE(from->Image && from->Header);
	EXPECT_FLOAT_EQ(from->Image->handleX, 0);
	plat::CurrentRecording()->ClearCalls();
	from->Draw();
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_EQ(calls[0].call.imageId, from->Image->id);
	// The background is drawn solid, as nothing beneath it needs to show, and the header is then
	// blended over it.
	EXPECT_EQ(calls[0].call.state.blend, plat::SOLIDBLEND);
	EXPECT_EQ(calls[1].call.state.blend, plat::ALPHABLEND);
	from->Kill();
	EXPECT_FALSE(from->Image);
	EXPECT_FALSE(from->Header);
	EXPECT_THROW(from->ImageLoad("Backgrounds/NoSuchPicture.jpg", -1, 0), TFatalError);
	EXPECT_EQ(messages.back(), "Error loading bitmap " + Game->ImagePath + "Backgrounds/NoSuchPicture.jpg");
}

class FadeTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
		// The base class is enough here: the fade only needs a current screen, which PreStart
		// provides.
		screen = std::make_shared<TScreen>();
		screen->PreStart();
	}
	TGameFade& Fade() { return *Game->GameFade; }
	TScreenPtr screen;
};

TEST_F(FadeTest, AnOutFadeDarkensOverItsLengthAndReportsItsEndOnce) {
	ASSERT_EQ(Fade().Init(300, 1, nullptr, 0, 0, nullptr), 1);
	// A tick is 5 ms, so 300 ms make 60 ticks. Ratio is the brightness left, 1 - 30 / 60 = 0.5
	// halfway through.
	EXPECT_EQ(Fade().Length, 60);
	EXPECT_FLOAT_EQ(Fade().Ratio, 1.0f);
	for (int i = 0; i < 30; i++)
		EXPECT_EQ(Fade().Manage(), 0);
	EXPECT_FLOAT_EQ(Fade().Ratio, 0.5f);
	for (int i = 0; i < 29; i++)
		Fade().Manage();
	// This is tick 30 + 29 + 1 = 60, the only one for which Manage returns 1.
	EXPECT_EQ(Fade().Manage(), 1);
	EXPECT_FALSE(Fade().Active);
	EXPECT_FLOAT_EQ(Fade().Ratio, 0.0f);
	// GetDone clears its flag as it is read, so the end of a fade can be acted on only once.
	EXPECT_EQ(Fade().GetDone(), 1);
	EXPECT_EQ(Fade().GetDone(), 0);
	EXPECT_EQ(Fade().Manage(), 0) << "an idle fade does nothing";
}

TEST_F(FadeTest, AnInFadeBrightensAndEndsAtFullPicture) {
	Fade().Init(100, 0, nullptr, 0, 0, nullptr);
	EXPECT_FLOAT_EQ(Fade().Ratio, 0.0f);
	for (int i = 0; i < 10; i++)
		Fade().Manage();
	// An in-fade runs the ratio upwards: 100 ms are 20 ticks, and 10 of them give 0.5.
	EXPECT_FLOAT_EQ(Fade().Ratio, 0.5f);
	for (int i = 0; i < 10; i++)
		Fade().Manage();
	EXPECT_FLOAT_EQ(Fade().Ratio, 1.0f);
	EXPECT_EQ(Fade().FadeInAborted, 0);
	EXPECT_EQ(Fade().AbortKey, -1);
}

TEST_F(FadeTest, ASecondFadeWhileOneRunsChangesNothing) {
	Fade().Init(300, 1, nullptr, 0, 0, nullptr);
	Fade().Manage();
	// Init returns 0 when it refuses, and the running fade keeps its length, direction and
	// counter.
	EXPECT_EQ(Fade().Init(1000, 0, nullptr, 1, 0, nullptr), 0);
	EXPECT_EQ(Fade().Length, 60);
	EXPECT_EQ(Fade().Out, 1);
	EXPECT_EQ(Fade().AllowAnim, 0);
	EXPECT_FLOAT_EQ(Fade().Counter, 1.0f);
}

TEST_F(FadeTest, ZeroLengthFadesEndOnTheirFirstTick) {
	Fade().Init(0, 1, nullptr, 0, 0, nullptr);
	// A zero length still waits for one Manage call, unlike a fade that is switched off, which
	// ends inside Init.
	EXPECT_TRUE(Fade().Active);
	EXPECT_EQ(Fade().Manage(), 1);
	EXPECT_FALSE(Fade().Active);
}

TEST_F(FadeTest, FadeOffMakesOnlyTheNextFadeInstant) {
	Game->FadeOff();
	Fade().Init(300, 1, nullptr, 0, 0, nullptr);
	// The skipped fade still reports its end through GetDone, so code waiting for it goes on. Init
	// uses up NoFade, and the next fade runs as usual.
	EXPECT_FALSE(Fade().Active);
	EXPECT_EQ(Fade().GetDone(), 1);
	EXPECT_EQ(Game->NoFade, 0);
	Fade().Init(300, 1, nullptr, 0, 0, nullptr);
	EXPECT_TRUE(Fade().Active);
}

TEST_F(FadeTest, AKeyCutsAnInFadeShortAndIsRemembered) {
	Fade().Init(300, 0, nullptr, 0, 0, nullptr);
	for (int i = 0; i < 7; i++)
		Fade().Manage();
	plat::PushEvent({plat::EVENT_KEYDOWN, 'A', 0, 0});
	// The queued key has to be fetched by DoPeekEvent before Manage can see it. Manage then
	// returns -1, saves the counter of 7 and jumps to the full picture.
	Game->DoPeekEvent();
	EXPECT_EQ(Fade().Manage(), -1);
	EXPECT_EQ(Fade().FadeInAborted, 1);
	EXPECT_EQ(Fade().AbortKey, 'A');
	EXPECT_FLOAT_EQ(Fade().FadeCounterBeforeAbort, 7.0f);
	EXPECT_FLOAT_EQ(Fade().Ratio, 1.0f);
}

TEST_F(FadeTest, AnOutFadeEndsOnADarkFrameWhileFadesAreOn) {
	Fade().Init(300, 1, nullptr, 0, 0, nullptr);
	int flips = plat::CurrentRecording()->Flips();
	Fade().Finish();
	// Finish shows one last frame itself. With fades off, the Init below ends the fade without
	// showing any.
	EXPECT_EQ(plat::CurrentRecording()->Flips(), flips + 1);
	Game->Fade = 0;
	Fade().Init(300, 1, nullptr, 0, 0, nullptr);
	EXPECT_EQ(plat::CurrentRecording()->Flips(), flips + 1);
}

TEST_F(FadeTest, TheFadeLowersTheMusicWithThePicture) {
	Game->MusicVolume = 80;
	Fade().Init(300, 1, Game->MusicChannel, 0, 0, nullptr);
	for (int i = 0; i < 15; i++)
		Fade().Manage();
	// After 15 of 60 ticks the ratio is 0.75. It scales the volume from GetMusicVolume, which is a
	// percentage, while the channel works from 0 to 1.
	EXPECT_NEAR(Game->MusicChannel->Volume(), 0.75f * Game->GetMusicVolume() / 100.0f, 1e-4);
}

TEST_F(FadeTest, TheFadeRectangleCoversTheScreenInTheClearColour) {
	Fade().Init(300, 1, nullptr, 0, 0, nullptr);
	for (int i = 0; i < 15; i++)
		Fade().Manage();
	plat::CurrentRecording()->ClearCalls();
	Fade().Draw();
	ASSERT_EQ(plat::CurrentRecording()->Calls().size(), 1u);
	// The rectangle's alpha is the reverse of the ratio: 1 - 0.75 = 0.25.
	EXPECT_NEAR(plat::CurrentRecording()->Calls()[0].call.state.alpha, 0.25f, 1e-4);
}

} // namespace
