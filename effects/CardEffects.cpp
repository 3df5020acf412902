/*
 * Turns events on single cards into particles on two lists, CardParticles and EffectParticles.
 * Simple effects set a fade and are then left to run; the coin and the reveal are built from
 * phases, whose hooks play sounds, add glows, pay gold or open a dialog. Data that a hook needs
 * later travels on the particle, in Data1 or DataObject, because the creating call has long
 * returned. Phases and their hooks are set up before StartPhases is called. Sounds are not played
 * here but requested through SoundTriggers.
 */
#include "effects/CardEffects.h"

#include "campaign/GameState.h"
#include "devtools/TestRun.h"
#include "duel/Enemy.h"
#include "effects/Blasts.h"
#include "effects/CombatTexts.h"
#include "effects/DuelStateEffects.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "toolkit/Color.h"
#include "toolkit/Counter.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"

#include <cmath>

namespace {

// Count and pan are added up rather than overwritten, so coins that leave together all contribute
// to the request.
int OnGoldCoinLeaves(const std::shared_ptr<TParticle>& coin) {
	if (!SoundTriggers) return 0;
	SoundTriggers->TriggerGoldCoin += 1;
	SoundTriggers->TriggerGoldCoinPan += ScreenXToPan(coin->x);
	return 0;
}

int OnGoldCoinArrived(const std::shared_ptr<TParticle>& coin) {
	float glowX = static_cast<float>(PURSE_X), glowY = static_cast<float>(PURSE_Y);
	// Data1 holds the toPurse value given at creation. Any value but 1 puts the glow at a fixed
	// offset from the enemy, or at the coin itself when there is no enemy.
	if (coin->Data1 != 1) {
		const auto enemy = GameScreen ? GameScreen->enemy : nullptr;
		glowX = enemy ? enemy->x + 200 : coin->x;
		glowY = enemy ? enemy->y + 35 : coin->y;
	}
	EffectParticles->AddNew(static_cast<int>(glowX), static_cast<int>(glowY), ParticleImages[4], 0, 0, 0, 500, 1, 1, -2,
	                        1.0f, 0, 0, 0);
	// The sparkles use the coin's own position, which may differ from the glow's.
	CreateSparkleBurst(coin->x, coin->y, 10, 1.0f, nullptr);
	if (SoundTriggers) SoundTriggers->TriggerGoldCoinHitHUD = 1;
	return 0;
}

// The falling card and the falling lock: fully seen for 300 ms, then fading over 500 ms as it drops and turns
// away from its tilt.
std::shared_ptr<TParticle> FallAway(const std::shared_ptr<TParticleList>& layer, int x, int y,
                                    const std::shared_ptr<TGameImage>& image, float rotation) {
	// The sign of the tilt sets the spin: a card at -5 turns by -1 per tick, and an upright one by
	// +1.
	auto particle = layer->AddNew(x, y, image, 0, 0, 0.04f, 500, 0, 1, rotation < 0 ? -1.0f : 1.0f, 1.0f, 0, 0, 0);
	// The 800 ms cover 300 fully seen plus the 500 of fading.
	particle->FadeCounter = Game->CalcAnimLength(800);
	particle->Rotation = rotation;
	return particle;
}

// A picture that fades where a card lay, on the card layer.
std::shared_ptr<TParticle> FadeOnTable(int x, int y, const std::shared_ptr<TGameImage>& image, float rotation,
                                       int fadeMs) {
	auto particle = CardParticles->AddNew(x, y, image, 0, 0, 0, static_cast<float>(fadeMs), 0, 0, 0, 1.0f, 0, 0, 0);
	particle->Rotation = rotation;
	return particle;
}

// The shared steps of the pickups: the face fades (with its number when the card shows one), sparkles if asked.
std::shared_ptr<TParticle> PickupFace(const char* face, const std::shared_ptr<TCard>& card, int x, int y,
                                      float rotation, int cloud) {
	auto particle = FadeOnTable(x, y, EffectImage(face), rotation, 200);
	// Key and recharge pickups pass no card and so never show a number; a multiplier of 1 shows
	// none either.
	if (card && card->GetMultiplierValue() > 1)
		particle->Label = card->GetMultiplierNumberLabel(static_cast<float>(x), static_cast<float>(y));
	if (cloud) CreateSparkleCloud(particle->x, particle->y, 40, 20);
	return particle;
}

int AwardRevealGold(const std::shared_ptr<TParticle>& particle) {
	// The base prize is 25, adjusted by the game mode when there is save data.
	const int gold = SaveData ? SaveData->GetGoldBasedOnMode(25) : 25;
	PrintDebugLine("Revealed gold: " + std::to_string(gold));
	if (Player) Player->LogGoldCollected(gold, 0);
	CreateTextParticle(particle->x, particle->y - 80, "+" + std::to_string(gold) + " " + GameText->FindString("Gold"));
	return 0;
}

int OnStoryItemShown(const std::shared_ptr<TParticle>& particle) {
	TGameScreen::ShowStoryItemFoundDialog(particle);
	return 0;
}

} // namespace

int CreateGoldCoinEffect(float x, float y, float targetX, float targetY, int delay, int toPurse) {
	// The flight is cut to whole ticks so that the steps add up to the distance. From x 338 to 38
	// in 20 ticks, dx is -15. With 0 ticks the speed stays 0, which avoids a division by zero.
	const float ticks = std::trunc(Game->CalcAnimLength(GOLD_COIN_FLIGHT_MS));
	const float dx = ticks > 0 ? (targetX - x) / ticks : 0.0f;
	const float dy = ticks > 0 ? (targetY - y) / ticks : 0.0f;
	auto coin = EffectParticles->AddNew(static_cast<int>(x), static_cast<int>(y), ParticleImages[4], 0, 0, 0, 0, 1, 0,
	                                    0, 1.0f, 0, 0, 0);
	coin->Rotation = static_cast<float>(RandomInt(0, 360));
	coin->Color = TColor::Create(86, 237, 255);
	coin->Data1 = toPurse;

	// Delay 3 keeps the coin invisible for 300 ms; the flight phase then sets Alpha back to 1.
	auto wait = coin->AddPhase(delay * 100);
	wait->Alpha = 0;
	wait->UserFunction = OnGoldCoinLeaves;
	auto flight = coin->AddPhase(GOLD_COIN_FLIGHT_MS);
	flight->Alpha = 1.0f;
	flight->dx = dx;
	flight->dy = dy;
	flight->DoRotate = 1;
	flight->RotationSpeed = -2;
	flight->UserFunction = OnGoldCoinArrived;
	auto fade = coin->AddPhase(250);
	fade->SetFade(0, 0, 250);
	fade->DoRotate = 1;
	fade->RotationSpeed = -2;
	coin->StartPhases();

	// Only the value 1 counts as the purse. The counter entry and levelGoldInTransit both use
	// GOLD_COIN_VALUE, so the amount held back matches the amount the entry carries.
	if (toPurse == 1) {
		if (GameScreen && GameScreen->GoldParticleDelay)
			GameScreen->GoldParticleDelay->AddNewWithValue(GOLD_COIN_TRANSIT_MS, GOLD_COIN_VALUE);
		if (Player) Player->levelGoldInTransit += GOLD_COIN_VALUE;
	}
	return 0;
}

int CreateCardDropOffEffect(const std::shared_ptr<TCard>& card, int mainLayer) {
	FallAway(mainLayer ? EffectParticles : CardParticles, static_cast<int>(card->x), static_cast<int>(card->y),
	         card->image, card->Rotation);
	return 0;
}

int OnFlyOnCardArrived(const std::shared_ptr<TParticle>& particle) {
	// Clearing the callback first keeps the arrival from being handled twice.
	particle->DestinationReached = nullptr;
	particle->StopAtDestination();
	// The card must be read before DataObject is reset below. Without a card the particle still
	// stops, but keeps its rotation and makes no sound request.
	if (const std::shared_ptr<TCard> card = particle->GetDataObject<TCard>()) {
		particle->Rotation = card->Rotation;
		SoundTriggers->TriggerCardLand = 1;
		SoundTriggers->TriggerCardLandPan = card->CalcPan();
	}
	particle->DataObject.reset();
	return 0;
}

int CreateKeyTossEffect(const std::shared_ptr<TGameImage>& image, int x, int y) {
	// A key exactly at the middle counts as right of it and goes left. It starts upwards at 5 per
	// tick and is pulled back by 0.11 each tick.
	const bool leftOfCentre = x < VirtualWidth / 2;
	auto key = EffectParticles->AddNew(x, y, image, leftOfCentre ? 1.5f : -1.5f, -5, 0.11f, 600, 0, 1,
	                                   leftOfCentre ? 2.0f : -2.0f, 1.0f, 0, 0, 0);
	// Of the 1000 ms the last 600 are the fade, so the key is fully seen for 400.
	key->FadeCounter = Game->CalcAnimLength(1000);
	return 0;
}

int CreateKeyPickupEffect(int x, int y, float rotation, int cloud) {
	PickupFace("blank key card", nullptr, x, y, rotation, cloud);
	return 0;
}

int CreateRechargePickupEffect(int x, int y, float rotation, int cloud) {
	PickupFace("RechargeCard", nullptr, x, y, rotation, cloud);
	CreateRechargeIcon(x, y);
	return 0;
}

int CreateShieldPickupEffect(const std::shared_ptr<TCard>& card, int x, int y, float rotation, int cloud) {
	PickupFace("ShieldCard", card, x, y, rotation, cloud);
	CreateDoubleShieldIcon(x, y);
	return 0;
}

int CreateSkullPickupEffect(const std::shared_ptr<TCard>& card, int x, int y, float rotation, int cloud) {
	PickupFace("SkullCard", card, x, y, rotation, cloud);
	CreateSkullIcon(x, y);
	return 0;
}

int CreateUnlockLockEffect(int x, int y, float rotation, int subType) {
	switch (subType) {
	case 0:
		FallAway(CardParticles, x, y, EffectImage("lock card"), rotation);
		break;
	case 1:
		FadeOnTable(x, y, EffectImage("lock1"), rotation, 300);
		// Both shines start at double size and shrink by 0.02 per tick, blended over the picture
		// beneath.
		for (const char* shine : {"LanternCursorShine", "LanternCursorShine2"}) {
			auto glow = EffectParticles->AddNew(x, y, EffectImage(shine), 0, 0, 0, 0, 0, 0, 0, 2.0f, -0.02f, 450, 0);
			glow->DoOverlayBlend = 1;
		}
		break;
	case 2: {
		FadeOnTable(x, y, EffectImage("Blank Key Card"), rotation, 300);
		CreateExplosionEffect(x, y, 3, 0, -2, -15);
		// This mirrors the fireball inside CreateExplosionEffect: scale 3 gives that one size 0.2
		// * 3 = 0.6 too, and the speeds -15 and 15 and spins -2 and 2 send the pair apart.
		auto fireball = EffectParticles->AddNew(x, y, EffectImage("fireball"), 15, 0, 0, 0, 0, 1, 2, 0.6f, 0.01f, 0, 0);
		fireball->SetFade(0, 200, 200, 1.0f, 1.0f);
		break;
	}
	default:
		// Leaving here also skips the ring burst that the three known kinds share.
		return 0;
	}
	CreateWhiteRingBurst(x, y);
	return 0;
}

int CreateLockCounterEffect(const std::shared_ptr<TCard>& card) {
	const double r = card->Rotation;
	// The offset (17, 3) from the card's centre is turned with the card, so the glow stays on the
	// same spot of the picture. Upright it is 17 right and 3 down; at 90 degrees it becomes 3 left
	// and 17 down.
	const auto px = static_cast<int>(card->x + CosDegrees(r) * 17 - SinDegrees(r) * 3);
	const auto py = static_cast<int>(card->y + SinDegrees(r) * 17 + CosDegrees(r) * 3);
	EffectParticles->AddNew(px, py, ParticleImages[4], 0, 0, 0, 300, 1, 1, 2, 1.0f, 0, 0, 0);
	const int total = ParticleCount(50);
	for (int i = 0; i < total; i++) {
		// Each sparkle leaves in a random direction at 0.5 to 0.8 per tick.
		const double angle = RandomInt(0, 360);
		const float speed = RandomRange(0.5f, 0.8f);
		auto sparkle = EffectParticles->AddNew(px, py, ParticleImages[0], static_cast<float>(SinDegrees(angle)) * speed,
		                                       static_cast<float>(CosDegrees(angle)) * speed, 0, 500, 1, 1,
		                                       RandomRange(0.5f, 3.0f), RandomRange(0.5f, 1.0f), 0, 0, 0);
		sparkle->Color = RandomRainbowColor();
	}
	return 0;
}

int CreateSuitLockEffect(const std::shared_ptr<TCard>& card) {
	auto lock = FadeOnTable(static_cast<int>(card->x), static_cast<int>(card->y),
	                        EffectImage("suitlock" + std::to_string(card->lockSuit)), card->Rotation, 100);
	lock->Label = card->GetSuitLockNumberLabel(card->x, card->y);
	return 0;
}

int CreateCardRevealEffect(int x, int y, float rotation, int data, const std::shared_ptr<TGameImage>& image,
                           int storyItem) {
	// Duel test runs shorten every phase to 1 ms but keep them all, so the hook with the gold or
	// the dialog is still in place.
	const bool fast = TestRun && TestRun->testRunDuel > 0;
	auto reveal = CardParticles->AddNew(x, y, image, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0);
	reveal->Rotation = rotation;
	reveal->Data1 = data;

	auto grow = reveal->AddPhase(fast ? 1 : 300);
	const float ticks = grow->Length;
	grow->DoScale = 1;
	// The picture starts at half size and gains the other half during this phase: over 20 ticks
	// 0.025 each, ending at 1.0. A tilt of 10 is undone in the same time at -0.5 per tick.
	grow->ScaleSpeed = ticks > 0 ? 0.5f / ticks : 0.0f;
	if (rotation != 0 && ticks > 0) {
		grow->DoRotate = 1;
		grow->RotationSpeed = -(rotation / ticks);
	}
	if (storyItem) {
		if (ticks > 0) {
			// The target is the middle of the screen, 53 higher. The distance is divided by the
			// same ticks as the growth, so both finish together.
			grow->dx = (static_cast<float>(VirtualWidth / 2) - static_cast<float>(x)) / ticks;
			grow->dy = (static_cast<float>(VirtualHeight / 2 - 53) - static_cast<float>(y)) / ticks;
		}
	} else {
		// A gold prize stays over its card and fades in instead.
		grow->SetFade(fast ? 1 : 100, 0, 0);
	}
	auto hold = reveal->AddPhase(fast ? 1 : 1000);
	hold->DoScale = 1;
	// Zero growth holds the picture at the size reached.
	hold->ScaleSpeed = 0;
	auto fade = reveal->AddPhase(fast ? 1 : 200);
	fade->SetFade(0, 0, fast ? 1 : 200);
	// The hook sits on the last phase, after growing and holding, so the reward follows the
	// picture.
	fade->UserFunction = storyItem ? OnStoryItemShown : AwardRevealGold;
	reveal->NoOutOfBounds = 1;
	reveal->StartPhases();
	return 0;
}
