#pragma once
// TGold: a pile of gold or the joker. Neither stays in the inventory as a card (gold goes to the purse, the joker
// to the wildcard fan); the cards exist so that loot and drops can show them.

#include "duel/CollectibleCard.h"

#include <memory>
#include <string>

class TGold final : public TCollectibleCard {
public:
	// The amount a gold card is worth; 0 for the joker.
	int gold = 0;

	static std::shared_ptr<TGold> CreateTemplate(int id, const std::string& art, int gold);
	static std::shared_ptr<TGold> CreateGold(const TGold& from);
	int CopyFromTemplate(const TCollectibleCard& from, const std::string& textLabel) override;
	int InsertTextValues() override;
	// The amount and the word "gold" on a gold card; nothing on the joker.
	virtual int DrawGold(int roundCoords);
	virtual int IsGold() const;
	virtual int IsWildCard() const;
};
using TGoldPtr = std::shared_ptr<TGold>;
