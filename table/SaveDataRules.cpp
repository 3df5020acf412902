/*
 * Keeps the running totals of a chapter together with a backup set, and turns worn abilities and
 * active skills into the numbers the game works with. BackupChapterStats copies the totals aside
 * and RevertChapterStatsForCurrentHand puts back whatever the backup fields last held, so a backup
 * belongs before the hand that may be undone. The GetPercent methods take either an explicit
 * attribute value or -1, which stands for the hero's current one.
 */
#include "table/SaveData.h"

#include "duel/Inventory.h"
#include "shell/SteamAchievementList.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "toolkit/GameText.h"

#include <cmath>
#include <numeric>

namespace {

// Passive abilities that give an attribute its value.
constexpr int AbilityProsperity = 502;
constexpr int AbilityInsight = 503;
constexpr int AbilityGuile = 507;
constexpr int AbilityLuck = 508;

// An attribute is all or nothing: 10 while the ability is worn, 0 when it is not or there is no
// inventory.
int WornAttribute(const std::shared_ptr<TInventory>& inventory, int ability) {
	return inventory && inventory->IsWearingAbility(ability) ? 10 : 0;
}

// The campaign's very first hand gives no luck and no finesse.
bool InFirstHandOfCampaign(const TSaveData& save) {
	// GameScreen is tested for null before the comparison, so that two null pointers do not pass
	// for the play screen being current.
	return Game && GameScreen && Game->CurrentTScreen == GameScreen && Player && Player->Level == 1 && save.hand == 1;
}

} // namespace

int TSaveData::ClearChapterStats(int resetMultiplier) {
	PrintDebugLine("CLEAR CHAPTER STATS");
	chapterPerfects.fill(0);
	chapterStars.fill(0);
	chapterGold = 0;
	chapterHealth = maxHealth;
	chapterStoryItemFound = chapterBossDefeated = chapterTrainingComplete = 0;
	// The chapter's bests are reset only under this condition; otherwise they carry over from what
	// was played before.
	if (GameScreen && GameScreen->showStoryOnHand1 == 1)
		chapterMaxCombo = chapterMaxMultiplierSlot = chapterMaxOverkill = 0;
	// Comes after the reset above, so the player's boost is the starting slot even when the bests
	// were just set to 0.
	if (resetMultiplier) chapterMaxMultiplierSlot = Player ? Player->GetMultiplierBoost() : 0;
	backupChapterGold = backupChapterHealth = backupChapterStoryItemFound = backupChapterBossDefeated =
	    backupChapterTrainingComplete = backupChapterMaxCombo = 0;
	// Copied only now, so the backup holds the slot with the boost in it.
	backupChapterMaxMultiplierSlot = chapterMaxMultiplierSlot;
	backupCharacterLevel = characterLevel;
	backupAttributePointsToSpend = attributePointsToSpend;
	return 0;
}

// The perfects and stars have no backup. They are kept per hand, so the revert simply zeroes the
// entry of the hand being undone.
int TSaveData::BackupChapterStats() {
	PrintDebugLine("BACKUP CHAPTER STATS");
	backupChapterGold = chapterGold;
	backupChapterHealth = chapterHealth;
	backupChapterStoryItemFound = chapterStoryItemFound;
	backupChapterBossDefeated = chapterBossDefeated;
	backupChapterTrainingComplete = chapterTrainingComplete;
	backupChapterMaxCombo = chapterMaxCombo;
	backupChapterMaxMultiplierSlot = chapterMaxMultiplierSlot;
	backupCharacterLevel = characterLevel;
	backupAttributePointsToSpend = attributePointsToSpend;
	return 0;
}

// The chapter's best combo, multiplier and overkill stay: they were reached, even in a hand given up.
int TSaveData::RevertChapterStatsForCurrentHand(int currentHand) {
	// Hand 0 means there is nothing to undo, and the totals stay as they are.
	if (currentHand == 0) return 0;
	PrintDebugLine("REVERTING CHAPTER STATS");
	chapterGold = backupChapterGold;
	chapterHealth = backupChapterHealth;
	chapterStoryItemFound = backupChapterStoryItemFound;
	chapterBossDefeated = backupChapterBossDefeated;
	chapterTrainingComplete = backupChapterTrainingComplete;
	// Guards only the per-hand arrays; the other totals are restored for any hand but 0. Reverting
	// hand 3 clears index 2 and leaves the results of hands 1 and 2.
	if (currentHand >= 1 && currentHand <= HANDS_PER_CHAPTER_ENTRIES) {
		chapterPerfects[static_cast<size_t>(currentHand - 1)] = 0;
		chapterStars[static_cast<size_t>(currentHand - 1)] = 0;
	}
	characterLevel = backupCharacterLevel;
	attributePointsToSpend = backupAttributePointsToSpend;
	return 0;
}

int TSaveData::CountChapterPerfects() const {
	return std::accumulate(chapterPerfects.begin(), chapterPerfects.end(), 0);
}

int TSaveData::CountChapterStars() const {
	return std::accumulate(chapterStars.begin(), chapterStars.end(), 0);
}

// Four character levels share one index, rounded up: levels 1 to 4 give 1, level 5 gives 2.
// Dividing by 4.0 keeps the fraction that ceil needs.
int TSaveData::GetCharacterLevelIndex() const {
	return static_cast<int>(std::ceil(characterLevel / 4.0));
}

// The index is part of the text key: character level 5 looks up "Level2".
std::string TSaveData::GetCharacterLevelDescription() const {
	return GameText ? GameText->FindString("Level" + std::to_string(GetCharacterLevelIndex())) : std::string();
}

int TSaveData::GetPercentCounterAttack() const {
	// Each active skill adds 10, so the chance is 0, 10 or 20.
	const int percent = 10 * (SkillIsActive(2) + SkillIsActive(3));
	const int attacks = GameScreen ? GameScreen->AttacksSinceCounterAttack : 0;
	// A long run without a counterattack ends in a certain one: after 10 attacks at 10 percent,
	// after 5 at 20 percent. With neither skill active the chance stays 0 however many attacks
	// pass.
	if ((percent == 10 && attacks >= 10) || (percent == 20 && attacks >= 5)) return 100;
	return percent;
}

int TSaveData::GetVengeanceDamage() const {
	return SkillIsActive(4) + SkillIsActive(5);
}

int TSaveData::AllAbilityCardsOwnedAchievement() {
	if (inventory && inventory->CountAbilities(0, 0, 1, 0) == 11 && SteamAchievements)
		SteamAchievements->SetAchievement("TopDeck", 1, 1, 1);
	return 0;
}

int TSaveData::ClearHandStats() {
	chapterMaxComboWasModified = chapterMaxMultiplierSlotWasModified = chapterMaxMultiplierSlotPreviousValue = 0;
	return 0;
}

// Only state 2 counts as active. The range test comes first, so an unknown ID gives 0 without
// touching the array.
int TSaveData::SkillIsActive(int id) const {
	return id >= 1 && id <= MAX_SKILLS && skillsUnlocked[id - 1] == 2 ? 1 : 0;
}

int TSaveData::GetGuile() const {
	return WornAttribute(inventory, AbilityGuile);
}

int TSaveData::GetInsight() const {
	return WornAttribute(inventory, AbilityInsight);
}

int TSaveData::GetLuck() const {
	return WornAttribute(inventory, AbilityLuck);
}

int TSaveData::GetFinesse() const {
	return finesse;
}

int TSaveData::GetProsperity() const {
	return WornAttribute(inventory, AbilityProsperity);
}

// -1 takes the worn value: 10 guile gives 50 percent, while an explicit 3 gives 15.
int TSaveData::GetPercentGuile(int value) const {
	return 5 * (value == -1 ? GetGuile() : value);
}

int TSaveData::GetPercentInsight(int value) const {
	return 5 * (value == -1 ? GetInsight() : value);
}

int TSaveData::GetPercentLuck(int value) const {
	// Tested before the argument is looked at, so in that hand even an explicit value gives 0.
	if (InFirstHandOfCampaign(*this)) return 0;
	return value == -1 ? GetLuck() : value;
}

int TSaveData::GetPercentFinesse(int value) const {
	if (InFirstHandOfCampaign(*this))
		return 0;
	return 2 * (value == -1 ? GetFinesse() : value);
}

// Two percent a point, so the worn ability's 10 gives 20.
int TSaveData::GetPercentProsperity(int value) const {
	return 2 * (value == -1 ? GetProsperity() : value);
}
