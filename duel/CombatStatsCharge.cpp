// Charging the side's weapons: cards played, the enemy's turn start, combos, undo, and the charge buff and debuff
// that change how many charges a weapon needs. Consumables are never charged here; they count as always charged.

#include "duel/CombatStats.h"

#include "duel/Weapon.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Player.h"

#include <algorithm>
#include <array>

int TCombatStats::ChargeWeaponsWithSuit(int suit, int amount, int bonus) {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon && (suit == -1 || weapon->suit == suit)) weapon->IncreaseCharge(amount + bonus, 1);
	return 0;
}

// The fill leaves the weapon's earlier charge to the card played with it, which may charge the same weapon before or
// after the fill, and keeps what it found itself.
int TCombatStats::ChargeMeleeWeaponsFully() {
	for (const std::shared_ptr<TWeapon>& weapon : weapons) {
		if (!weapon || weapon->suit != TWeapon::SUIT_MELEE) continue;
		const int cardsEarlierCharge = weapon->chargeLast;
		weapon->chargeBeforeCombo = weapon->chargeCurrent;
		weapon->IncreaseCharge(100, 1);
		weapon->chargeLast = cardsEarlierCharge;
	}
	return 0;
}

int TCombatStats::ChargeAllWeaponsFully() {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon) weapon->FullyCharge();
	return 0;
}

int TCombatStats::DechargeAllWeapons() {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon) weapon->ClearCharge();
	return 0;
}

int TCombatStats::ChargeAllWeapons(int, int, int) {
	return 0;
}

int TCombatStats::ClampWeaponChargesToMax() {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon) weapon->ClampChargeToMax();
	return 0;
}

int TCombatStats::CheckStartFullyChargedProperty() {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon) weapon->CheckStartFullyChargedProperty();
	return 0;
}

int TCombatStats::CheckInstantRecharge() {
	if (!currentWeapon) return 0;
	const std::shared_ptr<const TProperty> recharge = currentWeapon->GetProperty(TProperty::ID_INSTANT_RECHARGE);
	const int combo = Player ? Player->Combo : 0;
	if (!recharge || recharge->comboRequired > combo || recharge->value <= 0) return 0;
	if (RandomInt(1, 100) > recharge->value) return 0;
	currentWeapon->FullyCharge();
	currentWeapon->ShowFullyChargedEffect();
	return 1;
}

template <typename Change> int TCombatStats::KeepChargeRatios(Change change) {
	std::array<float, MAX_WEAPONS> ratios{};
	for (int slot = 0; slot < MAX_WEAPONS; ++slot)
		if (weapons[slot]) ratios[slot] = weapons[slot]->GetChargeRatio();
	change();
	for (int slot = 0; slot < MAX_WEAPONS; ++slot)
		if (weapons[slot]) weapons[slot]->SetChargeRatio(ratios[slot]);
	return ClampWeaponChargesToMax();
}

int TCombatStats::ApplyChargeBuff(int percent, int turns) {
	return KeepChargeRatios([&] {
		chargeBuff = turns;
		chargeBuffPercent = std::max(chargeBuffPercent, percent);
	});
}

int TCombatStats::ApplyChargeDebuff(int percent, int turns) {
	return KeepChargeRatios([&] {
		chargeDebuff = turns;
		chargeDebuffPercent = std::max(chargeDebuffPercent, percent);
	});
}

int TCombatStats::ApplyGunChargeBuff(int, int) {
	return 0;
}

int TCombatStats::ClearChargeBuff() {
	// The ratios are taken while the buff is still in force, then carried over to the plain maximum.
	chargeBuff = 1;
	return KeepChargeRatios([&] { chargeBuff = chargeBuffPercent = 0; });
}

int TCombatStats::ClearChargeDebuff() {
	chargeDebuff = 1;
	return KeepChargeRatios([&] { chargeDebuff = chargeDebuffPercent = 0; });
}

int TCombatStats::ClearGunChargeBuff() {
	return 0;
}

int TCombatStats::UndoSuitCharges(const TCard& card) {
	if (!GameScreen || !GameScreen->duelMode) return 0;
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon && weapon->suit == card.suit) weapon->UndoCharge();
	return 0;
}

// Charges only grow while one card is played, so the lower of the fill's earlier charge and what the card's own undo
// left is the charge from before the play, whichever of the two charges came first.
int TCombatStats::UndoComboCharges() {
	for (const std::shared_ptr<TWeapon>& weapon : weapons) {
		if (!weapon || weapon->suit != TWeapon::SUIT_MELEE || weapon->chargeBeforeCombo < 0) continue;
		weapon->chargeCurrent = std::min(weapon->chargeCurrent, weapon->chargeBeforeCombo);
		weapon->chargeBeforeCombo = -1;
	}
	return 0;
}

int TCombatStats::GetChargeBuff(const std::shared_ptr<TWeapon>&) const {
	return (chargeDebuff > 0 ? -chargeDebuffPercent : 0) + (chargeBuff > 0 ? chargeBuffPercent : 0);
}

int TCombatStats::WeaponIsCharged(int nextTurn, int onlyAttack, int onlyDefence) const {
	for (const std::shared_ptr<TWeapon>& weapon : weapons) {
		if (!weapon || !(weapon->IsCharged() || (nextTurn && weapon->IsChargedNextTurn()))) continue;
		if (onlyAttack) return weapon->IsWeapon();
		if (onlyDefence) return weapon->suit == TWeapon::SUIT_MAGIC_DEFENSE ? 1 : 0;
		return 1;
	}
	return 0;
}

int TCombatStats::WeaponIsAlmostCharged(int nextTurn, int onlyAttack) const {
	for (const std::shared_ptr<TWeapon>& weapon : weapons) {
		if (!weapon || !(weapon->IsAlmostCharged() || (nextTurn && weapon->IsChargedNextTurn()))) continue;
		return onlyAttack ? weapon->IsWeapon() : 1;
	}
	return 0;
}

int TCombatStats::DefenseIsAlmostCharged(int nextTurn) const {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon && weapon->suit == TWeapon::SUIT_MAGIC_DEFENSE &&
		    (weapon->IsAlmostCharged() || (nextTurn && weapon->IsChargedNextTurn())))
			return 1;
	return 0;
}

std::shared_ptr<TWeapon> TCombatStats::GetChargedWeaponBySuit(int suit) const {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon && weapon->suit == suit && weapon->IsCharged()) return weapon;
	return nullptr;
}

namespace {

std::list<std::shared_ptr<TWeapon>> AttacksOfTypes(const TCombatStats::TWeaponSlots& weapons, int physical,
                                                   int magical, int (TWeapon::*test)() const) {
	std::list<std::shared_ptr<TWeapon>> found;
	for (const std::shared_ptr<TWeapon>& weapon : weapons) {
		if (!weapon || !weapon->IsWeapon() || !((*weapon).*test)()) continue;
		if ((weapon->damageType == TWeapon::DAMAGE_PHYSICAL && physical) ||
		    (weapon->damageType == TWeapon::DAMAGE_MAGICAL && magical) ||
		    weapon->damageType == TWeapon::DAMAGE_BOTH)
			found.push_back(weapon);
	}
	return found;
}

} // namespace

std::list<std::shared_ptr<TWeapon>> TCombatStats::GetChargedWeaponList(int physical, int magical) const {
	return AttacksOfTypes(weapons, physical, magical, &TCollectibleCard::IsCharged);
}

std::list<std::shared_ptr<TWeapon>> TCombatStats::GetPartlyChargedWeaponList(int physical, int magical) const {
	return AttacksOfTypes(weapons, physical, magical, &TCollectibleCard::IsPartlyCharged);
}

// The card property of a tableau card charges nothing: the walk over the weapon slots finds no effect.
int TCombatStats::CheckTableauCardProperty(int) {
	return 0;
}
