/*
 * Drives the level's card list directly with cards built by hand, without playing a hand. The
 * fixture's helpers append cards to the shared list, whose order is also the stacking order: a
 * later card lies on top of an earlier one. Tests then call one list operation and read the cards'
 * fields back. Flips and flights take ticks, so a test has to run those before it checks where a
 * card ended up.
 */
#include "table/CardList.h"

#include "devtools/LevelEditor.h"
#include "duel/Ability.h"
#include "duel/Inventory.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "tests/table/TableFixture.h"

#include <set>
#include <vector>

namespace {

class CardListTest : public TableTest {
protected:
	TCardList& cards() { return *Level->cardList; }
	// A flip takes its animation's length; this runs the cards' moves until every flip has ended.
	void FinishFlips() {
		// The limit of 200 ticks lets a flip that does not end show up as a failed expectation
		// instead of a hang.
		for (int tick = 0; tick < 200 && cards().CountFlipping() > 0; ++tick)
			for (const TCardPtr& card : cards()) card->ManageAnims();
	}
	TCardPtr Tableau(float x, float y, int value, int suit) {
		TCardPtr card = TCard::CreateNormal(value, suit);
		card->x = x;
		card->y = y;
		card->tableau = 1;
		card->SetFaceUp(1);
		cards().push_back(card);
		return card;
	}
	TCardPtr Stock(int value, int suit) {
		TCardPtr card = TCard::CreateNormal(value, suit);
		card->stock = 1;
		card->SetFaceDown();
		cards().push_back(card);
		return card;
	}
	void Foundation(int value) {
		TCardPtr card = TCard::CreateNormal(value, 0);
		cards().push_back(card);
		card->MarkAndPlaceOnFoundation();
	}
};

// The values 1 to 10 form a ring, so 10 meets 1 as well as 9. A joker made with 0 is one away from
// 1 and counts as its neighbour.
TEST(ValuesTest, TenAndOneAreNeighbours) {
	EXPECT_EQ(ValuesAreAdjacent(10, 1), 1);
	EXPECT_EQ(ValuesAreAdjacent(1, 10), 1);
	EXPECT_EQ(ValuesAreAdjacent(10, 9), 1);
	EXPECT_EQ(ValuesAreAdjacent(10, 2), 0);
	EXPECT_EQ(ValuesAreAdjacent(5, 5), 0);
	EXPECT_EQ(ValuesAreAdjacent(0, 1), 1);
}

TEST_F(CardListTest, ASuitLockCountsDownFreesItsCardAndUndoLocksItAgain) {
	TCardPtr locked = Tableau(500, 500, 4, 1);
	locked->SetFaceDown();
	locked->originalFaceUp = 0;
	locked->lockCounter = locked->originalLockCounter = 2;
	locked->lockSuit = 0;
	cards().ReduceLockCounters(0);
	EXPECT_EQ(locked->lockCounter, 1);
	EXPECT_EQ(SoundTriggers->TriggerRegalTick, 1);
	EXPECT_EQ(locked->faceUp, 0);
	// The lock waits for suit 0, so a play of suit 1 leaves the counter at 1.
	cards().ReduceLockCounters(1);
	EXPECT_EQ(locked->lockCounter, 1);
	cards().ReduceLockCounters(0);
	EXPECT_EQ(locked->lockCounter, 0);
	FinishFlips();
	EXPECT_EQ(locked->faceUp, 1);
	EXPECT_EQ(locked->inPlay, 1);
	SoundTriggers->TriggerRegalTick = 0;
	// The counter goes on below zero, without a sound, so that undo can retrace its steps: from -1
	// the first restore gives 0 and the card stays free, and the second gives 1 and locks it
	// again. LockCountersExist still counts a lock at 0 but not at -1.
	cards().ReduceLockCounters(0);
	EXPECT_EQ(locked->lockCounter, -1);
	EXPECT_EQ(SoundTriggers->TriggerRegalTick, 0);
	EXPECT_EQ(cards().LockCountersExist(0), 0);

	cards().RestoreLockCounters(0);
	EXPECT_EQ(locked->lockCounter, 0);
	EXPECT_EQ(locked->inPlay, 1);
	EXPECT_EQ(cards().LockCountersExist(0), 1);
	cards().RestoreLockCounters(0);
	EXPECT_EQ(locked->lockCounter, 1);
	EXPECT_EQ(locked->inPlay, 0);
	for (int tick = 0; tick < 200 && locked->flipBackCounter > 0; ++tick) locked->ManageAnims();
	EXPECT_EQ(locked->faceUp, 0);
}

TEST_F(CardListTest, RemovingACardFreesExactlyTheCardsItWasTheLastToCover) {
	// The removed card lies 60 to the side of the first two and 20 lower, which covers both. Cards
	// 120 apart leave each other free, so these two do not block one another. The third card lies
	// under the 2 at 330 and has to stay blocked.
	TCardPtr faceDown = Tableau(500, 500, 3, 0);
	faceDown->SetFaceDown();
	TCardPtr faceUp = Tableau(620, 500, 8, 1);
	faceUp->inPlay = 0;
	TCardPtr stillCovered = Tableau(380, 500, 9, 1);
	stillCovered->inPlay = 0;
	Tableau(330, 520, 2, 2);
	TCardPtr removed = Tableau(560, 520, 5, 2);
	cards().CalcListPositions();
	removed->MarkAsFoundation(1, 1);
	cards().UnblockCards(removed);
	FinishFlips();
	EXPECT_EQ(faceDown->faceUp, 1);
	EXPECT_EQ(faceDown->inPlay, 1);
	EXPECT_EQ(faceUp->inPlay, 1);
	EXPECT_EQ(stillCovered->inPlay, 0);
	// Two cards came free, yet each list holds one: the card that had to turn over is remembered
	// apart from the one that already lay face up.
	EXPECT_EQ(cards().lastFlipped.size(), 1u);
	EXPECT_EQ(cards().lastMadeInPlay.size(), 1u);
}

TEST_F(CardListTest, CountingPlaysCountsAJokerNextToAOne) {
	Tableau(300, 300, 2, 0);
	Tableau(500, 300, 9, 1);
	Tableau(700, 300, 10, 2)->bow = 1;
	TCardPtr joker = TCard::CreateWildCard(0);
	joker->x = 900;
	joker->y = 300;
	joker->tableau = 1;
	cards().push_back(joker);
	// The 10 of melee lies on the 2, which is therefore not free.
	Tableau(300, 320, 10, 0);
	Foundation(1);
	// Suit -1 takes any suit: the 10 with the bow, the joker and the 10 of suit 0 make three.
	// Asked for a suit, the count leaves out the bow card, so suit 2 gives 0, while suit 0 gives
	// its 10 and the joker.
	EXPECT_EQ(cards().CountValidPlays(0, -1), 3);
	EXPECT_EQ(cards().CountValidPlays(0, 2), 0);
	EXPECT_EQ(cards().CountValidPlays(0, 0), 2);
	EXPECT_EQ(cards().GetValidPlaysList()->size(), 3u);
	EXPECT_EQ(cards().CountTableau(), 5);
	EXPECT_EQ(cards().CountFoundation(), 1);
	EXPECT_EQ(cards().FoundationIsJoker(), 0);
}

TEST_F(CardListTest, TheStockListsTopFirstAndIsLaidOutInASteppedRow) {
	std::vector<TCardPtr> stock;
	for (int i = 0; i < 16; ++i)
		stock.push_back(Stock(1 + i % 10, 0));
	EXPECT_EQ(cards().GetTopStockCard(), stock.back());
	EXPECT_EQ(cards().GetStockPileList(1)->front(), stock.back());
	EXPECT_EQ(cards().GetStockPileList(0)->front(), stock.front());
	cards().PositionStockPile();
	EXPECT_EQ(stock[0]->x, StockPileX);
	EXPECT_EQ(stock[1]->x, StockPileX + 4);
	// The row steps by 4 up to the card at index 13, 52 from the start; later cards lie on that
	// same spot.
	EXPECT_EQ(stock[13]->x, StockPileX + 13 * 4);
	EXPECT_EQ(stock[14]->x, stock[13]->x);
	EXPECT_EQ(stock[15]->y, StockPileY);
}

TEST_F(CardListTest, FinessingBringsAFittingCardToTheTopOrFakesOne) {
	// The 5 in play wants a 4 or a 6. The 4 is at the bottom of the stock, so it must come up past
	// the 9 and the 8 and take over both topStockCard and inPlay.
	Tableau(500, 300, 5, 0)->inPlay = 1;
	TCardPtr fitting = Stock(4, 1);
	Stock(9, 0);
	TCardPtr top = Stock(8, 2);
	Level->topStockCard = top;
	top->inPlay = 1;
	cards().CheatStockPile(0);
	EXPECT_EQ(Level->topStockCard, fitting);
	EXPECT_EQ(cards().GetTopStockCard(), fitting);
	EXPECT_EQ(fitting->inPlay, 1);
	EXPECT_EQ(top->inPlay, 0);

	cards().remove(fitting);
	Level->topStockCard = top;
	cards().MoveCardToTop(top);
	// With the 4 gone, neither 9 nor 8 fits the 5, so the top card's value is rewritten while its
	// suit stays. It is set back to 8 for each seed, as a changed card would already fit.
	for (int seed = 1; seed <= 6; ++seed) {
		SeedRandomInt(static_cast<uint32_t>(seed));
		top->value = 8;
		cards().CheatStockPile(0);
		EXPECT_TRUE(top->value == 4 || top->value == 6) << top->value;
		EXPECT_EQ(top->suit, 2);
	}
	// With nothing playable the stock stays as it is.
	cards().front()->inPlay = 0;
	top->value = 8;
	cards().CheatStockPile(0);
	EXPECT_EQ(top->value, 8);
}

TEST_F(CardListTest, TheLuckyCardIsNeverANeighbourOfTheCardPlayed) {
	auto luck = std::make_shared<TAbility>();
	luck->ID = 508;
	luck->wearing = 4;
	SaveData->inventory->push_back(luck);
	TCardPtr played = Tableau(300, 300, 5, 0);
	Tableau(500, 300, 4, 0);
	Tableau(700, 300, 6, 1);
	Tableau(900, 300, 9, 2);
	std::set<int> lucky;
	// A seed may give no card at all. The set must come out as exactly the 9, which rules out the
	// neighbours 4 and 6 and the played 5, and also a card that is never found.
	for (int seed = 1; seed <= 300; ++seed) {
		SeedRandomInt(static_cast<uint32_t>(seed));
		if (TCardPtr card = cards().GetLuckyCard(played, nullptr)) lucky.insert(card->value);
	}
	EXPECT_EQ(lucky, std::set<int>{9});
	SaveData->inventory->clear();
	for (int seed = 1; seed <= 50; ++seed)
		EXPECT_FALSE(cards().GetLuckyCard(played, nullptr));
}

TEST_F(CardListTest, GoldLiesOnTheBottomCardOfEveryStack) {
	Tableau(300, 300, 1, 0);
	Tableau(320, 330, 2, 0);
	Tableau(800, 300, 3, 0);
	TCardPtr crate = TCard::CreateSpecialCard(TCard::SPECIAL_STORY, 1);
	crate->x = 1200;
	crate->y = 300;
	crate->tableau = 1;
	cards().push_back(crate);
	// The first two cards overlap and make one stack, the third is another, and the crate adds
	// none: 20 gold over two stacks.
	EXPECT_EQ(cards().ApplyGoldToStacks(), 20);
	EXPECT_EQ(cards().CountStacks(), 2);
}

TEST_F(CardListTest, TheFanKeepsItsCardsInSlotOrderOnTop) {
	// The slots go in out of order, with a tableau card after each, so both the sorting and the
	// move to the top are put to the test.
	for (int slot : {2, 0, 1}) {
		TCardPtr card = TCard::CreateWildCard(slot);
		card->fan = 1;
		card->fanSlot = slot;
		cards().push_back(card);
		Tableau(400, 400, 1, 0);
	}
	Level->ZOrderFanCards();
	std::vector<int> order;
	for (const TCardPtr& card : cards())
		order.push_back(card->fan ? card->fanSlot : -1);
	EXPECT_EQ(order, (std::vector<int>{-1, -1, -1, 0, 1, 2}));
	EXPECT_EQ(TLevel::CalcFanWildcardX(8), 1445);
	EXPECT_EQ(cards().GetCardAtWildcardSlot(1)->value, 1);
	cards().ClearWildcards();
	EXPECT_EQ(cards().size(), 3u);
}

TEST_F(CardListTest, TheEditorCentresAndMirrorsTheSelection) {
	TCardPtr left = Tableau(100, 200, 1, 0);
	TCardPtr right = Tableau(301, 400, 2, 0);
	// The middle of 100 and 301 is taken as the whole number 200, so both cards move right by 760.
	// Vertically the middle goes from 300 to 455, which is 85 above the screen's centre.
	cards().Centre();
	EXPECT_EQ(left->x, 960 - 100);
	EXPECT_EQ(left->y, 540 - 100 - 85);
	EXPECT_EQ(right->x, 960 + 101);
	right->multiSelect = 1;
	right->Rotation = 20;
	cards().MirrorHoriz(960);
	EXPECT_EQ(right->x, 960 - 101);
	EXPECT_EQ(right->Rotation, -20);
	// The card stands at 859, 555, which is -101, 200 from the pivot. A quarter turn makes that
	// -200, -101, and its own rotation goes from -20 to 70.
	cards().RotateAroundCentre(90, 960, 355, 0, 0);
	EXPECT_EQ(right->x, 960 - 200);
	EXPECT_EQ(right->y, 355 - 101);
	EXPECT_EQ(right->Rotation, 70);
	LevelEditor->EditorSelectionList.push_back(right);
	cards().ClearMultiSelect();
	EXPECT_EQ(right->multiSelect, 0);
	EXPECT_TRUE(LevelEditor->EditorSelectionList.empty());
}

} // namespace

namespace {

TEST_F(CardListTest, TheDealInFliesEveryTableauCardToItsPlaceFromBelowTheScreen) {
	TCardPtr plain = Tableau(300, 200, 2, 0);
	plain->Rotation = 30;
	TCardPtr locked = Tableau(800, 500, 4, 1);
	locked->lockCounter = 3;
	locked->bow = 1;
	TCardPtr crate = TCard::CreateSpecialCard(TCard::SPECIAL_STORY, 1);
	crate->tableau = 1;
	cards().push_back(crate);
	Stock(5, 2);
	// Particles left from before would spoil the count and the use of the front one as the plain
	// card's, which is the first card in the list.
	CardParticles->Clear();
	cards().FlyOnCards();
	for (const TCardPtr& card : cards())
		EXPECT_EQ(card->visible, 0);
	// The plain card; the locked card, its lock and counter, and its bow.
	ASSERT_EQ(CardParticles->Count(), 4u);
	const TParticlePtr first = CardParticles->Items().front();
	EXPECT_EQ(first->x, 960);
	EXPECT_EQ(first->y, 1080 + 100);
	EXPECT_EQ(first->Rotation, 30);
	for (int tick = 0; tick < 400; ++tick)
		CardParticles->Move();
	// After landing the particles stay in the list at rest and the cards remain hidden, so the
	// landed particles still stand in for them.
	EXPECT_EQ(CardParticles->Count(), 4u);
	EXPECT_EQ(first->x, 300);
	EXPECT_EQ(first->y, 200);
	EXPECT_EQ(first->dx, 0);
	EXPECT_FALSE(first->DestinationReached);
	EXPECT_EQ(SoundTriggers->TriggerCardLand, 1);
	EXPECT_EQ(plain->visible, 0);
}

} // namespace
