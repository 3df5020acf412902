// A side's status icons, where they stand and what their tool tips read, and the play screen's duel tool tips over
// the shields, the health and the icons.

#include "tests/duel/DuelFixture.h"

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "toolkit/Sprite.h"
#include "toolkit/ToolTip.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class CombatPanelsTest : public DuelTest {
protected:
	void SetUp() override {
		DuelTest::SetUp();
		for (const char* icon : {"icons/icon_debuff", "icons/icon_buff", "icons/icon_haste", "icons/icon_stunned",
		                         "icons/icon_bleeding", "icons/icon_poisoned"})
			ImageBank->Load(icon, "", -1, 1);
		hero().CreateBuffIcons();
		enemy().CreateBuffIcons();
	}
	// Where each status icon stands after a frame of the panel, by its index; (-1, -1) for a hidden one.
	std::vector<std::pair<float, float>> IconPlaces(TCombatStats& side) {
		side.DrawStats();
		std::vector<std::pair<float, float>> places;
		for (const auto& icon : side.buffIcons)
			places.emplace_back(icon && icon->visible ? std::pair{icon->x, icon->y} : std::pair{-1.0f, -1.0f});
		return places;
	}
};

TEST_F(CombatPanelsTest, UpToThreeIconsShareTheLowRowAndAFourthStandsAboveTheFirst) {
	TCombatStats& side = hero();
	side.x = 100;
	side.y = 200;
	side.yOff = 33; // the vertical slide does not move the icons
	const float x0 = 100 + 180;

	side.hasted = 2;
	side.stunned = 1;
	side.poisoned = 3;
	auto places = IconPlaces(side);
	EXPECT_EQ(places[2], std::make_pair(x0, 200.0f + 556));
	EXPECT_EQ(places[3], std::make_pair(x0 + 50, 200.0f + 556));
	EXPECT_EQ(places[5], std::make_pair(x0 + 100, 200.0f + 556));
	EXPECT_EQ(places[0].first, -1);
	EXPECT_EQ(places[4].first, -1);

	side.bleeding = 1;
	places = IconPlaces(side);
	EXPECT_EQ(places[2], std::make_pair(x0, 200.0f + 578));
	EXPECT_EQ(places[3], std::make_pair(x0 + 50, 200.0f + 578));
	EXPECT_EQ(places[4], std::make_pair(x0 + 100, 200.0f + 578));
	EXPECT_EQ(places[5], std::make_pair(x0, 200.0f + 578 - 50));

	// The pointer finds the icon under it (the icons hang from their middles); an empty place finds none.
	EXPECT_EQ(side.GetMouseOverBuffIconIndex(x0 + 50, 200 + 578), 3);
	EXPECT_EQ(side.GetMouseOverBuffIconIndex(x0 + 150, 200 + 578), -1);
}

TEST_F(CombatPanelsTest, StatusToolTipsListEachEffectWithItsTurns) {
	TCombatStats& side = hero();
	EXPECT_EQ(side.GetBuffIconToolTipText(0), "");
	EXPECT_EQ(side.GetBuffIconToolTipText(1), "");

	side.defenseDebuff = 1;
	side.defenseDebuffPercent = 25;
	side.chargeDebuff = 2;
	side.chargeDebuffPercent = 50;
	EXPECT_EQ(side.GetBuffIconToolTipText(0), "Defence: -25%, 1 turn\nCharge cost: +50%, 2 turns");

	// A damage buff comes before vengeance, which the hero has below half health with the skill learned.
	side.damageBuff = 3;
	side.damageBuffPercent = 40;
	SaveData->skillsUnlocked[3] = 2;
	side.health = side.maxHealth / 2 - 1;
	EXPECT_EQ(side.GetBuffIconToolTipText(1), "Damage: +40%, 3 turns\nVengeance damage: +1");
	side.comboBuff = 1;
	side.dodgeBuff = 1;
	EXPECT_EQ(side.GetBuffIconToolTipText(1),
	          "Damage: +40%, 3 turns\nVengeance damage: +1\nDodge: 1 turn\nCombo needed: -2");

	side.hasted = 1;
	side.stunned = 2;
	side.bleeding = 1;
	side.bleedingDamage = 4;
	side.poisoned = 3;
	side.poisonedDamage = 2;
	EXPECT_EQ(side.GetBuffIconToolTipText(2), "Haste: 1 action");
	EXPECT_EQ(side.GetBuffIconToolTipText(3), "Stunned: 2 turns");
	EXPECT_EQ(side.GetBuffIconToolTipText(4), "Bleeding: 4 damage, 1 turn");
	EXPECT_EQ(side.GetBuffIconToolTipText(5), "Poisoned: 2 damage, 3 turns");
	EXPECT_EQ(side.GetBuffIconToolTipText(6), "");
}

TEST_F(CombatPanelsTest, ThePlayScreenNamesTheDuelTargetUnderThePointer) {
	enemy().health = 17;
	enemy().maxHealth = 30;
	hero().x = 0;
	hero().y = 155;
	hero().stunned = 1;
	hero().damageBuff = 2;
	hero().damageBuffPercent = 10;
	hero().DrawStats();
	struct Case {
		float x, y;
		int number;
		std::string text;
		int lineLimit;
		bool list;
	};
	const Case cases[] = {
	    {20, 730, 13, "Physical shield: 0", 2, false},
	    {static_cast<float>(VirtualWidth) - 60, 760, 16, "Health: 17/30", 2, false},
	    // The hero's buff icon (index 1) stands first on the row; the stun icon (3) beside it.
	    {180, 155 + 556, 182, "Damage: +10%, 2 turns", 100, true},
	    {180 + 50, 155 + 556, 184, "Stunned: 1 turn", 2, false},
	    {900, 400, -1, "", 2, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		int number = -1, lineLimit = 2;
		std::string text;
		std::function<int(TToolTip&)> draw;
		EXPECT_EQ(GameScreen->ManageDuelToolTip(c.x, c.y, number, text, lineLimit, draw), c.number >= 0 ? 1 : 0);
		EXPECT_EQ(number, c.number);
		EXPECT_EQ(text, c.text);
		EXPECT_EQ(lineLimit, c.lineLimit);
		EXPECT_EQ(static_cast<bool>(draw), c.list);
	}
}

} // namespace

namespace {

// A raised shield pulses in a glow that lies over its own number, each glow hanging from its middle.
TEST_F(CombatPanelsTest, EachRaisedShieldsGlowLiesOverItsOwnNumber) {
	for (const char* glow : {"HUD/PhysicalDefenseGlow", "HUD/MagicDefenseGlow"})
		ImageBank->Load(glow, "", -1, 1);
	TCombatStats& side = enemy();
	side.tempDefenseBuff = 4;
	side.tempMagicDefenseBuff = 3;
	plat::CurrentRecording()->ClearCalls();
	side.DrawStats();
	const struct {
		const char* name;
		float x, y;
	} glows[] = {{"PhysicalDefenseGlow", side.x + 48, side.y + 567}, {"MagicDefenseGlow", side.x + 117, side.y + 562}};
	for (const auto& glow : glows) {
		const auto image = ImageBank->Find(glow.name, 0);
		ASSERT_TRUE(image && image->image);
		int drawn = 0;
		for (const auto& recorded : plat::CurrentRecording()->Calls()) {
			if (recorded.call.imageId != image->image->id || recorded.vertices.empty()) continue;
			float x = 0, y = 0;
			for (const auto& vertex : recorded.vertices) {
				x += vertex.x;
				y += vertex.y;
			}
			EXPECT_NEAR(x / static_cast<float>(recorded.vertices.size()), glow.x, 1.0f) << glow.name;
			EXPECT_NEAR(y / static_cast<float>(recorded.vertices.size()), glow.y, 1.0f) << glow.name;
			++drawn;
		}
		EXPECT_GT(drawn, 0) << glow.name;
	}
}

} // namespace
