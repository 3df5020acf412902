// The window's tick: the music's fades and the end of an unlooped track seen once per tick, and music and speech
// switched off and back on when the game loses and regains the focus, with the pause that full screen adds.

#include "shell/FixedRateLogic.h"
#include "tests/shell/AudioFixture.h"

namespace {

class WindowTickTest : public AudioTest {
protected:
	void SetUp() override {
		AudioTest::SetUp();
		Game->FixedRateLogic->SetDelta(1.0f);
	}
};

TEST_F(WindowTickTest, MusicFadesRunOverTicks) {
	Game->MusicFadeIn = 100; // 20 ticks
	SetTrack(10000);
	Game->MusicPlay(1, 0, 0);
	EXPECT_NEAR(Game->MusicChannel->Volume(), 0.01f, 1e-4f);
	for (int tick = 0; tick < 10; tick++)
		Game->CheckWindow();
	EXPECT_NEAR(Game->MusicChannel->Volume(), 0.51f, 1e-4f);
	for (int tick = 0; tick < 10; tick++)
		Game->CheckWindow();
	EXPECT_FLOAT_EQ(Game->MusicChannel->Volume(), 1.0f);

	Game->MusicFadeOutSet(200); // 40 ticks
	for (int tick = 0; tick < 20; tick++)
		Game->CheckWindow();
	EXPECT_NEAR(Game->MusicChannel->Volume(), 0.5f, 1e-4f);
	for (int tick = 0; tick < 30; tick++)
		Game->CheckWindow();
	EXPECT_FLOAT_EQ(Game->MusicChannel->Volume(), 0);
	EXPECT_EQ(Output(), 0);

	Game->PauseFadeCounter = Game->CalcAnimLength(100);
	Game->PauseFadeDirection = 1;
	for (int tick = 0; tick < 5; tick++)
		Game->PauseFadeManage();
	EXPECT_NEAR(Game->MusicChannel->Volume(), 0.25f, 1e-4f);
}

TEST_F(WindowTickTest, ATrackThatRanOutIsNotResumed) {
	Game->MusicSet(Level(1000, 8), "jingle", 0);
	Game->MusicPlay(0, 0, 0);
	Output();
	Game->CheckWindow();
	EXPECT_EQ(Game->MusicStopped, 1);
	Game->MusicOff();
	Game->MusicOn();
	EXPECT_FALSE(Game->MusicChannel->Playing());
}

// The game loses the focus to another program and gets it back, in full screen or in a window.
void LoseFocusAndRegainIt(int fullScreen) {
	Game->FullScreen = fullScreen;
	Game->SuspendedEvent = 1;
	Game->CheckWindow();
	Game->SuspendedEvent = 0;
	Game->CheckWindow();
}

// A pause, or a switch to another program and back, gives back the music that was heard before it and no more: a
// track that played plays on, while one its screen has loaded but not started yet, or has stopped, stays silent until
// the screen starts it.
TEST_F(WindowTickTest, AnInterruptionGivesBackTheMusicThatWasThereAndNoMore) {
	struct Interruption {
		const char* what;
		void (*run)();
	};
	const Interruption interruptions[] = {
	    {"P twice",
	     [] {
		     Game->TogglePause();
		     Game->TogglePause();
	     }},
	    {"a window losing the focus and regaining it", [] { LoseFocusAndRegainIt(0); }},
	    {"full screen losing the focus and regaining it, then P",
	     [] {
		     LoseFocusAndRegainIt(1);
		     Game->TogglePause();
	     }},
	};
	struct Before {
		const char* what;
		void (*set)();
		bool playing;
	};
	const Before befores[] = {
	    {"a track playing",
	     [] {
		     Game->MusicLoad("youwon.ogg", 1);
		     Game->MusicPlay(0, 0, 0);
	     },
	     true},
	    {"a track loaded for a screen that has not started it", [] { Game->MusicLoad("youwon.ogg", 1); }, false},
	    {"a track stopped",
	     [] {
		     Game->MusicLoad("youwon.ogg", 1);
		     Game->MusicPlay(0, 0, 0);
		     Game->MusicStop();
	     },
	     false},
	};
	for (const Before& before : befores)
		for (const Interruption& interruption : interruptions) {
			before.set();
			ASSERT_EQ(Game->MusicIsPlaying() == 1, before.playing) << before.what;
			interruption.run();
			ASSERT_EQ(Game->Paused, 0) << interruption.what;
			EXPECT_EQ(Game->Music, 1) << before.what << ", then " << interruption.what;
			EXPECT_EQ(Game->MusicIsPlaying() == 1, before.playing) << before.what << ", then " << interruption.what;
			Game->MusicPlay(0, 0, 0);
			EXPECT_TRUE(Game->MusicIsPlaying()) << "its screen starts it after " << interruption.what;
			Game->MusicStop();
		}
}

// The user callbacks are plain functions; these count their calls.
int SuspendCalls = 0, ResumeCalls = 0;

class FocusTest : public WindowTickTest {
protected:
	void SetUp() override {
		WindowTickTest::SetUp();
		SetTrack(1000);
		Game->MusicPlay(0, 0, 0);
		Game->SpeechPlay(Effect(2000), 0);
		ASSERT_EQ(Output(), 3000);
	}
	void LoseFocus() {
		Game->SuspendedEvent = 1;
		Game->CheckWindow();
	}
	void RegainFocus() {
		Game->SuspendedEvent = 0;
		Game->CheckWindow();
	}
};

TEST_F(FocusTest, AWindowLosingTheFocusFallsSilentAndResumes) {
	Game->FullScreen = 0;
	SuspendCalls = ResumeCalls = 0;
	Game->UserSuspendFunction = [] { return ++SuspendCalls; };
	Game->UserResumeFunction = [] { return ++ResumeCalls; };
	LoseFocus();
	EXPECT_EQ(Game->Suspended, 1);
	EXPECT_EQ(Game->Paused, 0);
	EXPECT_EQ(Game->Music, 0);
	EXPECT_EQ(Game->Speech, 0);
	EXPECT_EQ(Output(), 0);
	LoseFocus();
	EXPECT_EQ(SuspendCalls, 1);

	RegainFocus();
	EXPECT_EQ(Game->Suspended, 0);
	EXPECT_EQ(Game->Music, 1);
	EXPECT_EQ(Game->Speech, 1);
	EXPECT_EQ(ResumeCalls, 1);
	EXPECT_EQ(Output(), 3000);
}

TEST_F(FocusTest, FullScreenLosingTheFocusPausesUntilThePlayerGoesOn) {
	Game->FullScreen = 1;
	LoseFocus();
	EXPECT_EQ(Game->Paused, 1);
	EXPECT_EQ(Game->Suspended, 1);
	EXPECT_EQ(Output(), 0);
	RegainFocus();
	EXPECT_EQ(Game->Suspended, 0);
	EXPECT_EQ(Game->Paused, 1);
	EXPECT_EQ(Output(), 0);
	Game->TogglePause();
	EXPECT_EQ(Output(), 3000);
}

TEST_F(FocusTest, MusicThatWasOffStaysOff) {
	Game->FullScreen = 0;
	Game->MusicOff();
	LoseFocus();
	RegainFocus();
	EXPECT_EQ(Game->Music, 0);
	EXPECT_EQ(Output(), 2000);
}

} // namespace
