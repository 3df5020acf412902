// A visit to the shop from the map, played by pushed clicks and keys on the real data folder: a weapon bought and
// worn, another item bought and sold back by dragging it onto the shop, a skill learned, the shop left, and all of
// it found again in the profile when the game starts anew.

#include "campaign/MapScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/TitleScreen.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/MainBody.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ProfileRestart.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Button.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/Menu.h"
#include "toolkit/ScrollBar.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int SWORD = 35, STAFF = 31, SKILL_FIRST = 1;

class ShopPathTest : public StartedGameTest {
protected:
	ShopPathTest() { rememberedPlayer = true; }
	bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
		for (int i = 0; i < limit && !condition(); ++i)
			Frame();
		return condition();
	}
	static void Push(int type, int data, float x, float y) {
		const int realX = static_cast<int>((x + Game->vxOff) / Game->VirtualRatioX);
		const int realY = static_cast<int>((y + Game->vyOff) / Game->VirtualRatioY);
		plat::PushEvent({type, data, realX, realY});
	}
	void Click(float x, float y) {
		Push(plat::EVENT_MOUSEMOVE, 0, x, y);
		Push(plat::EVENT_MOUSEDOWN, 1, x, y);
		Frame();
		Push(plat::EVENT_MOUSEUP, 1, x, y);
		Frame();
	}
	void ClickButtonNamed(const TMenu& menu, const std::string& name) {
		auto button = menu.FindButton(name);
		ASSERT_TRUE(button);
		Click(button->x + button->w / 2.0f, button->y + button->h / 2.0f);
	}
	void ClickCard(const TShopScreen::CardPtr& card) { Click(card->x + card->offx + 53, card->y + card->offy + 80); }
	// Answers the open question with Yes once it has slid in.
	bool AnswerYes() {
		if (!RunUntil([] { return ShopScreen->YesNoDialog && !ShopScreen->YesNoDialog->Transitioning; })) return false;
		plat::PushEvent({plat::EVENT_KEYDOWN, 89, 0, 0});
		Frame();
		plat::PushEvent({plat::EVENT_KEYUP, 89, 0, 0});
		return RunUntil([] { return !ShopScreen->YesNoDialog; });
	}
	// The remembered player on the title, with gold, a point to spend and two items on sale, saved as a game in
	// progress is.
	void RememberedPlayerWithGold() {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		// The remembered player's profile, as continuing from the title loads it.
		LoadCurrentProfile();
		Player->ReadProfile(Game->CurrentProfile, 0);
		SaveData->Init();
		Player->Level = 1;
		Player->AddDefaultItemDrops();
		SaveData->goldCollected = 5000;
		SaveData->attributePointsToSpend = 1;
		for (int id : {SWORD, STAFF})
			SaveData->shopItemList->AddFromTemplate(CollectibleCardList->GetTemplate(id, 1));
		Player->WriteProfile(Game->CurrentProfile);
	}
	// From the title to the map, then the map's "shop"; `onTheMap` is what the player does on the map before.
	void OpenTheShop(const std::function<void()>& onTheMap = nullptr) {
		Game->DestinationTScreen = MapScreen;
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, nullptr, 0, 0, nullptr);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
		if (onTheMap) onTheMap();
		auto shopButton = MapScreen->Menu->FindButton("shop");
		ASSERT_TRUE(shopButton);
		Click(shopButton->x + shopButton->w / 2.0f, shopButton->y + shopButton->h / 2.0f);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == ShopScreen && !Game->Fading(); }));
		ASSERT_EQ(ShopScreen->shopClosed, 0);
		ASSERT_EQ(ShopScreen->mode, TShopScreen::MODE_WEAPONS);
	}
	// What the player owns and has, in words, for a report from another process.
	static std::string Belongings() {
		std::string text = "gold " + std::to_string(SaveData->GoldAvailable()) + " owns";
		for (const auto& card : *SaveData->inventory)
			text += " " + std::to_string(card->ID);
		return text;
	}
	// The game started again from the profile, in a process of its own: what it finds, and anything it says.
	std::string FoundOnANewStart() {
		return test::InChild([this] {
			messages.clear();
			RestartGameWithProfile();
			std::string text = Belongings();
			for (const std::string& message : messages)
				text += " / told: " + message;
			return text;
		});
	}
	static TShopScreen::CardPtr Owned(int id) {
		for (const auto& card : *SaveData->inventory)
			if (card->ID == id) return card;
		return nullptr;
	}
};

// The wheel scrolls a long inventory by what it turned in the shop, every notch of a quick spin counted. A turn made
// on another screen before the shop opened, where nothing scrolls, leaves the grid at its first row.
TEST_F(ShopPathTest, TheWheelScrollsTheInventoryByTheNotchesTurnedInTheShop) {
	RememberedPlayerWithGold();
	if (HasFatalFailure()) return;
	// Ten rows of weapons, six of them below the four the grid shows.
	for (int i = 0; i < 60; ++i)
		SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(SWORD, 1), 0, 0, 0, 0);
	const auto turnWheel = [](int notches) { plat::PushEvent({plat::EVENT_MOUSEWHEEL, notches, 0, 0}); };
	OpenTheShop([&] {
		turnWheel(-1);
		RunUntil([] { return false; }, 5);
	});
	if (HasFatalFailure()) return;
	RunUntil([] { return false; }, 20);
	ASSERT_TRUE(ShopScreen->scrollBar && ShopScreen->scrollBar->visible);
	EXPECT_EQ(ShopScreen->scrollBarIndex, 0) << "a turn on the map scrolled the shop's grid";

	struct Spin {
		const char* what;
		std::vector<int> notches; // the wheel's events within one frame
		int rows;                 // how far the grid moves down
	};
	const Spin spins[] = {
	    {"two notches towards the player in one frame", {-1, -1}, 2},
	    {"one notch away", {1}, -1},
	    {"three notches towards the player in one frame", {-1, -1, -1}, 3},
	    {"six notches away in one frame, with four rows above", {1, 1, 1, 1, 1, 1}, -4},
	};
	for (const Spin& spin : spins) {
		const int before = ShopScreen->scrollBarIndex;
		for (int notches : spin.notches)
			turnWheel(notches);
		RunUntil([] { return false; }, 5);
		EXPECT_EQ(ShopScreen->scrollBarIndex - before, spin.rows) << spin.what;
	}
	EXPECT_EQ(ShopScreen->scrollBarIndex, 0);
}

TEST_F(ShopPathTest, WhatIsBoughtWornSoldAndLearnedInTheShopLastsIntoTheNextGame) {
	RememberedPlayerWithGold();
	OpenTheShop();

	// Bought by a click on the card and a Yes, then worn by a double click.
	auto onSale = ShopScreen->filteredList;
	auto sword = *std::find_if(onSale.begin(), onSale.end(), [](const auto& card) { return card->ID == SWORD; });
	ClickCard(sword);
	ASSERT_TRUE(AnswerYes());
	ASSERT_EQ(Owned(SWORD), sword);
	const int goldAfterSword = SaveData->GoldAvailable();
	EXPECT_EQ(goldAfterSword, 5000 - sword->GetPrice());
	ClickCard(sword);
	ClickCard(sword);
	ASSERT_EQ(Player->combatStats->weapons[static_cast<size_t>(std::dynamic_pointer_cast<TWeapon>(sword)->suit)],
	          sword);

	// The staff bought, then dragged from its cell onto the shop: the shipped game keeps it; with selling switched
	// on it is sold.
	onSale = ShopScreen->filteredList;
	ASSERT_EQ(onSale.size(), 1u);
	ClickCard(onSale.front());
	ASSERT_TRUE(AnswerYes());
	auto staff = Owned(STAFF);
	ASSERT_TRUE(staff);
	ASSERT_EQ(staff->Active, 1);
	const auto dragOntoTheShop = [this, &staff] {
		const float fromX = staff->x + staff->offx + 53, fromY = staff->y + staff->offy + 80;
		Push(plat::EVENT_MOUSEMOVE, 0, fromX, fromY);
		Frame();
		Push(plat::EVENT_MOUSEDOWN, 1, fromX, fromY);
		Frame();
		for (int step = 1; step <= 10; ++step) {
			Push(plat::EVENT_MOUSEMOVE, 0, fromX + (900 - fromX) * step / 10.0f, fromY + (960 - fromY) * step / 10.0f);
			Frame();
		}
		Push(plat::EVENT_MOUSEUP, 1, 900, 960);
		Frame();
	};
	dragOntoTheShop();
	for (int i = 0; i < 60; i++)
		Frame();
	EXPECT_FALSE(ShopScreen->YesNoDialog) << "the shipped shop asks nothing";
	EXPECT_EQ(Owned(STAFF), staff);
	ShopScreen->sellToShop = 1;
	dragOntoTheShop();
	ASSERT_TRUE(AnswerYes());
	EXPECT_FALSE(Owned(STAFF));
	EXPECT_EQ(SaveData->GoldAvailable(), goldAfterSword - staff->GetPrice() + staff->GetSellPrice());

	// A skill learned on the character sheet.
	auto characterTab = ShopScreen->Menu->FindButton("CharacterTab");
	ASSERT_TRUE(characterTab);
	Click(characterTab->x + 100, characterTab->y + 20);
	ASSERT_EQ(ShopScreen->mode, TShopScreen::MODE_CHARACTER_SHEET);
	Click(960, 300);
	EXPECT_EQ(SaveData->SkillIsActive(SKILL_FIRST), 1);
	EXPECT_EQ(SaveData->attributePointsToSpend, 0);

	// Leaving answers any reminder with Yes and returns to the map.
	const int gold = SaveData->GoldAvailable();
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	Frame();
	plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
	if (RunUntil([] { return ShopScreen->YesNoDialog != nullptr || Game->CurrentTScreen == MapScreen; }, 200) &&
	    ShopScreen->YesNoDialog) {
		ASSERT_TRUE(AnswerYes());
	}
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));

	// The next game reads the profile back.
	RestartGameWithProfile();
	EXPECT_EQ(SaveData->GoldAvailable(), gold);
	auto again = Owned(SWORD);
	ASSERT_TRUE(again);
	EXPECT_EQ(Player->combatStats->weapons[static_cast<size_t>(std::dynamic_pointer_cast<TWeapon>(again)->suit)],
	          again);
	EXPECT_FALSE(Owned(STAFF));
	EXPECT_TRUE(std::any_of(SaveData->shopItemList->begin(), SaveData->shopItemList->end(),
	                        [](const auto& card) { return card->ID == STAFF; }));
	EXPECT_EQ(SaveData->SkillIsActive(SKILL_FIRST), 1);
}

// A kill -9 right after a save point outside a hand, then a new start: a purchase in the shop is found made, and
// the options closed from the title leave the profile whole and as it was.
TEST_F(ShopPathTest, AKillRightAfterAPurchaseOrTheOptionsLosesNothing) {
	RememberedPlayerWithGold();
	const std::string before = Belongings();
	const std::string afterOptions = test::InChild(
	    [this] {
		    ClickButtonNamed(*TitleScreen->Menu, "titleoptions");
		    EXPECT_TRUE(RunUntil([] { return Game->CurrentTScreen == OptionsScreen && !Game->Fading(); }));
		    ClickButtonNamed(*OptionsScreen->Menu, "OK");
		    EXPECT_TRUE(RunUntil([] { return Game->Fading(); }));
		    return Belongings();
	    },
	    test::ChildRuns::AsItself, test::ChildEnds::Killed);
	EXPECT_EQ(afterOptions, before);
	EXPECT_EQ(FoundOnANewStart(), before);

	OpenTheShop();
	const std::string afterPurchase = test::InChild(
	    [this] {
		    auto onSale = ShopScreen->filteredList;
		    auto sword =
		        *std::find_if(onSale.begin(), onSale.end(), [](const auto& card) { return card->ID == SWORD; });
		    ClickCard(sword);
		    EXPECT_TRUE(AnswerYes());
		    return Belongings();
	    },
	    test::ChildRuns::AsItself, test::ChildEnds::Killed);
	EXPECT_NE(afterPurchase, before);
	EXPECT_NE(afterPurchase.find(" " + std::to_string(SWORD)), std::string::npos);
	EXPECT_EQ(FoundOnANewStart(), afterPurchase);
}

} // namespace
