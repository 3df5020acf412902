// The computer opponent's turn: its action states, the delays the hand glides through, and the three chance tests
// that shape its choices.

#include "duel/AI.h"

#include "devtools/TestRun.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "shell/FileHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "toolkit/Button.h"
#include "toolkit/SineCounter.h"

#include <iostream>

namespace {

// Narrower than DuelTestRunOn: a run of a single duel leaves the flag at 0 and so keeps its
// delays.
int FastRun() {
	return TestRun && TestRun->testRunDuelFast == 1;
}

// A duel test run's tally of a planned blow by the weapon in the slot: per side, and for the hero also when the
// combo stands at its minimum or above.
int CountStrike(int slot, int enemySide) {
	// The slot is checked before it indexes either array. DuelEnded later adds these tallies to
	// the run's totals, the hero's after a win and the enemy's after a loss.
	if (!GameScreen || slot < 0 || slot >= TCombatStats::MAX_WEAPONS) return 0;
	const size_t index = static_cast<size_t>(slot);
	if (enemySide) {
		GameScreen->duelModeEnemyStrikes[index]++;
		return 1;
	}
	GameScreen->duelModePlayerStrikes[index]++;
	if (Player && Player->Combo >= Player->GetComboMin()) GameScreen->duelModePlayerComboStrikes++;
	return 1;
}

std::shared_ptr<TCardList> HandCards() {
	return Level ? Level->cardList : nullptr;
}

} // namespace

// The three chance tests draw through here, so setting random makes their outcomes controllable.
int TAI::Draw(int low, int high) {
	return random ? random(low, high) : RandomInt(low, high);
}

void TAI::Say(const std::string& line) const {
	if (output) std::cout << line << '\n';
}

// Without combat stats the answer is 0, the same as for the hero's side.
int TAI::EnemySide() const {
	return combatStats && !combatStats->parentIsPlayer;
}

// The stats must be set before CreateArrowCounter, which asks EnemySide whether a counter is
// needed.
int TAI::Init(const std::shared_ptr<TCombatStats>& stats) {
	handImage = ImageBank ? ImageBank->Find("hand", 1) : nullptr;
	combatStats = stats;
	output = DebugOutput;
	return CreateArrowCounter();
}

// Clearing combatStats also tells a running Logic loop to stop after the current action.
int TAI::Kill() {
	handImage = nullptr;
	combatStats = nullptr;
	currentCard = nullptr;
	nextSpellIndex = nextConsumableIndex = -1;
	arrowCounter = nullptr;
	return 0;
}

// The turn's state is reset first because PlanAction and EndTurn choose the next action on top of
// it. A player that does not play cards goes straight to its closing move.
int TAI::StartTurn() {
	currentCard = nullptr;
	cardsPlayed = holdingKey = lastAction = turnEnded = 0;
	currentAction = ACTION_PLANNING;
	firstInChain = 1;
	return playCards ? PlanAction() : EndTurn();
}

// Logic lowers the counter by LogicDelta and acts once it reaches 0; the start value keeps the
// full length. In a fast run the delay is 0, so the action falls due on the next pass.
int TAI::SetActionDelay(int ticks) {
	const int delay = FastRun() ? 0 : ticks;
	actionDelayCounter = static_cast<float>(delay);
	actionDelayCounterStart = delay;
	return 0;
}

// Cards still in motion put the end of the turn off once, by 60 ticks. After that TakeAction calls
// EndTurn without looking at the cards again. Making the current position equal the target keeps
// the hand still meanwhile.
int TAI::EndTurnOrDelay() {
	const std::shared_ptr<TCardList> cards = HandCards();
	if (!cards || cards->CountMoving(0, 1) <= 0) return EndTurn();
	Say("END TURN DELAY");
	currentX = handX;
	currentY = handY;
	currentAction = ACTION_END_TURN_DELAY;
	return SetActionDelay(60);
}

// With no delay the counter stays at or below 0, so TakeAction checks the cards again on each pass
// until none is flipping.
int TAI::WaitForFlip() {
	Say("WAIT FOR FLIP");
	currentAction = ACTION_WAIT_FOR_FLIP;
	currentX = handX;
	currentY = handY;
	return SetActionDelay(0);
}

int TAI::WaitForRefresh() {
	Say("WAIT FOR REFRESH LAYOUT");
	currentAction = ACTION_WAIT_FOR_REFRESH;
	currentX = handX;
	currentY = handY;
	return SetActionDelay(0);
}

// Normally one pass per call. In a duel test run up to 10000 passes let a whole turn play out in
// one call: were LogicDelta 1, a delay of 60 would take 60 passes instead of 60 calls. The cards
// are managed inside the loop so that they keep moving between passes.
int TAI::Logic() {
	const int passes = TestRun && TestRun->testRunDuel > 0 ? 10000 : 1;
	for (int pass = 0; pass < passes; ++pass) {
		if (currentAction == ACTION_PLANNING) {
			// Blocked input holds back only planning; an action already chosen keeps counting
			// down.
			const int blocked = GameScreen && (GameScreen->BlockInput || GameScreen->BlockTableauInput);
			if (!blocked) PlanAction();
		} else if (currentAction != ACTION_NONE) {
			actionDelayCounter -= LogicDelta;
			if (actionDelayCounter <= 0) {
				// Remembered because TakeAction moves currentAction on.
				const int action = currentAction;
				TakeAction();
				// The action may have ended the duel and killed this player, so nothing further is
				// touched.
				if (!combatStats) return 0;
				// A fast run gives control back after each check for the new layout instead of
				// spending its remaining passes on the wait.
				if (FastRun() && action == ACTION_WAIT_FOR_REFRESH) return 0;
			}
		}
		if (turnEnded) return 0;
		if (const std::shared_ptr<TCardList> cards = HandCards()) cards->Manage();
	}
	return 0;
}

// Cases that break reach the tail, which records the action and returns to planning. Those that
// return early keep their state, to be tried again, or have already chosen another action that the
// tail would overwrite.
int TAI::TakeAction() {
	switch (currentAction) {
	case ACTION_END_TURN:
		currentCard = nullptr;
		if (GameScreen && GameScreen->EndHandButton) GameScreen->EndHandButton->PlayClick();
		// Set before the call: if that led to StartTurn, which clears the flag, setting it
		// afterwards would undo the new turn's start.
		turnEnded = 1;
		if (GameScreen) GameScreen->EndTurn();
		if (!playCards) return 0;
		break;
	case ACTION_END_TURN_DELAY:
		return EndTurn();
	case ACTION_USE_WEAPON:
		currentCard = nullptr;
		turnEnded = 1;
		nextSpellIndex = -1;
		if (combatStats && combatStats->currentWeapon) combatStats->currentWeapon->Use();
		break;
	case ACTION_USE_CONSUMABLE: {
		turnEnded = 1;
		if (combatStats && consumableIndex >= 0 && consumableIndex < TCombatStats::MAX_CONSUMABLES) {
			// The local pointer keeps the item alive once its slot is emptied. The slot is cleared
			// and the rest repositioned before the item takes effect.
			const std::shared_ptr<TWeapon> item = combatStats->consumable[static_cast<size_t>(consumableIndex)];
			combatStats->consumable[static_cast<size_t>(consumableIndex)] = nullptr;
			combatStats->PositionCurrentConsumables();
			if (item) {
				combatStats->currentWeapon = item;
				item->PlayClick();
				item->Use();
			} else if (GameScreen) {
				// The planned slot was emptied since the plan was made: the turn passes without a use.
				GameScreen->EndTurn();
			}
		}
		// Left set, the index would make the next EndTurn choose a consumable again.
		consumableIndex = -1;
		nextConsumableIndex = -1;
		break;
	}
	case ACTION_WAIT_FOR_FLIP:
		if (const std::shared_ptr<TCardList> cards = HandCards(); cards && cards->CountFlipping() > 0) return 0;
		break;
	case ACTION_WAIT_FOR_REFRESH:
		// An empty tableau counts as waiting too, even if the refresh flag is not set.
		if (const std::shared_ptr<TCardList> cards = HandCards();
		    (cards && cards->CountTableau() == 0) || (GameScreen && GameScreen->duelModeRefreshingLayout))
			return 0;
		break;
	default:
		// A negative result skips the tail, leaving currentAction as TakeCardAction left it.
		if (TakeCardAction() < 0) return 0;
		break;
	}
	lastAction = currentAction;
	currentAction = ACTION_PLANNING;
	return 0;
}

// Only aims the hand and schedules the use; TakeAction takes the item from its slot when the delay
// is over.
int TAI::UseConsumable() {
	if (!combatStats || consumableIndex < 0 || consumableIndex >= TCombatStats::MAX_CONSUMABLES) return 0;
	const std::shared_ptr<TWeapon> item = combatStats->consumable[static_cast<size_t>(consumableIndex)];
	Say("USE CONSUMABLE IN SLOT " + std::to_string(consumableIndex + 1));
	if (item) {
		// The front item is pointed at lower down: with y at 100 the hand aims at 180, otherwise
		// at 114.
		const int front = combatStats->GetFrontConsumableIndex() == consumableIndex;
		PointHandAtCoords(static_cast<float>(RoundToInt(item->x + 53)),
		                  static_cast<float>(RoundToInt(item->y + (front ? 80 : 14))));
	}
	currentAction = ACTION_USE_CONSUMABLE;
	return SetActionDelay(actionDelayCounterMax);
}

// Picks the closing move in a fixed order: a planned consumable, then a planned weapon if it is
// charged, then a plain end of turn at the stock pile. The hero's side plans here, while the
// enemy's choice must already be in the indices.
int TAI::EndTurn() {
	const int enemySide = EnemySide();
	Say("//////////////////////////");
	Say(enemySide ? "*ENEMY* END TURN" : "*PLAYER* END TURN");
	if (!enemySide) PlanNextTurn();
	if (combatStats) Say("CONSUMABLE COUNT=" + std::to_string(combatStats->CountCurrentConsumables()));
	if (combatStats && nextConsumableIndex >= 0) {
		consumableIndex = nextConsumableIndex;
		return UseConsumable();
	}
	const std::shared_ptr<TWeapon> weapon =
	    combatStats && nextSpellIndex >= 0 ? combatStats->GetWeaponByIndex(nextSpellIndex) : nullptr;
	if (weapon && weapon->IsCharged()) {
		Say("USE WEAPON " + weapon->smallImageName);
		PointHandAtCC(weapon, static_cast<float>(RoundToInt(weapon->x + 53)),
		              static_cast<float>(RoundToInt(weapon->y + 80)));
		combatStats->currentWeapon = weapon;
		if (DuelTestRunOn()) CountStrike(nextSpellIndex, enemySide);
		currentAction = ACTION_USE_WEAPON;
		return SetActionDelay(actionDelayCounterMax);
	}
	const std::shared_ptr<TCardList> cards = HandCards();
	const TCardPtr top = cards ? cards->GetTopStockCard() : nullptr;
	if (top) {
		PointHandAtCard(top);
	} else {
		PointHandAtCoords(static_cast<float>(StockPileX), static_cast<float>(StockPileY));
	}
	currentAction = ACTION_END_TURN;
	return SetActionDelay(actionDelayCounterMax);
}

// Compares in hundredths of a percent: with intelligence 70 a draw of 6999 passes and 7000 fails.
int TAI::PassedIntelligenceTest() {
	return Draw(0, 10000) < intelligence * 100 ? 1 : 0;
}

// Passes only above 50, with a chance growing to the full range at 100: aggression 75 gives a
// limit of 5000, about half the draws.
int TAI::PassedAggressionTest() {
	if (aggression <= 50) return 0;
	return Draw(0, 10000) < (2 * aggression - 100) * 100 ? 1 : 0;
}

// The mirror image below 50: aggression 25 passes on draws above 5000, and 0 on any draw above 0.
// At exactly 50 neither this nor the aggression test passes.
int TAI::PassedPassiveTest() {
	if (aggression >= 50) return 0;
	return Draw(0, 10000) > 2 * aggression * 100 ? 1 : 0;
}

// The old target becomes the glide's start and the new point its target. Half the image's width is
// added across: a width of 80 and px of 100 give 138.
int TAI::PointHandAtCoords(float px, float py) {
	currentX = handX;
	currentY = handY;
	const float half = handImage ? static_cast<float>(handImage->GetWidth()) / 2.0f : 0.0f;
	handX = RoundToInt(px + half - 2.0);
	handY = static_cast<int>(py) + HAND_Y_OFFSET;
	return 0;
}

// A null card clears currentCard and leaves the hand where it is.
int TAI::PointHandAtCard(const std::shared_ptr<TCard>& card) {
	currentCard = card;
	if (!card) return 0;
	return PointHandAtCoords(static_cast<float>(RoundToInt(card->x)), static_cast<float>(RoundToInt(card->y)));
}

// Weapons after the first are aimed at further right when there are three or four: 7 more for
// three, 25 for four.
int TAI::PointHandAtCC(const std::shared_ptr<TWeapon>& weapon, float px, float py) {
	if (combatStats && weapon && combatStats->GetWeaponIndex(weapon) > 0) {
		const int count = combatStats->CountWeapons();
		if (count == 3) px += 7;
		if (count == 4) px += 25;
	}
	return PointHandAtCoords(px, py);
}

int TAI::PointHandAtEnemy() {
	if (!GameScreen || !GameScreen->enemy) return 0;
	const std::shared_ptr<TGameImage> card = GameScreen->duelModeEnemyCard;
	const float w = card ? static_cast<float>(card->GetWidth()) : 0, h = card ? static_cast<float>(card->GetHeight()) : 0;
	PointHandAtCoords(static_cast<float>(RoundToInt(GameScreen->enemy->x + w / 2)),
	                  static_cast<float>(RoundToInt(GameScreen->enemy->y + h / 2)));
	// Start and target are made equal, so the hand jumps here without a glide.
	currentX = handX;
	currentY = handY;
	return 0;
}

// HeroTurnStarted calls this before StartTurn, so the turn's first glide sets out from the hero's
// card.
int TAI::PointHandAtPlayer() {
	if (!Player) return 0;
	const std::shared_ptr<TGameImage> card = GameScreen ? GameScreen->duelModePlayerCard : nullptr;
	const float w = card ? static_cast<float>(card->GetWidth()) : 0, h = card ? static_cast<float>(card->GetHeight()) : 0;
	PointHandAtCoords(static_cast<float>(RoundToInt(Player->x + w / 2)), static_cast<float>(RoundToInt(Player->y + h / 2)));
	currentX = handX;
	currentY = handY;
	return 0;
}

// Only the enemy's side gets a counter, which is why ManageArrowCounter checks for null.
int TAI::CreateArrowCounter() {
	if (!EnemySide()) return 0;
	arrowCounter = TSineCounter::Create(0, 360, 2, 0);
	arrowCounter->Manage();
	return 0;
}

int TAI::ManageArrowCounter() {
	if (arrowCounter) arrowCounter->Manage();
	return 0;
}
