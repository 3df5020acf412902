/*
 * Lets the player change volumes, screen shake, display mode and a few play settings, and applies
 * each change to the running game at once. Logic polls the sliders and boxes every tick, while
 * Close writes the settings file and the profile and fades to Destination, the screen the player
 * goes back to. Music is shared with the credits and the play screen: Load picks the track after a
 * visit to the credits, Start plays it, and Kill may hand over to the play screen's background
 * loop. Sliders and boxes are placed by row index, and DrawLabels uses the same indices for their
 * captions.
 */
#include "campaign/OptionsScreen.h"

#include "campaign/CreditsScreen.h"
#include "campaign/GameDialogs.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/SaveData.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/Slider.h"

#include <algorithm>

namespace {

constexpr int FadeMs = 300;
// The room for a check box caption, in pixels; DrawLabels shrinks a longer one to fit.
constexpr int LabelWidth = 227;

int SliderX() {
	return (VirtualWidth - TOptionsScreen::SLIDER_WIDTH) / 2 + 3;
}

int SliderY(int index) {
	return TOptionsScreen::SLIDER_Y + index * TOptionsScreen::SLIDER_GAP;
}

// Row 0 starts half a gap below CHECK_BOX_Y and each further row adds a whole gap, so row 2 lies
// two and a half gaps down. Boxes and captions both take their height from here, which keeps them
// level with each other.
int CheckBoxY(int index) {
	return TOptionsScreen::CHECK_BOX_Y + TOptionsScreen::CHECK_BOX_GAP / 2 + index * TOptionsScreen::CHECK_BOX_GAP;
}

// Any state other than 0 counts as ticked.
std::shared_ptr<TCheckBox> MakeCheckBox(int index, int state) {
	auto picture = [](const std::string& file) { return TGameImage::Create(Game->MenuPath + file, -1, 0); };
	auto box = TCheckBox::Create(picture("CheckBox.png"), picture("CheckBoxMO.png"), picture("CheckMark.png"),
	                             TOptionsScreen::CHECK_BOX_X, static_cast<float>(CheckBoxY(index)), state ? 1 : 0);
	box->SetSounds(TGameSound::Create(Game->SoundPath + "buttonclick.wav", 0),
	               TGameSound::Create(Game->SoundPath + "buttonMO.wav", 0));
	box->SetCheckOffsets(0, 0);
	return box;
}

std::shared_ptr<TSlider> MakeSlider(int index, const std::string& name, int value) {
	const int y = SliderY(index);
	auto slider = TSlider::CreateSpecial("OptionsScreen/slider", "OptionsScreen/Dot", static_cast<float>(SliderX()),
	                                     static_cast<float>(y), 15, name, 5);
	// The dot sits one pixel higher than centred on the track's top edge.
	slider->DotY = y - 1;
	slider->SetValue(value);
	return slider;
}

// The first test matters when there is no play screen: an empty Destination would otherwise
// compare equal to it.
bool ReturningToPlay(const TOptionsScreen& screen) {
	return GameScreen && screen.Destination == GameScreen;
}

// A duel under way past its opening panel has its enemy's music; otherwise the play screen has its background loop.
bool DuelMusicPlays() {
	return GameScreen && GameScreen->enemy && !GameScreen->PreDuelDialogShowing;
}

} // namespace

int TOptionsScreen::Load() {
	name = "options";
	ImageLoad("Backgrounds/OptionsBackground.jpg", plat::FILTEREDIMAGE, 1);
	// The way to the credits fades the music channel out, so music has to be loaded again on the
	// way back. The choice follows Destination: the enemy's music for a duel under way, the
	// background loop for the rest of play, the title music elsewhere. Coming from any other
	// screen, the current music is left alone.
	if (Game->LastTScreen && Game->LastTScreen == CreditsScreen) {
		Game->LoadingScreen->DrawLoading(1);
		if (ReturningToPlay(*this) && DuelMusicPlays())
			GameScreen->LoadEnemyMusic();
		else if (ReturningToPlay(*this))
			GameScreen->LoadBackgroundLoop();
		else
			Game->MusicLoad("title.ogg", 1);
	}
	Game->FadeMusic = 0;

	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
	auto ok = CreateOKButton(Menu, "");
	ok->MoveBy(0, -76);
	// Beside OK with a gap: the button plate is wider than a fixed 180 step would allow, which would overlap them.
	auto credits = CreateCaptionButton(Menu, "Button", "credits", "Button Credits", ok->x + ok->w + 16, ok->y, 0, 1.0f,
	                                   nullptr, 0, 0);
	if (credits && credits->Caption) credits->Caption->X += 1;
	// Centring comes last because the credits button is placed from the OK button's position and
	// width; the two are then centred as one group.
	Menu->CalcCoords();
	Menu->CentreHoriz();

	FullScreenCheckBox = MakeCheckBox(0, Game->FullScreen);
	BorderlessCheckBox = MakeCheckBox(1, Game->BorderlessWindow);
	// Without save data the tips and blood boxes start ticked.
	TipsCheckBox = MakeCheckBox(2, SaveData ? SaveData->showTips : 1);
	BloodCheckBox = MakeCheckBox(3, SaveData ? SaveData->showBlood : 1);
	CustomCursorCheckBox = MakeCheckBox(4, Game->CustomMousePointer);

	// The index sets the row and must match the caption's place in DrawLabels' sliderKeys.
	MusicSlider = MakeSlider(0, "Music", Game->MusicVolume);
	SpeechSlider = MakeSlider(1, "Speech", Game->SpeechVolume);
	SoundSlider = MakeSlider(2, "Sound", Game->SoundVolume);
	ScreenshakeSlider = MakeSlider(3, "Screenshake", Game->screenShake);

	// The click has a channel of its own so that ClickSound can tell whether the last one is still
	// sounding.
	ChannelClick = std::make_shared<TGameChannel>();
	OptionsFont = FontGUI;
	return 1;
}

int TOptionsScreen::Start() {
	const bool fromCredits = Game->LastTScreen && Game->LastTScreen == CreditsScreen;
	TScreen::Start();
	// Back at the play screen outside a duel, Kill restarts its background loop instead.
	if (fromCredits && (!ReturningToPlay(*this) || DuelMusicPlays())) Game->MusicPlay(0, 0, 0);
	Game->IgnoreEscapeKey = 1;
	Game->GameFade->Init(FadeMs, 0, nullptr, 0, 0, nullptr);
	return 1;
}

int TOptionsScreen::Kill() {
	TScreen::Kill();
	// The sound is stopped while the channel can still be reached; the next line lets go of it.
	if (ChannelClick && ChannelClick->Channel) ChannelClick->Channel->Stop();
	ChannelClick = nullptr;
	OptionsFont = nullptr;
	MusicSlider = SpeechSlider = SoundSlider = ScreenshakeSlider = nullptr;
	for (auto* box : {&FullScreenCheckBox, &BorderlessCheckBox, &TipsCheckBox, &BloodCheckBox, &CustomCursorCheckBox}) {
		if (*box) (*box)->Kill();
		*box = nullptr;
	}
	// On the way back to play, only a duel past its opening panel with audible music keeps what is
	// playing; otherwise the background loop starts.
	if (ReturningToPlay(*this) && (!GameScreen->enemy || GameScreen->PreDuelDialogShowing || !Game->MusicIsAudible()))
		GameScreen->PlayBackgroundLoop(0);
	return 1;
}

int TOptionsScreen::Logic() {
	TScreen::Logic();
	// Kill empties all four sliders together, so testing one covers the others.
	if (!MusicSlider) return 0;
	if (MusicSlider->Manage()) Game->MusicSetVolume(MusicSlider->Value, 0);
	if (SpeechSlider->Manage()) Game->SpeechSetVolume(SpeechSlider->Value, 0);
	// The volume is set before the click plays, so the player hears the new level as a sample.
	if (SoundSlider->Manage()) {
		Game->SoundSetVolume(SoundSlider->Value, 0);
		ClickSound();
	}
	if (ScreenshakeSlider->Manage()) Game->ScreenShakeSetIniValue(ScreenshakeSlider->Value, 0);
	// Destination is not touched here, so OK still leads to the same place after the credits.
	// Nothing is saved on this path; that is left to Close.
	if (Menu->Clicked("credits")) {
		Game->DestinationTScreen = CreditsScreen;
		Game->GameFade->Init(FadeMs, 1, Game->MusicChannel, 0, 0, nullptr);
		return 1;
	}
	if (GameKeyHit(plat::VK_ESCAPE)) {
		if (auto ok = Menu->FindButton("OK")) ok->MouseClickCounter = ok->MouseClickDuration;
		return Close();
	}
	if (Menu->Clicked("OK")) return Close();
	// Its keys switch the display while the screen is open too: the box shows the display as it is.
	FullScreenCheckBox->state = Game->FullScreen ? 1 : 0;
	// The box is set from the game's own flag after the switch, so it shows the mode really in
	// force even if the switch did not take.
	if (FullScreenCheckBox->Logic()) {
		Game->ToggleFullScreen();
		FullScreenCheckBox->state = Game->FullScreen ? 1 : 0;
	}
	// Subtracting from 1 flips the flag, 1 to 0 and 0 to 1, which works only while it holds one of
	// those two values.
	if (TipsCheckBox->Logic() && SaveData) SaveData->showTips = 1 - SaveData->showTips;
	if (BloodCheckBox->Logic() && SaveData) SaveData->showBlood = 1 - SaveData->showBlood;
	// Borderless applies only to a window. In full screen the box is neither drawn nor given its
	// Logic call, so a click on its empty place does nothing.
	if (!Game->FullScreen && BorderlessCheckBox->Logic()) {
		Game->ToggleBorderless();
		BorderlessCheckBox->state = Game->BorderlessWindow ? 1 : 0;
	}
	if (CustomCursorCheckBox->Logic()) {
		Game->CustomMousePointer = 1 - Game->CustomMousePointer;
		if (Game->CustomMousePointer)
			plat::HideMouse();
		else
			plat::ShowMouse();
	}
	return 1;
}

int TOptionsScreen::Close() {
	// A second OK or Esc during a fade is ignored, so the settings are not saved twice and the
	// fade does not start over.
	if (Game->GameFade->Active) return 0;
	// A volume of 0 leaves its channel's switch as it was; any other volume turns it on.
	if (Game->MusicVolume > 0) Game->Music = 1;
	if (Game->SpeechVolume > 0) Game->Speech = 1;
	if (Game->SoundVolume > 0) Game->Sound = 1;
	Game->IniUpdate(1);
	if (Game->CurrentProfile) Game->CurrentProfile->Save();
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	Game->GameFade->Init(FadeMs, 1, nullptr, 0, 0, nullptr);
	Game->DestinationTScreen = Destination;
	if (ReturningToPlay(*this) && Level && Level->cardList) Level->cardList->UpdateImages();
	return 1;
}

// The destination is set before Close because Close returns early during a fade and would then
// leave it unset.
int TOptionsScreen::SetEscDestination() {
	Game->DestinationTScreen = Destination;
	Close();
	return 0;
}

// Plays the OK button's click, one at a time: while the last one still sounds the call returns 0,
// so dragging the sound slider does not pile up clicks.
int TOptionsScreen::ClickSound() {
	auto ok = Menu ? Menu->FindButton("OK") : nullptr;
	if (!ok || !ok->SoundClick || !Game->Channels || !ChannelClick) return 0;
	if (ChannelClick->Channel && ChannelClick->Channel->Playing()) return 0;
	Game->Channels->PlayGameSound(ok->SoundClick, ChannelClick, 1.0f, 0);
	return 1;
}

int TOptionsScreen::LoadToggle(int on, const std::string& buttonName) {
	if (!Menu) return 0;
	return Menu->AddQuick(on ? "on" : "off", buttonName) ? 1 : 0;
}

int TOptionsScreen::Draw() {
	plat::SetBlend(plat::SOLIDBLEND);
	if (Image) plat::DrawImage(*Image, 0, 0);
	plat::SetBlend(plat::ALPHABLEND);
	if (Menu) Menu->Draw(0, 0);
	DrawLabels();
	plat::SetColor(255, 255, 255);
	plat::SetScale(1, 1);
	for (const auto& slider : {MusicSlider, SpeechSlider, SoundSlider, ScreenshakeSlider})
		if (slider) slider->Draw();
	for (const auto& box : {FullScreenCheckBox, TipsCheckBox, BloodCheckBox, CustomCursorCheckBox})
		if (box) box->Draw();
	if (!Game->FullScreen && BorderlessCheckBox) BorderlessCheckBox->Draw();
	return 1;
}

void TOptionsScreen::DrawLabels() {
	if (FontHeader) {
		plat::SetScale(0.75f, 0.75f);
		CreateDialogHeaderColor()->ApplyNoAlpha();
		FontHeader->DrawAligned(GameText->FindString("Options Header"), 960, 169, 3, 1, 1, 0);
		plat::SetScale(1, 1);
		plat::SetColor(255, 255, 255);
	}
	if (!OptionsFont) return;
	CreateDialogTextColor()->ApplyNoAlpha();
	// In slider row order; the speech slider in row 1 is captioned with the "Options Ambient"
	// text.
	const char* sliderKeys[] = {"Options Music", "Options Ambient", "Options Sound", "Options Screenshake"};
	for (int i = 0; i < 4; i++)
		OptionsFont->DrawAlignedWithShadow(GameText->FindString(sliderKeys[i]), 960, SliderY(i) - 12, 3, 1, 1);
	const char* boxKeys[] = {"Options Full Screen", "Options Borderless Window", "Options Show Tips",
	                         "Options Show Blood", "Options Custom Cursor"};
	const int labelX = (VirtualWidth - SLIDER_WIDTH) / 2 + 6;
	for (int i = 0; i < 5; i++) {
		// Skips the caption under the same condition that hides the box in Draw; the rows below
		// keep their places.
		if (i == 1 && Game->FullScreen) continue;
		const std::string text = GameText->FindString(boxKeys[i]);
		// The cap at 1 keeps short captions at normal size, so only long ones change.
		const float scale = std::min(1.0f, OptionsFont->CalcReducedScale(text, LabelWidth));
		plat::SetScale(scale, scale);
		OptionsFont->DrawAlignedWithShadow(text, labelX, CheckBoxY(i) + 8, 0, 1, 1);
	}
	plat::SetScale(1, 1);
}
