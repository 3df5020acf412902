#pragma once
// TGoalsDisplay: the chapter goals as a list of bullet lines, drawn by the goals dialog and the results overlay. A
// reached goal is greyed and struck through, except the one whose completion effect is still to be shown.

#include <memory>

class TBitmapFont;
class TLabel;

class TGoalsDisplay {
public:
	static constexpr int BULLET_OFFSET = 15;

	virtual ~TGoalsDisplay() = default;

	std::shared_ptr<TLabel> goal1Label, goal2Label, goal3Label;
	// Added when drawing.
	float OffsetX = 0, OffsetY = 0;
	// For the bullets.
	std::shared_ptr<TBitmapFont> font;
	// Top of the display.
	float y = 0;
	// The goal whose completion effect is pending; -1 none.
	int completedGoalIndex = -1;

	virtual int Draw();
	virtual int DrawGoal(const std::shared_ptr<TLabel>& label, int complete);
	virtual int DrawBullet(const std::shared_ptr<TLabel>& label);
	// Labels only for the goals in use; with none the display draws nothing.
	virtual int InitGoalLabels(float top, const std::shared_ptr<TBitmapFont>& bulletFont, int gap);
	virtual int SetLabelXY(const std::shared_ptr<TLabel>& label, float x, float labelY);
	virtual int ShowGoalCompleteEffect();
};
