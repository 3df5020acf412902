#pragma once
// TCollectibleCard: an item the hero can own, buy, loot or equip, and TAbility, an item that arms a power-up or a
// passive bonus. So far they carry only what the campaign progress and the card table read of an item: its
// catalogue ID, the slot it is worn in and, for an ability, whether it is active or passive. The item cards
// themselves (pictures, prices, charges and properties) come with the duel's gear.

#include <memory>

class TCollectibleCard {
public:
	virtual ~TCollectibleCard() = default;

	int ID = 0;
	// The slot the item is worn in; 0 while it is not worn.
	int wearing = 0;

	// A new item made from this one as a catalogue template.
	virtual std::shared_ptr<TCollectibleCard> MakeCopy() const { return std::make_shared<TCollectibleCard>(*this); }
};
using TCollectibleCardPtr = std::shared_ptr<TCollectibleCard>;

class TAbility final : public TCollectibleCard {
public:
	// 1 active (arms a HUD power-up), 2 passive.
	int AbilityType = 0;

	std::shared_ptr<TCollectibleCard> MakeCopy() const override { return std::make_shared<TAbility>(*this); }
};
