// The game's own rasteriser held to SDL's OpenGL renderer on real scenes of the game (the title, the map, the shop
// and the duel under a flame impact over a storm of 2,000 sparks): each scene is drawn, without a tick between,
// through the OpenGL renderer (on a machine without a graphics card, Mesa's software one) and through the rasteriser
// with its AVX2 fills and with its plain ones. The rasteriser's two forms agree to the bit; each agrees with the
// OpenGL picture to within 8/255 on every channel of every pixel, with a PSNR of 45 dB or more over the frame (the
// filters weigh texels in 1/256 steps, against the GL's finer ones, and the spark frame sums that over many layers).
// With KARNWYTH_REFERENCE_PICTURES naming a folder, the pictures are kept there to look at.

#include "bench/DuelStorm.h"
#include "campaign/MapScreen.h"
#include "campaign/ShopScreen.h"
#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "effects/WeaponImpacts.h"
#include "platform/RendererChoice.h"
#include "platform/SdlRenderer.h"
#include "shell/DrawHelpers.h"
#include "tests/integration/DuelPathFixture.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct Difference {
	int largest = 0;   // the most any channel of any pixel is off, of 255
	double psnr = 1e9; // over the red, green and blue of the whole frame, in dB
	int pixelsOff = 0; // pixels that differ at all
};

Difference Compare(const plat::Pixmap& a, const plat::Pixmap& b) {
	Difference d;
	double squares = 0;
	for (size_t i = 0; i < a.pixels.size(); ++i) {
		if (a.pixels[i] == b.pixels[i]) continue;
		++d.pixelsOff;
		for (int shift : {16, 8, 0}) {
			const int off = std::abs(static_cast<int>((a.pixels[i] >> shift) & 255) -
			                         static_cast<int>((b.pixels[i] >> shift) & 255));
			d.largest = std::max(d.largest, off);
			squares += off * off;
		}
	}
	if (squares > 0) d.psnr = 10 * std::log10(255.0 * 255.0 / (squares / (3.0 * a.pixels.size())));
	return d;
}

class ReferencePictureTest : public DuelPathTest {
protected:
	void TearDown() override {
		BeforeFlipHook = nullptr;
		plat::detail::PreferRenderer(plat::RendererKind::Best);
		plat::EndGraphics();
		GraphicsActive = 0;
		DuelPathTest::TearDown();
	}

	// The scene as the game shows it at this moment: the screen's whole frame, taken just before the flip.
	static plat::PixmapPtr ScreenAsShown() {
		static plat::PixmapPtr grabbed;
		grabbed = nullptr;
		BeforeFlipHook = [] { grabbed = plat::GrabBackBuffer(); };
		Game->ScreenDraw();
		BeforeFlipHook = nullptr;
		return grabbed;
	}

	// The scene drawn and grabbed by `draw` through each renderer in turn, at the game's 1920 x 1080, on a clock
	// held still so that each draws the very same frame; then held to the OpenGL picture.
	void Check(const std::string& scene, const std::function<plat::PixmapPtr()>& draw) {
		plat::FakeClock still(stepping.Now());
		plat::SetClock(&still);
		plat::PixmapPtr gl, wide, plain;
		for (plat::RendererKind kind : {plat::RendererKind::SdlOpenGl, plat::RendererKind::Raster}) {
			plat::detail::PreferRenderer(kind);
			plat::UseSdlBackend();
			ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0)) << scene;
			plat::ApplyLetterbox(plat::ComputeLetterbox(1920, 1080, VirtualWidth, VirtualHeight));
			if (kind == plat::RendererKind::SdlOpenGl) {
				gl = draw();
				continue;
			}
			ASSERT_STREQ(plat::CurrentRenderer().Name(), "raster");
			plat::soft::AllowAvx2Fills(true);
			wide = draw();
			plat::soft::AllowAvx2Fills(false);
			ASSERT_FALSE(plat::soft::Avx2Fills());
			plain = draw();
		}
		plat::SetClock(&stepping);
		ASSERT_TRUE(gl && wide && plain) << scene;
		ASSERT_EQ(gl->width, 1920);
		ASSERT_EQ(gl->height, 1080);
		if (const char* folder = std::getenv("KARNWYTH_REFERENCE_PICTURES")) {
			plat::SavePixmapPNG(*gl, std::string(folder) + "/" + scene + "-opengl.png");
			plat::SavePixmapPNG(*wide, std::string(folder) + "/" + scene + "-raster.png");
			plat::SavePixmapPNG(*plain, std::string(folder) + "/" + scene + "-raster-plain.png");
		}
		EXPECT_EQ(Compare(*wide, *plain).pixelsOff, 0) << scene << ": the AVX2 and the plain fills differ";
		for (const auto& [form, picture] : {std::pair{"AVX2", wide}, std::pair{"plain", plain}}) {
			const Difference d = Compare(*gl, *picture);
			EXPECT_LE(d.largest, 8) << scene << ", " << form << " fills";
			EXPECT_GE(d.psnr, 45.0) << scene << ", " << form << " fills";
			// Not a blank frame on both sides: the scene's pictures are there.
			EXPECT_GT(std::count_if(picture->pixels.begin(), picture->pixels.end(),
			                        [](uint32_t p) { return (p & 0x00FFFFFFu) != 0; }),
			          1920 * 1080 / 2)
			    << scene;
			std::printf("%s, %s fills against OpenGL: %d pixels differ, at most %d/255, PSNR %.1f dB\n", scene.c_str(),
			            form, d.pixelsOff, d.largest, d.psnr);
		}
	}

	// The remembered player's campaign, from the title's Start Game to the map.
	void OnTheMap() {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		ClickButton(*TitleScreen->Menu->FindButton("play"));
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
		RunUntil([] { return false; }, 60);
	}
};

} // namespace

TEST_F(ReferencePictureTest, TheTitle) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	RunUntil([] { return false; }, 30);
	Check("title", ScreenAsShown);
}

TEST_F(ReferencePictureTest, TheMap) {
	OnTheMap();
	Check("map", ScreenAsShown);
}

TEST_F(ReferencePictureTest, TheShop) {
	OnTheMap();
	// Two items on sale, so that the shop shows their cards.
	for (int id : {35, 31})
		SaveData->shopItemList->AddFromTemplate(CollectibleCardList->GetTemplate(id, 1));
	const auto shop = MapScreen->Menu->FindButton("shop");
	ASSERT_TRUE(shop);
	ClickButton(*shop);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == ShopScreen && !Game->Fading(); }));
	RunUntil([] { return false; }, 30);
	Check("shop", ScreenAsShown);
}

// The heaviest frame of the duel bench: a flame impact 20 ticks on, over the storm of sparks.
TEST_F(ReferencePictureTest, TheDuelUnderAFlameImpactOverASparkStorm) {
	ReachPreDuelPanel();
	PressDuel();
	ASSERT_EQ(GameScreen->duelMode, 1);
	const auto flame = MakeFlameWeapon();
	TParticleList storm;
	FillSparkStorm(storm);
	CreateFlameImpactEffect(1400, 700, flame);
	for (int tick = 0; tick < 20; ++tick) {
		GameScreen->Logic();
		storm.Manage();
	}
	ASSERT_GE(storm.Count() + EffectParticles->Count(), 2000);
	Check("duel-storm", [&storm] {
		plat::Cls();
		GameScreen->Draw();
		storm.Draw();
		return plat::GrabBackBuffer();
	});
}
