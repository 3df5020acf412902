#include "effects/CardEffects.h"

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
