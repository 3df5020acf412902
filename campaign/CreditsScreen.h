#pragma once
// TCreditsScreen: the credits rolling upwards, faster while Space is held. Any key of leaving, a click anywhere or
// the OK button ends it: back to the options screen that opened it, or on to the title after the game-finished
// screen.

#include "shell/Screen.h"

#include <memory>

class TBitmapFont;
class TScrollingText;

class TCreditsScreen final : public TScreen {
public:
	static constexpr float SCROLL_SPEED_SLOW = 0.3f;
	static constexpr float SCROLL_SPEED_FAST = 3.0f;

	std::shared_ptr<TScrollingText> credits;
	std::shared_ptr<TBitmapFont> creditsFont;

	TCreditsScreen() { name = "credits"; }

	int Load() override;
	int Start() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;
	int Close();
};

inline std::shared_ptr<TCreditsScreen> CreditsScreen;
