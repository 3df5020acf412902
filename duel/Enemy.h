#pragma once
// TEnemy: the enemy of a duel hand (GameScreen.enemy). So far it is the figure's position with its combatant and
// combo minimum, which the cards and the duel's arithmetic read; the enemy's pictures, set-up and turns come with
// the duel's enemy.

#include "duel/CombatStats.h"
#include "toolkit/Sprite.h"

#include <memory>

class TEnemy final : public TSprite {
public:
	TCombatStatsPtr combatStats = std::make_shared<TCombatStats>();
	// The enemy's combo minimum; a clarity potion lowers it.
	int comboMin = 6;
};
