/*
 * Shows numbered help pages, one picture and one text at a time. Logic changes currentPage within
 * its bounds and calls Loadpage for the new content and SetButtonDisabledStates for the arrows,
 * while Draw has OutputText wrap and lay out the text again on each frame. Destination decides
 * where Close and Esc lead. The music depends on the screen before: coming from the map it is
 * handed to the closing fade, otherwise it is left out of it.
 */
#include "campaign/InstructionsScreen.h"

#include "campaign/GameDialogs.h"
#include "campaign/MapScreen.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/TextHelpers.h"
#include "table/GameScreen.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"

#include <string>

namespace {

constexpr int FadeMs = 300;
// The shared header line of full-screen pages, and this screen's place below it.
constexpr int HeaderY = 156 + 130;
// Where a page shows its picture and, below it, its text: centred between the arrows.
constexpr int PictureX = 960, PictureY = 400;
constexpr int TextX = 960, TextY = 510;

// Asked in Load and again in Close, so the music is treated by the same rule on the way in and
// out.
bool FromTheMap() {
	return MapScreen && Game->LastTScreen == MapScreen;
}

} // namespace

int TInstructionsScreen::Load() {
	name = "instructions";
	ImageLoad("Backgrounds/InstructionsBackground.jpg", plat::FILTEREDIMAGE, 1);
	if (!FromTheMap()) Game->FadeMusic = 0;
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
	if (auto ok = CreateOKButton(Menu, "")) ok->MoveBy(0, -11);
	auto right = Menu->AddQuickAuto("arrowR", "right");
	right->SetPosition(VirtualWidth / 2.0f + 357, VirtualHeight / 2.0f - 66);
	right->LoadDisabled("arrowR_disabled", 0);
	auto left = Menu->AddQuickAuto("arrowL", "left");
	left->SetPosition(VirtualWidth / 2.0f - 433, VirtualHeight / 2.0f - 66);
	left->LoadDisabled("arrowL_disabled", 0);
	// Matches page 1 below; SetButtonDisabledStates is not called until a page turn is asked for.
	left->Disabled = 1;
	Anim1 = TAnimation::Create(1000, 0, 0, 0, 0);
	InstructionsFont = FontGUI;
	TGameScreen::ClearParticles();
	currentPage = 1;
	Loadpage();
	return 0;
}

int TInstructionsScreen::Start() {
	TScreen::Start();
	Anim1->Start();
	if (CardParticles) CardParticles->Clear();
	Game->GameFade->Init(FadeMs, 0, nullptr, 0, 0, nullptr);
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	return 0;
}

int TInstructionsScreen::Kill() {
	TScreen::Kill();
	pageImage = nullptr;
	Anim1 = nullptr;
	InstructionsFont = nullptr;
	TGameScreen::ClearParticles();
	return 0;
}

int TInstructionsScreen::Logic() {
	TScreen::Logic();
	if (CardParticles) CardParticles->Manage();
	if (EffectParticles) EffectParticles->Move();
	if (Anim1) Anim1->Manage();
	if (Menu->Clicked("OK")) Close();
	if (Menu->Clicked("right") || GameKeyHit(plat::VK_RIGHT) || GameKeyHit(plat::VK_NEXT)) {
		// On the last page a key press still gets here although the button is disabled, so the
		// bound is checked again.
		if (currentPage < MAX_PAGES) {
			currentPage++;
			Loadpage();
		}
		SetButtonDisabledStates();
	}
	if (Menu->Clicked("left") || GameKeyHit(plat::VK_LEFT) || GameKeyHit(plat::VK_PRIOR)) {
		if (currentPage > 1) {
			currentPage--;
			Loadpage();
		}
		SetButtonDisabledStates();
	}
	return 1;
}

int TInstructionsScreen::Close() {
	// While a fade runs the click is ignored; this covers the fade-in as well as a fade-out
	// already started.
	if (Game->GameFade->Active) return 0;
	Game->GameFade->Init(FadeMs, 1, FromTheMap() ? Game->MusicChannel : nullptr, 0, 0, nullptr);
	Game->DestinationTScreen = Destination;
	return 0;
}

int TInstructionsScreen::SetEscDestination() {
	Game->DestinationTScreen = Destination;
	return 0;
}

int TInstructionsScreen::Loadpage() {
	// Page 3, for example, takes Hints/help3.png and the text "Instructions 3".
	const std::string number = std::to_string(currentPage);
	pageImage = TGameImage::Create(Game->ImagePath + "Hints/help" + number + ".png", -1, 1);
	pageText = GameText->FindString("Instructions " + number);
	return 0;
}

int TInstructionsScreen::SetButtonDisabledStates() {
	if (auto right = Menu->FindButton("right")) right->Disabled = currentPage == MAX_PAGES ? 1 : 0;
	if (auto left = Menu->FindButton("left")) left->Disabled = currentPage == 1 ? 1 : 0;
	return 0;
}

int TInstructionsScreen::Draw() {
	plat::SetBlend(plat::SOLIDBLEND);
	if (Image) plat::DrawImage(*Image, 0, 0);
	plat::SetBlend(plat::ALPHABLEND);
	if (FontHeader) {
		plat::SetScale(0.75f, 0.75f);
		CreateDialogHeaderColor()->ApplyNoAlpha();
		FontHeader->DrawAligned(GameText->FindString("Instructions Header"), VirtualWidth / 2.0, HeaderY, 3, 1, 1, 0);
		plat::SetScale(1, 1);
		plat::SetColor(255, 255, 255);
	}
	if (pageImage) pageImage->Draw(PictureX, PictureY, 0, nullptr);
	OutputText(TextX, TextY);
	if (Menu) Menu->Draw(0, 0);
	if (CardParticles) CardParticles->Draw();
	if (EffectParticles) EffectParticles->Draw();
	return 0;
}

int TInstructionsScreen::OutputText(int x, int y) {
	if (!InstructionsFont || !FontHeader) return 0;
	// The first wrapped line is the title, so TotalLines counts it along with the body.
	const auto lines = WordWrapLines(SplitLines(pageText), PageWidth, InstructionsFont, 1);
	TotalLines = static_cast<int>(lines.size());
	if (lines.empty()) return 0;
	int step = 34;
	float bodyScale = 1.0f;
	// Longer texts start higher, and from 8 lines on they are set closer. From y = 510, 6 lines
	// put the title at 510 and the last line at 559 + 4 * 34 = 695; 7 lines end at 552 + 5 * 34 =
	// 722; 8 lines, with a step of 30, end at 547 + 6 * 30 = 727.
	if (TotalLines == 7) y -= 7;
	if (TotalLines >= 8) {
		y -= 8;
		step = 30;
		bodyScale = 0.9f;
	}
	plat::SetColor(240, 240, 240);
	plat::SetScale(0.8f, 0.8f);
	FontHeader->DrawAligned(lines.front(), x, y, 1, 1, 1, 0);
	y += step + 15;
	plat::SetScale(bodyScale, bodyScale);
	for (size_t i = 1; i < lines.size(); i++) {
		// The body is left-aligned: with x = 960 and a width of 640 each line begins at 640.
		InstructionsFont->DrawAligned(lines[i], x - PageWidth / 2.0, y, 0, 1, 1, 0);
		y += step;
	}
	plat::SetScale(1, 1);
	plat::SetColor(255, 255, 255);
	return 0;
}
