// The AI's pointing hand, gliding to the card it is about to use, and the arrow over the card it plans to use.

#include "duel/AI.h"

#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "platform/Graphics.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "toolkit/Animation.h"
#include "toolkit/SineCounter.h"

#include <cmath>

// Places the hand between its current position and its target by the share of the delay that has
// run out. As the counter falls to 0 the ratio reaches 1; with no delay set it stays 0 and the
// hand rests at its current position.
int TAI::DrawHand(int mirrored) {
	if (!handImage) return 0;
	const float ratio = actionDelayCounterStart > 0
	                        ? (static_cast<float>(actionDelayCounterStart) - actionDelayCounter) /
	                              static_cast<float>(actionDelayCounterStart)
	                        : 0.0f;
	// The doubled sine starts fast and settles gently. Halfway through the delay the inner sine is
	// 0.707 and the outer 0.896, so on a path of 200 pixels the hand has already covered 179.
	const double eased = SinDegrees(90.0 * SinDegrees(90.0 * ratio));
	const float x = static_cast<float>(currentX + RoundToInt((handX - currentX) * eased));
	const float y = static_cast<float>(currentY + RoundToInt((handY - currentY) * eased));
	if (holdingKey && GameScreen && ImageBank) {
		if (const std::shared_ptr<TGameImage> pointer = ImageBank->Find(GameScreen->GetCursorName(-1), 1)) {
			const int px = RoundToInt(x) - RoundToInt(handImage->GetWidth() / 2.0), py = RoundToInt(y) - 14;
			// A carried lantern lights the table around it, as it does at the player's own pointer.
			const bool lantern = GameScreen->PointerSubType == 1;
			if (lantern) TGameScreen::DrawLanternGlowUnder(px, py);
			// Drawn before the hand, so the hand lies over the key it carries.
			pointer->Draw(static_cast<float>(px), static_cast<float>(py), 0, nullptr);
			if (lantern) TGameScreen::DrawLanternGlowTop(px, py);
		}
	}
	if (mirrored) {
		plat::SetScale(-1, 1);
		handImage->Draw(x - static_cast<float>(handImage->GetWidth()), y, 0, nullptr);
		// The scale is drawing state and would mirror whatever is drawn next.
		plat::SetScale(1, 1);
	} else {
		handImage->Draw(x, y, 0, nullptr);
	}
	return 1;
}

int TAI::DrawNextAction() {
	if (!combatStats || !GameScreen || !ImageBank) return 0;
	if (GameScreen->PreDuelDialogShowing || combatStats->health <= 0 || GameScreen->duelModeRefreshingLayout) return 0;
	if (GameScreen->IntroAnim && GameScreen->IntroAnim->Active) return 0;
	const std::shared_ptr<TGameImage> arrow = ImageBank->Find("enemyarrow", 1);
	if (!arrow) return 0;
	if (GameScreen->duelModeAttackAnim) {
		// Darkens the arrow as the attack slides on: a ratio of 0 gives 255, 0.5 gives 166. The
		// colour is set back to white before returning, or later images would be tinted.
		const int level = RoundToInt(255 - 255 * 0.7 * GameScreen->DuelModeGetSlideOnRatio());
		plat::SetColor(level, level, level);
	}
	const float bob = arrowCounter ? arrowCounter->ratio * -4.0f : 0.0f;
	if (nextSpellIndex >= 0) {
		if (const std::shared_ptr<TWeapon> weapon = combatStats->GetWeaponByIndex(nextSpellIndex)) {
			const int count = combatStats->CountWeapons();
			const float k = nextSpellIndex == 0 ? 0.0f : count == 3 ? 10.0f : count == 4 ? 28.0f : 0.0f;
			arrow->Draw(weapon->x + 53 + k, weapon->y - 45 + bob, 0, nullptr);
		}
	}
	// Checked at both ends because the index goes straight into a fixed array.
	if (nextConsumableIndex >= 0 && nextConsumableIndex < TCombatStats::MAX_CONSUMABLES) {
		if (const std::shared_ptr<TWeapon> item = combatStats->consumable[static_cast<size_t>(nextConsumableIndex)])
			arrow->Draw(item->x + 53, item->y - 45 + bob, 0, nullptr);
	}
	plat::SetColor(255, 255, 255);
	return 1;
}
