// Potions, defence spells and the table's shield and skull cards, and the enemy's picks among its consumables.

#include "duel/CombatStats.h"

#include "devtools/TestRun.h"
#include "duel/AI.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "effects/CombatTexts.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "toolkit/Color.h"

#include <algorithm>
#include <vector>

// Spends the side's consumables and helps the enemy choose among its own. ApplyPotion and
// ApplyDefenseSpell read the card in currentWeapon and turn its power and properties into this
// side's health, shields, percents and turn counters, so the card has to be set before either is
// called. ApplySkullDamage works the other way and strikes the opponent. The index methods change
// nothing: they return a slot of consumable, or -1 when they come up with none, and the caller has
// to test for that before using it as an index.
int TCombatStats::ApplyPotion() {
	if (!currentWeapon || !currentWeapon->IsPotion()) return 0;
	if (currentWeapon->GetPotionPower() > 0) BoostHealth(currentWeapon->GetPotionPower(), 0);
	for (const TPropertyPtr& property : *currentWeapon->properties) {
		switch (property->id) {
		case TProperty::ID_CURE_BLEEDING:
			bleeding = bleedingDamage = 0;
			break;
		case TProperty::ID_CURE_POISON:
			poisoned = poisonedDamage = 0;
			break;
		// Each debuff goes through its own Clear method instead of being zeroed here.
		// ClearChargeDebuff in particular carries the weapons' charge ratios over to the plain
		// maximum, which zeroing the two fields would not do.
		case TProperty::ID_CURE_DEBUFF:
			if (chargeDebuff > 0) ClearChargeDebuff();
			if (attackDebuff > 0) ClearAttackDebuff();
			if (defenseDebuff > 0) ClearDefenseDebuff();
			break;
		case TProperty::ID_COMBO_BUFF: {
			// The combo minimum lives in the hero or the enemy, not in this class, so the owner is
			// looked up first. If it isn't there the pointer stays null and only the flags below
			// are set.
			int* comboMin = nullptr;
			if (parentIsPlayer && Player)
				comboMin = &Player->ComboMin;
			else if (!parentIsPlayer && GameScreen && GameScreen->enemy)
				comboMin = &GameScreen->enemy->comboMin;
			if (comboMin) {
				// A combo debuff in force is first taken back out of the minimum, then the buff's
				// own step is subtracted. Clearing the flag keeps the debuff from being taken out
				// a second time.
				if (comboDebuff == 1) {
					*comboMin -= TProperty::COMBO_DEBUFF_VALUE;
					comboDebuff = 0;
				}
				*comboMin -= TProperty::COMBO_BUFF_VALUE;
			}
			comboBuff = 1;
			usedClarity = 1;
			break;
		}
		case TProperty::ID_CHARGE_BUFF:
			ApplyChargeBuff(property->value, currentWeapon->GetTurns() + 1);
			break;
		case TProperty::ID_DAMAGE_BUFF:
			damageBuff = 4;
			// The stronger percent wins and the two never add up: a potion of 25 drunk over a
			// running 40 leaves 40, while the turns above start afresh.
			damageBuffPercent = std::max(damageBuffPercent, property->value);
			break;
		case TProperty::ID_DEFENSE_BUFF:
			defenseBuff = currentWeapon->GetTurns() + 1;
			defenseBuffPercent = std::max(defenseBuffPercent, property->value);
			break;
		case TProperty::ID_HASTE:
			hasted = TProperty::HASTED_TURNS;
			break;
		case TProperty::ID_RECHARGE:
			if (GameScreen) GameScreen->RechargeAbilities();
			break;
		default:
			break;
		}
	}
	return 0;
}

// A spell that is neither purely physical nor purely magical gives its full amount to both
// shields: 30 becomes 30 and 30, not 15 each.
int TCombatStats::ApplyDefenseSpell() {
	if (!currentWeapon) return 0;
	const int amount = currentWeapon->GetDamage(0, 0);
	if (currentWeapon->damageType == TWeapon::DAMAGE_PHYSICAL)
		ApplyShieldBoost(amount, 0);
	else if (currentWeapon->damageType == TWeapon::DAMAGE_MAGICAL)
		ApplyShieldBoost(0, amount);
	else
		ApplyShieldBoost(amount, amount);
	// These effects are set to 1, not counted up, so casting the same spell again while one is
	// running does not lengthen it.
	for (const TPropertyPtr& property : *currentWeapon->properties) {
		if (property->id == TProperty::ID_DODGE) dodgeBuff = 1;
		if (property->id == TProperty::ID_CONVERT_DAMAGE_TO_PHYSICAL_DEFENSE) convertDamageToPhysicalDefenseBuff = 1;
		if (property->id == TProperty::ID_CONVERT_DAMAGE_TO_MAGIC_DEFENSE) convertDamageToMagicDefenseBuff = 1;
		if (property->id == TProperty::ID_BOOST_SHIELD_CARDS && Level && Level->cardList)
			Level->cardList->BoostShieldCards();
	}
	return 0;
}

// The amounts add to what earlier boosts left, so 20 over a standing 15 makes 35. A zero amount
// changes nothing and shows no text, which lets callers pass 0 for the shield they don't mean.
int TCombatStats::ApplyShieldBoost(int physical, int magic) {
	tempDefenseBuff += physical;
	tempMagicDefenseBuff += magic;
	if (physical > 0)
		CreateShieldTextParticle(static_cast<int>(x + 50 + xOff), static_cast<int>(y + 561),
		                         "+" + std::to_string(physical), TColor::Create(240, 200, 60));
	if (magic > 0)
		CreateShieldTextParticle(static_cast<int>(x + 118 + xOff), static_cast<int>(y + 561), "+" + std::to_string(magic),
		                         TColor::Create(0, 223, 255));
	return 0;
}

// The amount goes to the opponent's ApplyDamage as it stands, without the shield and resistance
// arithmetic that CalcDamage runs for a weapon.
int TCombatStats::ApplySkullDamage(int amount) {
	const std::shared_ptr<TCombatStats> opponent = GetOpponent();
	if (!opponent) return 0;
	opponent->ApplyDamage(amount);
	opponent->PlayHurtSound();
	opponent->SetHurtMode(Game ? static_cast<int>(Game->CalcAnimLength(SKULL_HURT_ANIM_DURATION)) : 0);
	CreateDamageNumberParticle(static_cast<int>(GetPointOfImpactX()), static_cast<int>(GetPointOfImpactY()), amount, 1.0f,
	                           0, 0);
	if (Game) Game->SetScreenShake(10, -0.2f, 0);
	// Asked only after the damage has landed, since this blow may be the one that ends the duel.
	if (GameScreen && GameScreen->CharacterIsDead()) {
		// The test runs' computer player stops with the duel.
		if (TestRun && TestRun->testRunTotal > 0 && Player && Player->ai) Player->ai->turnEnded = 1;
		GameScreen->DuelModeShowDeathSkullParticle();
		GameScreen->duelModePlayerTurnsTaken++;
	}
	return 0;
}

// Draws slots at random and throws back empty or unwanted ones, giving up after 50 draws. With
// four slots and one fitting card, a miss has a chance of 0.75 to the power 50, so -1 nearly
// always means that nothing fits.
int TCombatStats::GetRandomConsumableIndex(int noCure, int noHealing, int noAttackBuff, int noBomb) const {
	// The limit is held to the array's size so that the drawn slot stays inside it, and a limit
	// below 1 leaves before RandomInt is given an empty range.
	const int slots = std::min(consumablesLimit, MAX_CONSUMABLES);
	if (slots < 1) return -1;
	for (int draw = 0; draw < 50; ++draw) {
		const int slot = RandomInt(0, slots - 1);
		const std::shared_ptr<TWeapon>& card = consumable[slot];
		if (!card) continue;
		// For a bomb noBomb alone decides; the three potion filters below are not asked.
		if (card->IsBomb()) {
			if (noBomb) continue;
			return slot;
		}
		if ((card->IsCure() && noCure) || (card->IsHealingPotion() && noHealing) ||
		    (card->IsAttackBuff() && noAttackBuff))
			continue;
		return slot;
	}
	return -1;
}

// Potion slots are gathered first, so no draw is wasted on bombs or empty slots; the loop then
// only has to hit the right kind. With both attackBuff and generalBuff at 0 nothing matches and
// the answer is -1.
int TCombatStats::GetBuffPotionIndex(int attackBuff, int generalBuff, int withClarity) const {
	std::vector<int> potions;
	for (int slot = 0; slot < std::min(consumablesLimit, MAX_CONSUMABLES); ++slot)
		if (consumable[slot] && consumable[slot]->IsPotion()) potions.push_back(slot);
	// With no potion worn there is nothing to draw from.
	if (potions.empty()) return -1;
	for (int draw = 0; draw < 50; ++draw) {
		const int slot = potions[RandomInt(0, static_cast<int>(potions.size()) - 1)];
		const TWeapon& card = *consumable[slot];
		if ((attackBuff && card.IsAttackBuff()) || (generalBuff && card.IsGeneralBuff(withClarity))) return slot;
	}
	return -1;
}

// The answer is the lowest slot holding a healing potion, so the same set of consumables gives the
// same slot each time.
int TCombatStats::GetRandomHealthPotionIndex() const {
	for (int slot = 0; slot < std::min(consumablesLimit, MAX_CONSUMABLES); ++slot)
		if (consumable[slot] && consumable[slot]->IsHealingPotion()) return slot;
	return -1;
}

int TCombatStats::GetClarityPotionIndex() const {
	return GetConsumableIndex(TWeapon::ID_CLARITY);
}
