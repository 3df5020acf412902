// The hand's scripted messages: the character and pre-hand messages of the level-dialog table as the intro ends,
// the question before a duel fought with the wrong defence, the question before End Turn wastes an open hit, the
// goals dialog's closing, and the duel's combo bonus.

#include "table/GameScreen.h"

#include "campaign/DialogGoals.h"
#include "campaign/LevelDialogs.h"
#include "campaign/ShopScreen.h"
#include "devtools/TestRun.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "effects/RecipeBlocks.h"
#include "shell/Game.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Button.h"

namespace {

int Chapter() {
	return Player ? Player->Level : 0;
}

int Hand() {
	return SaveData ? SaveData->hand : 0;
}

// A charged weapon whose blow the enemy's defence cannot stop.
bool OpenHit(const TCombatStats& hero, const TCombatStats& foe) {
	const bool noPhysical = foe.GetPhysicalDefense() == 0;
	const bool noMagic = foe.GetMagicDefense() == 0;
	const auto& melee = hero.weapons[TWeapon::SUIT_MELEE];
	if (melee && melee->IsCharged() && noPhysical) return true;
	const auto& magic = hero.weapons[TWeapon::SUIT_MAGIC_ATTACK];
	if (!magic || !magic->IsCharged()) return false;
	switch (magic->damageType) {
	case 0: return noPhysical;
	case 1: return noMagic;
	case 2: return noPhysical && noMagic;
	default: return false;
	}
}

} // namespace

int TGameScreen::ShowStartMessage() {
	if (ShownStartMessage || DuelTestRunOn() || !ReplaceMessage(LevelDialogs::GetPreLevelDialog(Chapter(), Hand()), "prelevel")) return 0;
	ShownStartMessage = 1;
	return 1;
}

int TGameScreen::ShowCharacterMessageDialog() {
	if (ShownCharacterMessage || DuelTestRunOn()) return 0;
	if (ShopScreen && Game->LastTScreen == std::static_pointer_cast<TScreen>(ShopScreen)) return 0;
	if (!ReplaceMessage(LevelDialogs::GetCharacterMessageDialog(Chapter(), Hand()), "charactermessage")) return 0;
	ShownCharacterMessage = 1;
	return 1;
}

// No chapter has goals, so the goals dialog only opens when a goal is reached during a hand.
int TGameScreen::ShowGoalsDialog() {
	return 0;
}

int TGameScreen::ManageGoalsDialog() {
	if (!GoalsDialog) return 0;
	if (GoalsDialog->Manage() == 0) return 1;
	GoalsDialog->Kill();
	GoalsDialog = nullptr;
	QuietMenu();
	if (!ShownCharacterMessage) ShowCharacterMessageDialog();
	if (!ShownCharacterMessage && !ShownStartMessage && !PreDuelDialogShowing) ShowStartMessage();
	return 1;
}

int TGameScreen::ShowWrongDefenseMessage() {
	if (LevelDialogs::HasDialog(Chapter(), Hand(), LevelDialogInfo::PRE_LEVEL)) return 0;
	if (ShownWrongDefenseMessage || !Player || Player->HasCorrectDefense()) return 0;
	ShowQuestion("Wrong Defense Header", "Wrong Defense Body", "wrongdefense");
	ShownWrongDefenseMessage = 1;
	return 1;
}

int TGameScreen::EndTurnClicked() {
	const auto hero = Player ? Player->combatStats : nullptr;
	const auto foe = enemy ? enemy->combatStats : nullptr;
	if (duelMode && hero && foe && OpenHit(*hero, *foe)) {
		ShowQuestion("End Turn Header", "End Turn Body", "endturn");
		return 1;
	}
	return EndTurn();
}

int TGameScreen::StartComboEffects() {
	const auto mover = GetCurrentCombatStats();
	if (!mover) return 0;
	CreateColourRingBurst(static_cast<int>(mover->x) + 200, static_cast<int>(mover->y) + 450, 2);
	mover->ChargeMeleeWeaponsFully();
	return 1;
}
