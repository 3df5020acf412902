// The shop's life: opening on the right tab with the right stock, switching tabs, and leaving with everything
// written to the profile.

#include "campaign/ShopScreen.h"

#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "shell/Game.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"

namespace {

constexpr int FIRST_ABILITIES_CHAPTER = 8, SECOND_ABILITIES_CHAPTER = 10;

} // namespace

int TShopScreen::Load() {
	name = "shop";
	if (Game) Game->FadeMusic = 0;
	// Between the hands of a chapter, or when equipping before a duel, the shop lets the hero wear items but sells
	// nothing.
	shopClosed = (GameScreen && Destination == GameScreen) || (SaveData && SaveData->hand > 0) ? 1 : 0;
	mode = lastInventoryMode = MODE_WEAPONS;
	SetInitialMode();
	if (!SaveData || !SaveData->inventory) return 1;
	newLevelUp = SaveData->attributePointsToSpend > 0 ? 1 : 0;
	for (const CardPtr& card : *SaveData->inventory) {
		card->Draggable = 1;
		card->parentIsPlayer = 1;
	}
	if (Player && Player->combatStats) {
		Player->combatStats->ChargeAllWeaponsFully();
		Player->combatStats->CalcDefense();
	}
	if (Player) Player->CalcComboMin();
	if (showShopMessage) SpawnShopItems();
	SaveData->ApplyToSkillNodes();
	LoadMode(1);
	return 1;
}

int TShopScreen::SetEscDestination() {
	if (Game) Game->DestinationTScreen = Destination;
	return 0;
}

int TShopScreen::SetInitialMode() {
	const int chapter = Player ? Player->Level : 1;
	if (!showShopMessage) {
		if (GameScreen && Destination == GameScreen && !GameScreen->duelMode) mode = MODE_ABILITIES;
	} else if (chapter == FIRST_ABILITIES_CHAPTER || chapter == SECOND_ABILITIES_CHAPTER) {
		mode = MODE_ABILITIES;
	}
	return 0;
}

int TShopScreen::SelectTab(int newMode) {
	// No outfit exists, so the outfit mode has no tab.
	if (newMode == mode || newMode == MODE_OUTFIT || newMode < MODE_CHARACTER_SHEET || newMode > MODE_ABILITIES)
		return 0;
	mode = newMode;
	LoadMode(1);
	return 1;
}

int TShopScreen::CloseNow() {
	ClearNewFlags();
	showShopMessage = 0;
	SaveProgress();
	if (Game) Game->DestinationTScreen = Destination;
	return 1;
}

int TShopScreen::SelectInventoryTab() {
	return SelectTab(lastInventoryMode);
}
