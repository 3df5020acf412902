// A side's panels on the duel table: its name, the shield-and-heart badge with health and both shields, the attack
// bonus on its turn, the status icons and their tool tips, the enemy's resistance table behind its info button, the
// weapon panel with its cards.

#include "duel/CombatStats.h"

#include "duel/Weapon.h"
#include "platform/Graphics.h"
#include "effects/Particle.h"
#include "shell/FileHelpers.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/SineCounter.h"
#include "toolkit/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws one side's part of the duel table from the fields its combat code keeps. CreateBuffIcons
// and CreateInfoButton build the sprites and the button beforehand. DrawStats then decides which
// icons show and where they stand, so GetMouseOverBuffIconIndex answers for the state last drawn,
// and its index is the one GetBuffIconToolTipText expects. InfoPanelShow and InfoPanelHide only
// flip the flag that makes DrawStats draw the resistance table. Colour, alpha and scale are shared
// drawing state, so the drawing methods set them back after use.
constexpr const char* BUFF_ICONS[TCombatStats::MAX_BUFF_ICONS] = {"icon_debuff", "icon_buff",     "icon_haste",
                                                                  "icon_stunned", "icon_bleeding", "icon_poisoned"};

// Pairs the text key of a row's label with the property number that DrawStats looks up in the
// outfit. The array's order is the order of the rows on the screen.
struct TResistanceRow {
	const char* label;
	int property;
};
constexpr TResistanceRow RESISTANCES[] = {
    {"Stat Resist Physical Damage", 65}, {"Stat Resist Magic Damage", 64}, {"Stat Resist Fire", 60},
    {"Stat Resist Ice", 61},             {"Stat Resist Lightning", 62},    {"Stat Resist Dark", 63},
    {"Stat Resist Bleed", 66},           {"Stat Resist Poison", 67},       {"Stat Resist Pierce", 68},
    {"Stat Resist Stun", 69},            {"Stat Resist Slow", 70},         {"Stat Resist Fungal Spores", 71},
};

// Without a text table the key itself is shown.
std::string Text(const std::string& key) {
	return GameText ? GameText->FindString(key) : key;
}

// May return null, so callers test the picture before drawing it.
std::shared_ptr<TGameImage> Picture(const std::string& name) {
	return ImageBank ? ImageBank->Find(name, 1) : nullptr;
}

void Write(const std::shared_ptr<TBitmapFont>& font, const std::string& text, double x, double y, int alignment) {
	if (font) font->DrawAligned(text, x, y, alignment, 1, 1, 0);
}

} // namespace

int TCombatStats::InfoPanelShow() {
	// Leaving early when the panel is already open keeps the button's pictures from being loaded
	// again on repeated calls.
	if (characterInfoPanelVisible == 1) return 0;
	characterInfoPanelVisible = 1;
	if (infoButton) infoButton->LoadImages("close", "", 0, 0, 1);
	return 0;
}

int TCombatStats::InfoPanelHide() {
	if (!characterInfoPanelVisible) return 0;
	characterInfoPanelVisible = 0;
	if (infoButton) infoButton->LoadImages("info", "", 0, 0, 1);
	return 0;
}

// Sprites that already exist are kept, so a later call only fills the gaps. All icons end up
// hidden until DrawStats has looked at the side's effects.
int TCombatStats::CreateBuffIcons() {
	for (int i = 0; i < MAX_BUFF_ICONS; ++i)
		if (!buffIcons[static_cast<size_t>(i)])
			if (const std::shared_ptr<TGameImage> image = Picture(BUFF_ICONS[i]))
				buffIcons[static_cast<size_t>(i)] = TSprite::Create(image, 0, 0);
	for (const std::shared_ptr<TSprite>& icon : buffIcons)
		if (icon) icon->visible = 0;
	return 0;
}

int TCombatStats::CreateInfoButton() {
	// The button's pictures are read from the menu folder, like the other menu buttons.
	if (!Game || !FileExists(Game->MenuPath + "info.png")) return 0;
	infoButton = std::make_shared<TButton>();
	// Has to be set before Load, which reads the pictures.
	infoButton->UseMenuPath = 1;
	infoButton->Load("info", "", "", "", 0, 0, 1);
	infoButton->name = "info";
	if (SoundBank) {
		infoButton->SoundMouseOver = SoundBank->Find("buttonMO");
		infoButton->SoundClick = SoundBank->Find("buttonclick");
	}
	infoButton->SetFixedGlowOnMO(0.2f, 0.007f, 0);
	infoButton->SetBoundingBoxAuto(1.0f, 1.0f);
	return 0;
}

int TCombatStats::Draw() {
	return 0;
}

int TCombatStats::DrawStats() {
	const float px = x + xOff, py = y + yOff;
	// The resistance table is drawn first, so the name, badge and status icons that follow lie
	// over it.
	if (characterInfoPanelVisible) {
		plat::SetAlpha(0.6f);
		plat::SetColor(0, 0, 0);
		const int rx = static_cast<int>(px + 21), ry = static_cast<int>(py + 21);
		plat::DrawRect(static_cast<float>(rx), static_cast<float>(ry), 356, 559);
		plat::SetAlpha(1.0f);
		plat::SetColor(220, 220, 220);
		Write(FontCardName, Text("Resistances"), px + 200, py + 82, 3);
		int row = 0;
		for (const TResistanceRow& resistance : RESISTANCES) {
			const int value = GetOutfitPropertyValue(resistance.property);
			// Rows stand 29 pixels apart. The first is 102 below the panel's top and the twelfth
			// 102 + 11 * 29 = 421 below it, inside the height of 559.
			const float lx = static_cast<float>(rx + 64), ly = static_cast<float>(ry + 102 + 29 * row++);
			// A resistance of 0 is still listed, but in dimmer colours for both label and number.
			value ? plat::SetColor(160, 240, 240) : plat::SetColor(96, 144, 144);
			Write(FontGUI, Text(resistance.label), lx, ly, 0);
			value ? plat::SetColor(230, 230, 230) : plat::SetColor(138, 138, 138);
			Write(FontCardName, std::to_string(value) + "%", lx + 202, ly, 0);
		}
		plat::SetColor(255, 255, 255);
	}
	plat::SetColor(220, 220, 220);
	if (FontCardName) {
		// A long name is shrunk to fit NAME_WIDTH; the scale goes back to 1 right after, or the
		// texts drawn next would shrink with it.
		const float fit = FontCardName->CalcReducedScale(name, static_cast<int>(NAME_WIDTH));
		plat::SetScale(fit, fit);
		Write(FontCardName, name, px + CARD_WIDTH / 2, PortraitTop(py) + NAME_BELOW_PORTRAIT_TOP, 3);
		plat::SetScale(1, 1);
	}
	plat::SetColor(255, 255, 255);

	// The attack bonus of the side whose turn it is, while nothing slides or hurts.
	const int myTurn = GameScreen && (GameScreen->IsPlayersTurn() ? parentIsPlayer : !parentIsPlayer);
	const int outro = GameScreen && GameScreen->OutroAnim && GameScreen->OutroAnim->Active;
	// GetAttackBonus reads the hero's combo for either side, so both sides may get a number here.
	// The turn test below is what keeps it to one of them.
	const int bonus = GetAttackBonus();
	if ((xOff == 0 || (GameScreen && GameScreen->duelModeRefreshingLayout)) && !outro && GameScreen &&
	    !GameScreen->duelModeHurtAnim && myTurn && bonus > 0) {
		const float bx = static_cast<float>(static_cast<int>(x + xOff + 44)), by = static_cast<float>(static_cast<int>(y + 400));
		if (const std::shared_ptr<TGameImage> panel = Picture("ComboBonus")) panel->Draw(bx, by, 0, nullptr);
		Write(FontGUI, Text("Attack Bonus"), bx + 118, by + 37, 1);
		const std::string number = std::to_string(bonus);
		// Three digits need a smaller scale, though a leading 1 is narrow and allows a little
		// more: 55 is drawn at 0.85, 105 at 0.75 and 250 at 0.65.
		const float scale = number.size() >= 3 ? (number[0] == '1' ? 0.75f : 0.65f) : 0.85f;
		plat::SetScale(scale, scale);
		Write(FontHeader, number + "%", bx + 258, by + 55, 3);
		plat::SetScale(1, 1);
	}

	// The enemy's badge is drawn in any case; only the hero's can be hidden, as the player object
	// decides.
	const int visible = parentIsPlayer ? (Player ? Player->DefenseAndHealthAreVisible() : 1) : 1;
	if (visible) {
		if (const std::shared_ptr<TGameImage> badge = Picture("ShieldHeart")) badge->Draw(px, py + 524, 0, nullptr);
		// The ratio is used as an alpha, so its sign is dropped. Without the counter the glow
		// stands at full strength.
		const float glow = GameScreen && GameScreen->ChargedCardGlow ? std::fabs(GameScreen->ChargedCardGlow->ratio) : 1.0f;
		const float sx = static_cast<float>(static_cast<int>(px + 48)), sy = static_cast<float>(static_cast<int>(py + 567));
		const float mx = static_cast<float>(static_cast<int>(px + 116));
		// The number is written even at 0, the glow only above 0.
		const auto shield = [&](int value, float at, const char* glowName, float gx, float gy) {
			Write(FontMediumStat, std::to_string(value), at, sy, 3);
			if (value <= 0) return;
			if (const std::shared_ptr<TGameImage> image = Picture(glowName)) {
				plat::SetAlpha(glow);
				image->Draw(gx, gy, 0, nullptr);
				plat::SetAlpha(1.0f);
			}
		};
		// The glows hang from their middles, so each lies over its own number.
		shield(GetPhysicalDefense(), sx, "PhysicalDefenseGlow", sx, sy);
		shield(GetMagicDefense(), mx, "MagicDefenseGlow", mx + 1, sy - 5);
		Write(FontMediumStat, std::to_string(health), px + 353, py + 565, 3);
	}

	// Status icons: up to three on a row, the rest on a row above.
	int shown = 0;
	// The order has to match BUFF_ICONS and the cases of GetBuffIconToolTipText: 0 debuff, 1 buff,
	// 2 haste, 3 stun, 4 bleeding, 5 poison. Moving one entry means moving it in all three places.
	const int on[MAX_BUFF_ICONS] = {IsDebuffed(0), IsBuffed(1, 0, 1, 1), hasted > 0, stunned > 0, bleeding > 0,
	                                poisoned > 0};
	for (int i = 0; i < MAX_BUFF_ICONS; ++i)
		if (const std::shared_ptr<TSprite>& icon = buffIcons[static_cast<size_t>(i)]) {
			icon->visible = on[i] ? 1 : 0;
			shown += on[i] ? 1 : 0;
		}
	// The icons are counted before any is placed, because the lower row starts further down when a
	// second one is needed. Up to three stand at 556; with four or more the rows are at 578 and
	// 528.
	const float x0 = x + xOff + 180, y0 = y + (shown > 3 ? 578 : 556);
	int placed = 0;
	for (const std::shared_ptr<TSprite>& icon : buffIcons) {
		if (!icon || !icon->visible) continue;
		// Places are given to visible icons only, so hidden ones leave no gap. The fifth visible
		// icon has placed at 4, which puts it in the second column of the upper row.
		icon->x = x0 + 50.0f * static_cast<float>(placed % 3);
		icon->y = y0 - 50.0f * static_cast<float>(placed / 3);
		++placed;
	}
	for (const std::shared_ptr<TSprite>& icon : buffIcons)
		if (icon) icon->Draw();

	if (infoButton) {
		// Centred on the portrait's lower inner corner, as it sat on the corner of the full-size portrait.
		const std::shared_ptr<TGameImage> portrait = Picture("CharacterCard");
		const float size = portrait ? static_cast<float>(portrait->GetWidth()) * PORTRAIT_SCALE : 0.0f;
		// MoveTo is given the corner less half the button's width and height, which centres the
		// button on that point.
		infoButton->MoveTo(px + CARD_WIDTH - PORTRAIT_INSET - size - infoButton->w / 2.0f,
		                   PortraitTop(py) + size - infoButton->h / 2.0f);
		infoButton->Draw();
	}
	if (deathSkull) {
		deathSkull->offx = xOff;
		const float a = GameScreen ? GameScreen->GetDimBackgroundAlpha() : 0;
		if (a != 0) {
			// The skull darkens along with the background: an alpha of 0.5 gives a grey level of
			// 127.
			const int level = static_cast<int>(255 * (1 - a));
			deathSkull->Color = TColor::Create(level, level, level, 1.0f);
		}
	}
	return 1;
}

// The offsets dx and dy move the panel and its cards together.
int TCombatStats::DrawWeaponCards(float dx, int dy) {
	plat::SetColor(color, color, color);
	if (const std::shared_ptr<TGameImage> panel = Picture("WeaponPanel"))
		panel->Draw(x + static_cast<float>(weaponPanelOffsetX) + dx,
		            static_cast<float>(VirtualHeight + dy - panel->GetHeight() + 1), 0, nullptr);
	// The offsets are stored before the test for a grown card, so the play screen gets that card
	// with its offsets up to date. The panel's colour is set again after each card because the
	// card's own drawing may have changed it.
	const auto drawCard = [&](const std::shared_ptr<TWeapon>& card) {
		if (!card) return;
		card->offx = dx;
		card->offy = static_cast<float>(dy);
		// A card grown under the pointer is drawn by the play screen over everything on the table.
		if (card->ScaleOnMO > 1.0f) {
			if (GameScreen) GameScreen->expandedWeaponCard = card;
			return;
		}
		card->Draw();
		plat::SetColor(color, color, color);
	};
	// Each weapon card lies under the next one down the slots, which stands to its left and is drawn after it.
	for (int slot = MAX_WEAPONS - 1; slot >= 0; --slot) {
		const std::shared_ptr<TWeapon>& card = weapons[static_cast<size_t>(slot)];
		if (!card) continue;
		// Finds the nearest filled slot below this one. Empty slots are passed over: if slot 3 is
		// empty, the card in slot 4 is covered by the one in slot 2.
		std::shared_ptr<TWeapon> over;
		for (int lower = slot - 1; lower >= 0 && !over; --lower)
			over = weapons[static_cast<size_t>(lower)];
		card->coveredLeft = 0;
		// A grown neighbour is not drawn in this pass, so it covers nothing here.
		if (over && over->ScaleOnMO <= 1.0f) {
			const float overRight = over->x + static_cast<float>(over->image ? over->image->w : over->SMALL_WIDTH);
			// Rounded up to whole pixels: a neighbour ending at 130.5 over a card starting at 100
			// covers 31. When the two do not touch the difference is negative and 0 is used.
			card->coveredLeft = std::max(0, static_cast<int>(std::ceil(overRight - card->x)));
		}
		drawCard(card);
		// The covered width holds for this one draw only. Cleared here, it cannot cut a card that
		// is drawn later from somewhere else.
		card->coveredLeft = 0;
	}
	for (const std::shared_ptr<TWeapon>& card : consumable) drawCard(card);
	plat::SetColor(255, 255, 255);
	return 0;
}

int TCombatStats::DrawWeaponStats() {
	return 0;
}

// Hidden icons are passed over, and where two icons overlap the lower index wins. The result is -1
// when the pointer is on none.
int TCombatStats::GetMouseOverBuffIconIndex(float px, float py) const {
	for (int i = 0; i < MAX_BUFF_ICONS; ++i) {
		const std::shared_ptr<TSprite>& icon = buffIcons[static_cast<size_t>(i)];
		if (icon && icon->visible && icon->CollideWithPixel(px, py)) return i;
	}
	return -1;
}

// Builds one line for each effect behind the icon, since the debuff and buff icons each stand for
// several. An index outside the six cases gives an empty text.
std::string TCombatStats::GetBuffIconToolTipText(int index) const {
	std::string text;
	// The line break goes in front of a line only when there is text already, so the tip neither
	// starts nor ends with an empty line.
	const auto line = [&](const std::string& s) { text += (text.empty() ? "" : "\n") + s; };
	const auto turns = [&](int n) { return std::to_string(n) + " " + GetTurnText(n, 0); };
	switch (index) {
	case 0:
		if (defenseDebuff > 0)
			line(Text("Tooltip Defense") + ": -" + std::to_string(defenseDebuffPercent) + "%, " + turns(defenseDebuff));
		if (attackDebuff > 0)
			line(Text("Tooltip Generic Damage") + ": -" + std::to_string(attackDebuffPercent) + "%, " + turns(attackDebuff));
		// The signs are turned round for charges: a debuff raises the number a weapon needs and
		// shows a plus, while the buff below lowers it and shows a minus.
		if (chargeDebuff > 0)
			line(Text("Tooltip Action Charge") + ": +" + std::to_string(chargeDebuffPercent) + "%, " + turns(chargeDebuff));
		break;
	case 1:
		if (defenseBuff > 0)
			line(Text("Tooltip Defense") + ": +" + std::to_string(defenseBuffPercent) + "%, " + turns(defenseBuff));
		if (damageBuff != 0)
			line(Text("Tooltip Generic Damage") + ": +" + std::to_string(damageBuffPercent) + "%, " + turns(damageBuff));
		if (VengeanceIsActive())
			line(Text("Tooltip Vengeance") + ": +" + std::to_string(SaveData ? SaveData->GetVengeanceDamage() : 0));
		if (chargeBuff > 0)
			line(Text("Tooltip Action Charge") + ": -" + std::to_string(chargeBuffPercent) + "%, " + turns(chargeBuff));
		if (dodgeBuff > 0) line(Text("Tooltip Dodge") + ": " + turns(dodgeBuff));
		if (convertDamageToPhysicalDefenseBuff > 0)
			line(Text("Tooltip Alchemist's Stone") + ": " + turns(convertDamageToPhysicalDefenseBuff));
		if (convertDamageToMagicDefenseBuff > 0)
			line(Text("Tooltip Ashweave Barrier") + ": " + turns(convertDamageToMagicDefenseBuff));
		// The figure is written into the text and not read from COMBO_BUFF_VALUE, so a change to
		// that constant has to be repeated here. No turns are given, as comboBuff is used as a
		// flag.
		if (comboBuff > 0) line(Text("Tooltip Combo Start") + ": -2");
		break;
	case 2:
		line(Text("Tooltip Haste") + ": " + std::to_string(hasted) + " " + GetTurnText(hasted, 1));
		break;
	case 3:
		line(Text("Tooltip Stun") + ": " + turns(stunned));
		break;
	case 4:
		line(Text("Tooltip Bleed") + ": " + std::to_string(bleedingDamage) + " " + Text("Tooltip Damage") + ", " +
		     turns(bleeding));
		break;
	case 5:
		line(Text("Tooltip Poison") + ": " + std::to_string(poisonedDamage) + " " + Text("Tooltip Damage") + ", " +
		     turns(poisoned));
		break;
	default:
		break;
	}
	return text;
}
