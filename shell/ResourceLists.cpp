// The lists of the loading sequence: every sound registration with its pitch and alias, and every image the game
// registers at start-up, each followed by its step of the loading bar.

#include "shell/ResourceLoading.h"

#include "campaign/LevelDialogs.h"
#include "campaign/ShopScreen.h"
#include "duel/ItemDropList.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "shell/TextHelpers.h"
#include "shell/TrimDataMap.h"
#include "toolkit/MousePointer.h"

#include <array>
#include <string>
#include <vector>

namespace {

// One registration of a sound, filled by position in the table below, so the order of the fields
// must match the rows. The same file may stand in several rows: DuelMode/attack_blade is
// registered at pitch 0.8 as attack_sword and at 0.5 as attack_cleaver. LoadSounds walks the rows
// in order, so a variant belongs after the row whose bar step it shares.
struct SoundRow {
	const char* file;
	float pitch;
	const char* alias;
	// Variants of one sound (a pitched second registration, another line of the same speaker, the plain version
	// after the bloody one) share the bar step of the first.
	bool step;
};

// 133 registrations, 109 bar steps.
const SoundRow Sounds[] = {
    {"Cards/flip", 1.1f, "", true},
    {"Cards/land", 1.0f, "", true},
    {"Cards/arc1", 1.1f, "", true},
    {"Cards/arc2", 1.0f, "", true},
    {"Cards/arcundo", 1.0f, "", true},
    {"Cards/shuffle", 1.0f, "", true},
    {"Cards/dropoff", 1.0f, "", true},
    {"clicks/ClickReverse", 1.0f, "", true},
    {"clicks/InvalidClick", 1.0f, "", true},
    {"Level/fight", 1.0f, "Duel", true},
    {"Level/play", 1.0f, "", true},
    {"SpecialCards/coin", 1.0f, "", true},
    {"SpecialCards/key", 1.0f, "", true},
    {"SpecialCards/pickup", 1.0f, "", true},
    {"SpecialCards/keywasted", 1.0f, "", true},
    {"SpecialCards/lock", 1.0f, "", true},
    {"SpecialCards/lock_darkcard", 1.0f, "", true},
    {"SpecialCards/lock_dragon", 1.0f, "", true},
    {"SpecialCards/remove_band", 1.0f, "", true},
    {"SpecialCards/crate", 1.0f, "", true},
    {"SpecialCards/regaltick", 1.0f, "", true},
    {"SpecialCards/regaltickundo", 1.0f, "", true},
    {"SpecialCards/suit_lock", 1.0f, "", true},
    {"Bonuses/Stake", 1.2f, "", true},
    {"Bonuses/active_druidic", 1.0f, "", true},
    {"Bonuses/active_glowingeyes", 1.0f, "", true},
    {"Bonuses/active_hammer", 1.0f, "", true},
    {"Bonuses/active_handofpower", 1.0f, "", true},
    {"Bonuses/active_pillar", 1.0f, "", true},
    {"Bonuses/active_thecastle", 1.0f, "", true},
    {"Bonuses/active_skull_hit", 1.0f, "", true},
    {"Bonuses/active_skull_whoosh", 1.0f, "", true},
    {"Bonuses/active_thunderblast", 1.0f, "", true},
    {"Bonuses/active_northern_gale", 1.0f, "", true},
    {"Bonuses/active_tree", 1.0f, "", true},
    {"Bonuses/active_willowisp", 1.0f, "", true},
    {"Bonuses/active_falling_rocks", 1.0f, "", true},
    {"HUD/Goal_Done", 1.0f, "", true},
    {"HUD/Combo_Start", 1.0f, "", true},
    {"HUD/gameplay_action_ready", 1.0f, "", true},
    {"HUD/gameplay_ability_ready", 1.0f, "", true},
    {"HUD/ComboEnd", 1.0f, "", true},
    {"HUD/pearl", 0.5f, "", true},
    {"HUD/shortpearl", 0.5f, "", false},
    {"HUD/fivexmultiplier", 1.0f, "", true},
    {"MapScreen/mapzoom", 1.0f, "", true},
    {"MapScreen/SlideDown", 1.0f, "", false},
    {"GUI/SlideIn", 1.2f, "", true},
    {"GUI/SlideOut", 1.25f, "", true},
    {"GUI/OKDialog", 1.0f, "", true},
    {"GUI/Confirm", 1.0f, "", true},
    {"GUI/Error", 1.0f, "", true},
    {"GUI/Typing", 1.1f, "", true},
    {"buttonMO", 1.0f, "", true},
    {"LevelEnd/LevelEnd_0Stars", 1.0f, "", true},
    {"LevelEnd/LevelEnd_1Star", 1.0f, "", true},
    {"LevelEnd/LevelEnd_2Stars", 1.0f, "", true},
    {"LevelEnd/LevelEnd_3Stars", 1.0f, "", true},
    {"LevelEnd/doof", 1.0f, "", true},
    {"DuelMode/DuelModeCardSlide", 1.0f, "", true},
    {"DuelMode/critical", 1.0f, "", true},
    {"DuelMode/critical_nofadein", 1.0f, "", false},
    {"DuelMode/deflect", 1.0f, "", true},
    {"DuelMode/deflect_magic", 1.0f, "", true},
    {"DuelMode/potion", 1.0f, "", true},
    {"DuelMode/magic_defense", 1.0f, "", true},
    {"DuelMode/poultice", 1.0f, "", true},
    {"DuelMode/salve", 1.0f, "", true},
    {"DuelMode/bleed", 1.0f, "", true},
    {"DuelMode/death", 1.0f, "", true},
    {"VO/vo_mage_hurt", 1.0f, "hurt_player", true},
    {"VO/vo_mage_attack", 1.0f, "attack_player", false},
    {"DuelMode/attack_dagger_swoosh1", 1.0f, "", true},
    {"DuelMode/attack_blade", 0.8f, "attack_sword", true},
    {"DuelMode/attack_blade", 0.5f, "attack_cleaver", false},
    {"DuelMode/action_leach_with_blood", 1.0f, "", true},
    {"DuelMode/action_leach", 1.0f, "", false},
    {"DuelMode/action_curse", 1.0f, "", true},
    {"DuelMode/action_chaos", 1.0f, "", true},
    {"DuelMode/action_dark_orb", 1.0f, "", true},
    {"DuelMode/action_earthquake", 1.0f, "", true},
    {"DuelMode/action_fireball", 1.0f, "", true},
    // The intro's shot; it shares the fireball's bar step.
    {"DuelMode/sfx_attack_fire_blunderbuss", 1.0f, "", false},
    {"DuelMode/action_ice_blast", 1.0f, "", true},
    {"DuelMode/action_lightning", 1.0f, "", true},
    {"DuelMode/action_magic_arrows", 1.0f, "", true},
    {"DuelMode/action_poison", 1.0f, "", true},
    {"DuelMode/action_pyre", 1.0f, "", true},
    {"DuelMode/action_temporality", 1.0f, "", true},
    {"DuelMode/impact_generic", 1.0f, "", true},
    {"DuelMode/impact_generic", 0.6f, "impact_generic_low", false},
    {"DuelMode/impact_blood", 1.0f, "", true},
    {"DuelMode/impact_cleaver", 0.85f, "impact_sword", true},
    {"DuelMode/impact_cleaver", 0.8f, "", false},
    {"DuelMode/enemy_club", 1.0f, "", true},
    {"DuelMode/throw", 1.0f, "", true},
    {"DuelMode/throw", 0.8f, "throw_low", false},
    {"DuelMode/bomb_ichor1", 1.0f, "", true},
    {"DuelMode/bomb_ichor2", 1.0f, "", false},
    {"DuelMode/bomb_blightflower", 1.0f, "", true},
    {"DuelMode/bomb_leeches_with_blood", 1.0f, "", true},
    {"DuelMode/bomb_leeches", 1.0f, "", false},
    {"DuelMode/bomb_marsh_gas", 1.0f, "", true},
    {"DuelMode/bomb_fungal", 1.0f, "", true},
    {"DuelMode/bomb_throwing_knife_with_blood", 1.0f, "", true},
    {"DuelMode/bomb_throwing_knife", 1.0f, "", false},
    {"DuelMode/bomb_blinding_dust", 1.0f, "", true},
    {"VO/vo_bandit_female_attack", 1.0f, "", true},
    {"VO/vo_bandit_female_hurt", 1.0f, "", false},
    {"VO/vo_bandit_male_attack", 1.0f, "", true},
    {"VO/vo_bandit_male_attack", 0.9f, "vo_bandit_male_attack2", false},
    {"VO/vo_bandit_male_hurt", 1.0f, "", false},
    {"VO/vo_bandit_male_hurt", 0.9f, "vo_bandit_male_hurt2", false},
    {"VO/vo_boar_attack", 0.8f, "", true},
    {"VO/vo_boar_hurt", 0.8f, "", false},
    {"VO/vo_fey_attack", 1.0f, "", true},
    {"VO/vo_fey_hurt", 1.0f, "", false},
    {"VO/vo_harrowed_hurt", 1.0f, "", true},
    {"VO/vo_sewn_attack", 1.0f, "", true},
    {"VO/vo_sewn_hurt", 0.9f, "", false},
    {"VO/vo_fungal_attack", 0.9f, "", true},
    {"VO/vo_fungal_hurt", 0.95f, "", false},
    {"VO/vo_karnwyth_attack", 0.95f, "", true},
    {"VO/vo_karnwyth_hurt", 1.0f, "", false},
    {"VO/vo_yeth_attack", 1.0f, "", true},
    {"VO/vo_yeth_hurt", 1.0f, "", false},
    {"VO/vo_yeth_howl", 1.0f, "", false},
    {"VO/vo_shadowmage_attack", 1.0f, "", true},
    {"VO/vo_shadowmage_hurt", 1.0f, "", false},
    {"Inventory/Purchase", 1.0f, "", true},
    {"Inventory/AddAbility", 1.0f, "", true},
    {"Inventory/RemoveAbility", 1.0f, "", true},
    {"Inventory/PickUpCard", 1.0f, "", true},
    {"Inventory/levelup", 1.0f, "", true},
};

// The 61 pictures of the gear cards, each a small card and a large trimmed art.
const char* const CardArt[] = {
    "weaponArt_meleeAttack",
    "weaponArt_magicAttack_arrows",
    "weaponArt_magicAttack_chaos",
    "weaponArt_magicAttack_curse",
    "weaponArt_magicAttack_darkOrb",
    "weaponArt_magicAttack_earth",
    "weaponArt_magicAttack_fireball",
    "weaponArt_magicAttack_flame",
    "weaponArt_magicAttack_iceBlast",
    "weaponArt_magicAttack_leechHealth",
    "weaponArt_magicAttack_lightning",
    "weaponArt_magicAttack_poison",
    "weaponArt_magicAttack_temporality",
    "weaponArt_magicDefense_chaos",
    "weaponArt_magicDefense_combined",
    "weaponArt_magicDefense_convertEnergy",
    "weaponArt_magicDefense_Dodge",
    "weaponArt_magicDefense_heal",
    "weaponArt_magicDefense_physical",
    "weaponArt_magicDefense_temporality",
    "weaponArt_magicDefense_tree",
    "weaponArt_magicDefense_EnemyPhysical",
    "weaponArt_magicDefense_EnemyMagic",
    "weaponArt_magicDefense_EnemyCombined",
    "bombArt_blightflowerSap",
    "bombArt_blindingDust",
    "bombArt_flamingIchor",
    "bombArt_fungalSpores",
    "bombArt_jarOfLeeches",
    "bombArt_marshGas",
    "bombArt_throwingKnife",
    "consumableArt_clarity",
    "consumableArt_clearspringwater",
    "consumableArt_defensiveBrew",
    "consumableArt_dexterousDraught",
    "consumableArt_greaterHealingElixir",
    "consumableArt_healingElixir",
    "consumableArt_potionOfHaste",
    "consumableArt_poultice",
    "consumableArt_recharge_purple",
    "consumableArt_strength",
    "activeAbilityArt_castle",
    "activeAbilityArt_druidicrunes",
    "activeAbilityArt_fallingrocks",
    "activeAbilityArt_glowingeyes",
    "activeAbilityArt_hammerofthegods",
    "activeAbilityArt_handofpower",
    "activeAbilityArt_northerngale",
    "activeAbilityArt_sameSuit",
    "activeAbilityArt_screamingskull",
    "activeAbilityArt_treeoffate",
    "activeAbilityArt_willowwisp",
    "passiveAbilityArt_axe",
    "passiveAbilityArt_crow",
    "passiveAbilityArt_eyeonhand",
    "passiveAbilityArt_hare",
    "passiveAbilityArt_insight",
    "passiveAbilityArt_jokerchance",
    "passiveAbilityArt_powermagnifier",
    "passiveAbilityArt_rabbitfoot",
    "passiveAbilityArt_wolf",
};

// The middle part of each icon's file name; SkillIcon puts the folder before it and the state
// after it. Each of the 16 names stands for three files, so LoadImages registers 48 pictures in 16
// bar steps, and a new name needs its _activated, _disabled and _enabled pictures.
const char* const SkillIcons[] = {
    "First_01",     "Convalescence_01",  "CounterAttack_01",    "CounterAttack_02", "NecromaticCharge_01",
    "Potion_01",    "PowerfulAttack_01", "PowerfulDefense_01",  "Refresh_01",       "Combo_01",
    "Combo_02",     "SummonDefence_01",  "ThePiercingBlade_01", "DrawPower_01",     "Vengeance_01",
    "Vengeance_02",
};

// The story items whose pictures the cards otherwise load on demand.
const int StoryItems[] = {1,   2,   3,   4,   5,   6,   100, 101, 102, 103, 104, 105, 106, 107,
                          200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 600, 601, 602};

// The lists of LoadImages below, named so that the start-up can hand the same files to the decoders ahead of time.
const std::vector<std::string> PackExtras = {"Cards/wildcards/joker",
                                             "Cards/special/key card",
                                             "Cards/special/lock card",
                                             "Cards/special/key1",
                                             "Cards/special/key2",
                                             "Cards/special/lock1",
                                             "Cards/special/lock2",
                                             "Cards/special/mask0",
                                             "Cards/special/mask1",
                                             "Cards/special/mask2",
                                             "Cards/special/skullcard",
                                             "Cards/special/shieldcard",
                                             "Cards/special/rechargecard",
                                             "Cards/Blank Key Card",
                                             "KeyCursor",
                                             "KeyCursor2",
                                             "LanternCursor",
                                             "LanternCursorShine",
                                             "LanternCursorShine2",
                                             "LanternCursorShineTop",
                                             "Cards/Card Back1",
                                             "Cards/Dark Card",
                                             "Cards/CardGlow",
                                             "Cards/TestCard"};

// Each panel goes through LoadImageWithHandle with a bar step of its own, 14 in all. The "../" of
// the button pictures plays no part in finding them again, since the lookup uses the bare name,
// such as EndTurn.
const std::vector<std::string> HudPanels = {
    "MapScreen/TopPanel", "HUD/TurnsPanel",       "HUD/GoldPanel",       "HUD/BottomPanel",        "HUD/PreDuelDialog",
    "HUD/CharacterPanel", "HUD/WildcardHolder",   "HUD/WeaponPanel",     "HUD/ShieldHeart",        "HUD/ComboBonus",
    "../Menus/EndTurn",   "../Menus/EndTurnDown", "../Menus/EndTurnRed", "../Menus/EndTurnRedDown"};

// Registered as a group: the three glows move the bar once, and a fourth would not add a step.
const std::vector<std::string> HudGlows = {"HUD/UndoGlow", "HUD/PhysicalDefenseGlow", "HUD/MagicDefenseGlow"};

// Every entry here is a bar step of its own, so a picture added to this list also adds a MoveBar
// call to the loading, unlike one added to a grouped list.
const std::vector<std::string> IconsAndRings = {"icons/icon_stunned",          "icons/icon_haste",
                                                "icons/icon_bleeding",         "icons/icon_poisoned",
                                                "icons/icon_debuff",           "icons/icon_buff",
                                                "Particles/ParticleRingPink",  "Particles/ParticleRingOrange",
                                                "Particles/ParticleRingWhite", "Particles/Vesksparkle",
                                                "Particles/sparkle",           "Particles/sparklegold",
                                                "Particles/WhiteDust",         "Particles/MagicHighlight"};

// LoadImages registers the Lightning animation between this list and the next, and
// StartUpPictureFiles names it at the same place.
const std::vector<std::string> Crosshairs = {"Particles/Crosshair", "Particles/CrosshairPlaced",
                                             "Particles/MirthSparkle"};

// The spaces in names such as "goop splat" belong to the file names. The list gives 21 bar steps,
// one for each picture.
const std::vector<std::string> EffectParticlePictures = {
    "Particles/AbilityParticles/sparks",     "Particles/BombParticles/fireball",
    "Particles/BombParticles/sparks1",       "Particles/BombParticles/sparks2",
    "Particles/BombParticles/throwingknife", "Particles/BombParticles/smoke1",
    "Particles/BombParticles/smoke2",        "Particles/BombParticles/smoke1white",
    "Particles/BombParticles/smoke2white",   "Particles/BombParticles/goop splat",
    "Particles/BombParticles/goop drops",    "Particles/BombParticles/spore",
    "Particles/DuelParticles/blood splat",   "Particles/DuelParticles/blood drops",
    "Particles/DuelParticles/death",         "Particles/DuelParticles/gunsmoke2",
    "Particles/DuelParticles/gunsparks2",    "Particles/DuelParticles/pow",
    "Particles/DuelParticles/shield",        "Particles/DuelParticles/doubleshield",
    "Particles/DuelParticles/recharge"};

// A constant of its own and not an entry of the list above, because RegisterEach would give it a
// bar step. LoadImages and StartUpPictureFiles both use it, so the path is written only once.
const std::string SurrenderSign = "Particles/DuelParticles/Surrender";

const std::vector<std::string> StarsAndBigTexts = {"Particles/StarParticles/GoldStarBig",
                                                   "Particles/StarParticles/GoldStarMedium",
                                                   "Particles/StarParticles/SilverStarMedium",
                                                   "Particles/StarParticles/BronzeStarMedium",
                                                   "enemies/hand",
                                                   "enemies/EnemyArrow",
                                                   "BigText/Play",
                                                   "BigText/Fight",
                                                   "BigText/VS",
                                                   "BigText/Combo",
                                                   "BigText/Perfect",
                                                   "BigText/Great",
                                                   "BigText/Good",
                                                   "BigText/NoStars",
                                                   "BigText/Victory",
                                                   "BigText/Defeated",
                                                   "LevelEndScreen/NoStarsX",
                                                   "LevelEndScreen/BronzeStar",
                                                   "LevelEndScreen/SilverStars",
                                                   "LevelEndScreen/GoldStars",
                                                   "LevelEndScreen/LevelEndGoalLines",
                                                   "LevelEndScreen/LevelEndSingleLine",
                                                   "LevelEndScreen/smallheart"};

// The map dots come in three sets of five, one step a set.
const std::vector<std::vector<std::string>> MapDots = {
    {"MapScreen/MapDot_blue", "MapScreen/MapDot_blue_glow", "MapScreen/MapDot_grey", "MapScreen/MapDot_orange",
     "MapScreen/MapDot_orange_glow"},
    {"MapScreen/MapDot_blue2", "MapScreen/MapDot_blue_glow2", "MapScreen/MapDot_grey2", "MapScreen/MapDot_orange2",
     "MapScreen/MapDot_orange_glow2"},
    {"MapScreen/MapDotBoss_blue_glow", "MapScreen/MapDotBoss_blue", "MapScreen/MapDotBoss_grey", "MapScreen/MapDotBoss",
     "MapScreen/MapDotBoss_glow"}};

const std::vector<std::string> HintArrows = {"Hints/UpArrow",       "Hints/DownArrow",  "Hints/LeftArrow",
                                             "Hints/RightArrow",    "Hints/ArrowSmall", "Hints/TipWithClose",
                                             "Hints/TipWithNoClose"};
// Apart from the hint arrows because these go through LoadNoMid; as entries of HintArrows they
// would be loaded by Register with a different call.
const std::vector<std::string> Tooltips = {"Hints/Tooltip", "Hints/TooltipMed", "Hints/TooltipLarge"};
const std::vector<std::string> DialogParts = {"Dialogs/DialogTriangle", "Dialogs/MessageDialog"};

// Loaded with trimmed 0: unlike the duel stances below, these take MidHandle and need no entry in
// TrimDataMap.
const std::vector<std::string> StoryStances = {"Player/StoryStance/PlayerReady1", "Player/StoryStance/PlayerReady2",
                                               "Player/StoryStance/PlayerReady3", "Player/StoryStance/PlayerDistraught",
                                               "Player/CharacterCard"};
// Stems of file names, folder included, to which DuelStance adds the frame number. Each stance
// needs exactly the frames 1 to 3, so the six stems give 18 pictures, each with its own trim data
// and bar step.
const char* const DuelStances[] = {"Idle/PlayerIdle",    "Hurt/PlayerHurt",   "Melee1/PlayerMelee",
                                   "Magic1/PlayerMagic", "Throw/PlayerThrow", "Buff/PlayerBuff"};

// These are loaded untrimmed, also the ones from the Large folder, whereas the large pictures of
// CardArt look up trim data.
const std::vector<std::string> CardBases = {"CollectibleCards/DimCard",
                                            "CollectibleCards/ChargedCardGlow",
                                            "CollectibleCards/FillLine",
                                            "CollectibleCards/Large/Gold_Small_large",
                                            "Cards/large/joker_large",
                                            "CollectibleCards/Large/MeleeBase",
                                            "CollectibleCards/Large/MagicAttackBase",
                                            "CollectibleCards/Large/MagicDefenseBase",
                                            "CollectibleCards/Large/ActiveAbilityBase",
                                            "CollectibleCards/Large/PassiveAbilityBase",
                                            "CollectibleCards/Large/BombBase",
                                            "CollectibleCards/Large/PotionBase"};
// This group and the next take two bar steps together for their seven pictures; they pass through
// Register and so get no handle beyond what the bank's Load leaves.
const std::vector<std::string> DamageIcons = {"CollectibleCards/Large/MagicDamageIcon",
                                              "CollectibleCards/Large/MeleeDamageIcon"};
const std::vector<std::string> DefenseIcons = {
    "CollectibleCards/Large/MagicDefenseIcon", "CollectibleCards/Large/MeleeDefenseIcon",
    "CollectibleCards/Large/X_large", "CollectibleCards/X", "icons/icon_disarmed"};

// Suit and value are written one after the other without a separator: PackCard(2, 7) gives
// "Cards/27". That is unambiguous only while the value has one digit, as with the 0 to 9 used
// here; suit 1 with value 12 and suit 11 with value 2 would both give "Cards/112".
std::string PackCard(int suit, int value) {
	return "Cards/" + std::to_string(suit) + std::to_string(value);
}

// The callers pass suits 0 to 2, the same numbering as in PackCard, so the last lock is
// "Cards/special/suitlock2".
std::string SuitLock(int suit) {
	return "Cards/special/suitlock" + std::to_string(suit);
}

// The stem already holds its folder: "Idle/PlayerIdle" with frame 2 gives
// "Player/Idle/PlayerIdle2". Starting from a std::string is what makes the following + join text,
// since two plain character pointers cannot be added.
std::string DuelStance(const char* stance, int frame) {
	return std::string("Player/") + stance + std::to_string(frame);
}

// The state brings its own underscore, so "Combo_01" with "_disabled" gives
// "Icons/skill_Combo_01_disabled". LoadImages and StartUpPictureFiles both build the names here,
// which keeps the registered files and the listed ones alike.
std::string SkillIcon(const char* skill, const char* state) {
	return std::string("Icons/skill_") + skill + state;
}

// Makes the same bank call as LoadImageWithHandle but sets no handle and never moves the bar, so
// the caller decides how many pictures share a step.
void Register(const std::string& file) {
	ImageBank->Load(file, "", -1, 1);
}

// Registers each picture with one bar step after each.
void RegisterEach(const std::vector<std::string>& files) {
	for (const auto& file : files) {
		Register(file);
		// The step comes after the picture is registered, so the bar shows work done and not work
		// begun.
		Game->MoveBar();
	}
}

// Registers a group of pictures that shares one bar step.
void RegisterGroup(const std::vector<std::string>& files) {
	for (const auto& file : files)
		Register(file);
	// Outside the loop: the bar stands still while the whole group is registered, and it moves
	// once even for an empty list.
	Game->MoveBar();
}

} // namespace

// Lists one name for each row of the table, in table order, without removing duplicates:
// DuelMode/throw, for one, comes twice because it is registered at two pitches. A caller that
// wants each file once must filter the result itself.
std::vector<std::string> StartUpSoundFiles() {
	std::vector<std::string> files;
	for (const SoundRow& row : Sounds)
		files.push_back(row.file);
	return files;
}

void LoadSounds() {
	// Table order decides when the bar moves. For DuelMode/attack_blade the first row is
	// registered and the bar moves, then the second row is registered with the bar unchanged.
	// Setting step on a variant, or clearing it on a first row, changes the number of steps of the
	// whole loading.
	for (const SoundRow& row : Sounds) {
		SoundBank->Load(row.file, row.pitch, 1.0f, row.alias, 0);
		if (row.step) Game->MoveBar();
	}
}

// Registers one picture, finds it again in the bank and sets its handle, either from the trim data
// or with MidHandle. The load has to come first, because the lookup expects the picture to be in
// the bank. With step 0 the bar stays still, so that a caller can cover several pictures with one
// step, as LoadCardArt does.
std::shared_ptr<TGameImage> LoadImageWithHandle(const std::string& file, int trimmed, int step) {
	ImageBank->Load(file, "", -1, 1);
	// The bank is searched by the base name: "CollectibleCards/Large/MeleeBase" is looked up as
	// "MeleeBase". The folder is lost at this point, so pictures from different folders need
	// different base names to be told apart.
	std::string name = plat::StripDir(file);
	auto image = ImageBank->Find(name, 0);
	// The trim data is keyed by the same base name as the picture, for example "PlayerIdle1" or
	// "bombArt_marshGas_large". TrimDataMap must therefore hold its entries before a trimmed
	// picture is loaded.
	if (trimmed)
		image->SetTrimHandle(TrimDataMap->Find(name, 0));
	else
		image->MidHandle(0);
	if (step) Game->MoveBar();
	return image;
}

// Loads the two pictures of one card art: "bombArt_marshGas" gives
// CollectibleCards/bombArt_marshGas, untrimmed and without a step, and
// CollectibleCards/Large/bombArt_marshGas_large, trimmed and with the step for both. The "_large"
// ending keeps the two apart in the bank, where the folder does not count for the lookup.
void LoadCardArt(const std::string& name) {
	LoadImageWithHandle("CollectibleCards/" + name, 0, 0);
	LoadImageWithHandle("CollectibleCards/Large/" + name + "_large", 1, 1);
}

// Loads the same two files as LoadCardArt with the same single step, but the large picture takes
// MidHandle, so no trim data is looked up for it.
void LoadCardArtUntrimmed(const std::string& name) {
	LoadImageWithHandle("CollectibleCards/" + name, 0, 0);
	LoadImageWithHandle("CollectibleCards/Large/" + name + "_large", 0, 1);
}

// Registers the start-up pictures section by section, moving the loading bar as it goes. The bank,
// the game object with its mouse, the shop screen, the trim data and the item drop list must all
// exist before the call. StartUpPictureFiles names the files in the same order: a picture added to
// one of the shared lists appears in both, while one registered here by a line of its own needs a
// line there too.
void LoadImages() {
	// Comes before the first load so that the pictures are all loaded with black already set as
	// the mask colour. Nothing later in this function sets another.
	plat::SetMaskColor(0, 0, 0);
	ShopScreen->LoadData(ImageBank);

	// The pointer.
	Game->Mouse->offsetx = 1;
	Game->Mouse->offsety = 1;
	// The pointer picture is loaded twice, here into the mouse object and below into the bank,
	// with a bar step for each; StartUpPictureFiles names the file only once.
	Game->Mouse->Load("pointer");
	Game->MoveBar();
	ImageBank->LoadNoMid("pointer", "", -1);
	Game->MoveBar();

	// The pack: the three suits of each value share a step, then the suit locks.
	for (int n = 0; n <= 9; n++) {
		// The suits are the inner loop so that the bar moves once for each value: 30 cards in 10
		// steps. Swapping the loops without moving the MoveBar call would leave only three steps.
		for (int suit = 0; suit <= 2; suit++)
			Register(PackCard(suit, n));
		Game->MoveBar();
	}
	for (int n = 0; n <= 2; n++) {
		// Unlike the cards above, each suit lock has its own step.
		Register(SuitLock(n));
		Game->MoveBar();
	}
	// These 24 pictures share a single step, so the bar rests here longer than at a single
	// picture.
	RegisterGroup(PackExtras);

	// This large picture is registered whatever PreloadStoryItemImages says, which is why
	// StartUpPictureFiles names it; its small counterpart is registered only inside the block
	// below.
	ImageBank->Load("Story Items/Large/StoryItem1000", "StoryItem1000large", -1, 1);
	// The block makes no MoveBar call, so the number of bar steps is the same with the switch on
	// or off. StartUpPictureFiles does not name these pictures in either case.
	if (PreloadStoryItemImages) {
		for (int item : StoryItems) {
			std::string number = std::to_string(item);
			Register("Story Items/StoryItem" + number);
			// The small and the large picture have the same base name, so the large one is given a
			// name of its own: item 100 has "StoryItem100" and "StoryItem100large". Without it the
			// two could not be told apart by name.
			ImageBank->Load("Story Items/Large/StoryItem" + number, "StoryItem" + number + "large", -1, 1);
		}
		Register("Story Items/StoryItem1000");
	}

	// The panels need MidHandle, so they go through LoadImageWithHandle, whose last argument moves
	// the bar; RegisterEach would give the same steps but leave the handle alone.
	for (const std::string& file : HudPanels)
		LoadImageWithHandle(file, 0, 1);

	RegisterGroup(HudGlows);
	RegisterEach(IconsAndRings);

	ImageBank->LoadAnim("Particles/BurningCard", 200, 350, 0, 40, -1, 1);
	// The handle of this animation is given by hand. The line must follow the load, because it
	// takes the picture from the bank under its base name and sets the handle on the platform
	// image inside the bank's object.
	plat::SetImageHandle(*ImageBank->Find("BurningCard", 0)->image, 98, 158);
	Game->MoveBar();

	RegisterEach(Crosshairs);
	// Another animation with one step for all its frames; unlike BurningCard it keeps the handle
	// that the load gives it.
	ImageBank->LoadAnim("Particles/AbilityParticles/Lightning", 132, 150, 0, 3, -1, 1);
	Game->MoveBar();
	RegisterEach(EffectParticlePictures);
	// The sign of a side that gives up comes without a bar step of its own.
	Register(SurrenderSign);

	RegisterEach(StarsAndBigTexts);
	// Each inner list is a group, so the 15 dots move the bar three times; a new set adds a step,
	// a new dot in a set does not.
	for (const auto& dots : MapDots)
		RegisterGroup(dots);
	RegisterEach(HintArrows);
	for (const std::string& file : Tooltips) {
		// Tooltips go through LoadNoMid, as the pointer does, so the step that RegisterEach would
		// make has to be made here by hand.
		ImageBank->LoadNoMid(file, "", -1);
		Game->MoveBar();
	}
	RegisterEach(DialogParts);

	for (const std::string& file : StoryStances)
		LoadImageWithHandle(file, 0, 1);
	// Here trimmed is 1: every frame takes its handle from TrimDataMap, under names such as
	// "PlayerHurt3", so a new stance needs three entries there besides its three files.
	for (const char* stance : DuelStances)
		for (int frame = 1; frame <= 3; frame++)
			LoadImageWithHandle(DuelStance(stance, frame), 1, 1);

	for (const char* skill : SkillIcons) {
		// The three states of a skill are registered before the bar moves, one step for each
		// skill. StartUpPictureFiles repeats this list of states, so a new state has to be added
		// in both places.
		for (const char* state : {"_activated", "_disabled", "_enabled"})
			Register(SkillIcon(skill, state));
		Game->MoveBar();
	}

	// The bases take MidHandle and a step each, while the damage and defense icons after them are
	// plain registrations with one step a group.
	for (const std::string& file : CardBases)
		LoadImageWithHandle(file, 0, 1);
	RegisterGroup(DamageIcons);
	RegisterGroup(DefenseIcons);

	// The longest stretch of the bar: 61 steps for 122 pictures, each step made after the large
	// picture of a pair.
	for (const char* art : CardArt)
		LoadCardArt(art);

	LevelDialogs::CreateDialogData();
	ItemDropList->CreateDialogs();
	// One step covers the dialogs of both calls above. It is the last of the 224 steps that this
	// function and its helpers make directly: 162 up to the defense icons, 61 for the card art and
	// this one.
	Game->MoveBar();
}

// Names the picture files that LoadImages registers from its lists, in the same order, without
// loading anything or touching the bar. The story items behind PreloadStoryItemImages are left
// out. A file missing from this list is still registered by LoadImages, since the two functions
// share only the lists and the name builders.
std::vector<std::string> StartUpPictureFiles() {
	std::vector<std::string> files = {"pointer"};
	for (int n = 0; n <= 9; n++)
		for (int suit = 0; suit <= 2; suit++)
			files.push_back(PackCard(suit, n));
	for (int n = 0; n <= 2; n++)
		files.push_back(SuitLock(n));
	// Appends a whole list at the end of files, which it holds by reference, so the order of the
	// calls below is the order of the result.
	auto add = [&files](const std::vector<std::string>& list) { files.insert(files.end(), list.begin(), list.end()); };
	add(PackExtras);
	files.push_back("Story Items/Large/StoryItem1000");
	add(HudPanels);
	add(HudGlows);
	add(IconsAndRings);
	// An animation is named like any other picture; its frame sizes and counts are given only in
	// LoadImages.
	files.push_back("Particles/BurningCard");
	add(Crosshairs);
	files.push_back("Particles/AbilityParticles/Lightning");
	add(EffectParticlePictures);
	files.push_back(SurrenderSign);
	add(StarsAndBigTexts);
	// The sets matter only for the bar, so here they are simply joined one after another.
	for (const auto& dots : MapDots)
		add(dots);
	add(HintArrows);
	add(Tooltips);
	add(DialogParts);
	add(StoryStances);
	// The same loops as in LoadImages: a change to the number of frames there must be made here
	// too, or the two will differ.
	for (const char* stance : DuelStances)
		for (int frame = 1; frame <= 3; frame++)
			files.push_back(DuelStance(stance, frame));
	for (const char* skill : SkillIcons)
		for (const char* state : {"_activated", "_disabled", "_enabled"})
			files.push_back(SkillIcon(skill, state));
	add(CardBases);
	add(DamageIcons);
	add(DefenseIcons);
	// The loop variable is a std::string and not a const char*, because "CollectibleCards/" + art
	// would otherwise add two pointers, which does not compile. The two names follow the pattern
	// of LoadCardArt and must change with it.
	for (const std::string art : CardArt) {
		files.push_back("CollectibleCards/" + art);
		files.push_back("CollectibleCards/Large/" + art + "_large");
	}
	// The pictures of the built-in dialogs are asked from LevelDialogs, so they need no list here;
	// they come last, as the dialogs do in LoadImages.
	add(LevelDialogs::BuiltInPictureFiles());
	return files;
}
