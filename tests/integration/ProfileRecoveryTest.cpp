// Profiles that the start-up and the map find in a bad way, met as a player meets them: a header that names no
// chapter of the campaign (the map tells the player the profile is corrupt and carries on from its backup, keeping
// every damaged file), a count of chapters reached that is no count, settings that were lost while players are
// there, and a chapter map that is missing.

#include "campaign/MapScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Input.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/Profile.h"
#include "shell/ResourceLoading.h"
#include "table/Player.h"
#include "tests/support/ProfileRestart.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Button.h"
#include "toolkit/Menu.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

class ProfileRecoveryTest : public GameOnScreenTest {
protected:
	bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
		for (int i = 0; i < limit && !condition(); ++i)
			Game->MainLogicLoop();
		return condition();
	}
	void ClickButton(const TButton& button) {
		const int x = static_cast<int>((button.x + button.w / 2.0f + Game->vxOff) / Game->VirtualRatioX);
		const int y = static_cast<int>((button.y + button.h / 2.0f + Game->vyOff) / Game->VirtualRatioY);
		plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, x, y});
		plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, x, y});
		plat::PushEvent({plat::EVENT_MOUSEUP, 1, x, y});
	}
	// The remembered player's profile as the game writes one before its campaign has begun, with the given chapter and
	// chapters reached in its header and the time played to tell it apart, as the profile itself or as its backup.
	void WriteProfile(int chapter, double time, bool backup, int lockedLevel = 2, const std::string& name = "Tester") {
		Game->ProfileName = name;
		// Made bare: what a new profile resets belongs to a started game.
		const auto created = ProfileCreatedHook;
		ProfileCreatedHook = nullptr;
		auto profile = TProfile::Create(name);
		ProfileCreatedHook = created;
		profile->CurrentLevel = chapter;
		profile->LockedLevel = lockedLevel;
		profile->TimeTaken = time;
		ASSERT_EQ(backup ? profile->Backup() : profile->Save(), 1);
	}
	void ToTheTitle() {
		StartUp();
		EscapeToTheTitle();
	}
	// From the loading screen to the title, then "play" to the map.
	void PlayFromTheTitle() {
		ToTheTitle();
		ClickButton(*TitleScreen->Menu->FindButton("play"));
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	}
	// Esc, as from the loading screen or the map (which saves the profile on the way), until the title shows.
	void EscapeToTheTitle() {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	}
	// On the title, the game started anew on the profile's file as it now is, and "play" again.
	void PlayAgainInANewSession() {
		RestartGameWithProfile();
		ClickButton(*TitleScreen->Menu->FindButton("play"));
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	}
};

TEST_F(ProfileRecoveryTest, TheMapLoadsTheBackupOfAProfileThatNamesNoChapter) {
	WriteProfile(1, 555, true);
	WriteProfile(0, 777, false);
	const std::string damaged = ReadUserFile("profiles/Tester.dat");
	PlayFromTheTitle();
	EXPECT_EQ(messages,
	          (std::vector<std::string>{"Profile Tester is corrupt.",
	                                    "Loaded backup profile. The damaged profile was kept as Tester.bad."}));
	EXPECT_EQ(Player->Level, 1);
	EXPECT_EQ(Player->TotalTimeTaken, 555);
	EXPECT_EQ(ReadUserFile("profiles/Tester.bad"), damaged);
	EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), messages);
}

// A chapter above the campaign is damage as much as one below it: the map says so and loads the backup, where
// clamping it first would have carried the hero on in the last chapter, or saved them back in the first.
TEST_F(ProfileRecoveryTest, TheMapLoadsTheBackupOfAProfileThatNamesAChapterAboveTheCampaign) {
	for (int chapter : {12, 99}) {
		SCOPED_TRACE(chapter);
		std::filesystem::remove(userFolder + "profiles/Tester.bad");
		messages.clear();
		WriteProfile(2, 555, true, 3);
		WriteProfile(chapter, 777, false, 3);
		const std::string damaged = ReadUserFile("profiles/Tester.dat");
		if (chapter == 12) {
			PlayFromTheTitle();
		} else {
			PlayAgainInANewSession();
		}
		EXPECT_EQ(messages,
		          (std::vector<std::string>{"Profile Tester is corrupt.",
		                                    "Loaded backup profile. The damaged profile was kept as Tester.bad."}));
		EXPECT_EQ(Player->Level, 2);
		EXPECT_EQ(Player->TotalTimeTaken, 555);
		EXPECT_EQ(ReadUserFile("profiles/Tester.bad"), damaged);
		// Leaving the map stores the backup's chapter.
		EscapeToTheTitle();
		auto reread = TProfile::Create("Tester");
		ASSERT_EQ(reread->Load(), 1);
		EXPECT_EQ(reread->CurrentLevel, 2);
		EXPECT_EQ(reread->TimeTaken, 555);
	}
}

// A profile found damaged twice, in two sessions: the second damaged file is kept beside the first, and each time
// the player is told where.
TEST_F(ProfileRecoveryTest, EachDamagedProfileIsKeptAndThePlayerToldWhere) {
	WriteProfile(1, 555, true);
	WriteProfile(0, 777, false);
	const std::string first = ReadUserFile("profiles/Tester.dat");
	PlayFromTheTitle();
	EscapeToTheTitle();

	WriteProfile(-3, 888, false);
	const std::string second = ReadUserFile("profiles/Tester.dat");
	PlayAgainInANewSession();
	EXPECT_EQ(messages,
	          (std::vector<std::string>{"Profile Tester is corrupt.",
	                                    "Loaded backup profile. The damaged profile was kept as Tester.bad.",
	                                    "Profile Tester is corrupt.",
	                                    "Loaded backup profile. The damaged profile was kept as Tester.1.bad."}));
	EXPECT_EQ(ReadUserFile("profiles/Tester.bad"), first);
	EXPECT_EQ(ReadUserFile("profiles/Tester.1.bad"), second);
	EXPECT_EQ(Player->TotalTimeTaken, 555);
}

// The chapter map is a data file the game cannot go on without: a missing one is the fatal error every missing data
// file is, naming it, rather than an empty map whose next save would lose the chapters' states.
TEST_F(ProfileRecoveryTest, AMissingChapterMapIsAFatalErrorNamingTheFile) {
	WriteProfile(1, 0, false);
	ToTheTitle();
	// The game's data as it is, but for the chapter map.
	const std::filesystem::path data = std::filesystem::current_path() / (Game->DataPrefix + "data");
	std::filesystem::create_directories(home + "/data/levels");
	for (const auto& entry : std::filesystem::directory_iterator(data))
		if (entry.path().filename() != "levels")
			std::filesystem::create_directory_symlink(entry.path(), home + "/data/" + entry.path().filename().string());
	for (const auto& entry : std::filesystem::directory_iterator(data / "levels"))
		if (entry.path().filename() != "Chapters.txt")
			std::filesystem::create_symlink(entry.path(), home + "/data/levels/" + entry.path().filename().string());
	const std::string dataPrefix = Game->DataPrefix;
	Game->DataPrefix = home + "/";
	ClickButton(*TitleScreen->Menu->FindButton("play"));
	EXPECT_THROW(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }), TFatalError);
	Game->DataPrefix = dataPrefix;
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(), "Error loading file " + home + "/data/levels/Chapters.txt");
}

TEST_F(ProfileRecoveryTest, WithoutABackupTheHeroGoesOnFromTheFirstChapterWithWhatWasRead) {
	WriteProfile(-7, 777, false);
	PlayFromTheTitle();
	EXPECT_EQ(messages, std::vector<std::string>{"Profile Tester is corrupt."});
	EXPECT_EQ(Player->Level, 1);
	EXPECT_EQ(Player->TotalTimeTaken, 777);
	// Leaving the map stores the mended chapter with what was read.
	EscapeToTheTitle();
	auto reread = TProfile::Create("Tester");
	ASSERT_EQ(reread->Load(), 1);
	EXPECT_EQ(reread->CurrentLevel, 1);
}

// A count of chapters reached that decodes to the smallest number there is, or to any count beyond the campaign,
// is damage: the hero has reached the first chapter, as a new profile has, and nothing overflows on the way.
TEST_F(ProfileRecoveryTest, AChaptersReachedFieldOutOfRangeCountsAsANewProfilesOne) {
	WriteProfile(1, 0, false, std::numeric_limits<int>::min());
	PlayFromTheTitle();
	EXPECT_EQ(Player->Unlocked, 1);
	EXPECT_TRUE(messages.empty());
}

// The settings file was lost and is made anew from the defaults, which remember no player, while players are there:
// the first of them is greeted and remembered, and no nameless profile is made or saved.
TEST_F(ProfileRecoveryTest, LostSettingsWithPlayersPresentGreetTheFirstPlayerAndRememberThem) {
	for (const char* name : {"Zed", "Amy"})
		WriteProfile(1, 0, false, 2, name);
	Game->ProfileName.clear();
	ToTheTitle();
	ASSERT_TRUE(Game->CurrentProfile);
	EXPECT_EQ(Game->CurrentProfile->Name, "Amy");
	EXPECT_TRUE(TitleScreen->Welcome);
	EXPECT_FALSE(TitleScreen->EnterName);
	EXPECT_EQ(ReadIniValue(userFolder + "karnwyth.ini", "profile name"), "Amy");
	EXPECT_EQ(ListProfileNames(), (std::vector<std::string>{"Amy", "Zed"}));
	EXPECT_TRUE(messages.empty());
}

} // namespace
