// The planner: at the end of each turn the AI chooses what its next turn will do (a consumable, a weapon, or only
// the draw), trading good sense (intelligence) against daring (aggression).

#include "duel/AI.h"

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "table/GameScreen.h"
#include "table/Player.h"

#include <vector>

namespace {

// DAMAGE_BOTH on either side counts as a match, so a physical shield covers an attack of both
// kinds but not a purely magical one.
int Covers(int shieldType, int attackType) {
	return shieldType == TWeapon::DAMAGE_BOTH || attackType == TWeapon::DAMAGE_BOTH || shieldType == attackType;
}

// A weapon of DAMAGE_BOTH counts for either type, and null entries are skipped.
int HasAnyOfType(const std::list<std::shared_ptr<TWeapon>>& weapons, int type) {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon && (weapon->damageType == type || weapon->damageType == TWeapon::DAMAGE_BOTH)) return 1;
	return 0;
}

} // namespace

// On 1 the shield is the plan, and a consumable chosen earlier has been dropped; on 0 the plan is
// untouched. A stunned opponent is no reason to raise a shield, and the comparison with
// combatStats keeps a side from reading its own weapons as the threat.
int TAI::PlanShield(const std::shared_ptr<TWeapon>& shield) {
	const std::shared_ptr<TCombatStats> opponent = GameScreen ? GameScreen->GetNonCurrentCombatStats() : nullptr;
	if (!shield || !opponent || opponent == combatStats || opponent->stunned > 0) return 0;
	const int type = shield->damageType;
	int raise = 0;
	if (EnemySide()) {
		const int physical = type == TWeapon::DAMAGE_PHYSICAL || type == TWeapon::DAMAGE_BOTH;
		const int magical = type == TWeapon::DAMAGE_MAGICAL || type == TWeapon::DAMAGE_BOTH;
		if (physical && !opponent->GetPartlyChargedWeaponList(1, 0).empty()) {
			raise = 1;
		} else if (magical && !opponent->GetPartlyChargedWeaponList(0, 1).empty()) {
			raise = 1;
		} else {
			// Reached when no weapon of a matching kind is partly charged. Two full weapons are
			// then a threat only if the shield meets one of them: a physical shield is not raised
			// against two magical weapons.
			const std::list<std::shared_ptr<TWeapon>> charged = opponent->GetChargedWeaponList(1, 1);
			if (charged.size() >= 2) {
				Say("PLAYER HAS TWO WEAPONS CHARGED");
				raise = type == TWeapon::DAMAGE_BOTH || (physical && HasAnyOfType(charged, TWeapon::DAMAGE_PHYSICAL)) ||
				        (magical && HasAnyOfType(charged, TWeapon::DAMAGE_MAGICAL));
			}
		}
		// This can add a reason to raise the shield but never removes one found above.
		if (shield->ID == TWeapon::ID_PHYSICAL3 && opponent->CountCurrentBombs() > 0 && Draw(1, 100) <= 50) {
			Say("ENEMY SWITCHED TO DODGE AGAINST BOMB");
			raise = 1;
		}
		if (!raise) return 0;
		// The enemy defends only if it is clever enough to see the need and then fails the
		// aggression test, so a daring enemy often attacks instead.
		if (intelligence >= HIGH_INTELLIGENCE || PassedIntelligenceTest()) {
			if (PassedAggressionTest()) return 0;
			Say("ENEMY SWITCHED TO DEFEND AGAINST PLAYER ATTACK");
		} else {
			Say("FAILED INTELLIGENCE TEST - NOT USING BEST SHIELD");
			return 0;
		}
	} else {
		// The hero's side (test runs) reads the enemy's shown plan.
		const std::shared_ptr<TEnemy> enemy = GameScreen ? GameScreen->enemy : nullptr;
		const TAI* other = enemy ? enemy->ai.get() : nullptr;
		if (other && other->nextSpellIndex >= 0) {
			const std::shared_ptr<TWeapon> planned = opponent->GetWeaponByIndex(other->nextSpellIndex);
			// A planned shield is no attack, so it gives no reason to defend.
			if (planned && planned->suit != TWeapon::SUIT_MAGIC_DEFENSE && Covers(type, planned->damageType)) raise = 1;
		}
		if (other && other->nextConsumableIndex >= 0 && other->nextConsumableIndex < TCombatStats::MAX_CONSUMABLES) {
			const std::shared_ptr<TWeapon> planned = opponent->consumable[static_cast<size_t>(other->nextConsumableIndex)];
			// A shield with ID_PHYSICAL3 answers any planned consumable, whatever its damage type.
			if (planned && (shield->ID == TWeapon::ID_PHYSICAL3 || Covers(type, planned->damageType))) raise = 1;
		}
		if (!raise) return 0;
		Say("PLAYER SWITCHED TO DEFEND AGAINST ENEMY ATTACK");
	}
	nextSpellIndex = combatStats->GetWeaponIndex(shield);
	nextConsumableIndex = -1;
	return 1;
}

// The hero's side (test runs) does not strike into a raised shield: against one kind of shield it takes a weapon
// of the other kind, and against both, or with no such weapon, it holds its blow. Null when it holds.
std::shared_ptr<TWeapon> TAI::AimPastShields(const std::shared_ptr<TWeapon>& best) const {
	const std::shared_ptr<TCombatStats> opponent = GameScreen ? GameScreen->GetNonCurrentCombatStats() : nullptr;
	if (!opponent || !combatStats) return best;
	const int physicalUp = opponent->GetPhysicalDefense() > 0, magicUp = opponent->GetMagicDefense() > 0;
	std::shared_ptr<TWeapon> chosen = best;
	if (physicalUp && magicUp) {
		// Both callers' branches below read best without a check, so it must not be null. A best
		// weapon of DAMAGE_BOTH enters neither branch and is kept against a single kind of shield.
		chosen = nullptr;
	} else if (physicalUp && best->damageType == TWeapon::DAMAGE_PHYSICAL) {
		chosen = combatStats->GetChargedWeaponBySuit(TWeapon::SUIT_MAGIC_ATTACK);
		// A weapon of the magic suit may still deal physical damage, which would meet the same
		// shield, so it is refused.
		if (chosen && chosen->damageType == TWeapon::DAMAGE_PHYSICAL) chosen = nullptr;
	} else if (magicUp && best->damageType == TWeapon::DAMAGE_MAGICAL) {
		chosen = combatStats->GetChargedWeaponBySuit(TWeapon::SUIT_MELEE);
	}
	if (!chosen)
		Say("PLAYER ABORTED ATTACK");
	else if (chosen != best)
		Say("PLAYER SWITCHED WEAPON");
	return chosen;
}

// The stages run in falling priority and share decided: a stage that settles on something closes
// those after it, except that a shield may still replace a consumable. High intelligence skips its
// test through short-circuiting and so takes no random number; reordering the tests or conditions
// changes the outcome of a scripted stream.
int TAI::PlanNextTurn() {
	if (!combatStats) return 0;
	TCombatStats& side = *combatStats;
	const int enemySide = EnemySide();
	Say("//////////////////////////");
	Say(enemySide ? "*ENEMY* PLAN NEXT TURN" : "*PLAYER* PLAN NEXT TURN");
	int decided = 0;
	nextConsumableIndex = -1;
	nextSpellIndex = -1;
	const int consumables = side.CountCurrentConsumables();
	Say("CONSUMABLE COUNT=" + std::to_string(consumables));
	// A negative index means that nothing was found and leaves the plan open, so results of the
	// searches can be passed in unchecked.
	const auto plan = [&](int index) {
		if (index < 0) return 0;
		nextConsumableIndex = index;
		return decided = 1;
	};
	if (consumables > 0) {
		// Clarity first: it is only ever drunk once a duel.
		if (!side.usedClarity) plan(side.GetClarityPotionIndex());

		if (!decided) {
			int wantHealing = 0;
			// With a maxHealth of 100, a health of 20 wants healing, 50 leaves it to a draw and 70
			// does not. Wanting it is not enough: a passed aggression test leaves the potion
			// unused and the later stages open.
			if (side.health < side.maxHealth * 0.33) {
				Say("HEALTH < 33%");
				wantHealing = 1;
			} else if (side.health < side.maxHealth * 0.66) {
				Say("HEALTH < 66%");
				// The draw runs from 0 to 100, so a charged weapon lowers the odds of healing from
				// 50 in 101 to 25 in 101.
				const int limit = side.WeaponIsCharged(enemySide, 0, 0) ? 25 : 50;
				wantHealing = Draw(0, 100) < limit;
			}
			if (wantHealing) {
				const int potion = side.GetRandomHealthPotionIndex();
				if (potion < 0) {
					Say("TRIED TO USE A HEALTH POTION - DUE TO LOW HEALTH");
				} else if (!PassedAggressionTest()) {
					plan(potion);
					Say("USED HEALTH POTION - DUE TO LOW HEALTH");
				}
			}
		}

		if (!decided) {
			const int poultice = side.GetConsumableIndex(TWeapon::ID_POULTICE);
			const int cure = side.GetConsumableIndex(TWeapon::ID_CURE);
			if (side.bleeding > 0 && poultice >= 0)
				plan(poultice);
			else if ((side.poisoned > 0 || side.chargeDebuff > 0 || side.attackDebuff > 0 || side.defenseDebuff > 0) &&
			         cure >= 0)
				plan(cure);
			if (decided) {
				// A daring side shrugs off its ailment. Both values are taken back so that the
				// stages below can still choose.
				if (PassedAggressionTest()) {
					nextConsumableIndex = -1;
					decided = 0;
				} else {
					Say("USED CURE");
				}
			}
		}

		if (!decided && !side.IsBuffed(1, 1, 0, 0)) {
			const int combo = Player ? Player->Combo : 0;
			if (!enemySide && side.WeaponIsCharged(0, 0, 0) && Player && combo >= Player->GetComboMin()) {
				Say("DIDN'T BUFF DUE TO HAVING CHARGED WEAPON AND COMBO");
			} else {
				int candidate = -1;
				// The branch follows the state of the weapons, not the stock of potions. With a
				// weapon nearly charged but no attack potion, candidate stays negative and the
				// general buff is not tried.
				if (side.WeaponIsAlmostCharged(enemySide, 1)) {
					candidate = side.GetBuffPotionIndex(1, 0, 0);
					Say("PREPARED TO USE ATTACK BUFF");
				} else if (side.DefenseIsAlmostCharged(enemySide)) {
					candidate = side.GetConsumableIndex(TWeapon::ID_DEFENSE);
					Say("PREPARED TO USE DEFENSE BUFF");
				} else {
					candidate = side.GetBuffPotionIndex(0, 1, 0);
					Say("PREPARED TO USE GENERAL BUFF");
				}
				if (candidate >= 0) {
					if (intelligence >= HIGH_INTELLIGENCE || PassedIntelligenceTest())
						plan(candidate);
					else
						Say("FAILED INTELLIGENCE TEST - FORGOT TO USE BUFF");
				}
			}
		}

		if (!decided) {
			// Above half health the aggression test is not drawn at all; at 50 of 100 it is.
			const int ignoreHealing = side.health > side.maxHealth * 0.5 || PassedAggressionTest();
			Say("IGNORE HEALING POTIONS=" + std::to_string(ignoreHealing ? 1 : 0));
			const int ignoreBombs = enemySide && !side.imageThrow;
			Say("IGNORE BOMBS=" + std::to_string(ignoreBombs ? 1 : 0));
			// Intelligence works in opposite directions here. Without a charged weapon a passed
			// test leads to a consumable; with one, a failed test does, as a blunder that wastes
			// the turn's attack.
			if (!side.WeaponIsCharged(enemySide, 0, 0) || TEST_CONSUMABLES) {
				if (intelligence >= HIGH_INTELLIGENCE || PassedIntelligenceTest()) {
					Say("USED RANDOM CONSUMABLE - DUE TO NO CHARGED WEAPONS");
					if (!plan(side.GetRandomConsumableIndex(1, ignoreHealing, 1, ignoreBombs)))
						Say("COULD NOT FIND A SUITABLE CONSUMABLE");
				} else {
					Say("FAILED INTELLIGENCE TEST - FORGOT TO USE CONSUMABLE");
				}
			} else if (intelligence < HIGH_INTELLIGENCE && !PassedIntelligenceTest()) {
				Say("FAILED INTELLIGENCE TEST - USED CONSUMABLE EVEN THOUGH WEAPON WAS CHARGED");
				plan(side.GetRandomConsumableIndex(1, ignoreHealing, 0, ignoreBombs));
			}
			// Second thoughts about the random pick: 66 of the 101 possible draws cancel a debuff
			// or buff that is already in effect. The index is valid here because decided was still
			// 0 when this stage began and plan refuses negative ones.
			if (decided) {
				const std::shared_ptr<TWeapon> item = side.consumable[static_cast<size_t>(nextConsumableIndex)];
				const std::shared_ptr<TCombatStats> opponent = GameScreen ? GameScreen->GetNonCurrentCombatStats() : nullptr;
				if (enemySide && item && item->IsDebuff() && opponent && opponent != combatStats &&
				    opponent->IsDebuffed(1) && Draw(0, 100) < 66) {
					Say("ABORTED USE OF DEBUFF BOMB BECAUSE PLAYER ALREADY DEBUFFED");
					nextConsumableIndex = -1;
					decided = 0;
				} else if (item && item->IsBuff() && side.IsBuffed(1, 1, 0, 0) && Draw(0, 100) < 66) {
					Say("ABORTED USE OF BUFF BECAUSE ALREADY BUFFED");
					nextConsumableIndex = -1;
					decided = 0;
				}
			}
		}
	}

	// Weapons: those charged now, and for the enemy those its next turn's charge will fill.
	std::vector<std::shared_ptr<TWeapon>> candidates;
	std::shared_ptr<TWeapon> shield, best;
	int bestDamage = -1;
	for (int slot = 0; slot < TCombatStats::MAX_WEAPONS; ++slot) {
		const std::shared_ptr<TWeapon> weapon = side.weapons[static_cast<size_t>(slot)];
		if (!weapon || !(weapon->IsCharged() || (enemySide && weapon->IsChargedNextTurn()))) continue;
		candidates.push_back(weapon);
		// A shield never competes as best weapon, but it stays among the candidates for the random
		// pick. Only the first charged shield is offered to PlanShield.
		if (weapon->suit == TWeapon::SUIT_MAGIC_DEFENSE) {
			if (!shield) shield = weapon;
			continue;
		}
		const int damage = weapon->GetDamage(0, 1);
		if (damage > bestDamage) {
			best = weapon;
			bestDamage = damage;
		} else if (damage == bestDamage && Draw(1, 100) < 50) {
			best = weapon;
		}
	}

	// Tested even when a consumable is already decided, because defending outranks it.
	if (shield && PlanShield(shield)) decided = 1;

	if (!decided && best && !enemySide) best = AimPastShields(best);
	if (!decided && best) {
		if (intelligence >= HIGH_INTELLIGENCE || PassedIntelligenceTest()) {
			Say("USED BEST WEAPON");
			nextSpellIndex = side.GetWeaponIndex(best);
			decided = 1;
		} else {
			Say("FAILED INTELLIGENCE TEST - NOT USING BEST WEAPON");
		}
	}

	// An enemy that failed to use its best weapon still acts, and may draw that very weapon here.
	if (!decided && enemySide && !candidates.empty()) {
		Say("USED RANDOM SPELL");
		const int count = static_cast<int>(candidates.size());
		const int tries = count == 1 ? 1 : 5;
		for (int attempt = 0; attempt < tries; ++attempt) {
			const std::shared_ptr<TWeapon> pick = candidates[static_cast<size_t>(Draw(0, count - 1))];
			nextSpellIndex = side.GetWeaponIndex(pick);
			const int isShield = pick->suit == TWeapon::SUIT_MAGIC_DEFENSE;
			// An aggressive enemy tends to redraw a shield, a passive one an attack. After five
			// tries the last pick stands, as nextSpellIndex is set before each test.
			const int redraw = isShield ? PassedAggressionTest() : PassedPassiveTest();
			if (!redraw) break;
		}
		decided = 1;
	}

	if (decided)
		CreateArrowCounter();
	else
		Say("NO DECISION MADE");
	return decided;
}
