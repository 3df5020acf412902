// Drawing an item card at its three sizes: the small card at rest, the card grown under the pointer (the large
// frame, texts and art at the growth's scale) and the full-size card the screens show. Positions are full-size card
// pixels, scaled and added to the card's position.

#include "duel/CollectibleCard.h"

#include "campaign/ShopScreen.h"
#include "duel/Ability.h"
#include "duel/Gold.h"
#include "duel/Weapon.h"
#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/GameText.h"
#include "toolkit/SineCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The small layout: the full-size card drawn down to the small card's width.
constexpr float SmallScale = 52.0f / 199.0f;
// The width of the small card's name bar, in pixels.
constexpr int SMALL_NAME_WIDTH = 86;
// The name bar on the full-size card, and the colours of its ink and rim.
constexpr float NAME_BAR_LEFT = 36, NAME_BAR_RIGHT = 364, NAME_BAR_TOP = 16, NAME_BAR_MIDDLE = 41;
struct TRgb {
	int r, g, b;
};
constexpr TRgb NameTagInk{17, 24, 41}, NameTagRim{214, 166, 66};
// A covered card's name keeps this far from the edge of the card over it.
constexpr float SMALL_NAME_INSET_COVERED = 2;
// Below this a one-line name on a covered card is too small to read and breaks in two; two lines grow no larger.
constexpr float SMALL_NAME_READABLE_SCALE = 0.75f, SMALL_NAME_TWO_LINE_SCALE = 0.85f;
// The room the small card leaves its charge label before the charge.
constexpr int SMALL_CHARGE_LABEL_WIDTH = 30;

int OnScreen(const std::shared_ptr<TScreen>& screen) {
	return Game && screen && Game->CurrentTScreen == screen ? 1 : 0;
}

std::string Text(const std::string& key) {
	return GameText ? GameText->FindString(key) : "";
}

// One line in a bitmap font at a font scale; alignment 0 left, 3 centred on the point.
void DrawLine(const std::shared_ptr<TBitmapFont>& font, const std::string& text, float px, float py, float fontScale,
              int alignment, int round) {
	if (!font || text.empty()) return;
	plat::SetScale(fontScale, fontScale);
	font->DrawAligned(text, px, py, alignment, round, round, 0);
	plat::SetScale(1, 1);
}

void DrawPicture(const std::string& name, float px, float py, float pictureScale) {
	if (!ImageBank) return;
	const std::shared_ptr<TGameImage> picture = ImageBank->Find(name, 0);
	if (!picture || !picture->image) return;
	plat::SetScale(pictureScale, pictureScale);
	plat::DrawImage(*picture->image, px, py, 0);
	plat::SetScale(1, 1);
}

} // namespace

int TCollectibleCard::SetAllImages() {
	if (!ImageBank) return 0;
	const std::shared_ptr<TGameImage> art = ImageBank->Find(smallImageName, 0);
	return SetImages(art, art, nullptr);
}

std::string TCollectibleCard::GetFrameImageName() const {
	return "";
}

std::string TCollectibleCard::GetCardTypeKey() const {
	return "";
}

std::string TCollectibleCard::GetEffectLabelKey() const {
	return "";
}

int TCollectibleCard::DrawComposite(const std::string& frame) {
	if (!ImageBank) return TButton::Draw();
	const TDrawFunction hook = ScaleOnMODrawUserFunction;
	ImageScaled = ImageBank->Find(frame, 0);
	// The art is shorter than its frame: at the screen's edge both keep to the frame's place.
	ScaleOnMOStayOnScreenImage = ImageScaled;
	TButton::Draw();
	ImageScaled = ImageBank->Find(GetLargeImageName() + "_large", 0);
	ScaleOnMODrawUserFunction = nullptr;
	TButton::Draw();
	ScaleOnMODrawUserFunction = hook;
	ScaleOnMOStayOnScreenImage = nullptr;
	return 1;
}

int TCollectibleCard::DrawCompositeWeaponScaled() {
	return DrawComposite(GetFrameImageName());
}

int TCollectibleCard::DrawCompositeConsumableScaled() {
	return DrawComposite(GetFrameImageName());
}

int TCollectibleCard::DrawCompositeAbilityScaled() {
	return DrawComposite(GetFrameImageName());
}

// The full size: the frame and the art at the card's position, without texts (the caller adds them).
int TCollectibleCard::DrawCompositeWeaponFullSize() {
	DrawPicture(GetFrameImageName(), x, y, 1);
	DrawPicture(GetLargeImageName() + "_large", x, y, 1);
	return 0;
}

int TCollectibleCard::DrawCompositeConsumableFullSize() {
	return DrawCompositeWeaponFullSize();
}

int TCollectibleCard::DrawCompositeAbilityFullSize() {
	return DrawCompositeWeaponFullSize();
}

// A card the player has not looked at yet carries the shop's small "new" mark at its top left corner while it is
// at rest, hung above the name bar so that a long name keeps its first letters; the rows of cards leave it room.
int TCollectibleCard::DrawShopNewMark() {
	if (!newItem || ScaleOnMO != 1.0f || !OnScreen(ShopScreen)) return 0;
	return ShopScreen->DrawNewIconSmall(x + 9, y - 3);
}

int TCollectibleCard::Draw() {
	if (!visible || !Active) return 0;
	const auto* weapon = dynamic_cast<const TWeapon*>(this);
	if (drawChargeState == 0 || ScaleOnMO > 1.0f) {
		if (weapon || dynamic_cast<const TAbility*>(this))
			DrawComposite(GetFrameImageName());
		else
			TButton::Draw();
		DrawShopNewMark();
		return 1;
	}

	TButton::Draw();
	const int height = image ? image->h : SMALL_HEIGHT;
	const int width = image ? image->w : SMALL_WIDTH;
	const int onPlayScreen = OnScreen(GameScreen);
	if (!IsCharged()) {
		const float ratio = GetChargeRatio();
		const bool ability = dynamic_cast<const TAbility*>(this) != nullptr;
		const int d = ratio > 0 || (ability && onPlayScreen) ? static_cast<int>(ratio * 152 + 4)
		                                                      : static_cast<int>(ratio * 158 + 1);
		if (ImageBank) {
			const std::shared_ptr<TGameImage> dim = ImageBank->Find("dimcard", 0);
			if (dim && dim->image && height - d > 0) {
				plat::SetAlpha(0.5f);
				DrawImagePart(*dim->image, x + offx, y + offy, 0, 0, static_cast<float>(width),
				              static_cast<float>(height - d), 0);
				plat::SetAlpha(1);
			}
		}
		if (ratio > 0 && ratio < 1)
			DrawPicture("fillline", x + offx + 3, y + offy + static_cast<float>(height - d - 2), 1);
	} else if (onPlayScreen && ScaleOnMO == 1.0f && glowWhenCharged) {
		const int lit = parentIsPlayer && GameScreen->IsPlayersTurn() && !GameScreen->PreDuelDialogShowing;
		const float alpha = lit && GameScreen->ChargedCardGlow ? std::fabs(GameScreen->ChargedCardGlow->ratio) * 0.8f : 0;
		plat::SetAlpha(alpha);
		DrawPicture("ChargedCardGlow", x + offx - 17, y + offy - 20, 1);
		plat::SetAlpha(1);
	}
	DrawShopNewMark();
	if (weapon && weapon->temporaryPoison)
		DrawPicture("icon_poisoned", x + offx + 13, y + offy + 13, 1);
	else if (weapon && weapon->temporaryDisarm)
		DrawPicture("icon_disarmed", x + offx + 13, y + offy + 13, 1);
	return 1;
}

int TCollectibleCard::DrawScaledElements(TButton& button, float scale, int fullSize) {
	auto* card = dynamic_cast<TCollectibleCard*>(&button);
	if (!card) return 0;
	const int small = card->ScaleOnMO == 1.0f && !fullSize ? 1 : 0;
	if (small) scale = SmallScale;
	const int round = scale == 1.0f ? 1 : 0;
	auto* weapon = dynamic_cast<TWeapon*>(card);
	if (!small) {
		card->DrawItemText(scale, round);
		if (weapon) weapon->DrawStatIconLarge(scale);
	}
	card->DrawName(scale, round, small);
	card->DrawCardType(scale, round, small);
	if (weapon) {
		card->DrawEffectLabel(scale, round, small);
		card->DrawCharge(scale, round, small);
		card->DrawStat(scale, round, small);
	}
	if (auto* gold = dynamic_cast<TGold*>(card)) gold->DrawGold(round);
	return 0;
}

int TCollectibleCard::DrawName(float scale, int roundCoords, int small) {
	std::string text = name;
	if (const auto* weapon = dynamic_cast<const TWeapon*>(this); weapon && weapon->modifier > 0)
		text += " +" + std::to_string(weapon->modifier);
	// A long name shrinks to stay inside the small card's name bar.
	if (small && coveredLeft > 0)
		DrawNameInView(text, scale);
	else if (small)
		DrawLine(FontCardNameSmall, text, x + 200 * scale, y + 41 * scale + 1,
		         FontCardNameSmall ? FontCardNameSmall->CalcReducedScale(text, SMALL_NAME_WIDTH) : 1, 3, 1);
	else
		DrawLine(FontCardName, text, x + 200 * scale, y + 41 * scale, scale, 3, roundCoords);
	return 0;
}

// The small card half hidden under its neighbour on the weapon panel: the name is centred on the part of the name
// bar still in view. Where it would shrink past reading there, a tag over the bar's visible end, out to the card's
// edge, holds it on one line or broken in two: at the space nearest its middle, or a lone word hyphenated.
int TCollectibleCard::DrawNameInView(const std::string& text, float scale) {
	if (!FontCardNameSmall) return 0;
	const float barLeft = NAME_BAR_LEFT * scale, barRight = NAME_BAR_RIGHT * scale;
	const float left = std::max(static_cast<float>(coveredLeft) + SMALL_NAME_INSET_COVERED, barLeft + 3);
	const float cy = y + NAME_BAR_MIDDLE * scale + 1;
	if (barRight - 3 - left >= 1) {
		const float inBar = FontCardNameSmall->CalcReducedScale(text, static_cast<int>(barRight - 3 - left));
		if (inBar >= SMALL_NAME_READABLE_SCALE) {
			DrawLine(FontCardNameSmall, text, x + (left + barRight - 3) / 2, cy, inBar, 3, 1);
			return 1;
		}
	}
	const float cardRight = static_cast<float>(image ? image->w : SMALL_WIDTH) - 2;
	const float tagLeft = std::max(static_cast<float>(coveredLeft), barLeft), tagRight = cardRight;
	const int width = static_cast<int>(tagRight - 3 - left);
	if (width < 1) return 0;
	const float cx = x + (left + tagRight - 3) / 2;
	std::vector<std::string> lines{text};
	float fit = FontCardNameSmall->CalcReducedScale(text, width);
	if (fit < SMALL_NAME_READABLE_SCALE) {
		const size_t middle = text.size() / 2;
		size_t split = std::string::npos;
		for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
			if (split == std::string::npos || std::abs(static_cast<long>(at) - static_cast<long>(middle)) <
			                                      std::abs(static_cast<long>(split) - static_cast<long>(middle)))
				split = at;
		lines = split == std::string::npos ? std::vector<std::string>{text.substr(0, middle) + "-", text.substr(middle)}
		                                   : std::vector<std::string>{text.substr(0, split), text.substr(split + 1)};
		fit = SMALL_NAME_TWO_LINE_SCALE;
		for (const std::string& line : lines)
			fit = std::min(fit, FontCardNameSmall->CalcReducedScale(line, width));
	}
	const float gap = static_cast<float>(FontCardNameSmall->GetLineGap()) * fit + 1;
	const float barHeight = (NAME_BAR_MIDDLE - NAME_BAR_TOP) * 2 * scale;
	const float tagTop = y + NAME_BAR_TOP * scale;
	const float tagHeight = std::max(barHeight, static_cast<float>(lines.size()) * gap + 4);
	int r = 255, g = 255, b = 255;
	plat::GetColor(r, g, b);
	// The tag takes the card's own tint, as the card's pictures do.
	const auto tinted = [&](TRgb colour) {
		plat::SetColor(colour.r * r / 255, colour.g * g / 255, colour.b * b / 255);
	};
	tinted(NameTagInk);
	plat::DrawRect(x + tagLeft, tagTop, tagRight - tagLeft, tagHeight);
	tinted(NameTagRim);
	plat::DrawRect(x + tagLeft, tagTop, tagRight - tagLeft, 1);
	plat::DrawRect(x + tagLeft, tagTop + tagHeight - 1, tagRight - tagLeft, 1);
	plat::DrawRect(x + tagRight - 1, tagTop, 1, tagHeight);
	plat::SetColor(r, g, b);
	float lineY = tagTop + tagHeight / 2 - gap * static_cast<float>(lines.size() - 1) / 2;
	for (const std::string& line : lines) {
		DrawLine(FontCardNameSmall, line, cx, lineY, fit, 3, 1);
		lineY += gap;
	}
	return static_cast<int>(lines.size());
}

int TCollectibleCard::DrawCardType(float scale, int roundCoords, int small) {
	const auto* weapon = dynamic_cast<const TWeapon*>(this);
	if (small && weapon && !weapon->consumable) return 0;
	const std::string key = GetCardTypeKey();
	if (key.empty()) return 0;
	if (small)
		DrawLine(FontCardNameSmall, Text(key), x + 200 * scale, y + 345.5f * scale + 0.5f, 0.7f, 3, roundCoords);
	else
		DrawLine(FontCardName, Text(key), x + 200 * scale, y + 345.5f * scale, 0.85f * scale, 3, roundCoords);
	return 0;
}

int TCollectibleCard::DrawEffectLabel(float scale, int roundCoords, int small) {
	const auto* weapon = dynamic_cast<const TWeapon*>(this);
	if (small && weapon && !weapon->consumable) return 0;
	const std::string key = GetEffectLabelKey();
	if (key.empty()) return 0;
	float px = 210 * scale;
	if (key == "Defense Label") px += 5 * scale;
	if (key == "Quantity Label") px = 31 * scale;
	if (small)
		DrawLine(FontCardNameSmall, Text(key), x + px + 1, y + 550 * scale - 4, 1, 0, 1);
	else
		DrawLine(FontCardName, Text(key), x + px, y + 550 * scale, scale, 0, roundCoords);
	return 0;
}

int TCollectibleCard::DrawChargeLabel(float scale, int roundCoords, int small) {
	// On the small card the label keeps clear of the charge beside it.
	if (small) {
		const std::string label = Text("Charge Label");
		const float fit = FontCardNameSmall ? FontCardNameSmall->CalcReducedScale(label, SMALL_CHARGE_LABEL_WIDTH) : 1;
		DrawLine(FontCardNameSmall, label, x + 31 * scale + 1, y + 550 * scale - 4, fit, 0, 1);
	} else {
		DrawLine(FontCardName, Text("Charge Label"), x + 31 * scale, y + 550 * scale, scale, 0, roundCoords);
	}
	return 0;
}

int TCollectibleCard::DrawCharge(float scale, int roundCoords, int small) {
	const auto* weapon = dynamic_cast<const TWeapon*>(this);
	if (!weapon || chargeMax <= 1) return 0;
	DrawChargeLabel(scale, roundCoords, small);
	const std::string text = std::to_string(chargeCurrent) + "/" + std::to_string(GetChargeMax());
	if (small)
		DrawLine(FontCardName, text, x + 130 * scale + 7, y + 550 * scale - 5, 0.5f, 0, 1);
	else
		DrawLine(FontCardName, text, x + 130 * scale, y + 550 * scale, scale, 0, roundCoords);
	return 0;
}

int TCollectibleCard::DrawStat(float scale, int roundCoords, int small) {
	auto* weapon = dynamic_cast<TWeapon*>(this);
	if (!weapon) return 0;
	std::string text;
	int r = 255, g = 255, b = 255;
	if (weapon->consumable) {
		text = std::to_string(GetConsumableStat());
	} else if (IsChaotic()) {
		text = "?";
	} else {
		const int shown = weapon->GetDamage(0, 0);
		const int raw = weapon->GetDamageRaw();
		text = std::to_string(shown);
		if (shown > raw) r = 75, g = 250, b = 75;
		if (shown < raw) r = 250, g = 50, b = 0;
	}
	int oldR = 255, oldG = 255, oldB = 255;
	plat::GetColor(oldR, oldG, oldB);
	plat::SetColor(r * oldR / 255, g * oldG / 255, b * oldB / 255);
	const bool one = text == "1";
	if (small) {
		float px = x + 355 * scale - 7;
		const float py = y + 568 * scale - 4;
		if (weapon->suit == TWeapon::SUIT_MAGIC_DEFENSE && !weapon->consumable) px -= 1;
		if (weapon->consumable) {
			px += 5;
			DrawPicture("x", std::floor(px - (one ? 8.0f : 11.0f) + 0.5f), std::floor(py + 0.5f), 1);
		}
		DrawLine(FontSmallStat, text, px, py, 1, 3, 1);
	} else {
		float px = x + 355 * scale;
		const float py = y + 568 * scale;
		if (weapon->consumable) {
			px += 9 * scale;
			DrawPicture("X_large", px - (one ? 15.0f : 20.0f) * scale, py, scale);
		}
		DrawLine(FontLargeStat, text, px, py, scale, 3, roundCoords);
	}
	plat::SetColor(oldR, oldG, oldB);
	return 0;
}

int TCollectibleCard::DrawItemText(float scale, int roundCoords) {
	if (!FontCard) return 0;
	const float gap = LINE_GAP * scale;
	float py = y + 384 * scale;
	const float px = x + 46 * scale;
	for (const std::string& line : itemText) {
		DrawLine(FontCard, line, px, py, scale, 0, roundCoords);
		py += gap;
	}
	py += PARA_GAP * scale;
	for (const auto* lore : {&lorePart1, &lorePart2})
		for (const std::string& line : *lore) {
			DrawLine(FontCardItalic, line, px, py, scale, 0, roundCoords);
			py += gap;
		}
	return 0;
}
