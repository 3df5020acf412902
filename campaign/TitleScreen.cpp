#include "campaign/TitleScreen.h"

#include "campaign/CreditsScreen.h"
#include "campaign/GameFinishedScreen.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/LoadingScreen.h"
#include "table/GameScreen.h"

int TTitleScreen::PreStart() {
	if (Game->CurrentTScreen != Game->LoadingScreen) LoadSpecial(0, RestartMusicTest());
	StartSpecial(RestartMusicTest());
	return 0;
}

int TTitleScreen::LoadSpecial(int firstLoad, int restartMusic) {
	name = "title";
	if (firstLoad == 0) Game->LoadingScreen->DrawLoading(1);
	if (restartMusic) Game->MusicLoad("title.ogg", 1);
	Game->FadeMusic = 1;
	ForegroundImage = TGameImage::Create(Game->ImagePath + "TitleScreen/foreground.png", -1, 0);
	if (firstLoad) PromptForNameOrLoadProfile();
	return 0;
}

int TTitleScreen::StartSpecial(int playMusic) {
	TScreen::Start();
	Game->DrawWidescreenBorders = 1;
	if (playMusic) Game->MusicPlay(1, 0, 0);
	Game->LoadingScreen->LoadingY = VirtualHeight / 2;
	Game->GameFade->Init(300, 0, nullptr, 0, 0, nullptr);
	Game->FixedRateLogic->Init();
	return 0;
}

int TTitleScreen::RestartMusicTest() {
	const auto& current = Game->CurrentTScreen;
	return current && (current == GameScreen || current == GameFinishedScreen || current == CreditsScreen) ? 1 : 0;
}

int TTitleScreen::PromptForNameOrLoadProfile() {
	return 0;
}

int TTitleScreen::Kill() {
	TScreen::Kill();
	ForegroundImage = nullptr;
	return 0;
}

int TTitleScreen::Draw() {
	if (ForegroundImage) ForegroundImage->Draw(0, 0, 0, nullptr);
	return 0;
}
