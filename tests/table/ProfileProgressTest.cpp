// The campaign progress in the profile file: the hooks that write and read the campaign block, select, reload and
// check profiles, and the roll-back of an unfinished hand that the shell's exit callbacks and the play screen use.

#include "campaign/GameState.h"
#include "campaign/LevelCompleteScreen.h"
#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "duel/ItemDropList.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/Profile.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "tests/table/TableFixture.h"
#include "toolkit/GameText.h"
#include "toolkit/MousePointer.h"

namespace {

// Runs the profile hooks and exit callbacks on the global SaveData and Player, then reads those
// globals back. A test makes its player with NewPlayer, changes the live state, and triggers a
// save, a reload or a roll-back. Restart rebuilds the globals, so what a test sees afterwards came
// from the stored profile. The two starting items, 60 and 1, are the baseline against which
// bought, found and rolled-back items show up.
class ProfileProgressTest : public TableTest {
protected:
	void SetUp() override {
		TableTest::SetUp();
		ItemDropList->Fill();
		// Items 1 and 60 are what the starting drops give; 10 is the extra sword that tests buy or
		// find.
		UseItemCatalogue({1, 60, 10});
	}

	// A new player as the title screen makes one: the profile selected, the starting items given and saved.
	void NewPlayer(const std::string& name) {
		// Selection comes first because the read and the write both take Game->CurrentProfile; the
		// items are added before the write so that a restart finds them.
		SelectProfile(name);
		Player->ReadProfile(Game->CurrentProfile, 0);
		Player->AddDefaultItemDrops();
		Player->WriteProfile(Game->CurrentProfile);
	}
	// The program started again: fresh objects, then the remembered profile loaded as the title screen does.
	void Restart() { RestartWithProfile(); }
	// The hand starts on the play screen as StartLevel starts it.
	void BeginHand(int chapter, int hand) {
		Player->Level = chapter;
		SaveData->hand = hand;
		// Cleared before the backup, so that the backup of a chapter's first hand holds no
		// statistics of the chapter before.
		if (hand == 1) SaveData->ClearChapterStats(1);
		SaveData->BackupChapterStats();
		// The exit callbacks roll back when the play screen is the current one, so a hand counts
		// as in progress from here.
		Game->CurrentTScreen = GameScreen;
	}
	// Keeps the order of the list, so comparisons check the order of the items as well as their
	// presence.
	static std::vector<int> InventoryIDs() {
		std::vector<int> ids;
		for (const auto& item : *SaveData->inventory)
			ids.push_back(item->ID);
		return ids;
	}
	static TItemDropDataPtr FoundSword() {
		auto drop = TItemDropData::Create(TItemDropData::TYPE_GAME, 10, 1, 2, 0);
		// The drop's state is recorded under this ID, which is how the tests ask whether the sword
		// still counts as given.
		drop->dropID = 40;
		return drop;
	}
};

TEST_F(ProfileProgressTest, TheCampaignComesBackFromTheProfileWithItsItems) {
	NewPlayer("Ada");
	SaveData->goldCollected = 345;
	SaveData->UpdateRecordStars(1, 1, 3);
	SaveData->UpdateSubLevelUnlocked(1, 2, 1);
	SaveData->wildcards[0] = 7;
	Player->Level = 2;
	Player->TotalTimeTaken = 900;
	Player->Unlocked = 2;
	// NewPlayer wrote the profile before these values were set, so without this second write the
	// restart would bring back the old ones.
	Player->WriteProfile(Game->CurrentProfile);
	EXPECT_NE(ReadUserFile("karnwyth.ini").find("PROFILE NAME=Ada"), std::string::npos);

	Restart();
	EXPECT_EQ(SaveData->goldCollected, 345);
	EXPECT_EQ(SaveData->GetRecordStars(1, 1), 3);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 2), 1);
	EXPECT_EQ(SaveData->wildcards[0], 7);
	EXPECT_EQ(InventoryIDs(), (std::vector<int>{60, 1}));
	// State 1 marks a drop that is given for good, which neither a hand's nor a chapter's
	// roll-back takes away.
	EXPECT_EQ(SaveData->GetItemDropState(1), 1);
	EXPECT_EQ(Player->Name, "Ada");
	EXPECT_EQ(Player->Level, 2);
	EXPECT_EQ(Player->TotalTimeTaken, 900);
	EXPECT_EQ(Player->Unlocked, 2);
	EXPECT_TRUE(messages.empty());
}

TEST_F(ProfileProgressTest, ASaveBetweenHandsStoresWhatTheHeroOwnsNow) {
	NewPlayer("Bo");
	// Bought in the shop after the last snapshot: the gold is gone and the sword is the hero's.
	SaveData->goldCollected = 0;
	// Goes straight into the inventory without refilling the hand snapshot, so finding the sword
	// after the restart shows that Save took the live inventory.
	SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(10, 1), 0, 0, 0, 0);
	Game->CurrentProfile->Save();
	Restart();
	EXPECT_EQ(InventoryIDs(), (std::vector<int>{60, 1, 10}));
}

TEST_F(ProfileProgressTest, ASaveDuringAHandStoresTheProgressFromBeforeIt) {
	NewPlayer("Cy");
	BeginHand(1, 2);
	SaveData->StartItemDrop();
	SaveData->AddItems(FoundSword(), 0, 0);
	SaveData->chapterGold = 90;
	// Showing a hint saves the profile as a side effect, here while the hand is still being
	// played.
	Game->CurrentProfile->ShowHint(3, 1);
	Restart();
	EXPECT_EQ(InventoryIDs(), (std::vector<int>{60, 1}));
	EXPECT_EQ(SaveData->GetItemDropState(40), 0) << "the hand's drop can still be found";
	EXPECT_EQ(SaveData->chapterGold, 0);
	EXPECT_EQ(SaveData->hand, 2);
}

TEST_F(ProfileProgressTest, ClosingTheWindowDuringALaterHandPutsBackTheHandsStart) {
	NewPlayer("Di");
	BeginHand(1, 2);
	SaveData->chapterGold = 40;
	// Moves the roll-back point from BeginHand's state to 40 gold, so the expected 40 can come
	// from this second backup and not from a plain reset to 0.
	SaveData->BackupChapterStats();
	SaveData->AddItems(FoundSword(), 0, 0);
	SaveData->chapterGold = 95;
	// Stars are indexed from zero, so slot 1 belongs to hand 2, the one being played.
	SaveData->chapterStars[1] = 2;
	OnGameTerminated();
	EXPECT_EQ(SaveData->chapterGold, 40);
	EXPECT_EQ(SaveData->chapterStars[1], 0);
	EXPECT_EQ(SaveData->GetItemDropState(40), 0);
	EXPECT_EQ(InventoryIDs(), (std::vector<int>{60, 1}));
	EXPECT_EQ(SaveData->hand, 2);
	EXPECT_EQ(Game->CurrentProfile->CurrentLevel, 1);
}

TEST_F(ProfileProgressTest, ClosingTheWindowDuringAChaptersFirstHandLeavesNoChapterInProgress) {
	NewPlayer("Ed");
	// Added after NewPlayer filled the snapshots with the two starting items, so its absence at
	// the end shows the inventory was put back from before it.
	SaveData->AddItems(TItemDropData::Create(TItemDropData::TYPE_ENEMY, 10, 1, 2, 0), 0, 0);
	BeginHand(2, 1);
	SaveData->chapterHealth = 5;
	// State 3 is a drop of the current hand and 2 one from earlier in the chapter; undoing the
	// chapter must clear both. These indexes are drop slots, unrelated to item 60.
	SaveData->itemDrops[60] = 3;
	SaveData->itemDrops[61] = 2;
	OnUserExitKey();
	// Hand 0 means no chapter is in progress, unlike a later hand, whose number survives the
	// roll-back.
	EXPECT_EQ(SaveData->hand, 0);
	EXPECT_EQ(SaveData->chapterHealth, SaveData->maxHealth);
	EXPECT_EQ(SaveData->itemDrops[60] + SaveData->itemDrops[61], 0);
	EXPECT_EQ(InventoryIDs(), (std::vector<int>{60, 1}));
	EXPECT_EQ(SaveData->handSnapshot->InventoryDataList->size(), 2u);
}

TEST_F(ProfileProgressTest, ClosingTheWindowAnywhereButThePlayScreenChangesNothing) {
	NewPlayer("Flo");
	SaveData->hand = 3;
	SaveData->chapterGold = 70;
	// With no play screen current, the callback must leave the hand's values alone even though
	// hand is not 0.
	Game->CurrentTScreen = nullptr;
	OnGameTerminated();
	EXPECT_EQ(SaveData->chapterGold, 70);
	EXPECT_EQ(SaveData->hand, 3);
}

TEST_F(ProfileProgressTest, ANewNameMustBeFreeIgnoringCaseAndAFileName) {
	NewPlayer("Gil");
	// Starts filled, so the empty string expected below proves that an accepted name clears the
	// message.
	std::string message = "x";
	EXPECT_EQ(CheckNewProfileName("Hal", message), 1);
	EXPECT_EQ(message, "");
	for (const char* taken : {"Gil", "gIL"}) {
		EXPECT_EQ(CheckNewProfileName(taken, message), -1) << taken;
		EXPECT_EQ(message, GameText->FindString("Profile Exists"));
	}
	EXPECT_EQ(CheckNewProfileName("a/b", message), -1);
	EXPECT_EQ(message, GameText->FindString("Profile Name Invalid"));
	// A name is at most 200 bytes, whatever its letters take; a longer one, whose files could not all be written,
	// is refused for what it is.
	struct Length {
		std::string name;
		int answer;
		const char* message;
	};
	// One hundred letters of two UTF-8 bytes make exactly 200 bytes, so one more byte crosses the
	// limit while the letter count is only 101.
	std::string twoByteLetters;
	for (int i = 0; i < 100; ++i)
		twoByteLetters += "\xC3\xA9";
	for (const Length& length :
	     {Length{std::string(200, 'n'), 1, ""}, Length{twoByteLetters, 1, ""},
	      Length{std::string(201, 'n'), -1, "That name is too long. Please choose a shorter name."},
	      Length{twoByteLetters + "n", -1, "That name is too long. Please choose a shorter name."}}) {
		EXPECT_EQ(CheckNewProfileName(length.name, message), length.answer) << length.name.size() << " bytes";
		EXPECT_EQ(message, length.message) << length.name.size() << " bytes";
	}
	// Deleting the profile frees its name at once, without a restart.
	DeleteProfileFile("Gil");
	EXPECT_EQ(CheckNewProfileName("Gil", message), 1);
}

TEST_F(ProfileProgressTest, ReloadingAProfileStartsFromFreshProgressAndItsHandSnapshot) {
	NewPlayer("Ivo");
	SaveData->goldCollected = 10;
	Player->WriteProfile(Game->CurrentProfile);
	// These changes are not written, so the reload must discard them: 999 goes back to the stored
	// 10 and the emptied inventory is refilled.
	SaveData->goldCollected = 999;
	SaveData->inventory->Clear();
	ReloadCurrentProfile("ignored");
	EXPECT_EQ(SaveData->goldCollected, 10);
	EXPECT_EQ(InventoryIDs(), (std::vector<int>{60, 1}));
}

TEST_F(ProfileProgressTest, TheSharedCampaignValuesAnswerAsTheTableSays) {
	// Chapters run from 1 to 11; 0 and 12 lie just outside and answer 0, meaning no boss hand.
	for (auto [chapter, boss] : {std::pair{1, 2}, {4, 12}, {11, 10}, {12, 0}, {0, 0}})
		EXPECT_EQ(GetChapterBossHand(chapter), boss) << chapter;
	// The pan is (x - 960) / 960 and is not clamped: 2880 gives 2, beyond the right edge's 1.
	for (auto [x, pan] : {std::pair{0.0f, -1.0f}, {960.0f, 0.0f}, {1920.0f, 1.0f}, {2880.0f, 2.0f}})
		EXPECT_FLOAT_EQ(ScreenXToPan(x), pan) << x;
	gameMode = 0;
	TGameState::SetTimedMode();
	EXPECT_EQ(gameMode, 1);
	TGameState::SetRelaxedMode();
	storyItemDialogShown = 1;
	// Clears the dialog flag but must keep the relaxed mode, 2, set just before.
	TGameState::ResetChapterFlags();
	EXPECT_EQ(storyItemDialogShown, 0);
	EXPECT_EQ(gameMode, 2);
	TGameState::SetNormalMode();
	EXPECT_EQ(gameMode, 0);
}

TEST_F(ProfileProgressTest, ContinueTakesTheFirstHitAndLeavesTheRestPending) {
	// A nonzero argument is a hit by itself, with no key pressed.
	EXPECT_EQ(ContinueHit(1), 1);
	EXPECT_EQ(ContinueHit(0), 0);
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN});
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE});
	Game->DoPeekEvent();
	// Return answers this call and is used up, while Escape stays for GameKeyHit; once both are
	// taken, nothing is left to hit.
	EXPECT_EQ(ContinueHit(0), 1);
	EXPECT_EQ(GameKeyHit(plat::VK_ESCAPE), 1);
	EXPECT_EQ(ContinueHit(0), 0);
}

} // namespace
