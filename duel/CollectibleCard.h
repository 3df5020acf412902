#pragma once
// TCollectibleCard: an item the hero can own, buy, loot or equip, and TAbility, an item that arms a power-up or a
// passive bonus. So far they carry only what the campaign progress and the card table read of an item: its
// catalogue ID, the slot it is worn in, its charge and, for an ability, whether it is active or passive and the
// power-up it arms. The item cards themselves (pictures, prices and properties) come with the duel's gear.

#include <memory>
#include <string>

class TGameImage;
class THUDPowerup;

class TCollectibleCard : public std::enable_shared_from_this<TCollectibleCard> {
public:
	virtual ~TCollectibleCard() = default;

	int ID = 0;
	// The slot the item is worn in; 0 while it is not worn.
	int wearing = 0;
	// The item's picture name.
	std::string smallImageName;
	int chargeMax = 0;
	int chargeCurrent = 0;

	// A new item made from this one as a catalogue template.
	virtual std::shared_ptr<TCollectibleCard> MakeCopy() const { return std::make_shared<TCollectibleCard>(*this); }
	virtual int ClearCharge();
	virtual int FullyCharge();
	virtual int IsCharged() const;
};
using TCollectibleCardPtr = std::shared_ptr<TCollectibleCard>;

class TAbility final : public TCollectibleCard {
public:
	// 1 active (arms a HUD power-up), 2 passive.
	int AbilityType = 0;
	// The power-up an active ability fires; null for a passive one.
	std::shared_ptr<THUDPowerup> HUDPower;
	// The picture the power-up's effects are made of.
	std::shared_ptr<TGameImage> ParticleImage;

	std::shared_ptr<TCollectibleCard> MakeCopy() const override { return std::make_shared<TAbility>(*this); }
	// Fires the power-up; 1 when it fired (the charge is spent), 0 when it did not (the charge is kept).
	virtual int Use();
};
