#pragma once
// TGameScreen: The play screen: one hand of the game on the table.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TGameScreen final : public TScreen {};

inline std::shared_ptr<TGameScreen> GameScreen;
