#pragma once
// TInGameMenu: The pause menu, run and drawn by the play screen inside its own tick.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TInGameMenu final : public TScreen {};

inline std::shared_ptr<TInGameMenu> InGameMenu;
