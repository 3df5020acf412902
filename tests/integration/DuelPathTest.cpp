// A whole duel on the real data folder, played by pushed clicks on a fixed seed: hand 1-2 against its bandit chief,
// the hero charging and firing his weapons while the enemy plans and takes its turns, to a win; and the same duel
// with a hero who never strikes, to a loss; the won duel's loot; the refresh hint on a nearly cleared table; and
// what the profile keeps when the options are saved in the middle of the duel or the window is closed while the
// chapter's end story plays; and the end of the game asked for while a failed save's message waits.

#include "campaign/DialogLoot.h"
#include "campaign/InGameMenu.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/StoryMode.h"
#include "campaign/TitleScreen.h"
#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/Tutorial.h"
#include "table/SaveData.h"
#include "tests/integration/DuelPathFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ProfileRestart.h"
#include "tests/support/RecordingLog.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/Menu.h"
#include "toolkit/TipArrow.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace {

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

TEST_F(DuelPathTest, PressingDuelLogsTheHerosOpeningHealthAndEachPieceOfGearHeWears) {
	auto log = std::make_shared<TRecordingLog>();
	LogFile = log;
	EnterDuel();
	if (HasFatalFailure()) return;
	const auto records = log->Of(21);
	std::vector<std::string> gear;
	for (const auto& weapon : Player->combatStats->weapons)
		if (weapon) gear.push_back(weapon->smallImageName);
	for (const auto& consumable : Player->combatStats->consumable)
		if (consumable) gear.push_back(consumable->smallImageName);
	for (const auto& ability : GameScreen->currentAbilities)
		if (ability) gear.push_back(ability->smallImageName);
	ASSERT_GE(gear.size(), 1u);
	ASSERT_EQ(records.size(), gear.size() + 1);
	EXPECT_TRUE(TRecordingLog::Has(records[0], "TextValue", "Health"));
	EXPECT_TRUE(TRecordingLog::Has(records[0], "IntValue", std::to_string(Player->combatStats->startingHealth)));
	for (size_t i = 0; i < gear.size(); ++i) {
		EXPECT_TRUE(TRecordingLog::Has(records[i + 1], "TextValue", gear[i])) << records[i + 1];
		EXPECT_EQ(records[i + 1].find("<IntValue>"), std::string::npos) << "gear carries no value";
	}
}

TEST_F(DuelPathTest, AGrownConsumableShrinksBackWhileTheClearedTableIsDealtAgain) {
	EnterDuel();
	if (HasFatalFailure()) return;
	ASSERT_TRUE(RunUntil([] { return GameScreen->IsPlayersTurn() && Level->cardList->CountMoving(1, 0) == 0; }));
	auto potion =
	    TWeapon::CreateWeapon(*std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(200, 1)), 1, 0, "");
	Player->combatStats->consumable[0] = potion;
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, 10, 10});
	Frame();
	// The table cleared in the hero's turn is dealt again; the pointer has left the potion grown under it.
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	Level->CheckLevelEnd();
	ASSERT_TRUE(GameScreen->RefreshAnim && GameScreen->RefreshAnim->Active);
	potion->ScaleOnMO = 2;
	Frame();
	ASSERT_TRUE(GameScreen->RefreshAnim->Active);
	EXPECT_LT(potion->ScaleOnMO, 2);
	Player->combatStats->consumable[0] = nullptr;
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

// End Turn stands beside the foundation, clear of the pile and the foundation card; a quick click on the button and
// one on the pile each end the hero's turn, as the pile stands for End Turn in a duel.
TEST_F(DuelPathTest, EndTurnStandsBesideThePileAndTheButtonAndThePileEachEndTheTurn) {
	EnterDuel();
	if (HasFatalFailure()) return;
	const auto heroToMove = [] {
		AnswerDialogs();
		return HerosMoveAwaited();
	};
	for (bool onThePile : {false, true}) {
		SCOPED_TRACE(onThePile ? "the pile" : "the button");
		ASSERT_TRUE(RunUntil(heroToMove, 20000));
		const auto& endTurn = *GameScreen->EndTurnButton;
		ASSERT_TRUE(endTurn.Active && endTurn.visible);
		const auto& top = *Level->topStockCard;
		const auto& foundation = *Level->cardList->GetTopFoundationCard();
		EXPECT_GE(endTurn.x, foundation.x + TCard::HALF_WIDTH) << "clear of the foundation card";
		EXPECT_GE(endTurn.x, top.x + TCard::HALF_WIDTH) << "clear of the pile";
		EXPECT_LE(endTurn.x + endTurn.w, GameScreen->UndoButton->x + GameScreen->UndoButton->w + 200);
		EXPECT_GE(endTurn.y, VirtualHeight - GameScreen->BottomPanelImage->h);
		EXPECT_LE(endTurn.y + endTurn.h, GameScreen->UndoButton->y) << "above Undo";
		Shot(onThePile ? "duel-end-turn-again" : "duel-end-turn");
		if (onThePile)
			Click(top.x, top.y + 40);
		else
			ClickButton(endTurn);
		Frame();
		ASSERT_TRUE(RunUntil([] {
			AnswerDialogs();
			return !GameScreen->IsPlayersTurn();
		})) << "the turn passed to the enemy";
	}
}

// A strike is one move: while its blow plays out, a potion clicked (quickly, as a touchpad taps) is not drunk in
// the same turn.
TEST_F(DuelPathTest, APotionClickedWhileTheHerosBlowPlaysOutIsNotDrunk) {
	EnterDuel();
	if (HasFatalFailure()) return;
	ASSERT_TRUE(RunUntil([] { return HerosMoveAwaited(); }));
	TCombatStats& hero = *Player->combatStats;
	auto potion =
	    TWeapon::CreateWeapon(*std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(200, 1)), 1, 0, "");
	hero.consumable[0] = potion;
	hero.PositionCurrentConsumables();
	const std::shared_ptr<TWeapon> weapon = hero.weapons[0];
	ASSERT_TRUE(weapon);
	weapon->FullyCharge();
	Frame();
	Click(weapon->x + 53, weapon->y + 80);
	ASSERT_TRUE(RunUntil([] { return GameScreen->AttackOrHurtAnimRunning(); }, 200));
	Click(potion->x + 53, potion->y + 80);
	for (int frame = 0; frame < 5; ++frame)
		Frame();
	EXPECT_TRUE(hero.consumable[0] == potion) << "the potion was drunk while the blow played out";
	hero.consumable[0] = nullptr;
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

// Options opened from the pause menu in the middle of the duel save the profile; a program that then ends without
// another word starts again at the hand's beginning, not with the half-played hand's health and gold.
TEST_F(DuelPathTest, OptionsSavedMidDuelKeepTheProgressFromBeforeTheHand) {
	Standing start;
	OpenTheOptionsMidDuel([&start] { start = Standing::Now(); });
	if (HasFatalFailure()) return;
	ClickButton(*OptionsScreen->Menu->FindButton("OK"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }));
	EXPECT_LT(SaveData->chapterHealth, start.health) << "the hand goes on as it was";

	RestartGameWithProfile();
	EXPECT_EQ(Standing::Now(), start);
	EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

// The texts drawn since the recording was last cleared that begin with `start`.
std::vector<std::string> TextsDrawn(const std::string& start) {
	std::vector<std::string> texts;
	for (const plat::RecordedCall& recorded : plat::CurrentRecording()->Calls())
		if (recorded.call.kind == plat::DrawKind::Text && recorded.call.text.rfind(start, 0) == 0)
			texts.push_back(recorded.call.text);
	return texts;
}

// The desktop asks the game to end (SIGTERM) the first time the game waits with a message box on the screen; what
// that box said is kept, and the recording starts anew.
class EndRequestedInABox final : public plat::Clock {
public:
	explicit EndRequestedInABox(plat::Clock& inner) : inner_(inner) {}
	int64_t Millisecs() override { return inner_.Millisecs(); }
	void Delay(int ms) override {
		inner_.Delay(ms);
		if (!boxSaid.empty() || TextsDrawn("<press any key>").empty()) return;
		for (const std::string& line : TextsDrawn(""))
			if (line.rfind("Failed to save file", 0) == 0) boxSaid = "Failed to save file";
		if (boxSaid.empty()) boxSaid = "something else";
		plat::CurrentRecording()->ClearCalls();
		std::raise(SIGTERM);
	}
	std::string boxSaid;

private:
	plat::Clock& inner_;
};

// The settings file belongs to another user in a shared folder, so this player cannot replace it: the options' OK in
// the middle of the duel shows "Failed to save file", and the desktop asks the game to end while that box waits. The
// box gives way, the save is not tried again and the loop ends at once through the exit sequence: the clean-exit
// marker is written, the settings file stays as it was and the next start finds the progress from before the hand.
TEST_F(DuelPathTest, AnEndAskedForWhileAFailedSaveIsShownEndsTheGameCleanly) {
	Standing start;
	OpenTheOptionsMidDuel([&start] { start = Standing::Now(); });
	if (HasFatalFailure()) return;

	const std::string settings = ReadUserFile("karnwyth.ini");
	ASSERT_FALSE(settings.empty());
	test::OpenFoldersToAll(home, userFolder + "profiles");
	// Shared and sticky: anyone may add a file, only its owner may replace it.
	::chmod(userFolder.c_str(), 01777);
	std::filesystem::remove(userFolder + "GoodExit.dat");
	const std::string report = test::InChild(
	    [this] {
		    SetErrorTestHook({});
		    GraphicsActive = 1;
		    EndRequestedInABox clock(stepping);
		    plat::SetClock(&clock);
		    plat::CurrentRecording()->ClearCalls();
		    ClickButton(*OptionsScreen->Menu->FindButton("OK"));
		    if (!RunUntilTheGameEnds()) return "the game goes on after the box said: " + clock.boxSaid;
		    const size_t shownAgain = TextsDrawn("<press any key>").size();
		    ExitSequence();
		    return "box: " + clock.boxSaid + "; boxes after the request: " + std::to_string(shownAgain);
	    },
	    test::ChildRuns::Unprivileged);
	EXPECT_EQ(report, "box: Failed to save file; boxes after the request: 0");
	EXPECT_TRUE(UserFileExists("GoodExit.dat"));
	EXPECT_EQ(ReadUserFile("karnwyth.ini"), settings);
	RestartGameWithProfile();
	EXPECT_EQ(Standing::Now(), start);
}

// The window closed while the chapter's end story plays, after the boss hand was won: the chapter is not kept yet,
// so that hand is undone as any hand left unfinished, and the next start finds the boss hand open again, the next
// chapter shut and the chapter's items as they were.
TEST_F(DuelPathTest, ClosingTheWindowDuringTheChaptersEndStoryUndoesItsLastHand) {
	EnterDuel();
	if (HasFatalFailure()) return;
	// The remembered player, as the title reads him.
	Player->ReadProfile(Game->CurrentProfile, 0);
	const Standing start = Standing::Now();
	// The loot is read and closed; the panel rolls away into the story.
	ASSERT_TRUE(WinAndTakeTheLoot([] { return StoryMode->enabled; }));
	EXPECT_EQ(SaveData->chaptersUnlocked[1], 1) << "the won boss hand opened the next chapter";
	RunUntil([] { return false; }, 100);

	plat::PushEvent({plat::EVENT_WINDOWCLOSE, 0, 0, 0});
	ASSERT_TRUE(RunUntilTheGameEnds());
	RestartGameWithProfile();
	EXPECT_EQ(Standing::Now(), start);
	EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

} // namespace
