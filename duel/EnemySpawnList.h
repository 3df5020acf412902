#pragma once
// The built-in table of which enemy fights in which hand: TEnemySpawnData rows in a TEnemySpawnList, held in the
// global EnemySpawnList, made and filled once at start-up. A hand with a row is a duel, a hand without one a plain
// solitaire hand. The rows stand in ascending chapter and hand order; the chapter's mini-map relies on that order.

#include <list>
#include <memory>
#include <string>

// One encounter: the enemy kind, its battle music, the turn goals for two and three stars and the gold it carries.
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

	// The gold goal comes before the silver goal; name and displayName both take the enemy kind.
	static std::shared_ptr<TEnemySpawnData> Create(int chapter, int hand, const std::string& name,
	                                               const std::string& musicName, int deathAnim, int goldGoal,
	                                               int silverGoal, int gold, int noLoot);
};
using TEnemySpawnDataPtr = std::shared_ptr<TEnemySpawnData>;

class TEnemySpawnList final : public std::list<TEnemySpawnDataPtr> {
public:
	// Appends the campaign's 66 encounters; called once, right after the list is made.
	int Fill();
	// The first row of that chapter and hand, or null when the hand is not a duel.
	TEnemySpawnDataPtr GetDataForHand(int chapter, int hand) const;
};

inline std::shared_ptr<TEnemySpawnList> EnemySpawnList;
