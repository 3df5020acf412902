#pragma once
// A player's answer to what a hand opens on the play screen: its messages closed with Enter and its questions
// answered Yes, each once it has slid in.

#include "platform/Input.h"
#include "table/GameScreen.h"
#include "toolkit/Animation.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"

// False when no message or question is open.
inline bool AnswerHandDialogs() {
	const auto& screen = *GameScreen;
	if (screen.MessageDialog) {
		if (!screen.MessageDialog->Transitioning) plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		return true;
	}
	if (screen.yesNoDialog) {
		if (!screen.yesNoDialog->Transitioning) plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_A + ('Y' - 'A'), 0, 0});
		return true;
	}
	return false;
}

// True while a press of Duel still plays out: the pre-duel panel closing, the intro, and the hand's opening messages
// and questions.
inline bool DuelOpeningUnderWay() {
	const auto& screen = *GameScreen;
	return screen.PreDuelDialogShowing || screen.IntroAnim->Active || screen.MessageDialog || screen.yesNoDialog;
}
