/*
 * Follows the game from the creation of its long-lived objects through the start-up to the exit,
 * including runs that end in an error. StartGame brings the shared Game object up inside the test,
 * and the checks then read its fields, the other globals and the files in the user folder. Code
 * that ends the process runs in a child process, and the test judges it afterwards by the files it
 * left. ProgressMarker links the parts: the start-up moves it on, and error reports carry its
 * value in front of their text.
 */
#include "shell/MainBody.h"

#include "campaign/GameState.h"
#include "campaign/TitleScreen.h"
#include "devtools/TestRun.h"
#include "duel/EnemySpawnList.h"
#include "effects/ParticleList.h"
#include "platform/SteamService.h"
#include "shell/Achievements.h"
#include "shell/ChannelArray.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Goal.h"
#include "table/HUDPowerup.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/World.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// StartGame isn't called here, so these are the values that stand before a start-up.
TEST_F(WorldTest, LongLivedObjectsAreMadeOnce) {
	EXPECT_TRUE(ImageBank && SoundBank && TitleScreen && GameScreen && EnemySpawnList && TestRun);
	EXPECT_TRUE(CardParticles && EffectParticles && TopParticles && AnimParticles && HUDParticles);
	// dynamic_cast gives null both for an empty slot and for an object of another type, so each
	// check covers the place and the type together.
	EXPECT_TRUE(dynamic_cast<TShuffleHUD*>(HUDPowerups[0].get()));
	EXPECT_TRUE(dynamic_cast<THammerHUD*>(HUDPowerups[6].get()));
	EXPECT_TRUE(dynamic_cast<TCrystalBallHUD*>(HUDPowerups[11].get()));
	for (const auto& goal : ChapterGoals)
		EXPECT_FALSE(goal);
	for (const auto& image : ParticleImages)
		EXPECT_FALSE(image);
	EXPECT_EQ(ChapterGoalCount, 0);
	EXPECT_EQ(HandsPerChapter, (std::array<int, 11>{2, 6, 10, 12, 12, 10, 12, 11, 11, 12, 10}));
	EXPECT_EQ(ProgressMarker, 1018);
}

TEST_F(WorldTest, TheGameObjectIsSetUpAsTheStartUpOrders) {
	StartGame();
	// The marker stays at 922 after the start-up, which is why the error from the exit further
	// down is reported with (922).
	EXPECT_EQ(ProgressMarker, 922);
	EXPECT_EQ(DefaultFadeMs, 300);
	EXPECT_EQ(Game->FadeOnExit, 0);
	EXPECT_EQ(Game->MaxLevels, 11);
	EXPECT_FLOAT_EQ(Game->SlowMotionSpeed, 0.2f);
	EXPECT_EQ(Game->FixedRateLogic->FramerateDefault, 200);
	EXPECT_EQ(Game->FixedRateLogic->JitterCorrection, 0);
	EXPECT_EQ(Game->TerminatedUserFunction, &OnGameTerminated);
	EXPECT_EQ(Game->UserExitKeyFunction, &OnUserExitKey);
	EXPECT_EQ(Game->PausedUserFunction, &OnGamePaused);
	EXPECT_TRUE(Game->IgnoreFrameworkKeys && Game->IgnoreDebugKey);
	EXPECT_EQ(KeyVolumeDown, 0);
	EXPECT_EQ(KeySoundDriver, 0);
	EXPECT_EQ(KeyQuit, 88);
	EXPECT_EQ(SoundBank->Path, "Data/sound/");
	EXPECT_EQ(ImageBank->Path, "Data/graphics/");
	ASSERT_TRUE(Game->Channels);
	EXPECT_EQ(Game->Channels->channels.size(), 16u);
	EXPECT_FLOAT_EQ(Game->Channels->MaxVol, 16.0f);
	EXPECT_EQ(Game->Channels->ChannelByIndex(1)->Reserved, 1);
	EXPECT_EQ(Game->Channels->ChannelByIndex(2)->Reserved, 0);
	EXPECT_TRUE(Game->MusicChannel && Game->SpeechChannel && Game->EscapeChannel);
	EXPECT_EQ(Game->OSVersion, "Linux");
	EXPECT_EQ(Game->DimWhenPaused, 0);
	EXPECT_EQ(Game->PauseOnLossOfFullScreenFocus, 1);
	EXPECT_EQ(PrecacheImages, 1);
}

// The cases fit a rule that takes the digits after "0." as a whole number and calls it old below
// 10: "0.05" gives 5 and "0.9" gives 9, but "0.10" gives 10. Anything malformed counts as not old,
// because an old version has its data deleted.
TEST(StartUp, OnlyAWellFormedEarlyVersionIsOld) {
	struct Case {
		const char* version;
		bool old;
	};
	for (const Case& c : {Case{"0.05", true}, Case{"0.9", true}, Case{"0.00", true}, Case{"0.10", false},
	                      Case{"1.00", false}, Case{"0", false}, Case{"0.", false}, Case{"0.x5", false},
	                      Case{"0.0a", false}, Case{"", false}, Case{" 0.05", false}})
		EXPECT_EQ(IsOldVersion(c.version), c.old) << "\"" << c.version << "\"";
}

class OldVersionTest : public WorldTest {
protected:
	// Lays down both kinds of files: those the clean-up removes, and notes.txt, which lies in the
	// profiles folder without being a profile.
	void PreviousRun(const std::string& version) {
		WriteUserFile("karnwyth.ini", "Version No=" + version + "\r\n");
		WriteUserFile("GoodExit.dat", "");
		WriteUserFile("profiles/ann.dat", "x");
		WriteUserFile("profiles/notes.txt", "x");
		WriteUserFile("BestLevel.dat", "x");
		WriteUserFile("test log.csv", "x");
	}
};

TEST_F(OldVersionTest, AnEarlyVersionsDataIsDeletedOnce) {
	PreviousRun("0.05");
	StartGame();
	EXPECT_FALSE(UserFileExists("profiles/ann.dat"));
	EXPECT_TRUE(UserFileExists("profiles/notes.txt"));
	EXPECT_FALSE(UserFileExists("BestLevel.dat"));
	EXPECT_FALSE(UserFileExists("test log.csv"));
	// The first 17 characters are the 15 of "VERSION NO=1.00" and the CR LF. With the new version
	// saved, the next start finds no old one and deletes nothing.
	EXPECT_EQ(ReadUserFile("karnwyth.ini").substr(0, 17), "VERSION NO=1.00\r\n");
}

TEST_F(OldVersionTest, AMalformedVersionKeepsTheProfiles) {
	PreviousRun("0");
	StartGame();
	EXPECT_TRUE(UserFileExists("profiles/ann.dat"));
	EXPECT_TRUE(UserFileExists("BestLevel.dat"));
}

TEST_F(WorldTest, TheExitSequenceWritesTheCleanExitMarker) {
	StartGame();
	// The exit sequence releases the sound channels but leaves the Game object standing, so its
	// fields can still be read.
	ExitSequence();
	EXPECT_TRUE(UserFileExists("GoodExit.dat"));
	EXPECT_FALSE(Game->Channels);
	EXPECT_FALSE(Game->MusicChannel);
}

// An error that nothing caught is reported and logged, and the game still ends through its one exit sequence: the
// next start keeps full screen and the settings changed in that run, and says nothing of an incorrect shutdown.
TEST_F(WorldTest, AnErrorNothingCaughtIsReportedAndTheNextStartIsNoCrash) {
	WriteUserFile("karnwyth.ini", "Full Screen=1\r\nMusic Volume=30\r\n");
	WriteUserFile("GoodExit.dat", "");
	StartGame();
	// The file says 30, so a 40 after the next start can come only from this change having been
	// saved.
	Game->MusicSetVolume(40, 1);
	// RunGuarded ends the process when an error reaches it, which would take the test program
	// along. An empty result means that the return after it was not reached.
	const std::string run = test::InChild([this] {
		RunGuarded([] {
			ProgressMarker = 950;
			throw std::runtime_error("boom");
		});
		return std::string("the game went on");
	});
	EXPECT_EQ(run, "");
	EXPECT_TRUE(UserFileExists("GoodExit.dat"));

	// The old Game is dropped so that StartGame acts as a new run, and the messages are cleared so
	// that the check below sees just those of this second start.
	Game = nullptr;
	messages.clear();
	StartGame();
	EXPECT_EQ(Game->FullScreen, 1);
	EXPECT_EQ(Game->MusicVolume, 40);
	EXPECT_TRUE(messages.empty());
	// The marker set before the throw appears in brackets in front of the text, and the log holds
	// this one entry.
	EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), (std::vector<std::string>{"(950) boom"}));
}

// The achievement service is the one part from outside that both the start-up and the exit call: this one fails at
// the call the test names, as a library that lost its client could.
class FailingService final : public plat::SteamServiceDouble {
public:
	// With true the error comes from Open, in the start-up. With false Open succeeds and the error
	// comes from Close, in the exit.
	explicit FailingService(bool failToOpen) : failToOpen_(failToOpen) {}
	int Open(int) override {
		if (failToOpen_) throw std::runtime_error("the service went away");
		return 1;
	}
	std::string Read() override { return ""; }
	int GetAchievement(const std::string&) override { return 0; }
	void SetAchievement(const std::string&) override {}
	void StoreStats() override {}
	void Close() override { throw std::runtime_error("the service went away"); }

private:
	bool failToOpen_;
};

// An error thrown outside the guarded loop, in the start-up before it or in the exit sequence, is shown and logged as
// the loop's errors are; then the process ends with status 1 and leaves no clean-exit marker (the exit's own taken
// away again), so that the next start knows this run did not end well.
TEST_F(WorldTest, AnErrorBeforeTheLoopOrInTheExitIsShownLoggedAndEndsTheRunAsNoCleanOne) {
	struct Case {
		const char* where;
		bool failToOpen;
		const char* report;
	};
	for (const Case& c :
	     {Case{"start-up", true, "(900) the service went away"}, Case{"exit", false, "(922) the service went away"}}) {
		SCOPED_TRACE(c.where);
		// The marker exists beforehand, so its absence at the end shows that the run took it away.
		WriteUserFile("GoodExit.dat", "");
		// The child's memory is lost when it ends, so its error box is handed over through a file.
		const std::string boxes = home + "/boxes.txt";
		const std::string run = test::InChild(
		    [&] {
			    SetErrorTestHook([&](const std::string& message, int) { std::ofstream(boxes) << message; });
			    FailingService service(c.failToOpen);
			    plat::SetSteamServiceDouble(&service);
			    if (c.failToOpen) {
				    // As in a fresh process: no folder for the error log yet.
				    ErrorLogFolder.clear();
				    // MainBody opens the service itself and is stopped there, at marker 900,
				    // before the loop begins.
				    MainBody();
			    } else {
				    StartGame();
				    // The service has to be open before EndGame, so that the exit gets to the
				    // failing Close.
				    SteamOpen(SteamAppId);
				    EndGame();
			    }
			    return std::string("the game went on");
		    },
		    test::ChildRuns::AsItself, test::ChildEnds::InError);
		EXPECT_EQ(run, "");
		std::ifstream shown(boxes);
		std::string box;
		std::getline(shown, box);
		EXPECT_EQ(box, c.report);
		// The box and the log must carry the same text, and the log must hold it just once.
		EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), std::vector<std::string>{c.report});
		EXPECT_FALSE(UserFileExists("GoodExit.dat"));
		// Clears the log and the box, since the next case expects exactly one entry of its own.
		std::filesystem::remove_all(userFolder);
		std::filesystem::remove(boxes);
	}
}

TEST(StartUp, UncaughtErrorTexts) {
	ProgressMarker = 932;
	EXPECT_EQ(UncaughtErrorText(std::runtime_error("boom")), "(932) boom");
	// A TGameError is shown as it is, without the marker, though the marker is still 932 here.
	EXPECT_EQ(UncaughtErrorText(TGameError("image doesnt exist")), "image doesnt exist");
	// A marker of 0 means there is no progress to tell, so the brackets are left out.
	ProgressMarker = 0;
	EXPECT_EQ(UncaughtErrorText(std::runtime_error("boom")), "boom");
}

TEST_F(WorldTest, TheExitAddressOpensOnlyForTheWeb) {
	for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "; rm -rf ~",
	                            "-no-remote http://example.org"}) {
		ExitURL = address;
		EXPECT_EQ(OpenExitURL(), 0) << address;
	}
}

} // namespace
