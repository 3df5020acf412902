// The options screen after the real start-up: sliders and boxes act at once, closing writes the settings and the
// switches, Esc closes like OK, and what was set is there again after a restart.

#include "campaign/OptionsScreen.h"

#include "campaign/TitleScreen.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/GameFade.h"
#include "shell/InputTables.h"
#include "shell/MainBody.h"
#include "table/SaveData.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Slider.h"

#include <algorithm>

namespace {

class OptionsScreenTest : public StartedGameTest {
protected:
	void Open() {
		OptionsScreen->Destination = TitleScreen;
		OptionsScreen->Load();
		OptionsScreen->Start();
		Game->GameFade->Finish(); // the screen has faded in
	}
	// The left button held with the pointer at (x, y), for one tick of the screen.
	void PressAt(int x, int y) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
		Game->Mouse->b1 = Game->Mouse->mb = 1;
		OptionsScreen->Logic();
		Game->Mouse->b1 = Game->Mouse->mb = 0;
	}
	static void Hit(int key) { KeyHitCounts[static_cast<size_t>(key)] = 1; }
	bool SettingsHave(const std::string& line) const {
		return ReadUserFile("karnwyth.ini").find("\r\n" + line + "\r\n") != std::string::npos;
	}
};

TEST_F(OptionsScreenTest, ControlsSitWhereTheScreenPutsThem) {
	Open();
	EXPECT_FLOAT_EQ(OptionsScreen->MusicSlider->x, 821);
	EXPECT_FLOAT_EQ(OptionsScreen->ScreenshakeSlider->y, 497);
	EXPECT_FLOAT_EQ(OptionsScreen->FullScreenCheckBox->y, 580);
	EXPECT_FLOAT_EQ(OptionsScreen->CustomCursorCheckBox->y, 768);
	EXPECT_FLOAT_EQ(OptionsScreen->CustomCursorCheckBox->x, 1056);
	EXPECT_EQ(OptionsScreen->MusicSlider->Value, Game->MusicVolume);
	OptionsScreen->Draw();
	OptionsScreen->Kill();
}

TEST_F(OptionsScreenTest, VolumesFollowTheSlidersAndClosingWritesThemWithTheirSwitches) {
	Game->Music = 0;
	Game->Sound = 0;
	Open();
	const auto& music = *OptionsScreen->MusicSlider;
	// 30 % along the music track's travel, between its 15 pixel dead zones.
	PressAt(static_cast<int>(music.x) + 15 + (music.w - 30) * 30 / 100, static_cast<int>(music.y) + 5);
	EXPECT_EQ(Game->MusicVolume, 30);
	const auto& sound = *OptionsScreen->SoundSlider;
	PressAt(static_cast<int>(sound.x) + 2, static_cast<int>(sound.y) + 5); // in the dead zone: 0
	EXPECT_EQ(Game->SoundVolume, 0);
	const auto& shake = *OptionsScreen->ScreenshakeSlider;
	PressAt(static_cast<int>(shake.x + shake.w) - 2, static_cast<int>(shake.y) + 5);
	EXPECT_EQ(Game->screenShake, 100);
	EXPECT_FALSE(SettingsHave("MUSIC VOLUME=30")); // nothing is written before closing
	Hit(plat::VK_ESCAPE);
	OptionsScreen->Logic();
	EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
	EXPECT_EQ(Game->GameFade->Out, 1);
	EXPECT_GT(OptionsScreen->Menu->FindButton("OK")->MouseClickCounter, 0); // Esc shows the OK button pressed
	EXPECT_EQ(Game->Music, 1);
	EXPECT_EQ(Game->Sound, 0); // a volume of 0 leaves its switch alone
	EXPECT_TRUE(SettingsHave("MUSIC VOLUME=30"));
	EXPECT_TRUE(SettingsHave("SOUND VOLUME=0"));
	OptionsScreen->Kill();

	ExitSequence();
	StartGame();
	EXPECT_EQ(Game->MusicVolume, 30);
	EXPECT_EQ(Game->SoundVolume, 0);
	EXPECT_EQ(Game->Music, 1);
	EXPECT_EQ(Game->screenShake, 100);
}

TEST_F(OptionsScreenTest, BoxesToggleTheirSettingsAndBorderlessOnlyInAWindow) {
	Open();
	const int tips = SaveData->showTips, blood = SaveData->showBlood, pointer = Game->CustomMousePointer;
	auto click = [&](const TCheckBox& box) {
		Game->Mouse->x = static_cast<int>(box.x) + 5;
		Game->Mouse->y = static_cast<int>(box.y) + 5;
		Game->Mouse->h1 = Game->Mouse->mh = 1;
		OptionsScreen->Logic();
	};
	click(*OptionsScreen->TipsCheckBox);
	click(*OptionsScreen->BloodCheckBox);
	click(*OptionsScreen->CustomCursorCheckBox);
	EXPECT_EQ(SaveData->showTips, 1 - tips);
	EXPECT_EQ(SaveData->showBlood, 1 - blood);
	EXPECT_EQ(Game->CustomMousePointer, 1 - pointer);
	const int borderless = Game->BorderlessWindow;
	Game->FullScreen = 1;
	click(*OptionsScreen->BorderlessCheckBox);
	EXPECT_EQ(Game->BorderlessWindow, borderless); // hidden in full screen
	Game->FullScreen = 0;
	click(*OptionsScreen->BorderlessCheckBox);
	EXPECT_EQ(Game->BorderlessWindow, 1 - borderless);
	EXPECT_EQ(OptionsScreen->BorderlessCheckBox->state, Game->BorderlessWindow);
	OptionsScreen->Kill();
}

// In a window all five box labels show, each in the labels' one font at its full size, and each ends well left of
// its box: the glyphs drawn in a box's row are drawn at scale 1 and stop short of the box.
TEST_F(OptionsScreenTest, EachBoxLabelIsFullSizeAndClearOfItsBox) {
	Game->FullScreen = 0;
	Open();
	auto& recorder = *plat::CurrentRecording();
	recorder.ClearCalls();
	OptionsScreen->Draw();
	const std::shared_ptr<TCheckBox> boxes[] = {OptionsScreen->FullScreenCheckBox, OptionsScreen->BorderlessCheckBox,
	                                            OptionsScreen->TipsCheckBox, OptionsScreen->BloodCheckBox,
	                                            OptionsScreen->CustomCursorCheckBox};
	for (const auto& box : boxes) {
		float right = 0;
		int glyphs = 0, shrunk = 0;
		for (const auto& recorded : recorder.Calls()) {
			const plat::DrawCall& call = recorded.call;
			if (call.kind != plat::DrawKind::SubImage || call.state.red == 0) continue; // not the shadow pass
			if (call.y < box->y - 12 || call.y > box->y + 40 || call.x >= box->x) continue;
			right = std::max(right, call.x + call.w * call.state.scaleX);
			shrunk += call.state.scaleX != 1.0f;
			glyphs++;
		}
		ASSERT_GT(glyphs, 3) << box->y;
		EXPECT_EQ(shrunk, 0) << "the label of the box at y " << box->y << " is drawn smaller than the others";
		EXPECT_LE(right, box->x - 12) << "the label of the box at y " << box->y << " runs into it";
	}
	OptionsScreen->Kill();
}

} // namespace
