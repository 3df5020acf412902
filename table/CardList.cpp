/*
 * Answers questions about the cards of a list and applies simple changes to all of them. Most
 * counts and sublists hand a test to CountIf or ListIf, which walk the list from bottom to top;
 * the sublists hold the same cards, not copies. List order carries meaning, so the top card of a
 * pile is searched for from the end. The valid-play queries renumber listPosition before they ask
 * whether cards are unblocked, and compare values with Level's top foundation card.
 */
#include "table/CardList.h"

#include "shell/FileHelpers.h"
#include "shell/NumberHelpers.h"
#include "table/Level.h"

#include <cstdlib>
#include <string>

namespace {

// The test receives a reference, so the list must not hold null entries.
template <typename Test> int CountIf(const TCardList& list, Test test) {
	int count = 0;
	for (const TCardPtr& card : list)
		if (test(*card)) count++;
	return count;
}

// Only the pointers are copied: changing a card through the result changes it on the table, while
// adding or removing entries leaves the source list alone.
template <typename Test> std::shared_ptr<TCardList> ListIf(const TCardList& list, Test test) {
	auto result = std::make_shared<TCardList>();
	for (const TCardPtr& card : list)
		if (test(*card)) result->push_back(card);
	return result;
}

int FoundationValue() {
	// Having no level or no foundation card gives 0 instead of following a null pointer.
	return Level && Level->topFoundationCard ? Level->topFoundationCard->value : 0;
}

} // namespace

int ValuesAreAdjacent(int a, int b) {
	// Equal values are not neighbours. 10 and 1 differ by 9 and pass only through the explicit
	// pair, so 9 and 10 match, as do 10 and 1, but 9 and 1 do not.
	return std::abs(a - b) == 1 || (a == 10 && b == 1) || (a == 1 && b == 10) ? 1 : 0;
}

int TCardList::Clear() {
	// The walk is over the live list, so Kill must not take the card out of it. The undo memory is
	// not touched here; ClearUndoVariables drops it.
	for (const TCardPtr& card : *this)
		card->Kill();
	clear();
	return 0;
}

int TCardList::CountCrates() const {
	return CountIf(*this, [](const TCard& c) { return c.tableau && c.specialType == TCard::SPECIAL_STORY; });
}

int TCardList::CountFlipping() const {
	return CountIf(*this, [](const TCard& c) { return c.flipCounter > 0; });
}

int TCardList::CountFoundation() const {
	return CountIf(*this, [](const TCard& c) { return c.foundation != 0; });
}

int TCardList::CountKeys() const {
	return CountIf(*this, [](const TCard& c) { return c.tableau && c.specialType == TCard::SPECIAL_KEY; });
}

int TCardList::CountInPlay(int special, int targeted, int wild) const {
	return CountIf(*this, [&](const TCard& c) {
		// Only the exact value 1 switches a filter on, and the filters add up.
		return c.tableau && c.inPlay && !(special == 1 && c.specialType != 0) && !(targeted == 1 && c.targeted) &&
		       !(wild == 1 && c.wildcard);
	});
}

int TCardList::CountLocks(int onlyInPlay, const TCardList* list, int variant) const {
	return CountIf(list ? *list : *this, [&](const TCard& c) {
		return c.specialType == TCard::SPECIAL_LOCK && TCard::KeyOpensLock(variant, c.specialSubType) &&
		       (!onlyInPlay || c.inPlay);
	});
}

int TCardList::CountMoving(int withFlips, int) const {
	return CountIf(*this, [&](const TCard& c) { return c.moving || (withFlips && c.flipCounter > 0); });
}

int TCardList::CountStacks() {
	// The gold has to be handed out first, since a stack is recognised by the award on its bottom
	// card. The count therefore changes cards and cannot be const.
	ApplyGoldToStacks();
	return CountIf(*this, [](const TCard& c) { return c.goldAward > 0; });
}

int TCardList::CountStock() const {
	return CountIf(*this, [](const TCard& c) { return c.stock != 0; });
}

int TCardList::CountTableau() const {
	return CountIf(*this, [](const TCard& c) { return c.tableau != 0; });
}

int TCardList::CountTableauSpecial() const {
	return CountIf(*this, [](const TCard& c) { return c.tableau && c.specialType != 0; });
}

int TCardList::CountUnblockedLocks(const TCardList& locks, const TCardList* list) const {
	// The walk goes over the locks given, not over this list; the second list is only passed on to
	// the blocking test.
	return CountIf(locks, [&](const TCard& c) { return c.IsUnblocked(list); });
}

int TCardList::CountValidPlays(int debug, int suit) {
	// Positions go stale when the list is reordered, so they are renumbered before IsUnblocked is
	// asked.
	CalcListPositions();
	const int foundation = FoundationValue();
	const int plays = CountIf(*this, [&](const TCard& c) {
		// On a foundation of 10, free cards of 9 and 1 both count. Special cards are left out
		// here, although GetValidPlaysList lets them through.
		if (!c.tableau || c.specialType != 0 || !c.IsUnblocked(nullptr) || !ValuesAreAdjacent(c.value, foundation))
			return false;
		return suit == -1 || (c.suit == suit && !c.bow);
	});
	if (debug) PrintDebugLine("Valid plays=" + std::to_string(plays));
	return plays;
}

std::shared_ptr<TCardList> TCardList::GetLockList() const {
	return ListIf(*this, [](const TCard& c) { return c.specialType == TCard::SPECIAL_LOCK; });
}

std::shared_ptr<TCardList> TCardList::GetRegalList() const {
	return ListIf(*this, [](const TCard& c) { return c.lockCounter > 0; });
}

std::shared_ptr<TCardList> TCardList::GetTableauCardsList() const {
	return ListIf(*this, [](const TCard& c) { return c.tableau != 0; });
}

std::shared_ptr<TCardList> TCardList::GetWildcardsOnFanList() const {
	return ListIf(*this, [](const TCard& c) { return c.fan && c.wildcard; });
}

std::shared_ptr<TCardList> TCardList::GetStockPileList(int topFirst) const {
	std::shared_ptr<TCardList> stockCards = ListIf(*this, [](const TCard& c) { return c.stock != 0; });
	// The top of the stock is the last stock card in the list, so reversing puts it first.
	if (topFirst) stockCards->reverse();
	return stockCards;
}

std::shared_ptr<TCardList> TCardList::GetPlayableCardsList(const TCardList* list) const {
	// With a list given, the cards are judged by testLockCounter, and neither inPlay nor the real
	// lockCounter is looked at. Without one, the real state of this list decides.
	if (list) return ListIf(*list, [](const TCard& c) { return c.tableau && c.normal && c.testLockCounter == 0; });
	return ListIf(*this, [](const TCard& c) { return c.inPlay && c.tableau && c.normal && c.lockCounter <= 0; });
}

std::shared_ptr<TCardList> TCardList::GetPlayableCardsListBySuit(int suit) const {
	return ListIf(*this, [&](const TCard& c) {
		// Being free is worked out afresh through IsUnblocked instead of being read from inPlay.
		return c.tableau && c.normal && c.lockCounter <= 0 && c.suit == suit && c.IsUnblocked(nullptr);
	});
}

std::shared_ptr<TCardList> TCardList::GetPlayableSpecialCardsList(int kind) const {
	return ListIf(*this,
	              [&](const TCard& c) { return c.inPlay && c.tableau && c.specialType == kind && c.lockCounter <= 0; });
}

std::shared_ptr<TCardList> TCardList::GetValidPlaysList() {
	CalcListPositions();
	const int foundation = FoundationValue();
	return ListIf(*this, [&](const TCard& c) {
		// There is no check of specialType, so the result can be longer than the number
		// CountValidPlays returns.
		return c.tableau && c.IsUnblocked(nullptr) && ValuesAreAdjacent(c.value, foundation);
	});
}

std::shared_ptr<TCardList> TCardList::GetShuffleList() const {
	auto result = std::make_shared<TCardList>();
	float sign = 1;
	for (const TCardPtr& card : *this) {
		// Ordinary, skull, shield and recharge cards take part, unless they are locked, on the fan
		// or on the foundation.
		const bool kind = card->specialType == 0 || card->specialType == TCard::SPECIAL_SKULL ||
		                  card->specialType == TCard::SPECIAL_SHIELD || card->specialType == TCard::SPECIAL_RECHARGE;
		if (!kind || card->lockCounter >= 1 || card->fan || card->foundation) continue;
		// Though the method is const, it writes to the cards. The sign flips only for cards taken,
		// so neighbours in the result spin in opposite directions even when skipped cards lie
		// between them.
		card->spinDir = sign * static_cast<float>(RandomInt(1, 2));
		sign = -sign;
		result->push_back(card);
	}
	return result;
}

TCardPtr TCardList::GetTopStockCard() const {
	// Searching from the end finds the card lying on top; null means that the stock is empty.
	for (auto card = rbegin(); card != rend(); ++card)
		if ((*card)->stock) return *card;
	return nullptr;
}

TCardPtr TCardList::GetTopFoundationCard() const {
	for (auto card = rbegin(); card != rend(); ++card)
		if ((*card)->foundation) return *card;
	return nullptr;
}

TCardPtr TCardList::GetFirstTableauCard() const {
	for (const TCardPtr& card : *this)
		if (card->tableau) return card;
	return nullptr;
}

TCardPtr TCardList::GetLastTableauCard() const {
	for (auto card = rbegin(); card != rend(); ++card)
		if ((*card)->tableau) return *card;
	return nullptr;
}

TCardPtr TCardList::GetCardAtWildcardSlot(int slot) const {
	// Yields null for a free slot.
	for (const TCardPtr& card : *this)
		if (card->fan && card->fanSlot == slot) return card;
	return nullptr;
}

int TCardList::GetCardIndex(const TCardPtr& card) const {
	int index = 0;
	for (const TCardPtr& entry : *this) {
		// Compares pointers, so another card with the same suit and value does not match. A card
		// that is not in the list gives -1.
		if (entry == card) return index;
		index++;
	}
	return -1;
}

int TCardList::FoundationIsJoker() const {
	return Level && Level->topFoundationCard && Level->topFoundationCard->IsJoker() ? 1 : 0;
}

int TCardList::Manage() {
	// A card's tick may take it out of the list; the copy keeps the walk valid.
	const std::list<TCardPtr> cards(begin(), end());
	// A card removed during the walk still gets its tick this time, while a card added has to wait
	// for the next call.
	for (const TCardPtr& card : cards)
		card->Manage();
	return 0;
}

int TCardList::BlockAllCards() {
	for (const TCardPtr& card : *this)
		card->inPlay = 0;
	return 0;
}

int TCardList::FlipUpAllCards() {
	for (const TCardPtr& card : *this)
		card->SetFaceUp(0);
	return 0;
}

int TCardList::ClearReveal() {
	for (const TCardPtr& card : *this)
		card->ClearReveal();
	return 0;
}

int TCardList::RevealOff() {
	for (const TCardPtr& card : *this)
		card->revealAlpha = card->revealAlphaDelay = 0;
	return 0;
}

int TCardList::ClearWiggle() {
	for (const TCardPtr& card : *this)
		card->ClearWiggle();
	return 0;
}

int TCardList::UpdateImages() {
	for (const TCardPtr& card : *this)
		if (card->faceUp) card->SetFaceUpImage(1);
	return 0;
}

int TCardList::SetVisible(int visible) {
	for (const TCardPtr& card : *this)
		card->visible = visible;
	return 0;
}

int TCardList::FadeOutCards() {
	for (const TCardPtr& card : *this)
		if (card->tableau) card->fadeOutCounter = 1.0f;
	return 0;
}

int TCardList::FadeInBows() {
	for (const TCardPtr& card : *this)
		if (card->bow) card->fadeInCounter = 1.0f;
	return 0;
}

int TCardList::FadeInStoryItem() {
	for (const TCardPtr& card : *this)
		if (card->specialType == TCard::SPECIAL_STORY) card->fadeInCounter = 1.3f;
	return 0;
}

int TCardList::ClearWildcards() {
	// Ordinary cards on the fan stay. Unlike Clear, this does not call Kill on the cards it drops.
	remove_if([](const TCardPtr& card) { return card->fan && card->wildcard; });
	return 0;
}

int TCardList::BoostShieldCards() {
	for (const TCardPtr& card : *this)
		if (card->tableau && card->specialType == TCard::SPECIAL_SHIELD && card->lockCounter < 1) card->value++;
	return 0;
}

int TCardList::BoostSkullCards() {
	for (const TCardPtr& card : *this)
		if (card->tableau && card->specialType == TCard::SPECIAL_SKULL && card->lockCounter < 1) card->value++;
	return 0;
}

int TCardList::LoadDynamicImages() {
	for (const TCardPtr& card : *this)
		if (card->specialType == TCard::SPECIAL_STORY) {
			// The item is picked before its picture is loaded, and the face is set last so that it
			// follows both.
			card->RandomiseStoryItem();
			card->LoadStoryImage();
			card->SetFaceUpImage(card->faceUp);
		}
	return 0;
}

int TCardList::CalcListPositions() {
	int position = 0;
	for (const TCardPtr& card : *this)
		card->listPosition = position++;
	return 0;
}

int TCardList::MoveCardToTop(const TCardPtr& card) {
	// Removing first keeps the card in the list just once; a card that was not there is simply
	// added. listPosition is not renumbered here.
	remove(card);
	push_back(card);
	return 0;
}

int TCardList::ClearUndoVariables() {
	// The fields describe one move together, so they are reset together; a leftover would mix an
	// older move into the next undo.
	lastFlipped.clear();
	lastMadeInPlay.clear();
	lastBowCard = nullptr;
	lastMoveWasStockWildcardToFan = 0;
	lastFanWildcard = nullptr;
	lastMoveBlocksUndo = 0;
	lastCardValue = 0;
	return 0;
}
