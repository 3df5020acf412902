// The shop's drawing, back to front: the background and panel, the hero with his health, the worn-item slots, the
// tabs, the gold, the scroll bar, the sale row, the inventory grid or the character sheet, the new-item marks, the
// enemy's card before a duel, the enlarged card, the tool tips, the particles and the open dialog.

#include "campaign/ShopScreen.h"

#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/SineCounter.h"
#include "toolkit/ToolTip.h"

#include <cmath>
#include <string>

namespace {

// Light blue-green labels and near-white values on the character sheet.
constexpr int LABEL_R = 150, LABEL_G = 230, LABEL_B = 230;
constexpr float SLOT_BOX_ALPHA = 0.6f;
constexpr float DRAG_SHADOW_ALPHA = 0.4f, DRAG_SHADOW_OFFSET = 5;
// The number of points to spend stands this far after its label, and the new mark this far after the number.
constexpr int POINTS_VALUE_OFFSET = 20;
constexpr double NEW_MARK_GAP = 8;

// Colour, alpha and scale stay set from one draw call to the next, so whatever tints, fades or
// shrinks something ends with this. Skipping it would carry the setting into the next picture.
void ResetColour() {
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1);
	plat::SetScale(1, 1);
}

// A null picture is skipped, so callers may pass their fields unchecked. Code that reads a
// picture's size still has to test the pointer itself.
void DrawAt(const std::shared_ptr<TGameImage>& image, float x, float y) {
	if (image) image->Draw(x, y, 0, nullptr);
}

// A header centred over the middle slot of a row.
void DrawSlotHeader(const std::string& key, float centreX, float y) {
	if (!FontMediumStat) return;
	plat::SetColor(220, 220, 220);
	FontMediumStat->DrawAlignedWithShadow(GameText->FindString(key), centreX, y, 3, 1, 1);
	ResetColour();
}

// Null for a card that is not a weapon. Consumables are weapons too and are told apart by their
// consumable field.
const TWeapon* AsWeapon(const TCollectibleCard& card) {
	return dynamic_cast<const TWeapon*>(&card);
}

} // namespace

int TShopScreen::GetLevelUpStatsX() const {
	return VirtualWidth - 910;
}

// Measures the label as looked up, so the number and the new mark follow its width. A label 300
// wide on a screen 1920 wide gives 1920 - 1101 + 300 + 20 = 1139. Without the font the result is
// 0.
double TShopScreen::PointsToSpendX() const {
	if (!FontGUI) return 0;
	return VirtualWidth - 1101 + FontGUI->StringWidth(GameText->FindString("Attribute Points to Spend")) +
	       POINTS_VALUE_OFFSET;
}

// The passes share state through members. DrawShopItems and DrawInventory put an enlarged card
// into scaledCard instead of drawing it, and DrawSlotGlow reports through glowActive. Both are
// reset here before those passes run and must not be reset between them.
int TShopScreen::Draw() {
	plat::SetBlend(plat::SOLIDBLEND);
	DrawAt(Background, 0, 0);
	plat::SetBlend(plat::ALPHABLEND);
	// The picture's right edge keeps 578 from the right of the screen whatever its width: 1920 -
	// 800 - 578 puts a panel 800 wide at 542, ending at 1342.
	if (currentPanel) DrawAt(currentPanel, static_cast<float>(VirtualWidth - currentPanel->w + INVENTORY_PANEL_OFFSET), 0);
	if (Player) Player->Draw();
	DrawHealthDefense();
	DrawItemSlots();
	if (Menu) {
		// The open small tab is drawn last, over its neighbours.
		const int shown = activeTabButton ? activeTabButton->Active : 0;
		// Switched off just for the menu's pass, so the tab is not painted among its neighbours.
		// The old value has to be put back before its own Draw, or the tab would stay inactive
		// after this frame.
		if (activeTabButton) activeTabButton->Active = 0;
		Menu->Draw(0, 0);
		if (activeTabButton) {
			activeTabButton->Active = shown;
			activeTabButton->Draw();
		}
	}
	DrawAt(GoldPanel, 0, 0);
	if (Player) Player->DrawBankedCoins(77, 26);
	if (scrollBar) scrollBar->Draw();
	// Keeps the previous frame's answer before clearing it. DrawSlotGlow needs it to tell a glow
	// that is just starting from one already running.
	lastGlowActive = glowActive;
	glowActive = 0;
	// Without this a card that has shrunk back would still be drawn on top. If both passes below
	// find an enlarged card, the inventory's replaces the one from the sale row.
	scaledCard = nullptr;
	DrawShopItems();
	DrawInventory();
	DrawNewIcons();
	DrawEnemyCard();
	if (scaledCard) {
		scaledCard->Draw();
		// Looking closely at a card is acting on the shop: the tips make way.
		if (Tutorial) Tutorial->FadeTips(0);
	}
	if (Tutorial) Tutorial->Draw();
	if (toolTip) toolTip->Draw();
	if (iconsToolTip) iconsToolTip->Draw();
	if (EffectParticles) EffectParticles->Draw();
	if (YesNoDialog) YesNoDialog->Draw();
	if (MessageDialog) MessageDialog->Draw();
	ResetColour();
	return 0;
}

int TShopScreen::DrawHealthDefense() {
	DrawAt(heartIcon, 5, 74);
	// The heart is already drawn by now, so a missing font, player or set of stats leaves out just
	// the number.
	if (!FontMediumStat || !Player || !Player->combatStats) return 0;
	FontMediumStat->DrawAlignedWithShadow(std::to_string(Player->combatStats->health), 46, 109, 3, 1, 1);
	return 1;
}

int TShopScreen::DrawItemSlots() {
	if (mode == MODE_CHARACTER_SHEET) return 0;
	const float slotW = abilitySlot ? static_cast<float>(abilitySlot->w) : 0;
	// Gear and ability rows have the same x for their middle slot, so one centre serves both: with
	// a slot picture 180 wide it is 240 - 17 + 90 = 313. The weapon row uses it too, though its
	// middle slot starts 2 further left.
	const float headerX = static_cast<float>(gearSlotX[1] + SLOT_OFFSET_X) + slotW / 2;
	// Relies on the alpha blending set in Draw: at 0.6 the black lets 40 percent of the background
	// through.
	auto box = [](float x, float y, float w, float h) {
		plat::SetColor(0, 0, 0);
		plat::SetAlpha(SLOT_BOX_ALPHA);
		plat::DrawRect(x, y, w, h);
		ResetColour();
	};
	// Three gear slots are assumed while there is no inventory to ask.
	const int maxGear = SaveData && SaveData->inventory ? SaveData->inventory->GetMaxGearSlots() : 3;
	if (mode == MODE_WEAPONS) {
		box(29, 437, 528, 294);
		DrawSlotHeader("Actions Header", headerX, 479);
		DrawAt(meleeSlot, MELEE_X + SLOT_OFFSET_X, WEAPON_SLOT_Y + SLOT_OFFSET_Y);
		DrawAt(magicAttackSlot, MAGIC_ATTACK_X + SLOT_OFFSET_X, WEAPON_SLOT_Y + SLOT_OFFSET_Y);
		DrawAt(magicDefenseSlot, MAGIC_DEFENSE_X + SLOT_OFFSET_X, WEAPON_SLOT_Y + SLOT_OFFSET_Y);
	} else if (mode == MODE_GEAR) {
		box(29, 619, 528, 294);
		DrawSlotHeader("Gear Header", headerX, 661);
		// The row stops at three slots even if the inventory reports more, which also keeps the
		// index inside gearSlotX.
		for (int i = 0; i < maxGear && i < 3; ++i)
			DrawAt(abilitySlot, static_cast<float>(gearSlotX[static_cast<size_t>(i)] + SLOT_OFFSET_X), GEAR_Y + SLOT_OFFSET_Y);
	} else if (mode == MODE_ABILITIES) {
		box(29, 489, 528, 554);
		DrawSlotHeader("Active Abilities Header", headerX, 531);
		DrawSlotHeader("Passive Abilities Header", headerX, 794);
		// Each pass places a pair, the active slot above and the passive one below at the same x.
		// The first pair stands at x 70 - 17 = 53, with y 560 and 823.
		for (int i = 0; i < 3; ++i) {
			const float x = static_cast<float>(abilitySlotX[static_cast<size_t>(i)] + SLOT_OFFSET_X);
			DrawAt(abilitySlot, x, ACTIVE_ABILITY_Y + SLOT_OFFSET_Y);
			DrawAt(abilitySlot, x, PASSIVE_ABILITY_Y + SLOT_OFFSET_Y);
		}
	}
	return 0;
}

int TShopScreen::DrawShopItems() {
	if (mode == MODE_CHARACTER_SHEET) return 0;
	if (FontCardName) {
		plat::SetColor(220, 220, 220);
		FontCardName->DrawAlignedWithShadow(GameText->FindString("spellbook"), VirtualWidth - 961.0, VirtualHeight - 251.0,
		                                   3, 1, 1);
		ResetColour();
	}
	// The sign takes the place of the whole row: the early return leaves out cards, prices and
	// arrows.
	if (closedSign) {
		const float cx = static_cast<float>(VirtualWidth - 960), cy = static_cast<float>(VirtualHeight - 142);
		DrawAt(closedSign, cx - closedSign->w / 2.0f, cy - closedSign->h / 2.0f);
		if (FontSubtitle) {
			plat::SetColor(55, 20, 9);
			FontSubtitle->DrawAligned(GameText->FindString("Closed"), cx, cy - 1, 3, 1, 1, 0);
			ResetColour();
		}
		return 0;
	}
	// Without save data the gold counts as 0, so any price above 0 shows in red.
	const int gold = SaveData ? SaveData->GoldAvailable() : 0;
	const int end = GetShopItemsEndPoint();
	int index = 0;
	for (const CardPtr& card : filteredList) {
		// Both ends of the visible window are included. The index also counts the hidden items,
		// because the price's column comes from its distance to CurrentItem: with CurrentItem 2,
		// item 4 has its price at 1920 - 1190 + 116 * 2 = 962.
		if (index >= CurrentItem && index <= end) {
			if (card->ScaleOnMO > 1.0f) {
				scaledCard = card;
				// Drawing changes the item here: being enlarged counts as having been seen, so it
				// stops being new.
				card->newItem = 0;
			} else {
				card->Draw();
			}
			if (FontNumeric) {
				const int price = card->GetPrice();
				// A price equal to the gold can still be paid and stays light; with 100 gold, 101
				// is the first red price.
				price > gold ? plat::SetColor(210, 10, 10) : plat::SetColor(220, 220, 220);
				// The smaller scale is for the price alone. ResetColour below restores it before
				// the next card is drawn.
				plat::SetScale(0.7f, 0.7f);
				FontNumeric->DrawAlignedWithShadow(std::to_string(price),
				                                   VirtualWidth - 1190.0 + SHOP_ITEM_X_SPREAD * (index - CurrentItem),
				                                   VirtualHeight - 35.0, 3, 1, 1);
				ResetColour();
			}
		}
		++index;
	}
	if (ScrollMenu && static_cast<int>(filteredList.size()) > ITEMS_SHOWN) ScrollMenu->Draw(0, 0);
	return 0;
}

// Draws the glow twice, a steady layer at half alpha and a pulsing one over it, so the slot never
// goes dark between pulses. The position passed in is that of the slot picture, not of the glow.
int TShopScreen::DrawSlotGlow(const std::shared_ptr<TGameImage>& image, float x, float y) {
	if (!image) return 0;
	// Restarts the pulse only when the previous frame had no glow; doing so on every frame would
	// hold it still. Several slots lit in the same first frame set the same value and so pulse
	// together.
	if (!lastGlowActive && slotGlow) slotGlow->SetCounter(90);
	// The absolute value keeps the alpha from going negative, so ratios of -0.5 and 0.5 look
	// alike. Without a counter the upper layer is fully opaque.
	const float ratio = slotGlow ? std::fabs(slotGlow->ratio) : 1.0f;
	// Centred on the slot whatever the glow's own size.
	const float cx = x + (abilitySlot ? (abilitySlot->w - image->w) / 2.0f : 0);
	// A glow larger than the slot gets a negative shift: 200 high over a slot of 170 starts 15
	// above it and reaches 15 below.
	const float cy = y + (abilitySlot ? (abilitySlot->h - image->h) / 2.0f : 0);
	plat::SetAlpha(0.5f);
	image->Draw(cx, cy, 0, nullptr);
	plat::SetAlpha(ratio);
	image->Draw(cx, cy, 0, nullptr);
	plat::SetAlpha(1);
	glowActive = 1;
	return 1;
}

// Walks everything owned instead of gridList, because worn cards are missing from that list and
// must be drawn too. On the character sheet the sheet takes the place of the cards.
int TShopScreen::DrawInventory() {
	if (mode == MODE_CHARACTER_SHEET) return DrawCharacterSheet();
	if (!SaveData || !SaveData->inventory) return 0;
	for (const CardPtr& card : *SaveData->inventory) {
		if (!card->Active) continue;
		// Tested before the enlargement, so a card being dragged is drawn right here over its
		// glows and shadow and does not become scaledCard.
		if (card->Dragging) {
			const TWeapon* weapon = AsWeapon(*card);
			const auto* ability = dynamic_cast<const TAbility*>(card.get());
			// The suit serves as index into glows and as slot number, so the range check must
			// stay. Suit 1 gives 68 + 170 - 17 = 221, the same x that DrawItemSlots reaches with
			// 238 - 17; the gap and the three slot positions have to change together.
			if (weapon && !weapon->consumable && weapon->suit >= 0 && weapon->suit <= 2) {
				const std::shared_ptr<TGameImage> glows[] = {slotGlowMelee, slotGlowMagicAttack, slotGlowMagicDefense};
				DrawSlotGlow(glows[weapon->suit], static_cast<float>(MELEE_X + WEAPON_SLOTS_X_GAP * weapon->suit + SLOT_OFFSET_X),
				             WEAPON_SLOT_Y + SLOT_OFFSET_Y);
			} else if (weapon && weapon->consumable) {
				// Every gear slot shown lights up, whether or not something is worn in it. The
				// limits match those in DrawItemSlots, so no glow appears where there is no slot.
				for (int i = 0; i < SaveData->inventory->GetMaxGearSlots() && i < 3; ++i)
					DrawSlotGlow(weapon->potion ? slotGlowPotion : slotGlowBomb,
					             static_cast<float>(gearSlotX[static_cast<size_t>(i)] + SLOT_OFFSET_X), GEAR_Y + SLOT_OFFSET_Y);
			} else if (ability) {
				// The ability's type picks both the glow picture and the row, so only the three
				// slots of its own kind light up.
				const bool active = ability->AbilityType == TAbility::TYPE_ACTIVE;
				for (int i = 0; i < 3; ++i)
					DrawSlotGlow(active ? slotGlowActiveAbility : slotGlowPassiveAbility,
					             static_cast<float>(abilitySlotX[static_cast<size_t>(i)] + SLOT_OFFSET_X),
					             (active ? ACTIVE_ABILITY_Y : PASSIVE_ABILITY_Y) + SLOT_OFFSET_Y);
			}
			// The lifted card casts a shadow on the table.
			plat::SetColor(0, 0, 0);
			plat::SetAlpha(DRAG_SHADOW_ALPHA);
			plat::DrawRect(card->x + card->offx + DRAG_SHADOW_OFFSET, card->y + card->offy + DRAG_SHADOW_OFFSET,
			               static_cast<float>(card->w), static_cast<float>(card->h));
			// Has to come before the card's Draw, which would otherwise start out with the
			// shadow's black and its 0.4 alpha.
			ResetColour();
			card->Draw();
		} else if (card->ScaleOnMO > 1.0f) {
			scaledCard = card;
			card->newItem = 0;
		} else {
			card->Draw();
		}
	}
	return 0;
}

int TShopScreen::DrawNewIcon(float x, float y) {
	DrawAt(newIcon, x, y);
	return 0;
}

int TShopScreen::DrawNewIconSmall(float x, float y) {
	DrawAt(newIconSmall, x, y);
	return 0;
}

int TShopScreen::DrawNewIcons() {
	if (!Menu) return 0;
	const bool sheet = mode == MODE_CHARACTER_SHEET;
	auto tabAt = [this](const std::string& name) { return Menu->FindButton(name); };
	if (newLevelUp) {
		// The mark of an open tab sits 4 higher than that of a closed one, at y + 25 against y +
		// 29. The inventory tab below follows the same rule with the test turned round.
		if (auto tab = tabAt("CharacterTab")) DrawNewIcon(tab->x + 32, tab->y + 25 + (sheet ? 0 : 4));
		// After the number of points, clear of it and of its label whatever the label's width.
		if (sheet && SaveData && newIconSmall) {
			// Starts where DrawCharacterSheet puts the number and adds its width in
			// FontMediumStat, the font DrawCharacterStat writes it in. From 1139, a number 24 wide
			// and a mark 30 wide give 1139 + 24 + 8 + 15 = 1186.
			double pointsEnd = PointsToSpendX();
			if (FontMediumStat)
				pointsEnd += FontMediumStat->StringWidth(std::to_string(SaveData->attributePointsToSpend));
			DrawNewIconSmall(static_cast<float>(pointsEnd + NEW_MARK_GAP + newIconSmall->w / 2.0),
			                 static_cast<float>(GetLevelUpStatsY() - GetLevelUpStatsYGap() + 14));
		}
	}
	if (newWeapon || newOutfit || newGear || newAbility)
		if (auto tab = tabAt("InventoryTab")) DrawNewIcon(tab->x + 32, tab->y + 25 + (sheet ? 4 : 0));
	// The small tabs are marked only in the inventory modes, so the sheet is finished here.
	if (sheet) return 0;
	const struct {
		const char* name;
		int flag, tabMode;
	} smallTabs[] = {{"ActionsTab", newWeapon, MODE_WEAPONS}, {"GearTab", newGear, MODE_GEAR},
	                 {"AbilitiesTab", newAbility, MODE_ABILITIES}};
	// At the tab's left end, as on the large tabs: the longest caption, "Abilities", starts close to it.
	for (const auto& tab : smallTabs)
		if (auto button = tabAt(tab.name); button && tab.flag)
			DrawNewIconSmall(button->x + 32, button->y + 25 - (tab.tabMode == mode ? 4 : 0));
	return 0;
}

// Label and value are placed from the same x by their own offsets, and an empty label leaves the
// value alone. The suffixes add up in a fixed order: 25 with both percent and atMaximum reads "25%
// (Max)".
int TShopScreen::DrawCharacterStat(const std::string& label, int value, float x, float y, int atMaximum,
                                   int highlighted, float labelOffset, float valueOffset, int percent) {
	if (FontGUI && !label.empty()) {
		plat::SetColor(LABEL_R, LABEL_G, LABEL_B);
		FontGUI->DrawAlignedWithShadow(label, x + labelOffset, y, 0, 1, 1);
	}
	if (FontMediumStat) {
		highlighted ? plat::SetColor(100, 230, 100) : plat::SetColor(230, 230, 230);
		std::string text = std::to_string(value);
		if (percent) text += "%";
		if (atMaximum) text += " (Max)";
		FontMediumStat->DrawAlignedWithShadow(text, x + valueOffset, y - 2, 0, 1, 1);
	}
	ResetColour();
	return 0;
}

// Without FontGUI the level line and the points are left out, but the skill tree is still drawn.
int TShopScreen::DrawCharacterSheet() {
	if (!SaveData) return 0;
	const int y0 = GetLevelUpStatsY(), gap = GetLevelUpStatsYGap();
	if (FontGUI) {
		const std::string levelWord = GameText->FindString("Level") + " ";
		const std::string number = std::to_string(SaveData->characterLevel);
		const std::string rest = " - " + SaveData->GetCharacterLevelDescription();
		// The line is measured whole so it can be centred, then drawn in three pieces because the
		// number has its own colour. At a width of 300 it starts at 1920 - 150 - 961 = 809, and
		// each piece moves x on by its own width.
		const double width = FontGUI->StringWidth(levelWord + number + rest);
		double x = VirtualWidth - width / 2 - 961;
		const double y = y0 - gap - 67;
		plat::SetColor(LABEL_R, LABEL_G, LABEL_B);
		FontGUI->DrawAlignedWithShadow(levelWord, x, y, 0, 1, 1);
		x += FontGUI->StringWidth(levelWord);
		plat::SetColor(255, 255, 255);
		FontGUI->DrawAlignedWithShadow(number, x, y, 0, 1, 1);
		x += FontGUI->StringWidth(number);
		plat::SetColor(LABEL_R, LABEL_G, LABEL_B);
		FontGUI->DrawAlignedWithShadow(rest, x, y, 0, 1, 1);
		FontGUI->DrawAlignedWithShadow(GameText->FindString("Attribute Points to Spend"), VirtualWidth - 1097.0,
		                               y0 - gap, 0, 1, 1);
		ResetColour();
		// The label was drawn just above, so it is passed empty and its offset has no effect.
		// POINTS_VALUE_OFFSET is taken off here and added again as valueOffset, which starts the
		// number exactly at PointsToSpendX, where DrawNewIcons measures from.
		DrawCharacterStat("", SaveData->attributePointsToSpend,
		                  static_cast<float>(PointsToSpendX() - POINTS_VALUE_OFFSET), static_cast<float>(y0 - gap), 0, 0,
		                  -130, POINTS_VALUE_OFFSET, 0);
	}
	return DrawSkillTree();
}

int TShopScreen::DrawSkillTree() {
	if (!SaveData || !SaveData->skillNodes) return 0;
	// The node list belongs to the save data and keeps its offset and scale between calls, so both
	// are set on each draw, whatever they held before.
	SaveData->skillNodes->SetOffset(0, 0);
	SaveData->skillNodes->scale = 1;
	return SaveData->skillNodes->Draw();
}

int TShopScreen::DrawEnemyCard() {
	// There is something to show only in duel mode with an enemy that has combat stats; otherwise
	// the result is 0 and nothing is touched.
	if (!GameScreen || !GameScreen->duelMode || !GameScreen->enemy || !GameScreen->enemy->combatStats) return 0;
	auto& enemy = *GameScreen->enemy;
	// A card grown under the pointer is handed over by the weapon panel and drawn last, over the enemy.
	GameScreen->expandedWeaponCard = nullptr;
	enemy.DrawWeaponPanel(enemy.combatStats->xOff, enemy.combatStats->yOff);
	enemy.DrawCard();
	enemy.Draw();
	enemy.DrawStats();
	// Set only if the drawing above handed over a card, since it was cleared first. Without that
	// clearing, a card from an earlier frame would still appear after the pointer had left it.
	if (GameScreen->expandedWeaponCard) GameScreen->expandedWeaponCard->Draw();
	return 1;
}
