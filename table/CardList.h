#pragma once
// TCardList: every card of the hand in drawing order (Level.cardList): a card later in the list is drawn later and
// lies on top. The top of the stock is the last stock card, the foundation card the last foundation card; a card
// moving to the foundation or the fan is first moved to the end. The list answers the questions of the rules (which
// cards are free, playable, locked; how many of each), carries out the whole-table operations and keeps the memory
// of the last move for undo. Split by theme: counts and lists (CardList.cpp), the table's rules (CardListRules.cpp),
// removals and reveals (CardListRemovals.cpp) and the layout editor's operations (CardListEditor.cpp).

#include "table/Card.h"

#include <list>
#include <memory>

class TCardList final : public std::list<TCardPtr> {
public:
	// Cards turned face up and cards put in play by the last removal (undo turns them back).
	std::list<TCardPtr> lastFlipped;
	std::list<TCardPtr> lastMadeInPlay;
	// The copy left behind when the last play took a bow off.
	TCardPtr lastBowCard;
	int lastMoveWasStockWildcardToFan = 0;
	TCardPtr lastFanWildcard;
	// The next landing must disable the undo button.
	int lastMoveBlocksUndo = 0;
	// The last played value before the current play (undo).
	int lastCardValue = 0;

	// Kills every card, then empties the list.
	int Clear();

	// Counts (CardList.cpp).
	int CountCrates() const;
	int CountFlipping() const;
	int CountFoundation() const;
	int CountKeys() const;
	// Tableau cards in play; each argument 1 keeps only non-special / not targeted / non-wildcard cards.
	int CountInPlay(int special, int targeted, int wild) const;
	// Lock cards (of the list given, else of this one) that a key of that variant opens.
	int CountLocks(int onlyInPlay, const TCardList* list, int variant) const;
	int CountMoving(int withFlips, int unused) const;
	int CountStacks();
	int CountStock() const;
	int CountTableau() const;
	int CountTableauSpecial() const;
	int CountUnblockedLocks(const TCardList& locks, const TCardList* list) const;
	// Free normal or wild tableau cards adjacent to the foundation; suit -1 all, else that suit without a bow.
	int CountValidPlays(int debug, int suit);

	// Lists, each a new list in list order (CardList.cpp).
	std::shared_ptr<TCardList> GetLockList() const;
	std::shared_ptr<TCardList> GetRegalList() const;
	std::shared_ptr<TCardList> GetTableauCardsList() const;
	std::shared_ptr<TCardList> GetWildcardsOnFanList() const;
	std::shared_ptr<TCardList> GetStockPileList(int topFirst) const;
	std::shared_ptr<TCardList> GetPlayableCardsList(const TCardList* list) const;
	std::shared_ptr<TCardList> GetPlayableCardsListBySuit(int suit) const;
	std::shared_ptr<TCardList> GetPlayableSpecialCardsList(int kind) const;
	std::shared_ptr<TCardList> GetValidPlaysList();
	std::shared_ptr<TCardList> GetShuffleList() const;

	// Single cards (CardList.cpp).
	TCardPtr GetTopStockCard() const;
	TCardPtr GetTopFoundationCard() const;
	TCardPtr GetFirstTableauCard() const;
	TCardPtr GetLastTableauCard() const;
	TCardPtr GetCardAtWildcardSlot(int slot) const;
	int GetCardIndex(const TCardPtr& card) const;
	int FoundationIsJoker() const;

	// Whole-list operations (CardList.cpp).
	int Manage();
	int BlockAllCards();
	int FlipUpAllCards();
	int ClearReveal();
	int RevealOff();
	int ClearWiggle();
	int UpdateImages();
	int SetVisible(int visible);
	int FadeOutCards();
	int FadeInBows();
	int FadeInStoryItem();
	int ClearWildcards();
	int BoostShieldCards();
	int BoostSkullCards();
	int LoadDynamicImages();
	int CalcListPositions();
	int MoveCardToTop(const TCardPtr& card);
	int ClearUndoVariables();

	// The table's rules (CardListRules.cpp).
	int UnblockCards(const TCardPtr& removed);
	int UnblockAllTopCards();
	// 10 gold (by difficulty) on the bottom card of every stack; returns the total.
	int ApplyGoldToStacks();
	int ReduceLockCounters(int suit);
	int RestoreLockCounters(int suit);
	int LockCountersExist(int suit) const;
	int CheatStockPile(int showText);
	int PositionStockPile();

	// Removals, reveals and the deal-in (CardListRemovals.cpp).
	TCardPtr GetLuckyCard(const TCardPtr& played, const TCardList* list);
	int RemoveLuckyCard(const TCardPtr& card);
	TCardPtr RemoveRandomCard(int withBow, int remove);
	int RemoveRandomCards();
	int DropCardsOffInRadius(float cx, float cy, float radius, int max, const TCardPtr& except);
	int DropCardsOffInRow(float unused, float cy, float range, int max, const TCardPtr& except);
	int FlipUpDarkCards(const TCardPtr& lock);
	int FlipUpRandomCards();
	int RevealCards();
	int WiggleMissedCards();
	int FlyOnCards();

	// The layout editor (CardListEditor.cpp).
	int Centre();
	int MoveBy(float moveX, float moveY, int onlySelected);
	int MirrorHoriz(float axisX);
	int MirrorVert(float axisY);
	int Rotate(float degrees);
	int SetRotation(float degrees);
	int RotateAroundCentre(float degrees, float centreX, float centreY, int unused1, int unused2);
	int ClearMultiSelect();
};
using TCardListPtr = std::shared_ptr<TCardList>;

// 1 when one value is one above or below the other, 10 and 1 counting as neighbours.
int ValuesAreAdjacent(int a, int b);
