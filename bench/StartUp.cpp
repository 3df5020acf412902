// Start-up time: from launch to every asset loaded, headless, with each splash cut by Esc as soon as it shows.
//
// Each iteration forks a fresh process that runs the program's own start-up (MainBody, from the program's folder as
// MainInit would make it current) in a new temporary home, on
// SDL's offscreen video driver and dummy audio driver, and ends the moment the loading bar has made its last step;
// the time is taken from the fork to that process's end. Run it from a release build:
//
//     cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release
//     build/release/bench_StartUp --benchmark_repetitions=3
//
// On a shared machine the figures are noisy: take the best of a few repetitions (the "min" line that
// --benchmark_report_aggregates_only=false prints beside mean and median, or the smallest of the runs).

#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs before every flip of the child: while a splash shows (the loading screen is not yet current) it presses Esc,
// and once every asset is loaded it ends the process on the spot.
void CutSplashesAndStopWhenLoaded() {
	if (!Game || !Game->LoadingScreen) return;
	if (Game->LoadingScreen->Finished) _exit(0);
	if (Game->CurrentTScreen != Game->LoadingScreen) {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
	}
}

[[noreturn]] void RunChild() {
	char home[] = "/tmp/karnwyth-startup-XXXXXX";
	if (!mkdtemp(home)) _exit(2);
	setenv("HOME", home, 1);
	setenv("XDG_RUNTIME_DIR", home, 1);
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	setenv("SDL_AUDIODRIVER", "dummy", 1);
	unsetenv("XDG_DOCUMENTS_DIR");
	BeforeFlipHook = CutSplashesAndStopWhenLoaded;
	AppFile = std::string(KARNWYTH_GAME_DIR) + "/karnwyth";
	if (chdir(KARNWYTH_GAME_DIR) != 0) _exit(2);
	MainBody();
	_exit(3); // the loading never finished
}

void BM_StartUpToEveryAssetLoaded(benchmark::State& state) {
	for (auto _ : state) {
		const auto start = std::chrono::steady_clock::now();
		const pid_t child = fork();
		if (child < 0) {
			state.SkipWithError("fork failed");
			return;
		}
		if (child == 0) RunChild();
		int status = 0;
		waitpid(child, &status, 0);
		const auto end = std::chrono::steady_clock::now();
		if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
			state.SkipWithError("the start-up did not reach the end of its loading");
			return;
		}
		state.SetIterationTime(std::chrono::duration<double>(end - start).count());
	}
}
BENCHMARK(BM_StartUpToEveryAssetLoaded)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
