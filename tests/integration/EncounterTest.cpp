// Every encounter of the campaign as the play screen loads its enemy on the real data folder: the figure each enemy
// strikes, casts, throws and drinks in, and the rules text of the cards whose damage the enemy's kind raises.

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/EnemySpawnList.h"
#include "duel/Weapon.h"
#include "platform/RecordingRenderer.h"
#include "shell/GameImage.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/integration/DuelPathFixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

class EncounterTest : public DuelPathTest {
protected:
	// The hand's enemy loaded again by the play screen, for the encounter of that chapter and hand.
	static TCombatStats& LoadEncounter(const TEnemySpawnData& row) {
		Player->Level = row.chapter;
		SaveData->hand = row.hand;
		GameScreen->LoadEnemy();
		return *GameScreen->enemy->combatStats;
	}
	static std::string Joined(const std::vector<std::string>& lines) {
		std::string text;
		for (const std::string& line : lines)
			text += (text.empty() ? "" : " ") + line;
		return text;
	}
};

// Each enemy of each encounter takes up every card it carries, weapons and consumables alike, as a strike starts it
// (the drink's pose for a potion), and the screen is drawn: one of the enemy's own pictures stands there every time.
TEST_F(EncounterTest, EveryEnemyStandsOnScreenInThePoseOfEachCardItStrikesWith) {
	EnterDuel();
	if (HasFatalFailure()) return;
	plat::RecordingRenderer* recording = plat::CurrentRecording();
	if (!recording) return; // the shots are drawn by the real renderer, which keeps no calls
	int poses = 0;
	for (const auto& row : *EnemySpawnList) {
		TCombatStats& foe = LoadEncounter(*row);
		std::vector<std::shared_ptr<TWeapon>> cards;
		for (const auto& weapon : foe.weapons)
			if (weapon) cards.push_back(weapon);
		for (const auto& consumable : foe.consumable)
			if (consumable) cards.push_back(consumable);
		for (const auto& card : cards) {
			SCOPED_TRACE(row->name + " in chapter " + std::to_string(row->chapter) + ", card " +
			             std::to_string(card->ID));
			foe.currentWeapon = card;
			if (card->IsPotion())
				foe.SetPotionMode();
			else
				foe.SetAttackMode();
			ASSERT_EQ(foe.currentMode, TCombatStats::MODE_ATTACK);
			recording->ClearCalls();
			Game->ScreenDraw();
			std::set<uint64_t> figures;
			for (const auto* picture : {&foe.imageCombatStance, &foe.imageHurt, &foe.imageMelee1, &foe.imageMelee2,
			                            &foe.imageMagic1, &foe.imageMagic2, &foe.imageMagic3, &foe.imageThrow})
				if (*picture && (*picture)->image) figures.insert((*picture)->image->id);
			int drawn = 0;
			for (const plat::RecordedCall& recorded : recording->Calls())
				drawn += figures.count(recorded.call.imageId) > 0 ? 1 : 0;
			EXPECT_EQ(drawn, 1) << "stance " << card->stanceType;
			foe.ResetToCombatStance();
			foe.currentWeapon = nullptr;
			++poses;
		}
	}
	EXPECT_GT(poses, 200);
}

// The bosses whose kind hits harder than the card's template: the rules text a player reads on the card names the
// damage the card deals and shows on its stat.
TEST_F(EncounterTest, ABossCardWithRaisedDamageReadsThatDamageInItsRulesText) {
	EnterDuel();
	if (HasFatalFailure()) return;
	struct Case {
		const char* kind;
		int chapter, slot;
		const char* text;
	};
	const std::vector<Case> cases{
	    {"shadowmage", 8, 1, "Strikes with 7 lightning damage."},
	    {"golem2", 9, 2, "Burns for 6 fire damage. Ready from the first turn."},
	    {"golem2", 9, 3, "Raises a magic shield of 7."},
	    {"karnwyth", 11, 0, "Burn the enemy for 6 fire damage."},
	    {"karnwyth", 11, 1, "8 dark damage."},
	    {"karnwyth", 11, 2, "Shakes the ground for 6 damage."},
	    {"karnwyth", 11, 3, "Raises both shields by 6."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.kind) + " slot " + std::to_string(c.slot));
		TEnemySpawnDataPtr boss;
		for (const auto& row : *EnemySpawnList)
			if (row->displayName == c.kind && row->chapter == c.chapter) boss = row;
		ASSERT_TRUE(boss);
		TCombatStats& foe = LoadEncounter(*boss);
		ASSERT_EQ(GameScreen->enemy->boss, 1);
		const auto& card = foe.weapons[static_cast<size_t>(c.slot)];
		ASSERT_TRUE(card);
		EXPECT_EQ(Joined(card->itemText), c.text);
		EXPECT_NE(Joined(card->itemText).find(std::to_string(card->GetDamage(0, 0))), std::string::npos)
		    << "the stat shows " << card->GetDamage(0, 0);
	}
}

} // namespace
