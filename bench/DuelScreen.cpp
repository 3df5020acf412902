// A duel on the whole play screen, as the start-up loads it: hand 1-2 of a new campaign past its pre-duel panel,
// both fighters, their panels and the HUD, as it stands and with a flame impact made afresh every 300 ticks over a
// steady storm of 2,000 sparks. One iteration is a logic tick of the game and the frame the headless SDL renderer
// draws.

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

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace {

SteppingClock benchClock;

bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
	for (int i = 0; i < limit && !condition(); ++i) Game->MainLogicLoop();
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
}
BENCHMARK(BM_DuelScreenPlain)->Unit(benchmark::kMicrosecond);

void BM_DuelScreenImpactAndStorm(benchmark::State& state) {
	if (!InDuel()) {
		state.SkipWithError("the duel of hand 1-2 was not reached");
		return;
	}
	const auto flame = MakeFlameWeapon();
	TParticleList storm;
	FillSparkStorm(storm);
	int tick = 0;
	for (auto _ : state) {
		if (tick++ % 300 == 0) CreateFlameImpactEffect(1400, 700, flame);
		GameScreen->Logic();
		storm.Manage();
		plat::Cls();
		GameScreen->Draw();
		storm.Draw();
		plat::Flip(0);
	}
	state.counters["particles"] = static_cast<double>(storm.Count() + EffectParticles->Count());
}
BENCHMARK(BM_DuelScreenImpactAndStorm)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
