/*
 * Lays out the chapter goals as up to three labels and draws them with bullets, reached ones
 * struck through. InitGoalLabels has to run first, as it makes the labels and sets the font; the
 * wording is fixed then, while Draw asks the goals anew whether they are complete.
 * completedGoalIndex keeps one reached goal looking open until ShowGoalCompleteEffect plays its
 * effect and clears the index.
 */
#include "table/GoalsDisplay.h"

#include "campaign/GameDialogs.h"
#include "effects/RecipeBlocks.h"
#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/SoundBank.h"
#include "table/Goal.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Label.h"

#include <algorithm>
#include <array>

int TGoalsDisplay::InitGoalLabels(float top, const std::shared_ptr<TBitmapFont>& bulletFont, int gap) {
	y = top;
	font = bulletFont;
	// Labels of an earlier layout go first, so a slot no longer in use stays empty.
	goal1Label = goal2Label = goal3Label = nullptr;
	// Pointers to the three members, so the loops can fill and place them by index.
	std::array<std::shared_ptr<TLabel>*, 3> labels{&goal1Label, &goal2Label, &goal3Label};
	float tallest = 0;
	const int count = std::clamp(ChapterGoalCount, 0, 3);
	for (int i = 0; i < count; i++) {
		const auto& goal = ChapterGoals[static_cast<size_t>(i)];
		if (!goal) continue;
		auto label = TLabel::CreateSpecial(goal->GetGoalString(), 0, 0, 0, 450, 0);
		label->Init(nullptr, CreateDialogTextColor(), nullptr, 0, bulletFont, nullptr, "");
		label->PreCalcWordWrap();
		tallest = std::max(tallest, label->CalcHeight());
		*labels[static_cast<size_t>(i)] = label;
	}
	// Keeps the block centred on the same height for one to three goals. With a gap of 40, one
	// goal sits at 260, two at 240 and 280, three at 220, 260 and 300.
	float labelY = 220 + (count == 1 ? static_cast<float>(gap) : count == 2 ? static_cast<float>(gap) / 2 : 0);
	for (auto* label : labels) {
		if (!*label) continue;
		SetLabelXY(*label, -tallest / 2 + 7, labelY);
		labelY += static_cast<float>(gap);
	}
	return 1;
}

// The position leaves out OffsetX and OffsetY, which are added at drawing time, so the display can
// move without a new layout.
int TGoalsDisplay::SetLabelXY(const std::shared_ptr<TLabel>& label, float x, float labelY) {
	label->X = static_cast<float>(VirtualWidth) / 2 + x;
	label->Y = y + labelY;
	return 1;
}

int TGoalsDisplay::DrawBullet(const std::shared_ptr<TLabel>& label) {
	if (!font) return 0;
	const float lineH = static_cast<float>(font->GetLineGap());
	font->DrawAligned("\xE2\x80\xA2", label->X - BULLET_OFFSET + OffsetX, label->Y + lineH / 2 + OffsetY, 3, 1, 1, 0);
	return 1;
}

int TGoalsDisplay::DrawGoal(const std::shared_ptr<TLabel>& label, int complete) {
	// A slot without a goal has no label and draws nothing.
	if (!label) return 0;
	if (!complete) {
		label->Color = TColor::Create(255, 255, 255);
		DrawBullet(label);
		label->Draw(OffsetX, OffsetY, 1);
		return 1;
	}
	label->Color = TColor::Create(130, 130, 130);
	label->Color->Apply();
	DrawBullet(label);
	label->Draw(OffsetX, OffsetY, 1);
	const float width = label->CalcWidth();
	const float lineH = label->BitmapFont ? static_cast<float>(label->BitmapFont->GetLineGap()) : 20;
	// The bar sticks out 2 beyond the text on both sides: a label at 300 with width 100 is struck
	// from 298 to 402.
	plat::DrawRect(label->X - 2 + OffsetX, label->Y + lineH / 2 - 1 + OffsetY, width + 4, 2);
	TColor::Restore();
	return 1;
}

int TGoalsDisplay::Draw() {
	const std::array<std::shared_ptr<TLabel>, 3> labels{goal1Label, goal2Label, goal3Label};
	for (size_t i = 0; i < labels.size(); i++) {
		const auto& goal = ChapterGoals[i];
		// A label whose goal has gone (or never was) draws nothing.
		if (!labels[i] || !goal || static_cast<int>(i) >= ChapterGoalCount) continue;
		const int complete = goal->Complete() && static_cast<int>(i) != completedGoalIndex;
		DrawGoal(labels[i], complete);
	}
	return 1;
}

int TGoalsDisplay::ShowGoalCompleteEffect() {
	if (completedGoalIndex == -1) return 0;
	PlayNamedSound("Goal_Done");
	const std::array<std::shared_ptr<TLabel>, 3> labels{goal1Label, goal2Label, goal3Label};
	// A negative index turns into a huge unsigned value here, so the size test below rejects it
	// too.
	const auto index = static_cast<size_t>(completedGoalIndex);
	if (index < labels.size() && labels[index])
		CreateGoalCompleteEffect(VirtualWidth / 2, static_cast<int>(labels[index]->Y + OffsetY), 1);
	// Cleared last, since the index picks the label above; from now on Draw strikes the goal
	// through, and a second call does nothing.
	completedGoalIndex = -1;
	return 1;
}
