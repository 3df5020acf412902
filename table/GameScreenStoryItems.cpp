// The play screen's side of a revealed story item: what the hero collects when the item has shown itself.

#include "table/GameScreen.h"

#include "effects/CombatTexts.h"
#include "effects/Particle.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/GameText.h"

#include <string>

namespace {

// The item number of the gold prize among the story items.
constexpr int STORY_ITEM_GOLD = 1000;

} // namespace

// Story-item drops of the loot table, the consumables numbered 100 to 209 and the scripted story-item dialogs come
// with the loot table, the item catalogue and the level dialogs; until then only the gold prize pays, and the hand
// goes on at once.
int TGameScreen::ShowStoryItemFoundDialog(const std::shared_ptr<TParticle>& particle) {
	if (!GameScreen) return 0;
	if (GameScreen->IsPlayersTurn() && particle->Data1 == STORY_ITEM_GOLD) {
		const int gold = SaveData ? SaveData->GetGoldBasedOnMode(50) : 50;
		Player->LogGoldCollected(gold, 1);
		CreateTextParticle(particle->x, particle->y, "+" + std::to_string(gold) + " " + GameText->FindString("Gold"));
	}
	GameScreen->StopStoryItemRevealed();
	return 0;
}
