#pragma once
// TDialogLoot: the cards just added to the inventory, one to four side by side over the loot panel, with the
// card texts drawn over their pictures.

#include "toolkit/DialogOK.h"

#include <vector>

class TCollectibleCard;

class TDialogLoot final : public TDialogOK {
public:
	static constexpr int MAX_LOOT_SLOTS = 4;

	std::shared_ptr<TGameImage> Picture3, Picture4;
	int Picture3X = 0, Picture3Y = 0, Picture4X = 0, Picture4Y = 0;
	// Cards shown, 1 to 4.
	int slots = 0;
	// The cards shown, in slot order.
	std::vector<std::shared_ptr<TCollectibleCard>> cards;

	static std::shared_ptr<TDialogLoot> Create(const std::string& text, const std::shared_ptr<TGameImage>& background,
	                                           int width, int height, int left, const std::string& buttonName);
	int Draw() override;
	int Kill() override;
	int DrawDynamicCardText(int index, int cardX, int cardY);
	// Lays out the cards the inventory added last; fewer than one or more than four is fatal.
	int SetImages(const std::vector<std::shared_ptr<TCollectibleCard>>& added);
	// The top of the cards and the x of the first one for n cards.
	static int CardTop(int n);
	static int FirstCardX(int n);
	static int CardGap(int n);
};

// The cards the hero's inventory added since the last item drop started (gold and jokers included).
std::vector<std::shared_ptr<TCollectibleCard>> LastItemsAdded();
// The registered large picture of an item card.
std::string LootCardImageName(const TCollectibleCard& card);
