/*
 * Checks what an item card draws by counting the calls in the recording renderer that use a given
 * picture or font page. SetUp loads the fonts and the glow counter the cards draw with. Most tests
 * then put a card into one state, empty the recording, draw it and count by image id. Calls pile
 * up until Clear, so it has to come right before the drawing that is to be measured. The hover
 * test draws nothing and steps the card's scale instead.
 */
#include "tests/duel/DuelFixture.h"

#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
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
#include "tests/support/ItemAssets.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/SineCounter.h"

#include <algorithm>
#include <string>

namespace {

class ItemCardDrawTest : public DuelTest {
protected:
	void SetUp() override {
		DuelTest::SetUp();
		// Each pair joins the address of a global font pointer to its file name, so the loop fills
		// the globals themselves.
		for (auto [font, name] : {std::pair{&FontCardName, "cardNameFont"}, {&FontCardNameSmall, "cardNameFontSmall"},
		                          {&FontLargeStat, "largestatfont"}, {&FontSmallStat, "smallstatfont"},
		                          {&FontCard, "cardfont"}, {&FontCardItalic, "cardfontitalic"}})
			*font = TBitmapFont::Create(Game->FontPath + name, -1, 1, 0);
		GameScreen->ChargedCardGlow = TSineCounter::Create(0, 360, 1, 0);
		// A fixed ratio keeps the glow from depending on the counter's phase, which is what allows
		// an exact alpha to be expected below.
		GameScreen->ChargedCardGlow->ratio = 1;
	}

	// The number of draw calls since the last clear that used the picture, or a font's page.
	static int Uses(uint64_t id) {
		const auto& calls = plat::CurrentRecording()->Calls();
		// Text may take several calls on the same font page, depending on its length, so the tests
		// ask fonts only for more than 0 and single pictures for an exact number.
		return static_cast<int>(std::count_if(calls.begin(), calls.end(), [id](const auto& c) { return c.call.imageId == id; }));
	}
	static int Uses(const std::string& picture) { return Uses(ImageBank->Find(picture, 0)->image->id); }
	static int Uses(const std::shared_ptr<TBitmapFont>& font) { return Uses(font->Image->id); }
	static void Clear() { plat::CurrentRecording()->ClearCalls(); }
};

TEST_F(ItemCardDrawTest, ADuelCardAtRestShowsHowFarItIsCharged) {
	std::shared_ptr<TWeapon> orb = GiveWeapon(hero(), 26);
	orb->MoveTo(100, 700);
	// A charge of 2 leaves this orb short of full, which brings out the dimming and the fill line
	// and holds back the glow.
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
	// This has to be an ASSERT: the search below dereferences its result, and without a glow call
	// it would return end().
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
	// Set by hand to stand for a card halfway through its growth. Any scale above 1 would do less
	// well at exactly 1, the resting size, where the small art is drawn.
	orb->ScaleOnMO = 2;
	Clear();
	orb->Draw();
	EXPECT_EQ(Uses("MagicAttackBase"), 1);
	EXPECT_EQ(Uses("weaponArt_magicAttack_darkOrb_large"), 1);
	EXPECT_GT(Uses(FontCardName), 0);
	EXPECT_GT(Uses(FontCard), 0);
	EXPECT_GT(Uses("MagicDamageIcon"), 0);

	// Back at the resting scale, so the frame and the texts counted next come from the two
	// explicit full-size calls and not from a grown card.
	orb->ScaleOnMO = 1;
	Clear();
	orb->DrawCompositeWeaponFullSize();
	TCollectibleCard::DrawScaledElements(*orb, 1.0f, 1);
	EXPECT_EQ(Uses("MagicAttackBase"), 1);
	EXPECT_GT(Uses(FontCard), 0);
	EXPECT_GT(Uses(FontCardItalic), 0);
	EXPECT_GT(Uses(FontLargeStat), 0);
}

// A new weapon or ability copy grows under the pointer, after the hover delay, as wide as its full-size picture, so
// the duel's weapon cards and the HUD's abilities can be read where they are worn.
TEST_F(ItemCardDrawTest, NewWeaponAndAbilityCopiesGrowUnderThePointerToTheirFullSizePicture) {
	// The ability's art is registered before its template is fetched and copied, since the test
	// needs both of its pictures.
	RegisterItemArt(400);
	auto from = std::dynamic_pointer_cast<TAbility>(CollectibleCardList->GetTemplate(400, 1));
	const std::shared_ptr<TCollectibleCard> cards[] = {GiveWeapon(hero(), 26), TAbility::CreateAbility(*from, 1, 0)};
	for (const auto& card : cards) {
		ASSERT_TRUE(card->ImageScaled && card->image) << card->ID;
		// Both widths are cast before dividing, as integers would lose the fraction: 250 over 100
		// would give 2 instead of 2.5.
		const float widest = static_cast<float>(card->ImageScaled->w) / static_cast<float>(card->image->w);
		EXPECT_GT(widest, 1.0f) << card->ID;
		EXPECT_FLOAT_EQ(card->ScaleOnMOMax, widest) << card->ID;
		EXPECT_FLOAT_EQ(card->ScaleOnMO, 1.0f) << card->ID << " a new copy lies at rest";
		// The ticks must outlast the hover delay and the growth together. Any left over show that
		// the scale stops at its maximum.
		for (int tick = 0; tick < 200; ++tick) card->ManageMouseOverScale();
		EXPECT_FLOAT_EQ(card->ScaleOnMO, widest) << card->ID;
	}
}

TEST_F(ItemCardDrawTest, ANotVisibleCardDrawsNothing) {
	std::shared_ptr<TWeapon> orb = GiveWeapon(hero(), 26);
	orb->visible = 0;
	Clear();
	EXPECT_EQ(orb->Draw(), 0);
	// The return value alone wouldn't prove it, so the recording is also checked to be completely
	// empty.
	EXPECT_TRUE(plat::CurrentRecording()->Calls().empty());
}

} // namespace
