// The highlights that fly from a played card to the weapons it charges: which weapons of the moving side get one,
// where they fly and how fast.

#include "effects/DuelStateEffects.h"

#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "shell/Game.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "tests/duel/DuelFixture.h"

namespace {

class WeaponChargeEffectTest : public DuelTest {};

TEST_F(WeaponChargeEffectTest, HighlightsFlyOnlyToTheUnchargedArmedWeaponsTheCardCharges) {
	auto knife = GiveWeapon(hero(), 1);
	auto flame = GiveWeapon(hero(), 10);
	auto ward = GiveWeapon(hero(), 60);
	GiveWeapon(enemy(), 1);
	for (const auto& weapon : {knife, flame})
		weapon->ClearCharge();
	enemy().weapons[0]->ClearCharge();
	knife->x = 100, knife->y = 700;
	flame->x = 250, flame->y = 700;
	ward->x = 400, ward->y = 700;
	auto played = TCard::CreateNormal(4, TWeapon::SUIT_MAGIC_ATTACK);
	played->x = 900, played->y = 300;

	struct Case {
		std::shared_ptr<TCard> card;
		int disarmFlame, chargeWard;
		size_t highlights;
	};
	for (const Case& c :
	     {Case{played, 0, 0, 1}, Case{nullptr, 0, 0, 3}, Case{nullptr, 1, 1, 1}, Case{played, 1, 0, 0}}) {
		SCOPED_TRACE(testing::Message() << (c.card ? "card" : "stock") << c.disarmFlame << c.chargeWard);
		EffectParticles->Clear();
		flame->temporaryDisarm = c.disarmFlame;
		if (c.chargeWard) {
			ward->FullyCharge();
		} else {
			ward->ClearCharge();
		}
		CreateWeaponChargeEffect(c.card);
		EXPECT_EQ(EffectParticles->Count(), 2 * c.highlights);
	}

	// From the card to the flame's card, in 250 ms; the first glow at 0.7 alpha, the second upright at 15 degrees.
	flame->temporaryDisarm = 0;
	EffectParticles->Clear();
	CreateWeaponChargeEffect(played);
	const auto glows = EffectParticles->Items();
	ASSERT_EQ(glows.size(), 2u);
	EXPECT_FLOAT_EQ(glows[0]->x, 900);
	EXPECT_EQ(glows[0]->DestX, 303);
	EXPECT_EQ(glows[0]->DestY, 780);
	EXPECT_FLOAT_EQ(glows[0]->dx, (303.0f - 900.0f) / Game->CalcAnimLength(250));
	EXPECT_FLOAT_EQ(glows[0]->Alpha, 0.7f);
	EXPECT_FLOAT_EQ(glows[1]->Rotation, 15);

	// While the duel re-deals, twice as fast; on the enemy's turn its own weapons are the targets.
	EffectParticles->Clear();
	GameScreen->duelModeRefreshingLayout = 1;
	SetTurn(0);
	CreateWeaponChargeEffect(nullptr);
	ASSERT_EQ(EffectParticles->Count(), 2u);
	const auto enemyKnife = enemy().weapons[0];
	ASSERT_TRUE(enemyKnife);
	EXPECT_FLOAT_EQ(EffectParticles->Items()[0]->dx,
	                2 * (enemyKnife->x + 53 - static_cast<float>(VirtualWidth / 2 - 86)) / Game->CalcAnimLength(250));
	GameScreen->duelModeRefreshingLayout = 0;
}

} // namespace
