// The play screen's side of the turn order. Duels come with the duel driver; until then every hand is played as a
// solitaire hand: the hero always moves, the pre-duel panel offers only Play, and an empty tableau ends the hand.

#include "table/GameScreen.h"

#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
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
	return Player->combatStats;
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
