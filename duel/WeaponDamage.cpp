// The damage a weapon deals on its side of an attack: its roll, the side's buff, vengeance and the combo bonus.
// The defender's reductions are the combatant's (CombatStatsDamage.cpp).

#include "duel/Weapon.h"

#include "campaign/ShopScreen.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"

namespace {

int OnScreen(const std::shared_ptr<TScreen>& screen) {
	return Game && screen && Game->CurrentTScreen == screen ? 1 : 0;
}

int SkillActive(int id) {
	return SaveData ? SaveData->SkillIsActive(id) : 0;
}

} // namespace

int TWeapon::GetDamageRaw() {
	if (GetProperty(TProperty::ID_CHAOS)) {
		const std::shared_ptr<TCombatStats> side = GetParentCombatStats();
		// A chaos weapon of no damage has nothing to roll.
		if (damage < 1) {
			if (side) side->lastChaos = 0;
			return 0;
		}
		int roll = RandomInt(1, damage);
		// An enemy never rolls high twice in a row. Below damage 2 no number is low enough to re-roll into, so
		// the limit only applies from 2 on.
		const float high = 0.8f * static_cast<float>(damage);
		if (!parentIsPlayer && side && damage >= 2 && static_cast<float>(side->lastChaos) >= high)
			while (static_cast<float>(roll) >= high)
				roll = RandomInt(1, damage);
		if (side) side->lastChaos = roll;
		return roll;
	}
	if (GetProperty(TProperty::ID_TEMPORAL)) return LastPlayedCardValue;
	int raw = damage;
	if (parentIsPlayer) {
		if (ID == ID_MELEE1 && SkillActive(10)) raw++;
		if (suit == SUIT_MAGIC_ATTACK && SkillActive(12)) raw++;
		if (suit == SUIT_MAGIC_DEFENSE && SkillActive(13)) raw++;
	}
	return raw;
}

int TWeapon::GetDamage(int, int doubleIfBoth) {
	int d = GetDamageRaw();
	const std::shared_ptr<TCombatStats> side = GetParentCombatStats();
	const int onPlayScreen = OnScreen(GameScreen);
	if (side && (onPlayScreen || (OnScreen(ShopScreen) && parentIsPlayer))) {
		float fraction = 0;
		if (potion)
			fraction = 0;
		else if (suit == SUIT_MAGIC_DEFENSE)
			fraction = static_cast<float>(side->GetDefenseBuff()) / 100.0f;
		else
			fraction = static_cast<float>(side->GetDamageBuff(std::static_pointer_cast<const TWeapon>(
			               shared_from_this()))) /
			           100.0f;
		d += TCombatStats::GetRoundedBuff(d, fraction);
		if (side->VengeanceIsActive()) d += SaveData->SkillIsActive(4) + SaveData->SkillIsActive(5);
	}
	if (onPlayScreen) {
		int bonus = 0;
		const int playersTurn = GameScreen->IsPlayersTurn();
		if (playersTurn && parentIsPlayer && wearing && Player && Player->combatStats)
			bonus = Player->combatStats->GetAttackBonus();
		else if (!playersTurn && !parentIsPlayer && GameScreen->enemy && GameScreen->enemy->combatStats)
			bonus = GameScreen->enemy->combatStats->GetAttackBonus();
		// The percentage becomes a single-precision fraction before it multiplies, so a product that would be
		// exactly one half in decimal falls just below it (70 percent of 5 adds 3).
		const float fraction = static_cast<float>(bonus) / 100.0f;
		d += RoundToInt(static_cast<double>(fraction) * d);
	}
	return doubleIfBoth && damageType == DAMAGE_BOTH ? 2 * d : d;
}
