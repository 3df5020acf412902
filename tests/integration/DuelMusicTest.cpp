// The battle music on the way into a duel, as a player meets it: the enemy's track is loaded while the opening panel
// stands and starts when Duel has ended the intro. A pause, or a switch to another window and back, while the panel
// waits gives back the hand as it was, with the track still waiting.

#include "tests/integration/DuelPathFixture.h"

#include <functional>
#include <string>

namespace {

class DuelMusicTest : public DuelPathTest {
protected:
	// The pause key pressed and let go, and a few frames for the game to answer it.
	void PressPause() {
		plat::PushEvent({plat::EVENT_KEYDOWN, KeyPause, 0, 0});
		Frame();
		plat::PushEvent({plat::EVENT_KEYUP, KeyPause, 0, 0});
		Frames(5);
	}
	// The game's window loses the focus to another program for a while, and gets it back.
	void SwitchAwayAndBack() {
		plat::PushEvent({plat::EVENT_APPSUSPEND, 0, 0, 0});
		Frames(20);
		plat::PushEvent({plat::EVENT_APPRESUME, 0, 0, 0});
		Frames(5);
	}
	void Frames(int count) {
		for (int i = 0; i < count; ++i)
			Frame();
	}
};

TEST_F(DuelMusicTest, TheBattleMusicWaitsForDuelThroughAPauseOrASwitchOfWindow) {
	ReachPreDuelPanel();
	if (HasFatalFailure()) return;
	ASSERT_EQ(Game->Music, 1);
	ASSERT_FALSE(Game->MusicIsPlaying()) << "the panel comes up over the hand's ambience alone";
	const std::string track = Game->MusicFileName;
	ASSERT_NE(track, "none");

	struct Interruption {
		const char* what;
		std::function<void()> run;
	};
	const Interruption interruptions[] = {
	    {"P twice",
	     [this] {
		     PressPause();
		     PressPause();
	     }},
	    {"a switch to another window and back",
	     [this] {
		     Game->FullScreen = 0;
		     SwitchAwayAndBack();
	     }},
	    {"in full screen, a switch to another window and back, then P",
	     [this] {
		     Game->FullScreen = 1;
		     SwitchAwayAndBack();
		     PressPause();
	     }},
	};
	for (const Interruption& interruption : interruptions) {
		interruption.run();
		ASSERT_EQ(Game->Paused, 0) << interruption.what;
		ASSERT_TRUE(GameScreen->PreDuelDialogShowing) << interruption.what;
		EXPECT_EQ(Game->Music, 1) << interruption.what;
		EXPECT_FALSE(Game->MusicIsPlaying()) << "the battle music started under the panel after " << interruption.what;
	}

	PressDuel();
	if (HasFatalFailure()) return;
	EXPECT_TRUE(Game->MusicIsPlaying()) << "Duel starts the battle music";
	EXPECT_EQ(Game->MusicName, track);
}

} // namespace
