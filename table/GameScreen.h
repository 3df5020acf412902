#pragma once
// TGameScreen: The play screen: one hand of the game on the table.
// So far a plain screen with the base behaviour and the start-up's filling of the rainbow colours; its own pictures,
// logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TGameScreen final : public TScreen {
public:
	// Fills the shared ColorArray of the burst recipes, once at start-up.
	static int FillColorArray();
};

inline std::shared_ptr<TGameScreen> GameScreen;
