// The play screen's HUD in a duel: Undo of a card played from the table takes back the weapon charge it gave, the
// two sides' panels slide sideways with the HUD, the widest enemies a little further, and a weapon card grown under
// the pointer is drawn last and goes back once the pointer leaves it, on either side's turn.

#include "tests/duel/DuelFixture.h"

#include "duel/AI.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "shell/Game.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "toolkit/Animation.h"
#include "toolkit/MousePointer.h"

namespace {

class DuelHUDTest : public DuelTest {};

TEST_F(DuelHUDTest, UndoOfACardPlayedFromTheTableTakesBackItsWeaponCharge) {
	std::shared_ptr<TWeapon> flame = GiveWeapon(hero(), 10);
	std::shared_ptr<TWeapon> knife = GiveWeapon(hero(), 1);
	hero().DechargeAllWeapons();
	auto card = TCard::CreateNormal(3, flame->suit);
	Level->cardList->push_back(card);
	Level->topFoundationCard = card;
	hero().ChargeWeaponsWithSuit(flame->suit, 1, 0);
	ASSERT_EQ(flame->chargeCurrent, 1);
	GameScreen->StartUndo();
	EXPECT_EQ(flame->chargeCurrent, 0);
	EXPECT_EQ(knife->chargeCurrent, 0);
	EXPECT_EQ(GameScreen->BlockInput, 1);
	// A card turned from the stock charged nothing and takes nothing back.
	hero().ChargeWeaponsWithSuit(flame->suit, 1, 0);
	card->fromStock = 1;
	GameScreen->StartUndo();
	EXPECT_EQ(flame->chargeCurrent, 1);
}

TEST_F(DuelHUDTest, TheSidesSlideOutWithTheHUDTheWidestEnemiesFurther) {
	auto& screen = *GameScreen;
	screen.FadingIn = 1;
	GameScreen->enemy->ai = std::make_shared<TAI>();
	for (auto [name, offset] :
	     {std::pair{"bandit2", -430.0f}, {"karnwyth", -442.0f}, {"yeth1", -477.0f}, {"yeth2", -477.0f}}) {
		GameScreen->enemy->ai->name = name;
		EXPECT_FLOAT_EQ(screen.GetSideHUDOffsetX(), offset) << name;
	}
	GameScreen->enemy->ai = nullptr;
	EXPECT_FLOAT_EQ(screen.GetSideHUDOffsetX(), -430.0f);
	screen.FadingIn = 0;
	EXPECT_FLOAT_EQ(screen.GetSideHUDOffsetX(), 0.0f);
}

TEST_F(DuelHUDTest, AWeaponCardGrownUnderThePointerIsLeftForTheTopOfTheFrame) {
	std::shared_ptr<TWeapon> knife = GiveWeapon(hero(), 1);
	hero().SetAllWeapons();
	knife->ScaleOnMO = 1.2f;
	hero().DrawWeaponCards(0, 0);
	EXPECT_EQ(GameScreen->expandedWeaponCard, knife);
	GameScreen->expandedWeaponCard = nullptr;
	knife->ScaleOnMO = 1.0f;
	hero().DrawWeaponCards(0, 0);
	EXPECT_FALSE(GameScreen->expandedWeaponCard);
}

TEST_F(DuelHUDTest, AWeaponCardGrownUnderThePointerShrinksOnceThePointerLeavesItEvenOnTheEnemysTurn) {
	std::shared_ptr<TWeapon> knife = GiveWeapon(hero(), 1);
	hero().SetAllWeapons();
	GameScreen->duelMode = 1;
	GameScreen->duelModePlayersTurn = 1;
	Game->Mouse->x = static_cast<int>(knife->x + knife->offx) + 10;
	Game->Mouse->y = static_cast<int>(knife->y + knife->offy) + 10;
	for (int tick = 0; tick < 400; tick++)
		Player->Manage();
	ASSERT_GT(knife->ScaleOnMO, 1.5f) << "the card grew under the resting pointer";
	// The hero used a card: the enemy's turn, while the pointer still rests on the grown card, keeps it grown...
	GameScreen->duelModePlayersTurn = 0;
	for (int tick = 0; tick < 50; tick++)
		Player->Manage();
	EXPECT_GT(knife->ScaleOnMO, 1.5f);
	// ...and once the pointer moves away, onto the hero's panels, it shrinks back at its own speed.
	Game->Mouse->x = static_cast<int>(knife->x + knife->offx) + knife->w + 60;
	Game->Mouse->y = static_cast<int>(knife->y + knife->offy) - 60;
	for (int tick = 0; tick < 50; tick++)
		Player->Manage();
	EXPECT_FLOAT_EQ(knife->ScaleOnMO, 1.0f);
	hero().DrawWeaponCards(0, 0);
	EXPECT_FALSE(GameScreen->expandedWeaponCard) << "nothing grown is drawn over the table";
}

} // namespace
