/*
 * Lays out the stock pile, the foundation and the fanned cards of a hand, and decides whether a
 * card may be played. InitPositionGlobals has to run before GetNextStockX, which builds on the
 * pile position it sets. ValidPlay looks at the pointer's mode first, then at the card's own kind,
 * and compares values with the foundation last.
 */
#include "table/Level.h"

#include "shell/Game.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"

#include <algorithm>
#include <vector>

int TLevel::InitPositionGlobals() {
	StockPileX = VirtualWidth / 2 - TCard::HALF_WIDTH - 34;
	StockPileY = VirtualHeight - TCard::HALF_HEIGHT - 17;
	FoundationX = VirtualWidth / 2 + TCard::HALF_WIDTH + 34;
	FoundationY = StockPileY;
	return 0;
}

int TLevel::GetNextStockX(int index) const {
	// An index of -1 stands for the last stock card. An empty stock gives -1 once more, which the
	// clamp turns into 0.
	if (index == -1) index = cardList ? cardList->CountStock() - 1 : 0;
	index = std::clamp(index, 0, StockPileMaxShown - 1);
	return StockPileX + index * StockPileStep;
}

int TLevel::SetStockPileCoords() {
	int placed = 0;
	for (const TCardPtr& card : *cardList) {
		if (card->tableau) continue;
		card->PlaceOnStock(0, placed++);
		card->ox = card->x;
		card->oy = card->y;
		card->fromStock = 1;
	}
	return placed;
}

int TLevel::CalcFanWildcardX(int slot) {
	return FAN_X + slot * FAN_GAP;
}

int TLevel::CalcFanWildcardY(int) {
	return FAN_Y;
}

float TLevel::CalcFanWildcardRotation(int) {
	return 0.0f;
}

int TLevel::ZOrderFanCards() {
	std::vector<TCardPtr> fanCards;
	for (const TCardPtr& card : *cardList)
		if (card->fan) fanCards.push_back(card);
	// The fan cards were copied out first, because they leave the list here and return at its end
	// in slot order, behind the other cards. Cards of equal slot keep their list order.
	cardList->remove_if([](const TCardPtr& card) { return card->fan != 0; });
	std::stable_sort(fanCards.begin(), fanCards.end(),
	                 [](const TCardPtr& a, const TCardPtr& b) { return a->fanSlot < b->fanSlot; });
	cardList->insert(cardList->end(), fanCards.begin(), fanCards.end());
	return 0;
}

int TLevel::ValidPlay(const TCard& card) const {
	if (GameScreen && GameScreen->PointerIsKey)
		return card.specialType == TCard::SPECIAL_LOCK &&
		               TCard::KeyOpensLock(GameScreen->PointerSubType, card.specialSubType)
		           ? 1
		           : 0;
	if (GameScreen && GameScreen->PointerIsTarget()) {
		if (!card.tableau || card.specialType != 0) return 0;
		// With HUDPowerups[1] a wildcard is a valid target too; with another power-up it is
		// refused.
		const bool removeCard = GameScreen->PointerPowerupType == HUDPowerups[1];
		return removeCard || !card.wildcard ? 1 : 0;
	}
	// This stands before the type switch, so the top stock card and wildcards are playable
	// whatever the foundation shows.
	if (topStockCard.get() == &card || card.wildcard) return 1;
	switch (card.specialType) {
	case TCard::SPECIAL_KEY:
	case TCard::SPECIAL_EVENT:
	case TCard::SPECIAL_SKULL:
	case TCard::SPECIAL_SHIELD:
	case TCard::SPECIAL_RECHARGE:
		return 1;
	case TCard::SPECIAL_LOCK:
	case TCard::SPECIAL_STORY:
		return 0;
	default:
		break;
	}
	if (cardList->FoundationIsJoker()) return 1;
	return topFoundationCard && ValuesAreAdjacent(card.value, topFoundationCard->value) ? 1 : 0;
}
