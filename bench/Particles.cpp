// One logic tick of a particle layer (move, fade, spin, scale and frame animation of every particle) with 0, 500 and
// 2,000 particles in flight; "ns/particle" is the figure to watch (the storm of 2,000 has to fit a tick easily).
// Then a duel's blow: a weapon impact landing over a storm of 2,000, its frame drawn and its layers ticked.

#include "bench/BenchWorld.h"
#include "duel/Weapon.h"
#include "effects/WeaponImpacts.h"
#include "platform/RecordingRenderer.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Random.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"

#include "bench/DuelStorm.h"

#include <benchmark/benchmark.h>

namespace {

void MakeWorld() {
	if (!MakeBenchWorld()) return;
	SeedRandomInt(7);
	ImageBank->Load("Particles/sparkle", "", -1, 1);
	ImageBank->LoadAnim("Particles/AbilityParticles/Lightning", 132, 150, 0, 3, -1, 1);
}

// A layer of sparks that drift, spin, grow slowly and flicker through their frames, and never leave the screen or
// die, so that every tick carries the same load.
void BM_ParticleTick(benchmark::State& state) {
	MakeWorld();
	TParticleList layer;
	const auto spark = ImageBank->Find("sparkle", 0);
	const auto bolt = ImageBank->Find("Lightning", 0);
	const auto count = static_cast<int>(state.range(0));
	for (int i = 0; i < count; ++i) {
		auto particle = layer.AddNew(200 + (i * 37) % 1500, 100 + (i * 53) % 800, i % 4 ? spark : bolt,
		                             plat::RndFloat(-0.01f, 0.01f), plat::RndFloat(-0.01f, 0.01f), 0, 0, 1, 1, 2.0f, 1.0f,
		                             0.00001f, 0, 0);
		particle->NoOutOfBounds = 1;
		if (i % 4 == 0) particle->SetupAnim(3, 150, 0, 0, 0, 0, 1);
	}
	for (auto _ : state)
		layer.Manage();
	state.SetItemsProcessed(state.iterations() * count);
	if (count > 0)
		state.counters["ns/particle"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
		                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticleTick)->Arg(0)->Arg(500)->Arg(2000);

// A flame weapon's impact, the heaviest of the duel's (smoke, sparks and flames), made afresh every 300 ticks over
// a steady storm of 2,000 sparks; one iteration is a logic tick of the layers and the frame that draws them.
void BM_DuelImpactFrame(benchmark::State& state) {
	MakeWorld();
	for (const char* name : {"Particles/BombParticles/smoke1", "Particles/BombParticles/smoke2",
	                         "Particles/DuelParticles/gunsparks2"})
		ImageBank->Load(name, "", -1, 1);
	const auto flame = MakeFlameWeapon();
	TParticleList storm;
	FillSparkStorm(storm);
	auto* recording = dynamic_cast<plat::RecordingRenderer*>(&plat::CurrentRenderer());
	int tick = 0;
	for (auto _ : state) {
		if (tick++ % 300 == 0) CreateFlameImpactEffect(1400, 700, flame);
		storm.Manage();
		EffectParticles->Manage();
		storm.Draw();
		EffectParticles->Draw();
		if (recording) recording->ClearCalls();
	}
	state.counters["particles"] = static_cast<double>(storm.Count() + EffectParticles->Count());
	EffectParticles->Clear();
}
BENCHMARK(BM_DuelImpactFrame);

} // namespace

BENCHMARK_MAIN();
