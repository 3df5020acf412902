// Where the duel's panels stand: the weapon panels keep to the screen's edges while the fighters close in for a
// blow, and leave sideways with the HUD, the enemy's by a little more for the broadest figures.

#include "tests/duel/DuelFixture.h"

#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/EnemySpawnList.h"
#include "platform/RecordingRenderer.h"
#include "shell/GameImage.h"
#include "shell/Fonts.h"
#include "shell/ImageBank.h"
#include "shell/ResourceLoading.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/GameText.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

class DuelLayoutTest : public DuelTest {
protected:
	void SetUp() override {
		DuelTest::SetUp();
		ImageBank->Load("HUD/WeaponPanel", "", -1, 0);
		ImageBank->Load("Player/Idle/PlayerIdle1", "", -1, 1);
		panel = ImageBank->Find("WeaponPanel", 0);
	}
	void TearDown() override {
		GameScreen->FadingIn = 0;
		if (GameScreen->enemy) GameScreen->enemy->ai = nullptr;
		GameScreen->duelModeAttackAnim = nullptr;
		DuelTest::TearDown();
	}
	// The x of each weapon panel drawn by one frame of the duel, the hero's first.
	std::vector<float> PanelXs() {
		plat::CurrentRecording()->ClearCalls();
		GameScreen->DrawDuel();
		std::vector<float> xs;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			if (recorded.call.imageId == panel->image->id) xs.push_back(recorded.call.x);
		return xs;
	}
	std::shared_ptr<TGameImage> panel;
};

TEST_F(DuelLayoutTest, TheDuelPanelsLeaveSidewaysWithTheHUD) {
	ASSERT_TRUE(panel);
	struct Case {
		const char* kind;
		float offset;
	};
	// The screen fading in holds the HUD off screen.
	GameScreen->FadingIn = 1;
	GameScreen->enemy->ai = std::make_shared<TAI>();
	for (const Case& c : {Case{"bandit2", -430}, Case{"karnwyth", -442}, Case{"yeth1", -477}, Case{"yeth2", -477}}) {
		GameScreen->enemy->ai->name = c.kind;
		EXPECT_FLOAT_EQ(GameScreen->GetSideHUDOffsetX(), c.offset) << c.kind;
		const std::vector<float> xs = PanelXs();
		ASSERT_EQ(xs.size(), 2u);
		EXPECT_FLOAT_EQ(xs[0], hero().x + c.offset) << c.kind;
		EXPECT_FLOAT_EQ(xs[1], enemy().x - c.offset) << c.kind;
		EXPECT_FLOAT_EQ(Player->offx, c.offset);
		EXPECT_FLOAT_EQ(GameScreen->enemy->offx, -c.offset);
	}
	// In place, nothing is offset.
	GameScreen->FadingIn = 0;
	EXPECT_EQ(PanelXs(), (std::vector<float>{hero().x, enemy().x}));
	EXPECT_FLOAT_EQ(hero().xOff, 0);
}

TEST_F(DuelLayoutTest, TheWeaponPanelsStayHomeWhileTheFightersCloseIn) {
	ASSERT_TRUE(panel);
	GameScreen->duelModeAttackAnim = TAnimation::Create(500, 0, 0, 0, 0);
	GameScreen->duelModeAttackAnim->CurrentPhase = 1;
	GameScreen->DuelModeSetSlideOnOffset(1);
	const float heroSlide = Player->offx;
	ASSERT_GT(heroSlide, 0);
	EXPECT_EQ(PanelXs(), (std::vector<float>{hero().x, enemy().x}));
	// The hero and his stats keep the slide.
	EXPECT_FLOAT_EQ(Player->offx, heroSlide);
	EXPECT_FLOAT_EQ(hero().xOff, heroSlide);
}

// Each enemy's round portrait and name stand in the band above the fighters: no kind of enemy, in its stance, stands
// over either of them.
TEST_F(DuelLayoutTest, NoEnemyStandsOverItsPortraitOrItsName) {
	ImageBank->Load("Player/CharacterCard", "", -1, 0);
	LoadFonts();
	struct TBox {
		float left = std::numeric_limits<float>::max(), top = left, right = std::numeric_limits<float>::lowest(),
		      bottom = right;
		void Add(float x0, float y0, float x1, float y1) {
			left = std::min(left, x0), top = std::min(top, y0), right = std::max(right, x1),
			bottom = std::max(bottom, y1);
		}
		bool Empty() const { return left > right; }
		bool Meets(const TBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
	};
	const auto quad = [](const plat::RecordedCall& recorded) {
		TBox box;
		for (const plat::Vertex& vertex : recorded.vertices)
			box.Add(vertex.x, vertex.y, vertex.x, vertex.y);
		return box;
	};
	std::set<std::string> kinds;
	for (const auto& row : *EnemySpawnList) {
		if (!kinds.insert(row->name).second) continue;
		SCOPED_TRACE(row->name);
		auto& foe = *GameScreen->enemy;
		foe.Init();
		foe.x = 1520;
		foe.y = 190;
		foe.combatStats->Init(foe.x, foe.y, 0);
		foe.LoadGraphics(row->name);
		foe.combatStats->name = GameText->FindString("Name " + row->displayName);
		auto* recording = plat::CurrentRecording();
		recording->ClearCalls();
		GameScreen->DrawDuel();
		const plat::Image& stance = *foe.combatStats->imageCombatStance->image;
		const uint64_t portraitId = GameScreen->duelModeEnemyCard->image->id;
		TBox figure, portrait, name;
		for (const auto& recorded : recording->Calls()) {
			const TBox drawn = quad(recorded);
			if (recorded.call.imageId == stance.id) {
				// The figure is the stance picture's opaque part.
				const plat::Pixmap& pixels = plat::FramePixels(stance, 0);
				const float sx = (drawn.right - drawn.left) / static_cast<float>(pixels.width);
				const float sy = (drawn.bottom - drawn.top) / static_cast<float>(pixels.height);
				for (int y = 0; y < pixels.height; ++y)
					for (int x = 0; x < pixels.width; ++x)
						if ((pixels.Get(x, y) >> 24) > 40)
							figure.Add(drawn.left + x * sx, drawn.top + y * sy, drawn.left + (x + 1) * sx,
							           drawn.top + (y + 1) * sy);
			} else if (recorded.call.imageId == portraitId && drawn.left > 960) {
				portrait = drawn;
			} else if (recorded.call.imageId == FontCardName->Image->id && drawn.left > 1400 && drawn.top < 300) {
				name.Add(drawn.left, drawn.top, drawn.right, drawn.bottom);
			}
		}
		ASSERT_FALSE(figure.Empty());
		ASSERT_FALSE(portrait.Empty());
		ASSERT_FALSE(name.Empty());
		EXPECT_FALSE(figure.Meets(portrait)) << figure.top << " " << portrait.bottom;
		EXPECT_FALSE(figure.Meets(name)) << figure.top << " " << name.bottom;
		EXPECT_FALSE(name.Meets(portrait)) << name.right << " " << portrait.left;
		EXPECT_GE(portrait.top, 0);
	}
	EXPECT_GE(kinds.size(), 10u);
}

// The intent arrow hangs over the card the enemy means to use and points down at it: its head, the widest part of
// its ink, lies in the picture's lower half.
TEST_F(DuelLayoutTest, TheIntentArrowPointsDownAtItsCard) {
	ImageBank->Load("enemies/EnemyArrow", "", -1, 0);
	const auto arrow = ImageBank->Find("EnemyArrow", 0);
	ASSERT_TRUE(arrow && arrow->image);
	const plat::Pixmap& pixels = plat::FramePixels(*arrow->image, 0);
	int widestRow = -1, widest = 0;
	for (int y = 0; y < pixels.height; ++y) {
		int inked = 0;
		for (int x = 0; x < pixels.width; ++x)
			if ((pixels.Get(x, y) >> 24) > 128) ++inked;
		if (inked > widest) widest = inked, widestRow = y;
	}
	ASSERT_GT(widest, 0);
	EXPECT_GT(widestRow, pixels.height / 2);
}

} // namespace
