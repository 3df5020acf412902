// The hero's inventory: the limit on copies of a consumable and its duel overflow, restoring, the free slots, the
// HUD row of worn abilities, walking the consumables, the shop's stack counts and bringing back a hidden card.

#include "tests/duel/DuelFixture.h"
#include "tests/support/ItemAssets.h"

#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"

#include <gtest/gtest.h>

namespace {

// Award adds cards by the inventory's own AddFromTemplate, so its limits apply, and the tests then
// read the list order, the worn slots and the counts.
class InventoryTest : public DuelTest {
protected:
	TInventory& inventory() { return *SaveData->inventory; }
	// Returns null when the inventory refuses the card, so a call that goes straight on to Wear
	// relies on the card being accepted. By default the card goes to the front of the list and
	// doesn't ask for the duel overflow.
	TCollectibleCardPtr Award(int id, int atFront = 1, int duelOverflow = 0, int gold = 0) {
		RegisterItemArt(id);
		return inventory().AddFromTemplate(CollectibleCardList->GetTemplate(id, 1), 0, atFront, gold, duelOverflow);
	}
};

TEST_F(InventoryTest, ATenthConsumableIsRefusedUnlessADuelOverflowsIntoAFreeGearSlot) {
	for (int n = 0; n < TInventory::MAX_GEAR_QUANTITY; ++n)
		ASSERT_NE(Award(TCollectibleCard::ID_BOMB_FIRE), nullptr) << n;
	// Three things must hold together for one copy too many: a duel is running, the caller asks
	// for the overflow and a gear slot is free. Each refusal below lacks just one of them.
	GameScreen->duelMode = 0;
	EXPECT_EQ(Award(TCollectibleCard::ID_BOMB_FIRE, 1, 1), nullptr);
	GameScreen->duelMode = 1;
	EXPECT_EQ(Award(TCollectibleCard::ID_BOMB_FIRE), nullptr) << "no overflow asked for";
	// Elixirs fill the slots because they are counted apart from the bombs, whose number stays at
	// the limit.
	for (int slot = 1; slot <= 3; ++slot)
		Award(TCollectibleCard::ID_HEALING_ELIXIR)->Wear(slot);
	EXPECT_EQ(Award(TCollectibleCard::ID_BOMB_FIRE, 1, 1), nullptr) << "every gear slot is taken";
	inventory().UnwearGear(2);
	EXPECT_NE(Award(TCollectibleCard::ID_BOMB_FIRE, 1, 1), nullptr);
	// The accepted copies up to the limit plus the single overflow make 10, so the three refused
	// awards left nothing in the list.
	EXPECT_EQ(inventory().CountConsumables(0, 0, TCollectibleCard::ID_BOMB_FIRE), 10);
}

TEST_F(InventoryTest, RestoringInSavedOrderCountsNoCopies) {
	// Passing 0 for atFront appends the card, and an appended card skips the limit on copies. That
	// lets all twelve in, in the order they are added, where adding at the front would stop at the
	// limit.
	for (int n = 0; n < 12; ++n)
		ASSERT_NE(Award(TCollectibleCard::ID_HEALING_ELIXIR, 0), nullptr) << n;
	Award(TCollectibleCard::ID_SWORD, 0);
	EXPECT_EQ(inventory().back()->ID, TCollectibleCard::ID_SWORD);
	EXPECT_EQ(inventory().size(), 13u);
	EXPECT_EQ(inventory().lastItemsAdded.size(), 13u);
}

TEST_F(InventoryTest, FreeSlotsSearchFromEitherEnd) {
	Award(TCollectibleCard::ID_BOMB_FIRE)->Wear(1);
	Award(TCollectibleCard::ID_BOMB_FIRE)->Wear(3);
	// With slots 1 and 3 taken, both directions must meet at 2. Only the empty row further down
	// tells them apart: there the argument 1 finds slot 3 first.
	EXPECT_EQ(inventory().GetFreeGearSlot(0), 2);
	EXPECT_EQ(inventory().GetFreeGearSlot(1), 2);
	Award(TCollectibleCard::ID_CURE)->Wear(2);
	// Slots are numbered from 1, so 0 can stand for no free slot.
	EXPECT_EQ(inventory().GetFreeGearSlot(1), 0);
	inventory().UnwearAllGear();
	EXPECT_EQ(inventory().GetFreeGearSlot(1), 3);
	EXPECT_EQ(inventory().CountConsumables(1, 0, 0), 0);
	EXPECT_EQ(inventory().GetMaxPassiveAbilitySlots(), 3);
}

TEST_F(InventoryTest, WornActiveAbilitiesLineUpFromTheRightAndOwnedIsNotWorn) {
	const int ids[] = {TCollectibleCard::ID_ABILITY_SHUFFLE, TCollectibleCard::ID_ABILITY_CHANGE_NUMBER,
	                   TCollectibleCard::ID_ABILITY_REMOVE_CARD};
	TCollectibleCardPtr cards[3];
	for (int n = 0; n < 3; ++n)
		cards[n] = Award(ids[n]);
	EXPECT_EQ(inventory().IsWearingAbility(ids[0]), 0);
	for (int n = 0; n < 3; ++n)
		cards[n]->Wear(n + 1);
	EXPECT_EQ(inventory().IsWearingAbility(ids[0]), 1);
	inventory().PositionActiveAbilities();
	// The cards stand 114 apart and the row ends at 636: 636 - 114 = 522 and 522 - 114 = 408.
	EXPECT_EQ(cards[0]->x, 408);
	EXPECT_EQ(cards[1]->x, 522);
	EXPECT_EQ(cards[2]->x, 636);
	EXPECT_EQ(cards[2]->y, 920) << "the whole card stands on the screen, its charge at its foot in view";
	inventory().UnwearAbility(1);
	inventory().UnwearAbility(3);
	inventory().PositionActiveAbilities();
	// The slot number doesn't fix the place. With slots 1 and 3 empty, the card in slot 2 moves
	// from 522 to the right end of the row.
	EXPECT_EQ(cards[1]->x, 636);
	inventory().SetActiveAbilitiesOffsetY(25);
	EXPECT_EQ(cards[1]->offy, 25);
	EXPECT_EQ(cards[0]->offy, 0) << "an ability not worn stays put";
}

TEST_F(InventoryTest, ConsumablesAreWalkedInListOrderSkippingOtherCards) {
	TCollectibleCardPtr bomb = Award(TCollectibleCard::ID_BOMB_FIRE, 0);
	Award(TCollectibleCard::ID_SWORD, 0);
	TCollectibleCardPtr elixir = Award(TCollectibleCard::ID_HEALING_ELIXIR, 0);
	EXPECT_EQ(inventory().GetFirstConsumable(), bomb);
	EXPECT_EQ(inventory().GetNextConsumable(bomb), elixir);
	EXPECT_EQ(inventory().GetPreviousConsumable(elixir), bomb);
	EXPECT_EQ(inventory().GetPreviousConsumable(bomb), nullptr);
	// The search for an available consumable wraps round from the last card to the first, whereas
	// GetPreviousConsumable stops with null at the start of the list.
	EXPECT_EQ(inventory().GetNextAvailableConsumable(elixir), bomb);
	EXPECT_EQ(inventory().CountWeapons(), 1);
	inventory().remove(elixir);
	// When the bomb is the only consumable left, the wrapping search returns null and not the bomb
	// itself.
	EXPECT_EQ(inventory().GetNextAvailableConsumable(bomb), nullptr);
}

TEST_F(InventoryTest, TheShopsStacksLeaveOutWornAndDraggedCopies) {
	for (int n = 0; n < 4; ++n)
		Award(TCollectibleCard::ID_BOMB_FIRE);
	inventory().front()->Wear(1);
	inventory().back()->Dragging = 1;
	// Awarded only after the marks are set, because it goes to the front: until then front() and
	// back() are both bombs.
	Award(TCollectibleCard::ID_CLARITY);
	inventory().CalcConsumableTotals();
	EXPECT_EQ(inventory().consumableTotals[0], 4);
	// Of the four bombs one is worn and one is being dragged, which leaves 4 - 1 - 1 = 2 in the
	// stack, while the total still counts them all. Both arrays are indexed by the ID less 100.
	EXPECT_EQ(inventory().consumableStacks[0], 2);
	EXPECT_EQ(inventory().consumableTotals[TCollectibleCard::ID_CLARITY - 100], 1);
	inventory().ClearConsumableArrays();
	EXPECT_EQ(inventory().consumableTotals[0], 0);
}

TEST_F(InventoryTest, FindIDBringsBackAHiddenCardOrMakesANewOne) {
	EXPECT_EQ(inventory().FindID(TCollectibleCard::ID_SWORD, 0, 0), nullptr);
	TCollectibleCardPtr aside = Award(TCollectibleCard::ID_SWORD);
	inventory().remove(aside);
	aside->hidden = 1;
	// The sword is moved by hand from the list to hiddenCards, so FindID can only return this same
	// object by looking there before it makes a new card.
	inventory().hiddenCards.push_back(aside);
	EXPECT_EQ(inventory().FindID(TCollectibleCard::ID_SWORD, 1, 1), aside);
	EXPECT_EQ(aside->hidden, 0);
	EXPECT_TRUE(inventory().hiddenCards.empty());
	TCollectibleCardPtr made = inventory().FindID(TCollectibleCard::ID_MACE, 1, 1);
	ASSERT_NE(made, nullptr);
	// A newly made card is appended, unlike one from Award, which goes to the front by default.
	EXPECT_EQ(inventory().back(), made);
	EXPECT_EQ(inventory().FindID(TCollectibleCard::ID_MACE, 0, 0), made);
}

TEST_F(InventoryTest, ChargingAndFlagsReachEveryOwnedCardOfTheirKind) {
	auto sword = std::dynamic_pointer_cast<TWeapon>(Award(TCollectibleCard::ID_SWORD));
	TCollectibleCardPtr bomb = Award(TCollectibleCard::ID_BOMB_FIRE);
	TCollectibleCardPtr shuffle = Award(TCollectibleCard::ID_ABILITY_SHUFFLE);
	sword->ClearCharge();
	shuffle->ClearCharge();
	inventory().FullyChargeAllWeapons();
	EXPECT_TRUE(sword->IsCharged());
	// The ability was emptied as well, so this shows that charging the weapons passes it by.
	EXPECT_FALSE(shuffle->IsCharged());
	inventory().ClampCurrentCharge();
	EXPECT_EQ(shuffle->chargeCurrent, shuffle->GetChargeMax());
	inventory().SetWeaponsAndGearHiddenFlag(1);
	// Two of the three cards take the flag; if the ability took it too, the sum would be 3.
	EXPECT_EQ(sword->hidden + bomb->hidden + shuffle->hidden, 2);
	inventory().ChangeDraggable(1);
	inventory().SetActive(0);
	EXPECT_EQ(shuffle->Draggable, 1);
	EXPECT_EQ(bomb->Active, 0);
}

} // namespace
