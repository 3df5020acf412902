// The game's item content: every template card, built once while the loading screen shows. The item IDs are stored
// in saved progress and in the loot table, so none of them may change.

#include "duel/CollectibleCardList.h"

#include "duel/Ability.h"
#include "duel/Gold.h"
#include "duel/Weapon.h"
#include "shell/ErrorReport.h"
#include "table/Player.h"
#include "toolkit/GameText.h"

#include <string>
#include <vector>

namespace {

using P = TProperty;
using W = TWeapon;

// The fields stand in the order of AddProperty's parameters, and the tables fill them by position.
// {P::ID_POISON, 100, 20, 10} therefore means value 100, damage 20 and a required combo of 10.
struct TPropertyRow {
	int id, value, damage, comboRequired;
};

// One weapon template; fields left out take the catalogue's defaults (0 or empty).
struct TWeaponRow {
	// The tables name the fields they set, and C++ demands that such names follow the order of
	// declaration. Moving a field in this struct can stop the rows from compiling, so a new field
	// is best added where no existing row has to be reordered.
	int id;
	const char* art;
	// Besides being copied to the template, this decides in Fill whether a magic attack gets the
	// hero's equip sound and default impact point.
	int enemy = 0;
	// No row sets the suit. Fill writes it for magic attacks and magic defences, and the other
	// groups keep 0.
	int suit = 0;
	// Bombs and potions leave this out and so get a charge of 1; the other groups state their own.
	int charge = 1;
	// Bombs 103 to 107 leave the damage at 0 and work through their properties instead.
	int damage = 0;
	// Read from the row for melee weapons and magic attacks only. Fill overwrites it for magic
	// defences and bombs, so a stance written in one of those rows would have no effect; potions
	// keep 0.
	int stance = 0;
	// This and the next two flags are left out of every row, as they follow from the table a row
	// is in. Fill sets them on its own copy of the row.
	int ranged = 0;
	int consumable = 0;
	int potion = 0;
	// Set only for the two healing elixirs, 25 and 40; the other potions act through their
	// properties.
	int potionPower = 0;
	int type = 0;
	int subType = 0;
	int hurtLength = 0;
	int hurtDelay = 0;
	int criticalDelay = 0;
	// For the three sounds an empty string means that no setter is called. The pointer must never
	// be null, because MakeWeapon reads its first character to tell whether it is empty.
	const char* use = "";
	const char* impact = "";
	const char* equip = "";
	// A negative pointX means that no point was given. Only pointX is tested, so the two have to
	// be set together.
	int pointX = -1, pointY = -1;
	int price = 0;
	// Text-table keys that stand in for the art name: the looked-up name, the rules text and the lore.
	const char* nameKey = "";
	// When this is empty the base card falls back to the art name. Item 12 thus shares the text of
	// the hero's flame, while item 13 has the same art but reads its rules from
	// weaponArt_magicAttack_flame_golem_Text.
	const char* textKey = "";
	// Independent of textKey: item 13 changes its rules text but leaves this empty, so its lore is
	// still looked up under the plain flame art name.
	const char* loreKey = "";
	int modifier = 0;
	// The order matters for the card text, since the base InsertTextValues takes its number from
	// the first property that has a positive one. Item 103 lists bleed with 100 before the poison
	// cure with 0.
	std::vector<TPropertyRow> properties = {};
};

// Since all melee rows share this art, a name looked up by art would be the same for each of them.
// Rows for a distinct weapon therefore bring their own name, text and lore keys; 1, 2 and 301 go
// without and share the entry for this art.
const char* const Melee = "weaponArt_meleeAttack";
const char* const Dagger = "attack_dagger_swoosh1";
// Only the presence of this property counts: CheckStartFullyChargedProperty looks for the ID and
// ignores the numbers. With zeros in every field it is also passed over when the card text looks
// for a number to show.
const TPropertyRow StartFull{P::ID_START_FULLY_CHARGED, 0, 0, 0};

// Melee weapons: all share the one art, suit 0, not ranged.
const std::vector<TWeaponRow> MeleeWeapons{
    {.id = 1, .art = Melee, .charge = 2, .damage = 3, .stance = 1, .use = Dagger, .impact = "impact_blood",
     .equip = "AddAbility", .pointX = 493, .pointY = 231},
    {.id = 2, .art = Melee, .enemy = 1, .charge = 2, .damage = 5, .stance = 1, .use = Dagger, .impact = "impact_blood"},
    {.id = 300, .art = Melee, .enemy = 1, .charge = 3, .damage = 5, .stance = 1, .use = "enemy_club",
     .nameKey = "weaponArt_club", .textKey = "weaponArt_club", .loreKey = "weaponArt_club"},
    {.id = 301, .art = Melee, .enemy = 1, .charge = 2, .damage = 3, .stance = 2, .use = Dagger,
     .impact = "impact_blood", .equip = "AddAbility"},
    {.id = 305, .art = Melee, .enemy = 1, .charge = 4, .damage = 6, .stance = 1, .impact = "impact_generic_low",
     .nameKey = "weaponArt_charge", .textKey = "weaponArt_charge", .loreKey = "weaponArt_charge",
     .properties = {StartFull}},
    {.id = 310, .art = Melee, .enemy = 1, .charge = 4, .damage = 6, .stance = 1, .use = "attack_cleaver",
     .impact = "impact_cleaver", .nameKey = "weaponArt_cleaver", .textKey = "weaponArt_cleaver",
     .loreKey = "weaponArt_cleaver"},
    {.id = 311, .art = Melee, .enemy = 1, .charge = 4, .damage = 10, .stance = 1, .use = "attack_cleaver",
     .impact = "impact_cleaver", .nameKey = "weaponArt_cleaver", .textKey = "weaponArt_cleaver",
     .loreKey = "weaponArt_cleaver"},
    {.id = 320, .art = Melee, .enemy = 1, .charge = 4, .damage = 5, .stance = 2, .use = "attack_sword",
     .impact = "impact_sword", .nameKey = "weaponArt_sword", .textKey = "weaponArt_sword",
     .loreKey = "weaponArt_sword"},
    {.id = 321, .art = Melee, .enemy = 1, .charge = 3, .damage = 4, .stance = 1, .use = "attack_sword",
     .impact = "impact_sword", .nameKey = "weaponArt_sword", .textKey = "weaponArt_sword",
     .loreKey = "weaponArt_sword"},
    {.id = 322, .art = Melee, .enemy = 1, .charge = 4, .damage = 6, .stance = 1, .use = "attack_sword",
     .impact = "impact_sword", .nameKey = "weaponArt_sword", .textKey = "weaponArt_sword",
     .loreKey = "weaponArt_sword"},
    {.id = 323, .art = Melee, .enemy = 1, .charge = 4, .damage = 7, .stance = 1, .use = "attack_cleaver",
     .impact = "impact_cleaver", .nameKey = "weaponArt_sword4", .textKey = "weaponArt_sword4",
     .loreKey = "weaponArt_sword4"},
    {.id = 325, .art = Melee, .enemy = 1, .charge = 5, .damage = 7, .stance = 1, .use = "throw_low",
     .impact = "impact_cleaver", .nameKey = "weaponArt_mace", .textKey = "weaponArt_mace", .loreKey = "weaponArt_mace"},
    {.id = 330, .art = Melee, .enemy = 1, .charge = 4, .damage = 7, .stance = 1, .use = "throw_low",
     .impact = "impact_cleaver", .nameKey = "weaponArt_pickaxe", .textKey = "weaponArt_pickaxe",
     .loreKey = "weaponArt_pickaxe"},
    {.id = 335, .art = Melee, .enemy = 1, .charge = 3, .damage = 7, .stance = 1, .use = "throw",
     .impact = "impact_sword", .nameKey = "weaponArt_claw", .textKey = "weaponArt_claw", .loreKey = "weaponArt_claw",
     .properties = {StartFull}},
};

// Magic attacks: suit 1, ranged but for the two enemy flames; the hero's strike at (850, 180).
const std::vector<TWeaponRow> MagicAttacks{
    {.id = 10, .art = "weaponArt_magicAttack_flame", .charge = 3, .damage = 5, .stance = 5, .type = 1, .subType = 1,
     .hurtLength = 1250, .impact = "action_pyre"},
    {.id = 11, .art = "weaponArt_magicAttack_fireball", .charge = 4, .damage = 7, .stance = 5, .type = 1,
     .subType = 1, .hurtDelay = 150, .impact = "action_fireball", .price = 2000,
     .properties = {{P::ID_STUN, 100, 0, 10}}},
    {.id = 12, .art = "weaponArt_magicAttack_flame", .enemy = 1, .charge = 3, .damage = 5, .stance = 1, .type = 1,
     .subType = 1, .hurtLength = 1250, .use = "vo_karnwyth_attack", .impact = "action_pyre"},
    {.id = 13, .art = "weaponArt_magicAttack_flame", .enemy = 1, .charge = 3, .damage = 5, .stance = 5, .type = 1,
     .subType = 1, .hurtLength = 1250, .impact = "action_pyre", .textKey = "weaponArt_magicAttack_flame_golem",
     .properties = {StartFull}},
    {.id = 14, .art = "weaponArt_magicAttack_fireball", .enemy = 1, .charge = 4, .damage = 8, .stance = 5, .type = 1,
     .subType = 1, .hurtDelay = 150, .impact = "action_fireball", .textKey = "weaponArt_magicAttack_fireball_golem",
     .properties = {StartFull}},
    {.id = 15, .art = "weaponArt_magicAttack_iceBlast", .charge = 3, .damage = 5, .stance = 5, .type = 1,
     .subType = 2, .hurtDelay = 200, .criticalDelay = 1, .impact = "action_ice_blast",
     .properties = {{P::ID_ENEMY_CHARGE_DEBUFF, 100, 0, 10}}},
    {.id = 16, .art = "weaponArt_magicAttack_iceBlast", .enemy = 1, .charge = 3, .damage = 6, .stance = 6, .type = 1,
     .subType = 2, .hurtDelay = 200, .criticalDelay = 1, .use = "attack_sword", .impact = "action_ice_blast",
     .textKey = "weaponArt_magicAttack_iceBlast_enemy"},
    {.id = 20, .art = "weaponArt_magicAttack_lightning", .charge = 3, .damage = 5, .stance = 5, .type = 1,
     .subType = 3, .impact = "action_lightning", .price = 1000, .properties = {{P::ID_ENEMY_ATTACK_DEBUFF, 50, 0, 10}}},
    {.id = 25, .art = "weaponArt_magicAttack_curse", .charge = 3, .damage = 5, .stance = 5, .type = 1, .subType = 4,
     .hurtLength = 1000, .impact = "action_curse", .price = 500, .properties = {{P::ID_BOOST_SKULL_CARDS, 0, 0, 0}}},
    {.id = 26, .art = "weaponArt_magicAttack_darkOrb", .charge = 4, .damage = 7, .stance = 5, .type = 1, .subType = 4,
     .hurtDelay = 150, .impact = "action_dark_orb", .price = 1500,
     .properties = {{P::ID_ENEMY_DEFENSE_DEBUFF, 50, 0, 10}, {P::ID_ENEMY_ATTACK_DEBUFF, 50, 0, 10}}},
    {.id = 27, .art = "weaponArt_magicAttack_curse", .enemy = 1, .charge = 3, .damage = 5, .stance = 5, .type = 1,
     .subType = 4, .hurtLength = 1000, .impact = "action_curse", .textKey = "weaponArt_magicAttack_curse_enemy",
     .properties = {StartFull}},
    {.id = 28, .art = "weaponArt_magicAttack_darkOrb", .enemy = 1, .charge = 4, .damage = 8, .stance = 5, .type = 1,
     .subType = 4, .hurtDelay = 150, .impact = "action_dark_orb", .equip = "AddAbility",
     .textKey = "weaponArt_magicAttack_darkOrb_enemy", .properties = {StartFull}},
    {.id = 35, .art = "weaponArt_magicAttack_earth", .charge = 3, .damage = 5, .stance = 5, .hurtLength = 500,
     .hurtDelay = 500, .impact = "action_earthquake", .price = 500,
     .properties = {{P::ID_ENEMY_ATTACK_DEBUFF, 50, 0, 10}}},
    {.id = 36, .art = "weaponArt_magicAttack_poison", .charge = 3, .damage = 5, .stance = 5, .subType = 5,
     .hurtDelay = 200, .criticalDelay = 1, .impact = "action_poison", .price = 800,
     .properties = {{P::ID_POISON, 100, 20, 10}}},
    {.id = 37, .art = "weaponArt_magicAttack_earth", .enemy = 1, .charge = 3, .damage = 5, .stance = 6,
     .hurtLength = 500, .hurtDelay = 500, .impact = "action_earthquake", .equip = "AddAbility",
     .textKey = "weaponArt_magicAttack_earth_enemy"},
    {.id = 40, .art = "weaponArt_magicAttack_leechHealth", .charge = 3, .damage = 4, .stance = 5, .subType = 6,
     .hurtLength = 1000, .impact = "action_leach_with_blood", .price = 1000,
     .properties = {{P::ID_LEACH_HEALTH, 0, 0, 0}, {P::ID_BLEED, 100, 20, 10}}},
    {.id = 41, .art = "weaponArt_magicAttack_arrows", .charge = 3, .damage = 3, .stance = 5, .type = 2,
     .impact = "action_magic_arrows", .pointX = 900, .pointY = 180},
    {.id = 30, .art = "weaponArt_magicAttack_chaos", .charge = 3, .damage = 12, .stance = 5, .type = 1,
     .hurtLength = 1150, .impact = "action_chaos",
     .properties = {{P::ID_CHAOS, 0, 0, 0}, {P::ID_INSTANT_RECHARGE, 100, 0, 10}}},
    {.id = 31, .art = "weaponArt_magicAttack_temporality", .charge = 4, .damage = 0, .stance = 5, .type = 1,
     .impact = "action_temporality", .price = 500, .properties = {{P::ID_TEMPORAL, 0, 0, 0}}},
};

// Serves items 70 to 72 as art, name key and text key at once. Their lore key stays empty, and the
// base card then falls back to the art name, which is this same string.
const char* const EnemyPhysical = "weaponArt_magicDefense_EnemyPhysical";

// Magic defences: suit 2, the buff stance, ranged, cast with "magic_defense".
const std::vector<TWeaponRow> MagicDefences{
    {.id = 50, .art = "weaponArt_magicDefense_tree", .charge = 3, .damage = 5, .type = 1},
    {.id = 51, .art = "weaponArt_magicDefense_convertEnergy", .charge = 2, .damage = 4, .type = 1,
     .properties = {{P::ID_CONVERT_DAMAGE_TO_PHYSICAL_DEFENSE, 0, 0, 0}}},
    {.id = 52, .art = "weaponArt_magicDefense_chaos", .charge = 3, .damage = 12, .type = 1, .price = 1000,
     .properties = {{P::ID_CHAOS, 0, 0, 0}, StartFull}},
    {.id = 53, .art = "weaponArt_magicDefense_temporality", .charge = 3, .damage = 0, .type = 1, .price = 300,
     .properties = {{P::ID_TEMPORAL, 0, 0, 0}}},
    {.id = 60, .art = "weaponArt_magicDefense_physical", .charge = 3, .damage = 5},
    {.id = 61, .art = "weaponArt_magicDefense_heal", .charge = 4, .damage = 5,
     .properties = {{P::ID_CONVERT_DAMAGE_TO_MAGIC_DEFENSE, 0, 0, 0}}},
    {.id = 62, .art = "weaponArt_magicDefense_Dodge", .charge = 2, .damage = 4, .price = 300,
     .properties = {{P::ID_DODGE, 0, 0, 0}, StartFull}},
    {.id = 63, .art = "weaponArt_magicDefense_combined", .charge = 2, .damage = 4, .type = 2, .price = 800,
     .properties = {{P::ID_BOOST_SHIELD_CARDS, 0, 0, 0}}},
    {.id = 64, .art = "weaponArt_magicDefense_combined", .enemy = 1, .charge = 2, .damage = 6, .type = 2,
     .textKey = "weaponArt_magicDefense_combined_enemy"},
    {.id = 70, .art = EnemyPhysical, .enemy = 1, .charge = 3, .damage = 5, .nameKey = EnemyPhysical,
     .textKey = EnemyPhysical},
    {.id = 71, .art = EnemyPhysical, .enemy = 1, .charge = 4, .damage = 7, .nameKey = EnemyPhysical,
     .textKey = EnemyPhysical},
    {.id = 72, .art = EnemyPhysical, .enemy = 1, .charge = 3, .damage = 6, .nameKey = EnemyPhysical,
     .textKey = EnemyPhysical},
    {.id = 73, .art = "weaponArt_magicDefense_EnemyMagic", .enemy = 1, .charge = 3, .damage = 5, .type = 1,
     .nameKey = "weaponArt_magicDefense_EnemyMagic", .textKey = "weaponArt_magicDefense_EnemyMagic"},
    {.id = 74, .art = "weaponArt_magicDefense_EnemyCombined", .enemy = 1, .charge = 2, .damage = 4, .type = 2,
     .nameKey = "weaponArt_magicDefense_EnemyCombined", .textKey = "weaponArt_magicDefense_EnemyCombined"},
};

// Bombs: thrown consumables, ranged, suit 0, the throwing stance.
const std::vector<TWeaponRow> Bombs{
    {.id = 100, .art = "bombArt_flamingIchor", .damage = 5, .impact = "bomb_ichor1", .pointX = 850, .pointY = 175},
    {.id = 101, .art = "bombArt_flamingIchor", .damage = 10, .impact = "bomb_ichor2", .pointX = 850, .pointY = 175,
     .modifier = 5},
    {.id = 102, .art = "bombArt_throwingKnife", .damage = 5, .impact = "bomb_throwing_knife_with_blood",
     .pointX = 900, .pointY = 175, .properties = {{P::ID_PIERCE, 100, 0, 0}}},
    {.id = 103, .art = "bombArt_jarOfLeeches", .impact = "bomb_leeches_with_blood", .pointX = 900, .pointY = 175,
     .properties = {{P::ID_BLEED, 100, 20, 0}, {P::ID_CURE_ENEMY_POISON, 0, 0, 0}}},
    {.id = 104, .art = "bombArt_marshGas", .impact = "bomb_marsh_gas", .pointX = 900, .pointY = 175,
     .properties = {{P::ID_POISON, 100, 20, 0}}},
    {.id = 105, .art = "bombArt_fungalSpores", .impact = "bomb_fungal", .pointX = 900, .pointY = 175,
     .properties = {{P::ID_ENEMY_DEFENSE_DEBUFF, 30, 0, 0}, {P::ID_ENEMY_ATTACK_DEBUFF, 30, 0, 0}}},
    {.id = 106, .art = "bombArt_blightflowerSap", .impact = "bomb_blightflower", .pointX = 900, .pointY = 175,
     .properties = {{P::ID_ENEMY_CHARGE_DEBUFF, 100, 0, 0}}},
    {.id = 107, .art = "bombArt_blindingDust", .impact = "bomb_blinding_dust", .pointX = 900, .pointY = 175,
     .properties = {{P::ID_STUN, 100, 0, 0}}},
};

// Potions: drunk consumables; the impact point comes with the template.
const std::vector<TWeaponRow> Potions{
    {.id = 200, .art = "consumableArt_healingElixir", .potionPower = 25},
    {.id = 201, .art = "consumableArt_greaterHealingElixir", .potionPower = 40},
    {.id = 202, .art = "consumableArt_clearspringwater",
     .properties = {{P::ID_CURE_DEBUFF, 0, 0, 0}, {P::ID_CURE_POISON, 0, 0, 0}}},
    {.id = 203, .art = "consumableArt_poultice", .properties = {{P::ID_CURE_BLEEDING, 0, 0, 0}}},
    {.id = 204, .art = "consumableArt_recharge_purple", .properties = {{P::ID_RECHARGE, 0, 0, 0}}},
    {.id = 205, .art = "consumableArt_dexterousDraught", .properties = {{P::ID_CHARGE_BUFF, 50, 0, 0}}},
    {.id = 206, .art = "consumableArt_strength", .properties = {{P::ID_DAMAGE_BUFF, 50, 0, 0}}},
    {.id = 207, .art = "consumableArt_defensiveBrew", .properties = {{P::ID_DEFENSE_BUFF, 50, 0, 0}}},
    {.id = 208, .art = "consumableArt_potionOfHaste", .properties = {{P::ID_HASTE, 0, 0, 0}}},
    {.id = 209, .art = "consumableArt_clarity", .properties = {{P::ID_COMBO_BUFF, 0, 0, 0}}},
};

// Ability rows are filled by position, so the order of the fields here is part of the tables'
// format. Swapping two of the integers would still compile and silently give wrong abilities.
struct TAbilityRow {
	int id;
	const char* art;
	// Becomes chargeMax, the full charge of the ability; passive abilities have 0.
	int charge;
	// An index into HUDPowerups, or -1 for none. CreateTemplate leaves the power-up null for an
	// index outside the list.
	int hud;
	// CreateTemplate has no parameter for the price, so Fill assigns it afterwards.
	int price;
};

// The power-up numbers do not follow the IDs: 401 fires number 3 and 402 fires number 1. Rows may
// be reordered freely as far as this link goes, but changing the order of HUDPowerups would make
// abilities fire the wrong power-up.
const std::vector<TAbilityRow> ActiveAbilities{
    {400, "activeAbilityArt_willowwisp", 40, 0, 100},      {401, "activeAbilityArt_druidicrunes", 40, 3, 100},
    {402, "activeAbilityArt_screamingskull", 50, 1, 0},    {403, "activeAbilityArt_northerngale", 50, 2, 100},
    {404, "activeAbilityArt_hammerofthegods", 60, 6, 0},   {405, "activeAbilityArt_handofpower", 70, 4, 0},
    {406, "activeAbilityArt_glowingeyes", 70, 5, 1500},    {407, "activeAbilityArt_treeoffate", 70, 8, 1000},
    {408, "activeAbilityArt_castle", 70, 7, 2000},         {409, "activeAbilityArt_fallingrocks", 70, 10, 800},
    {410, "activeAbilityArt_sameSuit", 70, 9, 1500},
};

// With -1 as the power-up number HUDPower stays null, so calling Use on one of these returns 0 and
// spends nothing.
const std::vector<TAbilityRow> PassiveAbilities{
    {500, "passiveAbilityArt_wolf", 0, -1, 0},           {501, "passiveAbilityArt_hare", 0, -1, 0},
    {502, "passiveAbilityArt_powermagnifier", 0, -1, 0}, {503, "passiveAbilityArt_insight", 0, -1, 0},
    {504, "passiveAbilityArt_eyeonhand", 0, -1, 0},      {505, "passiveAbilityArt_axe", 0, -1, 0},
    {506, "passiveAbilityArt_crow", 0, -1, 0},           {507, "passiveAbilityArt_jokerchance", 0, -1, 0},
    {508, "passiveAbilityArt_rabbitfoot", 0, -1, 0},
};

// Turns one finished row into a template. Fill has to complete the row first, because the suit,
// stance, ranged and consumable values are taken as they stand. Numbers are written even when they
// are 0, whereas sounds, the impact point and the name are touched only when the row gives them.
std::shared_ptr<TWeapon> MakeWeapon(const TWeaponRow& row) {
	auto weapon = W::CreateTemplate(row.id, row.art, row.charge, row.damage, 0, row.ranged, row.consumable, row.potion,
	                                row.potionPower);
	weapon->enemyWeapon = row.enemy;
	weapon->suit = row.suit;
	weapon->stanceType = row.stance;
	weapon->damageType = row.type;
	weapon->damageSubType = row.subType;
	weapon->hurtLength = row.hurtLength;
	weapon->hurtDelay = row.hurtDelay;
	weapon->criticalDelay = row.criticalDelay;
	weapon->price = row.price;
	weapon->modifier = row.modifier;
	if (*row.use) weapon->SetUseSound(row.use);
	if (*row.impact) weapon->SetImpactSound(row.impact);
	if (*row.equip) weapon->SetEquipSound(row.equip);
	// An enemy magic attack without a point arrives here with -1 and keeps whatever point
	// CreateTemplate gave it.
	if (row.pointX >= 0) weapon->SetPointOfImpact(row.pointX, row.pointY);
	// The name is looked up now and stored as finished text, unlike the two keys below, which
	// SetText resolves later. GameText must be loaded before this runs; otherwise the override
	// stays empty and the base copy looks the name up by art, so a cleaver would get the shared
	// melee name.
	if (*row.nameKey) weapon->nameOverride = GameText ? GameText->FindString(row.nameKey) : "";
	weapon->textLabelOverride = row.textKey;
	weapon->loreLabelOverride = row.loreKey;
	// AddProperty refuses a card that is not marked as a template, so this relies on
	// CreateTemplate having set isTemplate. The row's order is kept in the list.
	for (const TPropertyRow& property : row.properties)
		weapon->AddProperty(property.id, property.value, property.damage, property.comboRequired);
	return weapon;
}

} // namespace

// Appends to the library without clearing it, so a second call would add every template again.
// GameText and HUDPowerups have to be ready first, since names and power-up links are resolved
// while the templates are made.
int TCollectibleCardList::Fill() {
	library.push_back(TGold::CreateTemplate(TCollectibleCard::ID_GOLD_SMALL, "Gold_Small", 50));
	library.push_back(TGold::CreateTemplate(TCollectibleCard::ID_JOKER, "Joker", 0));
	for (TWeaponRow row : MeleeWeapons)
		library.push_back(MakeWeapon(row));
	// Each row is taken by value, because the loop fills in fields and the tables themselves are
	// const.
	for (TWeaponRow row : MagicAttacks) {
		row.suit = W::SUIT_MAGIC_ATTACK;
		// Items 12 and 13 are the exceptions that are not ranged; the other enemy attacks, such as
		// 14 and 16, are ranged like the hero's.
		row.ranged = row.id == TCollectibleCard::ID_FIRE1_ENEMY || row.id == TCollectibleCard::ID_FIRE1_GOLEM ? 0 : 1;
		if (!row.enemy) {
			// Replaces the equip sound of every hero attack. Enemy attacks keep what their row
			// says, which is a sound for 28 and 37 and none for the others.
			row.equip = "AddAbility";
			// Fills in the common point only where the row has none: item 10 gets (850, 180),
			// while item 41 keeps its own (900, 180).
			if (row.pointX < 0) {
				row.pointX = 850;
				row.pointY = 180;
			}
		}
		library.push_back(MakeWeapon(row));
	}
	for (TWeaponRow row : MagicDefences) {
		// Unlike the loop for attacks, this one makes no difference between hero and enemy rows:
		// items 70 to 74 get the same stance and sounds as the hero's defences.
		row.suit = W::SUIT_MAGIC_DEFENSE;
		row.stance = W::STANCE_BUFF;
		row.ranged = 1;
		row.use = "magic_defense";
		row.equip = "AddAbility";
		library.push_back(MakeWeapon(row));
	}
	for (TWeaponRow row : Bombs) {
		// Being consumable also changes the card text: the base InsertTextValues then shows a
		// property's value instead of its combo. The fungal spores show 30 this way, though their
		// required combo is 0.
		row.consumable = row.ranged = 1;
		row.stance = W::STANCE_THROW;
		library.push_back(MakeWeapon(row));
	}
	for (TWeaponRow row : Potions) {
		// Ranged and stance stay at 0 here, in contrast to bombs. As with bombs the text shows the
		// value, so the strength potion fills *X* with 50.
		row.consumable = row.potion = 1;
		library.push_back(MakeWeapon(row));
	}
	// The rows can be read by reference, because everything an ability needs is already in its
	// table.
	for (const TAbilityRow& row : ActiveAbilities) {
		auto ability = TAbility::CreateTemplate(row.id, row.art, TAbility::TYPE_ACTIVE, row.charge, row.hud);
		ability->price = row.price;
		library.push_back(ability);
	}
	for (const TAbilityRow& row : PassiveAbilities) {
		// Passes the row's 0 charge and -1 power-up through the same factory as the active
		// abilities; the type is what tells the two kinds apart later, for the frame, the type
		// label and the particle picture.
		auto ability = TAbility::CreateTemplate(row.id, row.art, TAbility::TYPE_PASSIVE, row.charge, row.hud);
		ability->price = row.price;
		library.push_back(ability);
	}
	return 0;
}
