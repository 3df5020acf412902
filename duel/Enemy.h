#pragma once
// TEnemy: the enemy of a duel hand (GameScreen.enemy). So far it is the figure's position with its duel numbers,
// which the cards read; the enemy's pictures, set-up and turns come with the duel's enemy.

#include "duel/CombatStats.h"
#include "toolkit/Sprite.h"

#include <memory>

class TEnemy final : public TSprite {
public:
	TCombatStatsPtr combatStats = std::make_shared<TCombatStats>();
};
