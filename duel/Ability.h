#pragma once
// TAbility: an ability card. An active one is charged by playing cards and spent to fire one of the table's twelve
// HUD power-ups; a passive one does nothing by itself, and the rules that it changes ask the inventory whether it is
// worn.

#include "duel/CollectibleCard.h"

#include <memory>
#include <string>

class TGameImage;
class THUDPowerup;

class TAbility final : public TCollectibleCard {
public:
	static constexpr int TYPE_NONE = 0, TYPE_ACTIVE = 1, TYPE_PASSIVE = 2;

	// 1 active, 2 passive.
	int AbilityType = 0;
	// The power-up an active ability fires; null for a passive one.
	std::shared_ptr<THUDPowerup> HUDPower;
	// The active ability's particle picture while it is worn.
	std::shared_ptr<TGameImage> ParticleImage;

	static std::shared_ptr<TAbility> CreateTemplate(int id, const std::string& art, int type, int chargeMax, int hud);
	static std::shared_ptr<TAbility> CreateAbility(const TAbility& from, int parentIsPlayer, int shopItem);
	int CopyFromTemplate(const TCollectibleCard& from, const std::string& textLabel) override;
	// Abilities put no numbers into their text.
	int InsertTextValues() override;
	int Wear(int slot) override;
	int Unwear() override;
	virtual int LoadDynamicImages();
	// Fires the power-up; 1 when it fired (the charge is spent), 0 when it did not (the charge is kept).
	virtual int Use();
	virtual int UnloadImages();

protected:
	std::string GetFrameImageName() const override;
	std::string GetCardTypeKey() const override;
};
using TAbilityPtr = std::shared_ptr<TAbility>;
