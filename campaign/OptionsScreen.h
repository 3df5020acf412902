#pragma once
// TOptionsScreen: the volumes, screen shake, window mode, tips, blood and pointer, reached from the title screen
// and the pause menu. Sliders and check boxes act at once; leaving writes the settings file and saves the profile,
// then returns to the screen that opened it (Destination).

#include "shell/Screen.h"

#include <memory>
#include <string>

class TBitmapFont;
class TCheckBox;
class TGameChannel;
class TSlider;

class TOptionsScreen final : public TScreen {
public:
	static constexpr int CENTRE_OFFSET_X = 0;
	static constexpr int CHECK_BOX_X = 1056;
	static constexpr int CHECK_BOX_Y = 557;
	static constexpr int CHECK_BOX_GAP = 47;
	static constexpr int SLIDER_Y = 275;
	static constexpr int SLIDER_GAP = 74;
	static constexpr int SLIDER_WIDTH = 284;

	// The sound slider's feedback click plays here, one at a time.
	std::shared_ptr<TGameChannel> ChannelClick;
	std::shared_ptr<TBitmapFont> OptionsFont;
	std::shared_ptr<TSlider> MusicSlider, SpeechSlider, SoundSlider, ScreenshakeSlider;
	std::shared_ptr<TCheckBox> FullScreenCheckBox, BorderlessCheckBox, TipsCheckBox, BloodCheckBox,
	    CustomCursorCheckBox;

	TOptionsScreen() { name = "options"; }

	int Load() override;
	int Start() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;
	int ClickSound();
	// Writes the settings and the profile and fades out towards Destination.
	int Close();
	// A menu button named `name` with the picture "on" or "off".
	int LoadToggle(int on, const std::string& name);

private:
	void DrawLabels();
};

inline std::shared_ptr<TOptionsScreen> OptionsScreen;
