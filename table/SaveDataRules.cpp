#include "table/SaveData.h"

#include "duel/Inventory.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "table/GameScreen.h"
#include "table/Player.h"

namespace {

// Passive abilities that give an attribute its value.
constexpr int AbilityProsperity = 502;
constexpr int AbilityInsight = 503;
constexpr int AbilityGuile = 507;
constexpr int AbilityLuck = 508;

int WornAttribute(const std::shared_ptr<TInventory>& inventory, int ability) {
	return inventory && inventory->IsWearingAbility(ability) ? 10 : 0;
}

// The campaign's very first hand gives no luck and no finesse.
bool InFirstHandOfCampaign(const TSaveData& save) {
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
	if (GameScreen && GameScreen->showStoryOnHand1 == 1)
		chapterMaxCombo = chapterMaxMultiplierSlot = chapterMaxOverkill = 0;
	if (resetMultiplier) chapterMaxMultiplierSlot = Player ? Player->GetMultiplierBoost() : 0;
	backupChapterGold = backupChapterHealth = backupChapterStoryItemFound = backupChapterBossDefeated =
	    backupChapterTrainingComplete = backupChapterMaxCombo = 0;
	backupChapterMaxMultiplierSlot = chapterMaxMultiplierSlot;
	backupCharacterLevel = characterLevel;
	backupAttributePointsToSpend = attributePointsToSpend;
	return 0;
}

int TSaveData::ClearHandStats() {
	chapterMaxComboWasModified = chapterMaxMultiplierSlotWasModified = chapterMaxMultiplierSlotPreviousValue = 0;
	return 0;
}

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

int TSaveData::GetPercentGuile(int value) const {
	return 5 * (value == -1 ? GetGuile() : value);
}

int TSaveData::GetPercentInsight(int value) const {
	return 5 * (value == -1 ? GetInsight() : value);
}

int TSaveData::GetPercentLuck(int value) const {
	if (InFirstHandOfCampaign(*this)) return 0;
	return value == -1 ? GetLuck() : value;
}

int TSaveData::GetPercentFinesse(int value) const {
	if (InFirstHandOfCampaign(*this))
		return 0;
	return 2 * (value == -1 ? GetFinesse() : value);
}

int TSaveData::GetPercentProsperity(int value) const {
	return 2 * (value == -1 ? GetProsperity() : value);
}
