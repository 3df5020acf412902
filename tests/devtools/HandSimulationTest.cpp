#include "devtools/HandSimulation.h"

#include "duel/Ability.h"
#include "duel/EnemySpawnList.h"
#include "duel/Inventory.h"
#include "shell/Game.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/CardAssets.h"
#include "tests/support/EffectAssets.h"
#include "tests/support/World.h"
#include "toolkit/GameText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HandSimulationTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		SeedRandomInt(1);
		RegisterCardAssets();
		RegisterEffectAssets();
		GameText = TGameText::Create("gametext.txt");
		SaveData->Init();
		Level = std::make_shared<TLevel>();
		Level->cardList = std::make_shared<TCardList>();
		Level->InitPositionGlobals();
		Foundation(5);
	}
	void TearDown() override {
		Level = nullptr;
		WorldTest::TearDown();
	}
	void Foundation(int value) {
		Level->topFoundationCard = TCard::CreateNormal(value, 0);
		Level->topFoundationCard->foundation = 1;
	}
	// A free, face-up tableau card in a row of its own, so that no card lies on another.
	TCardPtr Put(const TCardPtr& card, float y = 300) {
		card->x = 150.0f + 260.0f * static_cast<float>(Level->cardList->size());
		card->y = y;
		card->tableau = card->inPlay = card->faceUp = 1;
		Level->cardList->push_back(card);
		return card;
	}
	TCardPtr PutNormal(int value, float y = 300) { return Put(TCard::CreateNormal(value, 0), y); }
	TCardPtr PutSpecial(int kind, int variant, float y = 300) {
		TCardPtr card = TCard::CreateSpecialCard(kind, 0);
		card->specialSubType = variant;
		return Put(card, y);
	}
	TCardPtr PutStock(int value) {
		TCardPtr card = TCard::CreateNormal(value, 0);
		card->stock = 1;
		Level->cardList->push_back(card);
		return card;
	}
	THandSimulation sim;
};

// A chain of five plays: at a combo minimum of five it pays five times ten gold and counts one combo; at six it
// pays nothing. Either way the tableau is cleared for three stars.
TEST_F(HandSimulationTest, AChainPaysOnlyFromTheComboMinimum) {
	for (int value : {4, 3, 2, 1, 10}) PutNormal(value);
	struct TCase {
		int comboMin, gold, combos;
	};
	for (const TCase& c : {TCase{5, 50, 1}, TCase{6, 0, 0}}) {
		SCOPED_TRACE(c.comboMin);
		Player->ComboMin = c.comboMin;
		const THandSimulation::TResult result = sim.Run(*Level);
		EXPECT_EQ(result.cardsLeft, 0);
		EXPECT_EQ(result.stars, 3);
		EXPECT_EQ(result.biggestCombo, 5);
		EXPECT_EQ(result.gold, c.gold);
		EXPECT_EQ(result.comboCount, c.combos);
		EXPECT_EQ(result.totalCardsRemoved, 5);
	}
}

// Nothing playable at the start: the hand ends without touching the stock, and every tableau card counts as left.
TEST_F(HandSimulationTest, AHandWithNothingPlayableEndsWithoutADraw) {
	for (int value : {8, 9, 2}) PutNormal(value)->inPlay = 0;
	PutStock(4);
	const THandSimulation::TResult result = sim.Run(*Level);
	EXPECT_EQ(result.stockCardDraws, 0);
	EXPECT_EQ(result.cardsLeft, 3);
	EXPECT_EQ(result.stars, 1);
}

// The chosen card with a bow loses only its test bow, stays on the table and becomes the foundation; the hand's own
// bow is left for the next deal.
TEST_F(HandSimulationTest, ABowedCardLosesItsBowAndStays) {
	const TCardPtr bowed = PutNormal(4);
	bowed->bow = 1;
	PutNormal(3)->inPlay = 0;
	const THandSimulation::TResult result = sim.Run(*Level);
	EXPECT_EQ(bowed->testBow, 0);
	EXPECT_EQ(bowed->bow, 1);
	EXPECT_EQ(result.cardsLeft, 2);
	EXPECT_EQ(result.biggestCombo, 1);
}

TEST_F(HandSimulationTest, KeysOpenOnlyTheirLocks) {
	struct TCase {
		int key, lock;
		std::string abort;
	};
	for (const TCase& c : {TCase{2, 6, ""}, TCase{3, 3, ""},
	                       TCase{1, 3, "THROW AWAY KEY DUE TO NO CORRECT LOCK TYPES AVAILABLE"}}) {
		SCOPED_TRACE(std::to_string(c.key) + " on " + std::to_string(c.lock));
		Level->cardList->clear();
		PutSpecial(TCard::SPECIAL_KEY, c.key);
		PutSpecial(TCard::SPECIAL_LOCK, c.lock);
		const THandSimulation::TResult result = sim.Run(*Level);
		EXPECT_EQ(result.abortReason, c.abort);
		if (c.abort.empty()) {
			EXPECT_EQ(result.cardsLeft, 0);
		}
	}
	Level->cardList->clear();
	PutSpecial(TCard::SPECIAL_KEY, 1);
	EXPECT_EQ(sim.Run(*Level).abortReason, "THROW AWAY KEY DUE TO NO LOCKS");
}

// A gunpowder lock blows up the free cards up to 185 units above or below it; one 186 away stays.
TEST_F(HandSimulationTest, GunpowderReachesExactly185) {
	PutSpecial(TCard::SPECIAL_KEY, 2, 500);
	PutSpecial(TCard::SPECIAL_LOCK, 2, 500);
	PutNormal(9, 685);
	PutNormal(8, 315);
	PutNormal(9, 686);
	const THandSimulation::TResult result = sim.Run(*Level);
	EXPECT_EQ(result.cardsLeft, 1);
	EXPECT_EQ(result.totalCardsRemoved, 4);
}

// A single run writes what the last sweep takes by kind: a key thrown away because its lock stays buried frees a
// shield, a skull and a recharge card stacked under it, each named as what it is.
TEST_F(HandSimulationTest, TheLastSweepNamesEachSpecialCardItTakes) {
	const auto at = [](const TCardPtr& card, float x, float y, int free) {
		card->x = x;
		card->y = y;
		card->inPlay = free;
	};
	at(PutSpecial(TCard::SPECIAL_RECHARGE, 0), 400, 300, 0);
	at(PutSpecial(TCard::SPECIAL_SKULL, 0), 400, 310, 0);
	at(PutSpecial(TCard::SPECIAL_SHIELD, 0), 400, 320, 0);
	at(PutSpecial(TCard::SPECIAL_KEY, 1), 400, 330, 1);
	// The lock lies under an 8, which never fits the foundation's 5.
	at(PutSpecial(TCard::SPECIAL_LOCK, 1), 1000, 300, 0);
	at(PutNormal(8), 1000, 310, 1);
	sim.verbose = 1;
	testing::internal::CaptureStdout();
	const THandSimulation::TResult result = sim.Run(*Level);
	const std::string out = testing::internal::GetCapturedStdout();
	EXPECT_EQ(result.abortReason, "");
	EXPECT_EQ(result.cardsLeft, 2);
	const std::string sweep = "THREW AWAY KEY in GetBlastableCards()\n"
	                          "Updating Playable Cards List\nUNBLOCKED=1\n"
	                          "GOT SKULL/SHIELD in GetBlastableCards()\n"
	                          "Updating Playable Cards List\nUNBLOCKED=1\n"
	                          "GOT SKULL/SHIELD in GetBlastableCards()\n"
	                          "Updating Playable Cards List\nUNBLOCKED=1\n"
	                          "GOT RECHARGE in GetBlastableCards()\n";
	EXPECT_NE(out.find(sweep), std::string::npos) << out;
}

// A stock wildcard drawn with the fan full is lost and the draw goes on to the next card.
TEST_F(HandSimulationTest, AStockWildcardIsKeptOnlyWithRoomOnTheFan) {
	PutNormal(9);
	PutNormal(1)->inPlay = 0;
	PutStock(2);
	TCardPtr wild = TCard::CreateWildCard(7);
	wild->stock = 1;
	Level->cardList->push_back(wild);
	for (int full = 0; full <= 1; ++full) {
		SCOPED_TRACE(full);
		sim.Clear();
		if (full)
			for (int i = 0; i < TSaveData::GetMaxWildCardSlots(); ++i) sim.Wildcards.push_back(0);
		const THandSimulation::TResult result = sim.Run(*Level);
		EXPECT_EQ(static_cast<int>(sim.Wildcards.size()), TSaveData::GetMaxWildCardSlots() * full + (1 - full));
		EXPECT_EQ(result.stockCardDraws, 2);
	}
}

// The worn removal abilities spend themselves on the cards left: the castle takes at most four, the stallion two,
// fewer when fewer remain; a blasted card with a bow only loses the bow, except under the gold and joker makers.
TEST_F(HandSimulationTest, AbilitiesTakeTheCardsLeft) {
	struct TCase {
		std::vector<int> abilities;
		int cards, bows, left, gold;
	};
	for (const TCase& c : {TCase{{}, 6, 0, 6, 0}, TCase{{408}, 6, 0, 2, 0}, TCase{{403}, 6, 0, 4, 0},
	                       TCase{{408, 403}, 6, 0, 0, 0}, TCase{{408}, 3, 0, 0, 0}, TCase{{402}, 1, 1, 1, 0},
	                       TCase{{405}, 1, 1, 0, 25}}) {
		SCOPED_TRACE(std::to_string(c.abilities.size()) + " abilities on " + std::to_string(c.cards));
		Level->cardList->clear();
		SaveData->inventory->Clear();
		for (int id : c.abilities) {
			auto ability = std::make_shared<TAbility>();
			ability->ID = id;
			ability->AbilityType = TAbility::TYPE_ACTIVE;
			ability->wearing = 1;
			SaveData->inventory->push_back(ability);
		}
		for (int i = 0; i < c.cards; ++i) PutNormal(8)->bow = i < c.bows;
		const THandSimulation::TResult result = sim.Run(*Level);
		EXPECT_EQ(result.cardsLeft, c.left);
		EXPECT_EQ(result.gold, c.gold);
	}
}

// Every authored hand, dealt as the game deals it: each tableau card is either taken or left, the stars follow
// from what is left, and the same seed plays the same hand.
TEST_F(HandSimulationTest, EveryDealtHandIsScoredConsistently) {
	for (int chapter = 1; chapter <= 11; ++chapter)
		for (int hand = 1; hand <= HandsPerChapter[chapter - 1]; ++hand) {
			SCOPED_TRACE(std::to_string(chapter) + "-" + std::to_string(hand));
			Player->Level = chapter;
			SaveData->hand = hand;
			GameScreen->duelMode = EnemySpawnList->GetDataForHand(chapter, hand) ? 1 : 0;
			THandSimulation::TResult runs[2];
			for (THandSimulation::TResult& result : runs) {
				SeedRandomInt(static_cast<uint32_t>(chapter * 100 + hand));
				Level = std::make_shared<TLevel>();
				ASSERT_EQ(Level->GenerateSafeLayout(0), 1);
				const int tableau = Level->cardList->CountTableau();
				sim.Clear();
				result = sim.Run(*Level);
				// A key whose lock is still buried while a lock of another kind is free ends the run by rule.
				if (!result.abortReason.empty()) continue;
				EXPECT_EQ(result.cardsLeft + result.totalCardsRemoved, tableau);
				EXPECT_EQ(result.stars, THandSimulation::StarsFor(result.cardsLeft));
			}
			EXPECT_EQ(runs[0].abortReason, runs[1].abortReason);
			EXPECT_EQ(runs[0].cardsLeft, runs[1].cardsLeft);
			EXPECT_EQ(runs[0].gold, runs[1].gold);
			EXPECT_EQ(runs[0].stockCardDraws, runs[1].stockCardDraws);
		}
}

} // namespace
