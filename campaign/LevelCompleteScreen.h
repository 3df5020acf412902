#pragma once
// TLevelCompleteScreen: The results overlay of a finished hand, run by the play screen.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TLevelCompleteScreen final : public TScreen {};

inline std::shared_ptr<TLevelCompleteScreen> LevelCompleteScreen;
