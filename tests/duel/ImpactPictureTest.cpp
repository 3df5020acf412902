// A frame of four magic impacts mid-flight, drawn on the headless SDL renderer: each one lights up the dark around
// its point. The picture is kept as a PNG in the test's temporary home.

#include "tests/duel/DuelFixture.h"

#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "effects/ParticleList.h"
#include "effects/WeaponImpacts.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "shell/ErrorReport.h"

#include <algorithm>
#include <cstdlib>

namespace {

class ImpactPictureTest : public DuelTest {
protected:
	void SetUp() override {
		DuelTest::SetUp();
		plat::UseSdlBackend();
		ASSERT_TRUE(plat::Graphics(1920, 1080)) << "no SDL renderer headless (SDL_VIDEODRIVER=offscreen)";
		GraphicsActive = 1;
	}
	void TearDown() override {
		plat::EndGraphics();
		GraphicsActive = 0;
		DuelTest::TearDown();
	}
	static std::shared_ptr<TWeapon> Loaded(int id) {
		auto weapon = CopyOf(id);
		weapon->LoadDynamicParticleImages();
		return weapon;
	}
	// The brightest channel sum in a square around the point.
	static int Brightest(const plat::Pixmap& picture, int x, int y, int radius) {
		int best = 0;
		for (int py = y - radius; py <= y + radius; py += 4)
			for (int px = x - radius; px <= x + radius; px += 4) {
				const uint32_t argb = picture.Get(px, py);
				best = std::max(best, static_cast<int>(((argb >> 16) & 255) + ((argb >> 8) & 255) + (argb & 255)));
			}
		return best;
	}
};

TEST_F(ImpactPictureTest, FourImpactsLightUpTheirPoints) {
	CreateFlameImpactEffect(480, 700, Loaded(10));
	CreateIceBlastImpactEffect(1440, 300, Loaded(15));
	CreateChaosAttackEffect(480, 300, Loaded(30));
	CreateEarthImpactEffect(1440, 700, Loaded(35));
	for (int i = 0; i < 60; ++i)
		for (const auto& layer : {EffectParticles, AnimParticles, HUDParticles})
			layer->Move();
	plat::Cls();
	for (const auto& layer : {EffectParticles, AnimParticles, HUDParticles})
		layer->Draw();
	auto picture = plat::GrabBackBuffer();
	ASSERT_NE(picture, nullptr);
	ASSERT_TRUE(plat::SavePixmapPNG(*picture, home + "/impacts.png"));
	if (const char* keep = std::getenv("KARNWYTH_KEEP_IMPACTS_PICTURE")) plat::SavePixmapPNG(*picture, keep);
	EXPECT_GT(Brightest(*picture, 480, 650, 100), 200) << "the flames";
	EXPECT_GT(Brightest(*picture, 1440, 300, 100), 200) << "the ice";
	EXPECT_GT(Brightest(*picture, 480, 300, 100), 200) << "the chaos";
	EXPECT_GT(Brightest(*picture, 1470, 720, 100), 200) << "the earth";
	EXPECT_LT(Brightest(*picture, 960, 1000, 40), 30) << "the dark between them";
}

} // namespace
