#pragma once
// TLoadingScreen: the screen the start-up shows while it loads every resource (Game.LoadingScreen). The start-up
// draws and flips it by hand once per loaded resource; when all is loaded it gets its "Continue" button and runs as
// a normal screen until the player goes on. The same object draws the short "loading" picture whenever a screen
// later loads its own media.

#include "platform/Image.h"
#include "shell/Screen.h"

#include <memory>
#include <string>

class TLoadingBar;
class TButton;

// A hook of the loading screen: no arguments, an int result.
using TLoadingHook = int (*)();

class TLoadingScreen final : public TScreen {
public:
	TLoadingScreen();

	std::shared_ptr<TLoadingBar> LoadingBar;
	std::shared_ptr<TButton> ClickHereButton;
	int Finished = 0;
	plat::ImagePtr LoadingTextImage;
	int LoadingX = 0, LoadingY = 0;
	int DrawLoadingTextImage2 = 0;
	plat::ImagePtr LoadingTextImage2;
	TLoadingHook CustomDrawFunction = nullptr, CustomKillFunction = nullptr;
	// 1: the framework's own Esc handling applies; 0: Esc ends the screen like the button.
	int EscapeCloses = 1;
	// 1: the closing fade also fades the music.
	int FadeMusic = 0;

	int Start() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;

	// The background, the bar (with its optional "empty" and "final" pictures beside it) and the "loading" picture,
	// all from the graphics folder; a missing background, bar or picture is fatal.
	int SpecialLoad(const std::string& background, const std::string& bar, const std::string& text);
	int SetSteps(int steps);
	// The button that ends the screen, centred across the screen with its top at y.
	int SetClickHereButton(const std::string& image, const std::string& mouseOverImage,
	                       const std::string& mouseOverSound, const std::string& clickSound, int y);
	// Shows the "loading" picture; with flip set on a cleared screen, flipped at once (a screen about to load).
	int DrawLoading(int flip);
	int Progress();
};
