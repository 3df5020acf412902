#pragma once
// TShopScreen: The shop with the inventory, the character sheet and the skill tree.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TImageBank;

class TShopScreen final : public TScreen {
public:
	// The image registry's hook at the start of the start-up's image loading; the shop registers nothing there.
	int LoadData(const std::shared_ptr<TImageBank>&) { return 0; }
};

inline std::shared_ptr<TShopScreen> ShopScreen;
