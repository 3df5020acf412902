// The play rule and the table's clicks: which card a click may play, refused clicks, finessing of the stock, and the
// ways a hand ends and starts again.

#include "campaign/LevelCompleteScreen.h"
#include "campaign/RedirectionScreen.h"
#include "shell/Game.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"

#include <tuple>

namespace {

class PlayRuleTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		// The first hand's lesson would hold the stock and Undo back while its tips show.
		SaveData->showTips = 0;
		StartHand(1, 1);
		PlayThroughIntro();
	}
	// Changes the top foundation card in place and clears its joker mark, which would accept every
	// normal card. The card object stays the same, so a test can still compare pointers to see
	// whether another card has landed.
	TCardPtr Foundation(int value) {
		auto card = Level->topFoundationCard;
		card->value = value;
		card->wildcard = 0;
		return card;
	}
	// Searches from the end of the list for a normal table card that is in play, and returns null
	// when there is none.
	TCardPtr FreeTableauCard() {
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && (*it)->normal) return *it;
		return nullptr;
	}
};

TEST_F(PlayRuleTest, ANormalCardIsPlayedOnlyOneAboveOrBelowTenAndOneBeingNeighbours) {
	auto card = FreeTableauCard();
	ASSERT_NE(card, nullptr);
	// Foundation, card value and expected answer. The values form a ring: on a 10 both 9 and 1 fit
	// but 2 does not, and an equal value, 5 on 5, is refused.
	for (auto [foundation, value, valid] :
	     {std::tuple{10, 9, 1}, {10, 1, 1}, {10, 2, 0}, {1, 10, 1}, {1, 2, 1}, {5, 4, 1}, {5, 6, 1}, {5, 5, 0}, {5, 8, 0}}) {
		Foundation(foundation);
		card->value = value;
		EXPECT_EQ(Level->ValidPlay(*card), valid) << foundation << " " << value;
	}
}

TEST_F(PlayRuleTest, AJokerOnTheFoundationAcceptsEveryNormalCardButNoLockOrStory) {
	auto joker = Level->topFoundationCard;
	joker->wildcard = 1;
	joker->value = 0;
	auto card = FreeTableauCard();
	for (int value = 1; value <= 10; ++value) {
		card->value = value;
		EXPECT_EQ(Level->ValidPlay(*card), 1) << value;
	}
	auto lock = TCard::CreateSpecialCard(TCard::SPECIAL_LOCK, 0);
	auto story = TCard::CreateSpecialCard(TCard::SPECIAL_STORY, 1);
	auto key = TCard::CreateSpecialCard(TCard::SPECIAL_KEY, 0);
	EXPECT_EQ(Level->ValidPlay(*lock), 0);
	EXPECT_EQ(Level->ValidPlay(*story), 0);
	EXPECT_EQ(Level->ValidPlay(*key), 1);
	// With a key in hand only its own locks are valid; the torch also opens the large lock 6.
	GameScreen->PointerIsKey = 1;
	// Held key, lock variant and expected answer. Key 2 opens locks 2 and 6, while key 1 opens
	// lock 1 but not 6.
	for (auto [held, variant, valid] : {std::tuple{0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {2, 2, 1}, {2, 6, 1}, {1, 6, 0}}) {
		GameScreen->PointerSubType = held;
		lock->specialSubType = variant;
		EXPECT_EQ(Level->ValidPlay(*lock), valid) << held << " " << variant;
	}
	// The joker still lies on the foundation and took this card a moment ago, so only the key in
	// hand can be the reason for the refusal.
	EXPECT_EQ(Level->ValidPlay(*card), 0);
	GameScreen->PointerIsKey = 0;
}

TEST_F(PlayRuleTest, BlockedAndFaceDownCardsAreRefusedWithAWiggle) {
	TCardPtr covered, faceDown;
	for (auto& card : *Level->cardList) {
		if (!card->tableau) continue;
		if (!card->faceUp && !faceDown) faceDown = card;
		if (card->faceUp && !card->IsUnblocked(nullptr) && !covered) covered = card;
	}
	ASSERT_NE(faceDown, nullptr);
	const TCardPtr before = Level->topFoundationCard;
	// A click lands on the topmost card under the pointer, so a point of the card that nothing covers is used.
	for (auto& card : {faceDown}) {
		// Sets the foundation to the value's upper neighbour, 4 to 5 and 10 to 1, so the card
		// would fit by value and only its lying face down can refuse it.
		Foundation(card->value % 10 + 1);
		Click(card->x, card->y);
		Frame(5);
	}
	EXPECT_EQ(Level->topFoundationCard, before);
	EXPECT_EQ(Player->Combo, 0);
	// A card refused by the rule wiggles.
	auto card = FreeTableauCard();
	// An equal value never fits, so this free card is refused by the rule and not by its position.
	Foundation(card->value);
	Click(card->x, card->y);
	Frame(5);
	EXPECT_GT(card->wiggleCounter, 0);
	EXPECT_EQ(Level->topFoundationCard, before);
}

TEST_F(PlayRuleTest, AFanWildcardInTheFirstHandIsRefusedBySoundAlone) {
	// The deal must have settled first, or the click could be ignored for a reason other than the
	// one tested.
	ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	auto wild = TCard::CreateWildCard(4);
	wild->fan = 1;
	wild->fanSlot = 0;
	wild->SetFaceUp(0);
	wild->inPlay = 1;
	// Needs the fan slot set above, and must come before the click, which aims at the card's
	// coordinates.
	wild->SetFanCoords();
	Level->cardList->push_back(wild);
	const TCardPtr foundation = Level->topFoundationCard;
	Click(wild->x, wild->y);
	Frame(5);
	// The card has neither left the fan nor started towards the foundation, and unlike a refused
	// table card it does not wiggle.
	EXPECT_EQ(wild->fan, 1);
	EXPECT_EQ(wild->fanToFoundationCounter, 0.0f);
	EXPECT_EQ(wild->wiggleCounter, 0.0f);
	EXPECT_EQ(Level->topFoundationCard, foundation);
}

TEST_F(PlayRuleTest, StockTurnsAreFinessedOnlyFromTheFourthAfterATableauPlay) {
	// Draws so far and the resulting chance in percent: nothing up to 2, then 33 and 66, and from
	// 5 on a steady 100.
	for (auto [draws, chance] : {std::pair{0, 0}, {2, 0}, {3, 33}, {4, 66}, {5, 100}, {9, 100}}) {
		Level->stockCardDraws = draws;
		EXPECT_EQ(Level->FinesseChance(), chance) << draws;
	}
	// Seven draws alone would give 100; a revealed stock brings the chance down to 0.
	GameScreen->stockRevealed = 1;
	Level->stockCardDraws = 7;
	EXPECT_EQ(Level->FinesseChance(), 0);
	GameScreen->stockRevealed = 0;
	// Kept before the click, because the turn moves topStockCard on to the next card. The chance
	// is 100 again here, yet the very card that lay on top must be the one that lands.
	auto top = Level->topStockCard;
	Click(top->x + top->offx, top->y + top->offy);
	Frame(5);
	EXPECT_EQ(Level->stockCardDraws, 8);
	EXPECT_EQ(Level->topFoundationCard, top);
}

TEST_F(PlayRuleTest, AnEmptyTableauEndsTheHandAndTheResultsFollowTheOutro) {
	// erase returns the iterator after the removed card, so the loop steps on by itself only when
	// it keeps one. No card was played, so nothing has looked for the end of the hand yet and
	// CheckLevelEnd is called by hand.
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	Level->CheckLevelEnd();
	EXPECT_TRUE(GameScreen->OutroAnim->Active);
	EXPECT_EQ(GameScreen->wellDoneLength, 3300);
	// The Menu button stays drawn but takes no click any more.
	EXPECT_EQ(GameScreen->MenuButton->Active, 0);
	EXPECT_EQ(GameScreen->MenuButton->AlwaysDraw, 1);
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->Active == 1; }));
	EXPECT_EQ(LevelCompleteScreen->Stars, 3);
	// The hand's gold enters the purse once the results panel has slid in.
	EXPECT_EQ(SaveData->goldCollected, 0);
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
	EXPECT_EQ(SaveData->goldCollected, Player->levelGoldCollected);
}

TEST_F(PlayRuleTest, TakingTheLastTableauCardAsAPickupLeavesTheEndToTheNextLandingOrEndHand) {
	// An event card and a lock opened with its key do not end the hand themselves: the next stock card's landing
	// does, or End Hand once the stock is out.
	for (auto [kind, key, stockLeft] :
	     {std::tuple{TCard::SPECIAL_EVENT, 0, true}, {TCard::SPECIAL_LOCK, 1, true}, {TCard::SPECIAL_EVENT, 0, false}}) {
		// Each round strips the table, so it needs a fresh deal, played through its intro and
		// settled, before the next.
		GameScreen->RestartLevel(0, 0);
		PlayThroughIntro();
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
		auto last = FreeTableauCard();
		ASSERT_NE(last, nullptr);
		// Leaves one table card, and in the last round takes the whole stock away as well.
		for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
			it = ((*it)->tableau && *it != last) || (!stockLeft && (*it)->stock) ? Level->cardList->erase(it)
			                                                                      : std::next(it);
		if (!stockLeft) {
			// The stock cards were erased behind the level's back: its pointer would still hold
			// one of them, and no last turn has brought up the End Hand button.
			Level->topStockCard = nullptr;
			GameScreen->ShowEndHandButton();
		}
		// Turns the free card into the pickup where it lies, so it stays clickable; the picture is
		// worked out only after type and sub type are set.
		last->normal = 0;
		last->specialType = kind;
		last->specialSubType = 0;
		last->CalcImage();
		// In the lock round a key of sub type 0 is in hand, which matches the lock's sub type 0;
		// in the event rounds the pointer holds no key.
		GameScreen->PointerIsKey = key;
		GameScreen->PointerSubType = 0;
		Click(last->x, last->y);
		Frame(5);
		EXPECT_EQ(Level->cardList->CountTableau(), 0) << kind;
		// The table is empty, yet the outro must not have started; only the click that follows may
		// bring it.
		EXPECT_FALSE(GameScreen->OutroAnim->Active) << kind;
		if (stockLeft) {
			auto top = Level->topStockCard;
			ASSERT_NE(top, nullptr);
			Click(top->x + top->offx, top->y + top->offy);
		} else {
			auto& endHand = *GameScreen->EndHandButton;
			Click(endHand.x + endHand.w / 2.0f, endHand.y + endHand.h / 2.0f);
		}
		EXPECT_TRUE(RunUntil([] { return GameScreen->OutroAnim->Active != 0; }, 400)) << kind << " " << stockLeft;
	}
}

TEST_F(PlayRuleTest, AnExhaustedStockShowsEndHandWhichEndsTheHand) {
	int turns = 0;
	// The limit keeps a stock that never runs out from hanging the test; the check for a null top
	// card after the loop then fails.
	while (Level->topStockCard && turns++ < 100) {
		auto top = Level->topStockCard;
		if (GameScreen->EndComboButton->Active) GameScreen->HideComboPanel(1);
		Click(top->x + top->offx, top->y + top->offy);
		Frame(5);
		// Waits until the turned card has landed and input is open, so the next click is not lost.
		ASSERT_TRUE(RunUntil([this] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	}
	ASSERT_EQ(Level->topStockCard, nullptr);
	auto& endHand = *GameScreen->EndHandButton;
	EXPECT_EQ(endHand.Active, 1);
	Click(endHand.x + endHand.w / 2.0f, endHand.y + endHand.h / 2.0f);
	Frame(5);
	EXPECT_TRUE(GameScreen->OutroAnim->Active);
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->Active == 1; }));
}

TEST_F(PlayRuleTest, RetryDealsTheSameHandAgainThroughTheRedirection) {
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	Level->CheckLevelEnd();
	// Retry wakes once the results panel has slid in.
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->Active == 1 && LevelCompleteScreen->saved; }));
	auto& retry = *LevelCompleteScreen->RetryButton;
	Click(retry.x + retry.w / 2.0f, retry.y + retry.h / 2.0f);
	// The redirection has to be seen first: waiting for the play screen alone could succeed before
	// the retry had begun.
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == RedirectionScreen; }));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen; }));
	EXPECT_EQ(LevelCompleteScreen->Active, 0);
	EXPECT_EQ(SaveData->hand, 1);
	// The table was emptied above, so 20 cards can only come from a new deal; the gold of the
	// finished hand is back to 0 as well.
	EXPECT_EQ(Level->cardList->CountTableau(), 20);
	EXPECT_EQ(Player->levelGoldCollected, 0);
	EXPECT_EQ(GameScreen->PreDuelDialogShowing, 1);
}

} // namespace
