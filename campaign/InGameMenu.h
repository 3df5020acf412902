#pragma once
// TInGameMenu: the pause menu, run and drawn by the play screen inside its own tick. So far it never opens: the
// play screen's Menu button and Esc leave nothing open, and its restart, options and save-and-exit buttons come
// with the menu itself.

#include "shell/Screen.h"

#include <memory>

class TInGameMenu final : public TScreen {
public:
	int Active = 0;

	int Load() override { return 1; }
	int Kill() override { return 1; }
	// 2 on the tick the menu opens, 3 on the tick it closes, else 0.
	int Logic() override { return 0; }
	int Draw() override { return 0; }
	int Show(int) { return 0; }
};

inline std::shared_ptr<TInGameMenu> InGameMenu;
