// Drawing the results panel: the panel, the chapter's grid of hands and stars, the statistics with their notes,
// the title and the buttons, all following the panel's slide.

#include "campaign/LevelCompleteScreen.h"

#include "campaign/GameState.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float HalfPi = 1.57079632679f;

constexpr float LabelScale = TLevelCompleteScreen::LABEL_SCALE, StatScale = TLevelCompleteScreen::STAT_SCALE;

// A line drawn under a row stands LineClearance below the foot of the row's label (its top plus the label's height),
// so that the line's ornament, which reaches 11 px above the line's middle, keeps clear of the letters and their
// shadows. The record sits RecordBelowLine under the upper of the two lower lines, clear of its ornament, and the
// lowest line stands under the record by the same rule, never nearer the upper one than LowerLinePair.
constexpr int LineClearance = 16, LowerLinePair = 46, RecordBelowLine = 11;

void TextColour() {
	plat::SetColor(220, 220, 220);
}

void DrawBankImage(const std::string& name, float x, float y) {
	if (auto image = ImageBank->Find(name, 1)) image->Draw(x, y, 0, nullptr);
}

} // namespace

float TLevelCompleteScreen::StatRowTop(int s0, int row) const {
	const bool duel = GameScreen && GameScreen->duelMode;
	// Every row, a spacer too, takes one gap; the line under the first figures (turns and health in a duel) adds
	// its own space.
	const int separated = duel ? 1 : 0;
	return static_cast<float>(s0 + gap * row + (row > separated ? (duel ? 30 : 45) : 0));
}

int TLevelCompleteScreen::DrawHandGrid(int y) {
	const int chapter = MessageLevel;
	const int n = GetChapterBossHand(chapter);
	const int d = ((20 - n) * GRID_GAP) / 2 - 172;
	const float top = GetTopY();
	if (levelEndGrid) levelEndGrid->Draw(static_cast<float>(960 + d + 100), static_cast<float>(y - 16) + top, 0, nullptr);
	if (LabelFont) {
		const std::string hand = GameText->FindString("Hand"), stars = GameText->FindString("Stars");
		float x = static_cast<float>(755 + d);
		if (Game->Region != 0) {
			const double extra = std::max(LabelFont->StringWidth(hand), LabelFont->StringWidth(stars)) - LabelFont->StringWidth(hand);
			if (extra > 0) x -= static_cast<float>(extra);
		}
		TextColour();
		// The grid's label column is narrow: its two words are set smaller than the statistics.
		plat::SetScale(LabelScale * 0.8f, LabelScale * 0.8f);
		LabelFont->DrawAlignedWithShadow(hand, x, y - 46 + top, 0, 1, 1);
		LabelFont->DrawAlignedWithShadow(stars, x, y - 46 + GRID_GAP + top, 0, 1, 1);
		plat::SetScale(1, 1);
	}
	static const char* const starImages[] = {"NoStarsX", "BronzeStar", "SilverStars", "GoldStars"};
	// Drawn at the figures' scale, "10" to "12" would fill their cells edge to edge and run together: the row's
	// numbers share the scale at which the widest keeps clear of its cell's lines.
	float numberScale = StatScale;
	if (StatFont) {
		double widest = 0;
		for (int i = 1; i <= n; ++i)
			widest = std::max(widest, StatFont->StringWidth(std::to_string(i)));
		const float room = static_cast<float>(GRID_GAP - 2 * GRID_NUMBER_MARGIN);
		if (widest * StatScale > room) numberScale = room / static_cast<float>(widest);
	}
	for (int i = 1; i <= n; ++i) {
		const float x = static_cast<float>(842 + d + GRID_GAP * (i - 1));
		const bool completed = SaveData->GetSubLevelUnlocked(chapter, i) == 2;
		if (StatFont) {
			if (completed) TextColour();
			else plat::SetColor(128, 128, 128);
			plat::SetScale(numberScale, numberScale);
			StatFont->DrawAlignedWithShadow(std::to_string(i), x, y - 50 + top, 1, 1, 1);
			plat::SetScale(1, 1);
		}
		if (completed || i == MessageHand) {
			const int stars = std::clamp(SaveData->chapterStars[static_cast<size_t>(i - 1)], 0, 3);
			if (auto image = ImageBank->Find(starImages[stars], 1)) {
				// The pictures are made to fill a cell between its lines; one wider would shrink to stay inside.
				const float fit =
				    std::min(1.0f, static_cast<float>(GRID_GAP - 2) / static_cast<float>(std::max(1, image->w)));
				plat::SetScale(fit, fit);
				image->Draw(x, static_cast<float>(y + 2) + top, 0, nullptr);
				plat::SetScale(1, 1);
			}
		}
	}
	plat::SetColor(255, 255, 255);
	return 0;
}

int TLevelCompleteScreen::Draw() {
	if (!Active || Active == 3 || !Menu) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	const float top = GetTopY();
	DimScreen(0.5f * (1 - top / (540 + (Panel ? static_cast<float>(Panel->h / 2) : 400))));
	if (Panel) Panel->Draw(960, 540 + top, 0, nullptr);

	const bool duel = GameScreen && GameScreen->duelMode;
	const int k = duel ? 48 - gap / 2 : 48;
	const int r = duel ? 368 + gap + k : 368 + k;
	const int g = 363 + k + 1;
	const int s0 = 401 + k + 27;
	const int recordRow = duel ? 7 : 5, totalRow = duel ? 5 : 3;
	// The record stands between two lower lines. The duel's longer column would reach the upper one with our
	// label font: the pair and the record then move down to leave the row above them clear.
	const int aboveRecord = static_cast<int>(StatRowTop(s0, recordRow - 1));
	const int labelHeight =
	    LabelFont ? static_cast<int>(std::ceil(LabelFont->StringHeightAccurate("ABC123") * LabelScale)) : 0;
	const int lower = std::max(r + 264, aboveRecord + labelHeight + LineClearance);
	const int lowest = std::max(lower + LowerLinePair, lower + RecordBelowLine + labelHeight + LineClearance);
	DrawHandGrid(g);
	for (int lineY : {s0 - 7, lower, lowest})
		DrawBankImage("LevelEndSingleLine", 960, static_cast<float>(lineY) + top);

	SetTextShadow(1, 1, 0.6f);
	for (int i = 0; i < totalStats; ++i) {
		const std::string label = GetStringForIDX(i);
		if (label.empty()) continue;
		const float y = StatRowTop(s0, i);
		const float rowY = (i == recordRow ? static_cast<float>(lower + RecordBelowLine) : y) + top;
		if (i == totalRow) plat::SetColor(255, 179, 64);
		else TextColour();
		plat::SetScale(LabelScale, LabelScale);
		if (LabelFont) LabelFont->DrawAlignedWithShadow(label, col1 + StatOffsetX, rowY, 2, 1, 1);
		TextColour();
		std::string value = statStrings[static_cast<size_t>(i)];
		if (duel && i == 1 && !saved && Player->combatStats)
			value = std::to_string(oldHealth) + "/" + std::to_string(Player->combatStats->maxHealth);
		const float valueX = static_cast<float>(col2 + StatOffsetX);
		plat::SetScale(StatScale, StatScale);
		// The figure stands on the same line as its label: the two fonts and scales differ in height.
		const float valueY = LabelFont && StatFont
		                         ? rowY + static_cast<float>(LabelFont->StringHeightAccurate("ABC123") * LabelScale -
		                                                     StatFont->StringHeightAccurate("ABC123") * StatScale)
		                         : rowY - 4;
		if (StatFont) StatFont->DrawAlignedWithShadow(value, valueX, valueY, 0, 1, 1);
		plat::SetScale(1, 1);
		const float valueEnd = valueX + (StatFont ? static_cast<float>(StatFont->StringWidth(value)) * StatScale : 0);
		if (LabelFont && duel && GameScreen->enemy && Player->combatStats) {
			const auto& stats = *Player->combatStats;
			const auto& foe = *GameScreen->enemy;
			plat::SetScale(0.85f * LabelScale, 0.85f * LabelScale);
			if (i == 0) {
				const bool silver = GameScreen->duelModePlayerTurnsTaken > foe.goldGoal;
				const int goal = silver ? foe.silverGoal : foe.goldGoal;
				const std::string note = "(         " + std::to_string(goal) + " " + stats.GetTurnText(goal, 0) + ")";
				LabelFont->DrawAlignedWithShadow(note, valueEnd + 10, rowY, 0, 1, 1);
				// The stars' left edge stands 23 px into the note, in the blank kept for them, at their own size:
				// at the note's scale they would be specks.
				if (auto image = ImageBank->Find(silver ? "SilverStars" : "GoldStars", 1)) {
					plat::SetScale(1, 1);
					image->Draw(valueEnd + 10 + 23 + image->w2, rowY + (silver ? 11 : 12), 0, nullptr);
				}
			} else if (i == 1) {
				if (smallHeart) smallHeart->Draw(valueEnd + 5 + smallHeart->w2, rowY + smallHeart->h2 - 1, 0, nullptr);
				const int lost = stats.startingHealth - stats.health;
				std::string note;
				if (lost < 0) {
					plat::SetColor(0, 200, 0);
					note = "(" + GameText->FindString("Gained") + " " + std::to_string(std::abs(lost)) + ")";
				} else {
					if (static_cast<float>(lost) / static_cast<float>(std::max(1, stats.maxHealth)) > 0.25f) plat::SetColor(200, 0, 0);
					note = "(" + GameText->FindString("Lost") + " " + std::to_string(lost) + ")";
				}
				LabelFont->DrawAlignedWithShadow(note, valueEnd + 40, rowY, 0, 1, 1);
				TextColour();
			}
			plat::SetScale(1, 1);
		} else if (LabelFont && !duel && i == 1) {
			plat::SetScale(0.85f * LabelScale, 0.85f * LabelScale);
			const std::string note = "(" + GameText->FindString("Best Combo Lower Case") + ": " + std::to_string(Player->bestCombo) + ")";
			LabelFont->DrawAlignedWithShadow(note, valueEnd + 15, rowY + 3, 0, 1, 1);
			plat::SetScale(1, 1);
		}
		// The line under the first figures stands 33 px below the row, or, where its ornament would reach the row's
		// letters from there, as far below the row as the lower lines stand below theirs.
		if ((!duel && i == 0) || (duel && i == 1))
			DrawBankImage("LevelEndSingleLine", 960,
			              std::max(y + 33, y + static_cast<float>(labelHeight + LineClearance)) + top);
	}

	const char* titleKey = !duel ? "Hand XX Complete" : duelModeWinState == 1 ? "Hand XX Won" : "Hand XX Lost";
	std::string title = GameText->FindString(titleKey);
	if (auto at = title.find("XX"); at != std::string::npos) title.replace(at, 2, std::to_string(MessageHand));
	if (FontHeader) {
		const float scale = FontHeader->CalcReducedScale(title, static_cast<int>(270 / 0.75f)) * 0.75f;
		plat::SetScale(scale, scale);
		TextColour();
		FontHeader->DrawAlignedWithShadow(title, 960, 232 + top, 3, 1, 1);
		plat::SetScale(1, 1);
	}
	plat::SetColor(255, 255, 255);

	Menu->Draw(0, 0);
	if (Unroll && Unroll->Active) {
		const float q = Unroll->GetRatio();
		plat::SetAlpha(1 - std::sin(HalfPi * (RollingAway ? 1 - q : q)));
	}
	if (EffectParticles) EffectParticles->Draw();
	if (CurrentMessage) CurrentMessage->Draw();
	if (YesNoDialog) YesNoDialog->Draw();
	plat::SetAlpha(1);
	return 1;
}
