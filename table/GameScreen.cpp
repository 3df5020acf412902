#include "table/GameScreen.h"

#include "duel/Enemy.h"
#include "effects/ParticleList.h"
#include "table/Player.h"
#include "toolkit/Color.h"

std::shared_ptr<TCombatStats> TGameScreen::GetCurrentCombatStats() const {
	if (duelModePlayersTurn || !enemy) return Player ? Player->combatStats : nullptr;
	return enemy->combatStats;
}

int TGameScreen::FillColorArray() {
	const int rgb[7][3] = {{255, 59, 9},   {255, 174, 8},  {252, 215, 13}, {76, 222, 4},
	                       {15, 227, 255}, {66, 132, 255}, {154, 118, 255}};
	for (size_t i = 0; i < ColorArray.size(); i++)
		ColorArray[i] = TColor::Create(rgb[i][0], rgb[i][1], rgb[i][2], 1.0f);
	return 0;
}
