#include "shell/Profile.h"

#include "platform/Files.h"
#include "shell/Game.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/World.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ProfileTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		// The file alone is under test here; the campaign progress has tests of its own.
		ProfileCreatedHook = nullptr;
	}

	// A profile whose header and hints all differ from a new one, with a block of its own behind them.
	std::shared_ptr<TProfile> Filled(const std::string& name, int block) {
		auto profile = TProfile::Create(name);
		profile->CurrentLevel = 4;
		profile->LockedLevel = 7;
		profile->Score = -12;
		profile->Lives = 2;
		profile->Kills = 99;
		profile->TimeTaken = 12345.5;
		profile->Difficulty = 2;
		profile->TipsFlag = 0;
		profile->InstructionsFlag = 0;
		profile->HintsShown[0] = profile->HintsShown[99] = 1;
		profile->SaveUserFunction = [block](plat::WriteStream& out) {
			out.WriteInt(block);
			return 0;
		};
		return profile;
	}

	// A fresh profile object of that name that reads the block into `block`.
	std::shared_ptr<TProfile> Reader(const std::string& name, int& block) {
		auto profile = TProfile::Create(name);
		profile->LoadUserFunction = [&block](plat::ReadStream& in) {
			block = in.ReadInt();
			return in.Failed() ? -1 : 0;
		};
		return profile;
	}

	std::string ProfileFile(const std::string& file) const { return "profiles/" + file; }
};

TEST_F(ProfileTest, AProfileComesBackWithItsHeaderHintsAndBlock) {
	ASSERT_EQ(Filled("Ada", 77)->Save(), 1);
	int block = 0;
	auto loaded = Reader("Ada", block);
	ASSERT_EQ(loaded->Load(), 1);
	EXPECT_EQ(loaded->CurrentLevel, 4);
	EXPECT_EQ(loaded->LockedLevel, 7);
	EXPECT_EQ(loaded->Score, -12);
	EXPECT_EQ(loaded->Lives, 2);
	EXPECT_EQ(loaded->Kills, 99);
	EXPECT_EQ(loaded->TimeTaken, 12345.5);
	EXPECT_EQ(loaded->Difficulty, 2);
	EXPECT_EQ(loaded->TipsFlag, 0);
	EXPECT_EQ(loaded->InstructionsFlag, 0);
	EXPECT_EQ(loaded->HintsShown[0], 1);
	EXPECT_EQ(loaded->HintsShown[1], 0);
	EXPECT_EQ(loaded->HintsShown[99], 1);
	EXPECT_EQ(block, 77);
	EXPECT_TRUE(messages.empty());
	// The header is disguised: the plain levels do not stand in the file.
	const std::string bytes = ReadUserFile(ProfileFile("Ada.dat"));
	EXPECT_EQ(bytes.size(), 5 * 4 + 8 + 3 * 4 + 4 + 100 * 4 + 4u);
	EXPECT_NE(bytes.substr(0, 4), std::string("\x04\0\0\0", 4));
}

TEST_F(ProfileTest, AProfileWithoutAFileIsWrittenNewAndLoads) {
	auto profile = TProfile::Create("Bea");
	EXPECT_EQ(profile->CurrentLevel, 1);
	EXPECT_EQ(profile->LockedLevel, 2);
	EXPECT_EQ(profile->Lives, 3);
	EXPECT_EQ(profile->TipsFlag, 1);
	EXPECT_EQ(profile->Load(), 1);
	EXPECT_TRUE(UserFileExists(ProfileFile("Bea.dat")));
	EXPECT_TRUE(messages.empty());
}

TEST_F(ProfileTest, ADamagedProfileIsSetAsideAndItsBackupLoaded) {
	ASSERT_EQ(Filled("Cy", 5)->Backup(), 1);
	struct Damage {
		const char* what;
		std::string bytes;
		const char* message;
	};
	// One after the other: each damaged file is kept beside those before it, and a damage kept already takes the
	// place of its copy.
	const std::vector<std::string> keptAs = {"Cy.bad", "Cy.1.bad", "Cy.2.bad", "Cy.1.bad"};
	size_t incident = 0;
	for (const Damage& damage :
	     {Damage{"empty", "", "Profile Cy is corrupt: First int was 0."},
	      Damage{"zero", std::string(40, '\0'), "Profile Cy is corrupt: First int was 0."},
	      Damage{"foreign", std::string(40, 'x'), "Profile Cy is corrupt: Checksum Error."},
	      Damage{"zero again", std::string(40, '\0'), "Profile Cy is corrupt: First int was 0."}}) {
		const std::string kept = keptAs[incident++];
		messages.clear();
		WriteUserFile(ProfileFile("Cy.dat"), damage.bytes);
		int block = 0;
		auto loaded = Reader("Cy", block);
		EXPECT_EQ(loaded->Load(), 1) << damage.what;
		EXPECT_EQ(loaded->Kills, 99) << damage.what;
		EXPECT_EQ(block, 5) << damage.what;
		EXPECT_EQ(ReadUserFile(ProfileFile(kept)), damage.bytes) << damage.what;
		const std::string told = "Loaded backup profile. The damaged profile was kept as " + kept + ".";
		EXPECT_EQ(messages, (std::vector<std::string>{damage.message, told})) << damage.what;
	}
	EXPECT_EQ(ReadUserFile(ProfileFile("Cy.bad")), "");
	EXPECT_EQ(ReadUserFile(ProfileFile("Cy.1.bad")), std::string(40, '\0'));
	EXPECT_FALSE(UserFileExists(ProfileFile("Cy.3.bad")));
}

// Without a backup the damaged bytes are kept aside before anything is written, and the new profile the player goes
// on with takes the file's place.
TEST_F(ProfileTest, ADamagedProfileWithoutBackupIsKeptAsideAndANewOneWrittenInItsPlace) {
	const std::string damaged(40, 'x');
	WriteUserFile(ProfileFile("Dot.dat"), damaged);
	auto loaded = TProfile::Create("Dot");
	EXPECT_EQ(loaded->Load(), 0);
	EXPECT_EQ(ReadUserFile(ProfileFile("Dot.bad")), damaged);
	ASSERT_EQ(messages.size(), 2u);
	EXPECT_EQ(messages[1], "Profile Dot could not be read; it was kept as Dot.bad");
	messages.clear();
	auto again = TProfile::Create("Dot");
	EXPECT_EQ(again->Load(), 1);
	EXPECT_EQ(again->CurrentLevel, 1);
	EXPECT_TRUE(messages.empty());
}

TEST_F(ProfileTest, AFileThatIsThereButUnreadableIsNotReplacedByANewProfile) {
	std::filesystem::create_directories(userFolder + ProfileFile("Eve.dat"));
	auto loaded = TProfile::Create("Eve");
	EXPECT_EQ(loaded->Load(), 0);
	EXPECT_TRUE(std::filesystem::is_directory(userFolder + ProfileFile("Eve.dat")));
	EXPECT_EQ(messages, (std::vector<std::string>{"Profile Eve failed to load",
	                                              "Profile Eve could not be read; it is left as it is, and nothing is "
	                                              "saved for this player until it can be read."}));
	// Nor does the next save write over it.
	EXPECT_EQ(loaded->Save(), 0);
	EXPECT_TRUE(std::filesystem::is_directory(userFolder + ProfileFile("Eve.dat")));
}

TEST_F(ProfileTest, AFileEndingInsideTheHintsLoadsWithTheMissingHintsClear) {
	auto saved = Filled("Fay", 1);
	saved->SaveUserFunction = nullptr;
	saved->HintsSet(1);
	ASSERT_EQ(saved->Save(), 1);
	const std::string whole = ReadUserFile(ProfileFile("Fay.dat"));
	WriteUserFile(ProfileFile("Fay.dat"), whole.substr(0, whole.size() - 90 * 4));
	int block = -1;
	auto loaded = Reader("Fay", block);
	EXPECT_EQ(loaded->Load(), 1);
	EXPECT_EQ(loaded->HintsShown[9], 1);
	EXPECT_EQ(loaded->HintsShown[10], 0);
	EXPECT_EQ(block, -1);
	EXPECT_TRUE(messages.empty());
}

TEST_F(ProfileTest, ABlockCutShortFailsTheLoadAndFallsBackToTheBackup) {
	ASSERT_EQ(Filled("Gus", 3)->Backup(), 1);
	auto saved = Filled("Gus", 4);
	saved->SaveUserFunction = [](plat::WriteStream& out) {
		out.WriteShort(1);
		return 0;
	};
	ASSERT_EQ(saved->Save(), 1);
	int block = 0;
	auto loaded = Reader("Gus", block);
	EXPECT_EQ(loaded->Load(), 1);
	EXPECT_EQ(block, 3);
	EXPECT_EQ(messages, (std::vector<std::string>{"Profile Gus failed to load",
	                                              "Loaded backup profile. The damaged profile was kept as Gus.bad."}));
}

TEST_F(ProfileTest, ASaveThatCannotBeWrittenIsReportedAfterFiveTries) {
	std::filesystem::remove_all(userFolder + "profiles");
	WriteUserFile("profiles", "not a folder");
	const int64_t before = clock.Millisecs();
	EXPECT_EQ(TProfile::Create("Hal")->Save(), 0);
	EXPECT_EQ(clock.Millisecs() - before, 5 * 200);
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_EQ(messages[0].rfind("Could not save profile Hal: could not write", 0), 0u) << messages[0];
}

TEST_F(ProfileTest, AHintIsShownOnceAndSavedWhenAsked) {
	auto profile = TProfile::Create("Ivy");
	EXPECT_EQ(profile->ShowHint(7, 1), 1);
	EXPECT_TRUE(UserFileExists(ProfileFile("Ivy.dat")));
	std::filesystem::remove(userFolder + ProfileFile("Ivy.dat"));
	EXPECT_EQ(profile->ShowHint(7, 1), 0);
	EXPECT_FALSE(UserFileExists(ProfileFile("Ivy.dat")));
	EXPECT_EQ(profile->ShowHint(100, 1), 0);
	EXPECT_EQ(profile->ShowHint(-1, 1), 0);
}

TEST_F(ProfileTest, ANameMustBeAFileNameThatNoDesktopRefuses) {
	for (const char* good : {"Ada", "ada lovelace", "Zoë", "Jo-Jo_2", "O'Neil"})
		EXPECT_TRUE(IsValidProfileName(good)) << good;
	for (const std::string& bad :
	     {std::string(), std::string("."), std::string(".."), std::string(".hidden"), std::string("a/b"),
	      std::string("a\\b"), std::string("a\0b", 3), std::string("tab\there"), std::string("what?"),
	      std::string("c:drive"), std::string("a*"), std::string("<x>"), std::string("pi|pe"), std::string("say\"hi\""),
	      std::string("bad\xff"), std::string("\xce\xa9mega"), std::string("nul\xc0\x80")})
		EXPECT_FALSE(IsValidProfileName(bad)) << bad;
	// A name that is not a file name never reaches the disk.
	EXPECT_EQ(TProfile::Create("../escape")->Save(), 0);
	EXPECT_FALSE(UserFileExists("escape.dat"));
}

// A name is kept to what its files can be named: the longest one taken, in single bytes or in two-byte letters, is
// saved, backed up and, damaged, kept aside time after time; a byte more and it is no name.
TEST_F(ProfileTest, TheLongestNameTakenMakesEveryFileAProfileNeeds) {
	std::string letters;
	for (size_t i = 0; i < MaxProfileNameBytes / 2; ++i)
		letters += "\xc3\xa9";
	for (const std::string& name : {std::string(MaxProfileNameBytes, 'n'), letters}) {
		EXPECT_FALSE(IsValidProfileName(name + "n"));
		ASSERT_TRUE(IsValidProfileName(name));
		messages.clear();
		ASSERT_EQ(Filled(name, 1)->Save(), 1);
		ASSERT_EQ(Filled(name, 2)->Backup(), 1);
		// Damaged with its backup damaged as well, then damaged otherwise: a numbered copy.
		for (const std::string& damage : {std::string(40, 'x'), std::string(40, '\0')}) {
			WriteUserFile(ProfileFile(name + ".backup"), damage);
			WriteUserFile(ProfileFile(name + ".dat"), damage);
			EXPECT_EQ(TProfile::Create(name)->Load(), 0);
		}
		EXPECT_EQ(ReadUserFile(ProfileFile(name + ".bad")), std::string(40, 'x'));
		EXPECT_EQ(ReadUserFile(ProfileFile(name + ".1.bad")), std::string(40, '\0'));
		for (const std::string& message : messages)
			EXPECT_EQ(message.find("Could not"), std::string::npos) << message;
	}
}

TEST_F(ProfileTest, ProfilesAreListedByTheirDatFilesAndFoundIgnoringCase) {
	Filled("Ann", 1)->Save();
	Filled("Ann", 1)->Backup();
	WriteUserFile(ProfileFile("notes.txt"), "");
	WriteUserFile(ProfileFile(".dat"), "");
	Filled("Bob", 1)->Save();
	Filled("abe", 1)->Save();
	EXPECT_EQ(ListProfileNames(), (std::vector<std::string>{"abe", "Ann", "Bob"})) << "alphabetical, ignoring case";
	EXPECT_EQ(FindProfileName("aNN"), "Ann");
	EXPECT_EQ(FindProfileName("Cat"), "");
}

// Every combination of a profile and its backup being whole, damaged, cut short, unreadable or missing: the load
// says what happened, and after it and the next save the player's own bytes are still on the disk, and the backup's.
TEST_F(ProfileTest, WhateverStateAProfileAndItsBackupAreInNeitherIsLostAndThePlayerIsToldWhatHappened) {
	enum State { WHOLE, DAMAGED, CUT, UNREADABLE, MISSING };
	ASSERT_EQ(Filled("Pat", 1)->Save(), 1);
	const std::string own = ReadUserFile(ProfileFile("Pat.dat"));
	auto backup = Filled("Pat", 2);
	backup->Kills = 55; // so that a profile read from the backup can be told apart
	ASSERT_EQ(backup->Save(), 1);
	const std::string backupBytes = ReadUserFile(ProfileFile("Pat.dat"));
	const auto bytesOf = [](State state, const std::string& whole) {
		return state == DAMAGED ? std::string(40, 'x') : state == CUT ? whole.substr(0, 20) : whole;
	};
	const std::string corrupt = "Profile Pat is corrupt: Checksum Error.", failed = "Profile Pat failed to load",
	                  fromBackup = "Loaded backup profile. The damaged profile was kept as Pat.bad.",
	                  keptAside = "Profile Pat could not be read; it was kept as Pat.bad",
	                  bothKeptAside = "Profile Pat could not be read, nor its backup; it was kept as Pat.bad",
	                  untouched = "Profile Pat could not be read; it is left as it is, and nothing is saved for this "
	                              "player until it can be read.",
	                  bothUntouched = "Profile Pat could not be read, nor its backup; it is left as it is, and "
	                                  "nothing is saved for this player until it can be read.";
	struct Case {
		State profile, backup;
		std::string outcome; // what Load and the next Save answered, and the Kills the profile then holds
		std::vector<std::string> told;
		const char* badHolds; // "own": the player's bytes were kept aside; "": nothing was
	};
	const Case cases[] = {
	    {WHOLE, MISSING, "load 1 save 1 kills 99", {}, ""},
	    {WHOLE, UNREADABLE, "load 1 save 1 kills 99", {}, ""},
	    {MISSING, MISSING, "load 1 save 1 kills 0", {}, ""},
	    {MISSING, WHOLE, "load 1 save 1 kills 0", {}, ""},
	    {DAMAGED, MISSING, "load 0 save 1 kills 0", {corrupt, keptAside}, "own"},
	    {DAMAGED, WHOLE, "load 1 save 1 kills 55", {corrupt, fromBackup}, "own"},
	    {DAMAGED, DAMAGED, "load 0 save 1 kills 0", {corrupt, corrupt, bothKeptAside}, "own"},
	    {DAMAGED, UNREADABLE, "load 0 save 1 kills 0", {corrupt, bothKeptAside}, "own"},
	    {CUT, MISSING, "load 0 save 1 kills 0", {failed, keptAside}, "own"},
	    {CUT, WHOLE, "load 1 save 1 kills 55", {failed, fromBackup}, "own"},
	    {CUT, CUT, "load 0 save 1 kills 0", {failed, bothKeptAside}, "own"},
	    {UNREADABLE, MISSING, "load 0 save 0 kills 0", {failed, untouched}, ""},
	    {UNREADABLE, WHOLE, "load 1 save 1 kills 55", {failed, fromBackup}, "own"},
	    {UNREADABLE, DAMAGED, "load 0 save 0 kills 0", {failed, corrupt, bothUntouched}, ""},
	    {UNREADABLE, UNREADABLE, "load 0 save 0 kills 0", {failed, bothUntouched}, ""},
	};
	test::OpenFoldersToAll(home, userFolder + "profiles");
	for (const Case& c : cases) {
		const std::string name = std::to_string(c.profile) + "/" + std::to_string(c.backup);
		for (const char* extension : {"dat", "backup", "bad"})
			std::filesystem::remove(userFolder + ProfileFile(std::string("Pat.") + extension));
		const std::string playerBytes = bytesOf(c.profile, own), savedBackup = bytesOf(c.backup, backupBytes);
		if (c.profile != MISSING) WriteUserFile(ProfileFile("Pat.dat"), playerBytes);
		if (c.backup != MISSING) WriteUserFile(ProfileFile("Pat.backup"), savedBackup);
		if (c.profile == UNREADABLE) test::ShutOut(userFolder + ProfileFile("Pat.dat"));
		if (c.backup == UNREADABLE) test::ShutOut(userFolder + ProfileFile("Pat.backup"));

		const std::string report = test::InChild(
		    [this] {
			    messages.clear();
			    int block = 0;
			    auto profile = Reader("Pat", block);
			    const int loaded = profile->Load();
			    const int kills = profile->Kills;
			    std::string text = "load " + std::to_string(loaded) + " save " + std::to_string(profile->Save()) +
			                       " kills " + std::to_string(kills);
			    for (const std::string& message : messages)
				    text += "\n" + message;
			    return text;
		    },
		    test::ChildRuns::Unprivileged);
		std::string expected = c.outcome;
		for (const std::string& message : c.told)
			expected += "\n" + message;
		EXPECT_EQ(report, expected) << name;
		// A whole profile was read, so the next save may well write it anew; any other's bytes must remain.
		if (c.profile != MISSING && c.profile != WHOLE) {
			const bool kept = ReadUserFile(ProfileFile("Pat.dat")) == playerBytes ||
			                  ReadUserFile(ProfileFile("Pat.bad")) == playerBytes;
			EXPECT_TRUE(kept) << name << ": the player's own file is gone";
		}
		if (c.backup != MISSING) {
			EXPECT_EQ(ReadUserFile(ProfileFile("Pat.backup")), savedBackup) << name;
		}
		if (std::string(c.badHolds) == "own") {
			EXPECT_EQ(ReadUserFile(ProfileFile("Pat.bad")), playerBytes) << name;
		}
		if (c.outcome.find("save 0") != std::string::npos) {
			EXPECT_EQ(ReadUserFile(ProfileFile("Pat.dat")), playerBytes) << name << ": a refused save wrote";
		}
	}
}

// A profile without a name has no file: saving it is not even tried, so it costs no retries and tells nothing.
TEST_F(ProfileTest, ANamelessProfileIsNeverSaved) {
	const int64_t before = clock.Millisecs();
	auto nameless = TProfile::Create("");
	EXPECT_EQ(nameless->Save(), 0);
	EXPECT_EQ(nameless->Backup(), 0);
	EXPECT_EQ(clock.Millisecs(), before);
	EXPECT_TRUE(messages.empty());
	EXPECT_TRUE(std::filesystem::is_empty(userFolder + "profiles"));
}

// The profile is saved over and over by a child process that is killed at some moment; whenever that was, the file
// left is a whole profile, the old one or the new one.
TEST_F(ProfileTest, AKillAtAnyPointOfASaveLeavesAWholeProfile) {
	auto longBlock = [](plat::WriteStream& out) {
		for (int i = 0; i < 20000; ++i)
			out.WriteInt(i);
		return 0;
	};
	auto first = Filled("Kim", 0);
	first->SaveUserFunction = longBlock;
	ASSERT_EQ(first->Save(), 1);
	for (int round = 1; round <= 6; ++round) {
		const pid_t child = fork();
		ASSERT_GE(child, 0);
		if (child == 0) {
			auto profile = Filled("Kim", 0);
			profile->SaveUserFunction = longBlock;
			for (int i = 0;; ++i) {
				profile->Kills = i;
				profile->Save();
			}
		}
		usleep(static_cast<useconds_t>(round * 7000));
		kill(child, SIGKILL);
		int status = 0;
		waitpid(child, &status, 0);
		auto loaded = TProfile::Create("Kim");
		int ints = 0;
		loaded->LoadUserFunction = [&ints](plat::ReadStream& in) {
			while (!in.Eof()) {
				if (in.ReadInt() != ints) return -1;
				++ints;
			}
			return 0;
		};
		EXPECT_EQ(loaded->Load(), 1) << round;
		EXPECT_EQ(ints, 20000) << round;
		EXPECT_EQ(loaded->Score, -12) << round;
		EXPECT_FALSE(UserFileExists(ProfileFile("Kim.bad"))) << round;
	}
	EXPECT_TRUE(messages.empty());
}

} // namespace
