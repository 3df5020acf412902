// The solitaire hand simulation that the test runs repeat: simulated hands per second on one core, over every hand
// of the campaign dealt once. The goal is at least 100,000 hands a second.

#include "bench/BenchWorld.h"
#include "devtools/HandSimulation.h"
#include "duel/EnemySpawnList.h"
#include "shell/Game.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/CardAssets.h"
#include "toolkit/GameText.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::vector<std::shared_ptr<TLevel>> DealEveryHand() {
	static std::vector<std::shared_ptr<TLevel>> dealt;
	if (!dealt.empty()) return dealt;
	MakeBenchWorld();
	RegisterCardAssets();
	GameText = TGameText::Create("gametext.txt");
	SaveData->Init();
	SeedRandomInt(1);
	for (int chapter = 1; chapter <= 11; ++chapter)
		for (int hand = 1; hand <= HandsPerChapter[chapter - 1]; ++hand) {
			Player->Level = chapter;
			SaveData->hand = hand;
			GameScreen->duelMode = EnemySpawnList->GetDataForHand(chapter, hand) ? 1 : 0;
			Level = std::make_shared<TLevel>();
			Level->GenerateSafeLayout(0);
			dealt.push_back(Level);
		}
	return dealt;
}

// One thread, so the rate is the rate per core. A test run plays one hand many times in a row, so each hand is
// played a hundred times before the next; the argument 1 moves on after every hand instead, which is the slowest
// way through (the layout's geometry is worked out afresh each time).
void BM_SimulatedHands(benchmark::State& state) {
	const std::vector<std::shared_ptr<TLevel>> hands = DealEveryHand();
	const int repeats = state.range(0);
	THandSimulation sim;
	size_t next = 0;
	int played = 0, cardsLeft = 0;
	for (auto _ : state) {
		sim.Clear();
		cardsLeft += sim.Run(*hands[next]).cardsLeft;
		if (++played % repeats == 0) next = (next + 1) % hands.size();
	}
	benchmark::DoNotOptimize(cardsLeft);
	state.counters["hands/s per core"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedHands)->Arg(100)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
