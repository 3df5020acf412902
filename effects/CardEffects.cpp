#include "effects/CardEffects.h"

#include "effects/Particle.h"
#include "table/Card.h"
#include "table/SoundTriggers.h"

int CreateGoldCoinEffect(float, float, float, float, int, int) {
	return 0;
}

int CreateRisingTextParticleMedium(float, float, const std::string&) {
	return 0;
}

int CreateTextParticle(float, float, const std::string&) {
	return 0;
}

int CreateWeaponChargeEffect(const std::shared_ptr<TCard>&) {
	return 0;
}

int CreateSuitLockEffect(const std::shared_ptr<TCard>&) {
	return 0;
}

int CreateLockCounterEffect(const std::shared_ptr<TCard>&) {
	return 0;
}

int CreateCardDropOffEffect(const std::shared_ptr<TCard>&, int) {
	return 0;
}

int OnFlyOnCardArrived(const std::shared_ptr<TParticle>& particle) {
	particle->DestinationReached = nullptr;
	particle->StopAtDestination();
	if (const std::shared_ptr<TCard> card = particle->GetDataObject<TCard>()) {
		particle->Rotation = card->Rotation;
		SoundTriggers->TriggerCardLand = 1;
		SoundTriggers->TriggerCardLandPan = card->CalcPan();
	}
	particle->DataObject.reset();
	return 0;
}
