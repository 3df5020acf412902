#include "tests/duel/DuelFixture.h"

#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/RecordingRenderer.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/SineCounter.h"

#include <algorithm>
#include <string>

namespace {

class ItemCardDrawTest : public DuelTest {
protected:
	void SetUp() override {
		DuelTest::SetUp();
		for (auto [font, name] : {std::pair{&FontCardName, "cardNameFont"}, {&FontCardNameSmall, "cardNameFontSmall"},
		                          {&FontLargeStat, "largestatfont"}, {&FontSmallStat, "smallstatfont"},
		                          {&FontCard, "cardfont"}, {&FontCardItalic, "cardfontitalic"}})
			*font = TBitmapFont::Create(Game->FontPath + name, -1, 1, 0);
		GameScreen->ChargedCardGlow = TSineCounter::Create(0, 360, 1, 0);
		GameScreen->ChargedCardGlow->ratio = 1;
	}

	// The number of draw calls since the last clear that used the picture, or a font's page.
	static int Uses(uint64_t id) {
		const auto& calls = plat::CurrentRecording()->Calls();
		return static_cast<int>(std::count_if(calls.begin(), calls.end(), [id](const auto& c) { return c.call.imageId == id; }));
	}
	static int Uses(const std::string& picture) { return Uses(ImageBank->Find(picture, 0)->image->id); }
	static int Uses(const std::shared_ptr<TBitmapFont>& font) { return Uses(font->Image->id); }
	static void Clear() { plat::CurrentRecording()->ClearCalls(); }
};

TEST_F(ItemCardDrawTest, ADuelCardAtRestShowsHowFarItIsCharged) {
	std::shared_ptr<TWeapon> orb = GiveWeapon(hero(), 26);
	orb->MoveTo(100, 700);
	orb->chargeCurrent = 2;
	Clear();
	EXPECT_EQ(orb->Draw(), 1);
	EXPECT_EQ(Uses("weaponArt_magicAttack_darkOrb"), 1);
	EXPECT_EQ(Uses("dimcard"), 1);
	EXPECT_EQ(Uses("fillline"), 1);
	EXPECT_EQ(Uses("ChargedCardGlow"), 0);
	EXPECT_GT(Uses(FontCardNameSmall), 0);

	orb->FullyCharge();
	Clear();
	orb->Draw();
	EXPECT_EQ(Uses("dimcard"), 0);
	ASSERT_EQ(Uses("ChargedCardGlow"), 1);
	const auto& calls = plat::CurrentRecording()->Calls();
	const auto glow = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
		return c.call.imageId == ImageBank->Find("ChargedCardGlow", 0)->image->id;
	});
	EXPECT_FLOAT_EQ(glow->call.state.alpha, 0.8f);

	orb->SetDisarmed(1);
	Clear();
	orb->Draw();
	EXPECT_EQ(Uses("icon_disarmed"), 1);
}

TEST_F(ItemCardDrawTest, AGrownCardDrawsItsFrameTextsAndArtAndAFullSizeCardItsRulesText) {
	std::shared_ptr<TWeapon> orb = GiveWeapon(hero(), 26);
	orb->MoveTo(100, 300);
	orb->ScaleOnMOMax = 3;
	orb->ScaleOnMO = 2;
	Clear();
	orb->Draw();
	EXPECT_EQ(Uses("MagicAttackBase"), 1);
	EXPECT_EQ(Uses("weaponArt_magicAttack_darkOrb_large"), 1);
	EXPECT_GT(Uses(FontCardName), 0);
	EXPECT_GT(Uses(FontCard), 0);
	EXPECT_GT(Uses("MagicDamageIcon"), 0);

	orb->ScaleOnMO = 1;
	Clear();
	orb->DrawCompositeWeaponFullSize();
	TCollectibleCard::DrawScaledElements(*orb, 1.0f, 1);
	EXPECT_EQ(Uses("MagicAttackBase"), 1);
	EXPECT_GT(Uses(FontCard), 0);
	EXPECT_GT(Uses(FontCardItalic), 0);
	EXPECT_GT(Uses(FontLargeStat), 0);
}

TEST_F(ItemCardDrawTest, ANotVisibleCardDrawsNothing) {
	std::shared_ptr<TWeapon> orb = GiveWeapon(hero(), 26);
	orb->visible = 0;
	Clear();
	EXPECT_EQ(orb->Draw(), 0);
	EXPECT_TRUE(plat::CurrentRecording()->Calls().empty());
}

} // namespace
