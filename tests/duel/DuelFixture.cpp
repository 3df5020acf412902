/*
 * Builds the duel that the tests start from and drives it by calling the combat methods directly.
 * SetUp prepares the world, then art and sounds, then the two sides; the Give helpers arm them;
 * Strike, Drink and EndOwnTurn run one action each, in the order its steps depend on. Whose turn
 * it is stays a separate matter, set through SetTurn.
 */
#include "tests/duel/DuelFixture.h"

#include "tests/support/CardAssets.h"
#include "tests/support/EffectAssets.h"
#include "tests/support/ItemAssets.h"

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/ResourceLoading.h"
#include "shell/NumberHelpers.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/GameText.h"

void DuelTest::SetUp() {
	WorldTest::SetUp();
	StartGame();
	SeedRandomInt(1);
	GameText = TGameText::Create("gametext.txt");
	RegisterCardAssets();
	RegisterEffectAssets();
	RegisterDuelEffects();
	RegisterItemAssets();
	// A used weapon starts the duel's attack, which plays the slide, the voices and the weapon's own sound.
	LoadSounds();
	// A fallen side shows the death skull, or the white flag of a quiet fall.
	RegisterEffectAssets();
	ImageBank->Load("Particles/DuelParticles/Surrender", "", -1, 1);
	SaveData->Init();
	Level = std::make_shared<TLevel>();
	Level->cardList = std::make_shared<TCardList>();
	GameScreen->enemy = std::make_shared<TEnemy>();
	GameScreen->duelMode = 1;
	GameScreen->duelModePlayersTurn = 1;
	Game->CurrentTScreen = GameScreen;
	Player->Combo = 0;
	Player->ComboMin = 6;
	hero().maxHealth = 40;
	// The saved health must be in place before Init, which takes the hero's health from it.
	SaveData->chapterHealth = 40;
	hero().Init(0, 0, 1);
	enemy().SetMaxHealth(30, 1);
	enemy().Init(1000, 0, 0);
}

void DuelTest::TearDown() {
	Level = nullptr;
	WorldTest::TearDown();
}

TCombatStats& DuelTest::hero() {
	return *Player->combatStats;
}

TCombatStats& DuelTest::enemy() {
	return *GameScreen->enemy->combatStats;
}

// The hero's card goes through the inventory and a location counted from 1, the enemy's straight
// into a slot counted from 0; both end in the slot of the card's suit.
std::shared_ptr<TWeapon> DuelTest::GiveWeapon(TCombatStats& side, int id) {
	std::shared_ptr<TWeapon> card = CopyOf(id, side.parentIsPlayer);
	if (side.parentIsPlayer) {
		SaveData->inventory->push_back(card);
		card->SetLocation(card->suit + 1);
	} else {
		side.SetWeapon(card, card->suit);
	}
	return card;
}

std::shared_ptr<TWeapon> DuelTest::GiveConsumable(TCombatStats& side, int id, int slot) {
	std::shared_ptr<TWeapon> card = CopyOf(id, side.parentIsPlayer);
	if (side.parentIsPlayer) {
		SaveData->inventory->push_back(card);
		card->Wear(slot);
	}
	side.SetConsumable(card, slot);
	return card;
}

std::shared_ptr<TWeapon> DuelTest::CopyOf(int id, int parentIsPlayer, const std::string& textLabel) {
	RegisterItemArt(id);
	// The id has to name a weapon template, as the result is used at once. Tests then change the
	// copy's damage, not the template's.
	auto from = std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(id, 1));
	return TWeapon::CreateWeapon(*from, parentIsPlayer, 0, textLabel);
}

void DuelTest::SetTurn(int heroes) {
	GameScreen->duelModePlayersTurn = heroes;
}

void DuelTest::Strike(TCombatStats& attacker, const std::shared_ptr<TWeapon>& weapon) {
	attacker.currentWeapon = weapon;
	weapon->Use();
	attacker.SetAttackMode();
	// A defence spell has no target, so the opponent's steps are skipped, and currentWeapon stays
	// set.
	if (!weapon->consumable && weapon->suit == TWeapon::SUIT_MAGIC_DEFENSE) return;
	attacker.GetOpponent()->SetHurtMode(0);
	attacker.GetOpponent()->ApplyAttack();
	// Has to run before currentWeapon is cleared, as it recharges that weapon.
	attacker.CheckInstantRecharge();
	attacker.currentWeapon = nullptr;
}

void DuelTest::Drink(TCombatStats& drinker, const std::shared_ptr<TWeapon>& potion) {
	drinker.currentWeapon = potion;
	potion->Use();
	drinker.SetPotionMode();
	drinker.ApplyPotion();
	drinker.currentWeapon = nullptr;
}

void DuelTest::EndOwnTurn(TCombatStats& side) {
	const int hurt = (side.bleeding > 0 ? side.bleedingDamage : 0) + (side.poisoned > 0 ? side.poisonedDamage : 0);
	// The hurt comes before ManageBuffs, which counts the effects down and clears their damage;
	// the other way round, the last turn of bleeding would cost nothing.
	if (hurt > 0) side.ApplyDamage(hurt);
	side.ManageBuffs();
}
