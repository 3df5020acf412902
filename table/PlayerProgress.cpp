#include "table/Player.h"

#include "campaign/GameState.h"
#include "campaign/ShopScreen.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "duel/ItemDropList.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/LogFile.h"
#include "shell/Profile.h"
#include "shell/Records.h"
#include "shell/SoundBank.h"
#include "table/SaveData.h"
#include "toolkit/MapNodeList.h"

#include <string>

namespace {

// A node map the campaign's rules read; one that is missing would silently unlock nothing, so it is an error.
void LoadRuleMap(TMapNodeList& nodes, const std::string& name) {
	nodes.Init(0, 0);
	nodes.LoadRequired(name);
}

} // namespace

int TPlayer::AddDefaultItemDrops() {
	if (!SaveData || !ItemDropList) return 0;
	int added = 0;
	for (const TItemDropDataPtr& drop : ItemDropList->GetDropList(TItemDropData::TYPE_STORY, 0, 0))
		added += SaveData->AddItems(drop, 0, 0);
	if (added > 0) {
		SaveData->inventory->ClearNewFlags();
		SaveData->shopItemList->ClearNewFlags();
		// The starting items are no news, on their cards or on the shop's tabs.
		if (ShopScreen) ShopScreen->ClearNewFlags();
		SaveData->chapterSnapshot->FillFromCurrentState();
		SaveData->handSnapshot->FillFromCurrentState();
	}
	return added;
}

int TPlayer::Load() {
	PrintDebugLine("Player.Load");
	if (combatStats) combatStats->Kill();
	combatStats = std::make_shared<TCombatStats>();
	combatStats->parentIsPlayer = 1;
	combatStats->maxHealth = SaveData ? SaveData->maxHealth : 0;
	combatStats->defense = 0;
	combatStats->soundAttackLeft = combatStats->soundAttackRight = SoundBank->Find("attack_player");
	combatStats->soundHurt = SoundBank->Find("hurt_player");
	if (SaveData && SaveData->inventory) SaveData->inventory->ApplyInventoryToPlayer();
	return 1;
}

int TPlayer::ReadProfile(const std::shared_ptr<TProfile>& profile, int load) {
	if (!profile) return 0;
	if (load) profile->Load();
	Name = profile->Name;
	// The chapter is taken as stored: one that names no chapter marks a damaged profile, which the map finds out
	// and replaces by its backup before any chapter table is read with it.
	Level = profile->CurrentLevel;
	TotalTimeTaken = profile->TimeTaken;
	// The chapters reached count from none to every chapter; any other stored value is damage, and a new
	// profile's count stands in for it.
	const int locked = profile->LockedLevel;
	Unlocked = locked >= 1 && locked <= TSaveData::MAX_CHAPTERS + 1 ? locked - 1 : 1;
	ClearTipFlags();
	return 1;
}

int TPlayer::WriteProfile(const std::shared_ptr<TProfile>& profile) {
	if (!profile) return 0;
	profile->Name = Name;
	profile->CurrentLevel = Level;
	profile->TimeTaken = TotalTimeTaken;
	profile->LockedLevel = Unlocked + 1;
	profile->Save();
	return 1;
}

int TPlayer::ProfileGameOver(const std::shared_ptr<TProfile>& profile, int save) {
	if (!profile) return 0;
	profile->Score = 0;
	profile->CurrentLevel = 1;
	if (SaveData) SaveData->hand = 0;
	profile->Lives = 3;
	profile->Kills = 0;
	profile->TimeTaken = 0;
	if (save) profile->Save();
	return 1;
}

int TPlayer::UnlockMapNodes() {
	if (!SaveData) return 0;
	ChapterCompletedFlag = CampaignFinishedFlag = 0;
	const int chapter = Level;
	const int hand = SaveData->hand;

	TMapNodeList hands;
	LoadRuleMap(hands, "Chapter" + std::to_string(chapter) + ".txt");
	SaveData->ApplyToSubLevelNodes(chapter, hands);
	NewlyUnlockedNodes = hands.GetUnlockedByIDList(hand);
	hands.MarkNodeAsComplete(hand);
	SaveData->UpdateFromSubLevelNodes(chapter, hands);
	ShowMiniMapFlag = 1;

	if (hand != GetChapterBossHand(chapter)) return 1;
	SaveData->hand = 0;
	ChapterCompletedFlag = 1;
	if (LogFile) LogFile->Log(18, chapter, 0, nullptr, "", -1);
	SaveData->chapterHealth = SaveData->maxHealth;

	TMapNodeList chapters;
	LoadRuleMap(chapters, "Chapters.txt");
	SaveData->ApplyToChapterNodes(chapters);
	const int opened = chapters.MarkNodeAsComplete(chapter);
	SaveData->UpdateFromChapterNodes(chapters);
	if (opened > 0) {
		LevelUpCharacter();
		NewlyUnlockedChapter = chapter + 1 > TSaveData::MAX_CHAPTERS ? 0 : chapter + 1;
		if (NewlyUnlockedChapter != 0) NewlyUnlockedNodes = {TIntObject::Create(1)};
	} else {
		NewlyUnlockedChapter = 0;
	}
	if (chapter == TSaveData::MAX_CHAPTERS) CampaignFinishedFlag = 1;
	ShowMiniMapFlag = 0;
	return 1;
}
