// The play screen's hot paths: one logic tick with a full table and cards in flight, and one frame drawn, on the
// recording backend and on the headless SDL renderer; and the frame finished (one pixel read back) against the same
// draw calls made straight through SDL and against its floor.

#include "bench/FrameRatios.h"
#include "effects/ParticleList.h"
#include "effects/PowerupEffects.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/ImageBank.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/CardAssets.h"
#include "tests/support/EffectAssets.h"
#include "toolkit/Animation.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

plat::FakeClock benchClock;

// A started game on hand 1-1 past its intro, with the foundation's neighbours in flight.
void StartTable(bool sdl) {
	if (chdir(KARNWYTH_GAME_DIR) != 0) std::abort();
	setenv("HOME", "/tmp", 0);
	plat::SetClock(&benchClock);
	if (sdl)
		plat::Graphics(1920, 1080, 0, 60, 0);
	else
		plat::UseRecordingBackend();
	SetErrorTestHook([](const std::string&, int) {});
	FillHandsPerChapter();
	CreateLongLivedObjects();
	CreateGame();
	SeedRandomInt(3);
	RegisterCardAssets();
	RegisterEffectAssets();
	for (const char* image :
	     {"MapScreen/TopPanel", "HUD/GoldPanel", "HUD/BottomPanel", "HUD/PreDuelDialog", "HUD/CharacterPanel",
	      "HUD/WildcardHolder", "HUD/UndoGlow", "BigText/Play", "Cards/CardGlow"})
		ImageBank->Load(image, "", -1, 1);
	ImageBank->Load("Player/StoryStance/PlayerReady1", "", -1, 0);
	ImageBank->LoadNoMid("Hints/Tooltip", "", -1);
	for (const char* sound : {"Cards/flip", "Cards/land", "SpecialCards/coin", "SpecialCards/regaltick", "buttonclick",
	                          "GUI/OKDialog", "GUI/SlideIn", "GUI/SlideOut"})
		SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
	GameText = TGameText::Create("gametext.txt");
	SaveData->Init();
	Player->Level = 1;
	SaveData->hand = 1;
	Game->DestinationTScreen = GameScreen;
	GameScreen->PreStart();
	Game->GameFade->Finish();
	GameScreen->IntroAnim->Stop();
	GameScreen->CardsAppearAnim->Stop();
	GameScreen->PreDuelDialogShowing = 0;
	Level->cardList->SetVisible(1);
}

// Sends every free tableau card on its way to the foundation, so that the tick moves many cards at once.
void LaunchFlights() {
	// A play moves its card to the end of the list, so the cards are picked first.
	std::vector<TCardPtr> free;
	for (const auto& card : *Level->cardList)
		if (card->tableau && card->inPlay) free.push_back(card);
	for (const auto& card : free)
		card->StartTableauToFoundationAnim(0, 0, 0, 0, 0, 0);
}

void BM_PlayScreenTick(benchmark::State& state) {
	StartTable(false);
	LaunchFlights();
	for (auto _ : state) {
		GameScreen->Logic();
		// The flights are kept in the air so every tick carries the same load.
		for (auto& card : *Level->cardList)
			if (card->tableauToFoundationCounter > 0 && card->tableauToFoundationCounter < 5)
				card->tableauToFoundationCounter = Game->CalcAnimLength(TCard::TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
	}
}
BENCHMARK(BM_PlayScreenTick);

void BM_PlayScreenFrameRecording(benchmark::State& state) {
	StartTable(false);
	for (auto _ : state) {
		GameScreen->Draw();
		if (auto* recording = dynamic_cast<plat::RecordingRenderer*>(&plat::CurrentRenderer())) recording->ClearCalls();
	}
}
BENCHMARK(BM_PlayScreenFrameRecording);

void BM_PlayScreenFrameSdl(benchmark::State& state) {
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	StartTable(true);
	for (auto _ : state) {
		plat::Cls();
		GameScreen->Draw();
		plat::Flip(0);
	}
	plat::EndGraphics();
}
BENCHMARK(BM_PlayScreenFrameSdl);

// The busiest frame a player sees: the HUD, a message dialog over the dimmed table and a power-up's shot flying to a
// card, kept in the air so that every frame draws the same.
void BM_PlayScreenFrameDialogAndShot(benchmark::State& state) {
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	StartTable(true);
	GameScreen->ShowMessage("No Undos Left Header", "No Undos Left Body", "");
	for (int i = 0; i < 40; i++)
		GameScreen->MessageDialog->Manage();
	TCardPtr target;
	for (const auto& card : *Level->cardList)
		if (card->tableau && card->inPlay) target = card;
	int ticks = 0;
	for (auto _ : state) {
		// A new shot every second keeps one in flight.
		if (ticks++ % 60 == 0) CreateJokerActivateEffect(target, ImageBank->Find("CardGlow", 0));
		GameScreen->ManageDialogs();
		if (EffectParticles) EffectParticles->Move();
		plat::Cls();
		GameScreen->Draw();
		plat::Flip(0);
	}
	GameScreen->MessageDialog = nullptr;
	plat::EndGraphics();
}
BENCHMARK(BM_PlayScreenFrameDialogAndShot);

// The frame of BM_PlayScreenFrameSdl, finished by reading one pixel back; then the same frame against a bare SDL
// program (its own window and renderer) that makes the same frame's calls, recorded from the game, with the same
// textures, blend modes and sizes through SDL's OpenGL renderer, and against its floor (bench/FrameRatios.h).
void BM_PlayScreenFinishedFrameAgainstBareSdl(benchmark::State& state) {
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	StartTable(true);
	for (auto _ : state) {
		plat::Cls();
		GameScreen->Draw();
		benchmark::DoNotOptimize(plat::GrabBackBuffer(0, 0, 1, 1));
		plat::Flip(0);
	}
	bench::ReportFrameRatios(state, [] { GameScreen->Draw(); });
	plat::EndGraphics();
}
BENCHMARK(BM_PlayScreenFinishedFrameAgainstBareSdl)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
