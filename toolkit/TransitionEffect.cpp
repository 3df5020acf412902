/*
 * Makes slide stages, turning a length in milliseconds into whole ticks, and copies them so that a
 * copy's numbers can change independently.
 */
#include "toolkit/TransitionEffect.h"

#include "shell/Game.h"
#include "shell/NumberHelpers.h"

std::shared_ptr<TTransitionEffect> TTransitionEffect::Create(int type, int lengthMs) {
	auto effect = std::make_shared<TTransitionEffect>();
	effect->EffectType = type;
	effect->Length = RoundToInt(Game->CalcAnimLength(lengthMs));
	return effect;
}

std::shared_ptr<TTransitionEffect> TTransitionEffect::CreateCopy() const {
	return std::make_shared<TTransitionEffect>(*this);
}
