// The tutorial on the play screen: what the first hand's lesson holds back while its tips show, how the stock tip
// opens and leaves, Undo in the first hand, the fan joker's tips, where the suit-lock lesson and its counters stand, the
// tips that leave as the player takes cards, and how the tip of every card that explains itself under the pointer lays
// out its words at the game's own fonts.

#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Fonts.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/support/DrawnBoxes.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/GameText.h"
#include "toolkit/TipArrow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test::Box;
using test::InkOf;

// The letters of the last tip box drawn in a frame, as they stand on the screen: its header's, and its body's line
// by line, with the visible part of its picture.
struct TipLetters {
	Box picture;
	std::vector<Box> header;
	std::vector<std::vector<Box>> lines;
};

TipLetters LettersOfTheLastTip(const std::vector<plat::RecordedCall>& calls) {
	std::vector<uint64_t> pictures;
	for (const auto& image : {Tutorial->TipWithCloseImage, Tutorial->TipWithNoCloseImage})
		if (image && image->image) pictures.push_back(image->image->id);
	size_t at = calls.size();
	for (size_t i = 0; i < calls.size(); ++i)
		if (std::count(pictures.begin(), pictures.end(), calls[i].call.imageId)) at = i;
	TipLetters letters;
	if (at == calls.size()) return letters;
	letters.picture = InkOf(calls[at]);
	const uint64_t headerFont = FontTutorialHeader->Image->id;
	float lastLeft = 1e9f;
	for (size_t i = at + 1; i < calls.size(); ++i) {
		const plat::DrawCall& call = calls[i].call;
		const bool body = call.imageId == FontGUISmall->Image->id || call.imageId == FontStory->Image->id;
		if (call.imageId != headerFont && !body) break;
		const Box ink = InkOf(calls[i]);
		if (ink.right <= ink.left) continue;
		if (!body) {
			letters.header.push_back(ink);
			continue;
		}
		// Each line is drawn from its left end: a letter left of the one before starts the next line.
		if (ink.left < lastLeft || letters.lines.empty()) letters.lines.emplace_back();
		lastLeft = ink.left;
		letters.lines.back().push_back(ink);
	}
	return letters;
}

// What keeps a tip from reading cleanly: a header letter over a body letter, the letters of two lines over each
// other, or a letter on the picture's frame (its outer 10 pixels) or outside it.
std::vector<std::string> LayoutFaults(const TipLetters& tip) {
	constexpr float frame = 10;
	std::vector<std::string> faults;
	auto say = [&faults](const std::string& what, const Box& a, const Box& b) {
		std::ostringstream said;
		said << what << " " << a << " " << b;
		faults.push_back(said.str());
	};
	for (const Box& letter : tip.header)
		if (!tip.picture.Holds(letter, frame)) say("header letter on the frame", letter, tip.picture);
	for (size_t line = 0; line < tip.lines.size(); ++line)
		for (const Box& letter : tip.lines[line]) {
			if (!tip.picture.Holds(letter, frame)) say("body letter on the frame", letter, tip.picture);
			for (const Box& above : tip.header)
				if (letter.Meets(above)) say("body letter over a header letter", letter, above);
			for (size_t other = line + 1; other < tip.lines.size(); ++other)
				for (const Box& below : tip.lines[other])
					if (letter.Meets(below)) say("letters of two lines meet", letter, below);
		}
	return faults;
}

class PlayScreenTutorialTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		UseTutorial();
	}
	void StartWithTips(int chapter, int hand) {
		StartHand(chapter, hand);
		SaveData->showTips = 1;
		PlayThroughIntro();
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	}
	void ClickStock() {
		const auto& top = *Level->topStockCard;
		Click(top.x + top.offx, top.y + top.offy);
		Frame(5);
	}
	static void PressSpace() { plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_SPACE}); }
	void Settle() {
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	}
	// A free card of the table that nothing covers, the last one drawn.
	static TCardPtr FreeCard() {
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && (*it)->lockCounter <= 0 && !(*it)->bow &&
			    (*it)->IsUnblocked(nullptr))
				return *it;
		return nullptr;
	}
	// A free card of the table dealt as a joker and clicked into the fan as a player takes it.
	TCardPtr JokerIntoFan() {
		auto card = FreeCard();
		if (!card) return nullptr;
		card->normal = 0;
		card->specialType = 0;
		card->wildcard = 1;
		card->value = 0;
		card->CalcImage();
		Click(card->x, card->y);
		Frame(5);
		if (!RunUntil([&] { return card->fan && card->inPlay && !card->moving && !GameScreen->BlockInput; }))
			return nullptr;
		return card;
	}
	// The pointer moved to a point of the logical screen, as the window would report it, and left there.
	void PointAt(float x, float y) {
		plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, RoundToInt((x + Game->vxOff) / Game->VirtualRatioX),
		                 RoundToInt((y + Game->vyOff) / Game->VirtualRatioY)});
	}
	static std::vector<std::shared_ptr<TDynamicTip>> ShownTips() {
		std::vector<std::shared_ptr<TDynamicTip>> tips;
		for (int i = 0; i < Tutorial->TipsCount; ++i)
			if (Tutorial->Tips[static_cast<size_t>(i)]->_fadeIn) tips.push_back(Tutorial->Tips[static_cast<size_t>(i)]);
		return tips;
	}
};

TEST_F(PlayScreenTutorialTest, TheFirstHandsLessonHoldsTheStockSpaceAndUndoUntilTheTableRunsDry) {
	StartWithTips(1, 1);
	ASSERT_TRUE(Tutorial->FindTag("basics"));
	const int draws = Level->stockCardDraws;
	PressSpace();
	Frame(5);
	ClickStock();
	EXPECT_EQ(Level->stockCardDraws, draws) << "the lesson asks for a card from the table first";

	auto& undo = *GameScreen->UndoButton;
	undo.Disabled = 0;
	const int undos = Player->UndosLeft;
	Click(undo.x + undo.w / 2.0f, undo.y + undo.h / 2.0f);
	Frame(5);
	EXPECT_EQ(Player->UndosLeft, undos);
	EXPECT_FALSE(GameScreen->MessageDialog);

	// With no play left on the table the stock turns, tip or not: the hand must be able to go on.
	const int foundation = Level->cardList->GetTopFoundationCard()->value;
	for (const auto& card : *Level->cardList)
		if (card->tableau) card->value = foundation;
	ASSERT_TRUE(Tutorial->FindTag("basics"));
	ClickStock();
	EXPECT_EQ(Level->stockCardDraws, draws + 1);
}

TEST_F(PlayScreenTutorialTest, UndoStaysOffInTheFirstHandUntilItsZeroTipHasShownAndWhileItShows) {
	StartWithTips(1, 1);
	auto& undo = *GameScreen->UndoButton;
	Player->UndosLeft = 3;
	GameScreen->SetUndoButtonState(1);
	EXPECT_EQ(undo.Disabled, 1) << "the zero tip has not been shown yet";
	Tutorial->ZeroTipShown = 1;
	GameScreen->SetUndoButtonState(1);
	EXPECT_EQ(undo.Disabled, 0);

	Tutorial->ZeroTipShown = 0;
	Tutorial->ShowZeroTip();
	ASSERT_TRUE(Tutorial->FindTag("zero"));
	GameScreen->SetUndoButtonState(1);
	EXPECT_EQ(undo.Disabled, 1) << "the zero tip is on screen";
	SaveData->showTips = 0;
	GameScreen->SetUndoButtonState(1);
	EXPECT_EQ(undo.Disabled, 0) << "without tips there is no lesson";
}

TEST_F(PlayScreenTutorialTest, TheStockTipHoldsUndoUntilTheStockIsTurnedAndThenLeavesForGood) {
	StartWithTips(1, 1);
	Tutorial->ClearTips();
	Tutorial->ShowStockTip();
	ASSERT_TRUE(Tutorial->FindTag("stock"));
	EXPECT_EQ(Tutorial->HoldsBackButtons(), 1);
	const int draws = Level->stockCardDraws;
	ClickStock();
	EXPECT_EQ(Level->stockCardDraws, draws + 1) << "the stock tip asks for the stock";
	EXPECT_TRUE(RunUntil([] { return !Tutorial->FindTag("stock"); }, 200));
	EXPECT_EQ(Tutorial->HoldsBackButtons(), 0);
}

// The first lesson points at the stock when a play from the table leaves nothing to play. A card turned from the
// stock that leaves nothing to play opens no tip: the player has just found the stock, and Undo stays free for the
// turn. Both after the lesson's first tips have left, the table kept playable on the way.
TEST_F(PlayScreenTutorialTest, OnlyAPlayFromTheTableThatLeavesNothingToPlayOpensTheStockTip) {
	struct Case {
		const char* landing;
		bool fromStock;
		bool opensTip;
	};
	for (Case c : {Case{"a play from the table", false, true}, Case{"a turn of the stock", true, false}}) {
		SCOPED_TRACE(c.landing);
		StartWithTips(1, 1);
		// Every card of the table, the covered ones too, made a plain card of one value.
		auto dealAll = [](int value) {
			for (const auto& card : *Level->cardList) {
				if (!card->tableau) continue;
				card->normal = 1, card->specialType = 0, card->wildcard = 0, card->bow = 0, card->lockCounter = 0;
				card->value = value;
				card->CalcImage();
			}
		};
		// Each card of the lesson lands beside cards of the foundation's old value, so a play is always left.
		for (int card = 0; card < 6 && Tutorial->ShowsTableLesson(); ++card) {
			dealAll(Level->cardList->GetTopFoundationCard()->value);
			PlayNextInRun();
			if (HasFatalFailure()) return;
		}
		ASSERT_TRUE(RunUntil([] { return !Tutorial->ShowsTableLesson(); }, 400));
		ASSERT_FALSE(Tutorial->FindTag("stock"));
		const int foundation = Level->cardList->GetTopFoundationCard()->value;
		const int next = foundation % 10 + 1;
		// The table plays once more on the foundation; the landing card leaves the rest of the table without a play.
		dealAll(next);
		ASSERT_GT(Level->cardList->CountValidPlays(0, -1), 0);
		if (c.fromStock) {
			auto& top = *Level->topStockCard;
			top.value = next;
			top.CalcImage();
			ClickStock();
		} else {
			const auto card = FreeCard();
			ASSERT_TRUE(card);
			Click(card->x, card->y);
			Frame(5);
		}
		Settle();
		ASSERT_EQ(Level->cardList->GetTopFoundationCard()->value, next);
		ASSERT_EQ(Level->cardList->CountValidPlays(0, -1), 0);
		EXPECT_EQ(static_cast<bool>(Tutorial->FindTag("stock")), c.opensTip);
		EXPECT_EQ(Tutorial->HoldsBackButtons(), c.opensTip ? 1 : 0);
	}
}

TEST_F(PlayScreenTutorialTest, TheTipsLeaveAsTheHandEnds) {
	StartWithTips(1, 1);
	ASSERT_TRUE(Tutorial->FindTag("basics"));
	ASSERT_EQ(Tutorial->IsVisible(), 1);
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	Level->CheckLevelEnd();
	ASSERT_TRUE(GameScreen->OutroAnim->Active);
	EXPECT_TRUE(RunUntil([] { return Tutorial->IsVisible() == 0; }, 200)) << "even the lesson's own tip goes";
	EXPECT_TRUE(GameScreen->WellDoneAnim->Active) << "gone before the stars are shown";
}

// The joker's tip of a card in the fan belongs to that card: resting the pointer there shows it once, moving away takes
// it away, and the tips that follow are not held back. Like every tip of a card under the pointer, it shows with the
// tips option off too.
TEST_F(PlayScreenTutorialTest, APointerRestingOnAFanJokerShowsOneTipThatLeavesWithThePointer) {
	StartWithTips(2, 1);
	ASSERT_FALSE(GameScreen->duelMode);
	const auto joker = JokerIntoFan();
	ASSERT_TRUE(joker);
	for (int tips : {1, 0}) {
		SCOPED_TRACE(tips);
		SaveData->showTips = tips;
		Tutorial->ClearTips();
		PointAt(joker->x, joker->y);
		for (int frame = 0; frame < 400; ++frame)
			Frame(5);
		ASSERT_EQ(Tutorial->TipsCount, 1) << "two seconds of rest, one tip";
		const auto& tip = *Tutorial->Tips[0];
		EXPECT_EQ(tip.tagObject.get(), static_cast<const void*>(joker.get()));
		EXPECT_EQ(tip._headerText, GameText->FindString("Hint Joker Header"));
		EXPECT_EQ(tip._text.find("Drag"), std::string::npos) << "nothing on the table is dragged";
		EXPECT_NE(tip._text.find("click"), std::string::npos);

		PointAt(VirtualWidth / 2.0f, 40);
		EXPECT_TRUE(RunUntil([] { return Tutorial->TipsCount == 0; }, 400)) << "the tip leaves with the pointer";
		if (tips) {
			Player->UndoTipShown = 0;
			Tutorial->ShowUndoTip();
			EXPECT_EQ(ShownTips().size(), 1u) << "a later tip still shows";
		}
	}
}

// The first joker that lands on the fan in the chapters that bring jokers explains itself, once for the hero; later
// chapters leave it to the player.
TEST_F(PlayScreenTutorialTest, AJokerLandingOnTheFanExplainsItselfOnceInTheChaptersThatBringThem) {
	for (auto [chapter, shows] : {std::pair{2, true}, {5, false}}) {
		SCOPED_TRACE(chapter);
		// A solitaire hand of the second chapter, counted as the chapter of the case.
		StartWithTips(2, 1);
		Player->Level = chapter;
		Player->JokerTipShown = 0;
		Tutorial->ClearTips();
		// The pointer is taken off the table once the joker is clicked, so that only the landing can show a tip.
		auto card = FreeCard();
		ASSERT_TRUE(card);
		card->normal = 0, card->specialType = 0, card->wildcard = 1, card->value = 0;
		card->CalcImage();
		Click(card->x, card->y);
		Frame(5);
		PointAt(VirtualWidth / 2.0f, 40);
		ASSERT_TRUE(RunUntil([&] { return card->fan && card->inPlay && !card->moving; }));
		const auto tips = ShownTips();
		if (!shows) {
			EXPECT_TRUE(tips.empty());
			continue;
		}
		ASSERT_EQ(tips.size(), 1u);
		EXPECT_EQ(tips[0]->_headerText, GameText->FindString("Hint Joker Header"));
		EXPECT_EQ(tips[0]->CanClose(), 1);
		EXPECT_LT(tips[0]->y + static_cast<float>(tips[0]->_image->h) / 2, FoundationY - TCard::HALF_HEIGHT)
		    << "above the pile";
		EXPECT_EQ(Player->JokerTipShown, 1);
		Settle();
		Tutorial->ClearTips();
		const auto second = JokerIntoFan();
		ASSERT_TRUE(second);
		PointAt(VirtualWidth / 2.0f, 40);
		Frame(5);
		EXPECT_TRUE(ShownTips().empty()) << "once for the hero";
	}
}

// Hand 3-2 teaches suit locks. Its tip, which opens as the hand begins, stands clear of every card of the table, so
// that it hides none the player could play, and its arrow ends on the card the lesson asks for: free, fitting the
// foundation, and of the suit that every lock of the hand counts.
TEST_F(PlayScreenTutorialTest, TheSuitLockTipCoversNoCardAndItsArrowEndsOnACardOfTheLocksSuit) {
	StartWithTips(3, 2);
	const auto tips = ShownTips();
	ASSERT_EQ(tips.size(), 1u);
	const auto& tip = *tips[0];
	ASSERT_TRUE(tip.CanClose());
	ASSERT_TRUE(tip._image && tip.imageIsMidhandled);
	const float tipLeft = tip.x - tip._image->w / 2.0f, tipTop = tip.y - tip._image->h / 2.0f;
	const float tipRight = tipLeft + tip._image->w, tipBottom = tipTop + tip._image->h;
	for (const auto& card : *Level->cardList) {
		if (!card->tableau) continue;
		// The rectangle around the card as it lies, turned or not.
		const float turn = card->Rotation * 3.14159265f / 180.0f;
		const float w = static_cast<float>(card->image->w), h = static_cast<float>(card->image->h);
		const float halfW = (std::fabs(w * std::cos(turn)) + std::fabs(h * std::sin(turn))) / 2;
		const float halfH = (std::fabs(w * std::sin(turn)) + std::fabs(h * std::cos(turn))) / 2;
		const bool apart = card->x + halfW <= tipLeft || card->x - halfW >= tipRight || card->y + halfH <= tipTop ||
		                   card->y - halfH >= tipBottom;
		EXPECT_TRUE(apart) << "the tip covers the card at " << card->x << ", " << card->y;
	}

	ASSERT_EQ(Tutorial->TipArrowsCount, 1);
	const auto& arrow = *Tutorial->TipArrows[0];
	ASSERT_EQ(arrow._bounceDirectionX, 1) << "the arrow points to the right";
	const auto target = Level->cardList->GetLastTableauCard();
	ASSERT_TRUE(target);
	const float arrowLeft = arrow.x - (arrow._image->midhandled ? arrow._image->w / 2.0f : 0);
	for (float bounce : {0.0f, static_cast<float>(arrow._bounceRange)}) {
		const float pointX = arrowLeft + arrow._image->w + bounce;
		EXPECT_GT(pointX, target->x - target->image->w / 2.0f) << bounce;
		EXPECT_LT(pointX, target->x + target->image->w / 2.0f) << bounce;
	}
	EXPECT_LT(std::fabs(arrow.y - target->y), target->image->h / 2.0f);
	EXPECT_TRUE(target->IsUnblocked(nullptr));
	EXPECT_TRUE(Level->ValidPlay(*target));
	const auto locks = Level->cardList->GetRegalList();
	ASSERT_FALSE(locks->empty());
	for (const auto& lock : *locks)
		EXPECT_EQ(lock->lockSuit, target->suit);
}

// The suit-lock lesson deals straight and turned suit-locked cards side by side. On every one the counter stands at
// one place on the card, over the padlock left of the card's middle, turned with the card: on the straight cards as on
// the turned ones, on a card turned by half a degree as on one turned by forty-five.
TEST_F(PlayScreenTutorialTest, ASuitLockCounterStandsAtOnePlaceOnItsCardWhateverTheCardsTurn) {
	// The hero of a solitaire hand stands in the frame.
	ImageBank->Load("Player/StoryStance/PlayerReady1", "", -1, 0);
	FontMediumStat = TBitmapFont::Create(Game->FontPath + "mediumstatfont", -1, 0, 0);
	StartWithTips(3, 2);
	auto* recorder = plat::CurrentRecording();
	ASSERT_TRUE(recorder);
	std::vector<uint64_t> padlocks;
	for (int suit = 0; suit < 3; ++suit)
		padlocks.push_back(ImageBank->Find("suitlock" + std::to_string(suit), 0)->image->id);
	// The middle of a call's quad on the logical screen.
	auto middle = [](const plat::RecordedCall& call, float& x, float& y) {
		const test::Box quad = test::QuadOf(call);
		x = (quad.left + quad.right) / 2 * Game->VirtualRatioX - Game->vxOff;
		y = (quad.top + quad.bottom) / 2 * Game->VirtualRatioY - Game->vyOff;
	};
	struct Counter {
		float rotation, x, y;
	};
	// Every counter of the frame, where its digit stands in its card's own frame: from the padlock's middle, which is the
	// card's, turned back by the card's turn.
	auto counters = [&] {
		recorder->ClearCalls();
		GameScreen->Draw();
		std::vector<Counter> found;
		const auto& calls = recorder->Calls();
		for (size_t i = 0; i + 1 < calls.size(); ++i) {
			if (!std::count(padlocks.begin(), padlocks.end(), calls[i].call.imageId)) continue;
			if (calls[i + 1].call.imageId != FontMediumStat->Image->id) continue;
			float cardX = 0, cardY = 0, digitX = 0, digitY = 0;
			middle(calls[i], cardX, cardY);
			middle(calls[i + 1], digitX, digitY);
			const float turn = calls[i].call.state.rotation * 3.14159265f / 180.0f;
			const float dx = digitX - cardX, dy = digitY - cardY;
			found.push_back({calls[i].call.state.rotation, dx * std::cos(turn) + dy * std::sin(turn),
			                 -dx * std::sin(turn) + dy * std::cos(turn)});
		}
		return found;
	};
	const auto dealt = counters();
	ASSERT_GE(dealt.size(), 3u);
	ASSERT_TRUE(std::any_of(dealt.begin(), dealt.end(), [](const Counter& c) { return c.rotation == 0; }));
	ASSERT_TRUE(std::any_of(dealt.begin(), dealt.end(), [](const Counter& c) { return c.rotation != 0; }));
	const Counter place = dealt.front();
	// 16 pixels left of the card's middle and 3 up, give or take the digit's place in its cell; and the same on every
	// card, give or take the pixel to which a straight card's letters are rounded.
	EXPECT_NEAR(place.x, -16, 1.5f);
	EXPECT_NEAR(place.y, -3, 1.5f);
	for (const Counter& c : dealt) {
		EXPECT_NEAR(c.x, place.x, 1.0f) << "as dealt, turned " << c.rotation;
		EXPECT_NEAR(c.y, place.y, 1.0f) << "as dealt, turned " << c.rotation;
	}
	const auto locked = Level->cardList->GetRegalList()->front();
	for (float turn : {0.0f, 0.5f, -0.5f, 20.0f, -45.0f}) {
		locked->Rotation = turn;
		int seen = 0;
		for (const Counter& c : counters()) {
			if (c.rotation != turn) continue;
			++seen;
			EXPECT_NEAR(c.x, place.x, 1.0f) << "turned " << turn;
			EXPECT_NEAR(c.y, place.y, 1.0f) << "turned " << turn;
		}
		EXPECT_GE(seen, 1) << "turned " << turn;
	}
	FontMediumStat = nullptr;
}

// Taking a card off the table is the player acting: a closable tip and its arrow give way to a skull, a shield, a
// recharge card, a key, an event card and a joker taken into the fan, each clicked as a player clicks it.
TEST_F(PlayScreenTutorialTest, TakingACardOffTheTableFadesTheClosableTips) {
	for (const char* sound : {"DuelMode/bleed", "DuelMode/deflect"})
		SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
	StartWithTips(2, 1);
	ASSERT_FALSE(GameScreen->duelMode);
	for (int kind : {TCard::SPECIAL_SKULL, TCard::SPECIAL_SHIELD, TCard::SPECIAL_RECHARGE, TCard::SPECIAL_KEY,
	                 TCard::SPECIAL_EVENT, 0}) {
		SCOPED_TRACE(kind);
		Settle();
		Tutorial->ClearTips();
		Player->UndoTipShown = 0;
		Tutorial->ShowUndoTip();
		ASSERT_EQ(ShownTips().size(), 1u);
		auto card = FreeCard();
		ASSERT_TRUE(card);
		card->normal = 0;
		card->specialType = kind;
		card->specialSubType = 0;
		card->wildcard = kind == 0 ? 1 : 0;
		card->value = kind == 0 ? 0 : 1;
		card->CalcImage();
		Click(card->x, card->y);
		Frame(5);
		EXPECT_FALSE(card->tableau) << "the card was taken";
		EXPECT_TRUE(ShownTips().empty());
		EXPECT_EQ(Tutorial->TipArrows[0]->_fadeIn, 0) << "and its arrow";
	}
}

// Every card that explains itself when the pointer rests on it, each made of a free table card as the deal makes
// them (the fan's joker taken from the table by a click): after two seconds of rest its tip shows its header above its
// body, every line clear of the next, all of it inside the picture's frame, in the game's own fonts.
TEST_F(PlayScreenTutorialTest, EveryTipOfACardUnderThePointerLaysOutItsHeaderAndBodyCleanly) {
	// The hero of a solitaire hand stands in the frame.
	ImageBank->Load("Player/StoryStance/PlayerReady1", "", -1, 0);
	StartWithTips(2, 1);
	ASSERT_FALSE(GameScreen->duelMode);
	auto* recorder = plat::CurrentRecording();
	ASSERT_TRUE(recorder);
	struct Hover {
		const char* header;
		int kind, subType, lockCounter, joker;
		bool inFan;
	};
	const Hover hovers[] = {
	    {"Hint Suit Lock Header", 0, 0, 3, 0, false},
	    {"Hint Joker Mouse Over Header", 0, 0, 0, 1, false},
	    {"Hint Key Header", TCard::SPECIAL_KEY, 0, 0, 0, false},
	    {"Hint Lantern Header", TCard::SPECIAL_KEY, 1, 0, 0, false},
	    {"Hint Torch Header", TCard::SPECIAL_KEY, 2, 0, 0, false},
	    {"Hint Lock Header", TCard::SPECIAL_LOCK, 0, 0, 0, false},
	    {"Hint Dark Card Header", TCard::SPECIAL_LOCK, 1, 0, 0, false},
	    {"Hint Gunpowder Barrel Header", TCard::SPECIAL_LOCK, 2, 0, 0, false},
	    {"Hint Skull Card Header", TCard::SPECIAL_SKULL, 0, 0, 0, false},
	    {"Hint Shield Card Header", TCard::SPECIAL_SHIELD, 0, 0, 0, false},
	    {"Hint Recharge Card Header", TCard::SPECIAL_RECHARGE, 0, 0, 0, false},
	    {"Hint Joker Header", 0, 0, 0, 1, true},
	};
	for (const Hover& hover : hovers) {
		SCOPED_TRACE(hover.header);
		PointAt(VirtualWidth / 2.0f, 40);
		Settle();
		Tutorial->ClearTips();
		Frame(5);
		TCardPtr card = hover.inFan ? JokerIntoFan() : FreeCard();
		ASSERT_TRUE(card);
		if (!hover.inFan) {
			card->normal = hover.kind == 0 && !hover.joker ? 1 : 0;
			card->specialType = hover.kind;
			card->specialSubType = hover.subType;
			card->lockCounter = card->originalLockCounter = hover.lockCounter;
			card->wildcard = hover.joker;
			if (hover.joker) card->value = 0;
			card->CalcImage();
		}
		PointAt(card->x, card->y);
		for (int frame = 0; frame < 400; ++frame)
			Frame(5);
		ASSERT_EQ(Tutorial->TipsCount, 1) << "the card's tip after two seconds of rest";
		ASSERT_EQ(Tutorial->Tips[0]->_headerText, GameText->FindString(hover.header));

		recorder->KeepImages(true);
		recorder->ClearCalls();
		GameScreen->Draw();
		const TipLetters tip = LettersOfTheLastTip(recorder->Calls());
		recorder->KeepImages(false);
		EXPECT_FALSE(tip.header.empty());
		EXPECT_FALSE(tip.lines.empty());
		EXPECT_EQ(LayoutFaults(tip), std::vector<std::string>{});
	}
}

} // namespace
