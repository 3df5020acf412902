#pragma once
// TRedirectionScreen: an empty, black pass-through that leads straight back to the play screen. The play screen
// cannot switch to itself, so a retry or the next hand is a visit here and a new visit of the play screen.

#include "shell/Screen.h"

#include <memory>

class TRedirectionScreen final : public TScreen {
public:
	TRedirectionScreen() { name = "redirection"; }

	int Load() override;
	int Start() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;
	// Fades out towards the play screen; nothing while that fade runs.
	int Close();
};

inline std::shared_ptr<TRedirectionScreen> RedirectionScreen;
