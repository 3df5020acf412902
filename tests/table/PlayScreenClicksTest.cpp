// Clicks on the play screen's own controls that lie over or beside the table, quick ones (press and release between
// two ticks, as a touchpad taps) and held ones: a closable tip takes a click on it before the card under it, and the
// worn Screaming Skull of hand 2-1 answers a click however short.

#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/MousePointer.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int SCREAMING_SKULL = 402;

enum class Press { Quick, Held };

const char* Name(Press press) {
	return press == Press::Quick ? "quick click" : "held click";
}

class PlayScreenClicksTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		UseTutorial();
		UseItemCatalogue({SCREAMING_SKULL});
		UsePowerupEffects();
		for (const char* sound : {"Bonuses/Stake", "Bonuses/active_skull_hit", "Bonuses/active_skull_whoosh",
		                          "clicks/InvalidClick", "HUD/gameplay_ability_ready"})
			SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
	}

	// Hand 2-1 as a new player meets it after chapter 1: the Screaming Skull bought and worn in the slot the shop
	// gives it, tips on, the hand played up to the table; again from the pause menu's restart when `again`.
	void StartHandTwoOneWithTheSkull(bool again = false) {
		SaveData->inventory->clear();
		skull = std::dynamic_pointer_cast<TAbility>(
		    SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(SCREAMING_SKULL, 1), 1, 0, 0, 0));
		ASSERT_TRUE(skull);
		skull->Wear(SaveData->inventory->GetFreeActiveAbilitySlot());
		if (again) {
			GameScreen->RestartLevel(0, 0);
		} else {
			StartHand(2, 1);
		}
		SaveData->showTips = 1;
		PlayThroughIntro();
		Settle();
		ASSERT_EQ(GameScreen->totalAbilities, 1);
	}
	void Settle() {
		ASSERT_TRUE(RunUntil([] {
			return Level->cardList->CountMoving(1, 1) == 0 && !GameScreen->BlockInput && !GameScreen->BlockStockInput &&
			       !GameScreen->HUDPowerupBlockInput;
		}));
	}
	static void Push(int type, float x, float y) {
		plat::PushEvent({type, type == plat::EVENT_MOUSEMOVE ? 0 : 1,
		                 RoundToInt((x + Game->vxOff) / Game->VirtualRatioX),
		                 RoundToInt((y + Game->vyOff) / Game->VirtualRatioY)});
	}
	// The pointer brought there first; a quick click's press and release then come in one frame, a held one's press
	// stays down over two frames.
	void ClickAt(Press press, float x, float y) {
		Push(plat::EVENT_MOUSEMOVE, x, y);
		Frame(5);
		Push(plat::EVENT_MOUSEDOWN, x, y);
		if (press == Press::Held) {
			Frame(5);
			Frame(5);
		}
		Push(plat::EVENT_MOUSEUP, x, y);
		Frame(5);
		Frame(5);
	}
	// A free table card that does not fit the foundation, which only the armed skull can take off.
	static TCardPtr CardThatDoesNotFit() {
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it) {
			const auto& card = *it;
			if (card->tableau && card->inPlay && card->normal && card->lockCounter <= 0 && card->IsUnblocked(nullptr) &&
			    !Level->ValidPlay(*card) && GameScreen->AbilityCardAt(card->x, card->y) < 0)
				return card;
		}
		return nullptr;
	}
	static bool OnTable(const TCardPtr& card) {
		return card->tableau &&
		       std::find(Level->cardList->begin(), Level->cardList->end(), card) != Level->cardList->end();
	}
	std::shared_ptr<TAbility> skull;
};

// The "Undo" tip, which a missed play brings in the first chapters, stands over the foot of hand 2-1's bottom row. A
// click on it, quick or held, closes it and plays none of the cards under it, even one that fits the foundation.
TEST_F(PlayScreenClicksTest, AClickOnAClosableTipClosesItAndLeavesTheCardUnderIt) {
	for (const Press press : {Press::Quick, Press::Held}) {
		SCOPED_TRACE(Name(press));
		StartHandTwoOneWithTheSkull(press == Press::Held);
		Player->UndoTipShown = 0;
		Tutorial->ShowUndoTip();
		ASSERT_TRUE(RunUntil([] { return Tutorial->TipsCount == 1; }, 200)) << "the Undo tip alone";
		const auto tip = Tutorial->Tips[0];
		ASSERT_TRUE(tip->CanClose());
		// A table card that shows under the tip, made to fit the foundation.
		TCardPtr under;
		float x = 0, y = 0;
		for (const auto& card : *Level->cardList)
			if (card->tableau && card->inPlay && card->IsUnblocked(nullptr) && !card->wildcard && !card->bow &&
			    card->lockCounter <= 0)
				for (float dy = -40; dy <= 40 && !under; dy += 10)
					if (tip->Contains(card->x, card->y + dy) && card->MouseOverFunc(card->x, card->y + dy, 0))
						under = card, x = card->x, y = card->y + dy;
		ASSERT_TRUE(under) << "the tip stands over the table";
		under->normal = 1;
		under->specialType = 0;
		for (int value = 1; value <= 10 && !Level->ValidPlay(*under); ++value)
			under->value = value;
		under->CalcImage();
		ASSERT_TRUE(Level->ValidPlay(*under));

		const int tableau = Level->cardList->CountTableau();
		ClickAt(press, x, y);
		EXPECT_TRUE(RunUntil([] { return Tutorial->TipsCount == 0; }, 200)) << "the tip closes";
		EXPECT_TRUE(OnTable(under)) << "the card under the tip stays on the table";
		EXPECT_EQ(Level->cardList->CountTableau(), tableau);
		EXPECT_EQ(under->wiggleCounter, 0) << "nor is it refused";

		// With the tip gone the same click plays the card.
		ClickAt(press, x, y);
		EXPECT_FALSE(under->tableau);
	}
}

// The skull in hand 2-1: a quick click and a held click each arm it, wherever on its card down to the charge at its
// foot, and the armed skull then takes off a table card that does not fit.
TEST_F(PlayScreenClicksTest, TheWornSkullInHandTwoOneAnswersAQuickClickAndAHeldOne) {
	StartHandTwoOneWithTheSkull();
	const auto power = skull->HUDPower;
	ASSERT_TRUE(power);
	for (const Press press : {Press::Quick, Press::Held}) {
		SCOPED_TRACE(Name(press));
		for (const float fromTop : {20.0f, 80.0f, 145.0f}) {
			SCOPED_TRACE(fromTop);
			skull->FullyCharge();
			ASSERT_TRUE(skull->IsCharged());
			const float x = skull->x + static_cast<float>(skull->image->w) / 2;
			const float y = skull->y + GameScreen->GetPowerupIntroY() + fromTop;
			const TCardPtr target = CardThatDoesNotFit();
			ASSERT_TRUE(target);
			ClickAt(press, x, y);
			EXPECT_EQ(power->isActive, 1) << "armed";
			EXPECT_EQ(GameScreen->PointerPowerupType, power);
			EXPECT_FALSE(skull->IsCharged());
			ClickAt(Press::Quick, target->x, target->y);
			Settle();
			EXPECT_FALSE(OnTable(target)) << "the skull took the card off";
			EXPECT_FALSE(GameScreen->PointerPowerupType);
		}
	}
}

// In the first hand, once the table has no play left, "The Stock" tip points at the stock: a click on the part of
// the pile it points at, quick or held, turns the stock, and the tip leaves.
TEST_F(PlayScreenClicksTest, TheStockTipLetsAClickOnTheStockItPointsAtTurnIt) {
	for (const Press press : {Press::Quick, Press::Held}) {
		SCOPED_TRACE(Name(press));
		if (press == Press::Quick) {
			StartHand(1, 1);
		} else {
			GameScreen->RestartLevel(0, 0);
		}
		SaveData->showTips = 1;
		PlayThroughIntro();
		Settle();
		// Every play the table offers, made as the lesson asks, until it points at the stock.
		for (int plays = 0; plays < 40 && !Tutorial->FindTag("stock"); ++plays) {
			TCardPtr next;
			for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend() && !next; ++it)
				if ((*it)->tableau && (*it)->inPlay && Level->ValidPlay(**it) && (*it)->IsUnblocked(nullptr))
					next = *it;
			ASSERT_TRUE(next) << "no play left and no stock tip";
			ClickAt(Press::Quick, next->x, next->y);
			Settle();
		}
		ASSERT_TRUE(Tutorial->FindTag("stock"));
		const auto& top = *Level->topStockCard;
		const int draws = Level->stockCardDraws;
		// The pile's top edge, right under the tip's arrow.
		ClickAt(press, top.x + top.offx, top.y + top.offy - TCard::HALF_HEIGHT + 12);
		EXPECT_EQ(Level->stockCardDraws, draws + 1);
		EXPECT_TRUE(RunUntil([] { return !Tutorial->FindTag("stock"); }, 200));
	}
}

} // namespace
