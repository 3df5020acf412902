// The scripted level messages: which chapter, hand and moment finds which message, the messages that show once
// per profile, the second pre-hand message, the moments with no message, and the loot table's entries.

#include "campaign/LevelDialogs.h"

#include "campaign/DialogLoot.h"
#include "duel/CollectibleCard.h"
#include "duel/ItemDropList.h"
#include "table/ProfileHooks.h"
#include "tests/support/StartedGame.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"

namespace {

class LevelDialogsTest : public StartedGameTest {
protected:
	// The once-only messages are remembered in the current player's profile.
	LevelDialogsTest() { rememberedPlayer = true; }
	void SetUp() override {
		levelDialogList.clear();
		StartedGameTest::SetUp();
	}
	static std::string Header(const std::shared_ptr<TDialogOK>& dialog) {
		return dialog && dialog->TextHeader ? dialog->TextHeader->Text : "";
	}
};

TEST_F(LevelDialogsTest, TheBuiltInMessagesAreFoundByChapterHandAndMoment) {
	// The 22 built-in messages, then one loot message for each story and enemy drop of the loot table.
	size_t lootMessages = 0;
	for (const auto& row : *ItemDropList)
		if (row->dropType == TItemDropData::TYPE_STORY || row->dropType == TItemDropData::TYPE_ENEMY) ++lootMessages;
	EXPECT_GT(lootMessages, 0u);
	EXPECT_EQ(levelDialogList.size(), 22u + lootMessages);
	auto second = LevelDialogs::GetPreLevelDialog(1, 2);
	ASSERT_TRUE(second);
	EXPECT_EQ(Header(second), GameText->FindString("StoryMessageHeader1"));
	EXPECT_TRUE(second->Picture) << "the Hint_ChargeActions picture";
	EXPECT_EQ(Header(LevelDialogs::GetPreLevelDialog(1, 102)), GameText->FindString("StoryMessageHeader1b"));
	EXPECT_FALSE(LevelDialogs::GetPreLevelDialog(1, 3));
	EXPECT_EQ(Header(LevelDialogs::GetStoryItemDialog(2, 1)), GameText->FindString("StoryItemFoundHeader100"));
	auto wolf = LevelDialogs::GetStoryItemDialog(3, 2);
	ASSERT_TRUE(wolf);
	EXPECT_EQ(wolf->Caption->Text, GameText->FindString("StoryItemFoundText1"));
	for (int i = 0; i < 3; i++) EXPECT_EQ(LevelDialogs::HasDialog(3, 1, LevelDialogInfo::PRE_LEVEL), 1);

	for (int chapter = 1; chapter <= 11; chapter++)
		for (int hand = 1; hand <= 12; hand++) {
			EXPECT_FALSE(LevelDialogs::GetMidLevelDialog(chapter, hand));
			EXPECT_FALSE(LevelDialogs::GetCharacterMessageDialog(chapter, hand));
			EXPECT_FALSE(LevelDialogs::GetPostDuelDialog(chapter, hand));
		}
}

TEST_F(LevelDialogsTest, AShopMessageShowsOncePerProfile) {
	EXPECT_EQ(LevelDialogs::HasShopLevelDialog(1), 1);
	EXPECT_EQ(LevelDialogs::HasShopLevelDialog(1), 0) << "asking marks the hint";
	auto first = LevelDialogs::GetShopLevelDialog(1, 1);
	ASSERT_TRUE(first) << "the shop skips the test that would now fail";
	EXPECT_EQ(Header(first), GameText->FindString("ShopMessage1Header"));
	EXPECT_EQ(first->w, 800) << "the plain message panel";
	EXPECT_FALSE(LevelDialogs::GetShopLevelDialog(1, 0));
	EXPECT_EQ(LevelDialogs::HasShopLevelDialog(11), 0) << "chapter 11 has no shop message";

	auto later = LevelDialogs::GetShopLevelDialog(5, 0);
	ASSERT_TRUE(later);
	EXPECT_FALSE(later->TextHeader) << "no header";
	EXPECT_EQ(later->w, 900) << "the shop panel of the picture Default";
	EXPECT_FALSE(LevelDialogs::GetShopLevelDialog(5, 0));

	// The flags are the player's: kept over a restart, and another player is shown the message again.
	LoadCurrentProfile();
	EXPECT_EQ(LevelDialogs::HasShopLevelDialog(1), 0);
	SelectProfile("Other");
	EXPECT_EQ(LevelDialogs::HasShopLevelDialog(1), 1);
}

TEST_F(LevelDialogsTest, LootTableEntriesGiveLootDialogs) {
	levelDialogList.clear();
	LevelDialogs::AddDialog("Item Drop Header", "", 4, 3, LevelDialogInfo::POST_LEVEL, -1, "");
	LevelDialogs::AddDialog("Item Drop Header", "", 4, 1, LevelDialogInfo::POST_HAND_START_STORY, -1, "");
	EXPECT_EQ(LevelDialogs::HasDialog(4, 3, LevelDialogInfo::POST_LEVEL), 1);
	EXPECT_EQ(LevelDialogs::HasDialog(4, 0, LevelDialogInfo::POST_LEVEL), 1) << "hand 0 matches any hand";
	EXPECT_EQ(LevelDialogs::HasDialog(4, 2, LevelDialogInfo::POST_LEVEL), 0);
	EXPECT_EQ(levelDialogList.back()->title, GameText->FindString("Item Drop Header"));
	EXPECT_EQ(levelDialogList.back()->text, "");
	// The inventory names no new card yet, and a loot dialog of no card is refused as fatal.
	EXPECT_THROW(LevelDialogs::GetPostLevelDialog(4, 3), std::exception);
}

} // namespace
