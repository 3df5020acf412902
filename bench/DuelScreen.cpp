// A duel on the whole play screen, as the start-up loads it: hand 1-2 of a new campaign past its pre-duel panel,
// both fighters, their panels and the HUD, as it stands and with a flame impact made afresh every 300 ticks over a
// steady storm of 2,000 sparks. One iteration is a logic tick of the game and the frame the headless SDL renderer
// draws; each bench then reports a frame of its own against the same frame through the software OpenGL and against
// its floor (bench/FrameRatios.h). The runs-of-rows benches draw the heaviest frame, and plain sprites, with the
// rasteriser's rows cut to where texels have alpha and without, in turn.

#include "campaign/TitleScreen.h"
#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "effects/WeaponImpacts.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/Profile.h"
#include "shell/ResourceLoading.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/SteppingClock.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"

#include "bench/DuelStorm.h"
#include "bench/FrameRatios.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <unistd.h>

namespace {

SteppingClock benchClock;

bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
	for (int i = 0; i < limit && !condition(); ++i)
		Game->MainLogicLoop();
	return condition();
}

void Click(const TButton& button) {
	const int x = static_cast<int>((button.x + button.w / 2.0f + Game->vxOff) / Game->VirtualRatioX);
	const int y = static_cast<int>((button.y + button.h / 2.0f + Game->vyOff) / Game->VirtualRatioY);
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, x, y});
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, x, y});
	plat::PushEvent({plat::EVENT_MOUSEUP, 1, x, y});
}

// The whole start-up for a returning player, then hand 1-2 entered as a new campaign with its default gear; the
// hand's messages are read and its questions answered yes, as a player would. False when a step never came.
bool EnterDuel() {
	char pattern[] = "/tmp/karnwyth-bench-XXXXXX";
	if (!mkdtemp(pattern) || chdir(KARNWYTH_GAME_DIR) != 0) return false;
	setenv("HOME", pattern, 1);
	setenv("XDG_RUNTIME_DIR", pattern, 1);
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	unsetenv("XDG_DOCUMENTS_DIR");
	plat::SetClock(&benchClock);
	FillHandsPerChapter();
	CreateLongLivedObjects();
	CreateGame();
	if (!plat::Graphics(1920, 1080, 0, 60, 0)) return false;
	Game->ProfileName = "Bench";
	const auto created = ProfileCreatedHook;
	ProfileCreatedHook = nullptr;
	TProfile::Create("Bench")->Save();
	ProfileCreatedHook = created;
	StartUp();
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	if (!RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); })) return false;
	SeedRandomInt(1234);
	SaveData->Init();
	Player->Level = 1;
	Player->AddDefaultItemDrops();
	SaveData->hand = 2;
	Game->DestinationTScreen = GameScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
	if (!RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; })) return false;
	Game->MainLogicLoop();
	Click(*GameScreen->DuelButton);
	for (int frame = 0; frame < 4000 && (GameScreen->PreDuelDialogShowing || GameScreen->IntroAnim->Active ||
	                                     GameScreen->MessageDialog || GameScreen->yesNoDialog);
	     ++frame) {
		if (GameScreen->MessageDialog && !GameScreen->MessageDialog->Transitioning)
			plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		else if (GameScreen->yesNoDialog && !GameScreen->yesNoDialog->Transitioning)
			plat::PushEvent({plat::EVENT_KEYDOWN, 'Y', 0, 0});
		Game->MainLogicLoop();
	}
	return GameScreen->duelMode == 1 && !GameScreen->PreDuelDialogShowing && Player->combatStats;
}

// Both benches play on in the one duel, entered by whichever runs first.
bool InDuel() {
	static const bool entered = EnterDuel();
	return entered;
}

// The same duel screen without effects: what every duel frame costs before a blow adds its sparks.
void BM_DuelScreenPlain(benchmark::State& state) {
	if (!InDuel()) {
		state.SkipWithError("the duel of hand 1-2 was not reached");
		return;
	}
	for (auto _ : state) {
		GameScreen->Logic();
		plat::Cls();
		GameScreen->Draw();
		plat::Flip(0);
	}
	bench::ReportFrameRatios(state, [] { GameScreen->Draw(); });
}
BENCHMARK(BM_DuelScreenPlain)->Unit(benchmark::kMicrosecond);

// The heaviest frame: the storm, and a flame impact 20 ticks after it struck, when its flames are at their most; struck
// alone, whatever impacts came before, so that every run measures the same frame.
struct Storm {
	std::shared_ptr<TWeapon> flame = MakeFlameWeapon();
	TParticleList sparks;
	Storm() { FillSparkStorm(sparks); }
	void Tick() {
		GameScreen->Logic();
		sparks.Manage();
	}
	void Draw() {
		GameScreen->Draw();
		sparks.Draw();
	}
	void Strike() {
		EffectParticles->Clear();
		CreateFlameImpactEffect(1400, 700, flame);
		for (int i = 0; i < 20; ++i)
			Tick();
	}
};

void BM_DuelScreenImpactAndStorm(benchmark::State& state) {
	if (!InDuel()) {
		state.SkipWithError("the duel of hand 1-2 was not reached");
		return;
	}
	Storm storm;
	int tick = 0;
	for (auto _ : state) {
		if (tick++ % 300 == 0) CreateFlameImpactEffect(1400, 700, storm.flame);
		storm.Tick();
		plat::Cls();
		storm.Draw();
		plat::Flip(0);
	}
	state.counters["particles"] = static_cast<double>(storm.sparks.Count() + EffectParticles->Count());
	storm.Strike();
	bench::ReportFrameRatios(state, [&storm] { storm.Draw(); });
}
BENCHMARK(BM_DuelScreenImpactAndStorm)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

// Milliseconds a frame of `frame`, the best of blocks of ten, with the rows of sampled pictures cut to where their
// texels have alpha and without, in turn.
void ReportRunsOfRows(benchmark::State& state, const std::function<void()>& frame) {
	double with = 1e9, without = 1e9;
	for (auto _ : state)
		for (const bool cut : {true, false}) {
			plat::soft::gCutRowsToRuns = cut;
			const auto start = Clock::now();
			for (int i = 0; i < 10; ++i)
				frame();
			const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / 10;
			(cut ? with : without) = std::min(cut ? with : without, ms);
		}
	plat::soft::gCutRowsToRuns = true;
	state.counters["runs_ms"] = with;
	state.counters["blocks_only_ms"] = without;
	state.counters["runs_over_blocks_only"] = with / without;
}

// The heaviest frame drawn whole, with the rows cut and without.
void BM_DuelScreenRunsOfRows(benchmark::State& state) {
	if (!InDuel()) {
		state.SkipWithError("the duel of hand 1-2 was not reached");
		return;
	}
	Storm storm;
	storm.Strike();
	ReportRunsOfRows(state, [&storm] {
		plat::Cls();
		storm.Draw();
		benchmark::DoNotOptimize(plat::GrabBackBuffer(0, 0, 1, 1));
		plat::Flip(0);
	});
}
BENCHMARK(BM_DuelScreenRunsOfRows)->Iterations(16)->Unit(benchmark::kMillisecond);

// Plain sprites: 2,000 sparks turned at random and scaled 0.8 to 1.6 times, filtered, tinted and added over a full
// screen, by the rasteriser alone on every usable core.
void BM_SpritesRunsOfRows(benchmark::State& state) {
	if (!InDuel()) {
		state.SkipWithError("the duel of hand 1-2 was not reached");
		return;
	}
	const plat::Pixmap& spark = plat::FramePixels(*ImageBank->Find("sparkle", 0)->image, 0);
	auto texels = std::make_shared<plat::soft::Texels>();
	texels->width = spark.width;
	texels->height = spark.height;
	texels->pixels = spark.pixels;
	std::vector<uint32_t> pixels(size_t(1920) * 1080, 0xFF203040u);
	plat::soft::Workers workers(plat::soft::UsableCores());
	std::mt19937 random(7);
	std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), turn(0, 6.3f), scale(0.8f, 1.6f);
	std::vector<std::array<plat::Vertex, 4>> quads(2000);
	for (auto& quad : quads) {
		const float cx = x(random), cy = y(random), a = turn(random), k = scale(random);
		const float hw = spark.width * k / 2, hh = spark.height * k / 2, c = std::cos(a), s = std::sin(a);
		const float ux[4] = {-1, 1, 1, -1}, uy[4] = {-1, -1, 1, 1};
		for (int i = 0; i < 4; ++i)
			quad[size_t(i)] = {cx + ux[i] * hw * c - uy[i] * hh * s, cy + ux[i] * hw * s + uy[i] * hh * c,
			                   (ux[i] + 1) / 2, (uy[i] + 1) / 2};
	}
	static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
	ReportRunsOfRows(state, [&] {
		plat::soft::Frame frame;
		for (const auto& quad : quads)
			frame.Add(texels, true, plat::soft::Blend::Add, 0xC0FFD080u, {0, 0, 1920, 1080}, quad.data(), kQuad, 6);
		frame.Draw({pixels.data(), 1920, 1080}, &workers);
		benchmark::DoNotOptimize(pixels.data());
	});
}
BENCHMARK(BM_SpritesRunsOfRows)->Iterations(16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
