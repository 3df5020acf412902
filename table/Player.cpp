/*
 * Keeps the hero's run state for a hand and scores it. InitNewLevelStats resets that state at the
 * start; IncreaseCombo, ClearCombo and RestoreCombo then move Combo and lastCombo, from which the
 * multiplier slot is worked out. Manage advances the clock and, in a duel, both sides' combat
 * statistics. The star methods judge the finished hand by the cards left or the turns taken. Much
 * of the code tests the globals GameScreen and SaveData first, so it also runs without them.
 */
#include "table/Player.h"

#include "devtools/TestRun.h"
#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "shell/Achievements.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/LogFile.h"
#include "shell/NumberHelpers.h"
#include "shell/Profile.h"
#include "shell/SteamAchievementList.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"

#include <algorithm>
#include <cstdio>

namespace {

// Whether the hero wears the ability of that item number.
int AbilityWorn(int id) {
	return SaveData && SaveData->inventory && SaveData->inventory->IsWearingAbility(id) ? 1 : 0;
}

} // namespace

TPlayer::TPlayer() : combatStats(std::make_shared<TCombatStats>()) {
	combatStats->parentIsPlayer = 1;
	for (int slot = 0; slot < MAX_MULTIPLIER_SLOT; ++slot) {
		// Each slot adds a tenth, and the text is built from the same slot number: slot 25 gives
		// 3.5 and "3.5".
		MultiplierValues[slot] = 1.0f + static_cast<float>(slot) / 10.0f;
		char text[8];
		std::snprintf(text, sizeof text, "%d.%d", 1 + slot / 10, slot % 10);
		MultiplierText[slot] = text;
	}
	// The last slot leaves the steps of a tenth: slot 29 is 3.9 and slot 30 jumps to 5. Both
	// arrays have one element more than MAX_MULTIPLIER_SLOT to hold it.
	MultiplierValues[MAX_MULTIPLIER_SLOT] = 5.0f;
	MultiplierText[MAX_MULTIPLIER_SLOT] = "5";
}

int TPlayer::InitNewLevelStats() {
	Alive = 1;
	levelGoldCollected = levelGoldInTransit = levelCoinsCollected = 0;
	LevelTimeLeft = LevelTimeTaken = 0;
	MultiplierStage = GetMultiplierBoost();
	IncreaseMultiplierValue = MultiplerStageTemp = 0;
	CalcUndosLeft();
	CalcRefreshesLeft();
	CalcComboMin();
	Combo = lastCombo = ComboEndedWithNoStockCards = 0;
	bestCombo = bestEnemyCombo = storyItemFound = 0;
	CalcPassiveAbilityFlags();
	UsedPowerup1 = UsedPowerup2 = UsedPowerup3 = 0;
	return 1;
}

int TPlayer::CalcUndosLeft() {
	const int lesser = AbilityWorn(501), greater = AbilityWorn(500);
	// Each of the two abilities adds an undo and wearing both adds one more, so the result is 1, 2
	// or 4.
	UndosLeft = 1 + lesser + greater + (lesser && greater ? 1 : 0);
	if (GameScreen) GameScreen->SetUndoButtonCaption();
	return 1;
}

int TPlayer::CalcRefreshesLeft() {
	RefreshesLeft = 1;
	if (GameScreen) {
		GameScreen->SetRefreshButtonCaption();
		GameScreen->SetRefreshButtonState(1);
	}
	return 1;
}

int TPlayer::CalcComboMin() {
	ComboMin = AbilityWorn(504) ? 5 : 6;
	return 1;
}

int TPlayer::CalcPassiveAbilityFlags() {
	hasOwlVision = 0;
	hasXrayStock = AbilityWorn(509);
	return 1;
}

int TPlayer::GetMultiplierBoost() {
	return 0;
}
int TPlayer::GetOverkillBonus() {
	return 0;
}
int TPlayer::IsTrainingLevel() {
	return 0;
}
int TPlayer::IsTrainingInDayClothes() {
	return IsTrainingLevel();
}
int TPlayer::DefenseAndHealthAreVisible() {
	return 1;
}

int TPlayer::GetComboMin() {
	// On the enemy's turn its own minimum counts (a clarity potion lowers it).
	if (GameScreen && GameScreen->duelMode && !GameScreen->IsPlayersTurn() && GameScreen->enemy)
		return GameScreen->enemy->comboMin;
	return ComboMin;
}

int TPlayer::GetMultiplierInProgress() {
	// The card that reaches the minimum already counts. With a minimum of 6, a combo of 5 gives 0
	// and leaves the stage as it is, 6 gives one slot more and 8 gives three, up to
	// MAX_MULTIPLIER_SLOT.
	const int beyond = Combo - GetComboMin() + 1;
	if (beyond <= 0) return MultiplierStage;
	return std::min(MultiplierStage + beyond, MAX_MULTIPLIER_SLOT);
}

std::string TPlayer::GetMultiplierText(int slot) {
	return MultiplierText[std::clamp(slot, 0, MAX_MULTIPLIER_SLOT)];
}

int TPlayer::IncreaseCombo() {
	++Combo;
	// lastCombo follows every step, so that RestoreCombo can bring the count back after ClearCombo
	// has zeroed Combo.
	lastCombo = Combo;
	// The records below belong to the hero alone; an enemy's combo leaves them untouched. Without
	// a GameScreen the move counts as his.
	const bool heroMoves = !GameScreen || GameScreen->IsPlayersTurn();
	if (heroMoves) {
		bestCombo = std::max(bestCombo, Combo);
		if (SaveData) SaveData->recordCombo = std::max(SaveData->recordCombo, Combo);
		if (SaveData) {
			if (Combo > SaveData->chapterMaxCombo) {
				SaveData->chapterMaxComboWasModified = 1;
				SaveData->chapterMaxCombo = Combo;
			} else {
				// The flag speaks of the latest step only: a combo that merely equals the
				// chapter's best clears it again.
				SaveData->chapterMaxComboWasModified = 0;
			}
		}
	}
	if (TestRun) TestRun->ComboGrew(Combo, heroMoves);
	// The test is for equality, so the combo starts on the card that reaches the minimum and not
	// again on the cards after it.
	if (Combo == GetComboMin() && GameScreen) GameScreen->StartCombo(0);
	return 1;
}

int TPlayer::CheckComboAchievements() {
	if (!SteamAchievements) return 0;
	int earned = 0;
	if (!SteamAchievements->GetAchievement("ComboFirst")) earned += SteamAchievements->SetAchievement("ComboFirst", 0, 0, 0);
	if (Combo >= 20) earned += SteamAchievements->SetAchievement("Combo20", 0, 0, 0);
	if (Combo >= 50) earned += SteamAchievements->SetAchievement("Combo50", 0, 0, 0);
	// The results of the SetAchievement calls are summed, so storing and saving are skipped when
	// none of them reported anything. The method itself returns 0 either way.
	if (earned > 0) {
		SteamStoreStats();
		SteamAchievements->SaveAchievements();
	}
	return 0;
}

int TPlayer::ClearCombo() {
	// Clearing works in two stages. After a combo of 7 the first call leaves Combo 0 and lastCombo
	// 7, which RestoreCombo can still use; a second call finds Combo at 0 and drops lastCombo as
	// well.
	if (Combo > 0)
		Combo = 0;
	else
		lastCombo = 0;
	return 1;
}

int TPlayer::RestoreCombo() {
	Combo = lastCombo;
	// A shorter combo gets only its count back. From the minimum on, the combo is started again,
	// with 1 where IncreaseCombo passes 0, and a chapter multiplier slot marked as modified
	// returns to its previous value.
	if (Combo >= ComboMin) {
		if (GameScreen) GameScreen->StartCombo(1);
		if (SaveData && SaveData->chapterMaxMultiplierSlotWasModified) {
			SaveData->chapterMaxMultiplierSlot = SaveData->chapterMaxMultiplierSlotPreviousValue;
			SaveData->chapterMaxMultiplierSlotWasModified = 0;
		}
	}
	return 1;
}

int TPlayer::UsedPowerup(const std::shared_ptr<THUDPowerup>& powerup) {
	if (!GameScreen || !powerup) return 0;
	int* const used[] = {&UsedPowerup1, &UsedPowerup2, &UsedPowerup3};
	for (size_t slot = 0; slot < GameScreen->currentAbilities.size(); ++slot) {
		const auto& ability = GameScreen->currentAbilities[slot];
		if (!ability || ability->HUDPower != powerup) continue;
		*used[slot] = 1;
		if (LogFile) LogFile->Log(27, 0, 0, ability, "", -1);
	}
	// The flags last until InitNewLevelStats clears them, so the three power-ups may be used at
	// different times in the hand.
	if (UsedPowerup1 && UsedPowerup2 && UsedPowerup3 && SteamAchievements)
		SteamAchievements->SetAchievement("PowerupsUsed", 1, 1, 1);
	return 0;
}

int TPlayer::LogGoldCollected(int amount, int) {
	levelGoldCollected += amount;
	if (SaveData) SaveData->chapterGold += amount;
	return 1;
}

int TPlayer::LogCoinCollected(int amount, int coins) {
	LogGoldCollected(amount, 0);
	levelCoinsCollected += coins;
	return 1;
}

int TPlayer::GetReducedGoldValue() {
	// With 120 collected and 20 in transit this gives 100.
	return levelGoldCollected - levelGoldInTransit;
}

int TPlayer::GetStarsFromCardsRemaining() {
	if (GameScreen && GameScreen->JumpToLevelEndUsed()) return 3;
	// The global has to be written ::Level, because the member Level, the hero's chapter number,
	// hides it here. Without a level or card list the count is 0, which earns three stars.
	const int left = (::Level && ::Level->cardList) ? ::Level->cardList->CountTableau() : 0;
	if (left == 0) return 3;
	if (left <= 2) return 2;
	if (left <= 4) return 1;
	return 0;
}

int TPlayer::GetDuelModeStars() {
	if (GameScreen && GameScreen->JumpToLevelEndUsed()) return 3;
	if (!GameScreen || !GameScreen->enemy || GameScreen->DuelModeGetPlayerWon() != 1) return 0;
	const int turns = GameScreen->duelModePlayerTurnsTaken;
	// A won duel is worth at least one star. With a goldGoal of 5 and a silverGoal of 8, 5 turns
	// earn three stars, 8 earn two and 9 earn one.
	if (turns <= GameScreen->enemy->goldGoal) return 3;
	return turns <= GameScreen->enemy->silverGoal ? 2 : 1;
}

int TPlayer::GetStarBonusGold(int stars) {
	switch (stars) {
	case 1: return 50;
	case 2: return 100;
	case 3: return 250;
	default: return 0;
	}
}

int TPlayer::ManageTime() {
	const bool outro = GameScreen && GameScreen->OutroAnim && GameScreen->OutroAnim->Active;
	const bool fading = Game && Game->GameFade && Game->GameFade->Active;
	const bool preDuel = GameScreen && GameScreen->PreDuelDialogShowing;
	// The clock stands still during the outro, a screen fade and the pre-duel dialog, and once
	// Alive is no longer 1.
	if (!outro && !fading && Alive == 1 && !preDuel) LevelTimeTaken += LogicDelta;
	if (Game) Game->Debug1 = RoundToInt(LevelTimeTaken);
	return 1;
}

int TPlayer::Manage() {
	ManageTime();
	if (GameScreen && GameScreen->duelMode) {
		const int heroMoves = GameScreen->duelModePlayersTurn;
		if (combatStats) combatStats->Update(heroMoves);
		// Both sides are given the same value: whether the hero is to move, not whether it is
		// their own turn.
		if (GameScreen->enemy && GameScreen->enemy->combatStats) GameScreen->enemy->combatStats->Update(heroMoves);
	}
	return 1;
}

int TPlayer::UpdateTotals() {
	// Adds the whole time of the hand, so it must run once per hand; a second call before
	// InitNewLevelStats would count that time twice.
	TotalTimeTaken += LevelTimeTaken;
	return 1;
}

int TPlayer::UpdateLevelEndData() {
	UpdateTotals();
	return 1;
}

int TPlayer::LevelUpCharacter() {
	std::printf("LEVEL UP!\n");
	// Level 11 is the top. A hero already there gains neither a level nor an attribute point.
	if (SaveData && SaveData->characterLevel < 11) {
		++SaveData->characterLevel;
		++SaveData->attributePointsToSpend;
	}
	return 1;
}

int TPlayer::ClearTipFlags() {
	UndoTipShown = WildcardTipShown = JokerTipShown = 0;
	return 1;
}

// Every place the hero stands starts from his own scale with no drawing offsets and out of aristocrat dress.
int TPlayer::PlaceAt(float px, float py, float scale) {
	x = px, y = py;
	SetScaleXY(scale, scale);
	offx = offy = 0;
	aristocratMode = 0;
	return 1;
}

int TPlayer::InitDuelModePosition() {
	return PlaceAt(0, 0, 1);
}

int TPlayer::InitGameScreenPosition() {
	return PlaceAt(-200, 700, 1);
}

int TPlayer::InitInventoryPosition() {
	return PlaceAt(0, 70, 0.7f);
}

int TPlayer::InitStoryPosition(int right) {
	return PlaceAt(right ? 500.0f : -500.0f, 20, 1);
}
