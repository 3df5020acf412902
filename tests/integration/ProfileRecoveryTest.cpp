// Profiles that the start-up and the map find in a bad way, met as a player meets them: a header that names no
// chapter of the campaign (the map tells the player the profile is corrupt and carries on from its backup, keeping
// every damaged file), a damaged file without a backup replaced by a fresh profile at once, a count of chapters
// reached that is no count, a name too long for its files, settings that were lost while players are there or cannot
// be saved, a save that fails, and a chapter map that is missing.

#include "campaign/MapScreen.h"
#include "campaign/TitleScreen.h"
#include "duel/CollectibleCard.h"
#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "platform/Input.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/Profile.h"
#include "shell/ResourceLoading.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ProfileRestart.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Button.h"
#include "toolkit/Menu.h"

#include <algorithm>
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
	// The program started anew on the per-user folder as it now is: the settings are read again.
	void StartTheProgramAgain() {
		Game = nullptr;
		messages.clear();
		StartGame();
	}
	// What a copy of the game in a child process reports after it played.
	std::string ReportAfter(const std::function<void()>& play, test::ChildRuns runs = test::ChildRuns::AsItself) {
		return test::InChild(
		    [this, &play] {
			    play();
			    return Report();
		    },
		    runs);
	}
	// What a child that played reports: the screen it ended on and the current player, then each message shown.
	std::string Report() const {
		std::string text = Game->CurrentTScreen == TitleScreen ? "title"
		                   : Game->CurrentTScreen == MapScreen ? "map"
		                                                       : "elsewhere";
		text += Game->CurrentProfile ? " of " + Game->CurrentProfile->Name : " of nobody";
		for (const std::string& message : messages)
			text += "\n" + message;
		return text;
	}
	// The IDs of the items the hero owns, in ascending order.
	static std::vector<int> InventoryIDs() {
		std::vector<int> ids;
		for (const auto& item : *SaveData->inventory)
			ids.push_back(item->ID);
		std::sort(ids.begin(), ids.end());
		return ids;
	}
	std::vector<std::string> KeptDamagedFiles() const {
		std::vector<std::string> kept;
		for (const auto& entry : std::filesystem::directory_iterator(userFolder + "profiles"))
			if (entry.path().extension() == ".bad") kept.push_back(entry.path().filename().string());
		std::sort(kept.begin(), kept.end());
		return kept;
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

// Without a backup, a chapter below the campaign or above it: the damaged file is kept aside before the map's first
// save writes over it, the hero goes on from the first chapter with what was read, and the player is told so.
TEST_F(ProfileRecoveryTest, WithoutABackupTheHeroGoesOnFromTheFirstChapterWithWhatWasRead) {
	for (int chapter : {-7, 12, 99}) {
		SCOPED_TRACE(chapter);
		std::filesystem::remove(userFolder + "profiles/Tester.bad");
		messages.clear();
		WriteProfile(chapter, 777, false);
		const std::string damaged = ReadUserFile("profiles/Tester.dat");
		if (chapter < 0) {
			PlayFromTheTitle();
		} else {
			PlayAgainInANewSession();
		}
		EXPECT_EQ(messages, (std::vector<std::string>{"Profile Tester is corrupt.",
		                                              "No backup profile could be loaded. The damaged profile was kept "
		                                              "as Tester.bad, and the hero goes on from the first chapter."}));
		EXPECT_EQ(Player->Level, 1);
		EXPECT_EQ(Player->TotalTimeTaken, 777);
		EXPECT_EQ(ReadUserFile("profiles/Tester.bad"), damaged);
		EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), messages);
		// The mended chapter is stored with what was read as soon as it is mended, so that a close on the map,
		// which saves nothing, does not leave the damage for the next start to find again; leaving the map keeps it.
		for (const char* when : {"on the map", "after leaving it"}) {
			auto reread = TProfile::Create("Tester");
			ASSERT_EQ(reread->Load(), 1) << when;
			EXPECT_EQ(reread->CurrentLevel, 1) << when;
			EXPECT_EQ(reread->TimeTaken, 777) << when;
			if (Game->CurrentTScreen == MapScreen) EscapeToTheTitle();
		}
		std::filesystem::remove(userFolder + "ErrorLog.txt");
	}
}

// A profile cut in half with no backup: the player is told it could not be read and was kept aside, and the hero
// starts afresh, as that says: nothing of the cut file is carried on (its chapter, its gold, its items), and the
// starting weapon and potion are given once, in the game and in the file the map saves.
TEST_F(ProfileRecoveryTest, AProfileCutShortWithoutABackupLeavesNothingOfItselfInTheHero) {
	WriteProfile(1, 0, false);
	PlayFromTheTitle();
	// The hero in the second chapter with gold banked, the starting gear and two items of his own, saved as the map
	// saves him when it is left.
	const std::vector<int> starting = InventoryIDs();
	ASSERT_EQ(starting, (std::vector<int>{1, 60})) << "the starting potion and weapon";
	Player->Level = 2;
	Player->Unlocked = 2;
	for (int id : {206, 50})
		ASSERT_TRUE(SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(id, 1), 0, 0, 0, 0));
	SaveData->goldCollected = 120;
	EscapeToTheTitle();
	const std::string whole = ReadUserFile("profiles/Tester.dat");
	ASSERT_GT(whole.size(), 2000u) << "the campaign block saved with the header";
	const std::string cut = whole.substr(0, whole.size() / 2);
	WriteUserFile("profiles/Tester.dat", cut);

	PlayAgainInANewSession();
	EXPECT_EQ(messages, (std::vector<std::string>{"Profile Tester failed to load",
	                                              "Profile Tester could not be read; it was kept as Tester.bad"}));
	EXPECT_EQ(ReadUserFile("profiles/Tester.bad"), cut);
	const auto afresh = [&](const char* when) {
		EXPECT_EQ(Player->Level, 1) << when;
		EXPECT_EQ(Player->Unlocked, 1) << when;
		EXPECT_EQ(SaveData->goldCollected, 0) << when;
		EXPECT_EQ(InventoryIDs(), starting) << when;
	};
	afresh("on the map");
	EscapeToTheTitle();
	messages.clear();
	RestartGameWithProfile();
	EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
	afresh("read back from the file the map saved");
}

// A damaged profile without a usable backup, found by a start that the player ends on the title, where nothing of that
// run saves: the player is told once and the damaged bytes are kept aside, and the fresh profile the hero goes on with
// takes the file's place at once, so that the next start loads it and plays without a word. A file damaged again
// later is kept beside the first.
TEST_F(ProfileRecoveryTest, ADamagedProfileWithoutABackupIsReportedOnceAndReplacedByAFreshOne) {
	// The player's file as the game writes it, its campaign block and all: the map saves it when it is left. Its time
	// played tells it from a new player's.
	WriteProfile(1, 555, false);
	ReportAfter([this] {
		PlayFromTheTitle();
		EscapeToTheTitle();
	});
	const std::string whole = ReadUserFile("profiles/Tester.dat");
	ASSERT_GT(whole.size(), 2000u) << "the campaign block saved with the header";
	struct Damage {
		std::string bytes;
		const char* found;
		const char* keptAs;
	};
	for (const Damage& damage :
	     {Damage{whole.substr(0, whole.size() / 2), "Profile Tester failed to load", "Tester.bad"},
	      Damage{std::string(40, 'x'), "Profile Tester is corrupt: Checksum Error.", "Tester.1.bad"},
	      Damage{std::string(40, '\0'), "Profile Tester is corrupt: First int was 0.", "Tester.2.bad"}}) {
		SCOPED_TRACE(damage.found);
		WriteUserFile("profiles/Tester.dat", damage.bytes);
		EXPECT_EQ(ReportAfter([this] { ToTheTitle(); }), std::string("title of Tester\n") + damage.found +
		                                                     "\nProfile Tester could not be read; it was kept as " +
		                                                     damage.keptAs);
		EXPECT_EQ(ReadUserFile(std::string("profiles/") + damage.keptAs), damage.bytes);
		EXPECT_EQ(ReportAfter([this] { PlayFromTheTitle(); }), "map of Tester");
		const auto created = ProfileCreatedHook;
		ProfileCreatedHook = nullptr;
		auto reread = TProfile::Create("Tester");
		ProfileCreatedHook = created;
		ASSERT_EQ(reread->Load(), 1);
		EXPECT_EQ(reread->TimeTaken, 0) << "a new player's profile";
	}
	EXPECT_EQ(KeptDamagedFiles(), (std::vector<std::string>{"Tester.1.bad", "Tester.2.bad", "Tester.bad"}));
	EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

// A count of chapters reached that decodes to the smallest number there is, or to any count beyond the campaign,
// is damage: the hero has reached the first chapter, as a new profile has, and nothing overflows on the way.
TEST_F(ProfileRecoveryTest, AChaptersReachedFieldOutOfRangeCountsAsANewProfilesOne) {
	WriteProfile(1, 0, false, std::numeric_limits<int>::min());
	PlayFromTheTitle();
	EXPECT_EQ(Player->Unlocked, 1);
	EXPECT_TRUE(messages.empty());
}

// A name longer than a profile's files can be named (its backup's temporary file would pass the file system's
// limit) is no player's name, whatever the settings say: the title asks for a name rather than take a player it
// could never save, and the file is left as it is.
TEST_F(ProfileRecoveryTest, ASettingsFileNamingAProfileTooLongToSaveIsNotTakenAtItsWord) {
	const std::string name(250, 'B');
	WriteProfile(1, 0, false, 2, "Amy");
	const std::string bytes = ReadUserFile("profiles/Amy.dat");
	WriteUserFile("profiles/" + name + ".dat", bytes);
	std::filesystem::remove(userFolder + "profiles/Amy.dat");
	Game->ProfileName = name;
	Game->IniUpdate(1);
	ASSERT_EQ(ReadIniValue(userFolder + "karnwyth.ini", "profile name"), name);
	WriteUserFile("GoodExit.dat", "");
	StartTheProgramAgain();
	ToTheTitle();
	EXPECT_FALSE(Game->CurrentProfile);
	EXPECT_TRUE(TitleScreen->EnterName);
	EXPECT_EQ(ReadUserFile("profiles/" + name + ".dat"), bytes);
	EXPECT_TRUE(messages.empty());
}

// A save the system refuses (here a profiles folder the player may not write to) tells the player the system's
// reason.
TEST_F(ProfileRecoveryTest, AProfileSaveThatFailsSaysWhy) {
	WriteProfile(1, 0, false);
	test::OpenFoldersToAll(home, userFolder + "profiles");
	ASSERT_EQ(chmod((userFolder + "profiles").c_str(), 0555), 0);
	const std::string report = ReportAfter(
	    [this] {
		    PlayFromTheTitle();
		    EscapeToTheTitle();
	    },
	    test::ChildRuns::Unprivileged);
	EXPECT_EQ(report, "title of Tester\nCould not save profile Tester: could not write '" + userFolder +
	                      "profiles/Tester.dat' (Permission denied)");
}

// A per-user folder the player may not write to (as a full disk would): the start-up saves the settings several
// times, each with five tries, and none can be written. The player is told once, with the reason and what the game
// does, and the game goes on to the title: with the settings it read, or, with no settings file, with the defaults,
// which are then not saved either. A folder that no run could ever write a file to (read-only from the start, or a
// first start on a full disk that made the folders and nothing else) has no settings file and no clean-exit marker:
// starting there is a first start, not a start after a crash, and the title asks the first player's name.
TEST_F(ProfileRecoveryTest, SettingsThatCannotBeSavedAreReportedOnceAndTheGameGoesOn) {
	struct Case {
		const char* folder;
		bool ranBefore; // a player's profile and a clean-exit marker are there
		bool settings;
	};
	for (const Case& c : {Case{"a settings file read", true, true}, Case{"no settings file yet", true, false},
	                      Case{"nothing ever written there", false, false}}) {
		SCOPED_TRACE(c.folder);
		std::filesystem::remove_all(userFolder);
		std::filesystem::create_directories(userFolder + "profiles");
		if (c.ranBefore) {
			WriteProfile(1, 0, false);
			Game->IniUpdate(1);
			WriteUserFile("GoodExit.dat", "");
			if (!c.settings) std::filesystem::remove(userFolder + "karnwyth.ini");
		}
		const std::string settings = c.settings ? ReadUserFile("karnwyth.ini") : "";
		test::OpenFoldersToAll(home, userFolder + "profiles");
		ASSERT_EQ(chmod(userFolder.c_str(), 0555), 0);
		const std::string report = ReportAfter(
		    [this] {
			    StartTheProgramAgain();
			    ToTheTitle();
		    },
		    test::ChildRuns::Unprivileged);
		ASSERT_EQ(chmod(userFolder.c_str(), 0755), 0);
		EXPECT_EQ(report, std::string(c.ranBefore ? "title of Tester" : "title of nobody") + "\nFailed to save file " +
		                      userFolder +
		                      "karnwyth.ini (Permission denied). The game goes on without saving its settings.");
		if (c.settings)
			EXPECT_EQ(ReadUserFile("karnwyth.ini"), settings);
		else
			EXPECT_FALSE(std::filesystem::exists(userFolder + "karnwyth.ini"));
	}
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
