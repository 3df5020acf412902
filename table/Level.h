#pragma once
// TLevel: the current hand (global Level): it builds the 60-card pack, lays it out from the hand's layout file, adds
// the special cards of a duel and deals again until the layout passes the safety checks, so that every hand can be
// won and every tutorial hand teaches what it should. The same object then runs the hand: the stock, the foundation
// and the fan. Split by theme: the pack and the layout file (Level.cpp), the safe deal (LevelDeal.cpp) and the
// table positions and stock (LevelTable.cpp).
//
// A layout file, data/levels/<chapter>-<hand>.txt, has one line per tableau card in drawing order:
//   x,y,face,rotation,bow,lockcounter[,locksuit][,tokens...]
// Missing trailing fields keep the card's values; the lock suit is there only with a counter above 0. A token
// containing "sp" makes the card special (the number after "sp"), a key or lock taking the value read before it as
// its variant; "back<n>" sets the card back, "mirror" flips the card, any other non-zero number is the value. A line
// containing "sp" is an extra card that takes no pack card; an empty line sends the next pack card to the stock.

#include "shell/DeveloperSwitches.h"
#include "table/CardList.h"

#include <memory>
#include <string>
#include <vector>

// Rounds of two cards that make the pack.
inline int PackRounds = 30;
// How often the player recently reset a hand; the joker chance grows with it.
inline int HandResetCounter = 0;
// The value of the last normal tableau card played, 10 stored as 0.
inline int LastPlayedCardValue = 0;
// The table positions, set from the logical screen by InitPositionGlobals.
inline int StockPileX = 0, StockPileY = 0, FoundationX = 0, FoundationY = 0;
inline constexpr int StockPileStep = 4;
inline constexpr int StockPileMaxShown = 14;

// Developer switch: the layout editor starts on a hand that cannot be dealt instead of the fatal error.
constexpr int EditOnFailedDeal = DeveloperTools;
// Deals of a tutorial hand, which must also show what the tutorial teaches; the hardest authored tutorial hand
// passes about one deal in fourteen, so running out of them means a layout that can never teach.
inline int MaxTutorialDealAttempts = 10000;

class TLevel final {
public:
	static constexpr int FAN_X = 1229, FAN_Y = 1040, FAN_GAP = 27;
	// Deals of a hand with a plain layout; the last failure is fatal.
	static constexpr int MAX_DEAL_ATTEMPTS = 1000;

	TCardListPtr cardList;
	// The pack while it is built and shuffled.
	TCardListPtr tempCardList;
	TCardPtr topFoundationCard;
	TCardPtr topStaticFoundationCard;
	TCardPtr topStockCard;
	int cardBackIndex = 0;
	// 1 while Load runs; the end of the hand is not tested meanwhile.
	int loading = 0;
	int cardsCleared = 0;
	int stockCardDraws = 0;
	int tableauCardsPlayed = 0, biggestStockCardDraws = 0;
	std::string fileName;
	int generatedSkullMultiplier = 0, generatedShieldMultiplier = 0;
	// Deals the last GenerateSafeLayout needed.
	int dealAttempts = 0;

	// The pack and the layout file (Level.cpp).
	static int SetPlayedCardValue(int value);
	int AddCard(int value, int suit);
	int ClearVariables(int keepStats);
	// 1 and the pack in its fixed order for hand 1-1; 0 for every other hand.
	int CreateFixedLayout(int chapter, int hand);
	int ShufflePack(TCardList& pack);
	int Load(int chapter, int hand, int keepFoundation, int foundationValue, int foundationSuit,
	         const std::string& name);
	// Applies one layout line to the card and appends it to the card list.
	int LoadCard(const TCardPtr& card, const std::string& line);
	// Writes the tableau as a layout file (the layout editor); 0 when it could not be written (reported).
	int Save(int chapter, int hand, const std::string& name);
	std::string GetFileName() const;
	int AddSpecialCards(int kind, int count);
	int CreateBonusStockCard(int value, int firstIndex);
	int AddPlayerWildcards();
	int AddBonusWildCards();

	// The safe deal (LevelDeal.cpp).
	int GenerateSafeLayout(int keepFoundation);
	// The name of the first safety check the current deal fails, "" when it passes; tutorial is set for the
	// hands whose deal the tutorial constrains.
	std::string FirstFailedCheck(int chapter, int hand, int& tutorial);
	int SuitLocksAreBeatable(int debug);

	// Table positions, the stock and the fan (LevelTable.cpp).
	int InitPositionGlobals();
	int GetNextStockX(int index) const;
	int SetStockPileCoords();
	TCardPtr DrawCardFromStock(int first);
	static int CalcFanWildcardX(int slot);
	static int CalcFanWildcardY(int slot);
	static float CalcFanWildcardRotation(int slot);
	int ZOrderFanCards();
	// 1 when a click on the card plays it: a held key opens only its locks, an armed power-up takes tableau
	// cards, otherwise a neighbour of the foundation value (any card on a joker) and the special cards.
	int ValidPlay(const TCard& card) const;

	// Clicks, the level's tick, the end of the hand and drawing (LevelPlay.cpp).
	int CheckMouse();
	// The chance in percent that the next stock turn is finessed.
	int FinesseChance() const;
	// 1 while the first hand's lesson keeps the stock waiting: its basics or zero tip shows and the table still
	// offers a play (with none left the stock turns, or the hand could never go on).
	int TableLessonHoldsStock();
	int CheckLevelEnd();
	int Manage();
	int Draw();
	int DrawTableau();
	int DrawStock();
	int DrawFan();
	int SetFoundationCardsOffsetY(float offset);
	int SetStockCardsOffsetY(float offset);
	int SetWildcardsOffsetY(float offset);

private:
	// A click on a card the pointer may take plays it by its kind.
	int PlayCard(const TCardPtr& card);
	// The layout file's lines as Load reads them: "" past the end, none for an editor layout not saved yet.
	std::vector<std::string> ReadLayoutLines(const std::string& path) const;

	// While a safe deal runs, the layout file read by its first attempt serves every attempt after it.
	bool keepLayout_ = false;
	std::string layoutPath_;
	std::vector<std::string> layoutLines_;
};

inline std::shared_ptr<TLevel> Level;
