// The duel's turn cycle where turns are lost, kept and shown: a stunned enemy's skipped turn after the bleeding
// hero's own, the End Turn button standing ready from the pre-duel panel on, the panel's clicks that must not start
// a turn and the Menu that must open over it, a free Refresh that keeps the turn, and the tips, messages, questions
// and pause menu that stand over End Turn, Refresh and the pile.

#include "campaign/InGameMenu.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Weapon.h"
#include "platform/RecordingRenderer.h"
#include "shell/GameImage.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/integration/DuelPathFixture.h"
#include "toolkit/Button.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"
#include "toolkit/ToolTip.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class DuelTurnTest : public DuelPathTest {
protected:
	static TCombatStats& Hero() { return *Player->combatStats; }
	static TCombatStats& Foe() { return *GameScreen->enemy->combatStats; }
	void AwaitHerosMove() {
		ASSERT_TRUE(RunUntil([] {
			AnswerDialogs();
			return HerosMoveAwaited();
		}));
	}
	// A quick click (pressed and let go in one frame) or one held down for a while.
	void ClickAs(bool held, float x, float y) {
		if (held)
			HeldClick(x, y);
		else
			Click(x, y);
	}
	// Whether the screen as it stands draws End Turn's picture, as the recording backend sees it (shots are taken on
	// the real one, which keeps pixels, not calls, and leaves this unchecked).
	static void ExpectEndTurnDrawn(bool drawn) {
		plat::RecordingRenderer* recording = plat::CurrentRecording();
		if (!recording) return;
		recording->ClearCalls();
		Game->ScreenDraw();
		const uint64_t picture = GameScreen->EndTurnButton->image->image->id;
		const auto& calls = recording->Calls();
		const bool found = std::any_of(calls.begin(), calls.end(), [picture](const plat::RecordedCall& call) {
			return call.call.imageId == picture;
		});
		EXPECT_EQ(found, drawn);
	}
};

// Where the turn stands: whose it is, its number, the turns counted for the stars, the hero's health, the stock.
struct TurnState {
	int playersTurn, currentTurn, turnsTaken, heroHealth, stock;
	TCardPtr topStock;
	static TurnState Now() {
		const auto& screen = *GameScreen;
		return {screen.duelModePlayersTurn,  screen.duelModeCurrentTurn,    screen.duelModePlayerTurnsTaken,
		        Player->combatStats->health, Level->cardList->CountStock(), Level->topStockCard};
	}
	bool operator==(const TurnState&) const = default;
};
void PrintTo(const TurnState& s, std::ostream* out) {
	*out << "turn of " << (s.playersTurn ? "the hero" : "the enemy") << ", number " << s.currentTurn << ", "
	     << s.turnsTaken << " taken, hero " << s.heroHealth << ", stock " << s.stock;
}

// The hero bleeds and throws a stun bomb at a poisoned enemy. His own bleeding hurts him as his turn ends; the
// enemy then loses its turn, its poison hurting it once for the turn it lost, and the turn comes straight back.
TEST_F(DuelTurnTest, AStunnedEnemysPoisonHurtsItOnceAfterTheBleedingHerosTurnAndTheTurnComesBack) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	const auto bomb = WearConsumable(TWeapon::ID_BOMB_STUN);
	ASSERT_TRUE(bomb);
	Hero().bleeding = Foe().poisoned = 3;
	Hero().bleedingDamage = 1;
	Foe().poisonedDamage = 2;
	RunUntil([] { return false; }, 5);
	const int heroHealth = Hero().health;
	const int turns = GameScreen->duelModePlayerTurnsTaken;

	Click(bomb->x + 53, bomb->y + 80);
	ASSERT_TRUE(RunUntil([] { return GameScreen->duelModeAttackAnim != nullptr; }, 20));
	ASSERT_TRUE(RunUntil([] { return !GameScreen->duelModeAttackAnim; }, 600));
	ASSERT_EQ(Foe().stunned, 2) << "the bomb stuns";
	const int foeHealth = Foe().health;
	// From the bomb's landing on: whose hurt plays, frame by frame, and every strike the enemy starts.
	std::vector<int> hurts;
	int enemyStrikes = 0;
	ASSERT_TRUE(RunUntil(
	    [&] {
		    AnswerDialogs();
		    if (GameScreen->duelModeHurtAnim) {
			    const int side = GameScreen->duelModePlayersTurn;
			    if (hurts.empty() || hurts.back() != side) hurts.push_back(side);
		    }
		    if (GameScreen->duelModeAttackAnim && !GameScreen->duelModePlayersTurn) ++enemyStrikes;
		    return HerosMoveAwaited() && GameScreen->duelModePlayerTurnsTaken > turns;
	    },
	    1200));
	EXPECT_EQ(hurts, (std::vector<int>{1, 0})) << "the hero's bleeding plays out, then the enemy's poison";
	EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
	EXPECT_EQ(GameScreen->duelModeStunned, 0);
	EXPECT_EQ(Foe().stunned, 1);
	EXPECT_EQ(Hero().health, heroHealth - 1);
	EXPECT_EQ(Foe().health, foeHealth - 2) << "poisoned once for the lost turn";
	EXPECT_EQ(enemyStrikes, 0);
	// The lost turn is over for good: the hero's next move is his own, and the table waits for it.
	RunUntil([] { return false; }, 120);
	EXPECT_TRUE(HerosMoveAwaited());
	EXPECT_EQ(Foe().health, foeHealth - 2);
	EXPECT_EQ(Hero().health, heroHealth - 1);
}

// From the moment the enemy is loaded the End Turn button stands ready beside the stock, under the pre-duel panel,
// and the stock's top card takes no click of its own; the button keeps its place into the hero's first turn.
TEST_F(DuelTurnTest, TheEndTurnButtonStandsReadyBesideTheStockFromThePreDuelPanelOn) {
	ReachPreDuelPanel();
	if (HasFatalFailure()) return;
	const TButton& endTurn = *GameScreen->EndTurnButton;
	Shot("duel-pre-duel-end-turn");
	EXPECT_EQ(endTurn.Active, 1);
	EXPECT_EQ(endTurn.visible, 1);
	const auto& top = Level->topStockCard;
	ASSERT_TRUE(top);
	EXPECT_EQ(top->inPlay, 0);
	EXPECT_GE(endTurn.x, top->x + TCard::HALF_WIDTH) << "beside the pile, not over it";
	const float placedX = endTurn.x;

	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	EXPECT_EQ(endTurn.Active, 1);
	EXPECT_EQ(endTurn.visible, 1);
	EXPECT_FLOAT_EQ(endTurn.x, placedX);
	EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
}

// The pre-duel panel covers the stock, but its top card shows in the strip between Duel and Equip and just above
// Duel. The duel has not begun: a click there, quick or held, is refused and leaves the hero's first turn whole, and
// End Turn, which waits beside the stock under the panel, is not drawn as a stub beside Duel. Duel then opens the
// hero's first turn with End Turn drawn.
TEST_F(DuelTurnTest, UnderThePreDuelPanelEndTurnIsNeitherDrawnNorPressedByAClickOnThePile) {
	ReachPreDuelPanel();
	if (HasFatalFailure()) return;
	const TCard& top = *Level->topStockCard;
	const TButton& duel = *GameScreen->DuelButton;
	const TButton& equip = *GameScreen->EquipButton;
	const auto onButton = [](const TButton& button, float x, float y) {
		return x >= button.x && x < button.x + button.w && y >= button.y && y < button.y + button.h;
	};
	// The pile's points on neither button: the first above Duel, the first between Duel and Equip.
	std::vector<float> ys;
	for (float y = top.y - TCard::HALF_HEIGHT + 2; y < top.y + TCard::HALF_HEIGHT - 2; ++y) {
		const bool free = top.MouseOverFunc(top.x, y, 0) && !onButton(duel, top.x, y) && !onButton(equip, top.x, y);
		if (free && (ys.empty() ? y < duel.y : ys.size() == 1 && y > duel.y)) ys.push_back(y);
	}
	ASSERT_EQ(ys.size(), 2u) << "the pile shows above Duel and between Duel and Equip";
	ExpectEndTurnDrawn(false);
	Shot("duel-pre-duel-panel");

	const TurnState before = TurnState::Now();
	for (const auto& [held, y] : {std::pair{false, ys[1]}, {true, ys[0]}}) {
		SCOPED_TRACE(held ? "held" : "quick");
		ClickAs(held, top.x, y);
		RunUntil(
		    [] {
			    AnswerDialogs();
			    return false;
		    },
		    600);
		EXPECT_EQ(GameScreen->PreDuelDialogShowing, 1);
		EXPECT_EQ(TurnState::Now(), before);
		ExpectEndTurnDrawn(false);
	}

	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	EXPECT_EQ(TurnState::Now(), before) << "the hero's first turn";
	ExpectEndTurnDrawn(true);
	Shot("duel-first-turn");
}

// The Menu button over the pre-duel panel opens the pause menu as Esc does, on a quick click as on a held one; Resume
// leaves the panel as it was, and Duel then opens the hero's first turn.
TEST_F(DuelTurnTest, TheMenuButtonOpensThePauseMenuOverThePreDuelPanel) {
	ReachPreDuelPanel();
	if (HasFatalFailure()) return;
	const TurnState before = TurnState::Now();
	for (bool held : {false, true}) {
		SCOPED_TRACE(held ? "held" : "quick");
		const TButton& menu = *GameScreen->MenuButton;
		ClickAs(held, menu.x + menu.w / 2.0f, menu.y + menu.h / 2.0f);
		ASSERT_TRUE(RunUntil([] { return InGameMenu->Active && !InGameMenu->FadeIn->Active; }, 120))
		    << "the Menu click opened no pause menu";
		if (held) Shot("duel-pre-duel-pause-menu");
		ClickButton(*InGameMenu->Menu->FindButton("resume"));
		ASSERT_TRUE(RunUntil([] { return !InGameMenu->Active; }, 120));
		RunUntil([] { return false; }, 30);
		EXPECT_EQ(GameScreen->PreDuelDialogShowing, 1);
		EXPECT_EQ(GameScreen->IntroAnim->Active, 0) << "the intro still waits at the panel";
		EXPECT_EQ(TurnState::Now(), before);
	}
	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	EXPECT_EQ(TurnState::Now(), before);
}

// With the free-refresh skill a Refresh deals the table afresh and the turn goes on, as its tool tip says: quick or
// held, the hero keeps the turn, its number and the turns counted for the stars, and his turn does not start again
// (his temporary shields and his dodge and conversion buffs stay). End Turn then passes the turn as ever, and his next
// turn is the second.
TEST_F(DuelTurnTest, WithTheFreeRefreshSkillARefreshIsNotANewTurn) {
	ReachPreDuelPanel(1, 2, [] { SaveData->skillsUnlocked[16 - 1] = 2; });
	if (HasFatalFailure()) return;
	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	ASSERT_EQ(SaveData->SkillIsActive(16), 1);
	Player->RefreshesLeft = 2;
	GameScreen->SetRefreshButtonCaption();
	GameScreen->SetRefreshButtonState(1);
	TCombatStats& hero = Hero();
	hero.tempDefenseBuff = 3;
	hero.tempMagicDefenseBuff = 2;
	hero.dodgeBuff = hero.convertDamageToPhysicalDefenseBuff = hero.convertDamageToMagicDefenseBuff = 2;
	const auto buffs = [&hero] {
		return std::vector<int>{hero.tempDefenseBuff, hero.tempMagicDefenseBuff, hero.dodgeBuff,
		                        hero.convertDamageToPhysicalDefenseBuff, hero.convertDamageToMagicDefenseBuff};
	};
	const std::vector<int> buffsBefore = buffs();
	// Refresh's tool tip says what it does under the skill.
	const TButton& refresh = *GameScreen->RefreshButton;
	PushMouse(plat::EVENT_MOUSEMOVE, 0, refresh.x + refresh.w / 2.0f, refresh.y + refresh.h / 2.0f);
	const TToolTip& toolTip = *GameScreen->toolTip;
	const std::string wording = GameText->FindString("Tooltip Refresh Button Free");
	EXPECT_TRUE(RunUntil([&] { return toolTip.Visible && toolTip.Text == wording; }, 600)) << toolTip.Text;

	for (bool held : {false, true}) {
		SCOPED_TRACE(held ? "held" : "quick");
		const int redeals = GameScreen->duelModeRefreshCountDueToButton;
		const int health = hero.health;
		ClickAs(held, refresh.x + refresh.w / 2.0f, refresh.y + refresh.h / 2.0f);
		ASSERT_TRUE(RunUntil([] { return GameScreen->duelModeRefreshingLayout == 1; }, 60)) << "Refresh was pressed";
		AwaitHerosMove();
		if (HasFatalFailure()) return;
		EXPECT_EQ(GameScreen->duelModeRefreshCountDueToButton, redeals + 1);
		EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
		EXPECT_EQ(GameScreen->duelModeCurrentTurn, 1) << "the free refresh started a new turn";
		EXPECT_EQ(GameScreen->duelModePlayerTurnsTaken, 0);
		EXPECT_EQ(hero.health, health);
		EXPECT_EQ(buffs(), buffsBefore) << "the hero's turn started again";
		if (held) Shot("duel-free-refresh");
	}

	ClickButton(*GameScreen->EndTurnButton);
	ASSERT_TRUE(RunUntil([] { return !GameScreen->IsPlayersTurn(); }, 60));
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	EXPECT_EQ(GameScreen->duelModeCurrentTurn, 2);
	EXPECT_EQ(GameScreen->duelModePlayerTurnsTaken, 1);
}

// A tip that can be closed stands over a button that takes clicks: the one that explains the hero's charged defence
// in duel 1-2, beside its card, covers Refresh. A click on the tip there, quick or held, closes the tip and presses
// nothing under it: the table is not dealt again, no Refresh is spent and the turn stays the hero's. For the second
// click the play that charged the defence is undone and the table played on until it charges again. With the tip gone
// the same click is Refresh's.
TEST_F(DuelTurnTest, AClickOnATipOverRefreshClosesTheTipAndLeavesTheTurnToTheHero) {
	EnterDuel(1, 2);
	if (HasFatalFailure()) return;
	SaveData->showTips = 1;
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	const std::string header = GameText->FindString("Hint Defend Header");
	const auto defenceTip = [&header]() -> std::shared_ptr<TDynamicTip> {
		for (int i = 0; i < Tutorial->TipsCount; ++i)
			if (const auto& tip = Tutorial->Tips[static_cast<size_t>(i)]; tip->_headerText == header) return tip;
		return nullptr;
	};
	const TButton& refresh = *GameScreen->RefreshButton;
	const float x = refresh.x + refresh.w / 2.0f, y = refresh.y + refresh.h / 2.0f;
	const int refreshes = Player->RefreshesLeft;
	ASSERT_GT(refreshes, 0);
	for (bool held : {false, true}) {
		SCOPED_TRACE(held ? "held" : "quick");
		if (held) {
			const int undos = Player->UndosLeft;
			ClickButton(*GameScreen->UndoButton);
			ASSERT_TRUE(RunUntil([undos] { return Player->UndosLeft == undos - 1; }, 60)) << "Undo was pressed";
			AwaitHerosMove();
			if (HasFatalFailure()) return;
			// The tip comes once a hand; it is asked for again.
			Tutorial->DefendTipShown = 0;
		}
		// The hero plays on until his defence is charged and explains itself.
		ASSERT_TRUE(RunUntil(
		    [&, frame = 0]() mutable {
			    if (frame++ % 3 == 0 && !defenceTip()) HeroMove(false);
			    return defenceTip() && HerosMoveAwaited() && defenceTip()->_fadeLevel >= 1.0f;
		    },
		    20000));
		const auto tip = defenceTip();
		ASSERT_TRUE(refresh.Active && refresh.visible && !refresh.Disabled);
		ASSERT_TRUE(tip->Contains(x, y)) << "the tip stands over Refresh";
		const TurnState before = TurnState::Now();
		if (held) Shot("duel-defence-tip-over-refresh");
		ClickAs(held, x, y);
		RunUntil([] { return false; }, 60);
		if (held) Shot("duel-defence-tip-closed");
		EXPECT_FALSE(defenceTip()) << "the tip is closed";
		EXPECT_EQ(Player->RefreshesLeft, refreshes);
		EXPECT_EQ(GameScreen->duelModeRefreshingLayout, 0);
		EXPECT_FALSE(GameScreen->MessageDialog);
		EXPECT_FALSE(GameScreen->yesNoDialog);
		EXPECT_EQ(TurnState::Now(), before);
	}
	ClickAs(true, x, y);
	EXPECT_TRUE(RunUntil([] { return GameScreen->duelModeRefreshingLayout == 1; }, 60)) << "Refresh was pressed";
	EXPECT_EQ(Player->RefreshesLeft, refreshes - 1);
}

// Whatever stands over the table on the hero's turn takes the clicks there: the message that a Refresh with none left
// opens (over End Turn and the pile), the question End Turn asks when a charged weapon's hit would go to waste, and
// the pause menu. A click on End Turn or on the pile meanwhile, quick or held, ends no turn; the hero's move is
// awaited once it has gone.
TEST_F(DuelTurnTest, AClickOnTheTableUnderAMessageAQuestionOrThePauseMenuEndsNoTurn) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	Player->RefreshesLeft = 0;
	GameScreen->SetRefreshButtonCaption();
	GameScreen->SetRefreshButtonState(0);
	Hero().weapons[0]->FullyCharge();
	const TButton& endTurn = *GameScreen->EndTurnButton;
	const TCard& pile = *Level->topStockCard;
	struct Overlay {
		const char* name;
		std::function<void()> open;
		std::function<bool()> shows;
	};
	const Overlay overlays[] = {
	    {"message", [this] { ClickButton(*GameScreen->RefreshButton); },
	     [] { return GameScreen->MessageDialog != nullptr; }},
	    {"question", [this, &endTurn] { ClickButton(endTurn); }, [] { return GameScreen->yesNoDialog != nullptr; }},
	    {"pause menu",
	     [] {
		     plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	     },
	     [] { return InGameMenu->Active == 1; }},
	};
	const TurnState before = TurnState::Now();
	for (const Overlay& overlay : overlays)
		for (const auto& [target, x, y] :
		     {std::tuple{"End Turn", endTurn.x + endTurn.w / 2.0f, endTurn.y + endTurn.h / 2.0f},
		      {"pile", pile.x, pile.y}})
			for (bool held : {false, true}) {
				SCOPED_TRACE(std::string(overlay.name) + ", " + target + (held ? ", held" : ", quick"));
				overlay.open();
				ASSERT_TRUE(RunUntil(overlay.shows, 120));
				RunUntil([] { return false; }, 30);
				ClickAs(held, x, y);
				RunUntil([] { return false; }, 30);
				// What still stands is closed as a player closes it: Esc, or No to the question.
				for (int frame = 0; frame < 300 && !HerosMoveAwaited(); ++frame) {
					if (frame % 20 == 0)
						plat::PushEvent(
						    {plat::EVENT_KEYDOWN, GameScreen->yesNoDialog ? int{'N'} : int{plat::VK_ESCAPE}, 0, 0});
					Frame();
				}
				EXPECT_TRUE(HerosMoveAwaited());
				EXPECT_EQ(TurnState::Now(), before);
			}
}

} // namespace
