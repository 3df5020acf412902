#pragma once
// TPlayer: the hero and the run state of the hand being played (global Player). So far it holds what the deal, the
// cards and the campaign progress read and change: the hero's chapter, the combo, the hand's gold and coins, the
// undos left, the passive sight abilities and the duel numbers; the hero's picture, the hand's set-up and the
// duel stance come with the hero.

#include <memory>

class TCombatStats;

class TPlayer final {
public:
	TPlayer();

	// The current chapter, 1..11.
	int Level = 1;
	int levelGoldCollected = 0;
	int levelCoinsCollected = 0;
	int UndosLeft = 0;
	int ComboMin = 6;
	int Combo = 0;
	int lastCombo = 0;
	int bestCombo = 0;
	int hasOwlVision = 0;
	int hasXrayStock = 0;
	std::shared_ptr<TCombatStats> combatStats;

	// No passive ability raises the starting multiplier slot.
	int GetMultiplierBoost() const { return 0; }
	int GetComboMin() const { return ComboMin; }
	// A card played: the combo grows and the records follow it on the hero's turn.
	int IncreaseCombo();
	int LogGoldCollected(int amount, int checkGoal);
	int LogCoinCollected(int amount, int coins);
};

inline std::shared_ptr<TPlayer> Player;
