/*
 * Runs timed emitters: on each tick an active one drifts by its own speed, counts its interval
 * down by LogicDelta and calls its make function when the interval runs out. The function receives
 * the emitter itself, so it can read the current place, Data1 and Data2. Create needs Game to
 * exist already, since it turns the milliseconds into ticks.
 */
#include "effects/ParticleGenerator.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"

#include <utility>

std::shared_ptr<TParticleGenerator> TParticleGenerator::Create(float px, float py, int quantity, float intervalMs,
                                                               TParticleGeneratorFunction makeParticle, int data1,
                                                               int data2, int fireNow) {
	auto generator = std::make_shared<TParticleGenerator>();
	generator->x = px;
	generator->y = py;
	// The emission made by fireNow is taken off in advance: a quantity of 5 leaves 4 for the
	// ticks.
	generator->Qty = quantity - 1;
	generator->Interval = generator->IntervalCounter = Game->CalcAnimLengthFromFloat(intervalMs);
	generator->MakeParticleFunction = std::move(makeParticle);
	generator->Data1 = data1;
	generator->Data2 = data2;
	if (fireNow && generator->MakeParticleFunction) generator->MakeParticleFunction(*generator);
	return generator;
}

// An emitter with nothing left to emit stops at its next emission instead of counting on below zero, and one whose
// interval is not positive never emits, so that a tick always ends.
int TParticleGenerator::Manage() {
	if (!Active) return -1;
	x += dx * LogicDelta;
	y += dy * LogicDelta;
	if (IntervalCounter <= 0) return 0;
	IntervalCounter -= LogicDelta;
	// Adding the interval keeps the overshoot: with interval 2, counter 1 and a delta of 4 the
	// counter goes -3, -1, 1, which makes two emissions in one tick.
	while (IntervalCounter <= 0) {
		IntervalCounter += Interval;
		Qty--;
		if (MakeParticleFunction) MakeParticleFunction(*this);
		if (Qty <= 0) {
			Active = 0;
			return 1;
		}
		if (Interval <= 0) break;
	}
	return 0;
}

TParticleGeneratorPtr TParticleGeneratorList::Add(float px, float py, int quantity, float intervalMs,
                                                  TParticleGeneratorFunction makeParticle) {
	auto generator = TParticleGenerator::Create(px, py, quantity, intervalMs, std::move(makeParticle), 0, 0, 1);
	if (generator->Qty > 0) Generators.push_back(generator);
	return generator;
}

int TParticleGeneratorList::Manage() {
	for (auto it = Generators.begin(); it != Generators.end();) {
		if ((*it)->Manage() == 1) {
			it = Generators.erase(it);
		} else {
			++it;
		}
	}
	return 0;
}
