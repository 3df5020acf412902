// The play log's hooks on the play screen: a hand played to its results leaves one record of how it ended, with
// the hand's own figures.

#include "campaign/LevelCompleteScreen.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/RecordingLog.h"
#include "tests/table/PlayScreenFixture.h"

#include <string>

namespace {

class PlayLogTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		log = std::make_shared<TRecordingLog>();
		LogFile = log;
	}
	std::shared_ptr<TRecordingLog> log;
};

TEST_F(PlayLogTest, ASolitaireHandPlayedToItsResultsIsLoggedCompleteWithItsFigures) {
	StartHand(2, 1);
	SaveData->showTips = 0;
	ASSERT_TRUE(PlayToResults());
	const auto complete = log->Of(11);
	ASSERT_EQ(complete.size(), 1u);
	const std::string& record = complete[0];
	EXPECT_TRUE(TRecordingLog::Has(record, "Chapter", "2"));
	EXPECT_TRUE(TRecordingLog::Has(record, "Hand", "1"));
	EXPECT_TRUE(TRecordingLog::Has(record, "GoldEarned", std::to_string(LevelCompleteScreen->HandGoldTotal)));
	EXPECT_TRUE(TRecordingLog::Has(record, "CardsLeft", std::to_string(Level->cardList->CountTableau())));
	EXPECT_TRUE(TRecordingLog::Has(record, "Stars", std::to_string(SaveData->chapterStars[0])));
	EXPECT_TRUE(TRecordingLog::Has(record, "MaxCombo", std::to_string(Player->bestCombo)));
	EXPECT_TRUE(log->Of(12).empty() && log->Of(13).empty()) << "no duel was fought";
}

} // namespace
