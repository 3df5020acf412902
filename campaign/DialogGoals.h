#pragma once
// TDialogGoals: the chapter goals in an OK dialog; when it has slid in, the goal just reached plays its effect.

#include "toolkit/DialogOK.h"

class TGoalsDisplay;

class TDialogGoals final : public TDialogOK {
public:
	std::shared_ptr<TGoalsDisplay> goalsDisplay;

	static std::shared_ptr<TDialogGoals> Create(const std::string& text,
	                                            const std::shared_ptr<TGameImage>& background, int width, int height,
	                                            int left, const std::string& buttonName);
	int Draw() override;
	int InitGoalsDisplay();
	static int TransitionComplete(TDialog& dialog);
};
