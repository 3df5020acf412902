// Start-up time: from launch to every asset loaded, headless, with each splash cut by Esc as soon as it shows; and
// its floor: the same pictures decoded on the same worker threads with nothing else, in a process of its own made the
// same way. Each iteration runs both and reports the start-up, the floor and their ratio (best of the iterations).
//
// Each iteration forks a fresh process that runs the program's own start-up (MainBody, from the program's folder as
// MainInit would make it current) in a new temporary home, on
// SDL's offscreen video driver and dummy audio driver, and ends the moment the loading bar has made its last step;
// the time is taken from the fork to that moment, which the process notes just before it ends: the system's taking
// down of an ended process (larger for the start-up, which holds its textures) belongs to neither. Run it from a
// release build:
//
//     cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release
//     build/release/bench_StartUp --benchmark_repetitions=3
//
// On a shared machine the figures are noisy: take the best of a few repetitions (the "min" line that
// --benchmark_report_aggregates_only=false prints beside mean and median, or the smallest of the runs).

#include "platform/DecodePool.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Memory.h"
#include "shell/DrawHelpers.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/ResourceLoading.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Where a child notes the moment it reached its end, in a page it shares with the parent.
std::atomic<std::chrono::steady_clock::rep>* childEnd = nullptr;

[[noreturn]] void EndChild() {
	childEnd->store(std::chrono::steady_clock::now().time_since_epoch().count());
	_exit(0);
}

// Runs before every flip of the child: while a splash shows (the loading screen is not yet current) it presses Esc,
// and once every asset is loaded it ends the process on the spot.
void CutSplashesAndStopWhenLoaded() {
	if (!Game || !Game->LoadingScreen) return;
	if (Game->LoadingScreen->Finished) EndChild();
	if (Game->CurrentTScreen != Game->LoadingScreen) {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
	}
}

// The child's home, drivers and working folder, as the program's own start finds them.
void EnterChild() {
	char home[] = "/tmp/karnwyth-startup-XXXXXX";
	if (!mkdtemp(home)) _exit(2);
	setenv("HOME", home, 1);
	setenv("XDG_RUNTIME_DIR", home, 1);
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	setenv("SDL_AUDIODRIVER", "dummy", 1);
	unsetenv("XDG_DOCUMENTS_DIR");
	AppFile = std::string(KARNWYTH_GAME_DIR) + "/karnwyth";
	if (chdir(KARNWYTH_GAME_DIR) != 0) _exit(2);
}

[[noreturn]] void RunStartUp() {
	EnterChild();
	BeforeFlipHook = CutSplashesAndStopWhenLoaded;
	MainBody();
	_exit(3); // the loading never finished
}

// The floor: the heap and the game object made as the start-up makes them (the heap the pictures are decoded into,
// the folders), then every picture the start-up decodes handed to the decoders and taken back in the start-up's
// order, as the decoders left it, and nothing else.
[[noreturn]] void RunFloor() {
	EnterChild();
	plat::KeepFreedBlocksForReuse();
	FillHandsPerChapter();
	CreateLongLivedObjects();
	CreateGame();
	const std::vector<std::string> paths = StartUpPicturePaths();
	plat::PrefetchPixmaps(paths);
	for (const std::string& path : paths)
		if (!plat::LoadPixmapAnyOrder(path)) _exit(3);
	EndChild();
}

// Milliseconds from the fork to the moment the child reached its end; negative when it failed.
double TimeChild(void (*run)()) {
	childEnd->store(0);
	const auto start = std::chrono::steady_clock::now();
	const pid_t child = fork();
	if (child < 0) return -1;
	if (child == 0) run();
	int status = 0;
	waitpid(child, &status, 0);
	const std::chrono::steady_clock::time_point end{std::chrono::steady_clock::duration{childEnd->load()}};
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || end <= start) return -1;
	return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_StartUpToEveryAssetLoaded(benchmark::State& state) {
	void* page = mmap(nullptr, sizeof *childEnd, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
	if (page == MAP_FAILED) {
		state.SkipWithError("no page to share with the children");
		return;
	}
	childEnd = new (page) std::atomic<std::chrono::steady_clock::rep>(0);
	double bestStartUp = 1e12, bestFloor = 1e12;
	for (auto _ : state) {
		const double startUp = TimeChild(RunStartUp);
		const double floor = TimeChild(RunFloor);
		if (startUp < 0 || floor < 0) {
			state.SkipWithError(startUp < 0 ? "the start-up did not reach the end of its loading"
			                                : "a start-up picture could not be decoded");
			return;
		}
		state.SetIterationTime(startUp / 1000);
		bestStartUp = std::min(bestStartUp, startUp);
		bestFloor = std::min(bestFloor, floor);
	}
	state.counters["startup_ms"] = bestStartUp;
	state.counters["floor_ms"] = bestFloor;
	state.counters["ratio"] = bestStartUp / bestFloor;
}
BENCHMARK(BM_StartUpToEveryAssetLoaded)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
