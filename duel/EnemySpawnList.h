#pragma once
// The built-in table of which enemy fights in which hand: TEnemySpawnData rows in a TEnemySpawnList, held in the
// global EnemySpawnList, made and filled once at start-up. The rows themselves come with the duel code; so far
// Fill adds none, so every hand is a plain solitaire hand.

#include <list>
#include <memory>
#include <string>

class TEnemySpawnData final {
public:
	int chapter = 0;
	int hand = 0;
	std::string name;
	std::string displayName;
	int deathAnim = 0;
	std::string musicName;
	int silverGoal = 15;
	int goldGoal = 10;
	int gold = 0;
	int noLoot = 0;
};

class TEnemySpawnList final {
public:
	std::list<std::shared_ptr<TEnemySpawnData>> rows;
	int Fill();
};

inline std::shared_ptr<TEnemySpawnList> EnemySpawnList;
