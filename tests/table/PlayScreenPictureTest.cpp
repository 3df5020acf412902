// A frame of the play screen mid-hand, drawn on the headless SDL renderer: the table, the stock and the foundation
// stand at their places and the HUD is in place. The picture is kept as a PNG in the test's temporary home.

#include "campaign/LevelCompleteScreen.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "effects/CardEffects.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "toolkit/ToolTip.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Button.h"
#include "shell/Fonts.h"
#include "shell/SoundBank.h"
#include "duel/Inventory.h"
#include "table/SaveData.h"
#include "table/HUDPowerup.h"
#include "duel/Ability.h"
#include "platform/Image.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/Achievements.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/SteamAchievementList.h"
#include "shell/ImageBank.h"
#include "shell/ResourceLoading.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"

#include <cstdlib>
#include <iterator>
#include <tuple>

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
		FontButton = FontButtonSmall = FontHeader = FontNumeric = FontDialog = FontGUISmall = FontLevelEnd = nullptr;
		plat::EndGraphics();
		GraphicsActive = 0;
		PlayScreenTest::TearDown();
	}
	// The frame drawn as it stands, kept in the test's home under `name` and, when asked, at the path that the
	// environment variable `keep` names.
	plat::PixmapPtr DrawFrame(const std::string& name, const char* keep) {
		plat::Cls();
		GameScreen->Draw();
		auto picture = plat::GrabBackBuffer();
		if (!picture) return picture;
		EXPECT_TRUE(plat::SavePixmapPNG(*picture, home + "/" + name));
		if (const char* path = std::getenv(keep)) plat::SavePixmapPNG(*picture, path);
		return picture;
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
				for (int i = 0; i < (play == 0 ? 200 : 40); ++i)
					Frame(5);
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

// A combo under way with no card of the table left to play: the stock tip points down at the pile, and End Combo
// stands beside the pile, whose top card, the foundation card and the tip's arrow all stay in sight. A click on End
// Combo cashes the combo; a click on the pile does as well, as the combo would otherwise be lost to the turn.
TEST_F(PlayScreenPictureTest, EndComboStandsBesideThePileTheStockTipPointsAt) {
	UseTutorial();
	FontDialog = TBitmapFont::Create(Game->FontPath + "DialogFont", -1, 0, 0);
	FontGUISmall = TBitmapFont::Create(Game->FontPath + "GUIFontSmall", -1, 0, 0);
	StartHand(2, 1);
	SaveData->showTips = 0;
	PlayThroughIntro();
	ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	auto& endCombo = *GameScreen->EndComboButton;
	for (int played = 0; played < 12 && !endCombo.Active; ++played)
		PlayNextInRun();
	ASSERT_TRUE(endCombo.Active && endCombo.visible);
	SaveData->showTips = 1;
	Tutorial->ShowStockTip();
	for (int i = 0; i < 60; ++i)
		Frame(5);
	auto picture = DrawFrame("end-combo.png", "KARNWYTH_KEEP_END_COMBO_PICTURE");
	ASSERT_NE(picture, nullptr);

	// The button meets neither the pile nor the foundation card, nor the bottom panel's edge above it.
	const auto& top = *Level->topStockCard;
	const auto& foundation = *Level->cardList->GetTopFoundationCard();
	const float left = endCombo.x, right = endCombo.x + endCombo.w;
	EXPECT_GE(left, foundation.x + TCard::HALF_WIDTH) << "clear of the foundation card";
	EXPECT_GE(left, top.x + TCard::HALF_WIDTH) << "clear of the pile";
	EXPECT_LE(right, VirtualWidth / 2.0f + GameScreen->BottomPanelImage->w / 2.0f);
	EXPECT_GE(endCombo.y, VirtualHeight - GameScreen->BottomPanelImage->h);
	EXPECT_LE(endCombo.y + endCombo.h, VirtualHeight);
	// The pile's top card shows its back where the tip's arrow points, below the arrow.
	int r = 0, g = 0, b = 0;
	Pixel(*picture, static_cast<int>(top.x), static_cast<int>(top.y) + 40, r, g, b);
	EXPECT_LT(r + g + b, 400) << "a card's dark back";
	// The button's caption is drawn: light letters on the button.
	int light = 0;
	for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
		Pixel(*picture, x, static_cast<int>(endCombo.y + endCombo.h / 2), r, g, b);
		light += r + g + b > 600;
	}
	EXPECT_GT(light, 10);

	// A click on the pile cashes the combo, as End Combo does, instead of turning the stock and losing it.
	const int combo = Player->Combo;
	ASSERT_GT(combo, 0);
	const int draws = Level->stockCardDraws;
	Click(top.x, top.y + 40);
	Frame(5);
	EXPECT_EQ(GameScreen->EndComboAnimActive, 1);
	ASSERT_TRUE(RunUntil([] { return !GameScreen->EndComboAnimActive; }));
	EXPECT_EQ(Level->stockCardDraws, draws + 1) << "and then turns the stock";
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

// A solitaire hand with a great gate: the large lock is drawn at its full size over the cards it shuts, its face light
// well away from its centre, where a plain card's face would already have ended.
TEST_F(PlayScreenPictureTest, AGreatGateIsDrawnAtItsSizeOverTheCardsItShuts) {
	StartHand(11, 2);
	PlayThroughIntro();
	TCardPtr gate;
	for (const auto& card : *Level->cardList)
		if (card->specialType == TCard::SPECIAL_LOCK && card->specialSubType == 3) gate = card;
	ASSERT_NE(gate, nullptr);
	plat::Cls();
	GameScreen->Draw();
	auto picture = plat::GrabBackBuffer();
	ASSERT_NE(picture, nullptr);
	if (const char* keep = std::getenv("KARNWYTH_KEEP_GATE_PICTURE")) plat::SavePixmapPNG(*picture, keep);
	int r = 0, g = 0, b = 0;
	Pixel(*picture, static_cast<int>(gate->x) + 120, static_cast<int>(gate->y) - 190, r, g, b);
	EXPECT_GT(r + g + b, 500) << "the gate's paper near its corner";
}

// The HUD at work, drawn on the headless renderer: three worn abilities, a tool tip, an armed power-up beside the
// pointer, a projectile in flight and the undo limit's message. Each picture is kept in the test's home (and, when
// asked, in the folder named by KARNWYTH_KEEP_PICTURES) to be looked at.
TEST_F(PlayScreenPictureTest, TheHUDsAbilitiesToolTipArmedPointerProjectileAndMessageDraw) {
	for (const char* image :
	     {"Particles/Crosshair", "Particles/CrosshairPlaced", "Particles/sparkle", "Particles/sparklegold",
	      "Particles/MagicHighlight", "Particles/ParticleRingWhite", "Particles/ParticleRingPink",
	      "CollectibleCards/DimCard", "CollectibleCards/ChargedCardGlow"})
		ImageBank->Load(image, "", -1, 1);
	for (const char* art :
	     {"activeAbilityArt_screamingskull", "activeAbilityArt_glowingeyes", "activeAbilityArt_hammerofthegods"})
		ImageBank->Load(std::string("CollectibleCards/") + art, "", -1, 0);
	for (const char* sound : {"Bonuses/Stake", "Bonuses/active_skull_whoosh", "Bonuses/active_skull_hit",
	                          "Bonuses/active_glowingeyes", "Bonuses/active_hammer", "clicks/InvalidClick"})
		SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
	FontDialog = TBitmapFont::Create(Game->FontPath + "DialogFont", -1, 0, 0);
	FontGUISmall = TBitmapFont::Create(Game->FontPath + "GUIFontSmall", -1, 0, 0);
	// The first hand's tutorial tip would hold the tool tips back.
	SaveData->showTips = 0;
	StartHand(1, 1);
	SaveData->inventory->clear();
	int slot = 1;
	for (auto [id, power, art] : {std::tuple{402, 1, "activeAbilityArt_screamingskull"},
	                              {406, 5, "activeAbilityArt_glowingeyes"},
	                              {404, 6, "activeAbilityArt_hammerofthegods"}}) {
		auto ability = std::make_shared<TAbility>();
		ability->ID = id;
		ability->AbilityType = TAbility::TYPE_ACTIVE;
		ability->HUDPower = HUDPowerups[static_cast<size_t>(power)];
		ability->smallImageName = art;
		ability->SetAllImages();
		ability->drawChargeState = 1;
		ability->chargeMax = 3;
		ability->FullyCharge();
		ability->ParticleImage = ImageBank->Find(art, 0);
		ability->Wear(slot++);
		SaveData->inventory->push_back(ability);
	}
	GameScreen->PositionCurrentAbilities();
	PlayThroughIntro();
	SaveData->hand = 3;
	const char* keep = std::getenv("KARNWYTH_KEEP_PICTURES");
	int shot = 0;
	auto snap = [&] {
		plat::Cls();
		GameScreen->Draw();
		Game->Mouse->Draw();
		auto picture = plat::GrabBackBuffer();
		ASSERT_NE(picture, nullptr);
		const std::string name = "/hud-" + std::to_string(++shot) + ".png";
		EXPECT_TRUE(plat::SavePixmapPNG(*picture, home + name));
		if (keep) plat::SavePixmapPNG(*picture, std::string(keep) + name);
	};
	auto& undo = *GameScreen->UndoButton;
	Game->Mouse->x = static_cast<int>(undo.x + undo.w / 2.0f);
	Game->Mouse->y = static_cast<int>(undo.y + undo.h / 2.0f);
	for (int i = 0; i < 120; ++i)
		Frame(5);
	EXPECT_EQ(GameScreen->toolTip->Visible, 1);
	snap();
	// Arm the hammer with a held press on its card, then fire it at a free card.
	const auto& hammer = *GameScreen->currentAbilities[2];
	const float ax = hammer.x + static_cast<float>(hammer.image->w) / 2, ay = hammer.y + 60;
	Game->Mouse->x = static_cast<int>(ax);
	Game->Mouse->y = static_cast<int>(ay);
	Frame(5);
	Game->Mouse->b1 = 1;
	Frame(5);
	Game->Mouse->b1 = 0;
	ASSERT_EQ(HUDPowerups[6]->isActive, 1);
	for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
		if ((*it)->tableau && (*it)->inPlay && (*it)->normal) {
			Game->Mouse->x = static_cast<int>((*it)->x + 40);
			Game->Mouse->y = static_cast<int>((*it)->y + 30);
			Frame(5);
			snap();
			Click((*it)->x, (*it)->y);
			break;
		}
	for (int i = 0; i < 30; ++i)
		Frame(5);
	snap();
	Player->UndosLeft = 0;
	GameScreen->ShowMessage("No Undos Left Header", "No Undos Left Body", "");
	for (int i = 0; i < 120; ++i)
		Frame(5);
	snap();
}

// The done-when picture of a cashed solitaire combo: twenty cards in a run, End Combo pressed, and the gold it pays
// rising over the combo line while the achievements it earned are already kept.
TEST_F(PlayScreenPictureTest, ACashedComboOfTwentyShowsItsGoldRisingOverTheComboLine) {
	RegisterAchievements();
	FontMediumStat = TBitmapFont::Create(Game->FontPath + "mediumstatfont", -1, 0, 0);
	StartHand(2, 1);
	SaveData->showTips = 0;
	PlayThroughIntro();
	ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	for (int played = 0; played < 20; ++played)
		PlayNextInRun();
	ASSERT_EQ(Player->Combo, 20);
	const auto& endCombo = *GameScreen->EndComboButton;
	Click(endCombo.x + endCombo.w / 2.0f, endCombo.y + endCombo.h / 2.0f);
	for (int i = 0; i < 30; ++i)
		Frame(5);
	auto picture = DrawFrame("combo-cashed.png", "KARNWYTH_KEEP_COMBO_PICTURE");
	ASSERT_NE(picture, nullptr);
	EXPECT_EQ(SteamAchievements->GetAchievement("Combo20"), 1);
	// The white text stands over the combo line at the middle of the screen.
	int r = 0, g = 0, b = 0, bright = 0;
	const int textY = GameScreen->GetComboY() - 8;
	for (int x = VirtualWidth / 2 - 60; x <= VirtualWidth / 2 + 60; ++x) {
		Pixel(*picture, x, textY, r, g, b);
		if (r > 230 && g > 230 && b > 230) ++bright;
	}
	EXPECT_GT(bright, 0);
	FontMediumStat = nullptr;
}

} // namespace

// The results panel after a solitaire hand and after a duel won and lost, slid fully in: each picture is kept in the
// folder named by KARNWYTH_KEEP_PICTURES to be looked at.
TEST_F(PlayScreenPictureTest, TheResultsPanelShowsItsRowsAndTheStarsOfEachHand) {
	FontLevelEnd = TBitmapFont::Create(Game->FontPath + "LevelEndFont", -1, 0, 0);
	for (const char* image : {"LevelEndSingleLine", "NoStarsX", "BronzeStar", "SilverStars", "GoldStars", "smallheart"})
		ImageBank->Load(std::string("LevelEndScreen/") + image, "", -1, 1);
	UseMapScreen();
	const char* keep = std::getenv("KARNWYTH_KEEP_PICTURES");
	for (const auto& [name, duel, won] :
	     {std::tuple{"solitaire", false, true}, {"duel-won", true, true}, {"duel-lost", true, false}}) {
		SCOPED_TRACE(name);
		StartHand(1, 1);
		PlayThroughIntro();
		// The other hand of the chapter done with two stars, so that both cells of the grid carry stars.
		SaveData->UpdateSubLevelUnlocked(1, 2, 2);
		SaveData->chapterStars[1] = 2;
		SaveData->chapterGold = Player->levelGoldCollected = 40;
		if (duel) {
			GameScreen->duelMode = 1;
			GameScreen->enemy = std::make_shared<TEnemy>();
			GameScreen->enemy->gold = 25;
			GameScreen->enemy->combatStats->health = won ? 0 : 5;
			if (!Player->combatStats) Player->combatStats = std::make_shared<TCombatStats>();
			Player->combatStats->health = won ? 10 : 0;
			LevelCompleteScreen->Show();
		} else {
			for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
				it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
			Level->CheckLevelEnd();
		}
		ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
		plat::Cls();
		GameScreen->Draw();
		auto picture = plat::GrabBackBuffer();
		ASSERT_NE(picture, nullptr);
		if (keep) plat::SavePixmapPNG(*picture, std::string(keep) + "/results-" + name + ".png");

		// The dividers are found by their gold at the panel's left, where no text stands; along each, across the
		// columns of labels and figures, no light text may touch it.
		auto gold = [&](int x, int y) {
			int r = 0, g = 0, b = 0;
			Pixel(*picture, x, y, r, g, b);
			return r > 120 && r > b + 50;
		};
		auto lightText = [&](int x, int y) {
			int r = 0, g = 0, b = 0;
			Pixel(*picture, x, y, r, g, b);
			return std::min({r, g, b}) > 170;
		};
		int dividers = 0;
		for (int y = 430; y < 790; ++y) {
			if (!gold(740, y) || gold(740, y - 1)) continue;
			++dividers;
			int touching = 0;
			for (int dy = -2; dy <= 3; ++dy)
				for (int x = 760; x < 1200; ++x)
					if ((x < 945 || x > 975) && lightText(x, y + dy)) ++touching; // the ornament in the middle apart
			EXPECT_EQ(touching, 0) << "text on the divider at y " << y;
		}
		EXPECT_EQ(dividers, 4);

		// Each hand's stars stand inside their own cell of the grid, not pressed into a corner.
		constexpr int gap = TLevelCompleteScreen::GRID_GAP;
		const int firstCell = 842 + ((20 - 2) * gap) / 2 - 172, starsRow = 363 + (duel ? 33 : 48) + 1 + 2;
		for (int hand = 0; hand < 2; ++hand) {
			const int cell = firstCell + hand * gap;
			int lit = 0;
			for (int y = starsRow - 12; y <= starsRow + 12; ++y)
				for (int x = cell - 12; x <= cell + 12; ++x) {
					int r = 0, g = 0, b = 0;
					Pixel(*picture, x, y, r, g, b);
					if (r + g + b > 330) ++lit;
				}
			EXPECT_GT(lit, 60) << "hand " << hand + 1 << "'s stars";
		}
	}
}

namespace {

// A hand's start with its Play / Equip panel up: the combo line beside it shows whole, every one of its letters
// drawn as it is without the panel.
TEST_F(PlayScreenPictureTest, TheStartPanelLeavesTheComboLineWhole) {
	StartHand(1, 1);
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	Frame(5);
	const auto draw = [] {
		plat::Cls();
		GameScreen->Draw();
		return plat::GrabBackBuffer();
	};
	auto withPanel = draw();
	ASSERT_NE(withPanel, nullptr);
	if (const char* keep = std::getenv("KARNWYTH_KEEP_START_PICTURE")) plat::SavePixmapPNG(*withPanel, keep);
	GameScreen->PreDuelDialogShowing = 0;
	auto without = draw();
	GameScreen->PreDuelDialogShowing = 1;
	ASSERT_NE(without, nullptr);
	// The line's letters are light grey on the dark bottom panel, left of the stock.
	const int comboY = GameScreen->GetComboY() + 6;
	int letters = 0, hidden = 0;
	for (int y = comboY - 14; y <= comboY + 14; y++)
		for (int x = 450; x < 760; x++) {
			int r = 0, g = 0, b = 0;
			Pixel(*without, x, y, r, g, b);
			if (r < 170 || g < 170 || b < 170) continue;
			letters++;
			Pixel(*withPanel, x, y, r, g, b);
			hidden += r < 170 || g < 170 || b < 170;
		}
	EXPECT_GT(letters, 40) << "the combo line is drawn";
	EXPECT_EQ(hidden, 0) << "the start panel covers part of the combo line";
}

} // namespace
