// The card moves on a live play screen: a play's flight lands on the foundation, and each kind of undo gives back
// exactly the table, the combo and the gold that the move changed.

#include "duel/Ability.h"
#include "duel/Inventory.h"
#include "platform/Random.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Button.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Everything of the table that a move and its undo touch, card by card. A card given back to the tableau or the
// stock comes back on top of the list, which changes neither what it covers nor what the table shows (it was free
// when it left), so the cards are compared in a fixed order of their own, with whether each is free.
struct TableState {
	std::vector<std::tuple<TCard*, int, int, int, int, int, int, int, int, int, int, int, int>> cards;
	TCard* foundation = nullptr;
	TCard* stock = nullptr;
	int combo = 0, gold = 0;
	bool operator==(const TableState&) const = default;
};

// What differs between two states, "" when nothing does.
std::string Difference(const TableState& a, const TableState& b) {
	std::ostringstream out;
	if (a.cards.size() != b.cards.size()) out << "cards " << a.cards.size() << " vs " << b.cards.size() << "; ";
	for (size_t i = 0; i < std::min(a.cards.size(), b.cards.size()); ++i)
		if (a.cards[i] != b.cards[i]) {
			const auto& [ca, xa, ya, ra, fa, pa, ta, sa, oa, na, ba, la, ua] = a.cards[i];
			const auto& [cb, xb, yb, rb, fb, pb, tb, sb, ob, nb, bb, lb, ub] = b.cards[i];
			out << "card " << i << (ca == cb ? "" : " (another card)") << ": x " << xa << "/" << xb << " y " << ya << "/"
			    << yb << " rot " << ra << "/" << rb << " faceUp " << fa << "/" << fb << " inPlay " << pa << "/" << pb
			    << " places " << ta << sa << oa << na << "/" << tb << sb << ob << nb << " bow " << ba << "/" << bb
			    << " lock " << la << "/" << lb << " free " << ua << "/" << ub << "; ";
		}
	if (a.foundation != b.foundation) out << "foundation card; ";
	if (a.stock != b.stock) out << "stock card; ";
	if (a.combo != b.combo) out << "combo " << a.combo << " vs " << b.combo << "; ";
	if (a.gold != b.gold) out << "gold " << a.gold << " vs " << b.gold << "; ";
	return out.str();
}

TableState Capture() {
	TableState state;
	Level->cardList->CalcListPositions();
	for (const auto& c : *Level->cardList)
		state.cards.emplace_back(c.get(), static_cast<int>(std::lround(c->x)), static_cast<int>(std::lround(c->y)),
		                         static_cast<int>(std::lround(c->Rotation)), c->faceUp, c->inPlay, c->tableau, c->stock,
		                         c->foundation, c->fan, c->bow, c->lockCounter, c->tableau ? c->IsUnblocked(nullptr) : 0);
	std::sort(state.cards.begin(), state.cards.end());
	state.foundation = Level->topFoundationCard.get();
	state.stock = Level->topStockCard.get();
	state.combo = Player->Combo;
	state.gold = Player->levelGoldCollected;
	return state;
}

class CardMovesTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		// The first hand's lesson would hold the stock and Undo back while its tips show.
		SaveData->showTips = 0;
		StartHand(1, 1);
		PlayThroughIntro();
		Player->UndosLeft = 10;
	}
	bool Settled() {
		return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput && Level->cardList->CountFlipping() == 0;
	}
	void Settle() { ASSERT_TRUE(RunUntil([this] { return Settled(); })); }
	TCardPtr PlayableCard() {
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && (*it)->normal && Level->ValidPlay(**it) && (*it)->IsUnblocked(nullptr))
				return *it;
		return nullptr;
	}
	// A free normal card of the tableau, whatever its value.
	TCardPtr FreeCard() {
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && (*it)->normal && (*it)->IsUnblocked(nullptr)) return *it;
		return nullptr;
	}
	// A normal tableau card of the value the foundation needs, made playable where it lies.
	TCardPtr MakePlayable(const TCardPtr& card) {
		card->value = Level->topFoundationCard->value % 10 + 1;
		card->CalcImage();
		return card;
	}
	void Undo() {
		auto& undo = *GameScreen->UndoButton;
		ASSERT_EQ(undo.Disabled, 0);
		Click(undo.x + undo.w / 2.0f, undo.y + undo.h / 2.0f);
		Frame(5);
		Settle();
	}
};

TEST_F(CardMovesTest, APlayFliesOnItsArcAndLandsOnTheFoundationUpright) {
	auto card = PlayableCard();
	ASSERT_NE(card, nullptr);
	Click(card->x, card->y);
	Frame(5);
	EXPECT_EQ(card->moving, 1);
	EXPECT_EQ(Level->topFoundationCard, card);
	const float ticks = Game->CalcAnimLength(TCard::TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
	EXPECT_GE(std::fabs(card->totalRotation), 720.0f);
	EXPECT_FLOAT_EQ(std::fmod(card->originalRotation + card->totalRotation, 360.0f), 0.0f);
	for (int i = 0; i < static_cast<int>(ticks); ++i) Frame(5);
	EXPECT_EQ(card->moving, 0);
	EXPECT_FLOAT_EQ(card->x, static_cast<float>(FoundationX));
	EXPECT_FLOAT_EQ(card->y, static_cast<float>(FoundationY));
	EXPECT_FLOAT_EQ(card->Rotation, 0.0f);
	EXPECT_EQ(Player->Combo, 1);
}

TEST_F(CardMovesTest, UndoOfATableauPlayGivesBackTheTableTheComboAndTheGold) {
	// Several plays in a row, each undone: freed cards turn face down again and the gold paid comes back.
	for (int round = 0; round < 4; ++round) {
		auto card = PlayableCard();
		if (!card) break;
		const TableState before = Capture();
		Click(card->x, card->y);
		Frame(5);
		Settle();
		ASSERT_NE(Capture(), before);
		Undo();
		EXPECT_EQ(Difference(Capture(), before), "") << round;
		// Play it for real and go on from the new table.
		Click(card->x, card->y);
		Frame(5);
		Settle();
	}
}

TEST_F(CardMovesTest, UndoOfAStockTurnPutsTheCardBackOnTheStock) {
	Settle();
	const TableState before = Capture();
	auto top = Level->topStockCard;
	ASSERT_NE(top, nullptr);
	Click(top->x + top->offx, top->y + top->offy);
	Frame(5);
	Settle();
	EXPECT_EQ(Level->topFoundationCard, top);
	Undo();
	EXPECT_EQ(Difference(Capture(), before), "");
}

TEST_F(CardMovesTest, UndoOfAStockWildcardFliesItBackFromTheFanToTheStock) {
	Settle();
	SaveData->wildcards.fill(-1);
	auto top = Level->topStockCard;
	top->normal = 0;
	top->wildcard = 1;
	top->value = 3;
	const TableState before = Capture();
	const auto savedFan = SaveData->wildcards;
	Click(top->x + top->offx, top->y + top->offy);
	Frame(5);
	Settle();
	// The turn ends on the fan, not on the foundation.
	EXPECT_EQ(top->fan, 1);
	EXPECT_NE(Level->topFoundationCard, top);
	EXPECT_EQ(SaveData->wildcards[0], 3);
	Undo();
	EXPECT_EQ(Difference(Capture(), before), "");
	EXPECT_EQ(SaveData->wildcards, savedFan);
}

TEST_F(CardMovesTest, UndoOfAFanPlayPutsTheWildcardBackInItsSlot) {
	Settle();
	// The first hand keeps the fan out of play; any other hand lets it be played.
	SaveData->hand = 3;
	SaveData->wildcards.fill(-1);
	SaveData->wildcards[0] = 0;
	auto wild = TCard::CreateWildCard(4);
	wild->fan = 1;
	wild->fanSlot = SaveData->GetFanSlot(4);
	wild->SetFaceUp(0);
	wild->inPlay = 1;
	SaveData->InsertWildcard(*wild);
	wild->SetFanCoords();
	Level->cardList->push_back(wild);
	Level->ZOrderFanCards();
	const TableState before = Capture();
	const auto savedFan = SaveData->wildcards;
	Click(wild->x, wild->y);
	Frame(5);
	Settle();
	EXPECT_EQ(Level->topFoundationCard, wild);
	EXPECT_EQ(SaveData->CountFullFanSlots(), 1);
	Undo();
	EXPECT_EQ(Difference(Capture(), before), "");
	EXPECT_EQ(SaveData->wildcards, savedFan);
}

TEST_F(CardMovesTest, ABowCardNeedsTwoPlaysAndTheFirstPaysNothingBackOnUndo) {
	auto card = MakePlayable(PlayableCard());
	card->bow = card->originalBow = 1;
	card->goldAward = 10;
	const TableState before = Capture();
	const size_t count = Level->cardList->size();
	Click(card->x, card->y);
	Frame(5);
	Settle();
	// The bow came off: a copy without it lies in the card's place and no gold was paid.
	EXPECT_EQ(Level->cardList->size(), count + 1);
	EXPECT_EQ(Player->levelGoldCollected, before.gold);
	Undo();
	EXPECT_EQ(Level->cardList->size(), count);
	EXPECT_EQ(card->bow, 1);
	EXPECT_EQ(Difference(Capture(), before), "");
}

TEST_F(CardMovesTest, UndoTakesBackADoubledAwardWhole) {
	// Prosperity doubles an award now and then; the generator is wound on to the next play that doubles.
	auto prosperity = std::make_shared<TAbility>();
	prosperity->ID = 502;
	prosperity->wearing = 1;
	SaveData->inventory->push_back(prosperity);
	// A card alone in a corner of the table is the bottom of its own stack, so it pays.
	auto card = MakePlayable(PlayableCard());
	card->x = card->ox = 120;
	card->y = card->oy = 120;
	card->goldAward = 10;
	ASSERT_EQ(card->IsBottomOfStack(), 1);
	const TableState before = Capture();
	while (true) {
		const uint32_t state = plat::Rand15State();
		RandomInt(1, 100);
		const bool doubles = RandomInt(1, 100) <= SaveData->GetPercentProsperity(-1);
		plat::SeedRand15(state);
		if (doubles) break;
		RandomInt(1, 100);
	}
	Click(card->x, card->y);
	Frame(5);
	Settle();
	const int paid = Player->levelGoldCollected - before.gold;
	EXPECT_EQ(paid, 20);
	Undo();
	EXPECT_EQ(Player->levelGoldCollected, before.gold);
}

TEST_F(CardMovesTest, ACashedComboIsNotBroughtBackByUndo) {
	// A combo long enough to count, cashed with the stock left as it is.
	Player->Combo = Player->lastCombo = 7;
	GameScreen->StartCombo(1);
	auto& endCombo = *GameScreen->EndComboButton;
	ASSERT_EQ(endCombo.Active, 1);
	Click(endCombo.x + endCombo.w / 2.0f, endCombo.y + endCombo.h / 2.0f);
	Frame(5);
	Settle();
	const int gold = Player->levelGoldCollected;
	EXPECT_EQ(gold, 70);
	// The next stock card was turned; undoing that turn gives no combo to cash again.
	if (GameScreen->UndoButton->Disabled == 0) Undo();
	EXPECT_EQ(Player->Combo, 0);
	EXPECT_EQ(GameScreen->EndComboButton->Active, 0);
	EXPECT_EQ(Player->levelGoldCollected, gold);
}

TEST_F(CardMovesTest, ACashedComboWithTheStockEmptyCannotBeRestoredAndPaidAgain) {
	while (Level->topStockCard) {
		Level->cardList->remove(Level->topStockCard);
		Level->topStockCard = Level->cardList->GetTopStockCard();
	}
	GameScreen->UndoButton->Disabled = 0;
	Player->Combo = Player->lastCombo = 6;
	GameScreen->StartCombo(1);
	auto& endCombo = *GameScreen->EndComboButton;
	Click(endCombo.x + endCombo.w / 2.0f, endCombo.y + endCombo.h / 2.0f);
	Frame(5);
	Settle();
	EXPECT_EQ(Player->levelGoldCollected, 60);
	EXPECT_EQ(Player->ComboEndedWithNoStockCards, 1);
	EXPECT_EQ(GameScreen->EndHandButton->Active, 1);
	// Undo has nothing to give back: the cash-in stands and End Combo does not come again.
	EXPECT_EQ(GameScreen->UndoButton->Disabled, 1);
	GameScreen->StartUndo();
	EXPECT_EQ(Player->Combo, 0);
	EXPECT_EQ(GameScreen->EndComboButton->Active, 0);
}

TEST_F(CardMovesTest, WithTheStockUsedUpTheComboButtonsGiveWayToEndHandAndUndoStillTakesBackPlays) {
	while (Level->topStockCard) {
		Level->cardList->remove(Level->topStockCard);
		Level->topStockCard = Level->cardList->GetTopStockCard();
	}
	GameScreen->ShowEndHandButton();
	auto& endHand = *GameScreen->EndHandButton;
	auto& endCombo = *GameScreen->EndComboButton;
	// A play that makes the combo count puts End Combo over the stock; its undo gives End Hand back.
	Player->Combo = Player->lastCombo = Player->ComboMin - 1;
	auto card = MakePlayable(FreeCard());
	Click(card->x, card->y);
	Frame(5);
	Settle();
	ASSERT_EQ(endCombo.Active, 1);
	EXPECT_EQ(endHand.Active, 0);
	// End Hand stays drawn under End Combo.
	EXPECT_EQ(endHand.AlwaysDraw, 1);
	Undo();
	EXPECT_EQ(endCombo.Active, 0);
	EXPECT_EQ(endHand.Active, 1);
	// Played again and cashed: the next play is then the last move, and undo takes it back to the tableau.
	Click(card->x, card->y);
	Frame(5);
	Settle();
	Click(endCombo.x + endCombo.w / 2.0f, endCombo.y + endCombo.h / 2.0f);
	Frame(5);
	// The pressed End Combo stays drawn while the combo pays out, and goes when it has.
	EXPECT_TRUE(endCombo.visible && (endCombo.Active || endCombo.AlwaysDraw));
	Settle();
	EXPECT_FALSE(endCombo.visible || endCombo.AlwaysDraw);
	ASSERT_EQ(Player->ComboEndedWithNoStockCards, 1);
	auto next = MakePlayable(FreeCard());
	const TableState before = Capture();
	Click(next->x, next->y);
	Frame(5);
	Settle();
	ASSERT_EQ(Level->topFoundationCard, next);
	Undo();
	EXPECT_EQ(next->tableau, 1);
	EXPECT_EQ(Difference(Capture(), before), "");
}

TEST_F(CardMovesTest, APickupWhileAPlayIsInFlightLeavesThatPlayWithoutUndo) {
	Settle();
	auto card = MakePlayable(FreeCard());
	Click(card->x, card->y);
	Frame(5);
	ASSERT_EQ(card->moving, 1);
	TCardPtr event;
	for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend() && !event; ++it)
		if ((*it)->tableau && (*it)->inPlay && (*it)->normal && (*it)->IsUnblocked(nullptr)) event = *it;
	ASSERT_NE(event, nullptr);
	event->normal = 0;
	event->specialType = TCard::SPECIAL_EVENT;
	event->CalcImage();
	Click(event->x, event->y);
	Frame(5);
	ASSERT_EQ(std::count(Level->cardList->begin(), Level->cardList->end(), event), 0);
	Settle();
	EXPECT_EQ(GameScreen->UndoButton->Disabled, 1);
}

TEST_F(CardMovesTest, AWildcardThatFindsTheFanFullLeavesTheTableAndCannotBeUndone) {
	Settle();
	SaveData->wildcards.fill(5);
	const auto savedFan = SaveData->wildcards;
	// From the tableau it is taken off as a removal that pays its gold and counts as cleared.
	auto wild = FreeCard();
	wild->normal = 0;
	wild->wildcard = 1;
	wild->value = 3;
	wild->goldAward = 10;
	wild->x = wild->ox = 120;
	wild->y = wild->oy = 120;
	ASSERT_EQ(wild->IsBottomOfStack(), 1);
	const int gold = Player->levelGoldCollected, cleared = Level->cardsCleared;
	Click(wild->x, wild->y);
	Frame(5);
	Settle();
	EXPECT_EQ(std::count(Level->cardList->begin(), Level->cardList->end(), wild), 0);
	EXPECT_GE(Player->levelGoldCollected, gold + 10);
	EXPECT_EQ(Level->cardsCleared, cleared + 1);
	EXPECT_EQ(SaveData->wildcards, savedFan);
	EXPECT_EQ(GameScreen->UndoButton->Disabled, 1);
	// From the stock it is gone as well, and its undo memory with it.
	auto top = Level->topStockCard;
	top->normal = 0;
	top->wildcard = 1;
	top->value = 3;
	GameScreen->UndoButton->Disabled = 0;
	Click(top->x + top->offx, top->y + top->offy);
	Frame(5);
	Settle();
	EXPECT_EQ(std::count(Level->cardList->begin(), Level->cardList->end(), top), 0);
	EXPECT_EQ(SaveData->wildcards, savedFan);
	EXPECT_EQ(Level->cardList->lastMoveWasStockWildcardToFan, 0);
	EXPECT_EQ(GameScreen->UndoButton->Disabled, 1);
}

} // namespace
