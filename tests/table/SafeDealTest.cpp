#include "table/Level.h"

#include "duel/Ability.h"
#include "duel/EnemySpawnList.h"
#include "duel/Inventory.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/TableFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

class SafeDealTest : public TableTest {
protected:
	// A card of the checker's tableau at (x, y), in list order.
	TCardPtr Put(float x, float y, int value, int suit) {
		TCardPtr card = TCard::CreateNormal(value, suit);
		card->x = x;
		card->y = y;
		card->tableau = 1;
		Level->cardList->push_back(card);
		return card;
	}
	TCardPtr PutSpecial(float x, float y, int kind, int variant) {
		TCardPtr card = TCard::CreateSpecialCard(kind, 0);
		card->specialSubType = variant;
		card->x = x;
		card->y = y;
		card->tableau = 1;
		Level->cardList->push_back(card);
		return card;
	}
	static void Lock(const TCardPtr& card, int counter, int suit) {
		card->lockCounter = card->testLockCounter = card->originalLockCounter = counter;
		card->lockSuit = suit;
	}
	std::vector<std::tuple<int, int, int, int, float, float>> Snapshot() const {
		std::vector<std::tuple<int, int, int, int, float, float>> cards;
		for (const TCardPtr& card : *Level->cardList)
			cards.emplace_back(card->value, card->suit, card->specialType, card->tableau, card->x, card->y);
		return cards;
	}
};

// Every hand of the campaign is dealt with many seeds, once by a hero who arrives with nothing and once by one who
// wears an active ability (a recharge card joins every duel), has learned the two skills that add skulls and
// strengthen shields and carries a joker and two wildcards on the fan. Every deal must pass its checks well inside
// the game's limit. Seeds vary with the hand so that the whole table sees many deals.
TEST_F(SafeDealTest, EveryAuthoredHandDealsSafelyWithManySeeds) {
	constexpr int Seeds = 8;
	int worstAttempts = 0;
	std::string worstHand;
	int recharges = 0;
	for (int equipped = 0; equipped <= 1; ++equipped) {
		SaveData->Init();
		if (equipped) {
			auto ability = std::make_shared<TAbility>();
			ability->ID = 400;
			ability->AbilityType = 1;
			ability->wearing = 1;
			SaveData->inventory->push_back(ability);
			SaveData->skillsUnlocked[13] = SaveData->skillsUnlocked[14] = 2;
			SaveData->wildcards[0] = 0;
			SaveData->wildcards[1] = 10;
			SaveData->wildcards[2] = 5;
		}
		for (int chapter = 1; chapter <= 11; ++chapter)
			for (int hand = 1; hand <= HandsPerChapter[chapter - 1]; ++hand) {
				const std::string name = std::to_string(chapter) + "-" + std::to_string(hand);
				SCOPED_TRACE(name);
				PrepareHand(chapter, hand);
				for (int seed = 1; seed <= Seeds; ++seed) {
					SeedRandomInt(static_cast<uint32_t>(seed * 7919 + chapter * 131 + hand + equipped * 104729));
					Level = std::make_shared<TLevel>();
					ASSERT_EQ(Level->GenerateSafeLayout(0), 1);
					int tutorial = 0;
					EXPECT_EQ(Level->FirstFailedCheck(chapter, hand, tutorial), "");
					EXPECT_GT(Level->cardList->CountTableau(), 0);
					EXPECT_EQ(static_cast<int>(Level->cardList->GetWildcardsOnFanList()->size()), equipped * 3);
					for (const TCardPtr& card : *Level->cardList)
						recharges += card->specialType == TCard::SPECIAL_RECHARGE;
					if (Level->dealAttempts > worstAttempts) {
						worstAttempts = Level->dealAttempts;
						worstHand = name;
					}
				}
			}
	}
	// Each duel of the equipped hero has its recharge card.
	EXPECT_EQ(recharges, static_cast<int>(EnemySpawnList->size()) * Seeds);
	// The game gives up after 999 deals; a healthy layout needs a small fraction of that.
	EXPECT_LT(worstAttempts, 250) << "worst hand " << worstHand;
	EXPECT_TRUE(messages.empty());
}

TEST_F(SafeDealTest, TheDealIsReproducibleFromTheSeed) {
	PrepareHand(4, 5);
	SeedRandomInt(42);
	Level->GenerateSafeLayout(0);
	const auto first = Snapshot();
	Level = std::make_shared<TLevel>();
	SeedRandomInt(42);
	Level->GenerateSafeLayout(0);
	EXPECT_EQ(Snapshot(), first);
	Level = std::make_shared<TLevel>();
	SeedRandomInt(43);
	Level->GenerateSafeLayout(0);
	EXPECT_NE(Snapshot(), first);
}

// Deals pinned card for card: the seed, the pack, the layout file and the checks give these tables, and a change
// that makes the deal faster must leave them as they are. Each hand is dealt twice in a row, so that what one deal
// keeps for the next (a layout read, a story item's pictures) cannot change the second. The print is the FNV-1a
// hash of every card's kind, value, suit, place and state in list order, with the attempts the deal needed.
TEST_F(SafeDealTest, TheSameSeedDealsTheSameCardsAsItAlwaysHas) {
	auto print = [] {
		uint32_t hash = 2166136261u;
		auto mix = [&hash](int value) {
			for (int shift = 0; shift < 32; shift += 8) {
				hash ^= static_cast<uint32_t>(value >> shift) & 0xFFu;
				hash *= 16777619u;
			}
		};
		for (const TCardPtr& card : *Level->cardList)
			for (int field : {card->value, card->suit, card->specialType, card->specialSubType, card->normal,
			                  card->wildcard, card->tableau, card->stock, card->foundation, card->fan, card->faceUp,
			                  card->lockCounter, card->lockSuit, card->bow, card->cardBack,
			                  static_cast<int>(card->x), static_cast<int>(card->y), static_cast<int>(card->Rotation)})
				mix(field);
		return std::to_string(Level->dealAttempts) + ":" + std::to_string(hash);
	};
	struct Case {
		int chapter, hand;
		const char* first;
		const char* second;
	};
	// 2-1 and 6-4 have story items, 3-2 needs many attempts, 9-9 has suit locks, keys and locks.
	for (const Case& c :
	     {Case{1, 1, "1:2377361876", "1:2377361876"}, Case{2, 1, "1:3891471316", "2:3292398412"},
	      Case{3, 2, "8:1900975112", "8:3108524992"}, Case{4, 5, "1:3359006885", "3:3176876335"},
	      Case{6, 4, "1:3716767698", "1:3814830774"}, Case{9, 9, "1:1869256668", "1:1950954448"},
	      Case{10, 6, "1:3652300541", "1:3969458241"}}) {
		SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.hand));
		PrepareHand(c.chapter, c.hand);
		SeedRandomInt(2024);
		Level = std::make_shared<TLevel>();
		ASSERT_EQ(Level->GenerateSafeLayout(0), 1);
		EXPECT_EQ(print(), c.first);
		Level = std::make_shared<TLevel>();
		ASSERT_EQ(Level->GenerateSafeLayout(0), 1);
		EXPECT_EQ(print(), c.second);
	}
}

TEST_F(SafeDealTest, ADuelGetsOneSkullAndShieldPerTenTableauCards) {
	PrepareHand(4, 5);
	SeedRandomInt(3);
	Level->GenerateSafeLayout(0);
	int skulls = 0, shields = 0, multiplied = 0;
	for (const TCardPtr& card : *Level->cardList) {
		skulls += card->specialType == TCard::SPECIAL_SKULL;
		shields += card->specialType == TCard::SPECIAL_SHIELD;
		if (card->HasMultiplierValue() && card->value > 1) multiplied++;
		EXPECT_FALSE(card->wildcard && card->stock);
	}
	const int tableau = Level->cardList->CountTableau();
	EXPECT_EQ(skulls, tableau * 10 / 100);
	EXPECT_EQ(shields, tableau * 10 / 100);
	EXPECT_LE(multiplied, 2);
	// The displaced cards went to the stock; the tableau keeps its size.
	EXPECT_EQ(Level->cardList->CountStock() + tableau + 1, static_cast<int>(Level->cardList->size()));
}

// One skull and one shield per deal may carry a multiplier; a multiplied recharge card counts for neither.
TEST_F(SafeDealTest, OnlyOneSkullAndOneShieldPerDealAreMultiplied) {
	auto layTableau = [&] {
		Level->cardList->clear();
		Level->ClearVariables(0);
		for (int i = 0; i < 30; ++i)
			Put(static_cast<float>(60 * i), 300, 1 + i % 10, i % 3);
	};
	auto multiplied = [&](int kind) {
		int count = 0;
		for (const TCardPtr& card : *Level->cardList)
			count += card->specialType == kind && card->value > 1;
		return count;
	};
	int multipliedRecharges = 0, dealsWithMultipliedShield = 0;
	for (uint32_t seed = 1; seed <= 60; ++seed) {
		SeedRandomInt(seed * 2654435761u);
		layTableau();
		Level->AddSpecialCards(TCard::SPECIAL_RECHARGE, 1);
		Level->AddSpecialCards(TCard::SPECIAL_SKULL, 12);
		Level->AddSpecialCards(TCard::SPECIAL_SHIELD, 12);
		EXPECT_LE(multiplied(TCard::SPECIAL_SKULL), 1);
		EXPECT_LE(multiplied(TCard::SPECIAL_SHIELD), 1);
		if (multiplied(TCard::SPECIAL_RECHARGE) > 0) {
			multipliedRecharges++;
			dealsWithMultipliedShield += multiplied(TCard::SPECIAL_SHIELD);
		}
	}
	// With twelve shields at one chance in ten each, most deals multiply one, whatever the recharge card drew.
	ASSERT_GT(multipliedRecharges, 0);
	EXPECT_GT(dealsWithMultipliedShield, 0);
}

TEST_F(SafeDealTest, RedealingADuelKeepsTheFoundationCard) {
	PrepareHand(3, 3);
	SeedRandomInt(11);
	Level->GenerateSafeLayout(0);
	const int value = Level->topFoundationCard->value, suit = Level->topFoundationCard->suit;
	for (int redeal = 0; redeal < 5; ++redeal) {
		Level->GenerateSafeLayout(1);
		EXPECT_EQ(Level->topFoundationCard->value, value);
		EXPECT_EQ(Level->topFoundationCard->suit, suit);
	}
}

TEST_F(SafeDealTest, JokersJoinThePackByChanceAndAlwaysAfterTwoResets) {
	PrepareHand(5, 2);
	int withJoker = 0;
	// Seeds far apart: the first value after a small seed is always small.
	for (uint32_t seed = 1; seed <= 40; ++seed) {
		SeedRandomInt(seed * 2654435761u);
		Level = std::make_shared<TLevel>();
		Level->GenerateSafeLayout(0);
		for (const TCardPtr& card : *Level->cardList)
			if (card->IsJoker()) {
				withJoker++;
				break;
			}
	}
	EXPECT_GT(withJoker, 4);
	EXPECT_LT(withJoker, 36);
	// The worn guile ability (50 %) raises 4000 to 6000, and two resets add 6000: every roll makes a joker.
	auto guile = std::make_shared<TAbility>();
	guile->ID = 507;
	guile->AbilityType = 2;
	guile->wearing = 4;
	SaveData->inventory->push_back(guile);
	EXPECT_EQ(SaveData->GetPercentGuile(-1), 50);
	HandResetCounter = 2;
	for (int seed = 1; seed <= 10; ++seed) {
		SeedRandomInt(static_cast<uint32_t>(seed));
		Level = std::make_shared<TLevel>();
		Level->Load(5, 2, 0, 0, 0, "");
		EXPECT_TRUE(std::any_of(Level->cardList->begin(), Level->cardList->end(),
		                        [](const TCardPtr& card) { return card->IsJoker(); }));
	}
	// A full fan leaves no room for a joker, not even in hand 2-1.
	HandResetCounter = 0;
	SaveData->wildcards.fill(3);
	Level = std::make_shared<TLevel>();
	Level->Load(2, 1, 0, 0, 0, "");
	EXPECT_EQ(Level->cardList->GetWildcardsOnFanList()->size(), 9u);
	EXPECT_FALSE(std::any_of(Level->cardList->begin(), Level->cardList->end(),
	                         [](const TCardPtr& card) { return card->IsJoker(); }));
}

TEST_F(SafeDealTest, HandTwoOneHidesItsJokerUnderOtherCards) {
	PrepareHand(2, 1);
	for (int seed = 1; seed <= 5; ++seed) {
		SeedRandomInt(static_cast<uint32_t>(seed));
		Level = std::make_shared<TLevel>();
		Level->GenerateSafeLayout(0);
		Level->cardList->CalcListPositions();
		int jokers = 0;
		for (const TCardPtr& card : *Level->cardList)
			if (card->IsJoker()) {
				jokers++;
				EXPECT_TRUE(card->tableau);
			}
		EXPECT_EQ(jokers, 1);
	}
}

TEST_F(SafeDealTest, AnUndealableLayoutEndsTheGameAfterItsLastAttempt) {
	Game->DataPrefix = home + "/";
	std::filesystem::create_directories(home + "/data/levels");
	// The suit lock asks for more melee cards than the tableau holds.
	std::ofstream(home + "/data/levels/5-2.txt", std::ios::binary) << "500,300,1,0,0,9,0\r\n";
	PrepareHand(5, 2);
	EXPECT_THROW(Level->GenerateSafeLayout(0), TFatalError);
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(), "Sorry: Failed to generate beatable level in 1000 attempts");
	EXPECT_NE(ReadUserFile("ErrorLog.txt").find("1000 attempts"), std::string::npos);
}

TEST_F(SafeDealTest, ATutorialHandThatCanNeverTeachEndsWithAClearErrorInsteadOfHanging) {
	Game->DataPrefix = home + "/";
	std::filesystem::create_directories(home + "/data/levels");
	// Hand 3-2 wants its last tableau card to be a melee neighbour of the foundation; a key never is.
	std::ofstream(home + "/data/levels/3-2.txt", std::ios::binary) << "500,300,1,0,0,0,0,sp1\r\n";
	PrepareHand(3, 2);
	EXPECT_EQ(MaxTutorialDealAttempts, 10000);
	MaxTutorialDealAttempts = 300;
	EXPECT_THROW(Level->GenerateSafeLayout(0), TFatalError);
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(), "Sorry: Failed to generate beatable level in 300 attempts");
}

// Each check refuses the deal it guards with its own line, and the tutorial hands raise the tutorial flag. The
// foundation shows the 5 of suit 0; the cards laid with Apart lie side by side, each of them free.
TEST_F(SafeDealTest, EachSafetyCheckRefusesTheDealItGuards) {
	float nextX = 0;
	auto Apart = [&](int value, int suit) { return Put(nextX += 110, 300, value, suit); };
	auto Joker = [](const TCardPtr& card) {
		card->normal = 0;
		card->wildcard = 1;
		return card;
	};
	struct Case {
		const char* what;
		int chapter, hand;
		std::function<void()> lay;
		std::string failure;
		int tutorial;
	};
	const std::vector<Case> cases{
	    {"bow on a joker", 5, 2, [&] { Apart(4, 0), Joker(Apart(0, 0))->bow = 1; },
	     "Invalid bow card detected. Reloading.", 0},
	    {"wildcard on the stock of a duel", 5, 1,
	     [&] {
		     Apart(4, 0);
		     TCardPtr wild = Joker(Apart(3, 0));
		     wild->tableau = 0;
		     wild->stock = 1;
	     },
	     "Wildcard was in stock in duel mode. Reloading.", 0},
	    {"suit lock out of reach", 5, 2, [&] { Lock(Apart(4, 0), 3, 1); }, "Suit Locks not beatable. Reloading.", 0},
	    {"one play on a tutorial duel", 2, 2, [&] { Apart(4, 0), Apart(9, 0); },
	     "No valid plays on tutorial level. Reloading.", 1},
	    {"no play in a duel", 5, 1, [&] { Apart(8, 0); }, "No valid plays on duel. Reloading.", 0},
	    {"free recharge card", 5, 1,
	     [&] {
		     Apart(4, 0);
		     TCardPtr recharge = Apart(1, 0);
		     recharge->normal = 0;
		     recharge->specialType = TCard::SPECIAL_RECHARGE;
	     },
	     "Recharge was on top layer. Reloading.", 0},
	    {"three defence cards", 1, 2, [&] { Apart(4, 0), Apart(6, 0), Apart(1, 2), Apart(2, 2), Apart(3, 2); },
	     "Not enough defense cards. Reloading.", 1},
	    {"four defence cards", 1, 2, [&] { Apart(4, 2), Apart(6, 2), Apart(1, 2), Apart(2, 2); }, "", 1},
	    {"joker on top", 2, 1, [&] { Joker(Apart(0, 0)); }, "Joker was in stock or on top layer. Reloading.", 1},
	    {"joker covered", 2, 1, [&] { Joker(Put(800, 300, 0, 0)), Put(810, 310, 2, 0); }, "", 1},
	    {"hand 3-2 ending on a magic card", 3, 2, [&] { Apart(4, 1); }, "Tutorial not valid. Reloading.", 1},
	    {"hand 3-2 ending on a melee neighbour", 3, 2, [&] { Apart(9, 1), Apart(6, 0); }, "", 1},
	    {"hand 3-7 ending away from the foundation", 3, 7, [&] { Apart(4, 1), Apart(8, 2); },
	     "Tutorial not valid. Reloading.", 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		PrepareHand(c.chapter, c.hand);
		Level->cardList->clear();
		nextX = 0;
		c.lay();
		TCardPtr foundation = TCard::CreateNormal(5, 0);
		foundation->foundation = 1;
		foundation->x = static_cast<float>(FoundationX);
		foundation->y = static_cast<float>(FoundationY);
		Level->cardList->push_back(foundation);
		Level->topFoundationCard = foundation;
		int tutorial = 0;
		EXPECT_EQ(Level->FirstFailedCheck(c.chapter, c.hand, tutorial), c.failure);
		EXPECT_EQ(tutorial, c.tutorial);
	}
}

TEST_F(SafeDealTest, ASuitLockIsBeatableWhenEnoughCardsOfItsSuitCanBeFreed) {
	struct Case {
		const char* what;
		int plain, bows, counter, beatable;
	};
	for (const Case& c :
	     {Case{"four free cards", 4, 0, 4, 1}, Case{"three free cards", 3, 0, 4, 0}, Case{"two bows", 0, 2, 4, 1},
	      Case{"one bow and one card", 1, 1, 4, 0}, Case{"counter nine", 5, 2, 9, 1}}) {
		SCOPED_TRACE(c.what);
		Level->cardList->clear();
		Lock(Put(1200, 300, 5, 0), c.counter, 1);
		float x = 300;
		for (int i = 0; i < c.plain + c.bows; ++i, x += 150)
			Put(x, 700, 2, 1)->testBow = i >= c.plain;
		EXPECT_EQ(Level->SuitLocksAreBeatable(1), c.beatable);
	}
}

TEST_F(SafeDealTest, CardsFreedByOneSuitLockCountTowardsTheNext) {
	// The first lock needs one melee card; the card it frees is the magic-defence card the second lock needs.
	TCardPtr melee = Put(300, 500, 3, 0);
	TCardPtr first = Put(600, 500, 4, 2);
	Lock(first, 1, 0);
	TCardPtr second = Put(900, 500, 6, 1);
	Lock(second, 1, 2);
	EXPECT_EQ(Level->SuitLocksAreBeatable(0), 1);
	EXPECT_EQ(first->testLockCounter, 0);
	EXPECT_EQ(second->testLockCounter, 0);
	// The live counters are the game's, not the checker's.
	EXPECT_EQ(first->lockCounter, 1);

	Level->cardList->clear();
	Lock(Put(600, 500, 4, 2), 1, 0);
	Lock(Put(900, 500, 6, 1), 2, 2);
	EXPECT_EQ(Level->SuitLocksAreBeatable(0), 0);
}

// The key picked up first must wait for its own lock: a free lock of another variant does not make it useless.
// Here the plain key lies before the card that covers the plain lock, so the first pass meets the key while only
// the dark-card lock is free; the melee card the suit lock needs lies under the plain lock.
TEST_F(SafeDealTest, AKeyWaitsForItsOwnLockWhileAnotherLockIsFree) {
	TCardPtr needed = Put(400, 400, 7, 0);
	PutSpecial(400, 400, TCard::SPECIAL_LOCK, 0);
	PutSpecial(800, 700, TCard::SPECIAL_KEY, 0);
	Put(400, 420, 2, 1);
	PutSpecial(1100, 700, TCard::SPECIAL_LOCK, 1);
	Lock(Put(1400, 400, 9, 2), 1, 0);
	EXPECT_EQ(Level->SuitLocksAreBeatable(1), 1);
}

// The same at the deal: the melee cards the suit lock needs lie under the plain lock, and the key that opens it comes
// before the card covering that lock while a dark-card lock lies free. Throwing the key away would fail every deal
// and end the game after the last attempt.
TEST_F(SafeDealTest, AHandWhoseKeyMustWaitForItsLockCanBeDealt) {
	Game->DataPrefix = home + "/";
	std::filesystem::create_directories(home + "/data/levels");
	std::string layout;
	for (int card = 0; card < 25; ++card)
		layout += "500,300,0,0,0,0\r\n";
	layout += "500,300,1,0,0,0,0,sp2\r\n"
	          "900,700,1,0,0,0,0,sp1\r\n"
	          "500,330,1,0,0,0\r\n"
	          "1200,700,1,0,0,0,1,sp2\r\n"
	          "1400,300,1,0,0,5,0\r\n";
	std::ofstream(home + "/data/levels/5-2.txt", std::ios::binary) << layout;
	PrepareHand(5, 2);
	SeedRandomInt(9);
	EXPECT_EQ(Level->GenerateSafeLayout(0), 1);
	EXPECT_LT(Level->dealAttempts, 20);
	EXPECT_TRUE(messages.empty());
}

TEST_F(SafeDealTest, AKeyWithoutALockOfItsKindIsThrownAwayAndFreesTheCardsUnderIt) {
	Put(500, 500, 7, 2);
	PutSpecial(500, 520, TCard::SPECIAL_KEY, 2);
	PutSpecial(900, 520, TCard::SPECIAL_LOCK, 1);
	Lock(Put(1300, 500, 1, 0), 1, 2);
	EXPECT_EQ(Level->SuitLocksAreBeatable(0), 1);
}

TEST_F(SafeDealTest, ACoveredLockKeepsItsCardsWhenNoKeyCanReachIt) {
	// The melee card lies under a lock that lies under the lantern meant for it: neither can ever be taken.
	Put(500, 500, 7, 0);
	PutSpecial(500, 510, TCard::SPECIAL_LOCK, 1);
	PutSpecial(500, 520, TCard::SPECIAL_KEY, 1);
	Lock(Put(1300, 500, 1, 1), 1, 0);
	EXPECT_EQ(Level->SuitLocksAreBeatable(0), 0);
}

TEST_F(SafeDealTest, TheTorchAlsoOpensTheLargestLock) {
	Put(500, 500, 7, 0);
	TCardPtr lock = PutSpecial(500, 500, TCard::SPECIAL_LOCK, 6);
	lock->visibleW = TCard::LARGE_LOCK_WIDTH;
	lock->visibleH = TCard::LARGE_LOCK_HEIGHT;
	PutSpecial(1000, 500, TCard::SPECIAL_KEY, 2);
	Lock(Put(1300, 800, 1, 1), 1, 0);
	EXPECT_EQ(Level->SuitLocksAreBeatable(0), 1);
}

} // namespace
