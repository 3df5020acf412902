// A whole duel on the real data folder, played by pushed clicks on a fixed seed: hand 1-2 against its bandit chief,
// the hero charging and firing his weapons while the enemy plans and takes its turns, to a win; and the same duel
// with a hero who never strikes, to a loss; the won duel's loot; and the refresh hint on a nearly cleared table.

#include "campaign/DialogLoot.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/TitleScreen.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/DialogOK.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/support/HandDialogs.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/TipArrow.h"

#include <algorithm>
#include <functional>

namespace {

class DuelPathTest : public StartedGameTest {
protected:
	DuelPathTest() { rememberedPlayer = true; }
	bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
		for (int i = 0; i < limit && !condition(); ++i) Frame();
		return condition();
	}
	void Click(float x, float y) {
		const int realX = static_cast<int>((x + Game->vxOff) / Game->VirtualRatioX);
		const int realY = static_cast<int>((y + Game->vyOff) / Game->VirtualRatioY);
		plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, realX, realY});
		plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, realX, realY});
		plat::PushEvent({plat::EVENT_MOUSEUP, 1, realX, realY});
	}
	void ClickButton(const TButton& button) { Click(button.x + button.w / 2.0f, button.y + button.h / 2.0f); }

	// Into hand 1-2, past the pre-duel panel.
	void EnterDuel() {
		SeedRandomInt(1234);
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		// A new campaign without a player, its default gear worn, straight into hand 1-2.
		SaveData->Init();
		Player->Level = 1;
		Player->AddDefaultItemDrops();
		SaveData->hand = 2;
		Game->DestinationTScreen = GameScreen;
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }));
		ASSERT_TRUE(Player->combatStats->weapons[0]);
		ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
		ASSERT_EQ(GameScreen->duelMode, 1);
		ASSERT_TRUE(GameScreen->enemy);
		Frame();
		ClickButton(*GameScreen->DuelButton);
		// A question before the duel is answered Yes, and the hand's opening message read, as the intro ends.
		for (int frame = 0; frame < 4000 && (GameScreen->PreDuelDialogShowing || GameScreen->IntroAnim->Active ||
		                                     GameScreen->MessageDialog || GameScreen->yesNoDialog);
		     ++frame) {
			AnswerDialogs();
			Frame();
		}
		ASSERT_TRUE(!GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active);
	}

	static bool AnswerDialogs() { return AnswerHandDialogs(); }

	// One hero move when the table is still: a charged weapon when striking, else a playable card, else End Turn.
	void HeroMove(bool strike) {
		auto& screen = *GameScreen;
		if (AnswerDialogs()) return;
		if (!screen.IsPlayersTurn() || screen.IntroAnim->Active || screen.BlockInput || screen.AttackOrHurtAnimRunning() ||
		    Level->cardList->CountMoving(1, 0) > 0 || screen.EndComboAnimActive || screen.OutroAnim->Active ||
		    screen.duelModeRefreshingLayout)
			return;
		if (strike)
			for (const auto& weapon : Player->combatStats->weapons)
				if (weapon && weapon->IsCharged() && weapon->suit != TWeapon::SUIT_MAGIC_DEFENSE)
					return Click(weapon->x + 53, weapon->y + 80);
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && Level->ValidPlay(**it) && (*it)->IsUnblocked(nullptr) &&
			    (*it)->specialType == 0)
				return Click((*it)->x, (*it)->y);
		if (screen.EndTurnButton->Active && screen.EndTurnButton->visible) ClickButton(*screen.EndTurnButton);
	}

	int PlayDuel(bool strike, int& enemyTurnsSeen) {
		int lastTurn = 1;
		for (int frame = 0; frame < 200000 && !LevelCompleteScreen->Active; ++frame) {
			if (frame % 3 == 0) HeroMove(strike);
			if (GameScreen->duelModePlayersTurn != lastTurn && !GameScreen->duelModePlayersTurn) ++enemyTurnsSeen;
			lastTurn = GameScreen->duelModePlayersTurn;
			Frame();
			if (GameScreen->enemy && GameScreen->enemy->combatStats)
				highestShields[0] = std::max(highestShields[0], Shields(*GameScreen->enemy->combatStats));
			highestShields[1] = std::max(highestShields[1], Shields(*Player->combatStats));
		}
		return LevelCompleteScreen->Active;
	}
	static int Shields(const TCombatStats& side) { return side.GetPhysicalDefense() + side.GetMagicDefense(); }
	// The highest shields each side held during the duel: the enemy's, then the hero's.
	int highestShields[2] = {0, 0};
};

TEST_F(DuelPathTest, TheHeroStrikesUntilTheEnemyFalls) {
	EnterDuel();
	if (HasFatalFailure()) return;
	const TEnemy& enemy = *GameScreen->enemy;
	EXPECT_EQ(enemy.combatStats->maxHealth, 7);
	EXPECT_EQ(enemy.boss, 1);
	// The teaching duel: the enemy's first weapon is ready, and its first intent is shown before the duel starts.
	EXPECT_TRUE(enemy.combatStats->weapons[0]->IsCharged());
	EXPECT_EQ(enemy.ai->nextSpellIndex, 0);
	const int heroHealth = Player->combatStats->health;

	int enemyTurns = 0;
	ASSERT_TRUE(PlayDuel(true, enemyTurns));
	EXPECT_LE(GameScreen->enemy->combatStats->health, 0);
	EXPECT_GT(Player->combatStats->health, 0);
	EXPECT_LT(Player->combatStats->health, heroHealth);
	EXPECT_EQ(GameScreen->DuelModeGetPlayerWon(), 1);
	EXPECT_GE(enemyTurns, 1);
	EXPECT_GE(GameScreen->duelModePlayerTurnsTaken, enemyTurns);

	// The won duel's Loot lays out what the enemy dropped.
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
	RunUntil([] { return false; }, 30);
	ClickButton(*LevelCompleteScreen->NextButton);
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->CurrentMessage != nullptr; }, 300));
	EXPECT_EQ(LevelCompleteScreen->CurrentMessage->Tag, "loot");
	const auto loot = std::dynamic_pointer_cast<TDialogLoot>(LevelCompleteScreen->CurrentMessage);
	ASSERT_TRUE(loot);
	EXPECT_GE(loot->slots, 1);
}

TEST_F(DuelPathTest, TheRefreshHintOnANearlyClearedTablePointsAnArrowAtTheRefreshButton) {
	EnterDuel();
	ASSERT_TRUE(RunUntil([] { return GameScreen->IsPlayersTurn() && Level->cardList->CountMoving(1, 0) == 0; }));
	SaveData->showTips = 1;
	RefreshTipShownByChapter = {};
	RefreshTipCount = 0;
	// Three cards left on the table.
	auto& cards = *Level->cardList;
	int kept = 0;
	for (auto it = cards.begin(); it != cards.end();)
		it = (*it)->tableau && ++kept > 3 ? cards.erase(it) : std::next(it);
	GameScreen->RefreshButton->Disabled = 0;
	Player->RefreshesLeft = 1;
	Tutorial->ClearTips();

	GameScreen->ShowRefreshButtonDialog();
	ASSERT_TRUE(GameScreen->MessageDialog);
	EXPECT_EQ(GameScreen->MessageDialog->Tag, "refreshbutton");
	ASSERT_EQ(Tutorial->TipArrowsCount, 1);
	const auto& refresh = *GameScreen->RefreshButton;
	EXPECT_EQ(Tutorial->TipArrows[0]->x, static_cast<float>(static_cast<int>(refresh.x) - 52));
	EXPECT_EQ(Tutorial->TipArrows[0]->y, static_cast<float>(static_cast<int>(refresh.y) + refresh.h / 2 - 1));
}

TEST_F(DuelPathTest, AHeroWhoNeverStrikesLoses) {
	EnterDuel();
	if (HasFatalFailure()) return;
	const int enemyHealth = GameScreen->enemy->combatStats->health;
	int enemyTurns = 0;
	ASSERT_TRUE(PlayDuel(false, enemyTurns));
	EXPECT_LE(Player->combatStats->health, 0);
	EXPECT_EQ(GameScreen->enemy->combatStats->health, enemyHealth);
	EXPECT_EQ(GameScreen->DuelModeGetPlayerWon(), -1);
	EXPECT_GE(enemyTurns, 2);
	EXPECT_EQ(GameScreen->duelModePlayerTurnsTaken, enemyTurns);
	// The enemy raised its shield between its blows; the hero, who used nothing, never held one.
	EXPECT_GT(highestShields[0], 0);
	EXPECT_EQ(highestShields[1], 0);
}

} // namespace
