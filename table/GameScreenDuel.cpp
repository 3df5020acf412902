// The play screen's side of the turn order. Duels come with the duel driver; until then every hand is played as a
// solitaire hand: the hero always moves, the pre-duel panel offers only Play, and an empty tableau ends the hand.

#include "table/GameScreen.h"

#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "shell/ResourceLoading.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"
#include "toolkit/Sprite.h"

int TGameScreen::CalcDuelModeBasedOnHand() {
	duelMode = 0;
	PreDuelDialogShowing = 1;
	PreDuelDialogSlidingOff = 0;
	PreduelTipsShown = 0;
	if (DuelButton) {
		DuelButton->SetupCaption(GameText->FindString("Button Play"), nullptr, nullptr, nullptr, FontButtonSmall, nullptr);
		DuelButton->Active = DuelButton->visible = 1;
	}
	return 1;
}

int TGameScreen::HidePreDuelDialog() {
	PreDuelDialogShowing = 0;
	PreDuelDialogSlidingOff = 1;
	if (IntroAnim) {
		IntroAnim->Start();
		IntroAnim->Counter = Game->CalcAnimLength(introAnimPhase2Start);
	}
	Level->cardList->RemoveRandomCards();
	return 1;
}

int TGameScreen::IsPlayersTurn() {
	return duelMode == 0 || duelModePlayersTurn == 1;
}

int TGameScreen::StartDuelModeNextTurn() {
	return 0;
}

int TGameScreen::StartDuelModeRefreshLayout(int) {
	return EndHand();
}

int TGameScreen::EndTurn() {
	return 0;
}

int TGameScreen::DuelModeGetPlayerWon() {
	return 0;
}

std::shared_ptr<TCombatStats> TGameScreen::GetCurrentCombatStats() {
	if (duelModePlayersTurn || !enemy) return Player->combatStats;
	return enemy->combatStats;
}

std::shared_ptr<TCombatStats> TGameScreen::GetNonCurrentCombatStats() {
	if (!duelModePlayersTurn) return Player->combatStats;
	return enemy ? enemy->combatStats : nullptr;
}

float TGameScreen::DuelModeGetPan(int target) {
	const int heroSide = (duelModePlayersTurn != 0) == (target == 0);
	return heroSide ? -0.5f : 0.5f;
}

int TGameScreen::RechargeAbilities() {
	if (!SaveData || !SaveData->inventory) return 0;
	for (const TCollectibleCardPtr& item : *SaveData->inventory) {
		const auto* ability = dynamic_cast<const TAbility*>(item.get());
		if (!ability || ability->AbilityType != TAbility::TYPE_ACTIVE || !item->wearing) continue;
		item->FullyCharge();
		item->ShowFullyChargedEffect();
	}
	return 0;
}

// The attack animation comes with the duel driver; until then an attack starts nothing on the screen.
int TGameScreen::StartDuelModeAttack() {
	return 0;
}

int TGameScreen::CharacterIsDead() {
	const int heroDead = Player && Player->combatStats && Player->combatStats->health <= 0;
	const int enemyDead = enemy && enemy->combatStats && enemy->combatStats->health <= 0;
	return heroDead || enemyDead ? 1 : 0;
}

// The death skull comes with the duel's effects.
int TGameScreen::DuelModeShowDeathSkullParticle() {
	return 0;
}

int TGameScreen::AttackOrHurtAnimRunning() const {
	return (duelModeAttackAnim && duelModeAttackAnim->Active) || (duelModeHurtAnim && duelModeHurtAnim->Active) ? 1 : 0;
}

int TGameScreen::LoadGoSprite() {
	Go = TSprite::Create(ImageBank->Find(duelMode ? "Fight" : "Play", 0), 0, 0);
	Go->Centre();
	Go->y -= 100;
	return 1;
}
