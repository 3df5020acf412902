// The arithmetic of one attack: the attacker's damage and deflection, the defender's shields and resistances,
// the landing of the blow and the effects its weapon's properties leave behind.

#include "duel/CombatStats.h"

#include "devtools/TestRun.h"
#include "duel/Weapon.h"
#include "effects/CombatTexts.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"

#include <algorithm>

namespace {

// A chance of c percent: one roll from 1 to 100 that succeeds at c or below.
int ChanceSucceeds(int c) {
	return RandomInt(1, 100) <= c ? 1 : 0;
}

// Without a player the combo counts as 0, so properties that ask for a combo do not take effect.
int HeroCombo() {
	return Player ? Player->Combo : 0;
}

// A resistance rolls only when it is above 0.
int Resists(int resistance) {
	return resistance > 0 && ChanceSucceeds(resistance) ? 1 : 0;
}

} // namespace

int TCombatStats::GetWeaponDamage() const {
	return currentWeapon ? currentWeapon->GetDamage(0, 0) : 0;
}

// The result is a net percent, and it is 0 whenever the duel table is not the current screen. A
// damage buff of 50 against an attack debuff of 20 gives an attacking weapon 30; a potion gets
// only the debuff's share.
int TCombatStats::GetDamageBuff(const std::shared_ptr<const TWeapon>& weapon) const {
	if (!Game || !GameScreen || Game->CurrentTScreen != GameScreen) return 0;
	int buff = attackDebuff > 0 ? -attackDebuffPercent : 0;
	if (!weapon || (damageBuff > 0 && !weapon->potion && weapon->IsWeapon())) buff += damageBuffPercent;
	return buff;
}

// A percent counts only while its turn counter is above 0. With both running they are netted: a
// buff of 30 and a debuff of 10 give 20.
int TCombatStats::GetDefenseBuff() const {
	return (defenseDebuff > 0 ? -defenseDebuffPercent : 0) + (defenseBuff > 0 ? defenseBuffPercent : 0);
}

int TCombatStats::GetAttackBonus() const {
	if (!Player) return 0;
	const int above = Player->Combo - Player->GetComboMin();
	if (above < 0) return 0;
	// Reaching the minimum exactly already gives 20. The first three steps above it add 10 each
	// and later ones 5: one above gives 30, three above 50, four above 55.
	int bonus = 20 + 5 * above + 5 * std::min(above, 3);
	if (parentIsPlayer && SaveData) bonus += 10 * SaveData->SkillIsActive(6) + 20 * SaveData->SkillIsActive(7);
	return bonus;
}

int TCombatStats::GetAttackBonusDamagePropertyTotal(const std::shared_ptr<TWeapon>&) const {
	return 0;
}

// Runs on the attacking side and leaves its results in initialDamage, finalDamage and the hit
// flags. The defender's ApplyAttack reads them from here, so this has to run before it.
int TCombatStats::CalcDamage() {
	ClearTempDamageVariables();
	CheckForDeflection();
	const std::shared_ptr<TCombatStats> defender = GetOpponent();
	if (weaponDeflected || !currentWeapon || !defender) {
		initialDamage = finalDamage = 0;
		return 0;
	}
	initialDamage = GetWeaponDamage();
	// The defender works out the damage because the shields and resistances are its own. While
	// doing so it writes weaponPierced and pierceResisted back into this side.
	finalDamage = defender->GetDamageTaken(initialDamage, currentWeapon);
	// A bomb whose card does no damage still has to deliver its effects. This flag lets
	// ApplyAttack go on although finalDamage is 0.
	zeroDamageBombHit = currentWeapon->IsBomb() && currentWeapon->damage == 0 ? 1 : 0;
	if ((currentWeapon->IsFireBomb() || currentWeapon->ID == TWeapon::ID_THROWING_KNIFE) && finalDamage == 0)
		weaponDeflected = 1;
	return 0;
}

int TCombatStats::CheckForDeflection() {
	const std::shared_ptr<TCombatStats> defender = GetOpponent();
	if (!currentWeapon || !currentWeapon->IsBomb() || !defender) return 0;
	// Dodging works against bombs only, and a chance of 100 succeeds on any roll from 1 to 100, so
	// a running dodge is certain.
	if (defender->dodgeBuff > 0 && ChanceSucceeds(100)) weaponDeflected = 1;
	return 0;
}

// Resistance comes off first as a percent, then the shield as a flat amount. A physical hit of 100
// against 30 percent and a shield of 20 goes to 70, then 50; the other order would give 56. The
// second part is used only for attacks that are both physical and magical.
int TCombatStats::GetDamageTaken(int damage, const std::shared_ptr<TWeapon>& weapon) {
	int first = damage;
	int second = 0;
	const int type = weapon ? weapon->damageType : TWeapon::DAMAGE_PHYSICAL;
	int shield = GetPhysicalDefense();
	if (weapon && weapon->suit == TWeapon::SUIT_MAGIC_ATTACK) {
		if (type == TWeapon::DAMAGE_MAGICAL) shield = GetMagicDefense();
		// A magic attack of both kinds lands its full damage twice, so 30 enters as 30 physical
		// and 30 magical, each then reduced on its own.
		if (type == TWeapon::DAMAGE_BOTH) second = damage;
	}

	const std::shared_ptr<TCombatStats> attacker = GetOpponent();
	const int pierce = attacker ? attacker->GetPierceTotal(weapon) : 0;
	// The resist roll is made only after the pierce roll has succeeded. Both outcomes are kept on
	// the attacker, because ApplyWeaponPropertiesPostAttack later picks its text from them without
	// rolling again.
	if (pierce > 0 && ChanceSucceeds(pierce)) {
		if (Resists(GetOutfitPropertyValue(TProperty::ID_RESIST_PIERCE))) attacker->pierceResisted = 1;
		if (!attacker->pierceResisted) {
			shield = 0;
			attacker->weaponPierced = 1;
		}
	}
	if (weapon && weapon->unblockableDamage) shield = 0;

	// At most one element is picked by the chain below, and its percent is added to the general
	// one before either is applied: 20 for fire and 10 for physical take 30 off 100, leaving 70,
	// not 72.
	float resistance = 0;
	if (weapon) {
		const int sub = weapon->damageSubType;
		if (weapon->IsFireBomb() || sub == TWeapon::SUB_DAMAGE_FIRE)
			resistance += static_cast<float>(GetFireDefenseTotal()) / 100.0f;
		else if (sub == TWeapon::SUB_DAMAGE_ICE)
			resistance += static_cast<float>(GetIceDefenseTotal()) / 100.0f;
		else if (sub == TWeapon::SUB_DAMAGE_LIGHTNING)
			resistance += static_cast<float>(GetLightningDefenseTotal()) / 100.0f;
		else if (sub == TWeapon::SUB_DAMAGE_DARK)
			resistance += static_cast<float>(GetDarkDefenseTotal()) / 100.0f;
		else if (weapon->ID == TWeapon::ID_VAMPIRIC1)
			resistance += static_cast<float>(GetBleedDefenseTotal()) / 100.0f;
		else if (weapon->ID == TWeapon::ID_EARTH2)
			resistance += static_cast<float>(GetPoisonDefenseTotal()) / 100.0f;
	}
	if (type == TWeapon::DAMAGE_MAGICAL) {
		resistance += static_cast<float>(GetMagicDefenseTotal()) / 100.0f;
	} else {
		resistance += static_cast<float>(GetPhysicalDefenseTotal()) / 100.0f;
		if (type == TWeapon::DAMAGE_BOTH) {
			const float magic = static_cast<float>(GetMagicDefenseTotal()) / 100.0f;
			// The magical part meets only the magic resistance and the magic shield; the element's
			// percent is not applied to it.
			if (magic != 0) second = GetRoundedBuff(second, 1.0f - magic);
			second = std::max(0, second - GetMagicDefense());
		}
	}
	if (resistance != 0) first = GetRoundedBuff(damage, 1.0f - resistance);
	// Held at 0, so a shield larger than the hit, or resistances that pass 100 percent together,
	// cannot turn damage into healing or eat into the second part.
	first = std::max(0, first - shield);
	return first + second;
}

// Runs on the defending side, after the attacker's CalcDamage.
int TCombatStats::ApplyAttack() {
	const std::shared_ptr<TCombatStats> attacker = GetOpponent();
	if (!attacker) return 0;
	lastDamage = attacker->finalDamage;
	// What was blocked is measured and converted before the early return below, so an attack that
	// is stopped completely still feeds the conversion buffs. The shield gained this way comes too
	// late to lessen this attack, whose finalDamage is already fixed.
	CalcLastBlocked(*attacker);
	ConvertBlocked();
	if (attacker->finalDamage <= 0 && !attacker->zeroDamageBombHit) return 0;
	if (GameScreen) GameScreen->duelModeHurtSound = soundHurt;
	ApplyDamage(attacker->finalDamage);
	return ApplyWeaponPropertiesPostAttack(*attacker);
}

int TCombatStats::CalcLastBlocked(const TCombatStats& attacker) {
	const int both = attacker.currentWeapon && attacker.currentWeapon->damageType == TWeapon::DAMAGE_BOTH;
	// A card of both kinds counts its damage twice: with 30 on the card and 25 landed, 60 less 25
	// makes 35 blocked.
	lastBlocked = attacker.initialDamage * (both ? 2 : 1) - attacker.finalDamage;
	return 0;
}

int TCombatStats::ConvertBlocked() {
	if (convertDamageToPhysicalDefenseBuff > 0) ApplyShieldBoost(lastBlocked, 0);
	// Starts only when no damage buff is running, so a stronger or longer one is not overwritten
	// by this single turn at 50 percent.
	if (convertDamageToMagicDefenseBuff > 0 && lastBlocked > 0 && damageBuff == 0) {
		damageBuff = 1;
		damageBuffPercent = 50;
	}
	return 0;
}

int TCombatStats::ConvertDamage(int n) {
	return ApplyShieldBoost(convertDamageToPhysicalDefenseBuff > 0 ? n : 0, convertDamageToMagicDefenseBuff > 0 ? n : 0);
}

int TCombatStats::GetBleedDamageFromPercent(float percent) const {
	// The result is a third of the given percent of full health: 10 percent of 300 is 30, so the
	// damage is 10.
	return RoundToInt(percent / 100.0f * static_cast<float>(maxHealth) / 3.0f);
}

int TCombatStats::GetPoisonDamageFromPercent(float percent) const {
	return GetBleedDamageFromPercent(percent);
}

int TCombatStats::GetBleedDamageWrapper(const TProperty& property) const {
	const int resist = GetOutfitPropertyValue(TProperty::ID_RESIST_BLEED);
	float percent = static_cast<float>(property.damage);
	// Resistance shrinks the percent before rounding. A property of 10 on 300 health gives 10
	// damage, with a resistance of 50 it gives 5, and at 100 it gives 0, which the caller shows as
	// resisted.
	if (resist >= 1) percent = static_cast<float>(property.damage) * (1.0f - static_cast<float>(resist) / 100.0f);
	return GetBleedDamageFromPercent(percent);
}

// Runs on the side that was hit: the status fields set below are its own, while the card and its
// chances come from the attacker.
int TCombatStats::ApplyWeaponPropertiesPostAttack(TCombatStats& attacker) {
	const std::shared_ptr<TWeapon> weapon = attacker.currentWeapon;
	if (!weapon) return 0;
	const float textX = attacker.useCentreX ? x + xOff + 200 : attacker.GetPointOfImpactX();
	float textY = attacker.GetPointOfImpactY() - (weapon->ID == TWeapon::ID_THROWING_KNIFE ? 120.0f : 60.0f);
	const auto show = [&](const std::string& key, int r, int g, int b) {
		CreateCombatTextParticle(static_cast<int>(textX), static_cast<int>(textY), GameText ? GameText->FindString(key) : key,
		                         TColor::Create(r, g, b), 0, 0);
		// Each text moves the next one up by 60, so several effects of one blow stack instead of
		// covering each other.
		textY -= 60;
	};

	// One successful roll here cancels all the properties of this bomb together, where other cards
	// are resisted property by property.
	if (weapon->ID == TWeapon::ID_BOMB_WEAKEN && Resists(GetResistFungalSporesTotal())) {
		show("resist", 236, 183, 111);
	} else {
		for (const TPropertyPtr& property : *weapon->properties) {
			// The hero's combo is the measure whichever side attacks.
			if (property->comboRequired > HeroCombo()) continue;
			switch (property->id) {
			case TProperty::ID_STUN:
				if (!ChanceSucceeds(attacker.GetStunTotal(weapon))) break;
				// A side that is already stunned resists with certainty, so a stun cannot be
				// renewed while it lasts.
				if (Resists(stunned > 0 ? 100 : GetResistStunTotal())) {
					show("resist", 250, 250, 250);
				} else {
					stunned = 2;
					hasted = 0;
					show("stun", 250, 250, 250);
					if (GameScreen) GameScreen->duelModeEnemyUsedStun++;
				}
				break;
			case TProperty::ID_PIERCE:
				// Only the text is chosen here; the piercing itself happened in GetDamageTaken.
				// Without a physical shield there was nothing to pierce and nothing is shown.
				if (GetPhysicalDefense() <= 0) break;
				if (attacker.pierceResisted)
					show("resist", 150, 150, 150);
				else if (attacker.weaponPierced)
					show("pierce", 150, 150, 150);
				break;
			case TProperty::ID_BLEED: {
				if (!ChanceSucceeds(attacker.GetBleedTotal(weapon))) break;
				const int amount = GetBleedDamageWrapper(*property);
				if (amount == 0) {
					show("resist", 180, 0, 0);
				} else {
					bleeding = TProperty::STATUS_EFFECT_TURNS;
					// A new bleed restarts the turns but keeps the higher damage: 6 over a running
					// 9 stays at 9.
					bleedingDamage = std::max(bleedingDamage, amount);
					show("bleed", 180, 0, 0);
				}
				break;
			}
			case TProperty::ID_POISON: {
				if (!ChanceSucceeds(attacker.GetPoisonTotal(weapon))) break;
				const int resist = GetOutfitPropertyValue(TProperty::ID_RESIST_POISON);
				int amount = 0;
				bool resisted = false;
				if (resist >= 1) {
					amount = GetPoisonDamageFromPercent(static_cast<float>(property->damage) *
					                                    (1.0f - static_cast<float>(resist) / 100.0f));
					// Poison counts as resisted only when a resistance brought it down to 0.
					resisted = amount == 0;
				} else {
					amount = GetPoisonDamageFromPercent(static_cast<float>(property->damage));
				}
				if (resisted) {
					show("resist", 0, 150, 0);
				} else {
					poisoned = TProperty::STATUS_EFFECT_TURNS;
					poisonedDamage = std::max(poisonedDamage, amount);
					show("poison", 0, 150, 0);
					if (TestRun && TestRun->testRunDuel > 0 && attacker.parentIsPlayer) TestRun->DuelTotalPlayerPoisonStrikes++;
				}
				break;
			}
			case TProperty::ID_CURE_ENEMY_POISON:
				poisoned = poisonedDamage = 0;
				break;
			case TProperty::ID_ENEMY_DEFENSE_DEBUFF:
				defenseDebuff = TProperty::STATUS_EFFECT_TURNS;
				defenseDebuffPercent = std::max(defenseDebuffPercent, attacker.GetEnemyDefenseDebuffTotal(weapon));
				show("debuff", 0, 186, 255);
				break;
			case TProperty::ID_ENEMY_ATTACK_DEBUFF:
				attackDebuff = TProperty::STATUS_EFFECT_TURNS;
				attackDebuffPercent = std::max(attackDebuffPercent, property->value);
				show("debuff", 200, 167, 50);
				break;
			case TProperty::ID_ENEMY_CHARGE_DEBUFF:
				if (Resists(GetResistSlowTotal())) {
					show("resist", 150, 255, 255);
				} else {
					// Goes through ApplyChargeDebuff, not straight to the fields, so that the
					// weapons keep their charge ratios under the new maximum.
					ApplyChargeDebuff(property->value, TProperty::STATUS_EFFECT_TURNS);
					show("slow", 150, 255, 255);
				}
				break;
			case TProperty::ID_BOOST_SKULL_CARDS:
				if (Level && Level->cardList) Level->cardList->BoostSkullCards();
				break;
			case TProperty::ID_LEACH_HEALTH:
				attacker.BoostHealth(0, 1);
				CreateHealTextParticle(static_cast<int>(attacker.x + attacker.xOff + 200),
				                       static_cast<int>(attacker.y + attacker.yOff + 304), "1");
				break;
			default:
				break;
			}
		}
	}

	if (IsOverKill()) {
		const int overkill = GetOverkill();
		CreateCombatTextParticle(static_cast<int>(textX), static_cast<int>(textY),
		                         (GameText ? GameText->FindString("overkill particle") : "") + " +" +
		                             std::to_string(overkill),
		                         TColor::Create(250, 150, 0), 1, 0);
		// The records count only blows by the hero, that is, when the side hit here is the enemy.
		if (!parentIsPlayer && SaveData) {
			SaveData->UpdateRecordOverkill(overkill);
			SaveData->chapterMaxOverkill = std::max(SaveData->chapterMaxOverkill, overkill);
		}
	}
	return 0;
}
