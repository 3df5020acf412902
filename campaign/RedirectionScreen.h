#pragma once
// TRedirectionScreen: The screen the play screen passes through to start itself again, since a screen cannot switch to
// itself. So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen
// itself.

#include "shell/Screen.h"

#include <memory>

class TRedirectionScreen final : public TScreen {};

inline std::shared_ptr<TRedirectionScreen> RedirectionScreen;
