// The shop as a player first meets it: chapter 1's boss duel won by pushed clicks, its loot taken, the chapter's end
// story skipped, and the shop it leads to. What is for sale there, whether the shop's marks and arrows leave the
// words they stand beside readable, drawn as the screen draws them, and whether the arrow at the chapter's new weapon
// leaves once that weapon is worn. With KARNWYTH_SHOTS naming a folder each screen is kept there as a picture.

#include "campaign/LevelCompleteScreen.h"
#include "campaign/GameState.h"
#include "campaign/LevelDialogs.h"
#include "campaign/MapScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/StoryMode.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/RecordingRenderer.h"
#include "shell/Fonts.h"
#include "shell/GameImage.h"
#include "shell/Profile.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/integration/DuelPathFixture.h"
#include "tests/support/DrawnBoxes.h"
#include "tests/support/LeaveShop.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/ToolTip.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test::Box;
using test::InkOf;
using test::QuadOf;

class ShopAfterChapterTest : public DuelPathTest {
protected:
	// The chapter's boss hand won, its loot read and its end story skipped, up to the shop with its greeting closed.
	// Past chapter 1 the hero carries the health of a seasoned player, so that the duel is won. The remembered
	// player's profile holds the campaign as it stands at the boss hand, and is read as the title reads it.
	void WinTheChapterIntoTheShop(int chapter = 1) {
		ReachPreDuelPanel(chapter, GetChapterBossHand(chapter), [chapter] {
			if (chapter > 1) SaveData->maxHealth = SaveData->chapterHealth = 400;
			Player->WriteProfile(Game->CurrentProfile);
		});
		if (HasFatalFailure()) return;
		PressDuel();
		if (HasFatalFailure()) return;
		Player->ReadProfile(Game->CurrentProfile, 0);
		ASSERT_TRUE(WinAndTakeTheLoot([this] {
			if (Game->CurrentTScreen == GameScreen && StoryMode->enabled && GameScreen->SkipStoryButton->Active)
				ClickButton(*GameScreen->SkipStoryButton);
			return Game->CurrentTScreen == ShopScreen && !Game->Fading();
		}));
		Shot("shop-greeting");
		ASSERT_TRUE(ShopScreen->MessageDialog) << "the chapter's shop message";
		ASSERT_TRUE(RunUntil([] { return !ShopScreen->MessageDialog->Transitioning; }));
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_RETURN, 0, 0});
		ASSERT_TRUE(RunUntil([] { return !ShopScreen->MessageDialog; }));
		RunUntil([] { return false; }, 60);
	}

	// Two clicks on the card's middle: each pressed and let go in one frame, or held down for a few frames.
	void DoubleClick(const TShopScreen::CardPtr& card, bool held) {
		const float x = card->x + card->offx + 53, y = card->y + card->offy + 80;
		for (int click = 0; click < 2; ++click) {
			if (held)
				HeldClick(x, y, 4);
			else
				Click(x, y);
			Frame();
		}
	}
	// The card taken up by its middle and carried in steps to (toX, toY), where it is let go.
	void Drag(const TShopScreen::CardPtr& card, float toX, float toY) {
		const float fromX = card->x + card->offx + 53, fromY = card->y + card->offy + 80;
		PushMouse(plat::EVENT_MOUSEMOVE, 0, fromX, fromY);
		Frame();
		PushMouse(plat::EVENT_MOUSEDOWN, 1, fromX, fromY);
		Frame();
		for (int step = 1; step <= 10; ++step) {
			PushMouse(plat::EVENT_MOUSEMOVE, 0, fromX + (toX - fromX) * step / 10.0f,
			          fromY + (toY - fromY) * step / 10.0f);
			Frame();
		}
		PushMouse(plat::EVENT_MOUSEUP, 1, toX, toY);
		Frame();
	}

	void OpenTab(const std::string& name) {
		auto tab = ShopScreen->Menu->FindButton(name);
		ASSERT_TRUE(tab);
		ClickButton(*tab);
		RunUntil([] { return false; }, 30);
	}

	// The pictures of the game's fonts, whose pieces are letters.
	static std::set<uint64_t> FontPages() {
		std::set<uint64_t> fonts;
		for (const auto* font :
		     {&FontLargeWhite, &FontTutorialHeader, &FontButton,   &FontButtonSmall,   &FontSubtitle,
		      &FontGUISmall,   &FontStory,          &FontHeader,   &FontLargeStat,     &FontMediumStat,
		      &FontSmallStat,  &FontDamage,         &FontCardName, &FontCardNameSmall, &FontNumeric,
		      &FontGUI,        &FontDialog,         &FontLevelEnd, &FontCard,          &FontCardItalic})
			if (*font && (*font)->Image) fonts.insert((*font)->Image->id);
		return fonts;
	}

	// The box of the first of `pictures` drawn as the screen stands, and a line for each letter drawn under it.
	static std::optional<Box> LettersUnder(const std::set<uint64_t>& pictures, std::vector<std::string>& found) {
		const std::set<uint64_t> fonts = FontPages();
		auto& recorder = *plat::CurrentRecording();
		recorder.KeepImages(true);
		recorder.ClearCalls();
		Game->ScreenDraw();
		std::vector<Box> letters;
		std::optional<Box> box;
		for (const plat::RecordedCall& recorded : recorder.Calls()) {
			const plat::DrawCall& call = recorded.call;
			if (call.state.alpha <= 0.05f || recorded.vertices.empty()) continue;
			const Box quad = QuadOf(recorded);
			if (pictures.count(call.imageId) && call.image) {
				box = InkOf(recorded);
				break;
			}
			if (call.kind == plat::DrawKind::Text || fonts.count(call.imageId)) letters.push_back(quad);
		}
		recorder.KeepImages(false);
		if (box)
			for (const Box& letter : letters)
				if (box->Meets(letter)) {
					std::ostringstream said;
					said << "box " << *box << " over a letter at " << letter;
					found.push_back(said.str());
				}
		return box;
	}

	// What the tutorial's tip box stands over in a frame of the play screen: each card of the table it meets, and
	// each letter drawn under it (a card's label, the lines of the HUD).
	static std::vector<std::string> WhatTheTipCovers() {
		std::set<uint64_t> pictures;
		for (const auto& picture : {Tutorial->TipWithCloseImage, Tutorial->TipWithNoCloseImage})
			if (picture && picture->image) pictures.insert(picture->image->id);
		std::vector<std::string> found;
		const std::optional<Box> tip = LettersUnder(pictures, found);
		if (!tip) return {"no tip drawn"};
		for (const auto& card : *Level->cardList)
			if (card->tableau && card->inPlay) {
				const Box face{card->x - TCard::HALF_WIDTH, card->y - TCard::HALF_HEIGHT, card->x + TCard::HALF_WIDTH,
				               card->y + TCard::HALF_HEIGHT};
				if (!tip->Meets(face)) continue;
				std::ostringstream said;
				said << "tip " << *tip << " over the table card at " << face;
				found.push_back(said.str());
			}
		return found;
	}

	// Each letter drawn under a tool tip's box as the screen stands.
	static std::vector<std::string> WhatAToolTipCovers(const TToolTip& tip) {
		if (!tip.image || !tip.image->image) return {"the tool tip has no picture"};
		std::vector<std::string> found;
		if (!LettersUnder({tip.image->image->id}, found)) return {"no tool tip drawn"};
		return found;
	}

	// Every mark and arrow of the shop drawn over a letter of text, over a second of frames so that a bouncing arrow
	// is seen at every point of its bounce; `marksSeen` counts the marks and arrows drawn at all.
	std::vector<std::string> MarksOverText(int& marksSeen) {
		const std::set<uint64_t> fonts = FontPages();
		std::set<uint64_t> marks;
		for (const auto& picture :
		     {ShopScreen->newIcon, ShopScreen->newIconSmall, Tutorial->ArrowSmallImage, Tutorial->ArrowUpImage,
		      Tutorial->ArrowDownImage, Tutorial->ArrowLeftImage, Tutorial->ArrowRightImage})
			if (picture && picture->image) marks.insert(picture->image->id);

		auto& recorder = *plat::CurrentRecording();
		std::set<std::string> found;
		marksSeen = 0;
		for (int frame = 0; frame < 60; frame += 4) {
			recorder.KeepImages(true);
			recorder.ClearCalls();
			Game->ScreenDraw();
			std::vector<Box> letters, inks;
			for (const plat::RecordedCall& recorded : recorder.Calls()) {
				const plat::DrawCall& call = recorded.call;
				if (call.state.alpha <= 0.05f || recorded.vertices.empty()) continue;
				const Box quad = QuadOf(recorded);
				if (call.kind == plat::DrawKind::Text || fonts.count(call.imageId))
					letters.push_back(quad);
				else if (marks.count(call.imageId) && call.image)
					inks.push_back(InkOf(recorded));
			}
			recorder.KeepImages(false);
			marksSeen = std::max(marksSeen, static_cast<int>(inks.size()));
			for (const Box& ink : inks)
				for (const Box& letter : letters)
					if (ink.Meets(letter)) {
						std::ostringstream said;
						said << "mark " << ink << " over a letter at " << letter;
						found.insert(said.str());
						break;
					}
			RunUntil([] { return false; }, 4);
		}
		return {found.begin(), found.end()};
	}
};

// Chapter 1 has no stock of its own: the loot table's first shop rows belong to chapter 2, and the shop adds the
// finished chapter's rows. So the shop after chapter 1 greets the player with its message, sells nothing on any
// tab and holds the hand's loot, new, for the hero to wear.
TEST_F(ShopAfterChapterTest, AfterChapterOneTheShopSellsNothingAndItsMarksAndArrowsLeaveEveryWordReadable) {
	WinTheChapterIntoTheShop();
	if (HasFatalFailure()) return;
	ASSERT_EQ(ShopScreen->shopClosed, 0);
	EXPECT_TRUE(SaveData->shopItemList->empty());
	std::vector<int> owned;
	for (const auto& card : *SaveData->inventory)
		if (card->newItem) owned.push_back(card->ID);
	std::sort(owned.begin(), owned.end());
	EXPECT_EQ(owned, (std::vector<int>{10, 402})) << "the loot of hand 1-2, new";
	ASSERT_TRUE(Tutorial->Item1TipShown) << "the arrow at the new weapon";
	ASSERT_EQ(ShopScreen->mode, TShopScreen::MODE_WEAPONS);
	EXPECT_EQ(ShopScreen->newAbility, 1) << "the Abilities tab tells of the looted ability waiting there";

	struct Visit {
		const char* tab;
		const char* shot;
	};
	for (const Visit& visit : {Visit{"ActionsTab", "shop-actions"}, Visit{"GearTab", "shop-gear"},
	                           Visit{"AbilitiesTab", "shop-abilities"}, Visit{"CharacterTab", "shop-character"}}) {
		if (std::string(visit.tab) != "ActionsTab") OpenTab(visit.tab);
		if (HasFatalFailure()) return;
		Shot(visit.shot);
		EXPECT_TRUE(ShopScreen->filteredList.empty()) << visit.tab;
		if (!plat::CurrentRecording()) continue;
		int marksSeen = 0;
		EXPECT_EQ(MarksOverText(marksSeen), std::vector<std::string>{}) << visit.tab;
		EXPECT_GT(marksSeen, 0) << visit.tab;
	}
	EXPECT_EQ(ShopScreen->mode, TShopScreen::MODE_CHARACTER_SHEET);
	EXPECT_EQ(ShopScreen->newLevelUp, 1) << "the level gained at the chapter's end waits to be spent";
	EXPECT_EQ(ShopScreen->newAbility, 0) << "the Abilities tab has been seen";

	// The first skill bought by a quick click, the pointer left resting on its node: the skill's tip opens and
	// covers no word of the sheet, the points to spend that the click has just lowered above all, and its words
	// are set at a size the parchment has room for.
	const auto apprentice = SaveData->skillNodes->FindNodeByID(1);
	ASSERT_TRUE(apprentice && apprentice->coords);
	const int points = SaveData->attributePointsToSpend;
	Click(apprentice->coords->X, apprentice->coords->Y);
	const TToolTip& tip = *ShopScreen->toolTip;
	ASSERT_TRUE(RunUntil([&tip] { return tip.Visible && tip.FadeLevel >= 1; }, 400));
	EXPECT_EQ(SaveData->attributePointsToSpend, points - 1);
	Shot("shop-skill-tip");
	EXPECT_GE(tip.FontScale, 0.75f) << "the tip's words";
	if (plat::CurrentRecording()) {
		EXPECT_EQ(WhatAToolTipCovers(tip), std::vector<std::string>{}) << "the skill's tip";
	}
}

// Chapter 2 brings the first stock: after its boss hand the shop sells the chapter's three items, marked new, and
// their marks leave the sale row's words readable.
TEST_F(ShopAfterChapterTest, AfterChapterTwoTheShopSellsThatChaptersStock) {
	WinTheChapterIntoTheShop(2);
	if (HasFatalFailure()) return;
	std::vector<int> onSale;
	for (const auto& card : *SaveData->shopItemList) {
		onSale.push_back(card->ID);
		EXPECT_EQ(card->newItem, 1) << card->ID;
	}
	std::sort(onSale.begin(), onSale.end());
	EXPECT_EQ(onSale, (std::vector<int>{31, 35, 400}));
	Shot("shop-chapter-2");
	if (!plat::CurrentRecording()) return;
	int marksSeen = 0;
	EXPECT_EQ(MarksOverText(marksSeen), std::vector<std::string>{});
	EXPECT_GT(marksSeen, 0);
}

// After chapter 1 the shop's arrow points up at Pyre, the weapon the chapter brought, from under its cell. Worn by a
// double click, quick or held, or dragged onto its slot, Pyre leaves that cell, and the arrow leaves with it at once
// instead of pointing at the empty place until the tab changes. Between the ways Pyre is put away again and the
// chapter's greeting read once more, which brings the arrow back.
TEST_F(ShopAfterChapterTest, TheArrowAtTheNewWeaponLeavesAsTheWeaponIsWornByADoubleClickQuickOrHeldOrByADrag) {
	WinTheChapterIntoTheShop();
	if (HasFatalFailure()) return;
	ASSERT_EQ(ShopScreen->mode, TShopScreen::MODE_WEAPONS);
	TShopScreen::CardPtr pyre;
	for (const auto& card : *SaveData->inventory)
		if (card->ID == 10) pyre = card;
	ASSERT_TRUE(pyre);
	auto weapon = std::dynamic_pointer_cast<TWeapon>(pyre);
	ASSERT_TRUE(weapon);
	const float slotX = TShopScreen::MAGIC_ATTACK_X + 53, slotY = TShopScreen::WEAPON_SLOT_Y + 80;
	ASSERT_EQ(weapon->suit, 1) << "Pyre is worn in the magic-attack slot";

	enum class Way { QuickDoubleClick, HeldDoubleClick, Drag };
	for (const auto& [way, name] :
	     {std::pair{Way::QuickDoubleClick, "quick double click"}, std::pair{Way::HeldDoubleClick, "held double click"},
	      std::pair{Way::Drag, "drag"}}) {
		SCOPED_TRACE(name);
		if (way != Way::QuickDoubleClick) {
			Game->CurrentProfile->HintsShown[51] = 0;
			Tutorial->Item1TipShown = 0;
			ShopScreen->MessageDialog = LevelDialogs::GetShopLevelDialog(1, 1);
			ShopScreen->MessageDialog->Tag = "shopstart";
			ASSERT_TRUE(RunUntil([] { return !ShopScreen->MessageDialog->Transitioning; }));
			plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
			plat::PushEvent({plat::EVENT_KEYUP, plat::VK_RETURN, 0, 0});
			ASSERT_TRUE(RunUntil([] { return !ShopScreen->MessageDialog; }));
			RunUntil([] { return false; }, 30);
		}
		ASSERT_EQ(Tutorial->TipArrowsCount, 1) << "the arrow at Pyre";
		ASSERT_FALSE(pyre->wearing);
		if (way == Way::Drag)
			Drag(pyre, slotX, slotY);
		else
			DoubleClick(pyre, way == Way::HeldDoubleClick);
		ASSERT_TRUE(pyre->wearing);
		EXPECT_EQ(Player->combatStats->weapons[1], weapon);
		EXPECT_TRUE(RunUntil([] { return Tutorial->TipArrowsCount == 0; }, 30)) << "the arrow still points at the cell";
		Shot(std::string("shop-pyre-worn-by-") + (way == Way::Drag ? "drag" : "double-click"));
		// Put away again by a double click.
		DoubleClick(pyre, false);
		ASSERT_FALSE(pyre->wearing);
		RunUntil([] { return false; }, 30);
	}
}

// Out of that shop with the Screaming Skull worn and into hand 2-1, whose opening tip points at the charged ability:
// its arrow leaves the combo line and every other word of the table readable, and its box covers no card of the
// table and no word under it.
TEST_F(ShopAfterChapterTest, InHandTwoOneTheTipAtTheWornAbilityAndItsArrowLeaveTheTableAndEveryWordReadable) {
	WinTheChapterIntoTheShop();
	if (HasFatalFailure()) return;
	// The loot's Pyre worn by a double click, so that no weapon slot stays empty.
	OpenTab("ActionsTab");
	std::shared_ptr<TCollectibleCard> pyre;
	for (const auto& card : *SaveData->inventory)
		if (card->ID == 10) pyre = card;
	ASSERT_TRUE(pyre);
	for (int click = 0; click < 2; ++click) {
		Click(pyre->x + 53, pyre->y + 80);
		Frame();
	}
	RunUntil([] { return false; }, 30);
	ASSERT_TRUE(pyre->wearing);
	LeaveTheShop();
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	EnterHandFromTheMap(2, 1);
	if (HasFatalFailure()) return;
	Frame();
	ClickButton(*GameScreen->DuelButton);
	const bool arrowShown = RunUntil(
	    [] {
		    AnswerDialogs();
		    return !DuelOpeningUnderWay() && Tutorial->TipArrowsCount > 0;
	    },
	    4000);
	ASSERT_TRUE(arrowShown);
	RunUntil([] { return false; }, 100);
	Shot("hand-2-1-ability-tip");
	if (!plat::CurrentRecording()) return;
	int marksSeen = 0;
	EXPECT_EQ(MarksOverText(marksSeen), std::vector<std::string>{});
	EXPECT_GT(marksSeen, 0);
	EXPECT_EQ(WhatTheTipCovers(), std::vector<std::string>{});
}

} // namespace
