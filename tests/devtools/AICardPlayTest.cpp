// The card-playing computer player's choices on small tables: which tableau card it plays, when a failed
// intelligence test makes it miss one, and what it does with keys.

#include "duel/AI.h"

#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/CardAssets.h"
#include "tests/support/World.h"
#include "toolkit/GameText.h"

#include <gtest/gtest.h>

namespace {

class AICardPlayTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		RegisterCardAssets();
		GameText = TGameText::Create("gametext.txt");
		SaveData->Init();
		Level = std::make_shared<TLevel>();
		Level->cardList = std::make_shared<TCardList>();
		Level->InitPositionGlobals();
		ai.output = 0;
		// Every chance test passes unless a test says otherwise; a draw from an empty range fails the test.
		ai.random = [](int low, int high) {
			EXPECT_LE(low, high);
			return low;
		};
	}
	void TearDown() override {
		Level = nullptr;
		WorldTest::TearDown();
	}
	TCardPtr Foundation(int value) {
		TCardPtr card = TCard::CreateNormal(value, 0);
		card->foundation = 1;
		Level->cardList->push_back(card);
		return card;
	}
	// A free, face-up tableau card, each in a place of its own unless put on another.
	TCardPtr Put(const TCardPtr& card, const TCardPtr& on = nullptr) {
		card->x = on ? on->x : 150.0f + 260.0f * static_cast<float>(Level->cardList->size());
		card->y = on ? on->y : 300.0f;
		card->tableau = card->faceUp = 1;
		card->inPlay = 1;
		if (on) on->inPlay = 0;
		Level->cardList->push_back(card);
		return card;
	}
	TCardPtr PutNormal(int value, int gold = 0) {
		TCardPtr card = Put(TCard::CreateNormal(value, 0));
		card->goldAward = gold;
		return card;
	}
	TCardPtr PutSpecial(int kind, int variant, const TCardPtr& on = nullptr) {
		TCardPtr card = TCard::CreateSpecialCard(kind, 0);
		card->specialSubType = variant;
		return Put(card, on);
	}
	int Choose() {
		ai.PrepareAction();
		return ai.RemovePlayableCard();
	}
	int ChooseSpecial() {
		ai.PrepareAction();
		return ai.RemoveSpecialCard();
	}
	TAI ai;
};

// A joker on the foundation takes any normal card; of several the clever player takes one that uncovers another
// (no gold award), and a plain foundation takes only neighbours, 1 and 10 counting as neighbours.
TEST_F(AICardPlayTest, ItPlaysAFittingCardThatUncoversAnother) {
	struct TCase {
		int foundation;
		int chosen;
	};
	for (const TCase& c : {TCase{0, 7}, TCase{8, 7}, TCase{2, 3}, TCase{10, 1}}) {
		SCOPED_TRACE(c.foundation);
		Level->cardList->clear();
		ai.cardsPlayed = 0;
		ai.firstInChain = 1;
		Foundation(c.foundation);
		PutNormal(3, 10);
		PutNormal(7, 0);
		PutNormal(1, 10);
		ASSERT_EQ(Choose(), 1);
		ASSERT_TRUE(ai.currentCard);
		EXPECT_EQ(ai.currentCard->value, c.chosen);
		EXPECT_EQ(ai.currentAction, TAI::ACTION_REMOVE_TABLEAU);
		EXPECT_EQ(ai.cardsPlayed, 1);
		EXPECT_EQ(ai.firstInChain, 0);
	}
	// The chain's next card follows sooner than its first.
	EXPECT_EQ(ai.actionDelayCounterStart, ai.actionDelayCounterMax);
	Level->cardList->clear();
	Foundation(5);
	PutNormal(4);
	ASSERT_EQ(Choose(), 1);
	EXPECT_EQ(ai.actionDelayCounterStart, ai.actionDelayCounterCardChainMax);
}

// A lone candidate is missed when the intelligence test fails; nothing fitting means no play.
TEST_F(AICardPlayTest, AFailedTestMissesTheOnlyCard) {
	Foundation(5);
	PutNormal(6);
	PutNormal(9);
	ai.intelligence = 0;
	EXPECT_EQ(Choose(), 0);
	ai.intelligence = 100;
	EXPECT_EQ(Choose(), 1);
	Level->cardList->clear();
	Foundation(5);
	PutNormal(9);
	EXPECT_EQ(Choose(), 0);
}

// A duller player looks for a suit that feeds a suit lock; with no such lock it takes any candidate, and never
// draws from an empty list of matches.
TEST_F(AICardPlayTest, ADullerPlayerFeedsASuitLockOrTakesAny) {
	Foundation(5);
	const TCardPtr first = PutNormal(4, 10);
	const TCardPtr second = Put(TCard::CreateNormal(6, 2));
	ai.intelligence = 50;
	ASSERT_EQ(Choose(), 1);
	EXPECT_EQ(ai.currentCard, first);

	const TCardPtr locked = PutNormal(9);
	locked->lockCounter = locked->originalLockCounter = 3;
	locked->lockSuit = 2;
	locked->inPlay = 0;
	ASSERT_EQ(Choose(), 1);
	EXPECT_EQ(ai.currentCard, second);
}

TEST_F(AICardPlayTest, KeysGoToTheirLocksOrAreThrownAway) {
	Foundation(5);
	// No lock on the table: the key is thrown away.
	const TCardPtr key = PutSpecial(TCard::SPECIAL_KEY, 2);
	ASSERT_EQ(ChooseSpecial(), 1);
	EXPECT_EQ(ai.currentAction, TAI::ACTION_THROW_AWAY_KEY);
	EXPECT_EQ(ai.currentCard, key);

	// Its only lock lies under another card: the key waits.
	const TCardPtr lock = PutSpecial(TCard::SPECIAL_LOCK, 6);
	const TCardPtr cover = PutNormal(9);
	cover->x = lock->x;
	cover->y = lock->y;
	lock->inPlay = 0;
	ai.currentAction = TAI::ACTION_PLANNING;
	EXPECT_EQ(ChooseSpecial(), 0);

	// Freed, the lock of variant 6 takes the key of variant 2: picked up, then used on it.
	Level->cardList->remove(cover);
	lock->inPlay = 1;
	ASSERT_EQ(ChooseSpecial(), 1);
	EXPECT_EQ(ai.currentAction, TAI::ACTION_PICKUP_KEY);
	ai.nextAction = TAI::ACTION_USE_KEY;
	GameScreen->PointerSubType = 2;
	ASSERT_EQ(ChooseSpecial(), 1);
	EXPECT_EQ(ai.currentAction, TAI::ACTION_USE_KEY);
	EXPECT_EQ(ai.currentCard, lock);
	EXPECT_EQ(ai.nextAction, 0);

	// A lock of another variant: the key goes.
	lock->specialSubType = 3;
	ai.currentAction = TAI::ACTION_PLANNING;
	ASSERT_EQ(ChooseSpecial(), 1);
	EXPECT_EQ(ai.currentAction, TAI::ACTION_THROW_AWAY_KEY);
}

// Wildcards on the fan are spent only from one below the combo minimum.
TEST_F(AICardPlayTest, NoWildcardBelowTheComboMinimum) {
	Foundation(5);
	PutNormal(8);
	TCardPtr joker = TCard::CreateWildCard(0);
	joker->fan = 1;
	Level->cardList->push_back(joker);
	Player->ComboMin = 6;
	Player->Combo = 4;
	EXPECT_EQ(ai.CheckWildcards(), 0);
	EXPECT_EQ(joker->fan, 1);
}

} // namespace
