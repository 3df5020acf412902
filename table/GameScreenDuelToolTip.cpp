// The duel's tool tips: the enemy's info button, each side's shields and health, and the status icons whose lists
// (one buff a line) are drawn on a taller panel of their own.

#include "table/GameScreen.h"

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/TextHelpers.h"
#include "table/Player.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"
#include "toolkit/ToolTip.h"

#include <cmath>

namespace {

// Finds which duel tool tip lies under the pointer and hands its number and text back through the
// reference arguments. The info button is tested first, then the shields and health, then the
// status icons, and a later hit replaces the button's. For the first two status icons of a side it
// also hands back a drawing function, which later shrinks the list to fit and draws it on its own
// panel.
constexpr int PLAYER_BUFF_TIP = 181, ENEMY_BUFF_TIP = 182;
// The status lists are wrapped to this width and fit four lines at their first gap before they shrink.
constexpr int BUFF_LIST_WIDTH = 314;
constexpr int BUFF_LIST_HEIGHT = 120;
constexpr int BUFF_LIST_LINES = 100;
// The enemy's list opens this far left of the pointer, off the right edge.
constexpr int ENEMY_BUFF_LIST_OFFSET = -312;

// The left and top edges belong to the box, the right and bottom ones don't: a box at 10 with
// width 66 takes 10 up to, but not including, 76.
bool Inside(float px, float py, float x, float y, float w, float h) {
	return px >= x && px < x + w && py >= y && py < y + h;
}

// Without loaded texts the key itself is shown.
std::string Text(const std::string& key) {
	return GameText ? GameText->FindString(key) : key;
}

} // namespace

// Returns 1 when a tip was found. On 0 the reference arguments are left as the caller set them.
int TGameScreen::ManageDuelToolTip(float px, float py, int& number, std::string& text, int& lineLimit,
                                   std::function<int(TToolTip&)>& draw) {
	if (!duelMode || !enemy || !enemy->combatStats || !Player || !Player->combatStats) return 0;
	Player->combatStats->mouseOverCard = enemy->combatStats->mouseOverCard = 0;
	const TCombatStats& hero = *Player->combatStats;
	const TCombatStats& foe = *enemy->combatStats;
	// The button doesn't return at once; its hit is the fallback result when nothing below
	// matches.
	int hit = 0;
	if (const std::shared_ptr<TButton>& info = foe.infoButton;
	    info && Inside(px, py, std::round(info->x), std::round(info->y), static_cast<float>(info->w),
	                   static_cast<float>(info->h))) {
		number = 10;
		text = Text(foe.characterInfoPanelVisible ? "Tooltip Info Close Button" : "Tooltip Info Button");
		hit = 1;
	}

	// The first of these that the pointer is over wins.
	struct TTarget {
		// A target with 0 here is skipped even under the pointer.
		int shown;
		float x, w, h;
		int number;
		std::string text;
	};
	const int heroShown = Player->DefenseAndHealthAreVisible(), foeShown = enemy->DefenseAndHealthAreVisible();
	// The enemy's boxes are measured from the right edge and follow the screen's width: at 1600
	// its physical shield starts at 1210.
	const float right = static_cast<float>(VirtualWidth);
	const auto shield = [](const char* key, int value) { return Text(key) + ": " + std::to_string(value); };
	const auto life = [](const TCombatStats& side) {
		return Text("Tooltip Health") + ": " + std::to_string(side.health) + "/" + std::to_string(side.maxHealth);
	};
	const TTarget targets[] = {
	    {heroShown, 10, 73, 66, 13, shield("Tooltip Physical Defense", hero.GetPhysicalDefense())},
	    {foeShown, right - 390, 73, 66, 14, shield("Tooltip Physical Defense", foe.GetPhysicalDefense())},
	    {heroShown, 83, 71, 66, 130, shield("Tooltip Magic Defense", hero.GetMagicDefense())},
	    {foeShown, right - 317, 71, 66, 140, shield("Tooltip Magic Defense", foe.GetMagicDefense())},
	    {heroShown, 315, 74, 70, 15, life(hero)},
	    {foeShown, right - 85, 74, 70, 16, life(foe)},
	};
	for (const TTarget& target : targets)
		if (target.shown && Inside(px, py, target.x, 722, target.w, target.h)) {
			number = target.number;
			text = target.text;
			return 1;
		}

	const auto icon = [&](const TCombatStats& side, int base, int (*list)(TToolTip&)) {
		const int index = side.GetMouseOverBuffIconIndex(px, py);
		if (index < 0) return 0;
		number = base + index;
		text = side.GetBuffIconToolTipText(index);
		// Only indices 0 and 1 carry lists; other icons keep the caller's line limit and drawing.
		if (index <= 1) {
			lineLimit = BUFF_LIST_LINES;
			draw = list;
		}
		return 1;
	};
	// The hero's icons are asked first, and a hit there skips the enemy's, which would otherwise
	// overwrite the result.
	return icon(hero, PLAYER_BUFF_TIP, DrawToolTipPlayerBuffList) ||
	               icon(foe, ENEMY_BUFF_TIP, DrawToolTipEnemyBuffList)
	           ? 1
	           : hit;
}

int TGameScreen::DrawToolTipBuffList(TToolTip& tip, int xOffset) {
	tip.CentreJustify = 0;
	const std::vector<std::string> lines = SplitLines(tip.Text);
	tip.FontScale = 1;
	tip.LineGap = 30;
	tip.WrapText(lines, BUFF_LIST_WIDTH);
	// Five lines at gap 30 need 150. If they stay five, six passes bring the gap to 24 and the
	// font to 0.85, which fits 120. Smaller type may also wrap into fewer lines and end this
	// sooner. The falling gap ensures that the loop ends.
	while (static_cast<float>(tip.TextWrapped.size()) * tip.LineGap > BUFF_LIST_HEIGHT) {
		tip.FontScale -= 0.025f;
		tip.WrapText(lines, BUFF_LIST_WIDTH);
		tip.LineGap -= 1;
	}
	// One or two lines get the smaller panel, drawn 34 lower; the text's own offset is the same
	// for both.
	const bool small = tip.TextWrapped.size() <= 2;
	if (const std::shared_ptr<TGameImage> panel = ImageBank ? ImageBank->Find(small ? "TooltipMed" : "TooltipLarge", 1)
	                                                        : nullptr)
		panel->Draw(tip.x + static_cast<float>(xOffset) + 20, tip.y + (small ? 34.0f : 0.0f), 0, nullptr);
	tip.DrawToolTipText(static_cast<float>(xOffset + 65), 41);
	// Centring is switched back on, so the left-aligned list doesn't affect what this tip object
	// draws next.
	tip.CentreJustify = 1;
	return 0;
}

// The drawing callback receives only the tip, so each side has its own function to supply the
// offset.
int TGameScreen::DrawToolTipPlayerBuffList(TToolTip& tip) {
	return DrawToolTipBuffList(tip, 0);
}

int TGameScreen::DrawToolTipEnemyBuffList(TToolTip& tip) {
	return DrawToolTipBuffList(tip, ENEMY_BUFF_LIST_OFFSET);
}
