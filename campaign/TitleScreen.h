#pragma once
// TTitleScreen: The title menu with the player profiles.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TTitleScreen final : public TScreen {
public:
	TTitleScreen() { name = "title"; }
};

inline std::shared_ptr<TTitleScreen> TitleScreen;
