/*
 * Turns duel events into particles: each creator adds them to the HUD or effect layer, sets their
 * fade, phases or destination, and leaves the rest to TParticle::Move. Raised weapons and potions
 * share the glow and image helpers, differing in rise, size and tint, and the icons share one
 * builder. The layers are used without a null test, so they have to exist before a creator is
 * called.
 */
#include "effects/DuelStateEffects.h"

#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "toolkit/Color.h"

#include <map>
#include <string>
#include <utility>

int CreateShieldBlockEffect(int x, int y, int delayMs) {
	auto shield = HUDParticles->AddNew(x, y, EffectImage("shield"), 0, 0, 0, 0, 0, 0, 0, 1.0f, 0.02f, 0, 0);
	// TParticle::Move returns before the fade timers while a delay runs, so the shield still gets
	// its full 250 ms hold and 250 ms fade afterwards.
	shield->SetFade(0, 250, 250, 1.0f, 1.0f);
	shield->SetDelay(delayMs);
	return 0;
}

std::shared_ptr<TParticle> CreateDeathSkullEffect(int x, int y, int surrender) {
	auto skull = EffectParticles->AddNew(x, y, EffectImage(surrender ? "Surrender" : "Death"), 0, 0, 0, 0, 0, 0, 0,
	                                     1.0f, 0.01f, 0, 0);
	auto grow = skull->AddPhase(350);
	grow->DoScale = 1;
	grow->Scale = 0.8f;
	grow->ScaleSpeed = 0.01f;
	grow->FadeInMS = 50;
	skull->StartPhases();
	// The end of the last phase kills the particle, so this very long one keeps the skull up.
	// DoScale with speed 0 stops the growth; without the flag the old speed would run on. A Scale
	// of 0 keeps the size already reached.
	auto stay = skull->AddPhase(100000);
	stay->DoScale = 1;
	stay->ScaleSpeed = 0;
	skull->StartPhases();
	skull->UseOffset = 1;
	return skull;
}

namespace {

// The two turning glows under a raised weapon or potion.
void RaisedGlows(int x, int y, float dy, float scale1, float scale2, const std::shared_ptr<TColor>& tint) {
	const auto& glow = ParticleImages[4];
	auto first = EffectParticles->AddNew(x, y, glow, 0, dy, 0, 0, 1, 1, 1.0f, scale1, 0.003f, 0, 0);
	auto second = EffectParticles->AddNew(x, y, glow, 0, dy, 0, 0, 1, 1, 1.5f, scale2, 0, 0, 0);
	second->Rotation = 15;
	// The three fade times add up to 600 ms, like the 50 + 400 + 150 ms in RaisedImage, so glows
	// and picture end together. A null tint leaves the glows' colour as it was.
	for (const auto& particle : {first, second}) {
		particle->SetFade(100, 250, 250, 1.0f, 1.0f);
		if (tint) particle->Color = tint;
	}
}

void RaisedImage(int x, int y, float dy, const std::shared_ptr<TGameImage>& image, float scale) {
	auto raised = EffectParticles->AddNew(x, y, image, 0, dy, 0, 0, 0, 0, 0, scale, 0.003f, 0, 0);
	raised->SetFade(50, 400, 150, 1.0f, 1.0f);
}

// Where the glows sit behind each potion picture, so that they light the bottle and not the air beside it.
std::pair<int, int> PotionGlowOffset(const std::string& name) {
	static const std::map<std::string, std::pair<int, int>> offsets = {
	    {"POTIONPARTICLE_CLARITY", {-10, 15}},
	    {"POTIONPARTICLE_CLEARSPRINGWATER", {10, 15}},
	    {"POTIONPARTICLE_GREATERHEALINGELIXIR", {10, 30}},
	    {"POTIONPARTICLE_HEALINGELIXIR", {6, 15}},
	    {"POTIONPARTICLE_POTIONOFHASTE", {10, 30}},
	    {"POTIONPARTICLE_POULTICE", {20, 20}},
	    {"POTIONPARTICLE_STRENGTH", {10, 20}}};
	const auto found = offsets.find(name);
	return found == offsets.end() ? std::pair<int, int>{0, 0} : found->second;
}

std::shared_ptr<TParticle> Icon(int x, int y, const char* image, float scale, float scaleSpeed) {
	auto icon = EffectParticles->AddNew(x, y, EffectImage(image), 0, 0, 0, 0, 0, 0, 0, scale, scaleSpeed, 0, 0);
	// With no fade-in the icon shows at full strength at once, and it kills itself after 200 + 100
	// ms, so a kept pointer may then refer to a dead particle.
	icon->SetFade(0, 200, 100, 1.0f, 1.0f);
	return icon;
}

} // namespace

int CreateAttackModeEffect(int x, int y, const std::shared_ptr<TGameImage>& image) {
	RaisedGlows(x, y, -1.0f, 7.2f, 6.0f, nullptr);
	RaisedImage(x, y, -1.0f, image, 1.0f);
	return 0;
}

int CreatePotionEffect(int x, int y, const std::shared_ptr<TGameImage>& image) {
	const auto [ox, oy] = PotionGlowOffset(image ? image->name : std::string());
	RaisedGlows(x + ox, y + oy, 0, 4.8f, 4.0f, TColor::Create(150, 255, 150));
	RaisedImage(x, y, 0, image, 0.75f);
	return 0;
}

int CreateWeaponChargeEffect(const std::shared_ptr<TCard>& card) {
	const float x = card ? card->x : static_cast<float>(VirtualWidth / 2 - 86);
	const float y = card ? card->y : static_cast<float>(VirtualHeight - 96);
	const auto side = GameScreen ? GameScreen->GetCurrentCombatStats() : nullptr;
	if (!side) return 0;
	for (const auto& weapon : side->weapons) {
		if (!weapon || (card && weapon->suit != card->suit)) continue;
		if (weapon->IsCharged() || weapon->temporaryDisarm) continue;
		CreateWeaponChargeHighlight(x, y, weapon);
	}
	return 0;
}

int CreateWeaponChargeHighlight(float x, float y, const std::shared_ptr<TWeapon>& weapon) {
	const float tx = weapon->x + 53, ty = weapon->y + 80;
	const float ticks = Game->CalcAnimLength(250);
	const float speedUp = GameScreen && GameScreen->duelModeRefreshingLayout ? 2.0f : 1.0f;
	// Speed is distance over flight ticks: 200 px in 25 ticks would be 8 px a tick, or 16 when
	// doubled. Both glows get the same velocity and so travel together.
	const float dx = (tx - x) / ticks * speedUp, dy = (ty - y) / ticks * speedUp;
	const auto& glow = ParticleImages[4];
	const int px = static_cast<int>(x), py = static_cast<int>(y);
	auto trail = EffectParticles->AddNew(px, py, glow, dx, dy, 0, 0, 1, 1, 1.0f, 0.8f, 0, 0, 0);
	trail->Alpha = 0.7f;
	// A UserMove takes the place of the default movement in TParticle::Move, so this handler has
	// to advance the glow itself.
	trail->UserMove = ChargeHighlightTrail;
	auto second = EffectParticles->AddNew(px, py, glow, dx, dy, 0, 0, 1, 1, 1.5f, 0.6f, 0, 0, 0);
	second->Rotation = 15;
	for (const auto& highlight : {trail, second}) {
		highlight->DestX = static_cast<int>(tx);
		highlight->DestY = static_cast<int>(ty);
		highlight->KillOnDestinationReached = 1;
	}
	return 0;
}

int CreateFullyChargedEffect(int x, int y) {
	auto ring = EffectParticles->AddNew(x, y, EffectImage("ParticleRingWhite"), 0, 0, 0, 0, 1, 0, 0, 0.1f, 0.03f, 0, 0);
	ring->SetFade(50, 200, 200, 1.0f, 1.0f);
	ring->Color = TColor::Create(255, 150, 255);
	// One colour object serves all the sparkles, so a colour fade started on one would show on
	// them all.
	const auto tint = TColor::Create(200, 50, 200);
	const int total = ParticleCount(100);
	for (int i = 0; i < total; i++) {
		// Sine and cosine of one angle give a direction of length 1, so each sparkle's speed is
		// exactly the random factor, 1.4 to 2.2.
		const double angle = RandomInt(0, 360);
		const float speed = 2 * RandomRange(0.7f, 1.1f);
		auto sparkle = EffectParticles->AddNew(x, y, ParticleImages[0], static_cast<float>(SinDegrees(angle)) * speed,
		                                       static_cast<float>(CosDegrees(angle)) * speed, 0, 500, 1, 1,
		                                       RandomRange(0.5f, 3.0f), RandomRange(1.0f, 1.5f), 0, 0, 0);
		sparkle->Color = tint;
	}
	return 0;
}

std::shared_ptr<TParticle> CreateRechargeIcon(int x, int y) {
	return Icon(x, y, "Recharge", 0.3f, 0.02f);
}

std::shared_ptr<TParticle> CreateDoubleShieldIcon(int x, int y) {
	return Icon(x, y, "DoubleShield", 0.5f, 0.03f);
}

std::shared_ptr<TParticle> CreateSkullIcon(int x, int y) {
	return Icon(x, y, "Death", 0.4f, 0.02f);
}

// The particle is taken only to fit TParticleFunction, so that this can serve as a phase's
// UserFunction.
int OnThrowInLanded(const std::shared_ptr<TParticle>&) {
	PlayNamedSound("doof");
	return 0;
}
