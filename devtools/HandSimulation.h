#pragma once
// THandSimulation: plays one dealt solitaire hand to its end by rule, with no animation, drawing or waiting, and
// scores it. It plays like a careful player: special cards first, keys into their locks, a fitting tableau card when
// there is one (a card without a gold award preferred), wildcards once the combo has reached the minimum, and now
// and then a finessed stock. It works on lists of its own and on the cards' test copies of bow and lock counter, so
// the hand keeps its own state apart from the hangman's noose removals, the finessed stock cards' in-play flags and
// the values of wildcards it picks up. The test runs call it once per deal; the benchmark calls it directly.

#include "table/CardList.h"

#include <iostream>
#include <list>
#include <string>
#include <vector>

class TAbility;
class TLevel;

// Developer switch of the test runs: the simulation spends the worn active abilities on the cards left.
constexpr int TestWithActiveAbilities = 1;

class THandSimulation final {
public:
	// How one hand went.
	struct TResult {
		int cardsLeft = 0;
		int storyCardFound = 0;
		int stars = 0;
		int gold = 0;
		int biggestCombo = 0;
		int comboCount = 0;
		int biggestStockCardDraws = 0;
		int totalCardsRemoved = 0;
		int stockCardDraws = 0;
		// Set when a key found no lock it could open: the whole test run ends and the hand counts for nothing.
		std::string abortReason;
	};

	// Wildcards held in the simulated fan, by value (0 = joker); kept from one hand to the next of a test run.
	std::list<int> Wildcards;
	int WildcardsFound = 0;
	int LuckyCards = 0;
	// Uses per active-ability slot (1 to 3) of the hero.
	int activeAbilitiesUsed[3] = {0, 0, 0};
	// 1 until the worn single, double or suit removal ability has been used in this hand.
	int stallion = 0, castle = 0, removeSuit = 0;
	int highestPlayableCardCount = 0;
	int lowestPlayableCardCount = 100;
	int totalPlayableCardCount = 0, totalPlayableCardCountTurns = 0;
	static constexpr int playableCardCountTableauConstraint = 10;
	// Lines of the play written to standard output.
	int verbose = 0;
	// The combos that the test run counted before this hand; its results lines give the running count.
	int comboCountBefore = 0;

	// Plays the hand dealt in level once.
	TResult Run(TLevel& level);
	// Forgets what the runs of a test run carried over.
	int Clear();

	// Two values fit when they differ by one, 1 and 10 counting as neighbours.
	static int Fits(int a, int b);
	// Stars for the cards left: 3 for none, 2 for 1-2, 1 for 3-4, else 0.
	static int StarsFor(int cardsLeft);

private:
	TCardList RegalList, LockList, tableauList, playableList;
	int suitsCollected[3] = {0, 0, 0};
	int gold = 0;
	int cardsRemoved = 0;
	int storyCardFound = 0;
	int playableLocks = 0;
	// By the hand's list position: whether a card is still in the tableau or already playable, how many tableau
	// cards still lie on it, and the cards it lies on itself. Worked out once per hand, so that freeing cards
	// costs a count and not a geometry test.
	std::vector<char> inTableau, inPlayable;
	std::vector<int> coverCount;
	std::vector<std::vector<int>> liesOn;
	std::vector<TCardPtr> passCards;
	std::vector<TCardPtr> blastableCards;
	// The stock in the hand's order, its top last.
	std::vector<TCardPtr> stockCards;
	// Worn active abilities still to use in this hand.
	std::list<std::shared_ptr<TAbility>> activeAbilities;
	// Where each tableau card of the last mapped layout lay, and the cover counts worked out for it.
	struct TPlacement {
		int listPosition, w, h;
		float x, y, rotation;
		bool operator==(const TPlacement&) const = default;
	};
	std::vector<TPlacement> lastPlacements;
	std::vector<int> lastCoverCount;

	int MapCover(const TCardList& hand);
	int Unblocked(const TCard& card) const;
	int AddPlayable(const TCardPtr& card);

	int CountUnblockedLocks() const;
	// Takes the card out of the simulation's lists; Take also counts it as taken in this pass.
	int Leave(const TCardPtr& card);
	int Take(const TCardPtr& card);
	int RemoveCard(const TCardPtr& card);
	int RemoveStoryItem(const TCardPtr& card);
	int PickupWildcard(const TCardPtr& card);
	int UpdateRegalList(int suit);
	int UpdatePlayableCardsList();
	// One pass over the special cards; "" or the reason the run must end.
	std::string TakeSpecialCards(int& bowsTaken);
	// Takes the cards a gunpowder lock blows up around it.
	int BlowUpAround(const TCard& lock, int& bowsTaken);
	// Plays a fitting tableau card on the foundation; 1 when one was played.
	int PlayTableauCard(TCardPtr& foundation, int& combo, int& drawsSinceLast, int& bowsTaken);
	// Spends the first wildcard that opens a play; 1 when one was spent.
	int SpendWildcard(TCardPtr& foundation);
	// Draws from the stock until a card other than a wildcard lands; 0 when the stock was empty.
	int DrawStock(std::vector<TCardPtr>& stock, TCardPtr& foundation, int& drawsSinceLast, TResult& result);
	// Takes what the abilities cannot blast: wildcards, spent keys, story, recharge, skull and shield cards.
	int TakeLeftoverSpecials(int& cardsLeft);
	// The cards the abilities may take, after the leftover special cards have been taken.
	int GetBlastableCardsWrapper(int& cardsLeft, int& totalRemoved);
	int CalcActiveAbilitiesList();
	// Spends the worn active abilities on the cards that are left.
	int UseAbilities(int& cardsLeft, int& totalRemoved);
	int BlastRandomCard(int abilityID, int& cardsLeft);
	int RemoveBlastedCard(int abilityID, const TCardPtr& card, int& cardsLeft);
	int RemoveActiveAbility(int abilityID);
	// A line of the play, built only when the lines are written.
	template <typename... TParts> void Log(const TParts&... parts) const {
		if (!verbose) return;
		(std::cout << ... << parts) << '\n';
	}
};
