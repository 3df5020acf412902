#pragma once
// TShopScreen: The shop with the inventory, the character sheet and the skill tree.
// So far a plain screen with the base behaviour; its own pictures, logic and drawing come with the screen itself.

#include "shell/Screen.h"

#include <memory>

class TShopScreen final : public TScreen {};

inline std::shared_ptr<TShopScreen> ShopScreen;
