#include "table/GameScreen.h"

#include "duel/Enemy.h"
#include "table/Player.h"

std::shared_ptr<TCombatStats> TGameScreen::GetCurrentCombatStats() const {
	if (duelModePlayersTurn || !enemy) return Player ? Player->combatStats : nullptr;
	return enemy->combatStats;
}
