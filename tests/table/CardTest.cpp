/*
 * Checks how a single card picks its picture, decides whether it can be played, awards gold,
 * animates and draws itself. Cards come from the factory functions of TCard and are set up by
 * writing their fields directly. Where position matters they also join the shared Level->cardList,
 * whose order decides which card lies above which. Results are read back from the card, from
 * globals such as GameScreen, Player and CardParticles, or from the recorded draw calls.
 */
#include "table/Card.h"

#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/RecordingRenderer.h"
#include "duel/Inventory.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/TableFixture.h"
#include "toolkit/Color.h"

#include <vector>

namespace {

class CardTest : public TableTest {
protected:
	// Puts a face of value 5 and suit 0 on the tableau, centred at x, y. Each call appends, so a
	// card put later lies above those put earlier, and the list positions are recalculated so that
	// the overlap tests see the new card.
	TCardPtr Put(float x, float y, float rotation = 0) {
		TCardPtr card = TCard::CreateNormal(5, 0);
		card->x = x;
		card->y = y;
		card->Rotation = rotation;
		card->tableau = 1;
		Level->cardList->push_back(card);
		Level->cardList->CalcListPositions();
		return card;
	}
};

TEST_F(CardTest, FacePicturesAreNamedBySuitAndLastDigitAndBackByCardBack) {
	struct Case {
		TCardPtr card;
		const char* picture;
	};
	// The variant is written after creation, so it has to be set before SetFaceUp picks the
	// picture from it.
	auto special = [](int kind, int variant) {
		TCardPtr card = TCard::CreateSpecialCard(kind, 0);
		card->specialSubType = variant;
		return card;
	};
	// A normal card's name is its suit followed by the last digit of its value: value 7 of suit 2
	// gives "27", and value 10 of suit 1 gives "10", the ten becoming 0. Variant 0 of a key or
	// lock has a worded name, while higher variants add their number.
	const std::vector<Case> cases{
	    {TCard::CreateNormal(10, 1), "10"},
	    {TCard::CreateNormal(1, 1), "11"},
	    {TCard::CreateNormal(7, 2), "27"},
	    {TCard::CreateNormal(10, 0), "00"},
	    {TCard::CreateWildCard(0), "joker"},
	    {TCard::CreateWildCard(7), "w7"},
	    {special(TCard::SPECIAL_KEY, 0), "key card"},
	    {special(TCard::SPECIAL_KEY, 2), "key2"},
	    {special(TCard::SPECIAL_LOCK, 0), "lock card"},
	    {special(TCard::SPECIAL_LOCK, 1), "lock1"},
	    {special(TCard::SPECIAL_SKULL, 0), "skullcard"},
	    {special(TCard::SPECIAL_SHIELD, 0), "shieldcard"},
	    {special(TCard::SPECIAL_RECHARGE, 0), "rechargecard"},
	    {special(TCard::SPECIAL_EVENT, 0), "event card"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.picture);
		c.card->SetFaceUp(1);
		EXPECT_EQ(c.card->image, ImageBank->Find(c.picture, 0));
		EXPECT_EQ(c.card->inPlay, 1);
		EXPECT_EQ(c.card->visibleW, TCard::WIDTH);
		c.card->SetFaceDown();
		EXPECT_EQ(c.card->image, ImageBank->Find("Card Back1", 0));
		EXPECT_EQ(c.card->inPlay, 0);
		c.card->cardBack = 1;
		// Changing cardBack alone does not swap the picture; CalcImage picks it again for the side
		// now showing.
		c.card->CalcImage();
		EXPECT_EQ(c.card->image, ImageBank->Find("Dark Card", 0));
	}
	// LoadStoryImage has not been called on this story card, so there is no face to set and the
	// call reports false.
	EXPECT_FALSE(TCard::CreateSpecialCard(TCard::SPECIAL_STORY, 3)->SetFaceUpImage(0));
}

// The loading sequence leaves these pictures out; the first card that shows one registers it, and a large lock
// takes its large hit size and glows with the large halo.
TEST_F(CardTest, PicturesFewHandsShowAreLoadedByTheFirstCardThatNeedsThem) {
	struct Case {
		int kind, variant;
		const char* picture;
	};
	std::vector<Case> cases{{TCard::SPECIAL_EVENT, 0, "event card"}, {TCard::SPECIAL_KEY, 3, "key3"},
	                        {TCard::SPECIAL_KEY, 4, "key4"},         {TCard::SPECIAL_KEY, 5, "key5"},
	                        {TCard::SPECIAL_LOCK, 3, "lock3"},       {TCard::SPECIAL_LOCK, 4, "lock4"},
	                        {TCard::SPECIAL_LOCK, 5, "lock5"},       {TCard::SPECIAL_LOCK, 6, "lock6"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.picture);
		// The picture must be absent before the card turns, or finding it afterwards would not
		// show that the card loaded it. The check has to stay ahead of SetFaceUp.
		ASSERT_FALSE(ImageBank->Find(c.picture, 1));
		TCardPtr card = TCard::CreateSpecialCard(c.kind, 0);
		card->specialSubType = c.variant;
		card->SetFaceUp(1);
		ASSERT_TRUE(card->image);
		EXPECT_EQ(card->image, ImageBank->Find(c.picture, 0));
		// The kind alone is enough here because every lock in the table is variant 3 or higher.
		// The small locks of the test above keep the normal card width.
		const bool large = c.kind == TCard::SPECIAL_LOCK;
		EXPECT_EQ(card->visibleW, large ? TCard::LARGE_LOCK_WIDTH : TCard::WIDTH);
		EXPECT_EQ(card->visibleH, large ? TCard::LARGE_LOCK_HEIGHT : TCard::HEIGHT);
	}
	for (int value = 1; value <= 10; ++value) {
		const std::string picture = "w" + std::to_string(value);
		// The first test shows "w7" as well, so this check needs a bank that starts afresh for
		// each test.
		ASSERT_FALSE(ImageBank->Find(picture, 1)) << picture;
		TCardPtr wild = TCard::CreateWildCard(value);
		wild->SetFaceUp(1);
		EXPECT_EQ(wild->image, ImageBank->Find(picture, 0)) << picture;
	}

	ASSERT_FALSE(ImageBank->Find("largecardglow", 1));
	TCardPtr gate = TCard::CreateSpecialCard(TCard::SPECIAL_LOCK, 0);
	gate->specialSubType = 5;
	gate->SetFaceUp(1);
	gate->x = 900;
	gate->y = 500;
	// Setting the glow directly spares the test a hover. The halo is loaded by Draw and not by
	// SetFaceUp, so its absence is checked before and its presence after.
	gate->mouseOverGlow = 10;
	gate->Draw();
	EXPECT_TRUE(ImageBank->Find("largecardglow", 1));
}

TEST_F(CardTest, AStoryItemLoadsItsPicturesOrTheReplacementOnce) {
	TCardPtr wolf = TCard::CreateSpecialCard(TCard::SPECIAL_STORY, 1);
	wolf->LoadStoryImage();
	ASSERT_TRUE(wolf->storyImage && wolf->largeStoryImage);
	// A story card takes its face from storyImage, so LoadStoryImage has to run first. Its hit
	// area is then a square instead of the card's rectangle.
	wolf->SetFaceUp(0);
	EXPECT_EQ(wolf->image, wolf->storyImage);
	EXPECT_EQ(wolf->visibleW, TCard::STORY_ITEM_SIZE);
	EXPECT_EQ(wolf->visibleH, TCard::STORY_ITEM_SIZE);

	// No pictures exist for item 55, so loading falls back to a replacement: the value becomes
	// 100, a picture is still set, and the player gets one message while no error log is written.
	TCardPtr missing = TCard::CreateSpecialCard(TCard::SPECIAL_STORY, 55);
	missing->LoadStoryImage();
	EXPECT_EQ(missing->value, 100);
	EXPECT_TRUE(missing->storyImage);
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_EQ(messages[0], "Story Item 55 not found!");
	EXPECT_FALSE(UserFileExists("ErrorLog.txt"));
}

// The uncovered item grows out of its card and flies to the middle of the screen; the hand waits, its input held,
// until the item has shown itself, and then goes on.
TEST_F(CardTest, AnUncoveredStoryItemHoldsTheHandUntilItHasShownItself) {
	SoundBank->Load("SpecialCards/crate", 1.0f, 1.0f, "", 0);
	Put(300, 300);
	TCardPtr wolf = TCard::CreateSpecialCard(TCard::SPECIAL_STORY, 1);
	wolf->LoadStoryImage();
	wolf->x = 700;
	wolf->y = 400;
	wolf->Rotation = 12;
	Level->cardList->push_back(wolf);
	// Leftover particles would upset the count below, which expects the revealed item alone, at
	// index 0.
	CardParticles->Clear();
	wolf->StartStoryItemRevealed();
	EXPECT_EQ(GameScreen->BlockInput, 1);
	EXPECT_EQ(GameScreen->storyItemAnimInProgress, 1);
	ASSERT_EQ(CardParticles->Count(), 1u);
	const auto item = CardParticles->Items()[0];
	EXPECT_EQ(item->image, wolf->largeStoryImage);
	EXPECT_EQ(item->Data1, 1);
	// After 100 moves the item has reached the middle, 960 being half of the 1920 width, and its
	// tilt of 12 has unwound to 0. Input must still be held at this point, since arriving does not
	// end the reveal.
	for (int tick = 0; tick < 100; ++tick)
		CardParticles->Move();
	EXPECT_NEAR(item->x, 960, 20);
	EXPECT_NEAR(item->y, 487, 20);
	EXPECT_NEAR(item->Rotation, 0, 0.5);
	EXPECT_EQ(GameScreen->BlockInput, 1);
	// Counting on from 100 brings the total to 300 moves, by which time the particle has gone. Its
	// end is what releases the input and marks the item as found.
	for (int tick = 100; tick < 300; ++tick)
		CardParticles->Move();
	EXPECT_EQ(CardParticles->Count(), 0u);
	EXPECT_EQ(GameScreen->BlockInput, 0);
	EXPECT_EQ(GameScreen->storyItemAnimInProgress, 0);
	EXPECT_EQ(Player->storyItemFound, 1);
}

TEST_F(CardTest, ACardIsBlockedOnlyByLaterTableauCardsThatOverlapIt) {
	TCardPtr bottom = Put(500, 500);
	// Touching corners overlap; a pixel further apart they do not.
	TCardPtr corner = Put(500 + TCard::WIDTH, 500 + TCard::HEIGHT);
	EXPECT_EQ(bottom->IsUnblocked(nullptr), 0);
	EXPECT_EQ(corner->IsUnblocked(nullptr), 1);
	// A gap along one axis is enough to part the cards, even though their edges still meet in y.
	corner->x += 1;
	EXPECT_EQ(bottom->IsUnblocked(nullptr), 1);
	// A turned card reaches further than its upright box.
	TCardPtr turned = Put(600, 430, 45);
	EXPECT_EQ(bottom->IsUnblocked(nullptr), 0);
	turned->x = 660;
	EXPECT_EQ(bottom->IsUnblocked(nullptr), 1);
	// Moved back into overlap, so the checks that follow depend on list order and the tableau flag
	// and not on distance.
	turned->x = 600;
	// A card below in the list never blocks; a card off the tableau does not block at all.
	EXPECT_EQ(turned->IsUnblocked(nullptr), 1);
	turned->tableau = 0;
	turned->stock = 1;
	EXPECT_EQ(bottom->IsUnblocked(nullptr), 1);
	EXPECT_EQ(bottom->IsBottomOfStack(), 1);
	// Back on the tableau the turned card overlaps the earlier one again, and with a card beneath
	// it, it is no longer the bottom of its stack.
	turned->tableau = 1;
	EXPECT_EQ(turned->IsBottomOfStack(), 0);
}

TEST_F(CardTest, ASuitLockBlocksThePlayButNotTheCheckerOnceItsTestCounterIsDone) {
	TCardPtr card = Put(500, 500);
	card->lockCounter = 2;
	// Passing a card list asks on behalf of the checker, which goes by testLockCounter; passing
	// null asks for real play, which goes by lockCounter. With 2 and 0 the same card is therefore
	// blocked for play and free for the checker.
	card->testLockCounter = 0;
	EXPECT_EQ(card->IsUnblocked(nullptr), 0);
	EXPECT_EQ(card->IsUnblocked(Level->cardList.get()), 1);
	card->testLockCounter = 1;
	EXPECT_EQ(card->IsUnblocked(Level->cardList.get()), 0);
}

TEST_F(CardTest, ThePointerIsOverAPlayableCardInsideItsTurnedRectangle) {
	TCardPtr card = Put(500, 500, 90);
	// Turned by 90 degrees the long side lies along x, so 70 to the right is inside while 70 down
	// is outside; an upright card would give the opposite. A last argument of 1 also demands that
	// the card is in play.
	EXPECT_EQ(card->MouseOverFunc(500 + 70, 500, 0), 1);
	EXPECT_EQ(card->MouseOverFunc(500, 500 + 70, 0), 0);
	EXPECT_EQ(card->MouseOverFunc(500, 500, 1), 0);
	card->inPlay = 1;
	EXPECT_EQ(card->MouseOverFunc(500, 500, 1), 1);
}

TEST_F(CardTest, SkullAndShieldValuesFollowTheHerosBuffs) {
	Game->CurrentTScreen = GameScreen;
	TCardPtr skull = TCard::CreateSpecialCard(TCard::SPECIAL_SKULL, 3);
	TCombatStats& hero = *Player->combatStats;
	hero.damageBuffPercent = 50;
	// Half of 3 is 1.5, and the buff is rounded away from zero to 2. So +50 percent gives 3 + 2 =
	// 5 and -50 percent gives 3 - 2 = 1, matching the -2 checked directly at the end.
	EXPECT_EQ(skull->GetMultiplierValue(), 5);
	EXPECT_EQ(skull->GetMultiplierLabelColour()->G, 250);
	hero.damageBuffPercent = -50;
	EXPECT_EQ(skull->GetMultiplierValue(), 1);
	EXPECT_EQ(skull->GetMultiplierLabelColour()->R, 250);
	EXPECT_EQ(skull->GetMultiplierLabelColour()->G, 150);
	TCardPtr shield = TCard::CreateSpecialCard(TCard::SPECIAL_SHIELD, 2);
	EXPECT_EQ(shield->GetMultiplierValue(), 2);
	hero.defenseBuff = 1;
	hero.defenseBuffPercent = 25;
	EXPECT_EQ(shield->GetMultiplierValue(), 3);
	EXPECT_EQ(TCombatStats::GetRoundedBuff(3, -0.5f), -2);
}

TEST_F(CardTest, OnlyTheBottomCardOfAStackPaysItsGoldAndProsperityDoublesIt) {
	TCardPtr bottom = Put(500, 500);
	TCardPtr top = Put(520, 520);
	Level->cardList->ApplyGoldToStacks();
	EXPECT_EQ(bottom->goldAward, 10);
	EXPECT_EQ(top->goldAward, 0);
	// The top card is given gold by hand to show that AwardGoldCoin refuses it for its place in
	// the stack, not merely because its award was 0.
	top->goldAward = 10;
	top->AwardGoldCoin();
	EXPECT_EQ(Player->levelGoldCollected, 0);
	bottom->AwardGoldCoin();
	EXPECT_EQ(Player->levelGoldCollected, 10);
	EXPECT_EQ(Player->levelCoinsCollected, 1);
	EXPECT_EQ(SaveData->chapterGold, 10);

	auto prosperity = std::make_shared<TAbility>();
	prosperity->ID = 502;
	prosperity->wearing = 5;
	SaveData->inventory->push_back(prosperity);
	EXPECT_EQ(SaveData->GetPercentProsperity(-1), 20);
	int doubled = 0;
	// At 20 percent about 80 of 400 draws should double the 10 to 20. The limits of 40 and 120 are
	// five standard deviations of 8 away, so chance alone will hardly ever fail the test.
	for (int i = 0; i < 400; ++i)
		doubled += bottom->GetGoldAward() == 20;
	EXPECT_GT(doubled, 40);
	EXPECT_LT(doubled, 120);
}

TEST_F(CardTest, ACopyTakesEveryFieldAndThePicture) {
	TCardPtr card = Put(321, 123, 30);
	card->bow = card->originalBow = 1;
	card->lockCounter = card->originalLockCounter = 2;
	card->lockSuit = 1;
	card->SetFaceUp(1);
	TCardPtr copy = card->MakeCopy();
	EXPECT_EQ(copy->x, 321);
	EXPECT_EQ(copy->Rotation, 30);
	EXPECT_EQ(copy->bow, 1);
	EXPECT_EQ(copy->lockCounter, 2);
	EXPECT_EQ(copy->lockSuit, 1);
	EXPECT_EQ(copy->value, 5);
	EXPECT_EQ(copy->tableau, 1);
	EXPECT_EQ(copy->image, card->image);
	// Clearing may leave the card with a different value, so only the range 1 to 10 is checked and
	// not the 5 it started with.
	card->ClearSpecialFeatures();
	EXPECT_EQ(card->bow, 0);
	EXPECT_EQ(card->lockCounter, 0);
	EXPECT_GE(card->value, 1);
	EXPECT_LE(card->value, 10);
}

TEST_F(CardTest, AWiggleEndsBackAtTheRestingRotation) {
	TCardPtr card = Put(500, 500, 12);
	card->originalRotation = 12;
	card->Wiggle(1);
	EXPECT_FLOAT_EQ(card->wiggleCounter, Game->CalcAnimLength(500));
	EXPECT_EQ(card->wigglefast, 1);
	// Stands for a tilt in mid-wiggle. ClearWiggle returns to originalRotation, except for a fan
	// card, which rests at 0 even though its originalRotation is still 12.
	card->Rotation = 40;
	card->ClearWiggle();
	EXPECT_EQ(card->Rotation, 12);
	card->fan = 1;
	card->ClearWiggle();
	EXPECT_EQ(card->Rotation, 0);
	// Pan maps the screen width onto -1 to 1, so x = 500 of 1920 gives about -0.48, left of
	// centre.
	EXPECT_FLOAT_EQ(card->CalcPan(), 500.0f / 1920 * 2 - 1);
}

TEST_F(CardTest, ARevealWaitsForItsDelayAndFadesBack) {
	TCardPtr card = Put(500, 500);
	int ticks = 0;
	// Filling a delay of 1 at 0.02 a tick takes 50 ticks, with up to 52 allowed for rounding. The
	// cap of 100 ends the loop if the card never shows.
	while (card->revealAlpha == 0 && ticks < 100) {
		card->BoostReveal(0.1f);
		ticks++;
	}
	// The hover first fills its delay, 0.02 a tick.
	EXPECT_GE(ticks, 50);
	EXPECT_LE(ticks, 52);
	EXPECT_EQ(GameScreen->stockRevealed, 1);
	// The loop above stopped at the first visible step, so ten fades of 0.03 more than undo one
	// boost of 0.1. The delay empties too, making the next hover wait in full.
	for (int tick = 0; tick < 10; ++tick)
		card->FadeReveal(0.03f);
	EXPECT_EQ(card->revealAlpha, 0);
	EXPECT_EQ(card->revealAlphaDelay, 0);
}

// The ids of the pictures drawn since the calls were last cleared, with the colour and blend each was drawn in.
struct TDrawn {
	uint64_t image;
	int red;
	int blend;
};

// Keeps only the image calls, in the order they were made, so index 0 is the lowest picture on the
// screen.
std::vector<TDrawn> Drawn() {
	std::vector<TDrawn> drawn;
	for (const plat::RecordedCall& call : plat::CurrentRecording()->Calls())
		if (call.call.kind == plat::DrawKind::Image)
			drawn.push_back({call.call.imageId, call.call.state.red, call.call.state.blend});
	return drawn;
}

// The result of Find is used unchecked, so the name must be one the bank can supply.
uint64_t Picture(const std::string& name) {
	return ImageBank->Find(name, 0)->image->id;
}

TEST_F(CardTest, ACardDrawsItsFaceDimmedOutOfPlayWithItsBowLockAndGlow) {
	TCardPtr card = Put(600, 400);
	card->SetFaceUp(0);
	card->bow = 1;
	card->lockCounter = 2;
	card->lockSuit = 1;
	plat::CurrentRecording()->ClearCalls();
	card->Draw();
	std::vector<TDrawn> drawn = Drawn();
	ASSERT_GE(drawn.size(), 3u);
	EXPECT_EQ(drawn[0].image, Picture("05"));
	EXPECT_EQ(drawn[0].red, TCard::DIM_CARD);
	EXPECT_EQ(drawn[1].image, Picture("mask0"));
	EXPECT_EQ(drawn[2].image, Picture("suitlock1"));

	card->inPlay = 1;
	card->lockCounter = 0;
	// The bow is still set, yet the glow is expected at index 1, directly after the face.
	card->SetMouseOverGlow();
	plat::CurrentRecording()->ClearCalls();
	card->Draw();
	drawn = Drawn();
	ASSERT_GE(drawn.size(), 2u);
	EXPECT_EQ(drawn[0].red, 255);
	EXPECT_EQ(drawn[1].image, Picture("cardglow"));
	EXPECT_EQ(drawn[1].blend, plat::LIGHTBLEND);
}

TEST_F(CardTest, CardsUnderTheTopOfTheStockAreNotDrawn) {
	TCardPtr under = TCard::CreateNormal(3, 1);
	TCardPtr top = TCard::CreateNormal(4, 1);
	for (const TCardPtr& card : {under, top}) {
		Level->cardList->push_back(card);
		// The cards are placed in list order, which leaves the second on top of the stock.
		card->PlaceOnStock(0, 0);
	}
	plat::CurrentRecording()->ClearCalls();
	under->Draw();
	EXPECT_TRUE(Drawn().empty());
	// The calls are not cleared between the two draws, so the single picture counted covers both
	// cards.
	top->Draw();
	EXPECT_EQ(Drawn().size(), 1u);
}

} // namespace
