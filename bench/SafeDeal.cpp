// The safe deal of every hand of the campaign: deals per second, the slowest hand and the attempts each hand needs,
// and the suit-lock check of the hands that have suit locks.

#include "bench/BenchWorld.h"
#include "duel/EnemySpawnList.h"
#include "platform/Graphics.h"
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

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

struct THand {
	int chapter, hand;
};

std::vector<THand> AllHands() {
	std::vector<THand> hands;
	for (int chapter = 1; chapter <= 11; ++chapter)
		for (int hand = 1; hand <= HandsPerChapter[chapter - 1]; ++hand)
			hands.push_back({chapter, hand});
	return hands;
}

// A game world as the start-up makes it, with the card pictures registered.
void MakeWorld() {
	if (!MakeBenchWorld()) return;
	RegisterCardAssets();
	GameText = TGameText::Create("gametext.txt");
	SaveData->Init();
}

void Deal(const THand& hand) {
	Player->Level = hand.chapter;
	SaveData->hand = hand.hand;
	GameScreen->duelMode = EnemySpawnList->GetDataForHand(hand.chapter, hand.hand) ? 1 : 0;
	Level = std::make_shared<TLevel>();
	Level->GenerateSafeLayout(0);
}

// Every hand in turn; besides the rate over all of them it names the slowest hand and its own rate, which is the
// figure that has to stay above 1,000 deals a second.
void BM_SafeDealEveryLayout(benchmark::State& state) {
	MakeWorld();
	const std::vector<THand> hands = AllHands();
	std::vector<double> seconds(hands.size(), 0.0);
	uint32_t seed = 1;
	int64_t deals = 0, attempts = 0;
	for (auto _ : state) {
		for (size_t i = 0; i < hands.size(); ++i) {
			const auto start = std::chrono::steady_clock::now();
			SeedRandomInt(seed++);
			Deal(hands[i]);
			seconds[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
			attempts += Level->dealAttempts;
			deals++;
		}
	}
	const size_t slowest = static_cast<size_t>(std::max_element(seconds.begin(), seconds.end()) - seconds.begin());
	const double rounds = static_cast<double>(deals) / static_cast<double>(hands.size());
	state.SetLabel("slowest " + std::to_string(hands[slowest].chapter) + "-" + std::to_string(hands[slowest].hand));
	state.SetItemsProcessed(deals);
	state.counters["deals/s"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
	state.counters["slowest deals/s"] = seconds[slowest] > 0 ? rounds / seconds[slowest] : 0.0;
	state.counters["attempts/hand"] = static_cast<double>(attempts) / static_cast<double>(deals);
}
BENCHMARK(BM_SafeDealEveryLayout)->Unit(benchmark::kMillisecond);

// One hand at a time, so that the slow hands stand out: the argument is the hand's index in the campaign.
void BM_SafeDealHand(benchmark::State& state) {
	MakeWorld();
	const THand hand = AllHands()[static_cast<size_t>(state.range(0))];
	state.SetLabel(std::to_string(hand.chapter) + "-" + std::to_string(hand.hand));
	uint32_t seed = 1;
	int64_t deals = 0, attempts = 0;
	for (auto _ : state) {
		SeedRandomInt(seed++);
		Deal(hand);
		attempts += Level->dealAttempts;
		deals++;
	}
	state.counters["attempts/hand"] = static_cast<double>(attempts) / static_cast<double>(deals);
}
BENCHMARK(BM_SafeDealHand)->DenseRange(0, 107, 1)->Unit(benchmark::kMicrosecond);

void BM_SuitLockCheck(benchmark::State& state) {
	MakeWorld();
	// Hand 9-9 has suit locks, keys and locks.
	SeedRandomInt(5);
	Deal({9, 9});
	for (auto _ : state) {
		for (const TCardPtr& card : *Level->cardList)
			card->testLockCounter = card->lockCounter;
		benchmark::DoNotOptimize(Level->SuitLocksAreBeatable(0));
	}
}
BENCHMARK(BM_SuitLockCheck)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
