#include "duel/CollectibleCard.h"

#include "table/HUDPowerup.h"

int TCollectibleCard::ClearCharge() {
	chargeCurrent = 0;
	return 0;
}

int TCollectibleCard::FullyCharge() {
	chargeCurrent = chargeMax;
	return 0;
}

int TCollectibleCard::IsCharged() const {
	return chargeCurrent >= chargeMax ? 1 : 0;
}

int TAbility::Use() {
	if (!HUDPower) return 0;
	HUDPower->LinkedAbility = std::static_pointer_cast<TAbility>(shared_from_this());
	if (!HUDPower->CheckIsClicked(0, 0)) return 0;
	ClearCharge();
	return 1;
}
