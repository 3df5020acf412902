// The second half of the game on the real data folder, headless on the SDL renderer: the last hand played with
// three abilities worn, and every hand's layout held against the HUD of a solitaire hand and of a duel. With
// KARNWYTH_SHOTS naming a folder, the screens are kept there as PNGs to look at.

#include "campaign/TitleScreen.h"
#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/MainBody.h"
#include "shell/Geometry.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/HandDialogs.h"
#include "tests/support/SdlPicture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The last hand's gear: the three worn abilities aim at a card, so a click on one arms it and leaves the table be.
constexpr int REMOVE_CARD = 402, HAMMER = 404, CREATE_JOKER = 406;
constexpr int MELEE = 2, MAGIC = 31, DEFENCE = 53, BOMB = 100, ELIXIR = 200, RECHARGE = 204;

// A rectangle of the HUD as the play screen draws it, turned by `angle` about its middle.
struct HUDBox {
	std::string name;
	float x, y, w, h, angle;
};

class LateGamePathTest : public SdlPictureTest {
protected:
	int Frame() { return Game->MainLogicLoop(); }
	bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
		for (int i = 0; i < limit && !condition(); ++i)
			Frame();
		return condition();
	}
	static void Push(int type, int data, float x, float y) {
		const int realX = RoundToInt((x + Game->vxOff) / Game->VirtualRatioX);
		const int realY = RoundToInt((y + Game->vyOff) / Game->VirtualRatioY);
		plat::PushEvent({type, data, realX, realY});
	}
	// A press held for a few frames and let go, as a hand on the mouse does.
	void Click(float x, float y) {
		Push(plat::EVENT_MOUSEMOVE, 0, x, y);
		Frame();
		Push(plat::EVENT_MOUSEDOWN, 1, x, y);
		Frame();
		Frame();
		Push(plat::EVENT_MOUSEUP, 1, x, y);
		Frame();
	}
	// A press and release that reach the game in one frame, as a touchpad's tap or a quick hand gives.
	void QuickClick(float x, float y) {
		Push(plat::EVENT_MOUSEMOVE, 0, x, y);
		Frame();
		Push(plat::EVENT_MOUSEDOWN, 1, x, y);
		Push(plat::EVENT_MOUSEUP, 1, x, y);
		Frame();
		Frame();
	}
	// A place on the table beside every card, where a click drops an armed power-up.
	static void FreePlace(float& freeX, float& freeY) {
		freeX = freeY = 0;
		for (float y = 120; y < 880 && freeX == 0; y += 20)
			for (float x = 440; x < 1480 && freeX == 0; x += 20)
				if (std::none_of(Level->cardList->begin(), Level->cardList->end(),
				                 [&](const TCardPtr& card) { return card->MouseOverFunc(x, y, 0); }))
					freeX = x, freeY = y;
	}
	void ClickButton(const TButton& button) { Click(button.x + button.w / 2.0f, button.y + button.h / 2.0f); }
	// The screen as it stands, kept as a PNG in the folder named by KARNWYTH_SHOTS.
	void Shot(const std::string& name) {
		const char* folder = std::getenv("KARNWYTH_SHOTS");
		if (!folder) return;
		Game->ScreenDraw();
		if (auto picture = plat::GrabBackBuffer())
			plat::SavePixmapPNG(*picture, std::string(folder) + "/" + name + ".png");
	}
	static TCollectibleCardPtr Own(int id) {
		return SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(id, 1), 0, 0, 0, 0);
	}

	// The campaign at chapter-hand with the late game's gear worn and a full fan of jokers, then the hand entered
	// from the title as the map enters it, past its pre-duel panel and its opening messages.
	void EnterHand(int chapter, int hand) {
		SeedRandomInt(1234);
		// From the loading screen Esc leads to the title; from a hand, the way out does.
		if (Game->CurrentTScreen == GameScreen) {
			Game->DestinationTScreen = TitleScreen;
			Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
		} else {
			plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		}
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		SaveData->Init();
		SaveData->showTips = 0;
		Player->Level = chapter;
		for (int id : {MELEE, MAGIC, DEFENCE}) {
			const auto weapon = std::dynamic_pointer_cast<TWeapon>(Own(id));
			weapon->SetLocation(weapon->suit + 1);
		}
		int slot = 1;
		for (int id : {BOMB, ELIXIR, RECHARGE})
			Own(id)->Wear(slot++);
		slot = 1;
		for (int id : {REMOVE_CARD, HAMMER, CREATE_JOKER})
			Own(id)->Wear(slot++);
		SaveData->wildcards.fill(0);
		SaveData->hand = hand;
		Game->DestinationTScreen = GameScreen;
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }));
		ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
		Frame();
		ClickButton(*GameScreen->DuelButton);
		for (int frame = 0; frame < 4000 && DuelOpeningUnderWay(); ++frame) {
			AnswerHandDialogs();
			Frame();
		}
		ASSERT_FALSE(GameScreen->PreDuelDialogShowing || GameScreen->IntroAnim->Active);
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 1) == 0 && !GameScreen->BlockInput; }));
		ASSERT_EQ(GameScreen->totalAbilities, 3);
	}

	// A pixel of a name's pale letters where the nameless card showed darker: every channel lighter, and grey, unlike
	// the gold rim or the dark bar behind the letters.
	static bool Letter(uint32_t named, uint32_t nameless) {
		const auto channel = [](uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFFu); };
		int lowest = 255, highest = 0;
		for (int shift : {16, 8, 0}) {
			if (channel(named, shift) - channel(nameless, shift) < 40) return false;
			lowest = std::min(lowest, channel(named, shift)), highest = std::max(highest, channel(named, shift));
		}
		return highest - lowest < 50;
	}

	// Where the worn ability shows on the bottom panel: its whole card.
	static HUDBox AbilityBox(const TAbility& ability) {
		const float top = ability.y + ability.offy, w = static_cast<float>(ability.image->w);
		const float h = static_cast<float>(ability.image->h);
		return {"ability " + ability.name, ability.x + w / 2, top + h / 2, w, h, 0};
	}
	static HUDBox ImageBox(const std::string& name, const std::shared_ptr<TGameImage>& image, float left, float top) {
		return {name,
		        left + image->w / 2.0f,
		        top + image->h / 2.0f,
		        static_cast<float>(image->w),
		        static_cast<float>(image->h),
		        0};
	}
	// A button's or a card's box from its picture, which its hit test and its drawing use.
	static HUDBox SpriteBox(const std::string& name, const TSprite& sprite) {
		const float w = static_cast<float>(sprite.image ? sprite.image->w : sprite.w);
		const float h = static_cast<float>(sprite.image ? sprite.image->h : sprite.h);
		return {name, sprite.x + sprite.offx + w / 2, sprite.y + sprite.offy + h / 2, w, h, 0};
	}

	// Everything the play screen draws over the table in its present placement, each from the object drawn.
	static std::vector<HUDBox> HUDBoxes() {
		auto& screen = *GameScreen;
		const float top = screen.GetTopHUDY(), bottom = screen.GetBottomHUDY();
		const auto& panel = *screen.BottomPanelImage;
		std::vector<HUDBox> boxes{
		    ImageBox("top panel", screen.TopPanelImage,
		             static_cast<float>((VirtualWidth - screen.TopPanelImage->w) / 2), top),
		    ImageBox("gold panel", screen.MultiplierPanelImage, 0, top),
		    ImageBox("bottom panel", screen.BottomPanelImage, static_cast<float>((VirtualWidth - panel.w) / 2), bottom),
		    ImageBox("wildcard holder", screen.WildcardHolderImage,
		             static_cast<float>((VirtualWidth - panel.w) / 2 + panel.w - screen.WildcardHolderImage->w - 2),
		             bottom + static_cast<float>(panel.h - screen.WildcardHolderImage->h))};
		for (int slot = 0; slot < screen.totalAbilities; ++slot)
			boxes.push_back(AbilityBox(*screen.currentAbilities[static_cast<size_t>(slot)]));
		for (const auto& button : {screen.UndoButton, screen.RefreshButton, screen.EndHandButton, screen.EndTurnButton,
		                           screen.EndComboButton, screen.MenuButton})
			if (button && button->Active && button->visible)
				boxes.push_back(SpriteBox("button " + button->name, *button));
		for (const auto& card : *Level->cardList)
			if (card->stock || card->foundation || card->fan)
				boxes.push_back({card->fan ? "fan card" : "pile card", card->x + card->offx, card->y + card->offy,
				                 static_cast<float>(card->visibleW), static_cast<float>(card->visibleH),
				                 card->Rotation});
		if (screen.duelMode) {
			boxes.push_back(ImageBox("turns panel", screen.TurnsPanelImage, 222, top));
			for (const auto& side : {Player->combatStats, screen.enemy->combatStats}) {
				const std::string who = side->parentIsPlayer ? "hero's " : "enemy's ";
				const auto weaponPanel = ImageBank->Find("WeaponPanel", 0);
				boxes.push_back(ImageBox(who + "weapon panel", weaponPanel, side->x + side->weaponPanelOffsetX,
				                         static_cast<float>(VirtualHeight - weaponPanel->h + 1)));
				boxes.push_back(
				    ImageBox(who + "health badge", ImageBank->Find("ShieldHeart", 0), side->x, side->y + 524));
				for (const auto& slots : {side->weapons, side->consumable})
					for (const auto& card : slots)
						if (card) boxes.push_back(SpriteBox(who + card->name, *card));
			}
		} else {
			boxes.push_back(ImageBox("character panel", screen.CharacterPanelImage, 0, bottom + 46));
		}
		return boxes;
	}

	// Every table card of every hand's layout, dealt as the play screen deals it, that lies under one of the boxes.
	static std::vector<std::string> CoveredCards(const std::vector<HUDBox>& boxes) {
		for (const HUDBox& box : boxes)
			EXPECT_GT(box.w * box.h, 0) << box.name;
		std::vector<std::string> covered;
		int hands = 0;
		for (const auto& entry : std::filesystem::directory_iterator(Game->DataPrefix + "data/levels/")) {
			const std::string name = entry.path().stem().string();
			const size_t dash = name.find('-');
			if (dash == std::string::npos) continue;
			++hands;
			Level->Load(std::stoi(name.substr(0, dash)), std::stoi(name.substr(dash + 1)), 0, 0, 0, "");
			for (const auto& card : *Level->cardList) {
				if (!card->tableau) continue;
				for (const HUDBox& box : boxes)
					if (RotatedRectsOverlap(card->x, card->y, static_cast<float>(card->visibleW),
					                        static_cast<float>(card->visibleH), card->Rotation, box.x, box.y, box.w,
					                        box.h, box.angle))
						covered.push_back(name + ": the card at " + std::to_string(static_cast<int>(card->x)) + "," +
						                  std::to_string(static_cast<int>(card->y)) + " under the " + box.name);
			}
		}
		EXPECT_EQ(hands, 108);
		return covered;
	}
};

// In the last hand the three worn abilities stand whole on the bottom panel below the table, their charge in view:
// every table card shows, and
// a click on each ability arms its power-up and plays no card; a click beside the cards drops it again.
TEST_F(LateGamePathTest, InTheLastHandEachWornAbilityStandsClearOfTheTableAndTakesItsOwnClick) {
	EnterHand(11, 10);
	ASSERT_EQ(GameScreen->duelMode, 1);
	Shot("hand-11-10");
	std::vector<HUDBox> abilities;
	for (int slot = 0; slot < 3; ++slot) {
		abilities.push_back(AbilityBox(*GameScreen->currentAbilities[static_cast<size_t>(slot)]));
		// The charge shows in the card's lowest part: the whole card stands on the screen.
		const HUDBox& box = abilities.back();
		EXPECT_GE(box.y - box.h / 2, 0) << box.name;
		EXPECT_LE(box.y + box.h / 2, VirtualHeight) << box.name;
	}
	for (const auto& card : *Level->cardList) {
		if (!card->tableau) continue;
		for (const HUDBox& box : abilities)
			EXPECT_FALSE(RotatedRectsOverlap(card->x, card->y, static_cast<float>(card->visibleW),
			                                 static_cast<float>(card->visibleH), card->Rotation, box.x, box.y, box.w,
			                                 box.h, 0))
			    << "the card at " << card->x << "," << card->y << " under the " << box.name;
	}

	// The bottom panel is drawn over the abilities: each card shows through its window, so most of its box changes
	// when the card is left out of the frame.
	Game->ScreenDraw();
	const auto shown = plat::GrabBackBuffer();
	ASSERT_TRUE(shown);
	for (int slot = 0; slot < 3; ++slot) {
		auto& ability = *GameScreen->currentAbilities[static_cast<size_t>(slot)];
		ability.visible = 0;
		Game->ScreenDraw();
		ability.visible = 1;
		const auto hidden = plat::GrabBackBuffer();
		ASSERT_TRUE(hidden);
		const HUDBox& box = abilities[static_cast<size_t>(slot)];
		int changed = 0, all = 0;
		for (int y = static_cast<int>(box.y - box.h / 2) + 4; y < static_cast<int>(box.y + box.h / 2); y += 2)
			for (int x = static_cast<int>(box.x - box.w / 2) + 4; x < static_cast<int>(box.x + box.w / 2) - 4; x += 2) {
				++all;
				if (shown->Get(x, y) != hidden->Get(x, y)) ++changed;
			}
		EXPECT_GT(changed * 10, all * 8) << box.name << " is hidden under the panel " << box.x << "," << box.y << ","
		                                 << box.w << "," << box.h;
	}

	float freeX = 0, freeY = 0;
	FreePlace(freeX, freeY);
	ASSERT_NE(freeX, 0);

	const size_t tableCards = static_cast<size_t>(Level->cardList->CountTableau());
	for (int slot = 0; slot < 3; ++slot) {
		const auto ability = GameScreen->currentAbilities[static_cast<size_t>(slot)];
		SCOPED_TRACE(ability->name);
		ASSERT_TRUE(ability->IsCharged());
		const HUDBox box = abilities[static_cast<size_t>(slot)];
		Click(box.x, box.y);
		EXPECT_EQ(ability->HUDPower->isActive, 1);
		EXPECT_EQ(GameScreen->PointerPowerupType, ability->HUDPower);
		EXPECT_FALSE(ability->IsCharged());
		EXPECT_EQ(static_cast<size_t>(Level->cardList->CountTableau()), tableCards);
		EXPECT_EQ(Level->cardList->CountMoving(1, 1), 0) << "no table card was played";
		if (slot == 1) {
			RunUntil([] { return false; }, 20);
			Shot("hand-11-10-armed");
		}
		Click(freeX, freeY);
		EXPECT_EQ(ability->HUDPower->isActive, 0);
		EXPECT_TRUE(ability->IsCharged()) << "dropped, the power-up gives its charge back";
	}
}

// In the last hand each of the three worn abilities, one in each slot, is used by a quick click (press and release
// in one frame) and by a held one: the click arms it, a click on a card it takes uses it, and its charge is spent.
TEST_F(LateGamePathTest, InTheLastHandEachWornAbilityIsUsedByAQuickClickAndByAHeldOne) {
	EnterHand(11, 10);
	ASSERT_EQ(GameScreen->duelMode, 1);
	for (const bool quick : {true, false}) {
		SCOPED_TRACE(quick ? "quick click" : "held click");
		for (int slot = 0; slot < 3; ++slot) {
			const auto ability = GameScreen->currentAbilities[static_cast<size_t>(slot)];
			SCOPED_TRACE(ability->name);
			ability->FullyCharge();
			ASSERT_EQ(ability->wearing, slot + 1) << "the HUD's slots follow the inventory's";
			const HUDBox box = AbilityBox(*ability);
			if (quick)
				QuickClick(box.x, box.y);
			else
				Click(box.x, box.y);
			ASSERT_EQ(GameScreen->PointerPowerupType, ability->HUDPower) << "armed";
			// The free table cards tried in turn until one is the power-up's target.
			std::vector<TCardPtr> free;
			for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
				if ((*it)->tableau && (*it)->inPlay && (*it)->faceUp && (*it)->IsUnblocked(nullptr)) free.push_back(*it);
			for (const auto& card : free) {
				if (!GameScreen->PointerPowerupType) break;
				QuickClick(card->x, card->y);
			}
			EXPECT_FALSE(GameScreen->PointerPowerupType) << "a card took the power-up";
			EXPECT_FALSE(ability->IsCharged()) << "its charge is spent";
			ASSERT_TRUE(RunUntil([] {
				return !GameScreen->HUDPowerupBlockInput && Level->cardList->CountMoving(1, 1) == 0 &&
				       !GameScreen->BlockInput;
			}));
		}
	}
}

// In a duel each side's weapon cards overlap, each under the card to its left. Every card's name is drawn whole in
// the part of its card left in view, clear of the edge of the card over it, and a card pointed at still grows.
TEST_F(LateGamePathTest, EachWornWeaponCardShowsItsWholeNameBesideTheCardOverIt) {
	EnterHand(11, 10);
	ASSERT_EQ(GameScreen->duelMode, 1);
	Shot("hand-11-10-weapons");
	int covered = 0;
	for (const auto& side : {Player->combatStats, GameScreen->enemy->combatStats}) {
		std::vector<std::shared_ptr<TWeapon>> worn;
		for (const auto& weapon : side->weapons)
			if (weapon) worn.push_back(weapon);
		ASSERT_GE(worn.size(), 3u) << "three weapons or more overlap";
		Game->ScreenDraw();
		const auto shown = plat::GrabBackBuffer();
		ASSERT_TRUE(shown);
		for (size_t i = 1; i < worn.size(); ++i) {
			TWeapon& card = *worn[i];
			const TWeapon& over = *worn[i - 1];
			SCOPED_TRACE(card.name + " under " + over.name);
			const int edge = static_cast<int>(over.x + over.offx) + over.image->w;
			const int left = static_cast<int>(card.x + card.offx), top = static_cast<int>(card.y + card.offy);
			ASSERT_GT(edge, left) << "the card to its left lies over it";
			++covered;
			// The name's ink: the letters that leave the screen when the card has no name.
			const std::string name = card.name;
			card.name.clear();
			Game->ScreenDraw();
			card.name = name;
			const auto nameless = plat::GrabBackBuffer();
			ASSERT_TRUE(nameless);
			int inkLeft = VirtualWidth, inkRight = 0, inkTop = VirtualHeight, inkBottom = 0;
			for (int y = top; y < top + card.image->h; ++y)
				for (int x = left - 8; x < left + card.image->w + 8; ++x)
					if (Letter(shown->Get(x, y), nameless->Get(x, y))) {
						inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
						inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
					}
			ASSERT_LE(inkLeft, inkRight) << "no part of the name shows";
			EXPECT_GT(inkLeft, edge) << "the name runs under the card over it";
			EXPECT_LT(inkRight, left + card.image->w) << "the name stays on its card";
			EXPECT_LT(inkBottom, top + card.image->h / 4) << "the name keeps to the card's top";
			// Either one line of the bar's height or two lines, each at a size that reads.
			EXPECT_GE(inkBottom - inkTop, 6) << "the name is drawn too small to read";
			EXPECT_GE(inkRight - inkLeft, std::min(20, left + card.image->w - edge - 10));
		}
	}
	EXPECT_EQ(covered, 5) << "the hero's three weapons and the enemy's four";

	// Pointed at in the part left in view, a covered card grows above the panel as before.
	const auto& hero = Player->combatStats;
	const auto& middle = hero->weapons[1] ? hero->weapons[1] : hero->weapons[2];
	ASSERT_TRUE(middle);
	Push(plat::EVENT_MOUSEMOVE, 0, middle->x + static_cast<float>(middle->image->w) - 10, middle->y + 60);
	RunUntil([&] { return middle->ScaleOnMO >= middle->ScaleOnMOMax; }, 240);
	EXPECT_GT(middle->ScaleOnMO, 1.2f);
	Game->ScreenDraw();
	EXPECT_EQ(GameScreen->expandedWeaponCard, middle);
	Shot("hand-11-10-weapon-grown");
}

// No hand lays a card where the HUD stands, whether it is played alone or as a duel: the boxes are those of the play
// screen in each placement, with three abilities, full weapon panels and a full fan.
TEST_F(LateGamePathTest, NoHandsLayoutLaysACardUnderTheHUDAloneOrInADuel) {
	EnterHand(11, 2);
	ASSERT_EQ(GameScreen->duelMode, 0);
	Shot("hand-11-2");
	const std::vector<std::string> alone = CoveredCards(HUDBoxes());
	EXPECT_TRUE(alone.empty()) << alone.size() << " cards, the first: " << alone.front();

	EnterHand(11, 10);
	ASSERT_EQ(GameScreen->duelMode, 1);
	const std::vector<std::string> duel = CoveredCards(HUDBoxes());
	EXPECT_TRUE(duel.empty()) << duel.size() << " cards, the first: " << duel.front();
}

} // namespace
