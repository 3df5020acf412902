/*
 * Shows the loading picture with its bar, then waits for the player if there is a button, and
 * fades to the next screen. SpecialLoad prepares the pictures, SetSteps fixes the number of steps,
 * and the loading code calls Progress after each of them. Once the bar is full the button takes
 * the place of the loading text, and Logic starts the fade when it is used.
 */
#include "shell/LoadingScreen.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingBar.h"
#include "shell/MainBody.h"
#include "toolkit/Button.h"
#include "toolkit/MousePointer.h"

// The bar exists from the start, so steps can be counted even when SpecialLoad is given no bar
// picture.
TLoadingScreen::TLoadingScreen() : LoadingBar(std::make_shared<TLoadingBar>()) {
	LoadingX = VirtualWidth / 2;
	LoadingY = VirtualHeight / 2;
}

int TLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar, const std::string& text) {
	name = "loading";
	ImageLoad(background, -1, 0);
	if (!bar.empty()) {
		// "LoadingBar.png" may have "LoadingBarempty.png" and "LoadingBarfinal.png" beside it.
		std::string base = Game->ImagePath + plat::StripExt(bar);
		// Whatever StripExt cuts off is the extension: "LoadingBar.png" leaves ".png" after its 10
		// letters.
		std::string ext = bar.substr(plat::StripExt(bar).size());
		auto optional = [](const std::string& path) { return FileExists(path) ? LoadImageOrFail(path, -1) : nullptr; };
		// This sets the bar's width and returns its count to 0, so SetSteps belongs after
		// SpecialLoad. A missing optional picture is passed as null.
		LoadingBar->Init(LoadImageOrFail(Game->ImagePath + bar, -1), optional(base + "empty" + ext),
		                 optional(base + "final" + ext));
	}
	LoadingTextImage = LoadImageOrFail(Game->ImagePath + text, -1);
	if (LoadingTextImage) plat::MidHandleImage(*LoadingTextImage);
	LoadingX = VirtualWidth / 2;
	LoadingY = VirtualHeight / 2;
	Finished = 0;
	Game->MusicNone();
	return 0;
}

int TLoadingScreen::SetSteps(int steps) {
	return LoadingBar->SetSteps(steps);
}

int TLoadingScreen::SetClickHereButton(const std::string& image, const std::string& mouseOverImage,
                                       const std::string& mouseOverSound, const std::string& clickSound, int y) {
	ClickHereButton = TButton::CreateSpecial(image, mouseOverImage, mouseOverSound, clickSound);
	ClickHereButton->CentreX(y);
	ClickHereButton->OKButton = 1;
	return 0;
}

int TLoadingScreen::Progress() {
	if (!LoadingBar) return 0;
	LoadingBar->Progress();
	// The screen's own flag makes this happen once. Keys and clicks made during loading are thrown
	// away, so that they do not set off the button as soon as it appears.
	if (LoadingBar->Finished && !Finished) {
		Finished = 1;
		FlushInput();
		Game->Mouse->UpdateCoords();
	}
	return 0;
}

int TLoadingScreen::Start() {
	TScreen::Start();
	// Leaves Esc to Logic, which treats it as a click on the button.
	if (EscapeCloses == 0) Game->IgnoreEscapeKey = 1;
	return 0;
}

int TLoadingScreen::Kill() {
	TScreen::Kill();
	// From here on Progress and Draw find no bar and skip it; SetSteps does not check and must not
	// be called any more.
	LoadingBar = nullptr;
	LoadingTextImage2 = nullptr;
	if (ClickHereButton) ClickHereButton->Kill();
	ClickHereButton = nullptr;
	if (CustomKillFunction) CustomKillFunction();
	return 0;
}

int TLoadingScreen::Logic() {
	// Without a button nothing is waited for: the first call made while no fade is running starts
	// the way out.
	bool leave = true;
	if (ClickHereButton) {
		ClickHereButton->Manage();
		leave = ClickHereButton->Clicked != 0;
		// A click anywhere, or Esc while the framework leaves Esc to this screen, goes on like the button and
		// sounds like it.
		bool elsewhere = Game->Mouse->GetMh(1) != 0 || (EscapeCloses == 0 && GameKeyHit(plat::VK_ESCAPE));
		if (!leave && elsewhere) {
			ClickHereButton->SimulateClick();
			leave = true;
		}
	}
	// The screen goes on running during the fade, so this keeps a second click from starting it
	// again.
	if (!leave || Game->Fading()) return 0;
	Game->DestinationTScreen = Destination;
	// The music channel is handed over only if the music is to fade with the picture; with null it
	// is left out.
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, FadeMusic ? Game->MusicChannel : nullptr, 0, 0, nullptr);
	return 0;
}

int TLoadingScreen::Draw() {
	TScreen::Draw();
	if (!Finished || !ClickHereButton) {
		if (LoadingBar) LoadingBar->Draw();
		// The bar leaves solid blending behind, so blending is set again for what follows.
		plat::SetBlend(plat::ALPHABLEND);
		if (!Finished) DrawLoading(0);
	} else {
		// Beside the button the bar is drawn only if it has a final picture; a plain full bar
		// disappears.
		if (LoadingBar && LoadingBar->FinalImage) LoadingBar->Draw();
		ClickHereButton->Draw();
	}
	if (CustomDrawFunction) CustomDrawFunction();
	return 0;
}

int TLoadingScreen::DrawLoading(int flip) {
	// With flip set this makes a whole frame by itself, from clearing to showing it, for use
	// outside the normal drawing. With 0 it only adds the text to the frame that Draw is building.
	if (flip) {
		if (Game->NeedsCLSWidescreen())
			Game->CLSWidescreen();
		else
			plat::Cls();
	}
	if (flip == 0 || Game->Music == 1) {
		const plat::ImagePtr& picture =
		    DrawLoadingTextImage2 && LoadingTextImage2 ? LoadingTextImage2 : LoadingTextImage;
		if (picture) {
			plat::SetBlend(plat::ALPHABLEND);
			plat::DrawImage(*picture, static_cast<float>(LoadingX), static_cast<float>(LoadingY));
		}
	}
	if (flip) {
		// A frame made here has to draw its own pointer, unless FadeMouse is set.
		if (!Game->FadeMouse) Game->Mouse->Draw();
		plat::Flip(1);
	}
	return 0;
}
