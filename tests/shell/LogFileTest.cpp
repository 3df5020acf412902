/*
 * Checks the game's event log, an XML text file that starts with one opening line and grows by one
 * record per line. BuildRecord puts a record together in LogFile->_line, _SaveLine appends that
 * line to the file, and GetLog returns the file's text inside a log element. What a record holds
 * depends on the event type and on values from the current profile, Player and SaveData, so the
 * tests call StartGame, set those values and then compare the text.
 */
#include "shell/LogFile.h"

#include "shell/Game.h"
#include "shell/Profile.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/World.h"

#include <filesystem>
#include <string>
#include <utility>

namespace {

class LogFileTest : public WorldTest {
protected:
	// The record's text from "<Profile>" on; the date and time before it change from run to run.
	std::string RecordFromProfile() const {
		const std::string& line = LogFile->_line;
		return line.substr(line.find("<Profile>"));
	}
};

TEST_F(LogFileTest, TheLogIsMadeOnceAndKept) {
	StartGame();
	EXPECT_EQ(ReadUserFile("logfile.xml"), "<xml>\r\n");
	// A record is put in by hand, because a log made anew would hold the opening line alone and
	// the loss would show.
	WriteUserFile("logfile.xml", "<xml>\r\n<record></record>\r\n");
	LogFile = TLogFile::Create();
	EXPECT_EQ(ReadUserFile("logfile.xml"), "<xml>\r\n<record></record>\r\n");
}

// A folder where the log cannot be made or written costs a line in the error log and no more.
TEST_F(LogFileTest, ALogThatCannotBeWrittenCostsOnlyALogLine) {
	StartGame();
	// This makes a plain file, so no path below it can be created or opened; the error log still
	// lies directly in the user folder.
	WriteUserFile("blocked", "");
	Game->SubPath = userFolder + "blocked/";
	LogFile = TLogFile::Create();
	LogFile->_line = "<record></record>";
	EXPECT_EQ(LogFile->_SaveLine(), 0);
	EXPECT_TRUE(messages.empty());
	EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")),
	          (std::vector<std::string>{"Cannot create " + userFolder + "blocked/logfile.xml",
	                                    "Cannot open " + userFolder + "blocked/logfile.xml"}));
}

// The shipped game writes no records; with the switch on a record is one escaped line appended to the file.
TEST_F(LogFileTest, RecordsAreEscapedLinesAppendedBehindTheirSwitch) {
	StartGame();
	// Log leaves the file as it was; BuildRecord and _SaveLine are called directly below to get a
	// record written.
	LogFile->Log(10, 2, 0, nullptr, "Skill", 1);
	EXPECT_EQ(ReadUserFile("logfile.xml"), "<xml>\r\n");

	// Without a current profile the record would say UNKNOWN; this name holds characters that XML
	// reserves.
	Game->CurrentProfile = std::make_shared<TProfile>();
	Game->CurrentProfile->Name = "Rook & <Co>";
	SaveData->timer = 1;
	LogFile->BuildRecord(10, 2, 0, nullptr, "Fire \"Bolt\"", 3);
	EXPECT_EQ(RecordFromProfile(),
	          "<Profile>Rook &amp; &lt;Co&gt;</Profile><Mode>Hard</Mode><LogTypeNum>10</LogTypeNum>"
	          "<LogType>Skill Activated</LogType><TextValue>Fire &quot;Bolt&quot;</TextValue><IntValue>3</IntValue>"
	          "<Chapter>2</Chapter><Hand>N/A</Hand></record>");
	// A search from position 0 with rfind can match only at the start, so this tests the prefix.
	EXPECT_EQ(LogFile->_line.rfind("<record><Date>", 0), 0u);
	EXPECT_NE(LogFile->_line.find("<Version>V1.00</Version>"), std::string::npos);
	LogFile->_SaveLine();
	EXPECT_EQ(ReadUserFile("logfile.xml"), "<xml>\r\n" + LogFile->_line + "\r\n");
	EXPECT_EQ(LogFile->GetLog(), "<log><xml>\r\n" + LogFile->_line + "\r\n</log>");
}

// The best multiplier of a hand is the slot its best combo reached: with a minimum of six, combos of 5, 6, 7 and 40
// reach the slots 0, 1, 2 and 30.
TEST_F(LogFileTest, AHandsRecordCarriesTheMultiplierItsBestComboReached) {
	StartGame();
	Player->ComboMin = 6;
	Player->MultiplierStage = 0;
	// Combo 6 is slot 1 and 7 is slot 2, so 40 would count up to slot 35; it is held at 30, whose
	// text is 5.
	for (auto [combo, text] : {std::pair{5, "1.0"}, {6, "1.1"}, {7, "1.2"}, {40, "5"}}) {
		Player->bestCombo = combo;
		LogFile->BuildRecord(11, 1, 1, nullptr, "", -1);
		EXPECT_NE(LogFile->_line.find(std::string("<MaxMultiplier>") + text + "</MaxMultiplier>"), std::string::npos)
		    << combo;
	}
}

// One event and the record it should give. Where the event has an IntValue field, a value of -1
// leaves the field out and 0 leaves it empty.
struct RecordCase {
	int type;
	int chapter, hand, value;
	const char* text;
	const char* fromProfile;
};

class LogRecordTest : public LogFileTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(LogRecordTest, FieldsFollowTheEvent) {
	const RecordCase& c = GetParam();
	StartGame();
	// The sources get different numbers, so that a field filled from the wrong one shows.
	Player->Level = 4;
	SaveData->hand = 6;
	SaveData->goldCollected = 250;
	SaveData->chapterGold = 40;
	SaveData->chapterStars[1] = 2;
	SaveData->chapterStars[2] = 3;
	LogFile->BuildRecord(c.type, c.chapter, c.hand, nullptr, c.text, c.value);
	EXPECT_EQ(RecordFromProfile(), c.fromProfile);
}

// A zero for chapter or hand asks for a fallback: the chapter becomes Player->Level, 4, and the
// hand becomes SaveData->hand, 6, for type 21 or All for type 18. Type 18 covers the whole
// chapter, so its Stars are 2 + 3 = 5 and its GoldEarned is the chapter's 40; type 14 covers hand
// 2, whose stars stand at index 1, so it gives 2. Type 3 has no event name, and its record stops
// after the empty LogType.
INSTANTIATE_TEST_SUITE_P(
    Events, LogRecordTest,
    ::testing::Values(
        RecordCase{
            21, 3, 0, -1, "Health",
            "<Profile>UNKNOWN</Profile><Mode>N/A</Mode><LogTypeNum>21</LogTypeNum><LogType>Duel Started</LogType>"
            "<TextValue>Health</TextValue><Chapter>3</Chapter><Hand>6</Hand></record>"},
        RecordCase{
            20, 0, 2, 0, "",
            "<Profile>UNKNOWN</Profile><Mode>N/A</Mode><LogTypeNum>20</LogTypeNum><LogType>Equip Clicked</LogType>"
            "<TextValue></TextValue><IntValue></IntValue><Chapter>4</Chapter><Hand>2</Hand></record>"},
        RecordCase{
            18, 0, 0, 0, "",
            "<Profile>UNKNOWN</Profile><Mode>N/A</Mode><LogTypeNum>18</LogTypeNum>"
            "<LogType>Chapter Success</LogType><TextValue></TextValue><IntValue></IntValue><Chapter>4</Chapter>"
            "<Hand>All</Hand><TimePlayed>0</TimePlayed><TotalGear>0</TotalGear><GoldBalance>250</GoldBalance>"
            "<GoldEarned>40</GoldEarned><CardsLeft>0</CardsLeft><StockLeft>0</StockLeft>"
            "<BossDefeated>0</BossDefeated><Stars>5</Stars><MaxCombo>0</MaxCombo><MaxMultiplier>1.0</MaxMultiplier>"
            "<StoryItemFound>0</StoryItemFound><ChapterSuccess>1</ChapterSuccess><GoalBoss>0</GoalBoss>"
            "<GoalStars>0</GoalStars><GoalCombo>0</GoalCombo><GoalOverkill>0</GoalOverkill><GoalGold>0</GoalGold>"
            "<GoalStoryItem>0</GoalStoryItem></record>"},
        RecordCase{
            14, 0, 2, 0, "",
            "<Profile>UNKNOWN</Profile><Mode>N/A</Mode><LogTypeNum>14</LogTypeNum><LogType>Level Aborted</LogType>"
            "<TextValue></TextValue><IntValue></IntValue><Chapter>4</Chapter><Hand>2</Hand>"
            "<TimePlayed>0</TimePlayed><TotalGear>0</TotalGear><GoldBalance>250</GoldBalance>"
            "<GoldEarned>0</GoldEarned><CardsLeft>0</CardsLeft><StockLeft>0</StockLeft>"
            "<BossDefeated>0</BossDefeated><Stars>2</Stars><MaxCombo>0</MaxCombo><MaxMultiplier>1.0</MaxMultiplier>"
            "<StoryItemFound>0</StoryItemFound></record>"},
        RecordCase{
            3, 0, 0, 0, "",
            "<Profile>UNKNOWN</Profile><Mode>N/A</Mode><LogTypeNum>3</LogTypeNum><LogType></LogType></record>"}));

} // namespace
