// The duel's animations on the play screen: the attack that slides both cards together and lands the hit, the hurt
// of bleeding and poison, the counter-attack, the death skull, and the re-deal of an emptied table; and the duel's
// share of the play screen's tick.

#include "table/GameScreen.h"

#include "devtools/TestRun.h"
#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "effects/CombatTexts.h"
#include "effects/DuelStateEffects.h"
#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"

namespace {

// Plays a duel turn as timed animations that pass control from one to the next.
// StartDuelModeAttack builds a three-phase attack, ManageDuelModeAnim ticks it and lands the blow,
// and StopDuelModeAttackAnim releases the weapon and ends the turn. Bleeding and poison use a
// separate hurt animation, whose end resumes the turn's later steps. The methods share
// duelModePlayersTurn and the current weapon, which must be right before an attack starts. A
// counter-attack flips that turn flag and runs through the same attack path.
constexpr int SLIDE_MS = 250, STRIKE_MS = 750, HURT_MS = 500, REFRESH_MS = 200;
constexpr int REFRESH_INTRO_MS = 2000;

bool Running(const std::shared_ptr<TAnimation>& anim) {
	return anim && anim->Active;
}

// A missing side or one without combat stats counts as standing. ManageDuel asks this so that no
// fresh table is dealt once either side has run out of health.
int SideFallen() {
	const auto fallen = [](const std::shared_ptr<TCombatStats>& side) { return side && side->health <= 0; };
	return (Player && fallen(Player->combatStats)) || (GameScreen->enemy && fallen(GameScreen->enemy->combatStats));
}

// Fast test runs give the animations made here a length of 0, except the re-deal's intro.
int FastRun() {
	return TestRun && TestRun->testRunDuelFast == 1;
}

// The hero's counter-attack chance grows with the skill tree's counter-attack skills.
int CounterAttackPercent() {
	return SaveData ? SaveData->GetPercentCounterAttack() : 0;
}

void PlayAt(const std::shared_ptr<TGameSound>& sound, float pan) {
	if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, pan);
}

} // namespace

int TGameScreen::StartDuelModeAttack() {
	const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats();
	const std::shared_ptr<TWeapon> weapon = mover ? mover->currentWeapon : nullptr;
	const int fast = FastRun();
	// The weapon's delay is added to its hurt length, so a late blow still has its full time to
	// show: a length of 600 with a delay of 200 gives 800 ms. Without a weapon or a length, 750 ms
	// is used.
	const int strike = weapon && weapon->hurtLength > 0 ? weapon->hurtLength + weapon->GetHurtDelay() : STRIKE_MS;
	// Phase 0 brings the cards together, phase 1 is the strike and phase 2 parts them again.
	// ManageDuelModeAnim and DuelModeGetSlideOnRatio rely on these numbers.
	duelModeAttackAnim = TAnimation::Create(fast ? 0 : SLIDE_MS, 0, 0, 0, 0);
	duelModeAttackAnim->AddPhase(fast ? 0 : strike);
	duelModeAttackAnim->AddPhase(fast ? 0 : SLIDE_MS);
	if (enemy && enemy->combatStats) enemy->combatStats->InfoPanelHide();
	duelModeAttackAnim->Start();
	PlayNamedSound("DuelModeCardSlide", 1.0f, DuelModeGetPan(0));
	if (mover) mover->PlayAttackSound();
	if (weapon) weapon->PlayUseSound();
	if (weapon && !weapon->IsPotion() &&
	    (weapon->suit == TWeapon::SUIT_MELEE || weapon->suit == TWeapon::SUIT_MAGIC_ATTACK)) {
		// ManageDuelModeCounterAttack needs this flag, so potions and defensive magic can't
		// provoke a counter-attack.
		duelModeCharacterAttacked = 1;
		if (!duelModePlayersTurn) AttacksSinceCounterAttack++;
	}
	return 1;
}

int TGameScreen::ManageDuelModeAnim() {
	if (duelModeAttackAnim) {
		// Kept from before the tick, so that the work of entering a phase is done once, on the
		// tick where the number changes.
		const int phase = duelModeAttackAnim->CurrentPhase;
		duelModeAttackAnim->Manage();
		const std::shared_ptr<TCombatStats> attacker = GetCurrentCombatStats();
		const std::shared_ptr<TCombatStats> target = GetNonCurrentCombatStats();
		if (!duelModeAttackAnim->Active) {
			// The cards are put exactly back in place before the turn ends, because both the
			// offsets and the two sides depend on whose turn it is. A fallen side keeps its pose.
			DuelModeSetSlideOnOffset(0);
			for (const auto& side : {attacker, target})
				if (side && side->health > 0) side->ResetToCombatStance();
			return StopDuelModeAttackAnim();
		}
		if (duelModeAttackAnim->CurrentPhase != phase && duelModeAttackAnim->CurrentPhase == 1) {
			// Cleared before the blow is applied, so a sound or delay left from an earlier attack
			// can't carry over into this one.
			duelModeHurtSound = duelModeDeflectSound = nullptr;
			duelModeHurtSoundCounter = duelModeHurtDelayCounter = 0;
			DuelModeSetSlideOnOffset(1);
			const std::shared_ptr<TWeapon> weapon = attacker ? attacker->currentWeapon : nullptr;
			if (weapon && weapon->IsPotion()) {
				attacker->SetPotionMode();
				attacker->ApplyPotion();
			} else if (attacker) {
				attacker->SetAttackMode();
				// Defensive magic shows the attack pose but never hurts the target.
				if (weapon && weapon->suit != TWeapon::SUIT_MAGIC_DEFENSE && target) {
					if (weapon->GetHurtDelay() == 0) {
						target->SetHurtMode(0);
						target->ApplyAttack();
					} else {
						// The blow is held back here and lands in the countdown below, which
						// lowers this value by LogicDelta each tick.
						duelModeHurtDelayCounter = Game->CalcAnimLength(weapon->GetHurtDelay());
					}
				}
			}
		} else if (duelModeAttackAnim->CurrentPhase != phase && duelModeAttackAnim->CurrentPhase == 2) {
			for (const auto& side : {attacker, target})
				if (side && side->currentMode == TCombatStats::MODE_HURT && side->health > 0) side->ResetToCombatStance();
			if (attacker) attacker->CheckInstantRecharge();
		} else {
			DuelModeSetSlideOnOffset(DuelModeGetSlideOnRatio());
			// The hurt sound's counter stands still while the blow is pending, so its 100 ms wait
			// starts only after a delayed blow has landed.
			if (duelModeHurtDelayCounter > 0) {
				duelModeHurtDelayCounter -= LogicDelta;
				if (duelModeHurtDelayCounter <= 0) {
					duelModeHurtDelayCounter = 0;
					if (target) {
						target->SetHurtMode(0);
						target->ApplyAttack();
					}
					// The accent lands with the delayed blow itself, so it must not fade in.
					const std::shared_ptr<TWeapon> weapon = attacker ? attacker->currentWeapon : nullptr;
					if (duelModePlayersTurn && weapon && weapon->criticalDelay == 0 && attacker)
						attacker->PlayCriticalSound(1);
					if (duelModeDeflectSound) PlayAt(duelModeDeflectSound, DuelModeGetPan(1));
				}
			} else {
				duelModeHurtSoundCounter += LogicDelta;
				if (duelModeHurtSound && duelModeHurtSoundCounter >= Game->CalcAnimLength(100)) {
					PlayAt(duelModeHurtSound, duelModeHurtSound->name == "HURT_PLAYER" ? -0.5f : 0.5f);
					// Dropped once played, or it would start again on every following tick.
					duelModeHurtSound = nullptr;
				}
			}
		}
		return 1;
	}
	// Reached only when no attack animation is left, so a hurt waits for the attack to finish.
	if (duelModeHurtAnim) {
		duelModeHurtAnim->Manage();
		if (!duelModeHurtAnim->Active) {
			// Dropped before its end runs on: that end may pass the turn to a stunned side whose own bleeding or
			// poison starts the next hurt, which must play out in turn.
			duelModeHurtAnim = nullptr;
			StopDuelModeHurtAnim();
		}
	}
	return 1;
}

int TGameScreen::StopDuelModeAttackAnim() {
	const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats();
	if (mover && mover->currentWeapon) {
		if (mover->currentWeapon->consumable) mover->currentWeapon->Kill();
		// Let go before EndTurn, while the mover is still the side that made this attack.
		mover->currentWeapon = nullptr;
	}
	EndTurn();
	// While a counter-attack is on, this field holds the animation that StartDuelModeAttack made
	// for it, and clearing it would cancel the counter-attack.
	if (!duelModeCounterAttack) duelModeAttackAnim = nullptr;
	// With a hurt animation pending, the skull is left to StopDuelModeHurtAnim.
	if (!duelModeHurtAnim) DuelModeShowDeathSkullParticle();
	return 1;
}

// Gives 0 for cards at rest and 1 for cards together. The sine ratio falls from 1 to 0 within a
// phase, so sliding in uses its complement and sliding back uses it as it is.
float TGameScreen::DuelModeGetSlideOnRatio() {
	if (!duelModeAttackAnim) return 0;
	switch (duelModeAttackAnim->CurrentPhase) {
	case 0:
		return 1.0f - duelModeAttackAnim->GetRatioSine();
	case 1:
		return 1.0f;
	default:
		return duelModeAttackAnim->GetRatioSine();
	}
}

int TGameScreen::DuelModeSetSlideOnOffset(float ratio) {
	const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats();
	const std::shared_ptr<TWeapon> weapon = mover ? mover->currentWeapon : nullptr;
	// Each card covers half the gap. With a gap of 40, a melee strike moves the hero by 540 and
	// the enemy by -540; a ranged weapon makes that 415, and a potion moves its user alone by 390.
	float distance = 560.0f - (mover ? mover->GetMeleeCardGap() / 2.0f : 0.0f);
	if (weapon && weapon->ranged) distance -= 125;
	const int selfOnly = weapon && (weapon->IsPotion() || weapon->suit == TWeapon::SUIT_MAGIC_DEFENSE);
	if (selfOnly) distance -= 150;
	const float offset = ratio * distance;
	// In a strike both cards move; with a potion, defensive magic or no weapon only the side whose
	// turn it is does.
	const int strikes = weapon && !selfOnly;
	const float heroOffset = duelModePlayersTurn || strikes ? offset : 0.0f;
	const float enemyOffset = !duelModePlayersTurn || strikes ? -offset : 0.0f;
	if (Player && Player->combatStats) Player->combatStats->SetOffsetCoords(heroOffset, 0);
	if (Player) Player->offx = heroOffset;
	if (enemy && enemy->combatStats) enemy->combatStats->SetOffsetCoords(enemyOffset, 0);
	if (enemy) enemy->offx = enemyOffset;
	return 1;
}

float TGameScreen::DuelModeGetHurtRatio() {
	return duelModeHurtAnim ? duelModeHurtAnim->GetRatioSine() : 0.0f;
}

int TGameScreen::ManageDuelModeCounterAttack() {
	if (duelModePlayersTurn || !duelModeCharacterAttacked || !Player || !Player->combatStats) return 0;
	TCombatStats& hero = *Player->combatStats;
	// Health must be above half: 50 of 100 fails and 51 passes. The test of maxHealth comes first
	// to keep the division from a zero.
	if (hero.stunned > 0 || hero.maxHealth <= 0 || static_cast<float>(hero.health) / hero.maxHealth <= 0.5f) return 0;
	std::shared_ptr<TWeapon> weapon;
	for (const std::shared_ptr<TWeapon>& candidate : hero.weapons)
		if (candidate && candidate->suit == TWeapon::SUIT_MELEE && candidate->temporaryDisarm <= 0) {
			weapon = candidate;
			break;
		}
	const int chance = CounterAttackPercent();
	// With a chance of 25, rolls up to 25 start the counter-attack and higher ones are refused.
	if (!weapon || chance <= 0 || RandomInt(1, 100) > chance) return 0;
	StartDuelModeCounterAttack(weapon);
	CreateCombatTextParticle(static_cast<int>(hero.x + 200), static_cast<int>(hero.y + 304),
	                         GameText ? GameText->FindString("counter") : "counter", TColor::Create(250, 250, 250), 0,
	                         0);
	return 1;
}

int TGameScreen::StartDuelModeCounterAttack(const std::shared_ptr<TWeapon>& weapon) {
	duelModeCounterAttack = 1;
	// The turn and the weapon must be set before StartDuelModeAttack, which reads the attacker and
	// its weapon from them.
	duelModePlayersTurn = duelModePlayersTurn ? 0 : 1;
	if (Player && Player->combatStats) Player->combatStats->currentWeapon = weapon;
	StartDuelModeAttack();
	AttacksSinceCounterAttack = 0;
	if (Player) Player->ClearCombo();
	return 1;
}

int TGameScreen::StopDuelModeCounterAttack() {
	duelModeCounterAttack = 0;
	// This toggles rather than sets, so it must run exactly once for each
	// StartDuelModeCounterAttack or the turn goes to the wrong side.
	duelModePlayersTurn = duelModePlayersTurn ? 0 : 1;
	return 1;
}

// Bleeding and poison are summed into one hit: 3 and 2 cost 5 health, with one number and one hurt
// animation. Returns 1 only when that animation has started; a hasted side takes nothing.
int TGameScreen::ManageDuelModeStatusEffect() {
	const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats();
	if (!mover || mover->IsHastedNow()) return 0;
	int damage = 0;
	if (mover->bleeding > 0) damage += mover->bleedingDamage;
	if (mover->poisoned > 0) damage += mover->poisonedDamage;
	if (damage <= 0) return 0;
	PlayNamedSound("Bleed", 1.0f, DuelModeGetPan(0));
	mover->ApplyDamage(damage);
	CreateDamageNumberParticle(static_cast<int>(mover->x + 93 + mover->xOff + static_cast<float>(mover->hurtOffsetX)),
	                           static_cast<int>(mover->y + 230 + mover->yOff), damage, 1.0f, 0, 0);
	StartDuelModeHurtAnim();
	return 1;
}

int TGameScreen::StartDuelModeHurtAnim() {
	duelModeHurtAnim = TAnimation::Create(FastRun() ? 0 : HURT_MS, 0, 0, 0, 0);
	duelModeHurtAnim->Start();
	if (const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats()) {
		mover->PlayHurtSound();
		mover->SetHurtMode(0);
	}
	return 1;
}

int TGameScreen::StopDuelModeHurtAnim() {
	// A death ends the duel here instead of going on with the turn.
	if (Player && Player->combatStats && enemy && enemy->combatStats &&
	    (Player->combatStats->health <= 0 || enemy->combatStats->health <= 0)) {
		DuelModeShowDeathSkullParticle();
		CharacterIsDead();
		return 1;
	}
	if (const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats()) mover->ResetToCombatStance();
	if (duelModeStunned) {
		// Cleared before the turn moves on, since the next side's own hurt may end in this same
		// method.
		duelModeStunned = 0;
		DuelModeFinishStun();
		return EndTurnPart3();
	}
	return EndTurnPart2();
}

int TGameScreen::DuelModeShowDeathSkullParticle() {
	const auto fall = [](TCombatStats& side, int quiet) {
		// An existing skull blocks a second one, so the ends of both the attack and the hurt may
		// call this.
		if (side.health >= 1 || side.deathSkull) return;
		side.deathSkull = CreateDeathSkullEffect(static_cast<int>(side.x + 200), static_cast<int>(side.y + 304), quiet);
		if (!quiet) PlayNamedSound("death", 1.0f, side.parentIsPlayer ? -0.5f : 0.5f);
	};
	if (Player && Player->combatStats) fall(*Player->combatStats, Player->IsTrainingInDayClothes());
	if (enemy && enemy->combatStats) fall(*enemy->combatStats, enemy->deathAnim == 0);
	return 1;
}

int TGameScreen::StartDuelModeRefreshLayout(int dueToEndTurn) {
	if (!duelMode) return EndHand();
	duelModeRefreshCount++;
	if (duelModeRefreshDueToRefreshButton) duelModeRefreshCountDueToButton++;
	duelModeRefreshingLayout = 1;
	duelModeRefreshDueToEndTurn = dueToEndTurn;
	introAnimLength = REFRESH_INTRO_MS;
	// The intro counts down, and ManageIntroAnim stops a re-deal's intro at this mark: from 2000
	// to 1600, so only 400 ms of it are played.
	introAnimPhase2Start = REFRESH_INTRO_MS - 400;
	// A running intro also keeps Logic from ticking the duel, so no side acts during the re-deal.
	IntroAnim = TAnimation::Create(introAnimLength, 0, 0, 0, 0);
	IntroAnim->Start();
	ClearGlows();
	Level->cardList->RevealOff();
	RefreshAnim = TAnimation::Create(FastRun() ? 0 : REFRESH_MS, 0, 0, 0, 0);
	RefreshAnim->Start();
	PlayNamedSound("slideout", 1.0f, 0.0f);
	if (enemy && enemy->combatStats) enemy->combatStats->InfoPanelHide();
	if (Game && Game->FixedRateLogic) Game->FixedRateLogic->Init();
	return 1;
}

// Called by ManageIntroAnim once RefreshAnim has run out, so the old cards are gone before the new
// layout replaces them.
int TGameScreen::DuelModeRefreshLayout() {
	// Only a re-deal that belongs to a turn change breaks the combo: a free Refresh keeps the turn and the combo with it.
	if (duelModeRefreshDueToEndTurn && Player) {
		Player->ClearCombo();
		ResetComboPanel();
	}
	Level->GenerateSafeLayout(1);
	if (CardsAppearAnim) CardsAppearAnim->Start();
	Level->cardList->FlyOnCards();
	if (Game && Game->FixedRateLogic) Game->FixedRateLogic->Init();
	return 1;
}

int TGameScreen::ManageDuel() {
	if (!duelMode) return 0;
	const bool outro = Running(OutroAnim);
	if (enemy && enemy->ai) {
		enemy->ai->ManageArrowCounter();
		// The enemy acts only on its own turn with nothing else playing. The re-deal test below
		// asks about animations again, because this call may have started one.
		if (!IsPlayersTurn() && !AttackOrHurtAnimRunning() && !outro && !duelModeRefreshingLayout) enemy->Logic();
	}
	// A duel's emptied table is dealt afresh; the turn goes on.
	if (!duelModeRefreshingLayout && !AttackOrHurtAnimRunning() && !outro && !PreDuelDialogShowing &&
	    Level->cardList->CountTableau() == 0 && Level->cardList->CountMoving(0, 0) == 0 && !SideFallen())
		StartDuelModeRefreshLayout(0);
	return 1;
}
