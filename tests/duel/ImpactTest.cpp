// What each blow shows and plays where it lands: the recipe on the layers, its point, the shake and the sounds,
// for the hero's melee, magic and bombs and for the enemy's weapon slots, bombs and defences.

#include "tests/duel/DuelFixture.h"

#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Audio.h"
#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/Records.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "toolkit/Label.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every test drives a blow through SetAttackMode or SetPotionMode, or asks a side for its point of
// impact or stance, then reads the outcome from the particle layers, the shake range and the
// playing channels. These are shared by all the cases of a loop, so a case has to empty them
// first, with ClearLayers and TakePlayed, or it counts what the case before it left behind.
class ImpactTest : public DuelTest {
protected:
	void SetUp() override {
		DuelTest::SetUp();
		plat::CloseAudio();
		plat::StopAllChannels();
		// Each registered sound gets a pitch of its own, so a playing channel's rate tells which one it is.
		float pitch = 0.5f;
		for (auto& [name, sound] : SoundBank->entries) {
			// The pitch is written into the shared bank entry and the same float becomes the map
			// key: the first sound gets 0.5, the second about 0.51, the third about 0.52. The
			// steps must stay wider than the tolerance TakePlayed searches with.
			sound->pitch = pitch;
			soundByPitch[pitch] = name;
			pitch += 0.01f;
		}
		// With no sideways offset on either fighter, expected positions can be written from x
		// alone, as in the centred shield's enemy().x + 200.
		hero().xOff = enemy().xOff = 0;
	}
	void TearDown() override {
		plat::StopAllChannels();
		DuelTest::TearDown();
	}
	// Reads the names of all sounds now playing and then silences them, so a second call returns
	// only what started in between. Tests therefore also call it just before the attack and drop
	// the result. The multiset keeps duplicates, so a count of 1 also shows that the sound wasn't
	// started twice.
	std::multiset<std::string> TakePlayed() {
		std::multiset<std::string> played;
		for (const auto& channel : Game->Channels->channels)
			if (channel->Channel && channel->Channel->Playing()) {
				// Searching from slightly below the rate absorbs float rounding: a rate of 0.53
				// searches from 0.529, passes over the key 0.52 and finds 0.53. A rate above the
				// highest key finds nothing and is recorded as "?".
				const auto found = soundByPitch.lower_bound(channel->Channel->Rate() - 0.001f);
				played.insert(found != soundByPitch.end() ? found->second : "?");
			}
		plat::StopAllChannels();
		return played;
	}
	static int Count(const TParticleList& layer, const std::string& name) {
		const auto items = layer.Items();
		// A particle may carry no picture, such as one that only shows a text, so the pointer is
		// tested before the name is read.
		return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const auto& particle) {
			return particle->image && particle->image->name == name;
		}));
	}
	static void ClearLayers() {
		for (const auto& layer : {CardParticles, EffectParticles, TopParticles, AnimParticles, HUDParticles})
			layer->Clear();
		// The shake isn't held by a layer and would survive their clearing. Bomb 101 leaves a
		// shake of 20, which would spoil the 10 expected of the next case.
		Game->screenShakeRange = 0;
	}
	// Gives the side a charged weapon and makes it the current one, which is what SetAttackMode
	// then strikes with. The particle images are loaded here because the recipes are later checked
	// against the weapon's own ParticleImage.
	std::shared_ptr<TWeapon> Ready(TCombatStats& side, int id) {
		std::shared_ptr<TWeapon> weapon = GiveWeapon(side, id);
		weapon->LoadDynamicParticleImages();
		weapon->FullyCharge();
		side.currentWeapon = weapon;
		return weapon;
	}

	std::map<float, std::string> soundByPitch;
};

TEST_F(ImpactTest, AHerosMeleeBlowBleedsOrPowsAndShakesAndPlaysItsOwnSound) {
	struct Case {
		int blood, bleedProof;
		const char* picture;
	};
	for (const Case& c : {Case{1, 0, "BLOOD SPLAT"}, Case{0, 0, "POW"}}) {
		SCOPED_TRACE(c.picture);
		SaveData->showBlood = c.blood;
		ClearLayers();
		const auto sword = Ready(hero(), 1);
		// Discards whatever was playing before the attack, so that the set read afterwards holds
		// the blow's sounds alone.
		TakePlayed();
		hero().SetAttackMode();
		// A blow of 0 damage would show the shield instead, so the picture checks below only make
		// sense for a blow that hurts.
		ASSERT_GT(hero().finalDamage, 0);
		EXPECT_EQ(Count(*EffectParticles, c.picture), 1);
		const auto splat = EffectParticles->Items().front();
		EXPECT_EQ(static_cast<int>(splat->x), static_cast<int>(hero().GetPointOfImpactX()));
		// The particle is created at once even when the weapon has a hurtDelay. It then starts
		// hidden and waits for the moment of impact, so its presence on the layer doesn't mean
		// that it can be seen yet.
		EXPECT_EQ(splat->Hidden, sword->hurtDelay > 0 ? 1 : 0) << "shown when the blow lands";
		EXPECT_NEAR(Game->screenShakeRange, 10, 0.5f);
		const auto played = TakePlayed();
		// The weapon's sound name goes through the bank, so the bank's own spelling is the one
		// compared.
		EXPECT_EQ(played.count(std::string(SoundBank->Find(sword->impactSoundName)->name)), 1u);
		EXPECT_EQ(hero().useCentreX, 0);
	}
}

TEST_F(ImpactTest, ABlockedBlowShowsTheShieldCentredAndDeflects) {
	// Weapon 1 strikes as melee and 26 as magic, which gives one case for each of the two deflect
	// sounds.
	for (const int id : {1, 26}) {
		SCOPED_TRACE(id);
		ClearLayers();
		// Both defences are raised, because the loop tries a melee and a magic weapon and either
		// must come down to exactly 0 damage.
		enemy().tempDefenseBuff = enemy().tempMagicDefenseBuff = 99;
		const auto weapon = Ready(hero(), id);
		TakePlayed();
		hero().SetAttackMode();
		ASSERT_EQ(hero().finalDamage, 0);
		EXPECT_EQ(hero().useCentreX, 1);
		EXPECT_EQ(Count(*HUDParticles, "SHIELD"), 1);
		EXPECT_EQ(static_cast<int>(HUDParticles->Items().front()->x), static_cast<int>(enemy().x + 200)) << "centred";
		EXPECT_NEAR(Game->screenShakeRange, 10, 0.5f);
		const bool magic = weapon->suit == TWeapon::SUIT_MAGIC_ATTACK;
		const auto played = TakePlayed();
		// The deflect sound plays immediately only for a weapon without a hurtDelay. Otherwise it
		// is parked in GameScreen->duelModeDeflectSound and must not be looked for among the
		// playing channels.
		if (weapon->hurtDelay == 0) {
			EXPECT_EQ(played.count(magic ? "DEFLECT_MAGIC" : "DEFLECT"), 1u);
		} else {
			ASSERT_TRUE(GameScreen->duelModeDeflectSound) << "kept for the moment the blow lands";
			EXPECT_EQ(GameScreen->duelModeDeflectSound->name, magic ? "DEFLECT_MAGIC" : "DEFLECT");
		}
		if (magic) {
			EXPECT_EQ(played.count(SoundBank->Find(weapon->impactSoundName)->name), 1u) << "and its own sound";
		}
		// GameScreen outlives the loop's cases, so a sound parked by the first weapon would still
		// satisfy the second one's check that something is there.
		GameScreen->duelModeDeflectSound = nullptr;
	}
}

TEST_F(ImpactTest, EachMagicWeaponFiresItsOwnRecipeFromItsSide) {
	// Here centre is the useCentreX the weapon must leave on the hero, and layer names the
	// particle layer on which its picture has to appear.
	struct Case {
		int id;
		int centre;
		const char* layer;
	};
	const std::map<std::string, std::shared_ptr<TParticleList>> layers = {
	    {"effect", EffectParticles}, {"anim", AnimParticles}, {"hud", HUDParticles}};
	for (const Case& c : {Case{10, 1, "effect"}, Case{11, 0, "effect"}, Case{15, 1, "effect"}, Case{20, 1, "anim"},
	                      Case{25, 1, "effect"}, Case{26, 0, "effect"}, Case{30, 1, "hud"}, Case{31, 1, "hud"},
	                      Case{35, 1, "effect"}, Case{36, 1, "effect"}, Case{40, 1, "effect"}, Case{41, 0, "effect"}}) {
		SCOPED_TRACE(c.id);
		ClearLayers();
		// All twelve weapons strike the same enemy, so its health is set anew for each.
		enemy().SetMaxHealth(300, 1);
		const auto weapon = Ready(hero(), c.id);
		hero().SetAttackMode();
		// The temporal weapon deals the last played value, none here: its recipe runs all the same.
		if (c.id != 31) {
			ASSERT_GT(hero().finalDamage, 0);
		}
		EXPECT_EQ(hero().useCentreX, c.centre);
		const auto& layer = *layers.at(c.layer);
		// A weapon without a particle image of its own is expected to throw the FIREBALL picture.
		// The count is a minimum, since a recipe may use its picture several times.
		const std::string own = weapon->ParticleImage ? weapon->ParticleImage->name : "FIREBALL";
		EXPECT_GE(Count(layer, own), 1) << own;
	}
}

TEST_F(ImpactTest, ProjectilesComeFromTheAttackersSide) {
	for (const int heroes : {1, 0}) {
		SCOPED_TRACE(heroes);
		// The turn is set before the weapon is readied, so that the side attacking is also the
		// side to move.
		SetTurn(heroes);
		ClearLayers();
		TCombatStats& attacker = heroes ? hero() : enemy();
		const auto orb = Ready(attacker, heroes ? 26 : 28);
		attacker.SetAttackMode();
		const int px = static_cast<int>(attacker.GetPointOfImpactX());
		const auto first = EffectParticles->Items().front();
		EXPECT_EQ(first->DestX, px);
		// Both comparisons flip with the side: the hero's orb starts left of the point and moves
		// right, with dx above 0, while the enemy's starts on the right or at the point and has a
		// dx that isn't positive.
		EXPECT_EQ(first->x < px, heroes == 1) << "the orb flies in from the attacker";
		EXPECT_EQ(first->dx > 0, heroes == 1);
	}
}

TEST_F(ImpactTest, TheEnemysPointOfImpactFollowsItsSlotItsThrowOrNothing) {
	hero().x = 100;
	hero().y = 50;
	// The three slots get different points, so reading the wrong one shows: slot 2 would give 310
	// and 380, slot 0 would give 250 and 350.
	enemy().enemyPointOfImpact[2] = TPoint::Create(210, 330);
	enemy().enemyPointOfImpact[0] = TPoint::Create(150, 300);
	enemy().playerHurtBombOffsetX = 40;
	enemy().enemyThrowYCoord = 260;
	Ready(enemy(), 26);
	ASSERT_EQ(enemy().GetWeaponSlot(enemy().currentWeapon), 1);
	enemy().enemyPointOfImpact[1] = TPoint::Create(180, 320);
	// The slot's point is relative to the hero: 100 + 180 = 280 across and 50 + 320 = 370 down.
	EXPECT_FLOAT_EQ(enemy().GetPointOfImpactX(), 280);
	EXPECT_FLOAT_EQ(enemy().GetPointOfImpactY(), 370);
	enemy().currentWeapon = GiveConsumable(enemy(), 100, 0);
	// A thrown bomb ignores the slots. Its 340 is the hero's 100, plus 200 to the middle, plus the
	// offset of 40; its 310 is the hero's 50 plus the throw height of 260.
	EXPECT_FLOAT_EQ(enemy().GetPointOfImpactX(), 340);
	EXPECT_FLOAT_EQ(enemy().GetPointOfImpactY(), 310);
	enemy().currentWeapon = Ready(enemy(), 50);
	EXPECT_FLOAT_EQ(enemy().GetPointOfImpactX(), 0) << "a defence lands nowhere";
	EXPECT_FLOAT_EQ(enemy().GetPointOfImpactY(), 0);
	enemy().currentWeapon = nullptr;
	// With no weapon at all the point falls back to the hero's middle, 100 + 200 = 300, and not to
	// the 0 of a defence.
	EXPECT_FLOAT_EQ(enemy().GetPointOfImpactX(), 300);
}

TEST_F(ImpactTest, BombsShowTheirPictureAndOnlyTheFireballShakesByItself) {
	struct Case {
		int id;
		const char* picture;
		float shake;
	};
	// Bomb 101 must reach twice the shake of the other two, whose 10 is the same as that of a
	// melee blow.
	for (const Case& c : {Case{100, "FIREBALL", 10}, Case{101, "FIREBALL", 20}, Case{106, "GOOP SPLAT", 10}}) {
		SCOPED_TRACE(c.id);
		ClearLayers();
		hero().currentWeapon = GiveConsumable(hero(), c.id, 0);
		TakePlayed();
		hero().SetAttackMode();
		EXPECT_GE(Count(*EffectParticles, c.picture), 1);
		EXPECT_NEAR(Game->screenShakeRange, c.shake, 0.5f);
		EXPECT_EQ(TakePlayed().count(SoundBank->Find(hero().currentWeapon->impactSoundName)->name), 1u);
	}
}

TEST_F(ImpactTest, ADefenceSpellGlowsOnItsCasterWithoutABlow) {
	ClearLayers();
	Ready(hero(), 50);
	hero().SetAttackMode();
	EXPECT_EQ(hero().currentMode, TCombatStats::MODE_ATTACK);
	// The three layers are added up, so the test holds whichever of them the spell's glow uses.
	EXPECT_GT(EffectParticles->Count() + HUDParticles->Count() + TopParticles->Count(), 0u);
	EXPECT_EQ(Game->screenShakeRange, 0);
	EXPECT_EQ(enemy().health, enemy().maxHealth);
}

TEST_F(ImpactTest, APotionGlowsOnItsDrinkerAndReadsItsWholeBoostEvenAtFullHealth) {
	ClearLayers();
	std::shared_ptr<TWeapon> elixir = GiveConsumable(hero(), 200, 1);
	elixir->LoadDynamicParticleImages();
	ASSERT_EQ(hero().maxHealth, 40);
	// At full health the potion can't heal anything, so a text showing the actual gain would read
	// 0 instead of 10.
	hero().health = hero().maxHealth;
	hero().currentWeapon = elixir;
	hero().SetPotionMode();
	EXPECT_EQ(hero().currentMode, TCombatStats::MODE_ATTACK);
	EXPECT_EQ(Count(*EffectParticles, "MAGICHIGHLIGHT"), 2);
	// A quarter of 40, before the boost is clamped at the maximum.
	std::vector<std::string> texts;
	for (const auto& particle : HUDParticles->Items())
		if (particle->Label) texts.push_back(particle->Label->Text);
	// Comparing the whole list also requires that no second text floats on the HUD layer.
	EXPECT_EQ(texts, std::vector<std::string>{"10"});
	EXPECT_EQ(Game->screenShakeRange, 0);
}

TEST_F(ImpactTest, AStanceAKindLacksIsNotDrawn) {
	enemy().currentMode = TCombatStats::MODE_HURT;
	EXPECT_EQ(enemy().DrawStance(0), 0);
	Ready(enemy(), 26);
	enemy().currentMode = TCombatStats::MODE_ATTACK;
	EXPECT_EQ(enemy().DrawStance(0), 0);
	// Although DrawStance reports 0, the attack still shifts the draw position, by 476 to the left
	// and 169 upwards, so drawX and drawY change even when nothing is drawn.
	EXPECT_FLOAT_EQ(enemy().drawX, enemy().x - 476);
	EXPECT_FLOAT_EQ(enemy().drawY, enemy().y - 169);
}

} // namespace
