// The shop's rules: buying and selling with the gold they cost, wearing items by double click and by drag and drop,
// the inventory grid and the sale row, the new-item marks, each chapter's stock, and the character sheet's points.
// Every change must reach the profile at once.

#include "campaign/ShopScreen.h"

#include "campaign/GameDialogs.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/LevelDialogs.h"
#include "campaign/MapScreen.h"
#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/ItemDropList.h"
#include "duel/Weapon.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/ResourceLoading.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/support/ItemAssets.h"
#include "tests/support/RecordingLog.h"
#include "tests/table/TableFixture.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TipArrow.h"
#include "toolkit/ToolTip.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// One ID for each kind of item the tests need. The second IDs they use, such as 11 or 101, are of
// the same kind as the one just below. Consumables lie from BOMB up to, but not including, ACTIVE.
constexpr int MELEE = 1, FIRE = 10, MAGIC_DEFENSE = 50, BOMB = 100, POTION = 200, ACTIVE = 400, PASSIVE = 500;

// Gives each test an open table with a small catalogue, the shop's sounds and pictures, and a shop
// screen that is not yet loaded. Tests that need its menus, panels or scroll bar call Load
// themselves and Kill at the end.
class ShopTest : public TableTest {
protected:
	void SetUp() override {
		TableTest::SetUp();
		ItemDropList->Fill();
		// Templates can be looked up only for IDs in the catalogue, so a test that uses a further
		// item has to add its ID here.
		UseItemCatalogue({MELEE, 2, FIRE, 11, MAGIC_DEFENSE, 51, BOMB, 101, POTION, ACTIVE, 401, PASSIVE, 501, 31, 35,
		                  53, 62, 25, 403});
		for (const char* sound :
		     {"Inventory/Purchase", "Inventory/PickUpCard", "Inventory/AddAbility", "Inventory/RemoveAbility",
		      "Inventory/levelup", "Cards/land", "clicks/InvalidClick", "GUI/Confirm", "GUI/SlideIn", "GUI/SlideOut"})
			SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
		// What the start-up registers and the shop's screen finds by name.
		for (const char* picture :
		     {"HUD/GoldPanel", "Hints/Tooltip", "Hints/TooltipLarge", "Player/StoryStance/PlayerReady1"})
			ImageBank->Load(picture, "", -1, 1);
		// The member and the global are the same screen. Code outside the shop reaches it through
		// the global, for example to light a tab when loot comes in.
		shop = std::make_shared<TShopScreen>();
		ShopScreen = shop;
		// Empties the weapon slots, so a weapon found in one was put there by the test.
		Player->combatStats->weapons = {};
	}
	void TearDown() override {
		// Lets go of the global before the table's own tear-down, so the screen does not stay
		// behind for the next test.
		ShopScreen = nullptr;
		TableTest::TearDown();
	}

	// Puts a copy of the template into the inventory and clears its new mark. Marks would change
	// the grid's order and light tabs, so tests that want one set it themselves.
	static TCollectibleCardPtr Own(int id) {
		TCollectibleCardPtr card =
		    SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(id, 1), 1, 0, 0, 0);
		card->newItem = 0;
		return card;
	}
	static TCollectibleCardPtr OnSale(int id) {
		return SaveData->shopItemList->AddFromTemplate(CollectibleCardList->GetTemplate(id, 1));
	}
	static std::vector<int> IDs(const std::list<TCollectibleCardPtr>& list) {
		std::vector<int> ids;
		for (const auto& card : list)
			ids.push_back(card->ID);
		return ids;
	}
	// For weapons only: the cast gives null for gear and abilities, and the result is used without
	// a check.
	static int Suit(const TCollectibleCardPtr& card) { return std::dynamic_pointer_cast<TWeapon>(card)->suit; }
	// Drags the card so that its top left lands at (x, y) and lets go.
	int DragTo(const TCollectibleCardPtr& card, float x, float y) {
		// The pick-up comes first, as in a real drag, because it takes a worn weapon out of its
		// slot. The position is set afterwards, with the offsets at zero, so the drop is judged by
		// exactly (x, y).
		shop->PickUpCard(card);
		card->x = x;
		card->y = y;
		card->offx = card->offy = 0;
		return shop->DropCard(card);
	}

	std::shared_ptr<TShopScreen> shop;
};

TEST_F(ShopTest, AnItemIsOfferedOnlyWhenTheGoldCoversItsPrice) {
	const TCollectibleCardPtr staff = OnSale(31);
	const int price = staff->GetPrice();
	ASSERT_GT(price, 0);
	struct Case {
		int gold;
		int offered;
	};
	// One gold short is refused and the exact price is enough, so the limit itself counts as
	// covered.
	for (const Case& c : {Case{price - 1, 0}, Case{price, 1}, Case{price + 40, 1}}) {
		SaveData->goldCollected = c.gold;
		// Cleared in each round; otherwise the card remembered from an earlier offer could pass
		// for the result of this one.
		shop->cardToPurchase = nullptr;
		EXPECT_EQ(shop->OfferPurchase(staff), c.offered) << c.gold;
		EXPECT_EQ(shop->cardToPurchase == staff, c.offered == 1);
	}
	SaveData->goldCollected = price;
	// The purchase moves the same card object from the sale row to the inventory and takes the
	// whole price, so the balance ends at exactly 0.
	ASSERT_EQ(shop->PurchaseItem(staff), 1);
	EXPECT_EQ(SaveData->GoldAvailable(), 0);
	EXPECT_EQ(IDs(*SaveData->inventory), std::vector<int>{31});
	EXPECT_TRUE(SaveData->shopItemList->empty());
	EXPECT_EQ(staff->parentIsPlayer, 1);
}

TEST_F(ShopTest, APurchaseAndASaleAreLoggedWithTheItemsPictureAndWhatItCostOrPaid) {
	auto log = std::make_shared<TRecordingLog>();
	LogFile = log;
	Player->Level = 3;
	// The bomb stays in the inventory throughout and gives TotalGear its 1 in both records,
	// whether the staff has just come or gone.
	Own(BOMB);
	const TCollectibleCardPtr staff = OnSale(31);
	SaveData->goldCollected = staff->GetPrice();
	ASSERT_EQ(shop->PurchaseItem(staff), 1);
	ASSERT_EQ(shop->SellItem(staff), 1);
	// Records of kind 8 are purchases and those of kind 9 are sales.
	const auto bought = log->Of(8), sold = log->Of(9);
	ASSERT_EQ(bought.size(), 1u);
	ASSERT_EQ(sold.size(), 1u);
	// The purchase is logged with the full price and the sale with the lower selling price. The
	// remaining fields are the same for both.
	for (const auto& [record, paid] : {std::pair{bought[0], staff->price}, {sold[0], staff->GetSellPrice()}}) {
		EXPECT_TRUE(TRecordingLog::Has(record, "TextValue", staff->smallImageName)) << record;
		EXPECT_TRUE(TRecordingLog::Has(record, "IntValue", std::to_string(paid))) << record;
		EXPECT_TRUE(TRecordingLog::Has(record, "Chapter", "3")) << record;
		EXPECT_TRUE(TRecordingLog::Has(record, "TotalGear", "1")) << record;
	}
	EXPECT_TRUE(TRecordingLog::Has(sold[0], "GoldBalance", std::to_string(SaveData->goldCollected)));
	// The log is a global, so the recording one is taken out again before the next test.
	LogFile = nullptr;
}

TEST_F(ShopTest, ATenthCopyOfAConsumableIsRefusedAndAClosedShopSellsNothing) {
	// With the full number of copies owned, even plenty of gold does not help. Taking one copy
	// away makes the same card available again, which shows that the copies were the reason for
	// the refusal.
	for (int i = 0; i < TShopScreen::MAX_CONSUMABLE_COPIES; ++i)
		Own(BOMB);
	const TCollectibleCardPtr bomb = OnSale(BOMB);
	SaveData->goldCollected = 100000;
	EXPECT_EQ(shop->OfferPurchase(bomb), 0);
	SaveData->inventory->pop_back();
	EXPECT_EQ(shop->OfferPurchase(bomb), 1);
	shop->shopClosed = 1;
	shop->cardToPurchase = nullptr;
	EXPECT_EQ(shop->OfferPurchase(bomb), 0);
}

TEST_F(ShopTest, BuyingAnAbilityOnTheWeaponsTabOpensTheAbilitiesTabWithTheCardInView) {
	// Thirty abilities are more than the 24 cells in view, so the bought card is visible only if
	// the purchase also scrolls the grid to it.
	for (int i = 0; i < 30; ++i)
		Own(i % 2 ? 401 : 501);
	const TCollectibleCardPtr ability = OnSale(ACTIVE);
	SaveData->goldCollected = ability->GetPrice();
	shop->mode = TShopScreen::MODE_WEAPONS;
	ASSERT_EQ(shop->PurchaseItem(ability), 1);
	EXPECT_EQ(shop->mode, TShopScreen::MODE_ABILITIES);
	EXPECT_EQ(ability->Active, 1) << "the bought card is in a visible row";
}

TEST_F(ShopTest, SellingPaysATenthAndPutsTheItemAtTheEndOfTheSaleRow) {
	for (int id : {2, 11, 51, 53, 62, 25})
		OnSale(id);
	const TCollectibleCardPtr sword = Own(MELEE);
	// The sword is worn before it is sold, so the sale has to empty the weapon slot as well as the
	// inventory.
	shop->MoveDoubleClickedCard(sword);
	ASSERT_EQ(Player->combatStats->weapons[0], sword);
	SaveData->goldCollected = 10;
	ASSERT_EQ(shop->SellItem(sword), 1);
	EXPECT_EQ(SaveData->GoldAvailable(), 10 + sword->GetSellPrice());
	EXPECT_TRUE(SaveData->inventory->empty());
	EXPECT_EQ(Player->combatStats->weapons[0], nullptr) << "a sold weapon is no longer worn";
	EXPECT_EQ(SaveData->shopItemList->back(), sword);
	// The sword is the seventh ware and the row shows five, so the last full view begins at 7 - 5
	// = 2.
	EXPECT_EQ(shop->CurrentItem, 2) << "the row shows its end, where the sold item is";
	EXPECT_EQ(sword->y, TShopScreen::SHOP_ITEM_Y);
}

TEST_F(ShopTest, ABuyOrASaleSurvivesTheGameEndingRightAfterIt) {
	SelectProfile("Trader");
	Player->ReadProfile(Game->CurrentProfile, 0);
	// Stores the state before any trade. Nothing below writes the profile by hand, so what is
	// found after the restart was saved by the purchase and the sale themselves.
	Player->WriteProfile(Game->CurrentProfile);
	const TCollectibleCardPtr staff = OnSale(31);
	const TCollectibleCardPtr sword = Own(MELEE);
	// Five gold more than the price leaves something after the purchase, to which the sale's
	// payment is added.
	SaveData->goldCollected = staff->GetPrice() + 5;
	ASSERT_EQ(shop->PurchaseItem(staff), 1);
	ASSERT_EQ(shop->SellItem(sword), 1);
	const int gold = SaveData->GoldAvailable();

	RestartWithProfile();
	EXPECT_EQ(SaveData->GoldAvailable(), gold);
	EXPECT_EQ(IDs(*SaveData->inventory), std::vector<int>{31});
	EXPECT_EQ(IDs(*SaveData->shopItemList), std::vector<int>{MELEE});
}

TEST_F(ShopTest, DoubleClickingAWeaponWearsItInItsSuitsSlotReplacingTheOneThere) {
	shop->mode = TShopScreen::MODE_WEAPONS;
	ASSERT_EQ(shop->MoveDoubleClickedCard(Own(MELEE)), 1);
	// Weapon 2 belongs to an enemy. It may lie in the inventory, but the double click returns 0
	// and the sword stays in its slot.
	const TCollectibleCardPtr enemys = Own(2);
	EXPECT_EQ(shop->MoveDoubleClickedCard(enemys), 0) << "an enemy's weapon is never worn";
	EXPECT_EQ(Player->combatStats->weapons[0]->ID, MELEE);
	// Each pair shares a suit, so the second weapon has to push the first out of the slot. The
	// slot is found by the suit, as index and as position: suit 1 stands at MELEE_X + 170.
	for (auto [first, second] : {std::pair{FIRE, 11}, std::pair{MAGIC_DEFENSE, 51}}) {
		const TCollectibleCardPtr old = Own(first), better = Own(second);
		const int suit = Suit(old);
		ASSERT_EQ(Suit(better), suit);
		ASSERT_EQ(shop->MoveDoubleClickedCard(old), 1);
		ASSERT_EQ(shop->MoveDoubleClickedCard(better), 1);
		EXPECT_EQ(Player->combatStats->weapons[static_cast<size_t>(suit)], better) << second;
		EXPECT_EQ(better->wearing, 1);
		EXPECT_EQ(old->wearing, 0) << "the replaced weapon returns to the grid";
		EXPECT_EQ(better->y, TShopScreen::WEAPON_SLOT_Y);
		EXPECT_EQ(better->x, TShopScreen::MELEE_X + 170 * suit);
	}
	// Double-clicking a worn weapon takes it off and files it last.
	const TCollectibleCardPtr worn = Player->combatStats->weapons[0];
	// The same double click works as a switch: a weapon already worn goes back to the grid, at the
	// end of the inventory.
	ASSERT_EQ(shop->MoveDoubleClickedCard(worn), 1);
	EXPECT_EQ(Player->combatStats->weapons[0], nullptr);
	EXPECT_EQ(SaveData->inventory->back(), worn);
	EXPECT_EQ(worn->y, TShopScreen::INVENTORY_CARD_TOP);
}

TEST_F(ShopTest, DoubleClickingGearAndAbilitiesFillsTheFirstFreeSlotOfTheirKind) {
	// Four consumables for three gear slots, two of them bombs. They share the slots whatever
	// their kind, and the number in wearing is the slot, counted from 1, with 0 for not worn.
	const TCollectibleCardPtr bombs[] = {Own(BOMB), Own(101), Own(POTION), Own(BOMB)};
	for (int slot = 1; slot <= 3; ++slot) {
		ASSERT_EQ(shop->MoveDoubleClickedCard(bombs[slot - 1]), 1);
		EXPECT_EQ(bombs[slot - 1]->wearing, slot);
	}
	EXPECT_EQ(shop->MoveDoubleClickedCard(bombs[3]), 0) << "all three gear slots are taken";
	EXPECT_EQ(bombs[3]->wearing, 0);
	// Double-clicking the gear in the middle slot takes it off.
	ASSERT_EQ(shop->MoveDoubleClickedCard(bombs[1]), 1);
	EXPECT_EQ(bombs[1]->wearing, 0);

	const TCollectibleCardPtr active = Own(ACTIVE), passive = Own(PASSIVE);
	ASSERT_EQ(std::dynamic_pointer_cast<TAbility>(active)->AbilityType, TAbility::TYPE_ACTIVE);
	ASSERT_EQ(std::dynamic_pointer_cast<TAbility>(passive)->AbilityType, TAbility::TYPE_PASSIVE);
	shop->MoveDoubleClickedCard(active);
	shop->MoveDoubleClickedCard(passive);
	EXPECT_EQ(active->wearing, 1);
	// Active and passive abilities share one numbering: 1 to 3 are the active slots and 4 to 6 the
	// passive ones. The first passive ability therefore wears 4, though it is the first of its
	// kind.
	EXPECT_EQ(passive->wearing, 4);
}

TEST_F(ShopTest, ADraggedCardIsWornOnlyOnASlotThatTakesItAndElseGoesBackToItsCell) {
	shop->mode = TShopScreen::MODE_WEAPONS;
	const TCollectibleCardPtr sword = Own(MELEE), fire = Own(FIRE), fire2 = Own(11);
	// Lays out the grid, so the cards have cells whose positions can be compared after a refused
	// drop.
	shop->PositionInventory(0, nullptr);
	const float cellX = fire->x, cellY = fire->y;
	// Suit 1 is the magic attack, whose slot is next to the melee slot. The drops below depend on
	// it.
	ASSERT_EQ(Suit(fire), 1);
	// The melee slot does not take a magic attack, and the open table takes nothing.
	EXPECT_EQ(DragTo(fire, TShopScreen::MELEE_X, TShopScreen::WEAPON_SLOT_Y), 0);
	EXPECT_EQ(fire->x, cellX);
	EXPECT_EQ(fire->y, cellY);
	EXPECT_EQ(DragTo(fire, 1500, 40), 0);
	EXPECT_EQ(fire->x, cellX);
	EXPECT_EQ(fire->y, cellY);
	EXPECT_EQ(Player->combatStats->weapons[1], nullptr);
	// Ten units off in both directions still counts as on the slot, so the drop need not be exact.
	EXPECT_EQ(DragTo(fire, TShopScreen::MAGIC_ATTACK_X + 10, TShopScreen::WEAPON_SLOT_Y - 10), 1);
	EXPECT_EQ(Player->combatStats->weapons[1], fire);
	// A weapon dropped on its worn slot replaces the one there.
	EXPECT_EQ(DragTo(fire2, TShopScreen::MAGIC_ATTACK_X, TShopScreen::WEAPON_SLOT_Y), 1);
	EXPECT_EQ(Player->combatStats->weapons[1], fire2);
	EXPECT_EQ(fire->wearing, 0);
	EXPECT_EQ(DragTo(sword, TShopScreen::MELEE_X, TShopScreen::WEAPON_SLOT_Y), 1);
	EXPECT_EQ(Player->combatStats->weapons[0], sword);
	// Picking a worn weapon up takes it off.
	shop->PickUpCard(fire2);
	EXPECT_EQ(Player->combatStats->weapons[1], nullptr);
}

TEST_F(ShopTest, GearAndAbilitiesDropIntoTheirOwnRowsAndSwapWithTheWornOne) {
	shop->mode = TShopScreen::MODE_GEAR;
	const TCollectibleCardPtr bomb = Own(BOMB), potion = Own(POTION);
	EXPECT_EQ(DragTo(bomb, TShopScreen::gearSlotX[0], TShopScreen::GEAR_Y), 1);
	EXPECT_EQ(bomb->wearing, 1);
	// Dropping on a taken slot swaps: the potion takes slot 1 and the bomb is laid out in the grid
	// again, instead of the drop being refused.
	EXPECT_EQ(DragTo(potion, TShopScreen::gearSlotX[0], TShopScreen::GEAR_Y), 1);
	EXPECT_EQ(potion->wearing, 1);
	EXPECT_EQ(bomb->wearing, 0) << "the gear worn in slot 1 goes back to the grid";
	EXPECT_EQ(bomb->y, TShopScreen::INVENTORY_CARD_TOP);
	// The slot positions are indexed from 0 and wearing counts from 1, so index 2 gives 3.
	EXPECT_EQ(DragTo(bomb, TShopScreen::gearSlotX[2], TShopScreen::GEAR_Y), 1);
	EXPECT_EQ(bomb->wearing, 3);

	shop->mode = TShopScreen::MODE_ABILITIES;
	const TCollectibleCardPtr active = Own(ACTIVE), passive = Own(PASSIVE);
	// Both ability rows use the same x positions, so only the height tells them apart. At index 1
	// the passive row then gives slot 1 + 4 = 5.
	EXPECT_EQ(DragTo(passive, TShopScreen::abilitySlotX[1], TShopScreen::ACTIVE_ABILITY_Y), 0)
	    << "a passive ability is not worn in an active slot";
	EXPECT_EQ(DragTo(passive, TShopScreen::abilitySlotX[1], TShopScreen::PASSIVE_ABILITY_Y), 1);
	EXPECT_EQ(passive->wearing, 5);
	EXPECT_EQ(DragTo(active, TShopScreen::abilitySlotX[2], TShopScreen::ACTIVE_ABILITY_Y), 1);
	EXPECT_EQ(active->wearing, 3);
	EXPECT_EQ(active->x, TShopScreen::abilitySlotX[2]);
}

TEST_F(ShopTest, TheGridShowsNewCardsFirstOneCopyOfEachConsumableAndScrollsPastTwentyFourCards) {
	shop->mode = TShopScreen::MODE_GEAR;
	for (int i = 0; i < 5; ++i)
		Own(BOMB);
	Own(POTION);
	shop->PositionInventory(0, nullptr);
	EXPECT_EQ(shop->gridList.size(), 2u) << "a consumable owned five times shows once";

	shop->mode = TShopScreen::MODE_WEAPONS;
	const TCollectibleCardPtr a = Own(MELEE), b = Own(FIRE), c = Own(2);
	// Two marked cards with an unmarked one between them show both rules: new cards come before
	// the others, and among the new ones the latest stands first, so the order is c, a, b.
	a->newItem = c->newItem = 1;
	shop->PositionInventory(0, nullptr);
	EXPECT_EQ(shop->gridList.front(), c) << "the new card last in the inventory stands first";
	EXPECT_EQ(*std::next(shop->gridList.begin()), a);

	// Twenty-one more weapons make 24 with the three above, which just fills the grid. Weapons
	// take a cell for each copy, unlike consumables.
	for (int i = 3; i < 24; ++i)
		Own(2);
	shop->PositionInventory(0, nullptr);
	EXPECT_EQ(shop->GetInventoryScrollMax(), 0);
	EXPECT_EQ(c->offx, 0);
	// The 25th card begins a new row. Focusing it scrolls by one row, which hides the first one
	// with c in it, and the cards move 12 to the left while the scroll bar is needed.
	const TCollectibleCardPtr last = Own(MAGIC_DEFENSE);
	shop->PositionInventory(0, last);
	EXPECT_EQ(shop->GetInventoryScrollMax(), 1);
	EXPECT_EQ(shop->scrollBarIndex, 1) << "the focused card's hidden row is scrolled into view";
	EXPECT_EQ(c->Active, 0);
	EXPECT_EQ(last->Active, 1);
	EXPECT_EQ(last->offx, -12);
}

TEST_F(ShopTest, TheSaleRowShowsFiveAtATime) {
	shop->mode = TShopScreen::MODE_WEAPONS;
	for (int id : {2, 11, 51, 53, 62})
		OnSale(id);
	shop->PositionShopItems(1);
	EXPECT_EQ(shop->CurrentItem, 0);
	OnSale(25);
	OnSale(31);
	// Far past the end on purpose. With seven wares and five in view the clamp brings it back to
	// 2.
	shop->CurrentItem = 9;
	shop->GenerateFilteredList();
	shop->ClampCurrentItem();
	EXPECT_EQ(shop->CurrentItem, 2);
	shop->PositionShopItems(0);
	// Cards outside the window are parked far above the screen instead of being taken from the
	// list. The last ware stands in the fifth place, four steps from the first.
	EXPECT_EQ(SaveData->shopItemList->front()->y, -1000);
	EXPECT_EQ(SaveData->shopItemList->back()->x, TShopScreen::SHOP_ITEM_X + 4 * TShopScreen::SHOP_ITEM_X_SPREAD);
	// The wares are all weapons, so the filter for gear leaves nothing, although the sale list
	// itself is unchanged.
	shop->mode = TShopScreen::MODE_GEAR;
	shop->GenerateFilteredList();
	EXPECT_TRUE(shop->filteredList.empty());
}

TEST_F(ShopTest, NewItemMarksFollowTheCardsAndAConsumableIsNewOnlyOnce) {
	const TCollectibleCardPtr bomb = OnSale(BOMB);
	EXPECT_EQ(shop->SetNewFlag(bomb), 1);
	EXPECT_EQ(shop->newGear, 1);
	// Put out by hand, so that a mark lit by the second bomb would show. The first bomb already
	// made its kind known.
	shop->newGear = 0;
	const TCollectibleCardPtr again = OnSale(BOMB);
	EXPECT_EQ(shop->SetNewFlag(again), 0);
	EXPECT_EQ(again->newItem, 0);
	EXPECT_EQ(shop->newGear, 0);

	const TCollectibleCardPtr sword = Own(MELEE);
	shop->SetNewFlag(sword);
	EXPECT_EQ(shop->newWeapon, 1);
	// Picking a card up counts as having seen it. Its own mark goes, and the tab's mark goes with
	// it since no other weapon is new.
	shop->PickUpCard(sword);
	EXPECT_EQ(sword->newItem, 0);
	EXPECT_EQ(shop->newWeapon, 0) << "no new weapon is left";
	shop->SetNewFlag(OnSale(ACTIVE));
	shop->ClearNewFlags();
	EXPECT_EQ(shop->newAbility, 0);
	EXPECT_EQ(SaveData->shopItemList->back()->newItem, 0);
}

// What the results' loot, a story scene's drops and an item found on the table hand to the progress comes in marked
// by the shop: its tab lights, and a consumable is news only the first time its kind is met, and is then remembered.
// A hand rolled back to its snapshot, and a new profile's starting items, leave no tab lit.
TEST_F(ShopTest, AnItemThatComesInLightsItsTabAndAConsumableMetBeforeComesInUnmarked) {
	enum class Way { Drop, FoundOnTheTable };
	const struct {
		const char* what;
		Way way;
		int dropType, id;
		bool metBefore;
		int marked;
		// A pointer to the member that holds the tab's mark, so one loop can check a different tab
		// in each case.
		int TShopScreen::*tab;
	} cases[] = {
	    {"a looted weapon", Way::Drop, TItemDropData::TYPE_ENEMY, FIRE, false, 1, &TShopScreen::newWeapon},
	    {"a looted ability", Way::Drop, TItemDropData::TYPE_ENEMY, ACTIVE, false, 1, &TShopScreen::newAbility},
	    {"a story scene's ability", Way::Drop, TItemDropData::TYPE_STORY, 401, false, 1, &TShopScreen::newAbility},
	    {"a first potion found in a hand", Way::Drop, TItemDropData::TYPE_GAME, POTION, false, 1, &TShopScreen::newGear},
	    {"a looted bomb met before", Way::Drop, TItemDropData::TYPE_ENEMY, BOMB, true, 0, &TShopScreen::newGear},
	    {"a first bomb found on the table", Way::FoundOnTheTable, 0, 101, false, 1, &TShopScreen::newGear},
	    {"a bomb met before found on the table", Way::FoundOnTheTable, 0, 101, true, 0, &TShopScreen::newGear},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		// The cases share one shop and one profile, so marks, consumables met and the last drop
		// are cleared before each of them.
		shop->ClearNewFlags();
		SaveData->consumablesSeen.fill(0);
		if (c.metBefore) SaveData->SetConsumableSeenForID(c.id);
		SaveData->StartItemDrop();
		TCollectibleCardPtr item;
		if (c.way == Way::Drop) {
			ASSERT_EQ(SaveData->AddItems(TItemDropData::Create(c.dropType, c.id, 2, 1, 0), 0, 0), 1);
			item = SaveData->inventory->lastItemsAdded.back();
		} else {
			item = SaveData->AddStoryItemConsumable(c.id);
		}
		ASSERT_TRUE(item);
		ASSERT_EQ(item->ID, c.id);
		EXPECT_EQ(item->newItem, c.marked);
		EXPECT_EQ(shop.get()->*c.tab, c.marked) << "its tab's mark";
		// The three marks add up to the expected one, so a second tab lit by mistake would make
		// the sum too large.
		EXPECT_EQ(shop->newWeapon + shop->newGear + shop->newAbility, c.marked) << "no other tab lights";
		// Only consumables are remembered by kind. IDs from 100 up to 399 belong to them; weapons
		// and abilities are news whenever they come in.
		if (c.id >= BOMB && c.id < ACTIVE) {
			EXPECT_EQ(SaveData->GetConsumableSeenForID(c.id), 1) << "remembered as met";
		}
	}

	// A tab has to be lit first, or the check after the rollback would prove nothing.
	ASSERT_EQ(SaveData->AddItems(TItemDropData::Create(TItemDropData::TYPE_ENEMY, MELEE, 2, 1, 0), 0, 0), 1);
	ASSERT_EQ(shop->newWeapon, 1);
	SaveData->handSnapshot->ApplyToCurrentState();
	EXPECT_EQ(shop->newWeapon + shop->newGear + shop->newAbility, 0) << "a hand rolled back to its snapshot";

	// The starting items need their pictures registered before the profile hands them out.
	for (const auto& drop : ItemDropList->GetDropList(TItemDropData::TYPE_STORY, 0, 0))
		RegisterItemArt(drop->cardID);
	SaveData->Init();
	ASSERT_GT(Player->AddDefaultItemDrops(), 0);
	EXPECT_EQ(shop->newWeapon + shop->newGear + shop->newAbility, 0) << "a new profile's starting items";
	for (const auto& card : *SaveData->inventory)
		EXPECT_EQ(card->newItem, 0) << card->ID;
}

TEST_F(ShopTest, ANewCardAtRestCarriesTheSmallNewMarkInItsCorner) {
	shop->Load();
	Game->CurrentTScreen = shop;
	const TCollectibleCardPtr sword = Own(MELEE);
	shop->SetNewFlag(sword);
	shop->PositionInventory(0, nullptr);
	ASSERT_EQ(sword->Active, 1);
	// The mark is recognised in the recorded drawing by its image's id, so other pictures drawn in
	// the same pass do not count.
	const uint64_t mark = shop->newIconSmall->image->id;
	// Forgets earlier drawing, runs the given step and returns the points at which the mark was
	// drawn during it. An empty result means that the mark was not drawn.
	auto marksAt = [mark](const std::function<void()>& draw) {
		plat::CurrentRecording()->ClearCalls();
		draw();
		std::vector<std::pair<float, float>> points;
		for (const auto& c : plat::CurrentRecording()->Calls())
			if (c.call.imageId == mark) points.emplace_back(c.call.x, c.call.y);
		return points;
	};
	// Draws one mark by hand at the card's corner, 9 right and 3 up, and takes the recorded point
	// as the reference. The comparison then needs no knowledge of how the drawing turns that place
	// into a picture's position.
	const auto corner = marksAt([&] { shop->DrawNewIconSmall(sword->x + 9, sword->y - 3); });
	ASSERT_EQ(corner.size(), 1u);
	auto drawsCorner = [&] {
		const auto drawn = marksAt([&] { shop->DrawInventory(); });
		return std::count(drawn.begin(), drawn.end(), corner[0]);
	};
	EXPECT_EQ(drawsCorner(), 1);
	sword->ScaleOnMO = 1.5f;
	EXPECT_EQ(drawsCorner(), 0) << "a card grown under the pointer shows no mark";
	sword->ScaleOnMO = 1;
	sword->newItem = 0;
	EXPECT_EQ(drawsCorner(), 0);
	// A card outside the shop carries no mark, new or not.
	sword->newItem = 1;
	// Whether marks are drawn depends on the current screen, not on the card, so the same call
	// draws none while the table is current.
	Game->CurrentTScreen = GameScreen;
	EXPECT_EQ(drawsCorner(), 0);
	Game->CurrentTScreen = shop;

	// The character sheet's points to spend carry the small mark after them, on their line.
	shop->newLevelUp = 1;
	shop->SelectTab(TShopScreen::MODE_CHARACTER_SHEET);
	const auto icons = marksAt([&] { shop->DrawNewIcons(); });
	ASSERT_EQ(icons.size(), 1u);
	// The recorded x is taken back by half the icon's width before it is compared with the start
	// of the points' text.
	EXPECT_GT(icons[0].first - static_cast<float>(shop->newIconSmall->w) / 2, shop->PointsToSpendX());
	EXPECT_EQ(icons[0].second, static_cast<float>(shop->GetLevelUpStatsY() - shop->GetLevelUpStatsYGap() + 14));
	shop->Kill();
}

TEST_F(ShopTest, EachChaptersStockIsAddedOnce) {
	Player->Level = 2;
	// The count returned is of the wares added. The second call for the same chapter returns 0, so
	// opening the shop again does not double the stock.
	EXPECT_EQ(shop->SpawnShopItems(), 3);
	// Sorted, because this test is about which wares come and not about their order in the row.
	std::vector<int> stock = IDs(*SaveData->shopItemList);
	std::sort(stock.begin(), stock.end());
	EXPECT_EQ(stock, (std::vector<int>{31, 35, 400}));
	EXPECT_EQ(shop->SpawnShopItems(), 0);
	EXPECT_EQ(shop->newAbility, 1);
	Player->Level = 3;
	EXPECT_GE(shop->SpawnShopItems(), 4);
	// The three wares of chapter 2 are still unsold and chapter 3 adds its whole list. The first 3
	// in the call is the kind of drop and the second is the chapter.
	EXPECT_EQ(SaveData->shopItemList->size(), 3u + static_cast<size_t>(ItemDropList->GetDropList(3, 3, 0).size()));
}

// The shop opened after chapter 2 and left, the game started again, and the shop opened after chapter 3: that
// chapter's stock, all of it new, leads the sale row, where the first view of each tab finds it, and the wares seen
// before follow in the order they were seen. Started again, the shop shows the row in the same order.
TEST_F(ShopTest, AChaptersNewStockLeadsTheSaleRowAndASavedRowComesBackInTheOrderItWasSeen) {
	SelectProfile("Keeper");
	Player->ReadProfile(Game->CurrentProfile, 0);
	SaveData->hand = 0;
	SaveData->attributePointsToSpend = 0;
	for (int chapter : {2, 3})
		for (const auto& drop : ItemDropList->GetDropList(TItemDropData::TYPE_SHOP, chapter, 0))
			RegisterItemArt(drop->cardID);
	// Opens the shop as after a chapter's last hand. Without a destination the shop is open for
	// sale, and showShopMessage has to be set again for each visit, since it is what brings the
	// new stock.
	auto openAfterChapter = [this](int chapter) {
		Player->Level = chapter;
		shop->Destination = nullptr;
		shop->showShopMessage = 1;
		shop->Load();
	};
	openAfterChapter(2);
	const std::vector<int> seenAfterTwo = IDs(*SaveData->shopItemList);
	ASSERT_EQ(seenAfterTwo.size(), 3u);
	// Closing clears the new marks, so after the restart these wares count as seen before. The
	// check in the tabs below depends on that.
	shop->CloseNow();
	RestartWithProfile();
	EXPECT_EQ(IDs(*SaveData->shopItemList), seenAfterTwo);

	openAfterChapter(3);
	const size_t newStock = ItemDropList->GetDropList(TItemDropData::TYPE_SHOP, 3, 0).size();
	ASSERT_GT(newStock, 1u);
	const std::vector<int> seenAfterThree = IDs(*SaveData->shopItemList);
	ASSERT_EQ(seenAfterThree.size(), newStock + 3);
	// Skips the new wares at the front. What remains has to be chapter 2's row in its old order.
	EXPECT_EQ(std::vector<int>(seenAfterThree.begin() + static_cast<std::ptrdiff_t>(newStock), seenAfterThree.end()),
	          seenAfterTwo)
	    << "the wares seen before follow the new ones";
	for (const int tab : {TShopScreen::MODE_WEAPONS, TShopScreen::MODE_GEAR, TShopScreen::MODE_ABILITIES}) {
		SCOPED_TRACE(tab);
		shop->SelectTab(tab);
		ASSERT_EQ(shop->CurrentItem, 0);
		// Turns true at the first card without a mark and stays so. A marked card after that point
		// means that new and old wares are mixed.
		bool oldSeen = false;
		for (const auto& card : shop->filteredList) {
			EXPECT_FALSE(oldSeen && card->newItem) << "new card " << card->ID << " after one seen before";
			oldSeen = oldSeen || !card->newItem;
		}
	}
	shop->CloseNow();
	RestartWithProfile();
	EXPECT_EQ(IDs(*SaveData->shopItemList), seenAfterThree);
}

TEST_F(ShopTest, AttributePointsBuyAvailableSkillsAndTwoHealthEach) {
	// The tree belongs to the progress record, so a skill bought through the shop changes the very
	// nodes looked at here.
	TMapNodeList& tree = *SaveData->skillNodes;
	const TMapNodePtr first = tree.FindNodeByID(1);
	SaveData->attributePointsToSpend = 0;
	EXPECT_EQ(shop->UseAttributePoint(first), 0) << "no points to spend";
	EXPECT_EQ(first->unlocked, 1);

	// Two points are enough for one purchase with one left over, which is what shows that the
	// tab's mark stays until the last point is spent.
	SaveData->attributePointsToSpend = 2;
	shop->newLevelUp = 1;
	const int maxHealth = SaveData->maxHealth;
	// Brings the fighter's numbers into line with the profile, so the two extra health can be
	// followed in the profile, in the fighter's maximum and in the current health.
	Player->combatStats->SetMaxHealth(maxHealth, 1);
	ASSERT_EQ(shop->UseAttributePoint(first), 1);
	EXPECT_EQ(SaveData->attributePointsToSpend, 1);
	EXPECT_EQ(SaveData->maxHealth, maxHealth + 2);
	EXPECT_EQ(Player->combatStats->maxHealth, maxHealth + 2);
	EXPECT_EQ(Player->combatStats->health, maxHealth + 2);
	EXPECT_TRUE(SaveData->SkillIsActive(1));
	EXPECT_EQ(shop->UseAttributePoint(first), 0) << "a learned skill is not bought again";
	EXPECT_EQ(shop->newLevelUp, 1);

	// The second counter-attack needs the first, whatever the map shows.
	const TMapNodePtr counter2 = tree.FindNodeByID(3);
	// Opening the node by hand removes the map's own bar, so the refusal can come only from the
	// missing first counter-attack.
	counter2->unlocked = 1;
	EXPECT_EQ(shop->UseAttributePoint(counter2), 0);
	const TMapNodePtr locked = tree.FindNodeByID(16);
	ASSERT_EQ(locked->unlocked, 0);
	EXPECT_EQ(shop->UseAttributePoint(locked), 0);
	EXPECT_EQ(SaveData->attributePointsToSpend, 1);

	const TMapNodePtr counter1 = tree.FindNodeByID(2);
	counter1->unlocked = 1;
	ASSERT_EQ(shop->UseAttributePoint(counter1), 1);
	EXPECT_EQ(shop->newLevelUp, 0) << "the last point clears the character tab's mark";
	// Learning the first counter-attack sets its count to 100 at once, which the percentage reads
	// as full.
	EXPECT_EQ(GameScreen->AttacksSinceCounterAttack, 100);
	EXPECT_EQ(SaveData->GetPercentCounterAttack(), 100);
}

TEST_F(ShopTest, OpeningAfterAChapterBringsItsStockAndLeavingEndsTheMarksAndReturns) {
	SelectProfile("Keeper");
	Player->ReadProfile(Game->CurrentProfile, 0);
	Player->Level = 8;
	SaveData->hand = 0;
	SaveData->attributePointsToSpend = 1;
	// Registers the pictures of chapter 8's wares before the shop adds them.
	for (const auto& drop : ItemDropList->GetDropList(3, 8, 0))
		RegisterItemArt(drop->cardID);
	// With the table as destination the shop only serves to equip before a hand, and shopClosed is
	// set. Loading again without a destination opens it for sale.
	shop->Destination = GameScreen;
	shop->showShopMessage = 1;
	shop->Load();
	EXPECT_EQ(shop->shopClosed, 1) << "equipping before a hand sells nothing";
	shop->Destination = nullptr;
	shop->Load();
	EXPECT_EQ(shop->shopClosed, 0);
	EXPECT_EQ(shop->mode, TShopScreen::MODE_ABILITIES) << "chapter 8's stock opens on the abilities";
	EXPECT_EQ(shop->newLevelUp, 1);
	const size_t stock = ItemDropList->GetDropList(3, 8, 0).size();
	ASSERT_GT(stock, 0u);
	EXPECT_EQ(SaveData->shopItemList->size(), stock);

	// Returns 1 for a change of tab and 0 when the tab is already open. Leaving the character
	// sheet goes back to the inventory tab used before it, here the abilities.
	EXPECT_EQ(shop->SelectTab(TShopScreen::MODE_CHARACTER_SHEET), 1);
	EXPECT_EQ(shop->SelectTab(TShopScreen::MODE_CHARACTER_SHEET), 0);
	EXPECT_EQ(shop->SelectInventoryTab(), 1);
	EXPECT_EQ(shop->mode, TShopScreen::MODE_ABILITIES);

	shop->Destination = GameScreen;
	shop->CloseNow();
	EXPECT_EQ(Game->DestinationTScreen, GameScreen);
	// The marks belong to the visit. Closing clears those of the tabs and those of the cards still
	// on sale, while the wares themselves stay.
	EXPECT_EQ(shop->newLevelUp + shop->newWeapon + shop->newGear + shop->newAbility, 0);
	for (const auto& card : *SaveData->shopItemList)
		EXPECT_EQ(card->newItem, 0);
	RestartWithProfile();
	EXPECT_EQ(SaveData->shopItemList->size(), stock) << "the stock stays in the profile until bought";
}

} // namespace

TEST_F(ShopTest, LeavingWaitsForAnEmptyWeaponSlotFirstThenAsksAboutUnspentPoints) {
	// Owned but not worn: the empty slot matters because there is a weapon that could fill it.
	const TCollectibleCardPtr sword = Own(MELEE);
	SaveData->attributePointsToSpend = 1;
	shop->Load();
	Game->DestinationTScreen = nullptr;
	// Starts on a tab that neither question uses, so each change of tab below comes from Close.
	shop->mode = TShopScreen::MODE_GEAR;
	// Close returns 0 when it stays to ask something. It opens the dialog, switches to the tab
	// concerned and sets no destination.
	EXPECT_EQ(shop->Close(), 0);
	ASSERT_TRUE(shop->MessageDialog);
	EXPECT_EQ(shop->MessageDialog->Tag, "armyourself") << "the unarmed slot comes before the points";
	EXPECT_EQ(shop->mode, TShopScreen::MODE_WEAPONS);
	EXPECT_EQ(Game->DestinationTScreen, nullptr);

	// Dropping the dialog by hand stands in for the player's answer.
	shop->MessageDialog = nullptr;
	ASSERT_EQ(shop->MoveDoubleClickedCard(sword), 1);
	EXPECT_EQ(shop->Close(), 0);
	ASSERT_TRUE(shop->YesNoDialog);
	EXPECT_EQ(shop->YesNoDialog->Tag, "levelup");
	EXPECT_EQ(shop->mode, TShopScreen::MODE_CHARACTER_SHEET);
	EXPECT_EQ(Game->DestinationTScreen, nullptr);

	shop->YesNoDialog = nullptr;
	// The point is still unspent, but without the tab's mark the question is not asked again and
	// the shop lets the player go.
	shop->newLevelUp = 0;
	shop->Destination = GameScreen;
	EXPECT_EQ(shop->Close(), 1);
	EXPECT_EQ(Game->DestinationTScreen, GameScreen);
	shop->Kill();
}

// Chapter 2 reminds the player of the shuffle on leaving only once the shop sells it: its stock comes with the
// chapter's last hand, and before that the question would name a card that cannot be bought.
TEST_F(ShopTest, LeavingInChapterTwoAsksAboutTheShuffleOnlyWhileItIsOnSale) {
	Player->Level = 2;
	SaveData->hand = 0;
	SaveData->goldCollected = 10000;
	shop->Destination = MapScreen;
	shop->Load();
	// Cleared before Close, so a destination found afterwards was set by it.
	Game->DestinationTScreen = nullptr;
	EXPECT_EQ(shop->Close(), 1) << "nothing of chapter 2 on sale yet";
	EXPECT_FALSE(shop->YesNoDialog);
	EXPECT_EQ(Game->DestinationTScreen, MapScreen);

	shop->Destination = MapScreen;
	// This is what brings the chapter's stock. The first visit went without it, and the row held
	// nothing of chapter 2.
	shop->showShopMessage = 1;
	shop->Load();
	const auto sold = std::find_if(SaveData->shopItemList->begin(), SaveData->shopItemList->end(),
	                               [](const TCollectibleCardPtr& card) { return card->ID == ACTIVE; });
	ASSERT_NE(sold, SaveData->shopItemList->end()) << "the chapter's stock brings the shuffle";
	const TCollectibleCardPtr shuffle = *sold;
	// Moves away from the abilities, so that the question has to bring that tab back.
	shop->SelectTab(TShopScreen::MODE_WEAPONS);
	Game->DestinationTScreen = nullptr;
	EXPECT_EQ(shop->Close(), 0);
	ASSERT_TRUE(shop->YesNoDialog);
	EXPECT_EQ(shop->YesNoDialog->Tag, "buyshuffle");
	EXPECT_EQ(shop->mode, TShopScreen::MODE_ABILITIES);
	EXPECT_EQ(Game->DestinationTScreen, nullptr);

	shop->YesNoDialog = nullptr;
	ASSERT_EQ(shop->PurchaseItem(shuffle), 1);
	ASSERT_EQ(shop->MoveDoubleClickedCard(shuffle), 1);
	EXPECT_EQ(shop->Close(), 1) << "owned and worn, nothing is left to ask";
	EXPECT_FALSE(shop->YesNoDialog);
	shop->Kill();
}

TEST_F(ShopTest, TheScrollBarAndTheShiftedPanelShowOnlyPastTwentyFourCards) {
	// Exactly 24 weapons fill the grid without a bar. The 25th is what turns on both the bar and
	// the shifted panel.
	for (int i = 0; i < 24; ++i)
		Own(i % 2 ? 11 : 53);
	shop->Load();
	ASSERT_TRUE(shop->scrollBar);
	EXPECT_EQ(shop->scrollBar->visible, 0);
	EXPECT_EQ(shop->currentPanel, shop->inventoryPanel);
	Own(62);
	shop->PositionInventory(0, nullptr);
	EXPECT_EQ(shop->scrollBar->visible, 1);
	EXPECT_EQ(shop->currentPanel, shop->inventoryPanelShifted);
	EXPECT_EQ(shop->scrollBar->ValueMax, 1);
	// Setting the bar's value alone does not move the grid. ApplyScrollBarValue carries it over to
	// the first row shown.
	shop->scrollBar->SetValue(1);
	shop->ApplyScrollBarValue();
	EXPECT_EQ(shop->scrollBarIndex, 1);
	EXPECT_EQ(shop->gridList.front()->Active, 0) << "the first row scrolled out of view";
	EXPECT_EQ(shop->gridList.back()->Active, 1);
	shop->SelectTab(TShopScreen::MODE_CHARACTER_SHEET);
	EXPECT_EQ(shop->scrollBar->visible, 0);
	EXPECT_EQ(shop->currentPanel, shop->characterPanel);
	shop->Kill();
}

TEST_F(ShopTest, TheSaleArrowsStopAtTheEndsOfTheRow) {
	for (int id : {2, 11, 51, 53, 62, 25, 31})
		OnSale(id);
	shop->Load();
	auto left = shop->ScrollMenu->FindButton("left"), right = shop->ScrollMenu->FindButton("right");
	ASSERT_TRUE(left && right);
	struct Case {
		int first, leftDisabled, rightDisabled;
	};
	// Seven wares with five in view can begin at 0, 1 or 2. The left arrow is off at the first of
	// these and the right one at the last, and in the middle both work.
	for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 0}, Case{2, 0, 1}}) {
		shop->CurrentItem = c.first;
		shop->PositionShopItems(0);
		EXPECT_EQ(left->Disabled, c.leftDisabled) << c.first;
		EXPECT_EQ(right->Disabled, c.rightDisabled) << c.first;
	}
	shop->Kill();
}

TEST_F(ShopTest, ACardLetGoOverTheOpenShopIsOfferedForSaleExceptTheFirstSword) {
	const TCollectibleCardPtr staff = Own(31), sword = Own(MELEE);
	shop->Load();
	EXPECT_EQ(shop->sellToShop, 0) << "the shipped game does not buy back";
	EXPECT_EQ(shop->OfferSale(staff, TShopScreen::SHOP_X + 50, TShopScreen::SHOP_Y + 10), 0);
	EXPECT_FALSE(shop->YesNoDialog || shop->MessageDialog);
	// Buying back is off by default, so the rest of the rules can be reached only with this switch
	// on.
	shop->sellToShop = 1;
	EXPECT_EQ(shop->OfferSale(staff, 100, 100), 0) << "far from the shop nothing is offered";
	ASSERT_EQ(shop->OfferSale(staff, TShopScreen::SHOP_X + 50, TShopScreen::SHOP_Y + 10), 1);
	ASSERT_TRUE(shop->YesNoDialog);
	EXPECT_EQ(shop->YesNoDialog->Tag, "sellitem");
	EXPECT_EQ(shop->cardToSell, staff);
	shop->YesNoDialog = nullptr;
	// A result of 1 means that the drop was answered, not that a sale is possible: the first sword
	// gets a message that it cannot be sold instead of a question.
	ASSERT_EQ(shop->OfferSale(sword, TShopScreen::SHOP_X + 50, TShopScreen::SHOP_Y + 10), 1);
	ASSERT_TRUE(shop->MessageDialog);
	EXPECT_EQ(shop->MessageDialog->Tag, "cannotsell");
	shop->MessageDialog = nullptr;
	shop->shopClosed = 1;
	EXPECT_EQ(shop->OfferSale(staff, TShopScreen::SHOP_X + 50, TShopScreen::SHOP_Y + 10), 0)
	    << "a closed shop buys nothing";
	shop->Kill();
}

namespace {

// A shop with the tutorial running and a profile of its own. Which arrows have been shown is kept
// partly for the visit and partly in the profile, and these tests tell the two apart.
class ShopTipsTest : public ShopTest {
protected:
	void SetUp() override {
		ShopTest::SetUp();
		UseTutorial();
		// The shop's arrows do not ask the tips option.
		SaveData->showTips = 0;
		SelectProfile("Pupil");
		Player->ReadProfile(Game->CurrentProfile, 0);
	}
	// A new visit: the tips of the last one are forgotten, the profile's hints are not.
	void Visit() {
		shop->Load();
		shop->Start();
	}
	// Closes the message the shop greets a new chapter with.
	void CloseShopStartMessage() {
		// Builds the greeting by hand, so a test needs no dialog list. The tag is what tells the
		// shop which message has closed, and it has to be set before the click.
		shop->MessageDialog = CreateMessageDialog("Header", "Body", "", "");
		ASSERT_TRUE(shop->MessageDialog);
		shop->MessageDialog->Tag = "shopstart";
		shop->MessageDialog->OKClick();
		// The click only begins the closing. The shop's own ticks finish it and then bring the
		// arrow, with 200 as a limit so that a dialog that stays open fails instead of hanging.
		for (int tick = 0; tick < 200 && shop->MessageDialog; ++tick)
			shop->ManageMessageDialog();
		ASSERT_FALSE(shop->MessageDialog);
	}
	// Where the only arrow on screen stands; -1s when there is none.
	std::vector<int> Arrow() const {
		// More than one arrow gives -1s as well, so a comparison with a real position also proves
		// that the arrow stands alone.
		if (Tutorial->TipArrowsCount != 1) return {-1, -1};
		return {static_cast<int>(Tutorial->TipArrows[0]->x), static_cast<int>(Tutorial->TipArrows[0]->y)};
	}
	void FadeAll() {
		// Starts the fading; the arrows are removed by the ticks that follow.
		Tutorial->FadeTips(1);
		for (int tick = 0; tick < 100; ++tick)
			Tutorial->Manage();
		ASSERT_EQ(Tutorial->TipArrowsCount, 0);
	}
};

TEST_F(ShopTipsTest, EachChaptersItemArrowShowsOnceForAProfileAfterTheShopsMessage) {
	struct Case {
		int chapter;
		std::vector<int> arrow;
	};
	// Chapters 1 and 2 have an arrow at a fixed place. Chapter 3 has none and runs through the
	// same steps to show that none turns up.
	for (const Case& c : {Case{1, {671, 316}}, Case{2, {536, 936}}, Case{3, {-1, -1}}}) {
		Player->Level = c.chapter;
		Visit();
		EXPECT_EQ(Arrow(), (std::vector<int>{-1, -1})) << "not before the message closes, chapter " << c.chapter;
		CloseShopStartMessage();
		EXPECT_EQ(Arrow(), c.arrow) << "chapter " << c.chapter;
		if (Tutorial->TipArrowsCount) FadeAll();
		// A second message in the same visit, which must not bring the arrow back. The new visit
		// after it asks the same of the profile's memory.
		CloseShopStartMessage();
		EXPECT_EQ(Tutorial->TipArrowsCount, 0) << "once in a visit, chapter " << c.chapter;
		Visit();
		CloseShopStartMessage();
		EXPECT_EQ(Tutorial->TipArrowsCount, 0) << "once for the profile, chapter " << c.chapter;
		shop->Kill();
	}
	RestartWithProfile();
	Player->Level = 1;
	Visit();
	CloseShopStartMessage();
	EXPECT_EQ(Tutorial->TipArrowsCount, 0) << "the profile remembers the arrow it has shown";
	shop->Kill();
}

TEST_F(ShopTipsTest, AfterAChaptersLastHandTheShopGreetsWithItsMessageAndThenPointsAtTheNewItem) {
	// Gives the shop a real message for chapter 1, because here the shop itself has to open the
	// dialog.
	LevelDialogs::AddDialog("ShopMessage1Header", "ShopMessage1", 1, 0, LevelDialogInfo::SHOP_SCREEN, -1, "");
	LevelCompleteScreen = std::make_shared<TLevelCompleteScreen>();
	LevelCompleteScreen->ShowShopMessage = 1;
	Player->Level = 1;
	SaveData->hand = 0;
	shop->Destination = MapScreen;
	Visit();
	// The greeting comes once the screen has faded in, not while it loads.
	shop->PostFadeIn();
	ASSERT_TRUE(shop->MessageDialog);
	EXPECT_EQ(shop->MessageDialog->Tag, "shopstart");
	EXPECT_EQ(LevelCompleteScreen->ShowShopMessage, 0) << "the message shows once";
	shop->MessageDialog->OKClick();
	for (int tick = 0; tick < 200 && shop->MessageDialog; ++tick)
		shop->ManageMessageDialog();
	EXPECT_EQ(Arrow(), (std::vector<int>{671, 316}));
	shop->Kill();
	// The results screen and the dialog list are globals and would otherwise reach into later
	// tests.
	LevelCompleteScreen = nullptr;
	levelDialogList.clear();
}

TEST_F(ShopTipsTest, TheSkillTreeArrowShowsOnceAVisitWhileAPointWaitsForTheFirstSkill) {
	struct Case {
		int characterLevel, points, firstSkillLearned;
		int shown;
	};
	// The first case meets all three conditions. Each of the others breaks one: the hero still at
	// level 1, no point to spend, the first skill already learned.
	for (const Case& c : {Case{2, 1, 0, 1}, Case{1, 1, 0, 0}, Case{2, 0, 0, 0}, Case{2, 1, 1, 0}}) {
		SaveData->characterLevel = c.characterLevel;
		SaveData->attributePointsToSpend = c.points;
		// A skill stands at 1 while it can be bought and at 2 once learned.
		SaveData->skillsUnlocked[0] = c.firstSkillLearned ? 2 : 1;
		Visit();
		shop->SelectTab(TShopScreen::MODE_CHARACTER_SHEET);
		const std::vector<int> expected = c.shown ? std::vector<int>{870, 308} : std::vector<int>{-1, -1};
		EXPECT_EQ(Arrow(), expected) << c.characterLevel << " " << c.points << " " << c.firstSkillLearned;
		shop->SelectTab(TShopScreen::MODE_WEAPONS);
		for (int tick = 0; tick < 100; ++tick)
			Tutorial->Manage();
		EXPECT_EQ(Tutorial->TipArrowsCount, 0) << "changing the tab fades the arrow";
		shop->SelectTab(TShopScreen::MODE_CHARACTER_SHEET);
		EXPECT_EQ(Tutorial->TipArrowsCount, 0) << "once in a visit";
		shop->Kill();
	}
}

TEST_F(ShopTipsTest, TheItemArrowFadesWhenTheCardItPointsAtIsPickedUpOrSomethingIsBought) {
	Player->Level = 1;
	// Chapter 1's arrow points at the staff. The sword is there as another card whose pick-up must
	// leave the arrow alone.
	const TCollectibleCardPtr staff = Own(FIRE), sword = Own(MELEE);
	Visit();
	CloseShopStartMessage();
	ASSERT_EQ(Tutorial->TipArrowsCount, 1);
	shop->PickUpCard(sword);
	EXPECT_EQ(Tutorial->TipArrows[0]->_fadeIn, 1) << "another card leaves the arrow";
	shop->PickUpCard(staff);
	EXPECT_EQ(Tutorial->TipArrows[0]->_fadeIn, 0) << "the arrow fades";
	shop->Kill();
}

TEST_F(ShopTest, OwnedCardsAndCardsOnSaleGrowUnderThePointerToBeRead) {
	const TCollectibleCardPtr owned = Own(FIRE), onSale = OnSale(31);
	for (const TCollectibleCardPtr& card : {owned, onSale})
		ASSERT_TRUE(card->ImageScaled && card->image);
	shop->Load();
	// The growth limit is the large picture's width divided by the small one's, so a fully grown
	// card has the size of its large picture. With widths of 300 and 150 it would be 2.
	for (const TCollectibleCardPtr& card : {owned, onSale})
		EXPECT_FLOAT_EQ(card->ScaleOnMOMax,
		                static_cast<float>(card->ImageScaled->w) / static_cast<float>(card->image->w))
		    << card->ID;
	shop->Kill();
}

TEST_F(ShopTest, OpeningTheShopEndsWhatTheLastHandLeftOnTheWeaponsAndAbilities) {
	const TCollectibleCardPtr staff = Own(FIRE), active = Own(ACTIVE);
	shop->MoveDoubleClickedCard(staff);
	shop->MoveDoubleClickedCard(active);
	// A spare weapon that is not worn: the recharge has to reach the whole inventory and not just
	// the slots in use.
	const TCollectibleCardPtr spare = Own(11);
	auto weapon = std::dynamic_pointer_cast<TWeapon>(staff);
	// Empties all charges, so a full one afterwards can only have come from opening the shop.
	for (const TCollectibleCardPtr& card : {staff, active, spare})
		card->chargeCurrent = 0;
	weapon->temporaryPoison = 3;
	weapon->temporaryDisarm = 1;
	LastPlayedCardValue = 7;
	shop->Load();
	EXPECT_EQ(LastPlayedCardValue, 0);
	for (const TCollectibleCardPtr& card : {staff, active, spare})
		EXPECT_EQ(card->chargeCurrent, card->GetChargeMax()) << card->ID;
	EXPECT_EQ(weapon->temporaryPoison, 0);
	EXPECT_EQ(weapon->temporaryDisarm, 0);
	shop->Kill();
}

TEST_F(ShopTest, TheEnemyPreviewStandsAsideAndNamesEachShieldAndTheHealthUnderThePointer) {
	GameScreen->duelMode = 1;
	GameScreen->enemy = std::make_shared<TEnemy>();
	TCombatStats& foe = *GameScreen->enemy->combatStats;
	// Plain defense and its temporary bonus are shown as one number, 2 + 1 = 3. Magic defense has
	// just the bonus of 4 set here.
	foe.defense = 2;
	foe.tempDefenseBuff = 1;
	foe.tempMagicDefenseBuff = 4;
	shop->Load();
	// The enemy draws its panels at its own offset: the preview moves the enemy, not only its numbers.
	EXPECT_EQ(GameScreen->enemy->offx, -90);
	EXPECT_EQ(GameScreen->enemy->offy, -90);
	// The icons move with the preview, so the pointer has to be moved by the same rounded offset
	// to land on them.
	const float ox = std::round(foe.xOff), oy = std::round(foe.yOff);
	struct Case {
		int x;
		int id;
		std::string value;
	};
	// The pointer goes 10 units inside the left edge of the two shields and of the health. The ids
	// 14 to 16 name the tip that has to open for each.
	for (const Case& c : {Case{VirtualWidth - 390 + 10, 14, ": 3"}, Case{VirtualWidth - 317 + 10, 15, ": 4"},
	                      Case{VirtualWidth - 85 + 10, 16, ": " + std::to_string(foe.health)}}) {
		Game->Mouse->x = static_cast<float>(c.x) + ox;
		Game->Mouse->y = oy + 740;
		shop->ManageToolTip(1);
		EXPECT_EQ(shop->lastIconsToolTip, c.id);
		EXPECT_NE(shop->iconsToolTip->Text.find(c.value), std::string::npos) << shop->iconsToolTip->Text;
	}
	// The enemy is shared with the table, so the shop has to undo its shift on leaving or the next
	// hand would show the enemy out of place.
	shop->PostFadeOut();
	EXPECT_EQ(GameScreen->enemy->offx, 0) << "back at its place on the table";
	EXPECT_EQ(foe.yOff, 0);
	shop->Kill();
	GameScreen->duelMode = 0;
	GameScreen->enemy = nullptr;
}

TEST_F(ShopTest, AnEnemyCardGrownUnderThePointerIsStillDrawnInThePreview) {
	GameScreen->duelMode = 1;
	GameScreen->enemy = std::make_shared<TEnemy>();
	TCombatStats& foe = *GameScreen->enemy->combatStats;
	auto staff =
	    TWeapon::CreateWeapon(*std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(FIRE, 1)), 0, 0, "");
	// The slot is chosen by the weapon's suit, as it is for the player.
	foe.SetWeapon(staff, staff->suit);
	shop->Load();
	// A scale above 1 makes the card count as grown under the pointer, without moving the pointer
	// there.
	staff->ScaleOnMO = 2;
	// Forgets what was drawn before, so the picture found below was drawn by DrawEnemyCard.
	plat::CurrentRecording()->ClearCalls();
	shop->DrawEnemyCard();
	const uint64_t art = ImageBank->Find(staff->GetLargeImageName() + "_large", 0)->image->id;
	const auto& calls = plat::CurrentRecording()->Calls();
	EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [art](const auto& c) { return c.call.imageId == art; }))
	    << "the weapon panel hands the grown card over; the preview must still draw it";
	EXPECT_EQ(GameScreen->expandedWeaponCard, staff);
	shop->Kill();
	GameScreen->duelMode = 0;
	GameScreen->enemy = nullptr;
}

} // namespace
