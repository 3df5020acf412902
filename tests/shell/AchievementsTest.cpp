#include "shell/SteamAchievementList.h"

#include "platform/SteamService.h"
#include "shell/Achievements.h"
#include "shell/ErrorReport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/World.h"

#include <algorithm>
#include <filesystem>

namespace {

// Stands in for the service library and notes every call the game makes of it.
class RecordingService final : public plat::SteamServiceDouble {
public:
	std::vector<std::string> calls;
	std::vector<std::string> setOnService;
	std::string report;

	int Open(int) override { return 1; }
	std::string Read() override { return std::exchange(report, ""); }
	int GetAchievement(const std::string& name) override {
		calls.push_back("get " + name);
		return std::find(setOnService.begin(), setOnService.end(), name) != setOnService.end() ? 1 : 0;
	}
	void SetAchievement(const std::string& name) override { calls.push_back("set " + name); }
	void StoreStats() override { calls.push_back("store"); }
	void Close() override { calls.push_back("close"); }
};

class AchievementsTest : public WorldTest {
protected:
	std::string FileLine(const char* name, int state) {
		return std::string(name) + "=" + std::to_string(state) + "\r\n";
	}
	std::string AllLines(const std::string& earned) {
		std::string text;
		for (const char* name : AchievementNames)
			text += FileLine(name, name == earned ? 1 : 0);
		return text;
	}
	void ConnectService() {
		plat::SetSteamServiceDouble(&service);
		SteamOpen(SteamAppId);
		ASSERT_EQ(SteamActive, 1);
	}
	RecordingService service;
};

// An absent record is a first start, not a failed read: nothing is tried again and nothing waits.
TEST_F(AchievementsTest, AFirstStartWritesEveryAchievementUnearnedInOrderWithoutWaiting) {
	const int64_t before = clock.Millisecs();
	StartGame();
	EXPECT_EQ(ReadUserFile("steam.ini"), AllLines(""));
	EXPECT_LT(clock.Millisecs() - before, 200);
}

// Tolerant reading: unknown names, lines without "=", other case and junk values set nothing; the file is written
// back with exactly the registered lines.
TEST_F(AchievementsTest, ReadingTakesOnlyRegisteredNamesAsWritten) {
	MakeUserFolder();
	WriteUserFile("steam.ini", "Combo20=1\r\nSaver\r\nUnknown=1\r\ncombo50=1\r\nGold1=yes\r\n\r\nTopDeck=2\r\n");
	StartGame();
	EXPECT_EQ(SteamAchievements->GetAchievement("Combo20"), 1);
	EXPECT_EQ(SteamAchievements->GetAchievement("Saver"), 0);
	EXPECT_EQ(SteamAchievements->GetAchievement("Combo50"), 0);
	EXPECT_EQ(SteamAchievements->GetAchievement("Gold1"), 0);
	EXPECT_EQ(SteamAchievements->GetAchievement("TopDeck"), 2);
	EXPECT_EQ(SteamAchievements->GetAchievement("Unknown"), 0);
	std::string expected = AllLines("Combo20");
	expected.replace(expected.find("TopDeck=0"), 9, "TopDeck=2");
	EXPECT_EQ(ReadUserFile("steam.ini"), expected);
}

// A record that is there but cannot be read still holds what the player earned: the start leaves it as it is and
// says so in the error log, and an achievement earned in that run does not write over it either.
TEST_F(AchievementsTest, ARecordThatCannotBeReadIsLoggedAndNeverWrittenOver) {
	MakeUserFolder();
	const std::string earned = AllLines("Combo20");
	WriteUserFile("steam.ini", earned);
	test::ShutOut(userFolder + "steam.ini");
	test::OpenFoldersToAll(home, userFolder);
	const std::string report = test::InChild(
	    [this] {
		    StartGame();
		    return std::to_string(SteamAchievements->SetAchievement("FanFull", 1, 1, 1));
	    },
	    test::ChildRuns::Unprivileged);
	EXPECT_EQ(report, "1");
	EXPECT_EQ(ReadUserFile("steam.ini"), earned);
	const std::vector<std::string> logged = ErrorLogMessages(ReadUserFile("ErrorLog.txt"));
	const std::string told = "Could not read " + userFolder + "steam.ini; it is left as it is and not saved over";
	EXPECT_EQ(std::count(logged.begin(), logged.end(), told), 1) << ReadUserFile("ErrorLog.txt");
}

TEST_F(AchievementsTest, AnAchievementSetInPlayIsKeptAcrossARestart) {
	StartGame();
	EXPECT_EQ(SteamAchievements->SetAchievement("FanFull", 1, 1, 1), 1);
	EXPECT_EQ(SteamAchievements->SetAchievement("FanFull", 1, 1, 1), 0);
	EXPECT_EQ(SteamAchievements->SetAchievement("NoSuchThing", 1, 1, 1), 0);
	EXPECT_EQ(ReadUserFile("steam.ini"), AllLines("FanFull"));

	SteamAchievements = nullptr;
	RegisterAchievements();
	EXPECT_EQ(SteamAchievements->GetAchievement("FanFull"), 1);
	EXPECT_EQ(ReadUserFile("steam.ini"), AllLines("FanFull"));
}

// A batch marks without saving; only the list's own save writes the file.
TEST_F(AchievementsTest, ABatchIsSavedOnlyWhenAsked) {
	StartGame();
	EXPECT_EQ(SteamAchievements->SetAchievement("Stars20", 0, 0, 0), 1);
	EXPECT_EQ(ReadUserFile("steam.ini"), AllLines(""));
	SteamAchievements->SaveAchievements();
	EXPECT_EQ(ReadUserFile("steam.ini"), AllLines("Stars20"));
}

// A record that a folder stands in the place of can be neither read nor written: it costs a line in the error log
// and nothing else (no message, no end of the game), and the earned state is still there for a save once the way
// is clear.
TEST_F(AchievementsTest, ARecordInTheWayIsLoggedAndPlayGoesOn) {
	WriteUserFile("GoodExit.dat", "");
	std::filesystem::create_directories(userFolder + "steam.ini");
	EXPECT_NO_THROW(StartGame());
	EXPECT_EQ(SteamAchievements->SetAchievement("ComboFirst", 1, 1, 1), 1);
	EXPECT_EQ(SteamAchievements->GetAchievement("ComboFirst"), 1);
	EXPECT_TRUE(messages.empty());
	EXPECT_EQ(
	    ErrorLogMessages(ReadUserFile("ErrorLog.txt")),
	    std::vector<std::string>{"Could not read " + userFolder + "steam.ini; it is left as it is and not saved over"});

	std::filesystem::remove(userFolder + "steam.ini");
	SteamAchievements->SaveAchievements();
	EXPECT_EQ(ReadUserFile("steam.ini"), AllLines("ComboFirst"));
}

TEST_F(AchievementsTest, WithNoServiceNothingReachesTheLibrary) {
	plat::SetSteamServiceDouble(&service);
	StartGame();
	ASSERT_EQ(SteamActive, 0);
	SteamAchievements->SetAchievement("Gold1", 1, 1, 1);
	SteamUpdate();
	SteamPushAchievements();
	SteamClose();
	EXPECT_TRUE(service.calls.empty());
}

TEST_F(AchievementsTest, ANewAchievementReachesTheServiceOnceAndStoresWhenAsked) {
	StartGame();
	ConnectService();
	SteamAchievements->SetAchievement("Combo50", 1, 1, 1);
	SteamAchievements->SetAchievement("Combo50", 1, 1, 1);
	SteamAchievements->SetAchievement("Gold2", 0, 0, 0);
	EXPECT_EQ(service.calls, (std::vector<std::string>{"set Combo50", "store", "set Gold2"}));
}

// Only earned (state 1) achievements the service lacks are pushed, with one store; a state of 2 is not pushed.
TEST_F(AchievementsTest, StatisticsReceivedPushesWhatTheServiceLacks) {
	MakeUserFolder();
	WriteUserFile("steam.ini", "BeatHard=1\r\nTopDeck=1\r\nSaver=2\r\n");
	StartGame();
	ConnectService();
	service.setOnService = {"BeatHard"};
	SteamUpdate();
	EXPECT_TRUE(service.calls.empty());

	service.report = "user stats received";
	SteamUpdate();
	EXPECT_EQ(service.calls, (std::vector<std::string>{"get BeatHard", "get TopDeck", "set TopDeck", "store"}));

	service.calls.clear();
	service.setOnService = {"BeatHard", "TopDeck"};
	SteamPushAchievements();
	EXPECT_EQ(service.calls, (std::vector<std::string>{"get BeatHard", "get TopDeck"}));

	service.calls.clear();
	EXPECT_EQ(SteamAchievements->SetAchievement("Saver", 1, 1, 1), 0);
	EXPECT_TRUE(service.calls.empty());
	SteamClose();
	EXPECT_EQ(service.calls, (std::vector<std::string>{"close"}));
}

} // namespace
