/*
 * Each recipe ignores its arguments, creates no particle and returns 0, so calling one changes
 * nothing on the screen.
 */
#include "effects/CombatEffects.h"

int CreateColourRingBurst(float, float, int) {
	return 0;
}

int CreateFullyChargedEffect(float, float) {
	return 0;
}

int CreateCombatTextParticle(float, float, const std::string&, int, int, int, int, int) {
	return 0;
}

int CreateHealTextParticle(float, float, const std::string&) {
	return 0;
}

int CreateDamageNumberParticle(float, float, int, float, int) {
	return 0;
}
