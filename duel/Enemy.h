#pragma once
// TEnemy: the opponent of a duel hand (GameScreen.enemy), one per duel hand. It owns the enemy's combatant and its
// turn logic; InitStats defines every enemy kind (gear, health by chapter, voice, where hits land, resistances,
// intelligence and aggression, boss chapter) and then lets the difficulty and the hand's retries soften or sharpen
// its wits. Split: life cycle and drawing (Enemy.cpp), the kinds (EnemyKinds.cpp).

#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "toolkit/Sprite.h"

#include <memory>
#include <string>

class TEnemySpawnData;

class TEnemy final : public TSprite {
public:
	TAIPtr ai;
	TCombatStatsPtr combatStats = std::make_shared<TCombatStats>();
	// The enemy's combo minimum; a clarity potion lowers it.
	int comboMin = 6;
	int boss = 0;
	int deathAnim = 0;
	int silverGoal = 99;
	int goldGoal = 99;
	int gold = 0;
	int noLoot = 0;

	int Draw() override;
	int Init() override;
	int Kill() override;
	virtual int CopyGraphics(const TEnemy& other);
	virtual int CopySpawnData(const TEnemySpawnData& row);
	virtual int DefenseAndHealthAreVisible();
	virtual int DrawCard();
	virtual int DrawStats();
	virtual int DrawWeaponPanel(float px, float py);
	virtual int GetGold();
	virtual int InitStats(const std::string& kind);
	virtual int LoadGraphics(const std::string& kind);
	virtual int Logic();
	virtual int SetDuelModeColor();
};

using TEnemyPtr = std::shared_ptr<TEnemy>;

