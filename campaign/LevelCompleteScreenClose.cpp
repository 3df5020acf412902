// Closing a hand from its results: banking it once the panel has slid in, the main button (loot, or the rules of a
// lost duel), the roll-away, and the four ways on: the next hand, the chapter's end, the same hand again, or the
// whole chapter again, with what each keeps or undoes in the campaign progress.

#include "campaign/LevelCompleteScreen.h"

#include "campaign/GameDialogs.h"
#include "campaign/GameFinishedScreen.h"
#include "campaign/GameState.h"
#include "campaign/LevelDialogs.h"
#include "campaign/MapScreen.h"
#include "campaign/RedirectionScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/StoryMode.h"
#include "duel/CollectibleCard.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/ItemDropList.h"
#include "effects/ParticleList.h"
#include "platform/Files.h"
#include "shell/Achievements.h"
#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/LogFile.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "shell/SoundBank.h"
#include "shell/SteamAchievementList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Snapshot.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"

#include <iostream>

namespace {

constexpr int HealingElixir = 200, StrengthPotion = 206, JokerCard = 1003, GoldCard = 1000;

// Chapter, hand and the health ratio under which a hard hand's loot gains a healing elixir on Normal.
struct RubberBandRow {
	int chapter, hand;
	float ratio;
};
constexpr RubberBandRow RubberBandRows[] = {{4, 8, 0.6f}, {5, 9, 0.6f}, {6, 8, 0.5f},  {7, 11, 0.5f},
                                            {8, 3, 0.6f}, {9, 8, 0.5f}, {11, 4, 0.6f}, {11, 9, 0.6f}};

int FadeTo(const std::shared_ptr<TScreen>& destination, float ms) {
	Game->DestinationTScreen = destination;
	return Game->GameFade->Init(ms, 1, Game->MusicChannel, 0, 0, nullptr);
}

bool OwnsHealingElixir() {
	if (!SaveData->inventory) return false;
	for (const auto& card : *SaveData->inventory)
		if (card && card->ID == HealingElixir) return true;
	return false;
}

} // namespace

int TLevelCompleteScreen::SetEscDestination() {
	Game->DestinationTScreen = CampaignFinishedFlag ? std::static_pointer_cast<TScreen>(GameFinishedScreen)
	                                                : std::static_pointer_cast<TScreen>(MapScreen);
	return 0;
}

int TLevelCompleteScreen::SaveProfile() {
	SaveData->CollectGold(HandGoldTotal);
	if (backupMapNodes) backupMapNodes->Kill();
	backupMapNodes = std::make_shared<TMapNodeList>();
	backupMapNodes->Init(0, 0);
	backupMapNodes->Load("chapters.txt");
	SaveData->ApplyToChapterNodes(*backupMapNodes);
	// The win is banked here but reaches the file only when the hand is kept, on the way to the next hand or the
	// chapter's end: the results can still undo it.
	Player->UnlockMapNodes();

	const int stars = SaveData->CountChapterStars();
	const struct {
		const char* name;
		bool reached;
	} achievements[] = {{"Stars20", stars >= 20},
	                    {"StarsMax", stars >= 36},
	                    {"Gold1", SaveData->chapterGold >= 1500},
	                    {"Gold2", SaveData->chapterGold >= 2500}};
	int fresh = 0;
	if (SteamAchievements)
		for (const auto& achievement : achievements)
			if (achievement.reached) fresh += SteamAchievements->SetAchievement(achievement.name, 0, 0, 0);
	if (fresh > 0) {
		SteamStoreStats();
		SteamAchievements->SaveAchievements();
	}
	saved = 1;
	return 0;
}

int TLevelCompleteScreen::OKClicked() {
	if (DuelLost()) {
		if (SaveData->timer == 1) {
			RestartChapterButtonClicked();
			return 0;
		}
		if (SaveData->timer == 0) {
			YesNoDialog = CreateConfirmDialog(GameText->FindString("Restart Chapter Body"));
			return 0;
		}
	}
	HandResetCounter = 0;
	if (!DropLootItems()) {
		CheckGoals();
		return 1;
	}
	CurrentMessage = LevelDialogs::GetPostLevelDialog(MessageLevel, MessageHand);
	if (!CurrentMessage) {
		CheckGoals();
		return 1;
	}
	CurrentMessage->Tag = "loot";
	return 1;
}

int TLevelCompleteScreen::DropLootItems() {
	const TEnemy* foe = GameScreen && GameScreen->duelMode ? GameScreen->enemy.get() : nullptr;
	if (!foe || foe->noLoot == 1 || !ItemDropList) return 0;
	SaveData->StartItemDrop();
	auto list = ItemDropList->GetDropList(TItemDropData::TYPE_ENEMY, MessageLevel, MessageHand);
	if (SaveData->timer == 0 && !OwnsHealingElixir() && Player->combatStats) {
		const auto& stats = *Player->combatStats;
		const float ratio = static_cast<float>(stats.health) / static_cast<float>(std::max(1, stats.maxHealth));
		for (const auto& row : RubberBandRows)
			if (row.chapter == MessageLevel && row.hand == MessageHand && ratio < row.ratio) RubberBandPotion(list);
	}
	int sum = 0;
	for (const auto& drop : list) {
		const int added = SaveData->AddItems(drop, 0, foe->gold);
		if (added) lootDropIDs.push_back(drop->dropID);
		sum += added;
	}
	if (sum == 0 && foe->gold > 0) {
		auto gold = TItemDropData::Create(TItemDropData::TYPE_ENEMY, GoldCard, MessageLevel, MessageHand, 0);
		gold->dropID = 0;
		SaveData->AddItems(gold, 0, foe->gold);
		return 1;
	}
	return sum > 0 ? 1 : 0;
}

int TLevelCompleteScreen::RubberBandPotion(std::list<std::shared_ptr<TItemDropData>>& list) {
	std::cout << "RUBBER BANDING POTION" << std::endl;
	if (LogFile) LogFile->Log(29, MessageLevel, MessageHand, nullptr, "", -1);
	auto potion = TItemDropData::Create(TItemDropData::TYPE_ENEMY, HealingElixir, MessageLevel, MessageHand, 0);
	potion->dropID = 0;
	if (list.size() <= 2) {
		list.push_back(potion);
		return 1;
	}
	for (auto it = list.begin(); it != list.end(); ++it) {
		if ((*it)->cardID != JokerCard && (*it)->cardID != StrengthPotion) continue;
		potion->dropID = (*it)->dropID;
		list.erase(it);
		list.push_back(potion);
		return 1;
	}
	return 0;
}

int TLevelCompleteScreen::CheckGoals() {
	return RollUp();
}

int TLevelCompleteScreen::RestartChapterButtonClicked() {
	HandResetCounter = 0;
	resetChapterFlag = 1;
	return RollUp();
}

int TLevelCompleteScreen::RollUp() {
	RollingAway = 1;
	Unroll->Start();
	NextButton->Active = 0;
	RetryButton->Active = 0;
	PlaySoundAtFullVolume(DeactivateSound);
	if (EffectParticles) EffectParticles->FadeAll(TRANSITION_LENGTH);
	return 0;
}

int TLevelCompleteScreen::Close() {
	if (resetChapterFlag) {
		if (LogFile) LogFile->Log(17, MessageLevel, 0, nullptr, "", -1);
		ResetChapter();
	}
	if (GameScreen) GameScreen->showStoryOnHand1 = 1;
	if (resetHandFlag) {
		if (LogFile) LogFile->Log(16, MessageLevel, MessageHand, nullptr, "", -1);
		HandResetCounter++;
		ResetHand();
		if (GameScreen) GameScreen->showStoryOnHand1 = 0;
	}
	if (ChapterCompletedFlag) {
		Game->MusicStop();
		TriggerSteamAchievements();
		if (StoryMode && StoryMode->StoryExistsForChapterEnd(MessageLevel)) return StoryMode->Show(MessageLevel, 0);
		return ShowNextScreen();
	}
	if (resetChapterFlag) return FadeTo(MapScreen, static_cast<float>(DefaultFadeMs));
	return ShowNextHand(resetHandFlag);
}

int TLevelCompleteScreen::ShowNextHand(int retry) {
	if (retry) return FadeTo(RedirectionScreen, static_cast<float>(DefaultFadeMs));
	SaveData->FinaliseHandItemDrops();
	SaveData->handSnapshot->FillFromCurrentState();
	// From here the hand is part of the chapter: closing the window while the screen fades keeps it.
	SaveData->BackupChapterStats();
	DecideHand();
	Player->WriteProfile(Game->CurrentProfile);
	reopenMiniMap = ShowMiniMapFlag;
	return FadeTo(MapScreen, static_cast<float>(DefaultFadeMs));
}

int TLevelCompleteScreen::ShowNextScreen() {
	SaveData->FinaliseChapterItemDrops();
	SaveData->chapterSnapshot->FillFromCurrentState();
	SaveData->handSnapshot->FillFromCurrentState();
	DecideHand();
	if (CampaignFinishedFlag)
		Player->ProfileGameOver(Game->CurrentProfile, 1);
	else
		Player->WriteProfile(Game->CurrentProfile);
	reopenMiniMap = ShowMiniMapFlag = 0;
	ChapterCompletedFlag = 0;
	if (CampaignFinishedFlag) return FadeTo(GameFinishedScreen, static_cast<float>(DefaultFadeMs * 3));
	if (ShopScreen) {
		ShopScreen->Destination = MapScreen;
		if (LevelDialogs::HasShopLevelDialog(Player->Level)) ShowShopMessage = 1;
		return FadeTo(ShopScreen, static_cast<float>(DefaultFadeMs));
	}
	return FadeTo(MapScreen, static_cast<float>(DefaultFadeMs));
}

int TLevelCompleteScreen::ResetHand() {
	SaveData->RevertChapterStatsForCurrentHand(MessageHand);
	reopenMiniMap = ShowMiniMapFlag = ChapterCompletedFlag = CampaignFinishedFlag = 0;
	Player->Level = MessageLevel;
	SaveData->hand = MessageHand;
	Player->Unlocked = Player->UnlockedBackup;
	// Before the panel has slid in nothing was banked: the gold is not yet the hero's and the map states kept
	// aside are an earlier hand's.
	if (saved) {
		RestoreBackupMapNodes();
		SaveData->SpendGold(HandGoldTotal);
	}
	SaveData->RollbackHandItemDrops();
	// The loot goes with the hand it came from: the inventory goes back to the hand's start just below, so the
	// drops are free to be won with the hand again. Only the game's closing undoes a hand after its loot.
	for (int dropID : lootDropIDs)
		if (SaveData->GetItemDropState(dropID) == 2) SaveData->itemDrops[static_cast<size_t>(dropID)] = 0;
	lootDropIDs.clear();
	SaveData->handSnapshot->ApplyToCurrentState();
	DecideHand();
	Player->WriteProfile(Game->CurrentProfile);
	return 0;
}

int TLevelCompleteScreen::ResetChapter() {
	std::cout << "RESETTING CHAPTER" << std::endl;
	reopenMiniMap = ShowMiniMapFlag = ChapterCompletedFlag = CampaignFinishedFlag = 0;
	Player->Level = MessageLevel;
	SaveData->hand = 0;
	Player->Unlocked = Player->UnlockedBackup;
	if (saved) RestoreBackupMapNodes();
	SaveData->chapterHealth = SaveData->maxHealth;
	// The chapter's gold counts this hand's from the results' start, but the bank has it only once the panel has
	// slid in.
	SaveData->SpendGold(SaveData->chapterGold - (saved ? 0 : HandGoldTotal));
	SaveData->characterLevel = oldCharacterLevel;
	SaveData->attributePointsToSpend = oldAttributePointsToSpend;
	SaveData->RollbackChapterItemDrops();
	SaveData->chapterSnapshot->ApplyToCurrentState();
	SaveData->handSnapshot->FillFromCurrentState();
	DecideHand();
	Player->WriteProfile(Game->CurrentProfile);
	return 0;
}

// A close counts the hand as not played, as a program killed at the same moment leaves it: its stars go out of the
// record too. Retry keeps them, since the player chose to play again after seeing them.
int TLevelCompleteScreen::UndoOnClose() {
	SaveData->RestoreRecordStars(MessageLevel, MessageHand, recordStarsBefore);
	return MessageHand == 1 ? ResetChapter() : ResetHand();
}

int TLevelCompleteScreen::HoldHandUndecided() {
	plat::WriteStream block("");
	SaveData->ProgressBeforeHand().Save(block);
	blockBeforeHand.assign(block.Bytes().begin(), block.Bytes().end());
	handUndecided = 1;
	return 1;
}

int TLevelCompleteScreen::DecideHand() {
	handUndecided = 0;
	blockBeforeHand.clear();
	return 1;
}

int TLevelCompleteScreen::WriteBlockBeforeHand(plat::WriteStream& stream) const {
	stream.WriteBytes(blockBeforeHand);
	return 0;
}

int TLevelCompleteScreen::RestoreBackupMapNodes() {
	if (!backupMapNodes) return 0;
	SaveData->UpdateFromChapterNodes(*backupMapNodes);
	backupMapNodes->Kill();
	backupMapNodes = nullptr;
	return 1;
}

int TLevelCompleteScreen::TriggerSteamAchievements() {
	if (!SteamAchievements) return 0;
	switch (MessageLevel) {
	case 3:
		return SteamAchievements->SetAchievement("Chapter3", 1, 1, 1);
	case 6:
		return SteamAchievements->SetAchievement("Chapter6", 1, 1, 1);
	case 10:
		return SteamAchievements->SetAchievement("Chapter10", 1, 1, 1);
	default:
		return 0;
	}
}
