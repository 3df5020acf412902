/*
 * Keeps the table's rules as cards come and go: which cards are freed, what a stack pays, how suit
 * locks count down and how the stock is laid out. UnblockCards and ReduceLockCounters act on a
 * play, and what they record lets TCard::EndFoundationToTableau reverse it. List order is stacking
 * order, so listPosition is recalculated before cards are tested for being covered.
 */
#include "table/CardList.h"

#include "effects/CardEffects.h"
#include "effects/CombatTexts.h"
#include "shell/FileHelpers.h"
#include "shell/NumberHelpers.h"
#include "table/Level.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "toolkit/GameText.h"

#include <algorithm>
#include <iostream>
#include <iterator>

// Call this while the removed card still has its table position, since overlap is measured against
// it. A face-up card is in play at once, a face-down one after its flip. The two lists hold only
// the latest removal, for its undo.
int TCardList::UnblockCards(const TCardPtr& removed) {
	CalcListPositions();
	lastFlipped.clear();
	lastMadeInPlay.clear();
	// Revealing a story item takes it out of the list; the copy keeps the walk valid.
	const std::list<TCardPtr> cards(begin(), end());
	for (const TCardPtr& card : cards) {
		if (card == removed || !card->tableau || !card->Overlaps(*removed) || !card->IsUnblocked(nullptr)) continue;
		if (card->faceUp) {
			card->inPlay = 1;
			lastMadeInPlay.push_back(card);
			if (card->specialType == TCard::SPECIAL_STORY) {
				card->StartStoryItemRevealed();
				removed->thisCardRevealedStoryItem = 1;
			}
		} else {
			card->StartFlipAnim(1);
			lastFlipped.push_back(card);
		}
	}
	return 0;
}

int TCardList::UnblockAllTopCards() {
	CalcListPositions();
	for (const TCardPtr& card : *this)
		if (card->tableau && card->IsUnblocked(nullptr)) {
			card->SetFaceUp(1);
			card->originalFaceUp = card->faceUp;
		}
	return 0;
}

int TCardList::ApplyGoldToStacks() {
	CalcListPositions();
	int total = 0;
	for (const TCardPtr& card : *this)
		if (card->tableau && card->IsBottomOfStack()) {
			card->goldAward = card->specialType == TCard::SPECIAL_STORY ? 0 : SaveData->GetGoldBasedOnMode(10);
			total += card->goldAward;
		}
	return total;
}

// The counter runs on below zero so that RestoreLockCounters can mirror it. From 2, three plays
// give 1, 0 and -1; the first undo gives 0 and leaves the card open, and the second finds 0 and
// locks it again.
int TCardList::ReduceLockCounters(int suit) {
	for (const TCardPtr& card : *this) {
		if (card->originalLockCounter < 1 || card->lockSuit != suit) continue;
		card->lockCounter--;
		if (card->lockCounter < 0) continue;
		SoundTriggers->TriggerRegalTick = 1;
		if (card->lockCounter == 0)
			card->RemoveLockCounter();
		else
			CreateLockCounterEffect(card);
	}
	return 0;
}

int TCardList::RestoreLockCounters(int suit) {
	for (const TCardPtr& card : *this) {
		if (card->originalLockCounter < 1 || card->lockSuit != suit) continue;
		if (card->lockCounter == 0) {
			if (!card->originalFaceUp) card->StartFlipBackAnim();
			card->inPlay = 0;
		}
		card->lockCounter++;
	}
	return 0;
}

// Asked during an undo's flight, before the counters are restored. A counter below 0 is left out
// because one step back would not lock its card.
int TCardList::LockCountersExist(int suit) const {
	for (const TCardPtr& card : *this)
		if (card->originalLockCounter >= 1 && card->lockCounter >= 0 && card->lockSuit == suit) return 1;
	return 0;
}

// Brings up the first stock card that neighbours a playable card's value. If there is none, the
// top card's own value is changed to fit a random playable card, wrapping between 10 and 1.
int TCardList::CheatStockPile(int showText) {
	const TCardPtr top = Level->topStockCard;
	if (!top || top->wildcard) return 0;
	const std::shared_ptr<TCardList> playable = GetPlayableCardsList(nullptr);
	if (playable->empty()) {
		std::cout << "***** Aborted CheatStockPile() due to no playable cards *****" << std::endl;
		return 0;
	}
	TCardPtr chosen;
	const std::shared_ptr<TCardList> stockTopFirst = GetStockPileList(1);
	for (const TCardPtr& card : *stockTopFirst) {
		if (!card->normal) continue;
		for (const TCardPtr& target : *playable)
			if (ValuesAreAdjacent(card->value, target->value)) {
				chosen = card;
				break;
			}
		if (chosen) break;
	}
	if (!chosen) {
		PrintDebugLine("no valid stock cards found - faking one");
		const TCardPtr target = *std::next(playable->begin(), RandomInt(0, static_cast<int>(playable->size()) - 1));
		if (RandomInt(1, 100) <= 50)
			top->value = target->value == 10 ? 1 : target->value + 1;
		else
			top->value = target->value == 1 ? 10 : target->value - 1;
		return 0;
	}
	if (chosen == top) return 0;
	top->ClearReveal();
	remove(chosen);
	// Placing it right after the old top in the list makes it lie above that card.
	insert(std::next(std::find(begin(), end(), top)), chosen);
	top->inPlay = 0;
	Level->topStockCard = chosen;
	chosen->inPlay = 1;
	CalcListPositions();
	PositionStockPile();
	if (showText) CreateTextParticle(chosen->x, chosen->y - 20, GameText->FindString("Finessed"));
	return 0;
}

int TCardList::PositionStockPile() {
	int index = 0;
	for (const TCardPtr& card : *this)
		if (card->stock) {
			card->x = static_cast<float>(StockPileX + index * StockPileStep);
			card->y = static_cast<float>(StockPileY);
			// With a maximum of 5, the fifth card and those above it share index 4.
			if (index < StockPileMaxShown - 1) index++;
		}
	return 0;
}
