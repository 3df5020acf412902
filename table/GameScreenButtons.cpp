// The play screen's controls: the Menu, Undo, End Combo, End Hand and Play buttons, the one-step undo, and the combo
// panel with the cash-in of a solitaire combo.

#include "table/GameScreen.h"

#include "campaign/GameDialogs.h"
#include "campaign/InGameMenu.h"
#include "campaign/ShopScreen.h"
#include "campaign/StoryMode.h"
#include "duel/CombatStats.h"
#include "effects/CombatTexts.h"
#include "effects/ScreenEffects.h"
#include "platform/Input.h"
#include "devtools/TestRun.h"
#include "shell/FixedRateLogic.h"
#include "shell/Profile.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/LogFile.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"
#include "toolkit/Animation.h"
#include "shell/ResourceLoading.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Counter.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/MousePointer.h"
#include "toolkit/SineCounter.h"

#include <algorithm>

namespace {

constexpr int EndComboMs = 500;

std::shared_ptr<TButton> MakeButton(const std::string& up, const std::string& down, const std::string& disabled,
                                    const std::string& buttonName, int downMs) {
	auto button = std::make_shared<TButton>();
	button->UseMenuPath = 1;
	button->Load(up, "", "buttonMO", "buttonclick", 0, 0, 1);
	button->name = buttonName;
	button->LoadMouseClick(down, downMs);
	if (!disabled.empty()) button->LoadDisabled(disabled, 1);
	button->SetFixedGlowOnMO(0.2f, 0.007f, 1);
	button->MoveTo(-100, -100);
	return button;
}

void SetCaption(const std::shared_ptr<TButton>& button, const std::string& text,
                const std::shared_ptr<TBitmapFont>& font) {
	if (button) button->SetupCaption(text, nullptr, nullptr, nullptr, font, nullptr);
}

// End Combo and End Turn are flat buttons beside the foundation; their captions go on one smaller line.
void ShrinkEndCaption(const std::shared_ptr<TButton>& button, float scale) {
	if (!button || !button->Caption) return;
	button->Caption->Scale = scale;
}

// End Combo and End Turn stand in the bottom panel just right of the foundation, above the Undo button and the fan,
// so that the pile, the top of the stock and the foundation card stay in sight and take their own clicks; `offsetY`
// slides them with the bottom panel.
void PlaceBesideFoundation(const std::shared_ptr<TButton>& button, float offsetY) {
	constexpr float gap = 12, top = 896;
	button->MoveTo(static_cast<float>(FoundationX + TCard::HALF_WIDTH) + gap, top + offsetY);
}

bool Running(const std::shared_ptr<TAnimation>& anim) {
	return anim && anim->Active;
}

} // namespace

int TGameScreen::LoadMenu() {
	MenuButton = MakeButton("Menu", "MenuDown", "", "menu", 350);
	return 1;
}

int TGameScreen::LoadButtons() {
	UndoButton = MakeButton("Undo", "UndoDown", "UndoDisabled", "undo", 350);
	UndoButton->SetCircularCollision(35);
	UndoButton->MoveTo(UNDO_X, std::min(static_cast<float>(UNDO_Y), static_cast<float>(VirtualHeight) - UndoButton->h));
	EndComboButton = MakeButton("EndCombo", "EndComboDown", "", "endcombo", 100000);
	SetCaption(EndComboButton, GameText->FindString("Button End Combo"), FontButton);
	ShrinkEndCaption(EndComboButton, 0.75f);
	EndHandButton = MakeButton("EndHand", "EndHandDown", "", "endhand", 100000);
	SetCaption(EndHandButton, GameText->FindString("Button End Hand"), FontButton);
	DuelButton = MakeButton("Button", "ButtonDown", "", "duel", 350);
	SetCaption(DuelButton, GameText->FindString(duelMode ? "Button Duel" : "Button Play"), FontButtonSmall);
	RefreshButton = MakeButton("Refresh", "RefreshDown", "RefreshDisabled", "refresh", 350);
	RefreshButton->SetCircularCollision(35);
	RefreshButton->MoveTo(REFRESH_X, REFRESH_Y);
	EndTurnButton = MakeButton("EndTurn", "EndTurnDown", "", "endturn", 100000);
	SetCaption(EndTurnButton, GameText->FindString("Button End Turn"), FontButton);
	ShrinkEndCaption(EndTurnButton, 0.75f);
	SkipStoryButton = MakeButton("Button", "ButtonDown", "", "skipstory", 600);
	SetCaption(SkipStoryButton, GameText->FindString("Button Skip Story"), FontButtonSmall);
	// The story scene shows and enables its skip button while it plays. It stands in the top bar at the right: the
	// speech bubbles fill both lower corners and the speakers stand between the bars.
	SkipStoryButton->Active = SkipStoryButton->visible = 0;
	SkipStoryButton->MoveTo(static_cast<float>(VirtualWidth) - SkipStoryButton->w - 40,
	                        std::max(0.0f, (TStoryMode::BAR_HEIGHT - SkipStoryButton->h) / 2.0f));
	EquipButton = MakeButton("Button", "ButtonDown", "", "equip", 350);
	SetCaption(EquipButton, GameText->FindString("Button Equip"), FontButtonSmall);
	PreDuelButtonX = static_cast<int>((static_cast<float>(VirtualWidth) - DuelButton->w) / 2);
	PreDuelButtonY = VirtualHeight - 162;
	return 1;
}

int TGameScreen::ResetButtons() {
	if (MenuButton) {
		MenuButton->Active = 1;
		MenuButton->AlwaysDraw = 0;
	}
	if (EndComboButton) EndComboButton->Active = EndComboButton->visible = EndComboButton->AlwaysDraw = 0;
	if (EndHandButton) EndHandButton->Active = EndHandButton->visible = EndHandButton->AlwaysDraw = 0;
	SetUndoButtonState(0);
	ShowEndTurnButton(0);
	return 1;
}

int TGameScreen::IsSafeToCheckButtons() {
	// The shop's enemy preview asks too; the table it left behind has no say there.
	if (ShopScreen && Game->CurrentTScreen == ShopScreen) return 1;
	if (Level->cardList->CountMoving(0, 0) > 0) return 0;
	if (Running(OutroAnim) || (Game->Mouse && Game->Mouse->Image2) || HUDPowerupBlockInput || EndComboAnimActive)
		return 0;
	// A blow or a wound still playing out has not ended the move it belongs to: a second weapon or a potion clicked
	// then would make two moves of one turn.
	if (AttackOrHurtAnimRunning()) return 0;
	return IsPlayersTurn();
}

int TGameScreen::ManageButtons() {
	if (EditorMode || AttackOrHurtAnimRunning()) return 0;
	// The buttons ride with the HUD; they are placed before they take clicks.
	GetBottomHUDY();
	GetPreDuelDialogY();
	if (MenuButton) MenuButton->Manage();
	// The Menu opens the pause menu over the pre-duel panel as over the play, as Esc does.
	const auto openPauseMenu = [this] {
		if (!MenuButton || !MenuButton->Clicked) return false;
		MenuButton->ClearClick();
		if (InGameMenu) InGameMenu->Show(1);
		TogglePointer(2);
		return true;
	};

	if (PreDuelDialogShowing) {
		if (openPauseMenu()) return 1;
		if (!DuelButton) return 0;
		DuelButton->Manage();
		const bool keyed = GameKeyHit(plat::VK_SPACE) || GameKeyHit(plat::VK_RETURN);
		if (keyed) DuelButton->PlayClick();
		if (DuelButton->Clicked || keyed) {
			DuelButton->ClearClick();
			if (duelMode)
				StartDuel(0);
			else
				HidePreDuelDialog();
			return 1;
		}
		if (EquipButton && EquipButton->Active) {
			EquipButton->Manage();
			if (EquipButton->Clicked) {
				EquipButton->ClearClick();
				return EquipClicked();
			}
		}
		return 0;
	}

	const bool safe = IsSafeToCheckButtons();
	// While the first hand's lesson shows, Undo and Refresh wait: the player is meant to follow the tip.
	const bool lesson = Tutorial && Tutorial->HoldsBackButtons();
	for (auto& button : {UndoButton, RefreshButton, EndComboButton, EndHandButton, EndTurnButton}) {
		if (!button) continue;
		const bool held = lesson && (button == UndoButton || button == RefreshButton);
		if (safe && !held)
			button->Manage();
		else
			button->ManageGlow();
	}
	if (Running(OutroAnim)) return 0;

	if (openPauseMenu()) return 1;
	if (!safe) return 0;
	if (UndoButton && UndoButton->Clicked) {
		UndoClicked();
	} else if (RefreshButton && RefreshButton->Clicked) {
		RefreshClicked();
	} else if (EndComboButton && EndComboButton->Clicked) {
		StartEndComboAnim();
	} else if (EndHandButton && EndHandButton->Clicked) {
		EndHand();
	} else if (EndTurnButton && EndTurnButton->Clicked) {
		EndTurnClicked();
	} else {
		return 0;
	}
	SoundTriggers->ProcessSoundTriggers();
	return 1;
}

int TGameScreen::EquipClicked() {
	// The shop opens for the hand about to start and comes back to it; the hand's story scene has already played.
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, nullptr, 0, 0, nullptr);
	if (ShopScreen) {
		Game->DestinationTScreen = ShopScreen;
		ShopScreen->Destination = GameScreen;
	}
	showStoryOnHand1 = 0;
	if (LogFile) LogFile->Log(20, Player ? Player->Level : 0, SaveData ? SaveData->hand : 0, nullptr, "equip", 0);
	return 1;
}

int TGameScreen::ShowEndHandButton() {
	if (duelMode || !EndHandButton) return 0;
	EndHandButton->Active = EndHandButton->visible = 1;
	EndHandButton->AlwaysDraw = 0;
	EndHandButton->MoveTo(static_cast<float>(StockPileX) - EndHandButton->w / 2.0f,
	                      static_cast<float>(StockPileY) - EndHandButton->h / 2.0f);
	return 1;
}

int TGameScreen::HideEndHandButton() {
	if (!EndHandButton) return 0;
	EndHandButton->Active = EndHandButton->visible = EndHandButton->AlwaysDraw = 0;
	return 1;
}

int TGameScreen::SetUndoButtonState(int enable) {
	if (!UndoButton) return 0;
	// While tips are on, the first hand keeps Undo off until its zero tip has been shown, and every hand while that
	// tip is on screen.
	const bool tips = SaveData && SaveData->showTips && Tutorial;
	const bool firstHand = Player && Player->Level == 1 && SaveData && SaveData->hand == 1;
	const bool lesson = tips && ((firstHand && !Tutorial->ZeroTipShown) || Tutorial->FindTag("zero"));
	UndoButton->Disabled = enable == 1 && Player && Player->UndosLeft != 0 && !lesson ? 0 : 1;
	return 1;
}

int TGameScreen::SetUndoButtonCaption() {
	SetCaption(UndoButton, std::to_string(Player->UndosLeft), FontButton);
	return 1;
}

int TGameScreen::UndoClicked() {
	if (!UndoButton->Disabled && Player->UndosLeft > 0) {
		--Player->UndosLeft;
		SetUndoButtonCaption();
		SetUndoButtonState(0);
		StartUndo();
		UndoButton->ClearClick();
	} else {
		UndoButton->ClearClick();
		if (Player->UndosLeft == 0) ShowMessage("No Undos Left Header", "No Undos Left Body", "");
	}
	glowUndo = 0;
	if (Tutorial) Tutorial->FadeTips(0);
	return 1;
}

int TGameScreen::StartUndo() {
	auto& list = *Level->cardList;
	if (Player->ComboEndedWithNoStockCards) {
		Player->RestoreCombo();
		return 1;
	}
	if (list.lastMoveWasStockWildcardToFan && list.lastFanWildcard) {
		list.lastFanWildcard->StartFanToStockAnim();
	} else {
		auto top = Level->topFoundationCard;
		if (!top) return 0;
		if (top->fromStock)
			top->StartFoundationToStockAnim();
		else if (top->fromFan)
			top->StartFoundationToFanAnim();
		else {
			// A duel card played from the table had charged the hero's weapons of its suit.
			if (duelMode && Player->combatStats) Player->combatStats->UndoSuitCharges(*top);
			top->StartFoundationToTableauAnim();
		}
	}
	BlockInput = 1;
	return 1;
}

int TGameScreen::SetRefreshButtonState(int enable) {
	if (!RefreshButton) return 0;
	// A solitaire hand has no refresh: the button is hidden and counts as disabled.
	RefreshButton->visible = duelMode ? 1 : 0;
	RefreshButton->Disabled = duelMode && enable == 1 && Player && Player->RefreshesLeft != 0 ? 0 : 1;
	return 1;
}

int TGameScreen::SetRefreshButtonCaption() {
	SetCaption(RefreshButton, std::to_string(Player->RefreshesLeft), FontButton);
	return 1;
}

int TGameScreen::RefreshClicked() {
	if (!RefreshButton || !RefreshButton->visible) return 0;
	if (!RefreshButton->Disabled && Player->RefreshesLeft > 0) {
		if (LogFile) LogFile->Log(23, 0, 0, nullptr, "", -1);
		--Player->RefreshesLeft;
		SetRefreshButtonCaption();
		SetRefreshButtonState(Player->RefreshesLeft > 0 ? 1 : 0);
		duelModeRefreshDueToRefreshButton = 1;
		RefreshButton->ClearClick();
		glowRefresh = 0;
		// The turn change re-deals the table.
		if (REFRESH_BUTTON_ENDS_TURN) EndTurn();
	} else {
		RefreshButton->ClearClick();
		if (Player->RefreshesLeft == 0 && !DuelTestRunOn())
			ShowMessage("No Refreshes Left Header", "No Refreshes Left Body", "");
	}
	if (Tutorial) Tutorial->FadeTips(0);
	return 1;
}

int TGameScreen::ShowEndTurnButton(int show) {
	if (!EndTurnButton) return 0;
	EndTurnButton->Active = EndTurnButton->visible = EndTurnButton->AlwaysDraw = show ? 1 : 0;
	EndTurnButton->ClearClick();
	if (!show) {
		if (Level && Level->topStockCard) Level->topStockCard->inPlay = 1;
		return 1;
	}
	PositionEndTurnButton();
	if (Level && Level->topStockCard) Level->topStockCard->inPlay = 0;
	const bool hero = IsPlayersTurn();
	EndTurnButton->Load(hero ? "EndTurn" : "EndTurnRed", "", "buttonMO", "buttonclick", 0, 0, 1);
	EndTurnButton->LoadMouseClick(hero ? "EndTurnDown" : "EndTurnRedDown", 100000);
	return 1;
}

int TGameScreen::PositionEndTurnButton() {
	if (!EndTurnButton || !EndTurnButton->visible) return 0;
	PlaceBesideFoundation(EndTurnButton, GetBottomHUDOffsetY());
	return 1;
}

int TGameScreen::PressPileButton() {
	// While End Turn or End Combo shows, the top of the stock stands for it: turning the stock by hand would end the
	// duel turn or lose the running combo, so a click on the pile presses the button instead. While the pre-duel
	// panel stands the duel has not begun, and End Turn under it takes no press.
	if (PreDuelDialogShowing || !IsSafeToCheckButtons()) return 0;
	if (EndTurnButton && EndTurnButton->Active && EndTurnButton->visible) {
		EndTurnButton->SimulateClick();
		EndTurnClicked();
		return 1;
	}
	if (EndComboButton && EndComboButton->Active && EndComboButton->visible) {
		EndComboButton->SimulateClick();
		StartEndComboAnim();
		return 1;
	}
	return 0;
}

int TGameScreen::ShowRefreshButtonDialog() {
	if (!duelMode || !SaveData || !SaveData->showTips || MessageDialog || DuelTestRunOn()) return 0;
	auto& cards = *Level->cardList;
	if (!IsPlayersTurn() || !RefreshButton || RefreshButton->Disabled || Player->RefreshesLeft <= 0 ||
	    cards.CountTableau() > 15)
		return 0;
	glowRefresh = 1;
	const int chapter = Player->Level;
	if (chapter >= 5 || chapter < 0 || RefreshTipShownByChapter[static_cast<size_t>(chapter)] || RefreshTipCount >= 2 ||
	    cards.CountInPlay(0, 0, 0) + cards.CountFlipping() >= 5)
		return 1;
	MessageDialog = CreateExpandedMessageDialog(
	    GameText->FindString("Refresh Button Header"),
	    GameText->FindString(FreeRefreshSkill() ? "Refresh Button Body Free" : "Refresh Button Body"), "RefreshButton",
	    "confirm");
	MessageDialog->Tag = "refreshbutton";
	RefreshTipShownByChapter[static_cast<size_t>(chapter)] = 1;
	++RefreshTipCount;
	if (Tutorial) Tutorial->ShowRefreshButtonTip();
	return 1;
}

int TGameScreen::StartCombo(int silent) {
	if (TestRun) TestRun->ComboStarted(IsPlayersTurn());
	if (!silent) {
		CreateComboEffect();
		PlayNamedSound("combo_start", 1.0f, duelMode ? DuelModeGetPan(0) : 0.0f);
	}
	showComboPanel = 1;
	comboPanelCounter = TSineCounter::Create(0, 90, 1.5f, 1);
	// A duel combo fully charges the mover's melee weapons; the first ones are explained while tips are on.
	// A duel test run has nobody to close a hint, so it shows none.
	const bool tips = SaveData && SaveData->showTips && Game->CurrentProfile && !DuelTestRunOn();
	if (!duelMode && tips && Game->CurrentProfile->ShowHint(83, 1)) {
		ShowMessage("Combo Started Header", "Combo Started Body", "");
	} else if (duelMode && tips && duelModePlayersTurn && Game->CurrentProfile->ShowHint(84, 1)) {
		ShowMessage("Attack Bonus Header", "Attack Bonus Body", "attackbonus");
	} else if (duelMode) {
		StartComboEffects();
	}
	if (!duelMode && EndComboButton) {
		EndComboButton->Active = EndComboButton->visible = 1;
		EndComboButton->ClearClick();
		PlaceBesideFoundation(EndComboButton, 0);
		if (const auto& top = Level->topStockCard) top->inPlay = 0;
		// End Hand keeps its place over the emptied pile, still drawn when shown, but the combo is cashed first.
		if (EndHandButton) {
			EndHandButton->Active = 0;
			EndHandButton->AlwaysDraw = 1;
		}
	}
	return 1;
}

int TGameScreen::ComboPanelIsVisible() {
	return comboPanelCounter ? 1 : 0;
}

int TGameScreen::HideComboPanel(int hideEndCombo) {
	comboPanelCounter = TSineCounter::Create(90, 180, 1.5f, 1);
	comboPanelCounter->Manage();
	if (EndComboButton) {
		EndComboButton->Active = 0;
		if (hideEndCombo) EndComboButton->visible = 0;
	}
	// The top of the stock lay under End Combo and can be turned again; with the stock used up, End Hand, which the
	// combo made inactive, is the way out again.
	if (hideEndCombo && Level && Level->topStockCard) Level->topStockCard->inPlay = 1;
	if (hideEndCombo && Level && !Level->topStockCard && EndHandButton && EndHandButton->visible && !duelMode) {
		EndHandButton->Active = 1;
		EndHandButton->AlwaysDraw = 0;
	}
	return 1;
}

int TGameScreen::ResetComboPanel() {
	showComboPanel = 0;
	comboPanelCounter = nullptr;
	return 1;
}

int TGameScreen::StartEndComboAnim() {
	HideComboPanel(0);
	// The pressed End Combo stays on the stock while the combo pays out.
	if (EndComboButton) EndComboButton->AlwaysDraw = 1;
	BlockInput = 1;
	EndComboAnimCounter = Game->CalcAnimLength(EndComboMs);
	const int gold = Player->Combo * 10;
	Player->LogCoinCollected(gold, 0);
	if (GoldParticleDelay) GoldParticleDelay->AddNewWithValue(EndComboMs + 20, gold);
	Player->levelGoldInTransit += gold;
	CreateEndComboEffect();
	CreateRisingTextParticleMedium(static_cast<float>(VirtualWidth) / 2, static_cast<float>(GetComboY()),
	                               "+" + std::to_string(gold) + " " + GameText->FindString("Gold"));
	// The cashed combo is paid for good: neither the undo of the card before it nor of the next stock turn may bring
	// it back to be cashed a second time.
	Player->lastCombo = 0;
	SetUndoButtonState(0);
	glowUndo = 0;
	PlayNamedSound("comboend");
	EndComboAnimActive = 1;
	Player->CheckComboAchievements();
	return 1;
}

int TGameScreen::ManageEndComboAnim() {
	if (!EndComboAnimActive) return 0;
	EndComboAnimCounter -= LogicDelta;
	if (EndComboAnimCounter > 0) return 0;
	EndComboAnimCounter = 0;
	StopEndComboAnim();
	return 1;
}

int TGameScreen::StopEndComboAnim() {
	PlayNamedSound("pearl");
	return StopEndComboAnimPart2();
}

int TGameScreen::StopEndComboAnimPart2() {
	Player->IncreaseMultiplierValue = Player->MultiplerStageTemp = 0;
	BlockInput = 0;
	EndComboAnimActive = 0;
	if (EndComboButton) EndComboButton->visible = EndComboButton->AlwaysDraw = 0;
	if (Running(OutroAnim)) {
		Player->Combo = 0;
		return 1;
	}
	if (!Level->cardList->GetTopStockCard()) {
		if (EndHandButton) {
			EndHandButton->Active = 1;
			EndHandButton->AlwaysDraw = 0;
		}
		Player->ComboEndedWithNoStockCards = 1;
		Player->Combo = 0;
	} else {
		Level->DrawCardFromStock(0);
		Player->ComboEndedWithNoStockCards = 0;
	}
	return 1;
}

int TGameScreen::ManageHUDEffects() {
	ManageGoldParticles();
	ManageGaugeDelays();
	if (comboPanelCounter) {
		comboPanelCounter->Manage();
		if (showComboPanel && !comboPanelCounter->Active && comboPanelCounter->Counter >= 180) ResetComboPanel();
	}
	return 1;
}

int TGameScreen::ManageGoldParticles() {
	if (!GoldParticleDelay) return 0;
	for (auto it = GoldParticleDelay->begin(); it != GoldParticleDelay->end();) {
		auto counter = std::dynamic_pointer_cast<TCounterWithValue>(*it);
		if ((*it)->Manage() || (*it)->Counter <= 0) {
			if (counter) Player->levelGoldInTransit -= counter->value;
			it = GoldParticleDelay->erase(it);
		} else {
			++it;
		}
	}
	return 1;
}

int TGameScreen::ManageGaugeDelays() {
	if (!GaugeFillDelay) return 0;
	GaugeFillDelay->Manage(1);
	return 1;
}

int TGameScreen::PointerOnUndoButton() const {
	if (!UndoButton || !Game->Mouse) return 0;
	const float dx = static_cast<float>(Game->Mouse->x) - (UndoButton->x + UndoButton->w / 2.0f);
	const float dy = static_cast<float>(Game->Mouse->y) - (UndoButton->y + UndoButton->h / 2.0f);
	return dx * dx + dy * dy <= 35.0f * 35.0f ? 1 : 0;
}

int TGameScreen::StopStoryItemRevealed() {
	BlockInput = 0;
	storyItemAnimInProgress = 0;
	Level->CheckLevelEnd();
	return 1;
}
