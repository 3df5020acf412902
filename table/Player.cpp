#include "table/Player.h"

#include "duel/CombatStats.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"

TPlayer::TPlayer() : combatStats(std::make_shared<TCombatStats>()) {}

int TPlayer::IncreaseCombo() {
	Combo++;
	lastCombo = Combo;
	const bool herosTurn = !GameScreen || GameScreen->IsPlayersTurn();
	if (herosTurn && SaveData) {
		if (bestCombo < Combo) bestCombo = Combo;
		if (SaveData->recordCombo < Combo) SaveData->recordCombo = Combo;
		if (Combo > SaveData->chapterMaxCombo) {
			SaveData->chapterMaxComboWasModified = 1;
			SaveData->chapterMaxCombo = Combo;
		} else {
			SaveData->chapterMaxComboWasModified = 0;
		}
	}
	if (Combo == GetComboMin() && GameScreen) GameScreen->StartCombo(0);
	return 0;
}

int TPlayer::LogGoldCollected(int amount, int) {
	levelGoldCollected += amount;
	if (SaveData) SaveData->chapterGold += amount;
	return 0;
}

int TPlayer::LogCoinCollected(int amount, int coins) {
	LogGoldCollected(amount, 0);
	levelCoinsCollected += coins;
	return 0;
}
