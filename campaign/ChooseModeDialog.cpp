/*
 * Extends the yes/no dialog with a third way to close and a description that follows the pointer.
 * Manage lets the base dialog handle its own buttons and keys first and looks at Relaxed only if
 * that gave no result, while Draw puts the text for the hovered button over the finished base
 * drawing.
 */
#include "campaign/ChooseModeDialog.h"

#include "campaign/GameState.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"

std::shared_ptr<TChooseModeDialog> TChooseModeDialog::Create(const std::string& text,
                                                             const std::shared_ptr<TGameImage>& background, int width,
                                                             int height, int left, int makeMenu, int buttonGap,
                                                             const std::string& buttonName) {
	auto dialog = std::make_shared<TChooseModeDialog>();
	dialog->Build(text, background, width, height, left, makeMenu, buttonGap, buttonName);
	return dialog;
}

int TChooseModeDialog::Manage() {
	const int result = TDialogYesNo::Manage();
	// A base result goes straight to the caller, and Relaxed is ignored during a transition or
	// once a close result is set, so a choice already made is not replaced.
	if (result != 0 || !Active || Transitioning || CloseResult != 0) return result;
	if (Menu->Clicked("Relaxed")) {
		FlushInput();
		TGameState::SetRelaxedMode();
		return Close(2);
	}
	return 0;
}

int TChooseModeDialog::Draw() {
	if (TDialogYesNo::Draw() == 0) return 0;
	// The later button in this order wins when the pointer is over several.
	std::string key;
	for (const auto& [name, modeKey] : {std::pair{"Relaxed", "Mode Relaxed"}, std::pair{"Yes", "Mode Normal"},
	                                    std::pair{"No", "Mode Hard"}}) {
		auto button = Menu->FindButton(name);
		if (button && button->MouseOver) key = modeKey;
	}
	if (key.empty() || !FontGUI) return 1;
	const auto lines = GameText->Find(key);
	constexpr float lineStep = 30;
	// Centres the block 412 below the dialog's top: four lines start at 412 - 60 = 352.
	const float blockTop = static_cast<float>(y) + OffsetY + 412 - lineStep * static_cast<float>(lines.size()) / 2;
	const float left = static_cast<float>(x) + OffsetX + 520;
	for (size_t i = 0; i < lines.size(); i++)
		FontGUI->DrawAligned(lines[i], left, blockTop + lineStep * static_cast<float>(i), 0, 1, 1, 0);
	return 1;
}
