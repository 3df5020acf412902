#pragma once
// TGameFinishedScreen: The screen shown when the last chapter is won.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TGameFinishedScreen final : public TScreen {};

inline std::shared_ptr<TGameFinishedScreen> GameFinishedScreen;
