#pragma once
// TInGameMenu: the pause menu, a panel that slides up over the play screen with resume, restart the hand, the options,
// quit the hand and exit. The play screen loads, runs and draws it inside its own tick; while it is active the hand waits.

#include "shell/Screen.h"

#include <memory>

class TAnimation;
class TDialogYesNo;
class TGameImage;
class TGameSound;

class TInGameMenu final : public TScreen {
public:
	TInGameMenu() { name = "in-game menu"; }

	std::shared_ptr<TGameSound> ActivateSound, DeactivateSound;
	std::shared_ptr<TAnimation> FadeIn, FadeOut;
	std::shared_ptr<TDialogYesNo> QuitDialog;
	std::shared_ptr<TGameImage> Panel;
	// 1 from opening until the slide-out has ended.
	int Active = 0;
	int MouseState = 0;
	float MenuY = 0;
	int RestartFlag = 0;
	int QuitFlag = 0;

	int Load() override;
	int Kill() override;
	// 0 a dialog or the slide kept the tick, 1 nothing special, 2 Esc opened the menu, 3 Esc or resume closed it.
	int Logic() override;
	int Draw() override;
	// The slide's progress: 0 hidden below the screen, 1 in place.
	float GetRatio() const;
	float GetTopY() const;
	int Hide();
	int RestartHand();
	int SaveAndExit(int desktop);
	int SetMenuY();
	int Show(int sound);

private:
	int Ask(const std::string& key, const std::string& tag);
};

inline std::shared_ptr<TInGameMenu> InGameMenu;
