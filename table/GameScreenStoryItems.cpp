// The play screen's side of a revealed story item: what the hero collects when the item has shown itself, and the
// scripted dialog that tells of it.

#include "table/GameScreen.h"

#include "campaign/GameState.h"
#include "campaign/LevelDialogs.h"
#include "devtools/TestRun.h"
#include "duel/ItemDropList.h"
#include "duel/Weapon.h"
#include "effects/CombatTexts.h"
#include "effects/Particle.h"
#include "table/Goal.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"

#include <string>

namespace {

// The item number of the gold prize among the story items, and the range of the story consumables.
constexpr int STORY_ITEM_GOLD = 1000;
constexpr int FIRST_STORY_CONSUMABLE = 100, LAST_STORY_CONSUMABLE = 209;
// The loot table's kind of drop that a story item gives.
constexpr int STORY_ITEM_DROP = 4;

// What the item itself gives: the loot table's story drop of the hand, a story consumable, or the gold prize. True
// when it was a story consumable, now among the hero's items.
bool Collect(const TParticle& particle, int chapter, int hand) {
	const int item = particle.Data1;
	const auto drops = ItemDropList ? ItemDropList->GetDropList(STORY_ITEM_DROP, chapter, hand)
	                                : std::list<TItemDropDataPtr>{};
	if (!drops.empty() && SaveData) {
		SaveData->StartItemDrop();
		SaveData->AddItemsFromDropList(drops);
		return false;
	}
	if (item >= FIRST_STORY_CONSUMABLE && item <= LAST_STORY_CONSUMABLE && SaveData) {
		const auto consumable = SaveData->AddStoryItemConsumable(item);
		if (!consumable) return false;
		CreateTextParticle(particle.x, particle.y, consumable->name);
		return true;
	}
	if (item == STORY_ITEM_GOLD) {
		const int gold = SaveData ? SaveData->GetGoldBasedOnMode(50) : 50;
		Player->LogGoldCollected(gold, 1);
		CreateTextParticle(particle.x, particle.y, "+" + std::to_string(gold) + " " + GameText->FindString("Gold"));
	}
	return false;
}

} // namespace

int TGameScreen::ShowStoryItemFoundDialog(const std::shared_ptr<TParticle>& particle) {
	if (!GameScreen || !particle) return 0;
	auto& screen = *GameScreen;
	const int chapter = Player ? Player->Level : 0;
	const int hand = SaveData ? SaveData->hand : 0;
	const int item = particle->Data1;
	if (!screen.IsPlayersTurn()) return screen.StopStoryItemRevealed();
	const bool consumable = Collect(*particle, chapter, hand);
	const bool testRun = DuelTestRunOn();
	// A duel test run counts the consumables the hero finds in the layout as dealt, before a refresh deals it anew.
	if (testRun && consumable && screen.duelModeRefreshCount == 0) TestRun->DuelTotalPlayerConsumablesCollected++;
	if (testRun || storyItemDialogShown || !LevelDialogs::HasDialog(chapter, hand, LevelDialogInfo::STORY_ITEM_FOUND))
		return screen.StopStoryItemRevealed();
	// From chapter 3 on, the later items of a chapter's collection pass without a word.
	if (chapter > 2 && item > 6) return screen.StopStoryItemRevealed();
	auto dialog = LevelDialogs::GetStoryItemDialog(chapter, hand);
	if (!screen.ReplaceMessage(dialog, "storyitem")) return screen.StopStoryItemRevealed();
	// A collection of several items tells its story once.
	if (const int goal = SaveData ? SaveData->GetStoryItemGoalIndex() : -1; goal >= 0) {
		const auto& storyGoal = ChapterGoals[static_cast<size_t>(goal)];
		if (storyGoal->storyItem == item && storyGoal->target > 1) storyItemDialogShown = 1;
	}
	return 0;
}
