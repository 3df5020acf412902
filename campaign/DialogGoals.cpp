/*
 * Shows a goals display on top of an OK dialog and moves it along with the dialog. Create leaves
 * the display empty, so InitGoalsDisplay has to follow once the dialog's y is final; the end of
 * the transition then sets off the effect.
 */
#include "campaign/DialogGoals.h"

#include "shell/Fonts.h"
#include "table/GoalsDisplay.h"

std::shared_ptr<TDialogGoals> TDialogGoals::Create(const std::string& text,
                                                   const std::shared_ptr<TGameImage>& background, int width,
                                                   int height, int left, const std::string& buttonName) {
	auto dialog = std::make_shared<TDialogGoals>();
	dialog->Init(text, background, width, height, left, 0);
	dialog->MenuCreate(buttonName);
	dialog->TransitionCompleteUserFunction = TransitionComplete;
	return dialog;
}

int TDialogGoals::InitGoalsDisplay() {
	goalsDisplay = std::make_shared<TGoalsDisplay>();
	// Reads y once, so a later change of y would not move the labels; only the offsets are passed
	// on in Draw.
	goalsDisplay->InitGoalLabels(static_cast<float>(y - 68), FontDialog, 35);
	return 1;
}

int TDialogGoals::Draw() {
	if (TDialogOK::Draw() == 0) return 0;
	if (goalsDisplay) {
		goalsDisplay->OffsetX = OffsetX;
		goalsDisplay->OffsetY = OffsetY;
		goalsDisplay->Draw();
	}
	return 1;
}

int TDialogGoals::TransitionComplete(TDialog& dialog) {
	auto* goals = dynamic_cast<TDialogGoals*>(&dialog);
	if (goals && goals->goalsDisplay) goals->goalsDisplay->ShowGoalCompleteEffect();
	return 1;
}
