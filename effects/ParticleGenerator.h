#pragma once
// TParticleGenerator: a timed emitter that a particle can carry along. Every interval it calls its make function,
// which creates the particles, until its quantity is used up. TParticleGeneratorList keeps emitters that are still
// running and manages them.

#include <functional>
#include <list>
#include <memory>

class TParticleGenerator;

// Makes one emission's particles; the result is not used.
using TParticleGeneratorFunction = std::function<int(TParticleGenerator&)>;

class TParticleGenerator final {
public:
	int Active = 1;
	float x = 0, y = 0;
	float dx = 0, dy = 0;
	// Emissions left.
	int Qty = 0;
	float Interval = 0;
	float IntervalCounter = 0;
	TParticleGeneratorFunction MakeParticleFunction;
	int Data1 = 0, Data2 = 0;

	// With fireNow the function runs at once, so a quantity of q emits q times in all.
	static std::shared_ptr<TParticleGenerator> Create(float x, float y, int quantity, float intervalMs,
	                                                  TParticleGeneratorFunction makeParticle, int data1, int data2,
	                                                  int fireNow);
	// -1 inactive, 1 on the tick the last emission was made, else 0.
	int Manage();
};
using TParticleGeneratorPtr = std::shared_ptr<TParticleGenerator>;

class TParticleGeneratorList final {
public:
	std::list<TParticleGeneratorPtr> Generators;

	// An emitter that fires at once; it is kept only while it has emissions left.
	TParticleGeneratorPtr Add(float x, float y, int quantity, float intervalMs,
	                          TParticleGeneratorFunction makeParticle);
	// Manages every emitter and drops those that have finished.
	int Manage();
};
