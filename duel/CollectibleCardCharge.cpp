// The charge counter of an item card. It belongs to the card, so it lasts across turns, hands and screens until
// something clears, fills or undoes it; the card keeps one previous value for undo.

#include "duel/Ability.h"
#include "duel/CollectibleCard.h"
#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "effects/DuelStateEffects.h"
#include "effects/RecipeBlocks.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"

// Measures a card's charge against a maximum worked out afresh on each call: GetChargeMax adjusts
// a weapon's stored chargeMax by its parent's charge buff while the game screen is current, and
// returns it unchanged for shop items and cards that are not weapons. The state tests and the
// ratio compare chargeCurrent with that result, so a weapon can become charged, or stop being so,
// without its counter moving. IncreaseCharge saves the charge and poison that UndoCharge puts
// back.
int TCollectibleCard::GetChargeMax() const {
	if (!dynamic_cast<const TWeapon*>(this) || shopItem) return chargeMax;
	if (!Game || !GameScreen || Game->CurrentTScreen != GameScreen) return chargeMax;
	const std::shared_ptr<TCombatStats> parent = GetParentCombatStats();
	if (!parent) return chargeMax;
	// A charge buff lowers and a charge debuff raises the charges a weapon needs.
	const float fraction = static_cast<float>(parent->GetChargeBuff(nullptr)) / 100.0f;
	return chargeMax - TCombatStats::GetRoundedBuff(chargeMax, fraction);
}

float TCollectibleCard::GetChargeRatio() const {
	const int most = GetChargeMax();
	// A maximum of zero or less gives 0 instead of a division by zero, although IsCharged counts
	// such a card as charged once its counter is 0.
	return most <= 0 ? 0.0f : static_cast<float>(chargeCurrent) / static_cast<float>(most);
}

int TCollectibleCard::IncreaseCharge(int amount, int showEffect) {
	auto* weapon = dynamic_cast<TWeapon*>(this);
	// A disarmed weapon leaves before chargeLast is written, so the saved step stays as it was.
	if (weapon && weapon->temporaryDisarm > 0) return 0;
	const int most = GetChargeMax();
	// Read before the addition, so that the effect and the tips can come only on crossing into
	// full: at a maximum of 3, going from 2 to 3 qualifies, a further increase does not.
	const bool wasFull = chargeCurrent >= most;
	chargeLast = chargeCurrent;
	chargeCurrent += amount;
	if (chargeCurrent >= most) {
		chargeCurrent = most;
		SetAllImages();
		if (!wasFull) {
			if (showEffect) ShowFullyChargedEffect();
			const bool playersTurn = !GameScreen || GameScreen->IsPlayersTurn();
			if (playersTurn && Player && Player->Level == 1 && SaveData && SaveData->hand == 2 && Tutorial) {
				auto self = std::static_pointer_cast<TCollectibleCard>(shared_from_this());
				if (ID == ID_MELEE1) Tutorial->ShowAttackTip(self);
				if (ID == ID_PHYSICAL1) Tutorial->ShowDefenseTip(self);
			}
		}
	}
	if (weapon) weapon->lasttemporaryPoison = weapon->temporaryPoison;
	return 0;
}

int TCollectibleCard::UndoCharge() {
	chargeCurrent = chargeLast;
	if (auto* weapon = dynamic_cast<TWeapon*>(this)) weapon->temporaryPoison = weapon->lasttemporaryPoison;
	return 0;
}

int TCollectibleCard::ClearCharge() {
	// Zeroing chargeLast as well keeps a later UndoCharge from bringing the old charge back.
	chargeCurrent = chargeLast = 0;
	SetAllImages();
	return 0;
}

int TCollectibleCard::FullyCharge() {
	chargeCurrent = chargeLast = GetChargeMax();
	return 0;
}

int TCollectibleCard::ClampChargeToMax() {
	const int most = GetChargeMax();
	if (chargeCurrent >= most) chargeCurrent = most;
	return 0;
}

int TCollectibleCard::SetChargeRatio(float ratio) {
	chargeCurrent = RoundToInt(static_cast<float>(GetChargeMax()) * ratio);
	return 0;
}

namespace {

int IsConsumableWeapon(const TCollectibleCard& card) {
	const auto* weapon = dynamic_cast<const TWeapon*>(&card);
	return weapon && weapon->consumable ? 1 : 0;
}

} // namespace

int TCollectibleCard::IsCharged() const {
	return IsConsumableWeapon(*this) || chargeCurrent >= GetChargeMax() ? 1 : 0;
}

int TCollectibleCard::IsAlmostCharged() const {
	// With a maximum of 5 the threshold is 3.75, so 4 charges pass and 3 do not.
	return IsConsumableWeapon(*this) || chargeCurrent >= 0.75 * GetChargeMax() ? 1 : 0;
}

int TCollectibleCard::IsChargedNextTurn() const {
	return !IsConsumableWeapon(*this) && GetChargeMax() == chargeCurrent + 1 ? 1 : 0;
}

int TCollectibleCard::IsPartlyCharged() const {
	return !IsConsumableWeapon(*this) && chargeCurrent > 0 && chargeCurrent < GetChargeMax() ? 1 : 0;
}

int TCollectibleCard::ShowFullyChargedEffect() {
	const int cx = static_cast<int>(x + w2);
	const int cy = static_cast<int>(y + h2);
	if (const auto* weapon = dynamic_cast<const TWeapon*>(this)) {
		if (SoundTriggers) SoundTriggers->TriggerWeaponCharged = 1;
		CreateColourRingBurst(cx, cy, weapon->suit);
	} else if (dynamic_cast<const TAbility*>(this)) {
		if (SoundTriggers) SoundTriggers->TriggerHUDCharged = 1;
		CreateFullyChargedEffect(cx, cy - 35);
	}
	return 0;
}
