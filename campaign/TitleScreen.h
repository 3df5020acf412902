#pragma once
// TTitleScreen: the front menu with the player profiles. For now a stand-in: it shows the title picture with the
// product's name and leaves on Esc through the exit screen; its menu, profiles and dialogs come with the title
// screen itself.

#include "shell/Screen.h"

#include <memory>

class TGameImage;

class TTitleScreen final : public TScreen {
public:
	TTitleScreen() { name = "title"; }

	std::shared_ptr<TGameImage> ForegroundImage;

	int PreStart() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;

	// Loads the title picture; the start-up calls it with (1, 0) while it loads, later arrivals with (0, restart).
	int LoadSpecial(int firstLoad, int restartMusic);
	int StartSpecial(int playMusic);
	// 1 when the screen being left is one after which the title music starts again.
	int RestartMusicTest();
	// A stand-in: loading the last profile or asking for a player name comes with the profiles' screens.
	int PromptForNameOrLoadProfile();
	// A stand-in for the menu and the map: a click, Enter or Space starts the campaign's first hand.
	int PlayFirstHand();
};

inline std::shared_ptr<TTitleScreen> TitleScreen;
