// The game's own rasteriser held to SDL's OpenGL renderer on real scenes of the game (the title, the map, the shop,
// the duel under a flame impact over a storm of 2,000 sparks, the lantern's glow over the table, and the duel's table
// in a smaller window): each scene is drawn, without a tick between, through the OpenGL renderer (on a machine without
// a graphics card, Mesa's software one) and through the rasteriser with its AVX2 fills and with its plain ones. The
// rasteriser's two forms agree to the bit; each is held to the OpenGL picture by the largest difference on any channel
// of any pixel and by the PSNR over the frame, within what the two paths legitimately differ by:
// - A picture read between its texels (scaled, turned, or laid off the pixel grid) is weighed in 1/256 steps of a
//   texel and rounded after each of its two lerps, and its blend is rounded again, where the GL rounds its own way: a
//   layer over a hard edge comes out up to about 4/255 apart (the title, the map and the shop show 3 or 4), and
//   layers drawn over one another mostly cover each other's differences. The bound there is 8/255.
// - Where layers compound what lies under them, so do their differences: added sparks add theirs, and a doubling
//   multiply doubles the difference under it (the lantern's glow passes over the table up to four times, and a
//   difference of 1 under three passes comes out as 8). The storm and the lantern show 8/255; their bound is 16, a
//   doubling more.
// - The PSNR floors stand about 6 dB (twice the RMS difference) or more under what each kind of scene shows: 60 dB
//   where most pictures lie one texel to a pixel (68 to 72), 46 where every picture is scaled into a smaller window
//   (52), 44 for the compounding scenes (50 and 55). A faint fault spread over the frame (a missing 3 % dimming layer
//   gives about 32 dB) fails them all.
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

// How far a scene's pictures may lie from the OpenGL one (see the top of this file).
struct Room {
	int largest;
	double psnr;
};
constexpr Room kOnTheGrid{8, 60}, kScaled{8, 46}, kCompounding{16, 44};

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

	// The scene drawn and grabbed by `draw` through each renderer in turn, in a window of the size (the game's
	// 1920 x 1080 unless named), on a clock held still so that each draws the very same frame; then held to the
	// OpenGL picture.
	void Check(const std::string& scene, const std::function<plat::PixmapPtr()>& draw, Room room, int width = 1920,
	           int height = 1080) {
		plat::FakeClock still(stepping.Now());
		plat::SetClock(&still);
		plat::PixmapPtr gl, wide, plain;
		for (plat::RendererKind kind : {plat::RendererKind::SdlOpenGl, plat::RendererKind::Raster}) {
			plat::detail::PreferRenderer(kind);
			plat::UseSdlBackend();
			ASSERT_TRUE(plat::Graphics(width, height, 0, 60, 0)) << scene;
			plat::ApplyLetterbox(plat::ComputeLetterbox(width, height, VirtualWidth, VirtualHeight));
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
		ASSERT_EQ(gl->width, width);
		ASSERT_EQ(gl->height, height);
		if (const char* folder = std::getenv("KARNWYTH_REFERENCE_PICTURES")) {
			plat::SavePixmapPNG(*gl, std::string(folder) + "/" + scene + "-opengl.png");
			plat::SavePixmapPNG(*wide, std::string(folder) + "/" + scene + "-raster.png");
			plat::SavePixmapPNG(*plain, std::string(folder) + "/" + scene + "-raster-plain.png");
		}
		EXPECT_EQ(Compare(*wide, *plain).pixelsOff, 0) << scene << ": the AVX2 and the plain fills differ";
		for (const auto& [form, picture] : {std::pair{"AVX2", wide}, std::pair{"plain", plain}}) {
			const Difference d = Compare(*gl, *picture);
			EXPECT_LE(d.largest, room.largest) << scene << ", " << form << " fills";
			EXPECT_GE(d.psnr, room.psnr) << scene << ", " << form << " fills";
			// Not a blank frame on both sides: the scene's pictures are there.
			EXPECT_GT(std::count_if(picture->pixels.begin(), picture->pixels.end(),
			                        [](uint32_t p) { return (p & 0x00FFFFFFu) != 0; }),
			          width * height / 2)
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
	Check("title", ScreenAsShown, kOnTheGrid);
}

TEST_F(ReferencePictureTest, TheMap) {
	OnTheMap();
	Check("map", ScreenAsShown, kOnTheGrid);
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
	Check("shop", ScreenAsShown, kOnTheGrid);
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
	Check(
	    "duel-storm",
	    [&storm] {
		    plat::Cls();
		    GameScreen->Draw();
		    storm.Draw();
		    return plat::GrabBackBuffer();
	    },
	    kCompounding);
}

// The lantern carried over the table: its glow, drawn at twice its size, doubles the colours of the cards around the
// pointer (source x destination x 2) in two passes, and its rim in two more.
TEST_F(ReferencePictureTest, TheLanternsGlowOverTheTable) {
	EnterDuel();
	// A free card of the table made a lantern and another its lock, as the later chapters deal them.
	const TCardPtr lantern = FreeSpecialCard(TCard::SPECIAL_KEY, 0);
	const TCardPtr lock = FreeSpecialCard(TCard::SPECIAL_LOCK, 0);
	ASSERT_TRUE(lantern && lock);
	for (const TCardPtr& card : {lantern, lock}) {
		card->specialSubType = 1;
		card->CalcImage();
	}
	ASSERT_TRUE(RunUntil([] { return HerosMoveAwaited(); }));
	Click(lantern->x, lantern->y);
	ASSERT_TRUE(RunUntil([] { return GameScreen->PointerIsKey == 1; }, 60));
	ASSERT_EQ(GameScreen->PointerSubType, 1);
	// The pointer moved over the middle of the table, among its cards.
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, static_cast<int>((960 + Game->vxOff) / Game->VirtualRatioX),
	                 static_cast<int>((520 + Game->vyOff) / Game->VirtualRatioY)});
	RunUntil([] { return false; }, 30);
	ASSERT_EQ(GameScreen->PointerSubType, 1) << "the lantern was put down";
	Check("lantern", ScreenAsShown, kCompounding);
}

// The duel's table in a window of one of the game's own sizes, smaller than its screen: every picture of the screen
// is scaled down to it, filtered.
TEST_F(ReferencePictureTest, TheDuelInASmallerWindow) {
	EnterDuel();
	ASSERT_TRUE(RunUntil([] { return HerosMoveAwaited(); }));
	Check("duel-1366x768", ScreenAsShown, kScaled, 1366, 768);
}
