#pragma once
// TAI: the computer opponent of a duel. An enemy never plays cards: at the end of each of its turns (and once when
// the hand loads) it plans one action, a consumable to use or a weapon to fire, shows it as a bobbing arrow, and on
// its next turn glides its pointing hand to the card and acts, or points at the draw pile and ends its turn. How
// sensible and how daring its choices are comes from its intelligence and aggression. Split: the turn's states and
// the chance tests (AI.cpp), the planner (AIPlan.cpp), the hand and the arrow (AIDraw.cpp).

#include <functional>
#include <memory>
#include <string>

class TCard;
class TCardList;
class TCombatStats;
class TGameImage;
class TSineCounter;
class TWeapon;

class TAI {
public:
	static constexpr int ACTION_NONE = 0, ACTION_PLANNING = 1, ACTION_END_TURN = 2, ACTION_END_TURN_DELAY = 3,
	                     ACTION_WAIT_FOR_FLIP = 4, ACTION_WAIT_FOR_REFRESH = 5, ACTION_USE_WEAPON = 20,
	                     ACTION_USE_CONSUMABLE = 21;
	// The card actions of a side that plays the table's cards (AICardPlay.cpp).
	static constexpr int ACTION_REMOVE_TABLEAU = 10, ACTION_PICKUP_KEY = 11, ACTION_THROW_AWAY_KEY = 12,
	                     ACTION_USE_KEY = 13, ACTION_PICKUP_WILDCARD = 14, ACTION_PICKUP_SKULL = 15,
	                     ACTION_PICKUP_SHIELD = 16, ACTION_PICKUP_RECHARGE = 17;
	// Developer switches of the card-playing side: spend fan wildcards, press the refresh button.
	static constexpr int USE_WILDCARDS = 1, USE_REFRESH_BUTTON = 1;
	static constexpr int HIGH_INTELLIGENCE = 90;
	static constexpr int TEST_CONSUMABLES = 0;
	static constexpr int HAND_Y_OFFSET = 14;

	virtual ~TAI() = default;

	std::shared_ptr<TCombatStats> combatStats;
	int playCards = 1;
	std::string name;
	int cardsPlayed = 0;
	int currentAction = ACTION_NONE;
	std::shared_ptr<TCard> currentCard;
	int firstInChain = 1;
	int lastAction = 0;
	int nextAction = 0;
	float actionDelayCounter = 0;
	int actionDelayCounterCardChainMax = 50;
	int actionDelayCounterMax = 150;
	int actionDelayCounterStart = 0;
	float intelligence = 100;
	float slowness = 1.0f;
	int currentX = 0, currentY = 0;
	int handX = 0, handY = 0;
	std::shared_ptr<TGameImage> handImage;
	int holdingKey = 0;
	int consumableIndex = -1;
	int turnEnded = 0;
	int output = 1;
	int nextSpellIndex = -1;
	int nextConsumableIndex = -1;
	std::shared_ptr<TSineCounter> arrowCounter;
	// The hand's cards as the card-playing side last saw them (AICardPlay.cpp).
	std::shared_ptr<TCardList> suitLockList, tableauList, playableList, stockList, lockList;
	int playableLocks = 0;
	int aggression = 50;
	// Every draw of the planner and the chance tests; the duel's own generator unless a test scripts the stream.
	std::function<int(int, int)> random;

	virtual int Init(const std::shared_ptr<TCombatStats>& stats);
	virtual int Kill();
	virtual int StartTurn();
	virtual int EndTurn();
	virtual int EndTurnOrDelay();
	virtual int Logic();
	virtual int SetActionDelay(int ticks);
	virtual int TakeAction();
	virtual int PlanNextTurn();
	// Chooses and starts the next card action, or ends the turn (AICardPlay.cpp).
	virtual int PlanAction();
	virtual int PrepareAction();
	// The choosers: 1 when they started an action (CheckWildcards: when it played a wildcard).
	virtual int RemoveSpecialCard();
	virtual int RemovePlayableCard();
	virtual int RemoveLock();
	virtual int CheckWildcards();
	// Carries out a card action; 0 when the action was not one of the card actions.
	virtual int TakeCardAction();
	virtual int UseConsumable();
	virtual int PassedIntelligenceTest();
	virtual int PassedAggressionTest();
	virtual int PassedPassiveTest();
	virtual int PointHandAtCoords(float px, float py);
	virtual int PointHandAtCard(const std::shared_ptr<TCard>& card);
	virtual int PointHandAtCC(const std::shared_ptr<TWeapon>& weapon, float px, float py);
	virtual int PointHandAtEnemy();
	virtual int PointHandAtPlayer();
	virtual int CreateArrowCounter();
	virtual int ManageArrowCounter();
	virtual int DrawHand(int mirrored);
	virtual int DrawNextAction();
	virtual int WaitForFlip();
	virtual int WaitForRefresh();

private:
	int Draw(int low, int high);
	void Say(const std::string& line) const;
	// 1 when this AI plays the enemy's side.
	int EnemySide() const;
	int PlanShield(const std::shared_ptr<TWeapon>& shield);
	std::shared_ptr<TWeapon> AimPastShields(const std::shared_ptr<TWeapon>& best) const;
};

using TAIPtr = std::shared_ptr<TAI>;
