// A frame of the play screen mid-hand, drawn on the headless SDL renderer: the table, the stock and the foundation
// stand at their places and the HUD is in place. The picture is kept as a PNG in the test's temporary home.

#include "effects/CardEffects.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/ResourceLoading.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"

#include <cstdlib>
#include <iterator>

namespace {

class PlayScreenPictureTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		plat::UseSdlBackend();
		ASSERT_TRUE(plat::Graphics(1920, 1080)) << "no SDL renderer headless (SDL_VIDEODRIVER=offscreen)";
		GraphicsActive = 1;
		FontButton = TBitmapFont::Create(Game->FontPath + "Button", -1, 0, 0);
		FontButtonSmall = TBitmapFont::Create(Game->FontPath + "ButtonSmall", -1, 0, 0);
		FontHeader = TBitmapFont::Create(Game->FontPath + "Header", -1, 0, 0);
		FontNumeric = TBitmapFont::Create(Game->FontPath + "NumericFont", -1, 0, 0);
		ImageBank->Load("Player/StoryStance/PlayerReady1", "", -1, 0);
	}
	void TearDown() override {
		FontButton = FontButtonSmall = FontHeader = FontNumeric = nullptr;
		plat::EndGraphics();
		GraphicsActive = 0;
		PlayScreenTest::TearDown();
	}
	// The colour of one pixel of the picture.
	static void Pixel(const plat::Pixmap& picture, int x, int y, int& r, int& g, int& b) {
		const uint32_t argb = picture.Get(x, y);
		r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
	}
};

TEST_F(PlayScreenPictureTest, AFrameMidHandShowsTheTableTheStockAndTheFoundation) {
	StartHand(1, 1);
	PlayThroughIntro();
	// Two plays, one still in the air.
	for (int play = 0; play < 2; ++play)
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && (*it)->normal && Level->ValidPlay(**it)) {
				Click((*it)->x, (*it)->y);
				for (int i = 0; i < (play == 0 ? 200 : 40); ++i) Frame(5);
				break;
			}
	plat::Cls();
	GameScreen->Draw();
	auto picture = plat::GrabBackBuffer();
	ASSERT_NE(picture, nullptr);
	const std::string path = home + "/play-screen.png";
	ASSERT_TRUE(plat::SavePixmapPNG(*picture, path));
	if (const char* keep = std::getenv("KARNWYTH_KEEP_PICTURE")) plat::SavePixmapPNG(*picture, keep);

	// The foundation card and the top of the stock are drawn where the table keeps them: card faces are light.
	int r = 0, g = 0, b = 0;
	Pixel(*picture, FoundationX, FoundationY - 40, r, g, b);
	EXPECT_GT(r + g + b, 400) << "foundation card";
	ASSERT_NE(Level->topStockCard, nullptr);
	const int stockX = static_cast<int>(Level->topStockCard->x), stockY = static_cast<int>(Level->topStockCard->y);
	Pixel(*picture, stockX, stockY - 60, r, g, b);
	EXPECT_NE(r + g + b, 0) << "stock";
	// A face-up tableau card shows its light face.
	for (const auto& card : *Level->cardList)
		if (card->tableau && card->faceUp && card->inPlay && !card->moving) {
			Pixel(*picture, static_cast<int>(card->x), static_cast<int>(card->y) + 60, r, g, b);
			EXPECT_GT(r + g + b, 300) << "tableau card at " << card->x << "," << card->y;
			break;
		}
}

// The hand's end over the table: with the tableau cleared the three stars have landed upright on their marks and
// "Perfect" stands above them, drawn over the interface; a coin flies to the purse.
TEST_F(PlayScreenPictureTest, AClearedHandEndsWithItsThreeStarsOverTheTable) {
	StartHand(1, 1);
	PlayThroughIntro();
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	EffectParticles->Clear();
	GameScreen->StartLevelEndParticles();
	CreateGoldCoinEffect(1400, 700, PURSE_X, PURSE_Y, 0, 1);
	for (int tick = 0; tick < 280; ++tick) {
		EffectParticles->Move();
		GameScreen->ManageGoldParticles();
	}
	plat::Cls();
	GameScreen->Draw();
	auto picture = plat::GrabBackBuffer();
	ASSERT_NE(picture, nullptr);
	ASSERT_TRUE(plat::SavePixmapPNG(*picture, home + "/level-end.png"));
	if (const char* keep = std::getenv("KARNWYTH_KEEP_STARS_PICTURE")) plat::SavePixmapPNG(*picture, keep);

	// Gold at the middle of each resting star: warm and bright, with little blue.
	const auto items = EffectParticles->Items();
	ASSERT_GE(items.size(), 4u);
	for (size_t i = 0; i < 3; ++i) {
		int r = 0, g = 0, b = 0;
		Pixel(*picture, static_cast<int>(items[i]->x), static_cast<int>(items[i]->y), r, g, b);
		EXPECT_GT(r, 180) << "star " << i;
		EXPECT_GT(g, 120) << "star " << i;
		EXPECT_LT(b, r - 60) << "star " << i;
	}
	EXPECT_NEAR(items[2]->x, 960, 5);
	EXPECT_EQ(Player->levelGoldInTransit, 0) << "the coin has landed";
}

} // namespace
