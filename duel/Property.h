#pragma once
// TProperty: one special effect of an item or of a combatant (a stun chance on a staff, the bleed of a knife, the
// cures of a potion, an enemy's resistance). The records are small and shared: a template's list is handed to every
// copy of it, so nothing changes a record once the catalogue has built it.

#include <list>
#include <memory>


class TProperty final {
public:
	// The counter that an inflicted bleed, poison, attack, defence or charge debuff starts at.
	static constexpr int STATUS_EFFECT_TURNS = 3;
	static constexpr int HASTED_TURNS = 3;
	static constexpr int ALCOHOL_CHARGE_DEBUFF_PERCENT = 50;
	static constexpr int COMBO_BUFF_VALUE = 2;
	static constexpr int COMBO_DEBUFF_VALUE = 3;

	static constexpr int ID_NONE = 0;
	static constexpr int ID_STUN = 1;
	static constexpr int ID_PIERCE = 2;
	static constexpr int ID_BLEED = 3;
	static constexpr int ID_POISON = 4;
	static constexpr int ID_INSTANT_RECHARGE = 10;
	static constexpr int ID_COUNTER_ATTACK = 11;
	static constexpr int ID_START_FULLY_CHARGED = 12;
	static constexpr int ID_CHAOS = 17;
	static constexpr int ID_TEMPORAL = 18;
	static constexpr int ID_ENEMY_DEFENSE_DEBUFF = 22;
	static constexpr int ID_ENEMY_ATTACK_DEBUFF = 23;
	static constexpr int ID_ENEMY_CHARGE_DEBUFF = 24;
	static constexpr int ID_DODGE = 26;
	static constexpr int ID_CONVERT_DAMAGE_TO_PHYSICAL_DEFENSE = 27;
	static constexpr int ID_CONVERT_DAMAGE_TO_MAGIC_DEFENSE = 28;
	static constexpr int ID_BOOST_SHIELD_CARDS = 29;
	static constexpr int ID_BOOST_SKULL_CARDS = 30;
	static constexpr int ID_LEACH_HEALTH = 31;
	static constexpr int ID_CURE_ENEMY_POISON = 39;
	static constexpr int ID_CURE_POISON = 40;
	static constexpr int ID_CURE_BLEEDING = 41;
	static constexpr int ID_CURE_DEBUFF = 43;
	static constexpr int ID_COMBO_BUFF = 46;
	static constexpr int ID_DEFENSE_BUFF = 47;
	static constexpr int ID_CHARGE_BUFF = 50;
	static constexpr int ID_DAMAGE_BUFF = 51;
	static constexpr int ID_HASTE = 54;
	static constexpr int ID_RECHARGE = 55;
	static constexpr int ID_RESIST_FIRE = 60;
	static constexpr int ID_RESIST_ICE = 61;
	static constexpr int ID_RESIST_LIGHTNING = 62;
	static constexpr int ID_RESIST_DARK = 63;
	static constexpr int ID_RESIST_MAGIC_DAMAGE = 64;
	static constexpr int ID_RESIST_PHYSICAL_DAMAGE = 65;
	static constexpr int ID_RESIST_BLEED = 66;
	static constexpr int ID_RESIST_POISON = 67;
	static constexpr int ID_RESIST_PIERCE = 68;
	static constexpr int ID_RESIST_STUN = 69;
	static constexpr int ID_RESIST_SLOW = 70;
	static constexpr int ID_RESIST_FUNGAL_SPORES = 71;
	static constexpr int ID_KNIFE_PIERCE_BUFF = 80;

	int id = 0;
	// A chance or a percentage by ID; 0 where the ID takes no number.
	int value = 0;
	// Bleed and poison: the share of the target's maximum health, in percent, dealt over three turns.
	int damage = 0;
	// The smallest combo at which an attack property takes effect; 0 always.
	int comboRequired = 0;

	static std::shared_ptr<TProperty> Create(int id, int value, int damage, int comboRequired);
};
// Records are read through pointers to const: once made they never change.
using TPropertyPtr = std::shared_ptr<const TProperty>;
using TPropertyList = std::list<TPropertyPtr>;
