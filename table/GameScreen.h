#pragma once
// TGameScreen: the play screen: one hand of the game on the table (global GameScreen). So far a plain screen with
// the state that the cards, the deal and the campaign progress read and set, and the start-up's filling of the
// rainbow colours; its pictures, logic, drawing, buttons and the duel's turn flow come with the screen itself.

#include "shell/Screen.h"
#include "toolkit/Animation.h"

#include <memory>

class TCombatStats;
class TEnemy;
class THUDPowerup;

class TGameScreen final : public TScreen {
public:
	// 1 in a duel hand; then duelModePlayersTurn says whose turn it is.
	int duelMode = 0;
	int duelModePlayersTurn = 1;
	// Duel re-deals of the table in this hand, and 1 while one runs.
	int duelModeRefreshCount = 0;
	int duelModeRefreshingLayout = 0;
	std::shared_ptr<TAnimation> duelModeAttackAnim = std::make_shared<TAnimation>();
	std::shared_ptr<TAnimation> duelModeHurtAnim = std::make_shared<TAnimation>();
	std::shared_ptr<TEnemy> enemy;
	// The top stock card was revealed by a hover.
	int stockRevealed = 0;
	// Clicks blocked: all of them, or those on the stock or the tableau while cards move.
	int BlockInput = 0, BlockStockInput = 0, BlockTableauInput = 0;
	int PreDuelDialogShowing = 0, PreDuelDialogSlidingOff = 0;
	// The Undo button glows as a hint.
	int glowUndo = 0;
	// The pointer carries a key card of that variant.
	int PointerIsKey = 0, PointerSubType = 0;
	// The armed power-up whose target the pointer chooses, or null.
	std::shared_ptr<THUDPowerup> PointerPowerupType;
	// The layout editor runs inside the screen.
	int EditorMode = 0;
	// The hand's story scene may be shown.
	int showStoryOnHand1 = 1;

	int IsPlayersTurn() const { return duelMode == 0 || duelModePlayersTurn == 1 ? 1 : 0; }
	int PointerIsTarget() const { return PointerPowerupType ? 1 : 0; }
	// The hero's duel numbers on the hero's turn, the enemy's otherwise.
	std::shared_ptr<TCombatStats> GetCurrentCombatStats() const;
	int AttackOrHurtAnimRunning() const { return duelModeAttackAnim->Active || duelModeHurtAnim->Active ? 1 : 0; }
	// The pointer rests on the Undo button; the buttons come with the screen.
	int PointerOnUndoButton() const { return 0; }
	// The combo display; it comes with the screen.
	int StartCombo(int) { return 0; }
	// Fills the shared ColorArray of the burst recipes, once at start-up.
	static int FillColorArray();
};

inline std::shared_ptr<TGameScreen> GameScreen;
