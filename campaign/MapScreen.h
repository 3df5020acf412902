#pragma once
// TMapScreen: The chapter map with the mini-map of hands and the difficulty choice.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TMapScreen final : public TScreen {};

inline std::shared_ptr<TMapScreen> MapScreen;
