/*
 * Announces events on the play screen with words, stars and glows. The words and stars are chains
 * of phases: an optional hidden wait, an entrance, a hold and an exit, with the waits tuned so
 * that the pieces of one effect meet in time. The cash-in glows fly by velocity instead and set
 * off their flashes through DestinationReached. Game must exist for the flights and throws, since
 * their speeds come from its tick counts; GameScreen may be null.
 */
#include "effects/ScreenEffects.h"

#include "effects/CardEffects.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"

namespace {

// The length of the cash-in's flight to the purse, as the play screen counts it.
constexpr int END_COMBO_FLIGHT_MS = 500;
// The star pairs mirror about this line: 811 and 1109 both lie 149 pixels from it.
constexpr int SCREEN_CENTRE_X = 960;

bool InDuel() {
	return GameScreen && GameScreen->duelMode;
}

// A picture without speed or fade of its own. Its callers here give it phases and must finish with
// StartPhases.
std::shared_ptr<TParticle> Still(int x, int y, const char* image) {
	return EffectParticles->AddNew(x, y, EffectImage(image), 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 0, 0);
}

// A star thrown from (x0, y0) so that it lands just above (tx, ty), after a hidden wait; it stands there upright,
// then drops and fades.
void ThrowStar(const char* image, int x0, int y0, int tx, int ty, int hiddenMs, int holdMs) {
	auto star = Still(x0, y0, image);
	if (hiddenMs > 0) AddPhaseHidden(star, hiddenMs);
	const float n = Game->CalcAnimLength(LEVEL_END_THROW_MS);
	const float dx = static_cast<float>(tx - x0) / n;
	// Gravity alone carries the star about 0.055 * n * n down in n ticks, so that part is taken
	// off the distance first. For 195 pixels and n = 50 it is 137.5, which leaves 57.5, or 1.15
	// per tick.
	const float dy = (static_cast<float>(ty - y0) - 0.055f * n * n) / n;
	AddPhaseThrowIn(star, LEVEL_END_THROW_MS, dx, dy);
	AddPhaseHold(star, holdMs);
	AddPhaseFallAndFadeOut(star, 375);
	star->StartPhases();
}

// A verdict word that shrinks into place after a hidden wait, holds and rises away.
void ShowWord(const char* image, int x, int y, int hiddenMs) {
	auto word = Still(x, y, image);
	if (hiddenMs > 0) AddPhaseHidden(word, hiddenMs);
	AddPhaseShrinkIn(word, 250);
	AddPhaseHold(word, 300);
	AddPhaseRiseAndFadeOut(word, 1500);
	word->StartPhases();
}

int OnEndComboArrived(const std::shared_ptr<TParticle>& glow) {
	auto flash = EffectParticles->AddNew(PURSE_X, PURSE_Y, ParticleImages[4], 0, 0, 0, 0, 1, 1, 1, 1.5f, 0, 0, 0);
	// The flash takes over the glow's angle, so the change from one to the other does not show as
	// a jump.
	flash->Rotation = glow->Rotation;
	flash->SetFade(100, 0, 400, 1.0f, 1.0f);
	return 0;
}

int OnEndComboRingArrived(const std::shared_ptr<TParticle>& glow) {
	auto flash = EffectParticles->AddNew(PURSE_X, PURSE_Y, ParticleImages[4], 0, 0, 0, 400, 1, 1, 1.5f, 1.2f, 0, 0, 0);
	flash->Rotation = glow->Rotation;
	auto ring = EffectParticles->AddNew(PURSE_X, PURSE_Y, EffectImage("ParticleRingWhite"), 0, 0, 0, 0, 1, 0, 0, 0.1f,
	                                    0.015f, 0, 0);
	ring->SetFade(150, 255, 255, 1.0f, 1.0f);
	const auto tint = TColor::Create(50, 200, 200);
	// The same scatter as RingSparkles makes, but in one fixed tint.
	const int total = ParticleCount(100);
	for (int i = 0; i < total; i++) {
		const double angle = RandomInt(0, 360);
		const float speed = RandomRange(0.7f, 1.1f);
		auto sparkle =
		    EffectParticles->AddNew(PURSE_X, PURSE_Y, ParticleImages[0], static_cast<float>(SinDegrees(angle)) * speed,
		                            static_cast<float>(CosDegrees(angle)) * speed, 0, 500, 1, 1,
		                            RandomRange(0.5f, 3.0f), RandomRange(1.0f, 1.5f), 0, 0, 0);
		sparkle->Color = tint;
	}
	return 0;
}

} // namespace

int CreateComboEffect() {
	auto banner = Still(SCREEN_CENTRE_X, 780, "Combo");
	AddPhaseShrinkIn(banner, 250);
	AddPhaseHold(banner, 300);
	AddPhaseRiseAndFadeOut(banner, 1500);
	banner->StartPhases();
	return 0;
}

int CreateEndComboEffect() {
	const auto button = GameScreen ? GameScreen->EndComboButton : nullptr;
	// The flight starts at the middle of the button, or at the stock pile when there is no button
	// to start from.
	const float startX = button ? button->x + static_cast<float>(button->w) / 2 : static_cast<float>(StockPileX);
	const float startY = button ? button->y + static_cast<float>(button->h) / 2 : static_cast<float>(StockPileY);
	const float ticks = Game->CalcAnimLength(END_COMBO_FLIGHT_MS);
	const float dx = (static_cast<float>(PURSE_X) - startX) / ticks;
	const float dy = (static_cast<float>(PURSE_Y) - startY) / ticks;
	const int x = static_cast<int>(startX), y = static_cast<int>(startY);

	auto trail = EffectParticles->AddNew(x, y, ParticleImages[4], dx, dy, 0, 0, 1, 1, 1, 1.5f, 0, 0, 0);
	trail->Alpha = 0.7f;
	// This mover also carries the glow along by dx and dy; the second glow has no mover and flies
	// by the same velocity.
	trail->UserMove = EndComboTrail;
	trail->DestinationReached = OnEndComboArrived;
	auto ring = EffectParticles->AddNew(x, y, ParticleImages[4], dx, dy, 0, 0, 1, 1, 1.5f, 1.2f, 0, 0, 0);
	// The head start of 15 degrees and the faster spin keep the two glows from turning as one
	// picture.
	ring->Rotation = 15;
	ring->DestinationReached = OnEndComboRingArrived;
	for (const auto& glow : {trail, ring}) {
		glow->DestX = PURSE_X;
		glow->DestY = PURSE_Y;
		glow->KillOnDestinationReached = 1;
	}
	return 0;
}

int CreateLevelEndThreeStarsEffect() {
	PlayNamedSound("LevelEnd_3Stars");
	// Wait, throw and hold add up to 2425 ms for each of the three stars (0 + 500 + 1925, 250 +
	// 500 + 1675, 500 + 500 + 1425), so they arrive in turn but drop together. The word reaches
	// its final size at 1000 ms, just as the big star lands.
	ThrowStar("GoldStarMedium", 560, 380, 811, 575, 0, 1925);
	ThrowStar("GoldStarMedium", 1360, 380, 1109, 575, 250, 1675);
	ThrowStar("GoldStarBig", 710, 330, 960, 518, 500, 1425);
	ShowWord(InDuel() ? "Victory" : "Perfect", SCREEN_CENTRE_X, 343, 750);
	return 0;
}

int CreateLevelEndTwoStarsEffect() {
	PlayNamedSound("LevelEnd_2Stars");
	ThrowStar("SilverStarMedium", 560, 380, 862, 529, 0, 1925);
	ThrowStar("SilverStarMedium", 1360, 380, 1058, 529, 250, 1675);
	// The word appears at 750 ms, when the second star lands.
	ShowWord("Great", SCREEN_CENTRE_X, 369, 750);
	return 0;
}

int CreateLevelEndOneStarEffect() {
	PlayNamedSound("LevelEnd_1Star");
	ThrowStar("BronzeStarMedium", 710, 380, 960, 532, 0, 1675);
	ShowWord("Good", SCREEN_CENTRE_X, 362, 500);
	return 0;
}

int CreateLevelEndNoStarsEffect() {
	PlayNamedSound("LevelEnd_0Stars");
	auto word = Still(SCREEN_CENTRE_X, 230, InDuel() ? "Defeated" : "NoStars");
	const float n = Game->CalcAnimLength(LEVEL_END_THROW_MS);
	auto drop = word->AddPhase(LEVEL_END_THROW_MS);
	// The same aim as in ThrowStar with half the gravity, so 0.0275 is half of the 0.055 below.
	// The 230 repeats the word's starting height above; change them together.
	drop->dy = (459.0f - 230.0f - 0.0275f * n * n) / n;
	drop->ygravity = 0.055f;
	drop->SetFade(125, 375, 0);
	AddPhaseHold(word, 1000);
	auto fall = word->AddPhase(500);
	fall->ygravity = 0.044f;
	fall->SetFade(0, 250, 250);
	word->StartPhases();
	return 0;
}

int CreateLevelEndStarsEffect(int stars) {
	switch (stars) {
	case 3:
		return CreateLevelEndThreeStarsEffect();
	case 2:
		return CreateLevelEndTwoStarsEffect();
	case 1:
		return CreateLevelEndOneStarEffect();
	default:
		return CreateLevelEndNoStarsEffect();
	}
}

int PlayDuelOrPlaySound() {
	if (!GameScreen || GameScreen->PlayShown) return 0;
	PlayNamedSound(InDuel() ? "Duel" : "Play");
	// Later calls return at the check above for as long as this flag stays set. Without a screen
	// neither the sound nor the flag is touched.
	GameScreen->PlayShown = 1;
	return 0;
}
