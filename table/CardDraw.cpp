/*
 * Advances a card's movement, fades and spin once per logic step and paints it from the counters
 * that result. Manage changes the state; Draw turns the wiggle and turning counters into Rotation
 * and ScaleX/ScaleY, paints the card or its hit-box view, then the glow, and last the bow, lock
 * number and multiplier. DrawReveal stands apart from that chain and lays the card's face over it
 * at revealAlpha. Colour, alpha, rotation and blend mode belong to the platform layer and outlive
 * a call, so the drawing steps put back what they set.
 */
#include "table/Card.h"

#include "devtools/LevelEditor.h"
#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;

// Lengths are given in milliseconds while the counters run in logic ticks, so a counter must be
// divided by this result, not by the raw length.
float Ticks(int ms) {
	return Game->CalcAnimLength(ms);
}

bool InEditor() {
	return GameScreen && GameScreen->EditorMode;
}

// Ratio 0 -> 1 of a move whose counter runs down from the length's ticks.
float MoveRatio(float counter, int lengthMs) {
	const float length = Ticks(lengthMs);
	// A length of zero ticks counts as a finished move, which also avoids dividing by zero.
	return length > 0 ? 1 - counter / length : 1;
}

} // namespace

int TCard::Manage() {
	Move();
	ManageAnims();
	if (specialType == SPECIAL_STORY) fadeInCounter -= 0.01f * LogicDelta;
	if (fadeInCounter < 0) fadeInCounter = 0;
	// The outer test keeps a card that is not fading from being hidden, since 0 is also the idle
	// value. From 1.0 the fade lasts 50 units of LogicDelta, or 25 while the layout is being
	// refreshed.
	if (fadeOutCounter > 0) {
		const bool refreshing = GameScreen && GameScreen->duelModeRefreshingLayout;
		fadeOutCounter -= (refreshing ? 0.04f : 0.02f) * LogicDelta;
		if (fadeOutCounter <= 0) {
			fadeOutCounter = 0;
			visible = 0;
		}
	}
	if (rotationDelta != 0) Rotation += rotationDelta * LogicDelta;
	return 0;
}

int TCard::Draw() {
	if (wiggleCounter > 0) {
		// c goes from 0 to 1 as the counter runs down. The slow wiggle makes two full swings while
		// its reach shrinks from 10 to 3 degrees, the fast one four swings from 5 to 1.5. At c =
		// 0.125 the slow one gives sin(-90) * 9.125, about -9.1 degrees.
		const float c = 1 - wiggleCounter / Ticks(WIGGLE_LENGTH);
		const float offset =
		    wigglefast ? static_cast<float>(std::sin((-180 + c * 360 * 4) * DegreesToRadians)) * (5 - 3.5f * c)
		               : static_cast<float>(std::sin((-180 + c * 360 * 2) * DegreesToRadians)) * (10 - 7 * c);
		// The swing is added to the card's resting angle and assigned, not accumulated, so
		// repeated draws cannot make the card drift.
		if (fan)
			Rotation = offset + TLevel::CalcFanWildcardRotation(fanSlot);
		else if (foundation)
			Rotation = offset;
		else
			Rotation = originalRotation + offset;
	}

	// Cards resting exactly under the top of the stock or under the foundation card are not drawn.
	if (Level) {
		const TCardPtr top = Level->topStockCard;
		const bool shuffling = HUDPowerups[0] && HUDPowerups[0]->isActive;
		// The position must match exactly, so a stock card that has been moved aside or is still
		// travelling is drawn. While HUDPowerups[0] is active the covered stock cards are drawn as
		// well.
		if (stock && top && top.get() != this && x == top->x && y == top->y && !shuffling) return 0;
		if (foundation && Level->topStaticFoundationCard.get() != this && x == FoundationX && y == FoundationY)
			return 0;
	}

	// A turning card is squashed sideways: the last running move of these decides.
	const std::array<std::pair<float, int>, 5> turns{{{flipCounter, FLIP_ANIM_LENGTH},
	                                                  {flipBackCounter, FLIP_ANIM_LENGTH},
	                                                  {stockToFoundationCounter, STOCK_TO_FOUNDATION_ANIM_LENGTH},
	                                                  {foundationToStockCounter, STOCK_TO_FOUNDATION_ANIM_LENGTH},
	                                                  {fanToStockCounter, FAN_TO_STOCK_ANIM_LENGTH}}};
	for (const auto& [counter, length] : turns)
		if (counter > 0) {
			// The width goes from full to nothing at half time and back, while the height grows by
			// up to a tenth. With 15 of 20 ticks left the ratio is 0.25, so ScaleX is 0.5 and
			// ScaleY 1.05.
			const float squash = std::fabs(1 - 2 * MoveRatio(counter, length));
			ScaleX = squash;
			ScaleY = 1 + (1 - squash) * 0.1f;
		}

	// The hit-box view stays on after the editor has been left, so that the designer tries the saved hand with it.
	if (LevelEditor && LevelEditor->EditorShowHitBoxes) {
		plat::SetRotation(Rotation);
		if (const std::shared_ptr<TGameImage> test = ImageBank->Find("testcard", 0)) test->Draw(x, y, 0, nullptr);
		plat::SetRotation(0);
		// Each corner is turned around the card's centre by hand, because the lines are given in
		// screen coordinates. At 90 degrees the corner (-w/2, -h/2) lands on (h/2, -w/2). The
		// modulo joins the last corner to the first.
		const double angle = Rotation * DegreesToRadians, c = std::cos(angle), s = std::sin(angle);
		const std::array<std::pair<double, double>, 4> corners{{{-visibleW / 2.0, -visibleH / 2.0},
		                                                        {visibleW / 2.0, -visibleH / 2.0},
		                                                        {visibleW / 2.0, visibleH / 2.0},
		                                                        {-visibleW / 2.0, visibleH / 2.0}}};
		for (size_t i = 0; i < corners.size(); ++i) {
			const auto& [ax, ay] = corners[i];
			const auto& [bx, by] = corners[(i + 1) % corners.size()];
			plat::DrawLine(static_cast<float>(x + ax * c - ay * s), static_cast<float>(y + ax * s + ay * c),
			               static_cast<float>(x + bx * c - by * s), static_cast<float>(y + bx * s + by * c));
		}
		// Blocked cards are tinted red in this view.
		if (!IsUnblocked(nullptr)) plat::SetColor(255, 150, 150);
		DoDraw();
		plat::SetColor(255, 255, 255);
	} else {
		if (faceUp && !inPlay && !foundation && specialType != SPECIAL_STORY && !InEditor())
			plat::SetColor(DIM_CARD, DIM_CARD, DIM_CARD);
		// The fades only borrow Alpha for this draw; without the restore below, a faded value
		// would become the card's own.
		const float alpha = Alpha;
		// A counter above 1 keeps the story card fully transparent until it has dropped to 1. If a
		// fade-out is running too, the next line overrides this value.
		if (specialType == SPECIAL_STORY && fadeInCounter > 0) Alpha = std::max(0.0f, 1 - fadeInCounter);
		if (fadeOutCounter > 0) Alpha = std::min(fadeOutCounter, 1.0f);
		// This path bypasses TSprite::Draw, so it sets scale, rotation and alpha itself. With 30
		// of 120 left, the top quarter of the picture is drawn.
		if (burnCounter > 0 && burnCounterMax > 0 && image && image->image && visible) {
			// Burning away: only the part of the picture that has not burnt yet is drawn, from its top.
			const float part = burnCounter / burnCounterMax;
			plat::SetScale(ScaleX, ScaleY);
			plat::SetRotation(Rotation);
			plat::SetAlpha(Alpha);
			plat::DrawSubImageRect(*image->image, x, y, static_cast<float>(image->w),
			                       static_cast<float>(image->h) * part, 0, 0, static_cast<float>(image->w),
			                       static_cast<float>(image->h) * part);
			plat::ResetDrawState();
		} else {
			TSprite::Draw();
		}
		Alpha = alpha;
	}
	plat::SetColor(255, 255, 255);
	// A selected card is painted a second time in magenta over the normal picture.
	if (multiSelect) {
		plat::SetColor(255, 0, 255);
		DoDraw();
		plat::SetColor(255, 255, 255);
	}

	if (mouseOverGlow > 0 && visible) {
		const float glow = mouseOverGlow / Ticks(MOUSE_OVER_GLOW_MS);
		plat::SetBlend(plat::LIGHTBLEND);
		// A story card glows by adding its own picture again at up to 0.4 alpha; other cards use a
		// separate halo picture, with a larger one for the large locks.
		if (specialType == SPECIAL_STORY) {
			const float alpha = Alpha;
			Alpha = 0.4f * glow;
			DoDraw();
			Alpha = alpha;
		} else {
			const bool large =
			    specialType == SPECIAL_LOCK && specialSubType >= FIRST_LARGE_LOCK && specialSubType <= LAST_LARGE_LOCK;
			const std::shared_ptr<TGameImage> halo =
			    large ? FindOrLoadImage("Cards/", "largecardglow") : ImageBank->Find("cardglow", 0);
			if (halo) {
				plat::SetAlpha(glow);
				plat::SetRotation(Rotation);
				plat::SetScale(ScaleX, ScaleY);
				halo->Draw(x + (UseOffset ? offx : 0), y + (UseOffset ? offy : 0), 0, nullptr);
				plat::SetScale(1, 1);
				plat::SetRotation(0);
				plat::SetAlpha(1);
			}
		}
		plat::SetBlend(plat::ALPHABLEND);
	}

	if (visible) {
		DrawBow();
		DrawLockedCounter();
		DrawMultiplierValue();
	}
	return 0;
}

int TCard::DrawBow() {
	if (!bow) return 0;
	const std::shared_ptr<TGameImage> mask = ImageBank->Find("mask" + std::to_string(suit), 0);
	const float drawX = x + offx, drawY = y + offy;
	plat::SetRotation(Rotation);
	if (fadeOutCounter > 0) plat::SetAlpha(std::min(fadeOutCounter, 1.0f));
	// The bow is dimmed along with its card, again except in the editor.
	if (!inPlay && !InEditor()) plat::SetColor(DIM_CARD, DIM_CARD, DIM_CARD);
	mask->Draw(drawX, drawY, 0, nullptr);
	plat::SetColor(255, 255, 255);
	if (mouseOverGlow > 0) {
		plat::SetBlend(plat::LIGHTBLEND);
		plat::SetAlpha(0.2f * mouseOverGlow / Ticks(MOUSE_OVER_GLOW_MS));
		mask->Draw(drawX, drawY, 0, nullptr);
		plat::SetBlend(plat::ALPHABLEND);
	}
	plat::SetAlpha(1);
	plat::SetRotation(0);
	return 0;
}

int TCard::DrawLockedCounter() {
	// The lock is held back while the card is turning back.
	if (lockCounter <= 0 || flipBackCounter > 0) return 0;
	const float alpha = fadeOutCounter > 0 ? std::min(fadeOutCounter, 1.0f) : 1.0f;
	plat::SetRotation(Rotation);
	plat::SetAlpha(alpha);
	ImageBank->Find("suitlock" + std::to_string(lockSuit), 0)->Draw(x, y, 0, nullptr);
	// The rotation is cleared before the label is drawn, so the number is not tilted with the card
	// here.
	plat::SetRotation(0);
	const std::shared_ptr<TLabel> label = GetSuitLockNumberLabel(x, y);
	label->Alpha = alpha;
	label->Draw(0, 0, 1);
	plat::SetAlpha(1);
	return 0;
}

int TCard::DrawMultiplierValue() {
	if (!faceUp || !HasMultiplierValue() || GetMultiplierValue() <= 1) return 0;
	const std::shared_ptr<TLabel> label = GetMultiplierNumberLabel(x + offx, y + offy);
	// The number follows the card's width, so it shrinks to nothing and grows again as the card
	// turns.
	label->Scale = ScaleX;
	label->Alpha = fadeOutCounter > 0 ? std::min(fadeOutCounter, 1.0f) : 1.0f;
	label->Draw(0, 0, 1);
	return 0;
}

int TCard::DrawReveal() {
	// BoostReveal and FadeReveal move revealAlpha; at 0 there is nothing to lay over the card.
	if (revealAlpha <= 0) return 0;
	const std::shared_ptr<TGameImage> face = SetFaceUpImage(0);
	if (!face) return 0;
	plat::SetRotation(Rotation);
	plat::SetAlpha(revealAlpha);
	plat::SetColor(180, 180, 180);
	face->Draw(x, y, 0, nullptr);
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1);
	plat::SetRotation(0);
	return 0;
}
