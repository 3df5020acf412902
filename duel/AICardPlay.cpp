// The card-playing half of the computer player: it plays the solitaire side of a duel turn as a person would,
// special cards first, then a chain of tableau cards, keys into their locks, waits for flips and re-deals, fan
// wildcards to keep a combo going, and last the planned weapon or End Turn. Every move is the card operation a click
// would make, after the pointing hand has glided to the card. Enemies never play cards; the duel test runs put one
// of these on the hero's side.

#include "duel/AI.h"

#include "devtools/TestRun.h"
#include "duel/CombatStats.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"

#include <cmath>
#include <vector>

namespace {

constexpr int AnyLockKeyVariant = 2, WideLockVariant = 6;
// The hero presses the refresh button only on a thin table: fewer tableau and playable cards than these.
constexpr int RefreshTableauBelow = 20, RefreshPlayableBelow = 5;

// A key opens locks of its own variant, and key variant 2 also opens lock variant 6. The exception
// runs one way, so the arguments can't be swapped: key 2 on lock 6 gives 1, key 6 on lock 2 gives
// 0.
int KeyOpens(int keyVariant, int lockVariant) {
	return keyVariant == lockVariant || (keyVariant == AnyLockKeyVariant && lockVariant == WideLockVariant);
}

// A target of 0 accepts every card. The exception belongs to the target alone: a value of 0 on a
// target of 5 still has to satisfy ValuesAreAdjacent.
int Fits(int value, int target) {
	return target == 0 || ValuesAreAdjacent(value, target);
}

int FastRun() {
	return TestRun && TestRun->testRunDuelFast == 1;
}

std::string Whole(float v) {
	return std::to_string(RoundToInt(v));
}

} // namespace

// Rebuilds the lists from the table as it stands now. The choosers read these copies, not the
// table, so PlanAction must call this before any of them; a list kept from an earlier action could
// still hold cards that have since left.
int TAI::PrepareAction() {
	if (!Level || !Level->cardList) return 0;
	TCardList& cards = *Level->cardList;
	cards.CalcListPositions();
	suitLockList = cards.GetRegalList();
	tableauList = std::make_shared<TCardList>();
	playableList = std::make_shared<TCardList>();
	stockList = std::make_shared<TCardList>();
	for (const TCardPtr& card : cards) {
		if (card->tableau) {
			tableauList->push_back(card);
			if (card->inPlay) playableList->push_back(card);
		}
		if (card->stock) stockList->push_back(card);
	}
	lockList = cards.GetLockList();
	// The count is given tableauList, so the loop above has to fill it first.
	playableLocks = cards.CountUnblockedLocks(*lockList, tableauList.get());
	Say("PLAYABLE LOCKS=" + std::to_string(playableLocks));
	return 0;
}

// The order of the steps is their priority. A chooser that returns 1 has already set its action,
// and returning at once keeps a later step from overwriting it. The turn is given up only when
// nothing was started, no card is flipping and no re-deal is awaited.
int TAI::PlanAction() {
	if (!playCards) return EndTurn();
	Say("//////////////////////////");
	Say(EnemySide() ? "*ENEMY* ACTION PREP" : "*PLAYER* ACTION PREP");
	if (!Level || !Level->cardList) return EndTurnOrDelay();
	PrepareAction();
	if (RemoveSpecialCard()) return 0;
	if (RemovePlayableCard()) return 0;
	if (Level->cardList->CountFlipping() > 0) return WaitForFlip();
	if (tableauList->empty()) {
		WaitForRefresh();
	} else if (USE_REFRESH_BUTTON && !EnemySide() && Player && GameScreen) {
		// Both limits must hold: 19 tableau cards with 4 playable is thin, while 20 with 4 or 19
		// with 5 is not.
		const int thinTable = static_cast<int>(tableauList->size()) < RefreshTableauBelow &&
		                      static_cast<int>(playableList->size()) < RefreshPlayableBelow;
		// With no refresh left the button would only open its "none left" message, which would stop the duel.
		if (Player->Combo < Player->ComboMin && thinTable && Player->RefreshesLeft > 0) {
			GameScreen->RefreshClicked();
			// A click need not start a re-deal, so the wait depends on the screen's flag and not
			// on the click itself.
			if (GameScreen->duelModeRefreshingLayout) WaitForRefresh();
		}
	}
	// Either branch above may have begun a wait and then falls through to here. Ending the turn
	// now would cut that wait short.
	if (currentAction == ACTION_WAIT_FOR_REFRESH) return 0;
	// The refresh may have passed the turn on already.
	if (!EnemySide() && GameScreen && !GameScreen->IsPlayersTurn()) return 0;
	if (TestRun && TestRun->testRunDuel > 0 && !EnemySide() && USE_WILDCARDS && CheckWildcards()) return 0;
	return EndTurnOrDelay();
}

// Starts the pick-up of the first special card in list order. The return value tells PlanAction
// whether to stop looking.
int TAI::RemoveSpecialCard() {
	// TakeCardAction leaves this order when it picks up a key, so the key goes to its lock before
	// any other card is considered. It is cleared first so that it is followed once.
	if (nextAction == ACTION_USE_KEY) {
		nextAction = 0;
		RemoveLock();
		return 1;
	}
	// Recharge cards are not counted. A table whose only special is a recharge therefore skips the
	// test and the card is taken, but when another special is present a failed test passes over
	// the recharge too.
	int specials = 0;
	for (const TCardPtr& card : *playableList)
		if (card->wildcard || card->specialType == TCard::SPECIAL_KEY || card->specialType == TCard::SPECIAL_SKULL ||
		    card->specialType == TCard::SPECIAL_SHIELD)
			specials++;
	Say("SPECIAL CARD TOTAL=" + std::to_string(specials));
	if (specials > 0 && !PassedIntelligenceTest()) {
		Say("FAILED INTELLIGENCE TEST - MISSED A SPECIAL CARD");
		return 0;
	}
	for (const TCardPtr& card : *playableList) {
		int action = 0;
		if (card->wildcard) {
			Say("GOT WILDCARD=" + std::to_string(card->value) + " FROM TABLEAU");
			action = ACTION_PICKUP_WILDCARD;
		} else if (card->specialType == TCard::SPECIAL_SKULL) {
			Say("GOT SKULL WITH VALUE " + std::to_string(card->value) + " FROM TABLEAU");
			action = ACTION_PICKUP_SKULL;
		} else if (card->specialType == TCard::SPECIAL_SHIELD) {
			Say("GOT SHIELD WITH VALUE " + std::to_string(card->value) + " FROM TABLEAU");
			action = ACTION_PICKUP_SHIELD;
		} else if (card->specialType == TCard::SPECIAL_RECHARGE) {
			Say("GOT RECHARGE FROM TABLEAU");
			action = ACTION_PICKUP_RECHARGE;
		} else if (card->specialType == TCard::SPECIAL_KEY) {
			// A key is taken when a reachable lock fits it and thrown away when the reachable
			// locks are all of other kinds. If locks exist but every one is blocked, action stays
			// 0 and the key is left on the table for later.
			if (playableLocks > 0) {
				action = ACTION_THROW_AWAY_KEY;
				for (const TCardPtr& lock : *lockList)
					if ((lock->inPlay || lock->IsUnblocked(tableauList.get())) &&
					    KeyOpens(card->specialSubType, lock->specialSubType)) {
						action = ACTION_PICKUP_KEY;
						break;
					}
				Say(action == ACTION_PICKUP_KEY ? "PICKED UP KEY"
				                                : "THROW AWAY KEY DUE TO NO CORRECT LOCK TYPES AVAILABLE");
			} else if (lockList->empty()) {
				Say("THROW AWAY KEY DUE TO NO LOCKS");
				action = ACTION_THROW_AWAY_KEY;
			}
		}
		if (!action) continue;
		PointHandAtCard(card);
		currentAction = action;
		SetActionDelay(actionDelayCounterMax);
		// The next tableau card starts a new chain and gets the long delay again.
		firstInChain = 1;
		return 1;
	}
	return 0;
}

// Looks for the first reachable lock that the carried key opens. The key has left the table by
// now, so its variant is read from the screen's pointer.
int TAI::RemoveLock() {
	const int carried = GameScreen ? GameScreen->PointerSubType : 0;
	TCardPtr target;
	for (const TCardPtr& lock : *lockList) {
		if (!lock->inPlay && !lock->IsUnblocked(tableauList.get())) continue;
		Say("USED KEY ON LOCK");
		if (!target && KeyOpens(carried, lock->specialSubType)) target = lock;
	}
	if (target) {
		PointHandAtCard(target);
		currentAction = ACTION_USE_KEY;
		SetActionDelay(actionDelayCounterMax);
	}
	playableLocks--;
	Say("PLAYABLE LOCKS=" + std::to_string(playableLocks));
	return 0;
}

// A failed intelligence test costs more with one candidate than with several: a single card is
// missed altogether, while among several some card is still played and only the quality of the
// choice suffers.
int TAI::RemovePlayableCard() {
	const TCardPtr target = Level->cardList->GetTopFoundationCard();
	if (!target) return 0;
	std::vector<TCardPtr> candidates;
	for (const TCardPtr& card : *playableList)
		if (!card->wildcard && card->specialType != TCard::SPECIAL_KEY && card->normal && Fits(card->value, target->value))
			candidates.push_back(card);
	const int choices = static_cast<int>(candidates.size());
	TCardPtr chosen;
	if (choices == 1) {
		if (PassedIntelligenceTest())
			chosen = candidates.front();
		else
			Say("FAILED INTELLIGENCE TEST - MISSED A SINGLE CARD");
	} else if (choices > 1) {
		if (intelligence >= HIGH_INTELLIGENCE) {
			for (const TCardPtr& card : candidates)
				if (card->GetGoldAward() == 0) {
					chosen = card;
					break;
				}
		} else {
			Say("FAILED *HIGH* INTELLIGENCE TEST - DIDN'T LOOK FOR A NON-SOLO CARD");
		}
		if (!chosen) {
			if (intelligence >= HIGH_INTELLIGENCE || PassedIntelligenceTest()) {
				// A card is added once for each suit lock it matches, which weights the draw. With
				// locks of suits 1, 1 and 2, a suit 1 card and a suit 2 card give three entries,
				// two of them the first card.
				std::vector<TCardPtr> matching;
				for (const TCardPtr& card : candidates)
					for (const TCardPtr& lock : *suitLockList)
						if (card->suit == lock->lockSuit) matching.push_back(card);
				// Nothing to draw from when no candidate matches a suit lock.
				if (!matching.empty()) {
					chosen = matching[static_cast<size_t>(Draw(0, static_cast<int>(matching.size()) - 1))];
					Say("PICKED A SUIT THAT MATCHES SUIT LOCK");
				}
			} else {
				Say("FAILED INTELLIGENCE TEST - DIDN'T LOOK FOR A SUIT THAT MATCHES SUIT LOCK");
			}
		}
		// Also reached at high intelligence, when no candidate is free of gold or matches a suit
		// lock.
		if (!chosen) chosen = candidates[static_cast<size_t>(Draw(0, choices - 1))];
	}
	if (!chosen) return 0;
	Say("SUIT=" + std::to_string(chosen->suit) + " FOUNDATION=" + std::to_string(target->value) +
	    (chosen->bow ? " REMOVED *BOW*=" : " REMOVED=") + std::to_string(chosen->value) + " (coords=" + Whole(chosen->x) +
	    "," + Whole(chosen->y) + ") choices=" + std::to_string(choices));
	PointHandAtCard(chosen);
	currentAction = ACTION_REMOVE_TABLEAU;
	// With the default settings the first card of a chain waits 150 ticks and the following ones
	// 50 times slowness, so 75 at a slowness of 1.5. The flag must be read here before it is
	// cleared below.
	SetActionDelay(firstInChain ? actionDelayCounterMax
	                            : RoundToInt(static_cast<float>(actionDelayCounterCardChainMax) * slowness));
	firstInChain = 0;
	cardsPlayed++;
	return 1;
}

// Plays the first fitting pair on the spot, with no glide of the hand and no action left for
// TakeCardAction. The combo may be one short of the minimum: with a ComboMin of 4, a combo of 3 is
// enough.
int TAI::CheckWildcards() {
	if (!Player || !Level || Player->Combo < Player->ComboMin - 1) return 0;
	TCardList& cards = *Level->cardList;
	const std::shared_ptr<TCardList> fan = cards.GetWildcardsOnFanList();
	if (fan->empty()) return 0;
	const std::shared_ptr<TCardList> playable = cards.GetPlayableCardsList(nullptr);
	for (const TCardPtr& wildcard : *fan)
		for (const TCardPtr& card : *playable) {
			// A wildcard of value 0 fits any playable card; one with a value needs a neighbour.
			if (wildcard->value != 0 && !ValuesAreAdjacent(card->value, wildcard->value)) continue;
			const int value = wildcard->value;
			wildcard->StartFanToFoundationAnim();
			wildcard->EndFanToFoundation();
			Say("***USED WILDCARD=" + std::to_string(value) + " on " + std::to_string(card->value));
			Say("Combo=" + std::to_string(Player->Combo));
			Say("Wildcards Left=" + std::to_string(static_cast<int>(fan->size()) - 1));
			return 1;
		}
	return 0;
}

// Returns 0 when the action is not a card action, 1 when it was handled or there was no card to
// act on, and -1 when a skull ended the turn. The range check relies on the card actions being
// numbered 10 to 17 without gaps.
int TAI::TakeCardAction() {
	if (currentAction < ACTION_REMOVE_TABLEAU || currentAction > ACTION_PICKUP_RECHARGE) return 0;
	// The local copy keeps the card alive and the same even if the calls below change currentCard.
	const TCardPtr card = currentCard;
	const std::shared_ptr<TCardList> cards = Level ? Level->cardList : nullptr;
	if (!card || !cards) return 1;
	switch (currentAction) {
	case ACTION_REMOVE_TABLEAU:
		if (!EnemySide())
			if (const TCardPtr lucky = cards->GetLuckyCard(card, nullptr)) cards->RemoveLuckyCard(lucky);
		card->StartTableauToFoundationAnim(1, 1, 1, 1, 1, 1);
		cards->UnblockCards(card);
		// Fast test runs finish the move at once and don't wait for the animation.
		if (FastRun()) card->EndTableauToFoundation();
		return 1;
	case ACTION_PICKUP_KEY:
		card->StartPickupKey();
		cards->UnblockCards(card);
		// The order sends RemoveSpecialCard to the lock next, and holdingKey makes DrawHand show
		// the key under the hand until the lock is opened.
		nextAction = ACTION_USE_KEY;
		holdingKey = 1;
		return 1;
	case ACTION_THROW_AWAY_KEY:
		card->StartPickupKey();
		cards->UnblockCards(card);
		return 1;
	case ACTION_USE_KEY:
		card->StartUnlockLock();
		cards->UnblockCards(card);
		// Variant 1 is the one DrawHand treats as a lantern: using it on its lock also turns up
		// the dark cards.
		if (card->specialSubType == 1) cards->FlipUpDarkCards(card);
		holdingKey = 0;
		return 1;
	case ACTION_PICKUP_WILDCARD:
		card->StartTableauToFanAnim();
		cards->UnblockCards(card);
		return 1;
	case ACTION_PICKUP_SKULL:
		card->StartPickupSkull();
		// A skull that ended the duel has ended this side's turn as well.
		if (turnEnded) return -1;
		cards->UnblockCards(card);
		return 1;
	case ACTION_PICKUP_SHIELD:
		card->StartPickupShield();
		cards->UnblockCards(card);
		return 1;
	case ACTION_PICKUP_RECHARGE:
		card->StartPickupRecharge();
		cards->UnblockCards(card);
		return 1;
	default:
		return 0;
	}
}
