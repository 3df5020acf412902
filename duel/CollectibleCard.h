#pragma once
// TCollectibleCard: an item the hero can own, buy, loot or equip; TWeapon, a weapon, bomb or potion; and TAbility,
// an item that arms a power-up or a passive bonus. So far they carry only what the campaign progress and the card
// table read and change of an item: its catalogue ID, price, the slot it is worn in, its weapon location, charge and
// hidden flag. The item cards themselves (pictures, charges, properties and drawing) come with the duel's gear.

#include <memory>

class TCollectibleCard {
public:
	static constexpr int GOLD_CARD_ID = 1000;

	virtual ~TCollectibleCard() = default;

	int ID = 0;
	// The slot the item is worn in; 0 while it is not worn.
	int wearing = 0;
	// The weapon slot 1-4 recorded when the inventory is snapshotted.
	int location = 0;
	int hidden = 0;
	int price = 0;
	// 1 while the item is on offer in the shop; 1 once the hero owns it.
	int shopItem = 0;
	int parentIsPlayer = 0;
	int newItem = 0;
	int Draggable = 0;

	// A new item made from this one as a catalogue template.
	virtual std::shared_ptr<TCollectibleCard> MakeCopy() const { return std::make_shared<TCollectibleCard>(*this); }
	virtual int Wear(int slot) {
		wearing = slot;
		return 1;
	}
	virtual int Unwear() {
		wearing = 0;
		return 1;
	}
	virtual int GetPrice() const { return price; }
	// A tenth of the price, halves rounded up.
	virtual int GetSellPrice() const { return (price + 5) / 10; }
	// For a weapon of the hero's, its weapon slot 1-4; 0 for every other item.
	virtual int GetLocationConst() const { return 0; }
	virtual int ConvertToInventoryItem(int draggable) {
		Draggable = draggable;
		shopItem = 0;
		return 1;
	}

	static int isGoldCardID(int id) { return id == GOLD_CARD_ID ? 1 : 0; }
	static int getGoldCardID(int) { return GOLD_CARD_ID; }
};
using TCollectibleCardPtr = std::shared_ptr<TCollectibleCard>;

class TWeapon final : public TCollectibleCard {
public:
	// 1 for a bomb or a potion, worn in a gear slot.
	int consumable = 0;

	std::shared_ptr<TCollectibleCard> MakeCopy() const override { return std::make_shared<TWeapon>(*this); }
	int GetLocationConst() const override;
};

class TAbility final : public TCollectibleCard {
public:
	// 1 active (arms a HUD power-up), 2 passive.
	int AbilityType = 0;
	int chargeCurrent = 0;

	std::shared_ptr<TCollectibleCard> MakeCopy() const override { return std::make_shared<TAbility>(*this); }
};
