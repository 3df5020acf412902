// TCard's pickups: the special cards that a click takes off the table without a flight to the foundation (keys,
// locks, event cards, skulls, shields, recharge cards) and the reveal of an uncovered story item.

#include "table/Card.h"

#include "duel/CombatStats.h"
#include "effects/CardEffects.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"
#include "toolkit/Animation.h"

namespace {

bool HeroMoves() {
	return !GameScreen || GameScreen->IsPlayersTurn();
}

// The side whose turn it is takes a skull's or shield's multiplied value: a skull hurts the other side, a shield
// raises both of the mover's shields.
std::shared_ptr<TCombatStats> PickupMover() {
	if (!GameScreen || !GameScreen->duelMode) return nullptr;
	return GameScreen->GetCurrentCombatStats();
}

// Taking a card off the table is the player acting: the closable tips and the arrows go.
void FadeTipsAfterPickup() {
	if (Tutorial) Tutorial->FadeTips(0);
}

bool HandEnding() {
	return GameScreen && GameScreen->OutroAnim && GameScreen->OutroAnim->Active;
}

// Undo cannot step back over a pickup; a landing still under way must not enable it again either.
void ClearUndoForPickup() {
	auto& list = *Level->cardList;
	list.ClearUndoVariables();
	if (GameScreen) {
		GameScreen->SetUndoButtonState(0);
		GameScreen->glowUndo = 0;
	}
	if (list.CountMoving(0, 0) > 0) list.lastMoveBlocksUndo = 1;
}

} // namespace

int TCard::PickupPrologue() {
	ClearUndoForPickup();
	AwardGoldCoin();
	ClearLocation();
	inPlay = 0;
	mouseOverCard = 0;
	mouseOverGlow = 0;
	Level->cardList->MoveCardToTop(Self());
	return 1;
}

int TCard::StartPickupKey() {
	const int variant = specialSubType;
	auto& list = *Level->cardList;
	const bool wasted = list.CountLocks(0, nullptr, variant) == 0;
	if (wasted && GameScreen)
		CreateKeyTossEffect(ImageBank->Find(GameScreen->GetCursorName(variant), 0), static_cast<int>(x),
		                    static_cast<int>(y));
	if (!wasted) {
		if (list.CountLocks(1, nullptr, variant) == 0) {
			InvalidClick();
			return 0;
		}
		if (GameScreen) {
			if (HeroMoves()) {
				GameScreen->SetPointerImage(ImageBank->Find(GameScreen->GetCursorName(variant), 0), nullptr, 0, 0);
				GameScreen->SetPointerSubType(variant);
				GameScreen->PointerIsKey = 1;
			} else {
				GameScreen->PointerSubType = variant;
			}
		}
	}
	PickupPrologue();
	CreateKeyPickupEffect(static_cast<int>(x), static_cast<int>(y), Rotation, wasted ? 0 : 1);
	list.remove(Self());
	if (wasted) {
		PlayNamedSound("keywasted");
		Level->CheckLevelEnd();
	} else {
		PlayNamedSound(variant == 0 || variant == 3 ? "key" : "pickup");
	}
	FadeTipsAfterPickup();
	return 1;
}

int TCard::StartUnlockLock() {
	auto self = Self();
	auto& list = *Level->cardList;
	ClearLocation();
	inPlay = 0;
	list.MoveCardToTop(self);
	if (GameScreen) {
		if (HeroMoves()) {
			if (GameScreen->PointerIsKey) {
				GameScreen->RestorePointer();
				GameScreen->PointerIsKey = 0;
			} else if (list.FoundationIsJoker()) {
				// A lock opened with a joker on the foundation takes the joker with it.
				CreateCardDropOffEffect(Level->topFoundationCard, 1);
				list.remove(Level->topFoundationCard);
				Level->topFoundationCard = list.GetTopFoundationCard();
			}
		} else {
			GameScreen->PointerSubType = 0;
		}
	}
	if (specialSubType == 2) list.DropCardsOffInRow(x, y, GUNPOWDER_BARREL_RADIUS, 0, nullptr);
	CreateUnlockLockEffect(static_cast<int>(x), static_cast<int>(y), Rotation, specialSubType);
	list.remove(self);
	if (GameScreen) {
		GameScreen->SetUndoButtonState(0);
		GameScreen->glowUndo = 0;
	}
	list.ClearUndoVariables();
	if (list.CountMoving(0, 0) > 0) list.lastMoveBlocksUndo = 1;
	static const char* const sounds[] = {"lock", "lock_darkcard", "lock_dragon"};
	PlayNamedSound(specialSubType >= 0 && specialSubType <= 2 ? sounds[specialSubType] : "lock");
	// Even as the last card of the tableau the lock does not end the hand here: the next landing or End Hand does.
	return 1;
}

int TCard::StartPickupEventCard() {
	AwardGoldCoin();
	ClearLocation();
	inPlay = 0;
	mouseOverCard = 0;
	mouseOverGlow = 0;
	auto self = Self();
	Level->cardList->MoveCardToTop(self);
	Level->cardList->remove(self);
	// As after every pickup, a play still in flight must not land with its undo on: the cards this pickup freed
	// have taken that play's place in the undo memory.
	ClearUndoForPickup();
	FadeTipsAfterPickup();
	// As with a lock, the last event card of the tableau leaves the hand to the next landing or End Hand.
	return 1;
}

int TCard::StartPickupSkull() {
	PickupPrologue();
	CreateSkullPickupEffect(Self(), static_cast<int>(x), static_cast<int>(y), Rotation, 1);
	const int amount = GetMultiplierValue();
	Level->cardList->remove(Self());
	PlayNamedSound("bleed");
	if (const std::shared_ptr<TCombatStats> mover = PickupMover()) mover->ApplySkullDamage(amount);
	// A skull that felled a side has ended the hand; its emptied table must not start a re-deal as well.
	if (!HandEnding()) Level->CheckLevelEnd();
	FadeTipsAfterPickup();
	return 1;
}

int TCard::StartPickupShield() {
	PickupPrologue();
	CreateShieldPickupEffect(Self(), static_cast<int>(x), static_cast<int>(y), Rotation, 1);
	const int amount = GetMultiplierValue();
	Level->cardList->remove(Self());
	PlayNamedSound("deflect");
	if (const std::shared_ptr<TCombatStats> mover = PickupMover()) mover->ApplyShieldBoost(amount, amount);
	Level->CheckLevelEnd();
	FadeTipsAfterPickup();
	return 1;
}

int TCard::StartPickupRecharge() {
	PickupPrologue();
	auto self = Self();
	if (GameScreen && GameScreen->RechargeRandomAbility()) {
		CreateRechargePickupEffect(static_cast<int>(x), static_cast<int>(y), Rotation, 1);
	} else {
		CreateCardDropOffEffect(self, 0);
		SoundTriggers->TriggerCardDropOff = 1;
	}
	Level->cardList->remove(self);
	Level->CheckLevelEnd();
	FadeTipsAfterPickup();
	return 1;
}

int TCard::StartStoryItemRevealed() {
	auto self = Self();
	auto& list = *Level->cardList;
	list.remove(self);
	list.UnblockCards(self);
	if (GameScreen) {
		GameScreen->SetUndoButtonState(0);
		GameScreen->glowUndo = 0;
		GameScreen->BlockInput = 1;
		GameScreen->storyItemAnimInProgress = 1;
	}
	list.ClearUndoVariables();
	PlayNamedSound("crate");
	if (HeroMoves()) {
		if (SaveData) ++SaveData->chapterStoryItemFound;
		Player->storyItemFound = 1;
	}
	// The item grows out of its card and flies to the middle of the screen; its dialog opens when it has shown
	// itself. Without its picture there is nothing to show, and the item counts as collected at once.
	if (largeStoryImage) {
		CreateCardRevealEffect(static_cast<int>(x), static_cast<int>(y), Rotation, value, largeStoryImage, 1);
	} else if (GameScreen) {
		GameScreen->StopStoryItemRevealed();
	}
	return 1;
}
