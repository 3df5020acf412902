/*
 * Tests the text form of a card layout in both directions: lines become cards through
 * Level->LoadCard or a whole Level->Load, and Level->Save writes the card list back as lines.
 * Layouts made by a test lie under the data folder that SetUp points the game at, while the
 * authored hands are read straight from the source tree. Tests of single lines and of the round
 * trip call LoadCard themselves; tests of the deal call PrepareHand, then Load, and look at the
 * pack, stock and foundation. They all work on the one Level and its card list, so what a test
 * finds there depends on what was loaded or cleared before.
 */
#include "table/Level.h"

#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "tests/table/TableFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

class LayoutFileTest : public TableTest {
protected:
	void SetUp() override {
		TableTest::SetUp();
		// Layouts of the tests live in a data folder of their own; pictures still come from the game's.
		Game->DataPrefix = home + "/";
		// An output stream creates a file but no folders, so without this WriteLayout would
		// silently write nothing.
		std::filesystem::create_directories(home + "/data/levels");
	}
	// Binary mode keeps the \r\n of the text as given on every platform. The stream is a temporary
	// that closes at the end of the statement, so the file is complete before a Load reads it.
	void WriteLayout(const std::string& name, const std::string& text) {
		std::ofstream(home + "/data/levels/" + name, std::ios::binary) << text;
	}
	// Returns the bytes unchanged, line ends included, so a comparison also covers \r\n. A file
	// that cannot be opened gives an empty string, not a failure.
	std::string ReadLayout(const std::string& name) {
		std::ifstream in(home + "/data/levels/" + name, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}
	// Reads an authored layout into the level's card list line by line, as the deal does; returns the file's text.
	std::string LoadAuthored(const std::filesystem::path& path) {
		std::ifstream in(path, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		// LoadCard appends to the list, so the cards of the layout before would otherwise be
		// counted and saved with these.
		Level->cardList->clear();
		std::istringstream lines(text.str());
		std::string line;
		while (std::getline(lines, line)) {
			// getline takes off only the \n; a \r left behind would become part of the line's last
			// field.
			if (!line.empty() && line.back() == '\r') line.pop_back();
			// Stands in for the pack card the deal would supply. Its value and suit do not matter
			// here, since Save writes neither for a normal card.
			TCardPtr card = TCard::CreateNormal(4, 0);
			// A special card is not taken from the pack, so it starts blank with normal cleared.
			// None of the other words a line may hold, back and mirror, contains "sp", so a plain
			// search is enough.
			if (line.find("sp") != std::string::npos) {
				card = std::make_shared<TCard>();
				card->normal = 0;
			}
			Level->LoadCard(card, line);
		}
		return text.str();
	}
	// Picks the files with a dash in their name, such as 2-4.txt. The directory is walked in no
	// fixed order, so a test must not depend on which hand comes first.
	static std::vector<std::filesystem::path> AuthoredHands() {
		std::vector<std::filesystem::path> hands;
		for (const auto& entry :
		     std::filesystem::directory_iterator(std::string(KARNWYTH_SOURCE_DIR) + "/data/levels/"))
			if (entry.path().filename().string().find('-') != std::string::npos) hands.push_back(entry.path());
		return hands;
	}
};

// One layout line and the fields it must produce. The seventh field depends on the others: in
// "700,300,0,15,0,3,2" the lock counter is 3, so 2 is the lock suit, but with counter 0 in
// "10,20,0,0,0,0,2" it is the card's value. A suit of 5 or -1 is read as 0. Before sp1 or sp2 the
// number is the sub type, before sp4 the value; in "sp1,3" the number comes after the type and
// sets the value, leaving sub type 0.
struct LineCase {
	std::string line;
	bool special;
	int x, y, faceUp;
	float rotation;
	int bow, lockCounter, lockSuit, specialType, subType, value, cardBack;
	float scaleX;
};

// The pack card these lines are applied to is the 7 of suit 1; a line with "sp" makes a card of its own.
const std::vector<LineCase> LineCases{
    {"700,300,1,0,0,0,1,sp1", true, 700, 300, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1},
    {"700,300,0,15,0,3,2", false, 700, 300, 0, 15, 0, 3, 2, 0, 0, 7, 0, 1},
    {"10,20,0,-30,0,2,5", false, 10, 20, 0, -30, 0, 2, 0, 0, 0, 7, 0, 1},
    {"10,20,0,0,0,2,-1", false, 10, 20, 0, 0, 0, 2, 0, 0, 0, 7, 0, 1},
    {"10,20,0,0,0,0,2", false, 10, 20, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1},
    {"10,20,1,0,1,0", false, 10, 20, 1, 0, 1, 0, 0, 0, 0, 7, 0, 1},
    {"10,20,0,0,0,0,back1", false, 10, 20, 0, 0, 0, 0, 0, 0, 0, 7, 1, 1},
    {"10,20,1,0,0,0,mirror", false, 10, 20, 1, 0, 0, 0, 0, 0, 0, 7, 0, -1},
    {"10,20", false, 10, 20, 0, 0, 0, 0, 0, 0, 0, 7, 0, 1},
    {"960,382,1,0,0,0,100,sp4", true, 960, 382, 1, 0, 0, 0, 0, 4, 0, 100, 0, 1},
    {"1,2,1,0,0,0,2,sp2", true, 1, 2, 1, 0, 0, 0, 0, 2, 2, 0, 0, 1},
    {"1,2,1,0,0,0,sp1,3", true, 1, 2, 1, 0, 0, 0, 0, 1, 0, 3, 0, 1},
    {"1,2,0,0,0,1,1,0,sp7,back1", true, 1, 2, 0, 0, 0, 1, 1, 7, 0, 0, 1, 1},
};

TEST_F(LayoutFileTest, EachLineSetsTheFieldsItNames) {
	for (const LineCase& c : LineCases) {
		SCOPED_TRACE(c.line);
		TCardPtr card = TCard::CreateNormal(7, 1);
		// Mirrors what the deal does: the pack card is dropped and a blank one takes the line.
		if (c.special) {
			card = std::make_shared<TCard>();
			card->normal = 0;
		}
		Level->LoadCard(card, c.line);
		EXPECT_EQ(Level->cardList->back(), card);
		EXPECT_EQ(card->x, c.x);
		EXPECT_EQ(card->y, c.y);
		EXPECT_EQ(card->ox, c.x);
		EXPECT_EQ(card->tableau, 1);
		EXPECT_EQ(card->fromTableau, 1);
		// The original and test copies must start equal to the live fields, so each pair is
		// checked against the same expected number.
		EXPECT_EQ(card->faceUp, c.faceUp);
		EXPECT_EQ(card->originalFaceUp, c.faceUp);
		EXPECT_EQ(card->inPlay, 0);
		EXPECT_EQ(card->Rotation, c.rotation);
		EXPECT_EQ(card->originalRotation, c.rotation);
		EXPECT_EQ(card->bow, c.bow);
		EXPECT_EQ(card->testBow, c.bow);
		EXPECT_EQ(card->lockCounter, c.lockCounter);
		EXPECT_EQ(card->testLockCounter, c.lockCounter);
		EXPECT_EQ(card->originalLockCounter, c.lockCounter);
		EXPECT_EQ(card->lockSuit, c.lockSuit);
		EXPECT_EQ(card->specialType, c.specialType);
		EXPECT_EQ(card->specialSubType, c.subType);
		EXPECT_EQ(card->value, c.value);
		EXPECT_EQ(card->cardBack, c.cardBack);
		EXPECT_EQ(card->ScaleX, c.scaleX);
		// Reached by the two rows with back1, both face down: the dark back shows whether the card
		// is normal or special.
		if (!c.faceUp && c.cardBack == 1) {
			EXPECT_EQ(card->image, ImageBank->Find("Dark Card", 0));
		}
		if (c.faceUp && c.specialType == TCard::SPECIAL_KEY && c.subType == 1) {
			EXPECT_EQ(card->image, ImageBank->Find("key1", 0));
		}
	}
}

TEST_F(LayoutFileTest, TheWriterWritesExactlyTheLayoutForm) {
	// Puts the card on the table and returns the same shared object, so fields changed after the
	// call still reach Save through the list.
	auto tableauCard = [](const TCardPtr& card, float x, float y) {
		card->x = x;
		card->y = y;
		card->tableau = 1;
		Level->cardList->push_back(card);
		return card;
	};
	// The fractions show that Save cuts towards zero: 500.9 becomes 500, and -15.7 becomes -15,
	// where rounding down would give -16.
	TCardPtr plain = tableauCard(TCard::CreateNormal(3, 0), 500.9f, 300.2f);
	plain->faceUp = 1;
	plain->Rotation = -15.7f;
	TCardPtr locked = tableauCard(TCard::CreateNormal(3, 0), 600, 310);
	locked->lockCounter = 4;
	locked->lockSuit = 2;
	locked->bow = 1;
	tableauCard(TCard::CreateSpecialCard(TCard::SPECIAL_STORY, 5), 960, 400)->faceUp = 1;
	TCardPtr lantern = tableauCard(TCard::CreateSpecialCard(TCard::SPECIAL_KEY, 0), 700, 500);
	lantern->specialSubType = 1;
	// The 3 given here does not reach the file; the skull's line carries 0 in that place.
	TCardPtr skull = tableauCard(TCard::CreateSpecialCard(TCard::SPECIAL_SKULL, 3), 710, 500);
	skull->cardBack = 1;
	tableauCard(TCard::CreateNormal(9, 2), 720, 520)->ScaleX = -1;
	// Cards placed off the table are left out of the file: y 78 and 881 and x 1920 are dropped,
	// while x 0 with y 79 is still written.
	tableauCard(TCard::CreateNormal(1, 1), 720, 78);
	tableauCard(TCard::CreateNormal(1, 1), 720, 881);
	tableauCard(TCard::CreateNormal(1, 1), 1920, 400);
	tableauCard(TCard::CreateNormal(1, 1), 0, 79);
	// A stock card has no place in a layout, so it must leave no line.
	TCardPtr stock = TCard::CreateNormal(5, 5);
	stock->stock = 1;
	Level->cardList->push_back(stock);

	Level->Save(4, 9, "");
	EXPECT_EQ(ReadLayout("4-9.txt"), "500,300,1,-15,0,0\r\n"
	                                 "600,310,0,0,1,4,2\r\n"
	                                 "960,400,1,0,0,0,5,sp4\r\n"
	                                 "700,500,0,0,0,0,1,sp1\r\n"
	                                 "710,500,0,0,0,0,0,sp5,back1\r\n"
	                                 "720,520,0,0,0,0,mirror\r\n"
	                                 "0,79,0,0,0,0\r\n");
	// A given name replaces the chapter and hand numbers, so the zeros do not show in the file
	// name.
	Level->Save(0, 0, "custom");
	EXPECT_EQ(ReadLayout("custom.txt"), ReadLayout("4-9.txt"));
	// This name would resolve to data/escape.txt, one folder above the layouts, and no file may
	// appear there.
	Level->Save(0, 0, "../escape");
	EXPECT_FALSE(std::filesystem::exists(home + "/data/escape.txt"));
}

TEST_F(LayoutFileTest, EveryAuthoredLayoutReadsAndWritesBackUnchanged) {
	int layouts = 0;
	for (const std::filesystem::path& path : AuthoredHands()) {
		SCOPED_TRACE(path.filename().string());
		const std::string text = LoadAuthored(path);
		Level->Save(0, 0, "roundtrip");
		EXPECT_EQ(ReadLayout("roundtrip.txt"), text);
		layouts++;
	}
	// Keeps the test from passing on an empty or partly found folder; the number changes whenever
	// a hand is added or removed.
	EXPECT_EQ(layouts, 108);
}

// Every hand lays its cards out in a shape of its own, and among them the hands show every card a layout can
// place: the event card, each key and lock variant, the dark back and a mirrored picture.
TEST_F(LayoutFileTest, TheAuthoredHandsEachHaveTheirOwnShapeAndShowEveryCardKind) {
	std::map<std::vector<std::tuple<int, int, int>>, std::string> shapes;
	std::set<std::string> kinds;
	for (const std::filesystem::path& path : AuthoredHands()) {
		const std::string name = path.filename().string();
		LoadAuthored(path);
		std::vector<std::tuple<int, int, int>> shape;
		for (const TCardPtr& card : *Level->cardList) {
			shape.emplace_back(static_cast<int>(card->x), static_cast<int>(card->y), static_cast<int>(card->Rotation));
			if (card->specialType == TCard::SPECIAL_KEY) kinds.insert("key" + std::to_string(card->specialSubType));
			if (card->specialType == TCard::SPECIAL_LOCK) kinds.insert("lock" + std::to_string(card->specialSubType));
			if (card->specialType == TCard::SPECIAL_EVENT) kinds.insert("event");
			if (card->cardBack == 1) kinds.insert("dark card");
			if (card->ScaleX == -1) kinds.insert("mirrored");
		}
		// Sorting makes the shape independent of line order, so two hands with the same places in
		// another order still count as equal.
		std::sort(shape.begin(), shape.end());
		// emplace leaves an existing entry alone, so on a clash first points at the earlier hand
		// and the message can name both.
		const auto [first, added] = shapes.emplace(shape, name);
		EXPECT_TRUE(added) << name << " lays its cards where " << first->second << " does";
	}
	const std::set<std::string> laidOut{"key0",  "key1",  "key2",  "key3",  "key4",  "key5",  "lock0",     "lock1",
	                                    "lock2", "lock3", "lock4", "lock5", "lock6", "event", "dark card", "mirrored"};
	// Equality works both ways: a kind no hand shows fails, and so does a key or lock variant
	// missing from the list above.
	EXPECT_EQ(kinds, laidOut);
}

TEST_F(LayoutFileTest, PackCardsFillTheLinesInOrderAndTheRestGoesToTheStock) {
	// Two pack cards placed, an extra key, an empty line sending one pack card to the stock; chapter 1 deals no
	// jokers, so the pack is the 60 cards.
	WriteLayout("short.txt", "500,300,1,0,0,0\r\n600,300,0,0,0,0,1,sp1\r\n\r\n700,300,1,0,0,0\r\n");
	PrepareHand(1, 3);
	Level->Load(1, 3, 0, 0, 0, "short.txt");
	EXPECT_EQ(Level->fileName, "short.txt");
	EXPECT_EQ(Level->cardList->CountTableau(), 3);
	EXPECT_EQ(Level->cardList->CountKeys(), 1);
	EXPECT_EQ(Level->cardList->CountFoundation(), 1);
	// Of the 60 pack cards two lie on the table and one starts the foundation, which leaves 57;
	// the card of the empty line is among them. The key is extra, hence 61 cards in all.
	EXPECT_EQ(Level->cardList->CountStock(), 60 - 2 - 1);
	EXPECT_EQ(Level->cardList->size(), 61u);
	EXPECT_EQ(Level->loading, 0);
	ASSERT_TRUE(Level->topStockCard);
	EXPECT_EQ(Level->topStockCard->inPlay, 1);
	EXPECT_EQ(Level->topFoundationCard->x, FoundationX);
	EXPECT_EQ(Level->topFoundationCard->faceUp, 1);
}

TEST_F(LayoutFileTest, ALineThatBreaksTheFormIsAFatalErrorNamingTheFileAndTheLine) {
	struct Case {
		std::string line, fault;
	};
	// The first fault from the left is the one reported, as "abc,,x,sp99999" shows. A number too
	// large for an int counts as not whole instead of wrapping, and a trailing comma makes an
	// empty, unknown field.
	const std::vector<Case> cases{
	    {"abc,,x,sp99999", "field 1 is not a whole number"},
	    {"500", "no position"},
	    {"500,,1,0,0,0", "field 2 is not a whole number"},
	    {"500,300,1,0,0,99999999999", "field 6 is not a whole number"},
	    {"500,300,1,0,0,0,", "unknown field ''"},
	    {"500,300,2,0,0,0", "face up is neither 0 nor 1"},
	    {"500,300,1,0,0,2,x", "the lock suit is not a whole number"},
	    {"500,300,1,0,0,0,0,sp99999", "unknown special card 99999"},
	    {"500,300,1,0,0,0,0,sp0", "unknown special card 0"},
	    {"500,300,1,0,0,0,7,sp1", "unknown key 7"},
	    {"500,300,1,0,0,0,-1,sp2", "unknown lock -1"},
	    {"500,300,1,0,0,0,back2", "unknown card back 2"},
	    {"500,300,1,0,0,0,mirrored", "unknown field 'mirrored'"},
	};
	for (const Case& c : cases) {
		WriteLayout("bad.txt", "500,300,1,0,0,0\r\n600,300,1,0,0,0,1,sp1\r\n" + c.line + "\r\n");
		PrepareHand(1, 3);
		EXPECT_THROW(Level->Load(1, 3, 0, 0, 0, "bad.txt"), TFatalError) << c.line;
		ASSERT_FALSE(messages.empty());
		EXPECT_EQ(messages.back(),
		          "Error in layout file " + home + "/data/levels/bad.txt at line 3 (" + c.fault + "): " + c.line);
	}
}

TEST_F(LayoutFileTest, AHandWithoutItsLayoutFileIsAFatalError) {
	PrepareHand(5, 1);
	try {
		// With an empty name the file follows from chapter and hand, here 5-1.txt, which this test
		// never writes.
		Level->Load(5, 1, 0, 0, 0, "");
		FAIL() << "a missing layout was dealt";
	} catch (const TFatalError&) {
	}
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(), "Error loading file " + home + "/data/levels/5-1.txt");
}

TEST_F(LayoutFileTest, ThePackHasTwoOfEveryCardAndHandOneTwoNoMagicAttack) {
	WriteLayout("empty.txt", "");
	for (int hand : {1, 2}) {
		SCOPED_TRACE(hand);
		PrepareHand(1, hand);
		GameScreen->duelMode = 0;
		Level->Load(1, hand, 0, 0, 0, "empty.txt");
		// Indexed by suit and value; column 0 stays unused because values run from 1 to 10.
		int counts[3][11] = {};
		for (const TCardPtr& card : *Level->cardList)
			counts[card->suit][card->value]++;
		EXPECT_EQ(Level->cardList->size(), 60u);
		for (int value = 1; value <= 10; ++value) {
			// Hand 1 has two of each value in three suits, 3 * 10 * 2 = 60. Hand 2 has no suit 1
			// and three of each value in the other two, 2 * 10 * 3, so the pack keeps its size.
			EXPECT_EQ(counts[0][value], hand == 1 ? 2 : 3);
			EXPECT_EQ(counts[1][value], hand == 1 ? 2 : 0);
			EXPECT_EQ(counts[2][value], hand == 1 ? 2 : 3);
		}
	}
}

TEST_F(LayoutFileTest, HandOneOneIsDealtFromItsFixedOrder) {
	WriteLayout("one.txt", "500,300,1,0,0,0\r\n600,300,1,0,0,0\r\n");
	PrepareHand(1, 1);
	Level->Load(1, 1, 0, 0, 0, "one.txt");
	// Cards stand in the list in line order, so the first two are the first two of the fixed
	// order.
	auto card = Level->cardList->begin();
	EXPECT_EQ((*card)->value, 3);
	EXPECT_EQ((*card)->suit, 2);
	++card;
	EXPECT_EQ((*card)->value, 6);
	EXPECT_EQ((*card)->suit, 1);
	// The last card of the fixed order is the top of the stock, and it starts the foundation.
	EXPECT_EQ(Level->topFoundationCard->value, 2);
	EXPECT_EQ(Level->topFoundationCard->suit, 0);
	// With the last card gone to the foundation, the one before it in the order is now on top of
	// the stock.
	EXPECT_EQ(Level->topStockCard->value, 9);
	EXPECT_EQ(Level->topStockCard->suit, 2);
}

} // namespace
