#pragma once
// TOptionsScreen: The options screen.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TOptionsScreen final : public TScreen {};

inline std::shared_ptr<TOptionsScreen> OptionsScreen;
