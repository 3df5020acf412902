#include "campaign/TitleScreen.h"

#include "campaign/CreditsScreen.h"
#include "campaign/GameFinishedScreen.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/LoadingScreen.h"
#include "shell/Profile.h"
#include "table/GameScreen.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/GameText.h"

#include <cmath>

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
	if (!Game->ProfileFolderInUse()) return 0;
	// The remembered player, found ignoring case; when the settings name none that exists, the first player listed.
	std::string name = FindProfileName(Game->ProfileName);
	if (name.empty()) name = ListProfileNames().front();
	if (name != Game->ProfileName)
		SelectProfile(name);
	else
		LoadCurrentProfile();
	// A hand left unfinished when the program last ended counts as not played.
	SaveData->handSnapshot->ApplyToCurrentState();
	return 0;
}

int TTitleScreen::Kill() {
	TScreen::Kill();
	ForegroundImage = nullptr;
	return 0;
}

int TTitleScreen::Draw() {
	if (ForegroundImage) ForegroundImage->Draw(0, 0, 0, nullptr);
	// Until the title menu exists the only way on is a click, so the screen says so, breathing slowly.
	if (FontButton && GameText) {
		const double phase = static_cast<double>(plat::Millisecs() % 2400) / 2400.0 * 2 * 3.14159265358979;
		plat::SetAlpha(static_cast<float>(0.65 + 0.35 * std::sin(phase)));
		plat::SetColor(235, 215, 170);
		FontButton->DrawAlignedWithShadow(GameText->FindString("Title Click To Play"), VirtualWidth / 2.0,
		                                  VirtualHeight - 150.0, 3, 1, 1);
		plat::SetColor(255, 255, 255);
		plat::SetAlpha(1);
	}
	return 0;
}
