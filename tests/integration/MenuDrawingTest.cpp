// A screen built from the toolkit and drawn for real headless: a menu of image buttons captioned in two bitmap
// fonts, a word-wrapped paragraph on a panel and a burst of particles, read back from the screen; then a click made
// of pushed mouse events, run through the game's own loop, reaches exactly one button once.
//
// With KARNWYTH_SCREENSHOT set to a file name the picture is also written there, to be looked at.

#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/Screen.h"
#include "tests/support/World.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Shadow.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The screen under test: its logic runs the menu and keeps the name of every click it reports.
class MenuScreen final : public TScreen {
public:
	int Logic() override {
		Menu->Manage(0, 0);
		for (const auto& button : Menu->Buttons)
			if (Menu->Clicked(button->name)) clicks.push_back(button->name);
		return 1;
	}
	std::vector<std::string> clicks;
};

class MenuDrawingTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		plat::UseSdlBackend();
		ASSERT_TRUE(plat::Graphics(1920, 1080))
		    << "No SDL renderer could be opened headless (SDL_VIDEODRIVER=offscreen needs Mesa's EGL)";
		GraphicsActive = 1;
		plat::ResetDrawState();
		plat::SeedRndFloat(7);
		screen = std::make_shared<MenuScreen>();
		BuildScreen();
	}
	void TearDown() override {
		if (screen && screen->Menu) screen->Menu->Kill();
		plat::EndGraphics();
		GraphicsActive = 0;
		WorldTest::TearDown();
	}

	static std::shared_ptr<TGameImage> Picture(const std::string& name, int midHandle) {
		return TGameImage::Create(Game->ImagePath + name, -1, midHandle);
	}
	static TColorPtr Rgb(int r, int g, int b) { return TColor::Create(r, g, b, 1.0f); }

	void BuildScreen() {
		buttonFont = TBitmapFont::Create(Game->FontPath + "Button", -1, 0, 0);
		smallFont = TBitmapFont::Create(Game->FontPath + "ButtonSmall", -1, 0, 0);
		headerFont = TBitmapFont::Create(Game->FontPath + "Header", -1, 0, 0);
		dialogFont = TBitmapFont::Create(Game->FontPath + "DialogFont", -1, 0, 0);
		background = Picture("Backgrounds/bg1.jpg", 0);
		panel = Picture("Dialogs/MessageDialog.png", 0);

		// Three wide buttons stacked on the right, and a pair of narrow ones centred under them.
		auto menu = TMenu::Create("buttonMO", "buttonclick", 0, 330, 24);
		const auto shadow = TShadow::Create(2, 2, 0.6f);
		for (const auto& [picture, caption] : std::vector<std::pair<std::string, std::string>>{
		         {"newgame", "New Game"}, {"continue", "Continue"}, {"options", "Options"}}) {
			auto button = menu->AddQuickAuto("Toolkit/Wide", picture);
			button->SetupCaption(caption, nullptr, Rgb(246, 235, 203), shadow, buttonFont, Rgb(247, 220, 138));
		}
		menu->AddPair("Toolkit/Narrow", "Toolkit/Narrow", 16, "");
		auto buttons = std::vector<std::shared_ptr<TButton>>(menu->Buttons.begin(), menu->Buttons.end());
		buttons[3]->SetName("credits");
		buttons[4]->SetName("quit");
		buttons[3]->SetupCaption("Credits", nullptr, Rgb(246, 235, 203), shadow, smallFont, Rgb(247, 220, 138));
		buttons[4]->SetupCaption("Quit", nullptr, Rgb(246, 235, 203), shadow, smallFont, Rgb(247, 220, 138));
		menu->SetX(1180);
		menu->SetPairX("credits", "quit", 1180 + 180 - 248);
		screen->Menu = menu;

		title = TLabel::CreateSpecial("Karnwyth", 960, 150, 3, 0, 0);
		title->Init(nullptr, Rgb(247, 220, 138), nullptr, 0, headerFont, nullptr, "");
		paragraph = TLabel::CreateSpecial(
		    "Every hand is a puzzle of cards laid on the table. Play a card one above or one below the card on the "
		    "foundation, charge your weapons with the suits you play, and strike before the enemy answers.",
		    540, 540, 1, 640, 1);
		paragraph->Init(nullptr, Rgb(30, 42, 68), nullptr, 0, dialogFont, nullptr, "");
		paragraph->LineGap = 44;
		paragraph->PreCalcWordWrap();

		// A burst of sparkles around the title, as the recipes make them: three kinds, random directions, light.
		const std::vector<std::shared_ptr<TGameImage>> sparkles = {Picture("Particles/Vesksparkle.png", 1),
		                                                           Picture("Particles/sparkle.png", 1),
		                                                           Picture("Particles/sparklegold.png", 1)};
		auto glow = EffectParticles->AddNew(960, 150, Picture("Particles/MagicHighlight.png", 1), 0, 0, 0, 0, 1, 1,
		                                    0.5f, 5, 0, 0, 1);
		glow->Color = Rgb(214, 166, 66);
		const auto tint = Rgb(255, 214, 120);
		for (int i = 0; i < ParticleCount(100); i++) {
			const double angle = plat::Rnd(0, 360) * std::numbers::pi / 180;
			const double speed = plat::Rnd(1.5, 8);
			auto sparkle = EffectParticles->AddNew(960, 150, sparkles[static_cast<size_t>(i % 3)],
			                                       static_cast<float>(std::sin(angle) * speed * 1.6),
			                                       static_cast<float>(std::cos(angle) * speed * 0.5), 0, 1500, 1, 1,
			                                       plat::RndFloat(0.5f, 3), plat::RndFloat(0.5f, 1.2f), 0, 0, 0);
			sparkle->Color = tint;
		}
		for (int tick = 0; tick < 30; tick++)
			EffectParticles->Move();
	}

	// The pointer rests on "Continue", which shows its mouse-over picture and caption colour.
	void DrawScreen() {
		auto hovered = screen->Menu->FindButton("continue");
		Game->Mouse->x = static_cast<int>(hovered->x) + 40;
		Game->Mouse->y = static_cast<int>(hovered->y) + 20;
		screen->Menu->Manage(0, 0);
		plat::SetClsColor(0, 0, 0);
		plat::Cls();
		plat::SetBlend(plat::SOLIDBLEND);
		plat::DrawImage(*background->image, 0, 0);
		plat::SetBlend(plat::ALPHABLEND);
		plat::DrawImage(*panel->image, 140, 330);
		title->Draw(0, 0, 1);
		paragraph->Draw(0, 0, 1);
		screen->Menu->Draw(0, 0);
		EffectParticles->Draw();
	}

	// How many pixels of the rectangle pass the test.
	static int Count(const plat::Pixmap& shot, int x, int y, int w, int h,
	                 const std::function<bool(int, int, int)>& test) {
		int count = 0;
		for (int py = y; py < y + h; py++)
			for (int px = x; px < x + w; px++) {
				const uint32_t p = shot.Get(px, py);
				if (test((p >> 16) & 255, (p >> 8) & 255, p & 255)) count++;
			}
		return count;
	}
	static bool Light(int r, int g, int b) { return r > 200 && g > 185 && b > 110; }
	static bool Dark(int r, int g, int b) { return r + g + b < 200; }

	std::shared_ptr<MenuScreen> screen;
	std::shared_ptr<TBitmapFont> buttonFont, smallFont, headerFont, dialogFont;
	std::shared_ptr<TGameImage> background, panel;
	std::shared_ptr<TLabel> title, paragraph;
};

TEST_F(MenuDrawingTest, TheMenuCaptionsParagraphAndParticlesShowWhereTheyBelong) {
	DrawScreen();
	const plat::PixmapPtr shot = plat::GrabBackBuffer();
	ASSERT_TRUE(shot);
	ASSERT_EQ(shot->width, 1920);
	if (const char* keep = std::getenv("KARNWYTH_SCREENSHOT")) plat::SavePixmapPNG(*shot, keep);
	plat::Flip(0);

	// Every button shows its dark body with a light caption across its middle, and nothing light outside it.
	for (const auto& button : screen->Menu->Buttons) {
		const int x = static_cast<int>(button->x), y = static_cast<int>(button->y);
		const int inner = Count(*shot, x + 20, y + 16, button->w - 40, button->h - 32, Light);
		EXPECT_GT(inner, 150) << button->name << ": the caption shows";
		EXPECT_GT(Count(*shot, x + 20, y + 16, button->w - 40, button->h - 32, Dark), inner) << button->name;
		EXPECT_LT(Count(*shot, x + 20, y + 16, 12, button->h - 32, Light), 5) << button->name << ": caption centred";
	}
	// The paragraph is written in dark ink over several lines on the light panel.
	EXPECT_GE(paragraph->TotalLines, 3);
	const int top = 540 - static_cast<int>(paragraph->H) / 2;
	for (int line = 0; line < paragraph->TotalLines; line++) {
		const int y = top + line * paragraph->LineGap;
		EXPECT_GT(Count(*shot, 200, y, 680, paragraph->LineGap, Dark), 300) << "line " << line;
	}
	EXPECT_LT(Count(*shot, 200, top - 60, 680, 50, Dark), 20) << "nothing above the paragraph";
	// Sparkles are scattered around the title, beyond the title's own letters.
	EXPECT_GT(Count(*shot, 560, 60, 200, 200, Light) + Count(*shot, 1160, 60, 200, 200, Light), 40);
	EXPECT_GT(Count(*shot, 760, 110, 400, 80, Light), 500) << "the title";
}

TEST_F(MenuDrawingTest, APushedClickReachesOneButtonOnce) {
	screen->PreStart();
	auto target = screen->Menu->FindButton("continue");
	ASSERT_TRUE(target);
	const int x = static_cast<int>(target->x) + target->w / 2, y = static_cast<int>(target->y) + target->h / 2;
	const auto frame = [&](int ms) {
		clock.Advance(ms);
		ASSERT_EQ(Game->MainLogicLoop(), 1);
	};
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, x, y});
	frame(20);
	EXPECT_EQ(target->MouseOver, 1);
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, x, y});
	for (int i = 0; i < 10; i++)
		frame(20);
	plat::PushEvent({plat::EVENT_MOUSEUP, 1, x, y});
	for (int i = 0; i < 10; i++)
		frame(20);
	EXPECT_EQ(screen->clicks, (std::vector<std::string>{"CONTINUE"}));

	// A press and its release within one frame are one click too.
	screen->clicks.clear();
	for (int i = 0; i < 60; i++)
		frame(20);
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, x, y});
	plat::PushEvent({plat::EVENT_MOUSEUP, 1, x, y});
	for (int i = 0; i < 10; i++)
		frame(20);
	EXPECT_EQ(screen->clicks, (std::vector<std::string>{"CONTINUE"}));
}

} // namespace
