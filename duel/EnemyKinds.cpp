// Every enemy kind: its weapons and consumables by chapter, health by chapter, wits, resistances, boss chapter,
// voice and where hits land on its picture; then the difficulty and the hand's retries adjust its intelligence.

#include "duel/Enemy.h"

#include "duel/CollectibleCardList.h"
#include "duel/Weapon.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Level.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Stands for "no upper limit" in the consumable rows; it only works while every chapter number
// stays at or below it.
constexpr int LAST_CHAPTER = 99;

// One weapon in a kind's gear. The slot is also the key to the kind's impact point, so moving a
// weapon to another slot means moving its TImpact row as well. An empty art is passed on as it is.
struct TWeaponSlotRow {
	int slot;
	int id;
	const char* art;
	int damage; // 0 keeps the template's
};

// One consumable with the chapters, both ends included, in which it is carried. Several rows may
// name the same slot to change its content over time: bandit2 has card 100 in slot 1 up to chapter
// 4 and card 102 from chapter 5. Its slot 2 is filled in chapter 3 and again from 11, and gets
// nothing in between.
struct TConsumableRow {
	int slot; // 1-4
	int id;
	int from, to; // chapters
};

// Where the weapon in this slot hits, measured from the hero's position; GetPointOfImpactX and
// GetPointOfImpactY read it back by slot.
struct TImpact {
	int slot, x, y;
};

// One row of the table below. The rows are filled by position, so a field added or moved here must
// be added or moved in every row too, and neighbouring fields of the same type would be swapped
// without a compile error.
struct TKind {
	const char* key;
	std::vector<TWeaponSlotRow> weapons;
	std::vector<TConsumableRow> consumables;
	// The list must not be empty, because InitStats takes the first entry as its starting value.
	std::vector<std::pair<int, int>> health; // (from chapter, value), ascending
	int intelligence, aggression;
	std::vector<std::pair<int, int>> resistances;
	int bossChapter; // 0: never a boss
	const char* hurtSound;
	const char* attackSound;
	const char* attackRightSound;
	std::vector<TImpact> impacts;
	int hurtOffsetX, hurtBombOffsetX;
	// An empty value keeps the combatant's default, which differs from 0: harrowed2 really sets
	// its magicX to 0.
	std::optional<int> throwY, magicX, playerHurtBombX;
	std::optional<std::pair<int, int>> meleeGap; // (element, value)
};

// Built on the first call and kept for the whole run. It returns a reference to the one table,
// which InitStats depends on when it takes begin() and end() from separate calls and holds on to
// the row it found.
const std::vector<TKind>& Kinds() {
	static const std::vector<TKind> kinds = {
	    {"bandit1", {{0, 300, "", 0}, {2, 60, "", 0}}, {{1, 200, 3, LAST_CHAPTER}, {2, 200, 8, LAST_CHAPTER}},
	     {{1, 20}, {8, 25}}, 70, 20, {{61, 50}}, 0, "vo_bandit_male_hurt2", "vo_bandit_male_attack2", nullptr,
	     {{0, 146, 435}}, 150, 0, {}, {}, {}, {}},
	    {"bandit2", {{0, 300, "", 0}, {2, 60, "", 0}},
	     {{1, 100, 1, 4}, {2, 100, 3, 3}, {1, 102, 5, LAST_CHAPTER}, {2, 102, 11, LAST_CHAPTER}},
	     {{1, 7}, {2, 10}, {5, 15}, {6, 20}}, 80, 50, {{60, 50}}, 1, "vo_bandit_male_hurt2", "vo_bandit_male_attack2",
	     nullptr, {{0, 146, 443}}, 150, 0, 385, {}, -75, {}},
	    {"bandit3", {{0, 1, "", 0}, {1, 301, "", 0}, {2, 62, "", 0}},
	     {{1, 208, 1, LAST_CHAPTER}, {2, 208, 9, LAST_CHAPTER}}, {{1, 15}, {9, 25}}, 50, 50, {{62, 50}, {70, 100}}, 0,
	     "vo_bandit_female_hurt", "vo_bandit_female_attack", nullptr, {{0, 131, 435}, {1, 146, 395}}, 183, 50, {}, {},
	     {}, {}},
	    {"bandit4", {{0, 1, "", 0}, {1, 320, "", 0}, {2, 51, "", 0}},
	     {{1, 205, 1, LAST_CHAPTER}, {2, 205, 8, LAST_CHAPTER}}, {{1, 15}, {8, 20}, {9, 25}}, 90, 20,
	     {{67, 50}, {69, 100}}, 0, "vo_bandit_male_hurt", "vo_bandit_male_attack", nullptr,
	     {{0, 131, 427}, {1, 158, 435}}, 186, 30, {}, {}, {}, std::make_pair(1, 120)},
	    {"boar1", {{0, 305, "", 0}, {2, 70, "", 0}}, {}, {{1, 15}}, 60, 70, {{67, 50}}, 0, "vo_boar_hurt",
	     "vo_boar_attack", nullptr, {{0, 177, 412}}, 0, -120, {}, {}, {}, std::make_pair(0, 140)},
	    {"boar2", {{0, 305, "", 0}, {1, 36, "weaponArt_magicAttack_poison_enemy", 0}, {2, 62, "", 0}}, {}, {{1, 20}},
	     70, 50, {{67, 100}, {71, 100}}, 0, "vo_boar_hurt", "vo_boar_attack", nullptr, {{0, 177, 412}, {1, 0, 450}}, 0,
	     -120, {}, {}, {}, std::make_pair(0, 140)},
	    {"boar3", {{0, 305, "", 0}, {1, 40, "weaponArt_magicAttack_leechHealth_enemy", 0}, {2, 74, "", 0}}, {},
	     {{1, 25}}, 80, 20, {{66, 50}, {71, 100}}, 0, "vo_boar_hurt", "vo_boar_attack", nullptr,
	     {{0, 177, 412}, {1, 0, 475}}, 0, -120, {}, 120, {}, std::make_pair(0, 140)},
	    {"fey1", {{0, 310, "", 0}, {2, 60, "", 0}},
	     {{1, 100, 1, 8}, {1, 101, 9, LAST_CHAPTER}, {2, 206, 1, LAST_CHAPTER}, {3, 206, 9, LAST_CHAPTER}},
	     {{1, 30}, {9, 40}}, 60, 70, {{60, 25}, {69, 100}}, 2, "vo_fey_hurt", "vo_fey_attack", nullptr,
	     {{0, 161, 471}}, 131, -80, 435, {}, -60, {}},
	    {"fey2", {{0, 311, "", 0}, {1, 20, "weaponArt_magicAttack_lightning_enemy", 0}, {2, 74, "", 0}},
	     {{1, 105, 1, LAST_CHAPTER}, {2, 207, 1, LAST_CHAPTER}}, {{1, 60}}, 70, 30, {{62, 50}, {69, 100}}, 10,
	     "vo_fey_hurt", "vo_fey_attack", nullptr, {{0, 161, 471}, {1, 0, 435}}, 131, -80, 435, -56, -60, {}},
	    {"golem1", {{1, 13, "", 0}, {2, 73, "", 0}}, {}, {{1, 25}}, 70, 50, {{60, 50}, {62, 50}, {66, 100}}, 0,
	     nullptr, nullptr, nullptr, {{1, 0, 450}}, 139, 40, {}, {}, {}, {}},
	    {"golem2", {{1, 14, "", 0}, {2, 13, "", 6}, {3, 73, "", 7}}, {}, {{1, 50}}, 80, 80,
	     {{60, 100}, {62, 100}, {66, 100}}, 9, nullptr, nullptr, nullptr, {{1, 130, 407}, {2, 0, 450}}, 139, 40, {},
	     50, {}, {}},
	    {"harrowed1", {{0, 321, "", 0}, {1, 27, "", 0}, {2, 52, "", 0}}, {}, {{1, 20}, {8, 25}}, 80, 60,
	     {{65, 25}, {61, 50}, {63, 100}}, 3, "vo_harrowed_hurt", nullptr, nullptr, {{0, 148, 443}, {1, 0, 355}}, 221,
	     59, {}, {}, {}, {}},
	    {"harrowed2", {{0, 16, "", 0}, {1, 28, "", 0}, {2, 52, "", 0}}, {}, {{1, 35}, {10, 40}}, 90, 80,
	     {{65, 50}, {61, 50}, {63, 100}}, 7, "vo_harrowed_hurt", nullptr, nullptr, {{0, 148, 443}, {1, 150, 334}}, 221,
	     59, {}, 0, {}, {}},
	    {"skeletal", {{0, 322, "", 0}, {1, 41, "", 0}, {2, 72, "", 0}},
	     {{1, 107, 1, LAST_CHAPTER}, {2, 205, 1, LAST_CHAPTER}, {3, 205, 9, LAST_CHAPTER}}, {{1, 25}, {9, 35}}, 80,
	     90, {{61, 50}, {63, 100}, {66, 100}, {67, 100}, {68, 100}}, 4, "vo_harrowed_hurt", nullptr, nullptr,
	     {{0, 128, 406}, {1, 141, 366}}, 203, 59, 350, {}, -60, {}},
	    {"sewn1", {{0, 325, "", 0}, {1, 27, "", 0}, {2, 71, "", 0}},
	     {{1, 104, 1, LAST_CHAPTER}, {2, 104, 9, LAST_CHAPTER}, {3, 203, 1, LAST_CHAPTER}}, {{1, 25}, {9, 30}}, 70, 70,
	     {{63, 50}, {67, 50}, {68, 100}}, 0, "vo_sewn_hurt", "vo_sewn_attack", nullptr, {{0, 110, 388}, {1, 0, 340}},
	     153, -30, 350, {}, -60, {}},
	    {"sewn2", {{0, 330, "", 0}, {1, 35, "weaponArt_magicAttack_earth_enemy", 0}, {2, 62, "", 0}},
	     {{1, 103, 1, LAST_CHAPTER}, {2, 103, 10, LAST_CHAPTER}, {3, 200, 1, LAST_CHAPTER}}, {{1, 25}, {10, 35}}, 80,
	     20, {{60, 50}, {62, 50}, {66, 50}, {68, 100}}, 0, "vo_sewn_hurt", "vo_sewn_attack", nullptr,
	     {{0, 115, 388}, {1, 0, 450}}, 116, -22, 370, {}, -60, {}},
	    {"fungalknight", {{0, 323, "", 0}, {1, 30, "weaponArt_magicAttack_chaos_enemy", 0}, {2, 61, "", 0}},
	     {{1, 106, 1, LAST_CHAPTER}, {2, 207, 1, LAST_CHAPTER}}, {{1, 35}, {11, 40}}, 90, 80,
	     {{64, 25}, {66, 100}, {67, 100}, {68, 100}, {71, 100}}, 5, "vo_fungal_hurt", "vo_fungal_attack", nullptr,
	     {{0, 115, 388}, {1, 0, 340}}, 99, -45, 350, {}, -60, {}},
	    {"yeth1", {{0, 335, "", 0}, {1, 10, "", 0}, {2, 72, "", 0}}, {}, {{1, 30}, {11, 35}}, 70, 70,
	     {{60, 100}, {70, 100}}, 6, "vo_yeth_hurt", "vo_yeth_attack", "vo_yeth_howl", {{0, 180, 430}, {1, 0, 450}}, 14,
	     -114, {}, {}, {}, {}},
	    {"yeth2", {{0, 335, "", 0}, {1, 15, "weaponArt_magicAttack_iceBlast_enemy", 0}, {2, 74, "", 0}}, {},
	     {{1, 30}, {9, 35}, {10, 40}}, 80, 90, {{61, 100}, {70, 100}}, 0, "vo_yeth_hurt", "vo_yeth_attack",
	     "vo_yeth_howl", {{0, 180, 430}, {1, 0, 350}}, 14, -114, {}, {}, {}, {}},
	    {"shadowmage", {{0, 2, "", 0}, {1, 20, "weaponArt_magicAttack_lightning_enemy", 7}, {2, 64, "", 0}},
	     {{1, 106, 1, LAST_CHAPTER}, {2, 202, 1, LAST_CHAPTER}, {3, 200, 1, LAST_CHAPTER}}, {{1, 40}}, 100, 75,
	     {{64, 25}, {65, 25}}, 8, "vo_shadowmage_hurt", "vo_shadowmage_attack", nullptr, {{0, 145, 419}, {1, 0, 361}},
	     150, 10, 357, 41, -60, {}},
	    {"karnwyth",
	     {{0, 12, "", 6}, {1, 26, "weaponArt_magicAttack_darkOrb_enemy2", 8}, {2, 37, "", 6}, {3, 74, "", 6}},
	     {{1, 101, 1, LAST_CHAPTER}, {2, 105, 1, LAST_CHAPTER}, {3, 208, 1, LAST_CHAPTER}, {4, 207, 1, LAST_CHAPTER}},
	     {{1, 70}}, 100, 0, {{63, 50}, {66, 100}, {67, 100}, {68, 100}}, 11, "vo_karnwyth_hurt", nullptr, nullptr,
	     {{0, 0, 450}, {1, 145, 370}, {2, 0, 450}}, 192, 59, 398, 120, -80, {}},
	};
	return kinds;
}

// Gives null when there is no card list or when the ID does not belong to a weapon. InitStats
// checks this before raising the damage, but passes a null on to the slot.
std::shared_ptr<TWeapon> CopyOfTemplate(int id, const std::string& art) {
	if (!CollectibleCardList) return nullptr;
	const auto source = std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(id, 1));
	if (!source) return nullptr;
	// An enemy's spell keeps the hero's picture and reads its own rules text.
	return TWeapon::CreateWeapon(*source, 0, 0, art);
}

// A kind that hits harder than the template reads so on its card too: the rules text is assembled again around the
// raised damage, as the copy assembled it around the template's.
void RaiseDamage(TWeapon& weapon, int damage) {
	weapon.damage = damage;
	// The order matters: the text is set anew, then the numbers are put in, and wrapping comes
	// last because the inserted values change the length of the lines.
	weapon.SetText();
	weapon.InsertDamageValue();
	weapon.InsertTextValues();
	weapon.WordWrapText();
}

// A kind without a voice lists a null name, which must not reach the bank's lookup.
std::shared_ptr<TGameSound> Voice(const char* name) {
	return name && SoundBank ? SoundBank->Find(name) : nullptr;
}

} // namespace

// Finds the row for the kind and copies it into the combatant and the AI, which Init must have
// created. An unknown kind gets no gear, health or voice from here, but its intelligence still
// goes through the adjustments at the end.
int TEnemy::InitStats(const std::string& kind) {
	const int chapter = Player ? Player->Level : 1;
	const auto found = std::find_if(Kinds().begin(), Kinds().end(), [&](const TKind& k) { return kind == k.key; });
	if (found != Kinds().end() && combatStats && ai) {
		const TKind& k = *found;
		TCombatStats& stats = *combatStats;
		for (const TWeaponSlotRow& row : k.weapons) {
			const std::shared_ptr<TWeapon> weapon = CopyOfTemplate(row.id, row.art);
			if (weapon && row.damage > 0) RaiseDamage(*weapon, row.damage);
			stats.SetWeapon(weapon, row.slot);
		}
		for (const TConsumableRow& row : k.consumables)
			if (chapter >= row.from && chapter <= row.to) stats.SetConsumable(CopyOfTemplate(row.id, ""), row.slot);
		// The last entry whose chapter has been reached wins, which is why the list must be
		// ascending. For bandit2, chapter 4 gives 10, chapter 5 gives 15 and chapter 9 gives 20.
		int health = k.health.front().second;
		for (const auto& [from, value] : k.health)
			if (chapter >= from) health = value;
		stats.SetMaxHealth(health, 1);
		for (const auto& [property, value] : k.resistances) stats.AddOutfitProperty(property, value);
		ai->intelligence = static_cast<float>(k.intelligence);
		ai->aggression = k.aggression;
		// The check for a positive bossChapter keeps the 0 of ordinary kinds from matching a
		// chapter of 0. fey1 is a boss in chapter 2 only and an ordinary enemy in the others.
		boss = k.bossChapter > 0 && chapter == k.bossChapter ? 1 : 0;
		// A null name leaves the combatant's present sound alone instead of clearing it.
		if (k.hurtSound) stats.soundHurt = Voice(k.hurtSound);
		if (k.attackSound) stats.soundAttackLeft = Voice(k.attackSound);
		if (k.attackRightSound) stats.soundAttackRight = Voice(k.attackRightSound);
		for (const TImpact& impact : k.impacts) stats.SetEnemyPointOfImpact(impact.slot, impact.x, impact.y);
		stats.hurtOffsetX = k.hurtOffsetX;
		stats.hurtBombOffsetX = k.hurtBombOffsetX;
		if (k.throwY) stats.enemyThrowYCoord = *k.throwY;
		if (k.magicX) stats.enemyMagicXCoord = *k.magicX;
		if (k.playerHurtBombX) stats.playerHurtBombOffsetX = *k.playerHurtBombX;
		// The first number picks which element of the gap array is replaced, the second is its new
		// value; bandit4 sets element 1 to 120 and leaves the others.
		if (k.meleeGap) stats.meleeCardGap[static_cast<size_t>(k.meleeGap->first)] = k.meleeGap->second;
	}
	if (!ai) return 0;

	const int mode = SaveData ? SaveData->timer : 0;
	// Mode 2 takes a tenth off but stops at 50, so 60 becomes 54 while 50 would be 45 and stays
	// 50. Mode 1 adds a tenth and stops at 100, so 70 becomes 77 and 100 stays 100. Any other mode
	// keeps the listed value.
	if (mode == 2) {
		ai->intelligence = static_cast<float>(std::max(50, RoundToInt(ai->intelligence * 0.9)));
	} else if (mode == 1) {
		ai->intelligence = static_cast<float>(std::min(100, RoundToInt(ai->intelligence * 1.1)));
	}
	// Each retry of the hand takes 10 off, after the mode has been applied. In mode 1 the
	// reduction is capped at 30: a listed 90 becomes 99, and five retries leave 69 instead of 49.
	// Two retries in mode 0 bring 80 down to 60.
	if (HandResetCounter > 0) {
		std::cout << "RUBBER BANDING ENEMY INTELLIGENCE:" << HandResetCounter << '\n';
		int reduction = 10 * HandResetCounter;
		if (mode == 1) reduction = std::min(reduction, 30);
		ai->intelligence -= static_cast<float>(reduction);
		// However often the hand is retried, the enemy does not drop below the same floor of 50
		// that mode 2 uses.
		if (ai->intelligence < 50) ai->intelligence = 50;
		std::cout << "Enemy Intelligence=" << static_cast<int>(ai->intelligence) << '\n';
	}
	return 0;
}
