// The game's message, question and name dialogs drawn over a hand on the headless SDL renderer, in a full-size
// window and in a smaller one: the dimmed table shows around the dialog, the panel and its button stand where the
// layout put them, scaled with the window; the hand's own question reads light on the panel. The pictures are kept
// beside the tests' build for a look.

#include "campaign/GameDialogs.h"

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogTextInput.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"
#include "toolkit/TextInput.h"

#include <algorithm>

namespace {

class DialogPictureTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		plat::UseSdlBackend();
		for (const char* sound : {"GUI/Confirm", "GUI/SlideOut", "GUI/SlideIn", "GUI/OKDialog", "GUI/Typing"})
			SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
		ImageBank->Load("Player/StoryStance/PlayerReady1", "", -1, 0);
	}
	void TearDown() override {
		FontButton = FontButtonSmall = FontHeader = FontNumeric = FontDialog = FontGUI = nullptr;
		plat::EndGraphics();
		GraphicsActive = 0;
		PlayScreenTest::TearDown();
	}
	void OpenWindow(int width, int height) {
		ASSERT_TRUE(plat::Graphics(width, height)) << "no SDL renderer headless (SDL_VIDEODRIVER=offscreen)";
		plat::ApplyLetterbox(plat::ComputeLetterbox(width, height, VirtualWidth, VirtualHeight));
		GraphicsActive = 1;
		// A window: the dim layer covers the logical screen, as it does when the game runs windowed.
		Game->FullScreen = 0;
		for (auto [font, name] : {std::pair{&FontButton, "Button"}, std::pair{&FontButtonSmall, "ButtonSmall"},
		                          std::pair{&FontHeader, "Header"}, std::pair{&FontNumeric, "NumericFont"},
		                          std::pair{&FontDialog, "DialogFont"}, std::pair{&FontGUI, "GUIFont"}})
			*font = TBitmapFont::Create(Game->FontPath + name, -1, 0, 0);
	}
	// The hand behind the dialog, the dialog arrived, both drawn and read back.
	plat::PixmapPtr DrawOverTheHand(TDialog& dialog, const std::string& name) {
		for (int i = 0; i < 100 && dialog.Transitioning; i++) dialog.Manage();
		plat::Cls();
		GameScreen->Draw();
		dialog.Draw();
		auto picture = plat::GrabBackBuffer();
		if (picture) plat::SavePixmapPNG(*picture, KARNWYTH_GAME_DIR "/../dialog-" + name + ".png");
		return picture;
	}
	static int Brightness(const plat::Pixmap& picture, float x, float y, float scale) {
		const uint32_t argb = picture.Get(static_cast<int>(x * scale), static_cast<int>(y * scale));
		return static_cast<int>(((argb >> 16) & 255) + ((argb >> 8) & 255) + (argb & 255));
	}
};

TEST_F(DialogPictureTest, MessageQuestionAndNamePromptOverAHandAtTwoWindowSizes) {
	for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
		OpenWindow(width, height);
		StartHand(1, 1);
		PlayThroughIntro();
		const float scale = static_cast<float>(width) / static_cast<float>(VirtualWidth);
		const std::string size = std::to_string(width);

		auto message = CreateMessageDialog(GameText->FindString("StoryMessageHeader0"),
		                                   GameText->FindString("StoryMessageText0"), "", "");
		auto question = CreateConfirmDialog(GameText->FindString("Restart Chapter Body"));
		auto prompt = CreateEnterNameDialog(1);
		prompt->TextInput->Text = "Aldric";
		prompt->TextInput->CurrentChar = 7;
		plat::Cls();
		GameScreen->Draw();
		auto bare = plat::GrabBackBuffer();
		ASSERT_TRUE(bare);
		const int cardLight = Brightness(*bare, static_cast<float>(FoundationX), static_cast<float>(FoundationY) - 40, scale);
		const std::pair<TDialog*, std::string> shots[] = {
		    {message.get(), "message"}, {question.get(), "question"}, {prompt.get(), "name"}};
		for (const auto& [dialog, name] : shots) {
			auto picture = DrawOverTheHand(*dialog, name + "-" + size);
			ASSERT_TRUE(picture);
			EXPECT_EQ(picture->width, width);
			// The dim layer darkens the table outside the panel; the panel itself is lit by its text and buttons.
			const int dimmed = Brightness(*picture, static_cast<float>(FoundationX), static_cast<float>(FoundationY) - 40, scale);
			EXPECT_NEAR(dimmed, cardLight / 2, 30) << name << ": the table is dimmed to half";
			for (const auto& button : dialog->Menu->Buttons) {
				const float cx = button->x + static_cast<float>(button->w) / 2;
				const float cy = button->y + static_cast<float>(button->h) / 2;
				EXPECT_GT(Brightness(*picture, cx, cy - static_cast<float>(button->h) / 2 + 3, scale), 60)
				    << name << " " << button->name << " at " << size;
			}
			dialog->Kill();
		}
		// The hand's own question, drawn by the play screen with its own title over the panel.
		GameScreen->ShowQuestion("End Turn Header", "End Turn Body", "endturn");
		auto& endTurn = *GameScreen->yesNoDialog;
		for (int i = 0; i < 100 && endTurn.Transitioning; i++) endTurn.Manage();
		plat::Cls();
		GameScreen->Draw();
		auto asked = plat::GrabBackBuffer();
		ASSERT_TRUE(asked);
		plat::SavePixmapPNG(*asked, KARNWYTH_GAME_DIR "/../dialog-endturn-" + size + ".png");
		EXPECT_NEAR(Brightness(*asked, static_cast<float>(FoundationX), static_cast<float>(FoundationY) - 40, scale),
		            cardLight / 2, 30);
		// The title is light on the dark panel: somewhere on its line a pixel is far brighter than the panel.
		int brightest = 0;
		for (int dx = -120; dx <= 120; dx += 2)
			brightest = std::max(brightest, Brightness(*asked, static_cast<float>(VirtualWidth / 2 + dx), 395, scale));
		EXPECT_GT(brightest, 500) << "the question's title must read on the panel";
		endTurn.Kill();
		GameScreen->yesNoDialog = nullptr;
		GameScreen->Kill();
		plat::EndGraphics();
	}
}

} // namespace
