// The character sheet's rule: each attribute point buys one skill of the tree and two points of maximum health.

#include "campaign/ShopScreen.h"

#include "duel/CombatStats.h"
#include "effects/RecipeBlocks.h"
#include "shell/LogFile.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Vector.h"

#include <cmath>

namespace {

constexpr int SKILL_COUNTER_ATTACK_1 = 2, SKILL_COUNTER_ATTACK_2 = 3, SKILL_VENGEANCE_1 = 4, SKILL_VENGEANCE_2 = 5;
constexpr int HEALTH_PER_POINT = 2;
// Over the health number of the hero's panel.
constexpr int HEALTH_BURST_X = 46, HEALTH_BURST_Y = 107;
// Enough attacks without a counter-attack to make the next one certain.
constexpr int CERTAIN_COUNTER_ATTACK = 100;

int Refuse() {
	PlayNamedSound("invalidclick");
	return 0;
}

} // namespace

int TShopScreen::UseAttributePoint(const std::shared_ptr<TMapNode>& node) {
	if (!node || !SaveData) return 0;
	if (SaveData->attributePointsToSpend < 1) return Refuse();
	// A locked skill, or one already learned, cannot be bought, whatever chose it.
	if (node->unlocked != 1) return Refuse();
	if (node->ID == SKILL_COUNTER_ATTACK_2 && !SaveData->SkillIsActive(SKILL_COUNTER_ATTACK_1)) return Refuse();
	if (node->ID == SKILL_VENGEANCE_2 && !SaveData->SkillIsActive(SKILL_VENGEANCE_1)) return Refuse();
	--SaveData->attributePointsToSpend;
	if (LogFile)
		LogFile->Log(10, Player ? Player->Level : 0, 0, nullptr, "Skill" + std::to_string(node->ID),
		             SaveData->attributePointsToSpend);
	PlayNamedSound("levelup");
	if (Tutorial) Tutorial->FadeTips(0);
	if (node->coords)
		CreateWhiteRingBurst(static_cast<int>(std::lround(node->coords->X)),
		                     static_cast<int>(std::lround(node->coords->Y)));
	SaveData->maxHealth += HEALTH_PER_POINT;
	if (Player && Player->combatStats) {
		Player->combatStats->SetMaxHealth(SaveData->maxHealth, 0);
		Player->combatStats->BoostHealth(0, HEALTH_PER_POINT);
	}
	CreateWhiteRingBurst(HEALTH_BURST_X, HEALTH_BURST_Y);
	if (SaveData->attributePointsToSpend < 1) newLevelUp = 0;
	if (SaveData->skillNodes) {
		SaveData->skillNodes->MarkNodeAsComplete(node->ID);
		SaveData->UpdateFromSkillNodes();
	} else if (node->ID >= 1 && node->ID <= TSaveData::MAX_SKILLS) {
		node->unlocked = 2;
		SaveData->skillsUnlocked[static_cast<size_t>(node->ID - 1)] = 2;
	}
	if (node->ID == SKILL_COUNTER_ATTACK_1 && GameScreen) GameScreen->AttacksSinceCounterAttack = CERTAIN_COUNTER_ATTACK;
	SaveProgress();
	return 1;
}
