// Buying, selling and wearing in the shop: what the hero owns and wears changes only here, and each change is
// written to the profile straight away.

#include "campaign/ShopScreen.h"

#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "shell/Game.h"
#include "shell/Geometry.h"
#include "shell/LogFile.h"
#include "shell/SoundBank.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"

#include <cmath>

namespace {

// The first chapter's item arrow points at the magic-attack weapon the chapter gives.
constexpr int FIRST_TIP_CHAPTER = 1, FIRST_TIP_ITEM = 10;

std::shared_ptr<TWeapon> AsWeapon(const TShopScreen::CardPtr& card) {
	return std::dynamic_pointer_cast<TWeapon>(card);
}

std::shared_ptr<TAbility> AsAbility(const TShopScreen::CardPtr& card) {
	return std::dynamic_pointer_cast<TAbility>(card);
}

TCombatStats* HeroStats() {
	return Player && Player->combatStats ? Player->combatStats.get() : nullptr;
}

int RecalcComboMin() {
	return Player ? Player->CalcComboMin() : 0;
}

int ChargeHeroWeapons() {
	TCombatStats* stats = HeroStats();
	return stats ? stats->ChargeAllWeaponsFully() : 0;
}

// Chapter 1's arrow points at the cell of the weapon the chapter brought: taking that card up, or wearing or putting
// it away by a double click, is what the arrow asked for, and leaves its cell for another card or none.
void FadeTheArrowAtTheNewWeapon(const TShopScreen::CardPtr& card) {
	if (Tutorial && Tutorial->Item1TipShown && Player && Player->Level == FIRST_TIP_CHAPTER &&
	    card->ID == FIRST_TIP_ITEM)
		Tutorial->FadeTips(0);
}

// Whether a small card whose top left is at (x, y) overlaps the slot area.
bool Hits(int x, int y, int areaX, int areaY, int areaW) {
	return RectsOverlap(x, y, TCollectibleCard::SMALL_WIDTH, TCollectibleCard::SMALL_HEIGHT, areaX, areaY, areaW,
	                    TCollectibleCard::SMALL_HEIGHT) != 0;
}

// The first of the three slots on the row at y that the card overlaps (1-3), or 0. The middle slot is narrowed on
// both sides and the outer ones on their inner side, so a card between two slots goes to neither by accident.
int HitSlotRow(int x, int y, const std::array<int, 4>& slotX, int rowY) {
	constexpr int w = TCollectibleCard::SMALL_WIDTH;
	if (Hits(x, y, slotX[0], rowY, w - 20)) return 1;
	if (Hits(x, y, slotX[1] + 20, rowY, w - 40)) return 2;
	if (Hits(x, y, slotX[2] + 20, rowY, w - 20)) return 3;
	return 0;
}

} // namespace

int TShopScreen::OfferPurchase(const CardPtr& card) {
	if (!card || shopClosed || !SaveData) return 0;
	if (!SaveData->CanPurchaseItem(*card)) {
		PlayNamedSound("InvalidClick");
		return 0;
	}
	const auto weapon = AsWeapon(card);
	if (weapon && weapon->consumable &&
	    SaveData->inventory->CountConsumables(0, 0, card->ID) >= MAX_CONSUMABLE_COPIES) {
		PlayNamedSound("InvalidClick");
		return 0;
	}
	cardToPurchase = card;
	return 1;
}

int TShopScreen::PurchaseItem(const CardPtr& card) {
	if (!card || !SaveData) return 0;
	if (!SaveData->PurchaseItem(card)) {
		PlayNamedSound("InvalidClick");
		return 0;
	}
	PlayNamedSound("Purchase");
	if (Tutorial) Tutorial->FadeTips(0);
	GenerateFilteredList();
	ClampCurrentItem();
	PositionShopItems(0);
	const int cardMode = GetModeForCard(*card);
	if (cardMode == MODE_ABILITIES) SaveData->AllAbilityCardsOwnedAchievement();
	if (cardMode != 0 && cardMode != mode) {
		mode = cardMode;
		LoadMode(1);
	}
	card->ScaleX = card->ScaleY = 1;
	card->ConvertToInventoryItem(1);
	card->parentIsPlayer = 1;
	card->newItem = 0;
	UpdateNewIcons();
	PositionInventory(1, card);
	SaveProgress();
	if (LogFile) LogFile->Log(8, Player ? Player->Level : 0, 0, card, "", -1);
	return 1;
}

int TShopScreen::SellItem(const CardPtr& card) {
	if (!card || !SaveData) return 0;
	RemoveWeapon(card);
	if (card->wearing) card->Unwear();
	if (!SaveData->SellItem(card)) return 0;
	PlayNamedSound("Purchase");
	if (Tutorial) Tutorial->FadeTips(0);
	GenerateFilteredList();
	PositionShopItems(1);
	card->ScaleX = card->ScaleY = 1;
	card->ConvertToShopItem();
	card->parentIsPlayer = 0;
	card->newItem = 0;
	PositionInventory(0, nullptr);
	SaveProgress();
	if (LogFile) LogFile->Log(9, Player ? Player->Level : 0, 0, card, "", -1);
	return 1;
}

int TShopScreen::RemoveWeapon(const CardPtr& card) {
	TCombatStats* stats = HeroStats();
	if (!card || !stats) return 0;
	for (auto& slot : stats->weapons) {
		if (!slot || slot.get() != card.get()) continue;
		slot->Unwear();
		slot = nullptr;
		PlayNamedSound("RemoveAbility");
		ChargeHeroWeapons();
		return 1;
	}
	return 0;
}

int TShopScreen::MoveCardToEndOfInventory(const CardPtr& card) {
	if (!card || !SaveData) return 0;
	SaveData->inventory->remove(card);
	SaveData->inventory->push_back(card);
	return 1;
}

int TShopScreen::EquipWeapon(const std::shared_ptr<TWeapon>& weapon) {
	TCombatStats* stats = HeroStats();
	if (!weapon || !stats || weapon->enemyWeapon || weapon->suit < 0 || weapon->suit > 2) return 0;
	RemoveWeapon(stats->weapons[static_cast<size_t>(weapon->suit)]);
	stats->SetWeapon(weapon, weapon->suit);
	PlayNamedSound(weapon->equipSoundName.empty() ? "AddAbility" : weapon->equipSoundName);
	weapon->Wear(1);
	ChargeHeroWeapons();
	return 1;
}

int TShopScreen::ReturnToGrid(const CardPtr& card) {
	PositionInventory(1, card);
	return 0;
}

int TShopScreen::MoveDoubleClickedCard(const CardPtr& card) {
	if (!card) return 0;
	if (const auto weapon = AsWeapon(card); weapon && !weapon->consumable) {
		if (RemoveWeapon(card)) {
			MoveCardToEndOfInventory(card);
			PositionInventory(1, card);
		} else {
			if (!EquipWeapon(weapon)) return 0;
			PositionInventory(0, nullptr);
		}
	} else if (weapon) {
		if (card->wearing) {
			PlayNamedSound("RemoveAbility");
			card->Unwear();
			MoveCardToEndOfInventory(card);
			PositionInventory(1, card);
		} else {
			const int slot = SaveData->inventory->GetFreeGearSlot(0);
			if (!slot) return 0;
			card->Wear(slot);
			PlayNamedSound("AddAbility");
			PositionInventory(0, nullptr);
		}
	} else if (const auto ability = AsAbility(card)) {
		if (card->wearing) {
			PlayNamedSound("RemoveAbility");
			card->Unwear();
			RecalcComboMin();
			MoveCardToEndOfInventory(card);
			PositionInventory(1, card);
		} else {
			const int slot = ability->AbilityType == TAbility::TYPE_ACTIVE
			                     ? SaveData->inventory->GetFreeActiveAbilitySlot()
			                     : SaveData->inventory->GetFreePassiveAbilitySlot();
			if (!slot) return 0;
			card->Wear(slot);
			PlayNamedSound("AddAbility");
			RecalcComboMin();
			PositionInventory(0, nullptr);
		}
	} else {
		return 0;
	}
	FadeTheArrowAtTheNewWeapon(card);
	card->Dragging = 0;
	card->ScaleX = card->ScaleY = 1;
	SaveProgress();
	return 1;
}

int TShopScreen::PickUpCard(const CardPtr& card) {
	if (!card || !SaveData) return 0;
	card->DoubleClicked = 0;
	PlayNamedSound("PickUpCard");
	// The dragged card is drawn last, on top of the grid laid out without it.
	SaveData->inventory->remove(card);
	PositionInventory(0, nullptr);
	SaveData->inventory->push_back(card);
	const auto weapon = AsWeapon(card);
	if (weapon && weapon->consumable && card->wearing) {
		card->Unwear();
		PlayNamedSound("RemoveAbility");
	} else if (AsAbility(card) && card->wearing) {
		card->Unwear();
		PlayNamedSound("RemoveAbility");
		RecalcComboMin();
	}
	RemoveWeapon(card);
	FadeTheArrowAtTheNewWeapon(card);
	card->newItem = 0;
	UpdateNewIcons();
	return 1;
}

int TShopScreen::DropCard(const CardPtr& card) {
	if (!card) return 0;
	PlayNamedSound("Land");
	const int x = static_cast<int>(std::lround(card->x + card->offx));
	const int y = static_cast<int>(std::lround(card->y + card->offy));
	int placed = 0;
	if (const auto weapon = AsWeapon(card); weapon && !weapon->consumable && mode == MODE_WEAPONS) {
		const int slotX[3] = {MELEE_X, MAGIC_ATTACK_X, MAGIC_DEFENSE_X};
		if (weapon->suit >= 0 && weapon->suit <= 2 &&
		    Hits(x, y, slotX[weapon->suit], WEAPON_SLOT_Y, TCollectibleCard::SMALL_WIDTH))
			placed = EquipWeapon(weapon);
	} else if (weapon && mode == MODE_GEAR) {
		if (const int slot = HitSlotRow(x, y, gearSlotX, GEAR_Y)) {
			SaveData->inventory->UnwearGear(slot);
			card->Wear(slot);
			placed = card->wearing != 0;
			if (placed) PlayNamedSound("AddAbility");
		}
	} else if (const auto ability = AsAbility(card); ability && mode == MODE_ABILITIES) {
		const bool active = ability->AbilityType == TAbility::TYPE_ACTIVE;
		if (int slot = HitSlotRow(x, y, abilitySlotX, active ? ACTIVE_ABILITY_Y : PASSIVE_ABILITY_Y)) {
			if (!active) slot += 3;
			SaveData->inventory->UnwearAbility(slot);
			card->Wear(slot);
			placed = card->wearing != 0;
			if (placed) {
				PlayNamedSound("AddAbility");
				RecalcComboMin();
			}
		}
	}
	// A drop on no slot that takes the card puts it back in the grid where it was.
	if (placed)
		PositionInventory(0, nullptr);
	else
		ReturnToGrid(card);
	SaveProgress();
	return placed;
}

int TShopScreen::SaveProgress() {
	// The profile's save stores what the hero owns through a fresh hand snapshot, so the gold and the items are
	// written together.
	if (!Player || !Game || !Game->CurrentProfile) return 0;
	return Player->WriteProfile(Game->CurrentProfile);
}
