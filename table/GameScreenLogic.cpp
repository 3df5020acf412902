// The play screen's tick: the order of everything it manages, the intro that deals the hand and slides the HUD in,
// the well-done phase and outro after the hand's end, and the results overlay that follows.

#include "table/GameScreen.h"

#include "campaign/StoryMode.h"
#include "campaign/GameState.h"
#include "campaign/InGameMenu.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/LevelDialogs.h"
#include "devtools/LevelEditor.h"
#include "devtools/TestRun.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "effects/ParticleList.h"
#include "effects/ScreenEffects.h"
#include "platform/Input.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/SineCounter.h"

#include <algorithm>

namespace {

constexpr int WellDoneMs = 3300;
// The intro's last word; the hand's messages open as it fades.
constexpr int IntroFinaleMs = 1000;
constexpr int WellDoneMusicFadeMs = 250;

bool Running(const std::shared_ptr<TAnimation>& anim) {
	return anim && anim->Active;
}

// The ambience loop shares the speech channel, at a fraction of the speech volume. (The ambient sounds beside it
// are never made in this game, so they need no volume.)
void SetAmbienceVolume(float fraction) {
	if (Game->SpeechChannel) Game->SpeechChannel->SetVolume(fraction * static_cast<float>(Game->SpeechVolume) / 100.0f);
}

void MoveLayer(const std::shared_ptr<TParticleList>& layer) {
	if (layer) layer->Move();
}

} // namespace

int TGameScreen::Logic() {
	PlayAmbientSounds();
	if (StoryMode && StoryMode->enabled) return StoryMode->Manage();
	if (!ManageDialogs()) return 0;
	ManageSubScreens();
	GetTopHUDY();
	SoundTriggers->ClearSoundTriggers();

	const bool menu = InGameMenu && InGameMenu->Active;
	const bool results = LevelCompleteScreen && LevelCompleteScreen->Active;
	if (!menu && !results && !MessageDialog && !yesNoDialog) {
		if (!Running(IntroAnim)) {
			// The tips come before the buttons and the table: a click on a tip is the tip's, and End Turn, End Combo or
			// the card under it never sees it.
			if (Tutorial) Tutorial->Manage();
			if (ManageButtons()) return 0;
			if (CheckTestKeys()) return 0;
			if (Player->Manage() == -1) {
				SoundTriggers->ProcessSoundTriggers();
				return -1;
			}
			Level->Manage();
			ManageDuelModeAnim();
			ManageDuel();
			ManageHUDEffects();
			ManageHUDClicks();
			MoveLayer(CardParticles);
			if (!(LevelCompleteScreen && LevelCompleteScreen->Active)) MoveLayer(EffectParticles);
			if (AnimParticles) AnimParticles->Manage();
			MoveLayer(HUDParticles);
			if (ChargedCardGlow && !PreDuelDialogShowing) ChargedCardGlow->Manage();
			// No tool tip while a power-up's effect runs or Undo or Refresh still shows its press.
			const bool pressShown = (UndoButton && UndoButton->MouseClickCounter > 0) ||
			                        (RefreshButton && RefreshButton->MouseClickCounter > 0);
			ManageToolTip((HUDPowerupBlockInput || pressShown) ? 0 : !Running(OutroAnim));
		} else {
			MoveLayer(CardParticles);
			MoveLayer(EffectParticles);
			MoveLayer(HUDParticles);
			Level->cardList->Manage();
			ManageGoldParticles();
			ManageToolTip(0);
			if (Tutorial) Tutorial->Manage();
			// The consumables keep answering the pointer while a duel's re-deal slides the table.
			if (Running(RefreshAnim))
				if (auto mover = GetCurrentCombatStats()) mover->UpdateConsumableScaling();
		}
		newRatio = GetIntroOutroRatio();
		ManageIntroAnim();
		ManageOutroAnim();
		ManageHUDSlide();
		lastRatio = newRatio;
		ManageEndComboAnim();
	} else {
		// Under the pause the Menu button takes no clicks, but the press and glow that Esc gave it run their course.
		if (menu && MenuButton) MenuButton->ManageIdle();
		ManageToolTip(0);
	}

	SoundTriggers->ProcessSoundTriggers();
	StockPileDelay -= LogicDelta;
	if (StockPileDelay < 0) StockPileDelay = 0;
	return 1;
}

int TGameScreen::ManageDialogs() {
	MoveLayer(TopParticles);
	// An open dialog takes the tick: the table waits until it has closed.
	if (MessageDialog)
		ManageMessageDialog();
	else if (GoalsDialog)
		ManageGoalsDialog();
	else if (yesNoDialog)
		ManageYesNoDialog();
	else
		return 1;
	// The hand's first message opens as Play or Duel is pressed and holds the intro; the pre-duel panel still slides
	// away behind it rather than wait there, pressed, until the message is read, and the tips that pointed at it fade.
	if (PreDuelDialogSlidingOff && Running(IntroAnim)) {
		preDuelSlideCounter = std::max(0.0f, preDuelSlideCounter - LogicDelta);
		if (Tutorial) Tutorial->Manage();
	}
	ManageToolTip(0);
	return 0;
}

int TGameScreen::ManageSubScreens() {
	const bool results = LevelCompleteScreen && LevelCompleteScreen->Active;
	// The pause menu's opening and closing ticks put the armed pointer aside and back.
	if (!results && InGameMenu) TogglePointer(InGameMenu->Logic());
	if (LevelCompleteScreen) LevelCompleteScreen->Logic();
	return 1;
}

int TGameScreen::StartIntroAnim() {
	Player->InitGameScreenPosition();
	if (EditorMode) return LoadDuelModePlayer(), 1;
	if (SaveData && SaveData->inventory) SaveData->inventory->CalcSlotsInUse();
	// The hero and the music are set up after a story scene that opens the hand, whose close unloads the music.
	LoadDuelModePlayer();
	LoadEnemyMusic();
	Game->FixedRateLogic->Init();
	IntroAnim->Start();
	CardsAppearAnim->Start();
	Level->cardList->FlyOnCards();
	ShownGoalsMessage = ShownCharacterMessage = ShownStartMessage = 0;
	return 1;
}

int TGameScreen::ManageIntroAnim() {
	// The items a story scene has just dropped are read before the hand deals on.
	if (MessageDialog && MessageDialog->Tag == "storyitemdrop") return 0;
	// A duel's re-deal first slides the old cards out, then deals and flies the new ones on.
	if (duelModeRefreshingLayout && Running(RefreshAnim)) {
		RefreshAnim->Manage();
		if (!Running(RefreshAnim)) {
			DuelModeRefreshLayout();
			if (RefreshButton) RefreshButton->ClearClick();
		}
		return 1;
	}
	if (Running(CardsAppearAnim)) {
		CardsAppearAnim->Manage();
		if (Running(CardsAppearAnim)) return 1;
		Level->cardList->SetVisible(1);
		Level->cardList->FadeInStoryItem();
		Level->cardList->FlipUpRandomCards();
		WaitForFlipAnim->Start();
		if (CardParticles) CardParticles->Clear();
		return 1;
	}
	// A re-deal's random cards go a moment after the new cards have turned up.
	if (duelModeRefreshingLayout && Running(WaitForFlipAnim)) {
		WaitForFlipAnim->Manage();
		if (!Running(WaitForFlipAnim)) Level->cardList->RemoveRandomCards();
	}
	if (!Running(IntroAnim)) return 0;

	IntroAnim->Manage();
	if (!Running(IntroAnim)) {
		StopIntroAnim();
		return 1;
	}
	// The intro stops at its second phase until Play (or Duel) is pressed; meanwhile the buttons take clicks.
	const float phase2 = Game->CalcAnimLength(introAnimPhase2Start);
	if (duelModeRefreshingLayout && IntroAnim->Counter <= phase2) {
		IntroAnim->Active = 0;
		StartDuelModeNextTurn();
		duelModeRefreshingLayout = duelModeRefreshDueToEndTurn = duelModeRefreshDueToRefreshButton = 0;
		return 1;
	}
	// A duel test run skips the pre-duel panel and its tips.
	if (PreDuelDialogShowing && IntroAnim->Counter <= phase2 && DuelTestRunOn())
		return TestRun->StartDuelTestRun(), 1;
	if (PreDuelDialogShowing && IntroAnim->Counter <= phase2) {
		IntroAnim->Counter = phase2;
		IntroAnim->Active = 0;
		ShowPreduelTips();
		ShowGoalsDialog();
		if (!ShownGoalsMessage) ShowCharacterMessageDialog();
		return 1;
	}
	// A duel's ambience fades out over the intro's last stretch, before the battle music starts.
	const float finale = Game->CalcAnimLength(IntroFinaleMs);
	if (!PreDuelDialogShowing && duelMode && Game->MusicIsAudible() && IntroAnim->Counter < finale)
		SetAmbienceVolume(IntroAnim->Counter / finale);
	// The hand's messages open as the intro's last word fades.
	if (!PreDuelDialogShowing && IntroAnim->Counter < Game->CalcAnimLength(IntroFinaleMs + 150)) {
		if (!duelMode) {
			ShowGoalsDialog();
			if (!ShownGoalsMessage) {
				ShowCharacterMessageDialog();
				if (!ShownCharacterMessage) ShowStartMessage();
			}
		} else {
			ShowStartMessage();
		}
	}
	return 1;
}

int TGameScreen::StopIntroAnim() {
	PreDuelDialogSlidingOff = 0;
	if (IntroAnim) IntroAnim->Active = 0;
	// The hand's own tip comes once, when its deal has arrived; a duel's re-deal shows none.
	if (Tutorial && !duelModeRefreshingLayout && !EditorMode && !DuelTestRunOn())
		Tutorial->ShowLevelStartTip();
	if (duelMode && !duelModeRefreshingLayout) {
		if (Game->MusicIsAudible()) Game->MusicPlay(1, 0, 0);
		if (!duelModePlayersTurn && enemy && enemy->ai) enemy->ai->PointHandAtEnemy();
		StartDuelModeNextTurn();
	}
	return 1;
}

int TGameScreen::EndHand() {
	if (EndHandButton) EndHandButton->ClearClick();
	if (Tutorial) Tutorial->FadeTips(1);
	if (!StartOutroAnim()) return 0;
	RestorePointer();
	Level->cardList->RevealOff();
	return 1;
}

int TGameScreen::StartOutroAnim() {
	if (!OutroAnim || !Player->Alive || Running(IntroAnim) || Running(OutroAnim)) return 0;
	OutroAnim->Start();
	wellDoneLength = WellDoneMs;
	const int stars = duelMode ? Player->GetDuelModeStars() : Player->GetStarsFromCardsRemaining();
	if (duelMode && stars > 0 && enemy && enemy->boss && SaveData) SaveData->chapterBossDefeated = 1;
	if (stars == 1) wellDoneLength = 2550;
	if (stars == 0) wellDoneLength = 2000;
	WellDoneAnim = TAnimation::Create(wellDoneLength, 0, 0, 0, 0);
	WellDoneAnim->Start();
	wellDoneMusicFadeCounter = Game->CalcAnimLength(WellDoneMusicFadeMs);
	Level->cardList->FadeOutCards();
	// The Menu button stays on the HUD but takes no click until the results.
	if (MenuButton) {
		MenuButton->Active = 0;
		MenuButton->AlwaysDraw = 1;
	}
	return 1;
}

int TGameScreen::SetMusicAndAmbienceVolumes(float music, float ambience) {
	if (!duelMode || !Game->MusicIsAudible()) return 1;
	// Only a won duel that a story message follows hands the scene back to the ambience; after any other duel the
	// battle music plays on.
	if (DuelModeGetPlayerWon() != 1 || !SaveData ||
	    !LevelDialogs::HasDialog(Player->Level, SaveData->hand, LevelDialogInfo::POST_DUEL))
		return 1;
	if (Game->MusicChannel) Game->MusicChannel->SetVolume(music * static_cast<float>(Game->MusicVolume) / 100.0f);
	SetAmbienceVolume(ambience);
	return 1;
}

int TGameScreen::StartLevelEndParticles() {
	CreateLevelEndStarsEffect(duelMode ? Player->GetDuelModeStars() : Player->GetStarsFromCardsRemaining());
	return 1;
}

int TGameScreen::ManageOutroAnim() {
	if (Game->GameFade && Game->GameFade->Active) return 0;
	if (Running(WellDoneAnim)) {
		if (wellDoneMusicFadeCounter > 0) {
			wellDoneMusicFadeCounter -= LogicDelta;
			// A counter that lands exactly on 0 has ended too: whole ticks never take it below 0, and the hand's
			// stars would never show.
			if (wellDoneMusicFadeCounter > 0) {
				const float x = wellDoneMusicFadeCounter / Game->CalcAnimLength(WellDoneMusicFadeMs);
				SetMusicAndAmbienceVolumes(x, 1 - x);
			} else {
				wellDoneMusicFadeCounter = 0;
				SetMusicAndAmbienceVolumes(0, 1);
				StartLevelEndParticles();
			}
		}
		WellDoneAnim->Manage();
		if (!Running(WellDoneAnim)) {
			if (EndComboButton && EndComboButton->Active) {
				EndComboButton->SimulateClick();
				StartEndComboAnim();
			}
			SetMusicAndAmbienceVolumes(0, 1);
			if (duelMode && DuelModeGetPlayerWon() == 1)
				ReplaceMessage(LevelDialogs::GetPostDuelDialog(Player->Level, SaveData ? SaveData->hand : 0),
				               "postduel");
		}
		return 0;
	}
	if (EndComboAnimActive) return 0;
	if (!Running(OutroAnim) || OutroAnim->Finished) return 0;
	OutroAnim->Manage();
	if (OutroAnim->Finished) StopOutroAnim();
	return 1;
}

int TGameScreen::StopOutroAnim() {
	FlushInput();
	if (LevelCompleteScreen) LevelCompleteScreen->Show();
	return 1;
}

int TGameScreen::CheckTestKeys() {
	if (TestRun && TestRun->Manage()) return 1;
	if (EnableTestRuns) {
		if (TestRun) TestRun->CheckKeys();
		// In the editor Page Down and Page Up step through the layout files, ten at a time with Shift.
		if (EditorMode && LevelEditor) {
			const int steps = ShiftDown() ? 10 : 1;
			if (GameKeyHit(plat::VK_NEXT)) LevelEditor->LoadNextFile(steps);
			if (GameKeyHit(plat::VK_PRIOR)) LevelEditor->LoadPrevFile(steps);
		}
	}
	// The layout editor's keys: outside editor mode they only look for the editor's own way in.
	if (LevelEditor) LevelEditor->CheckKeys();
	// A jump has dealt another hand: nothing of this tick's logic may act on the table it replaced.
	if (!JumpToHandUsed) return 0;
	JumpToHandUsed = 0;
	return 1;
}

int TGameScreen::JumpToHand(int hand) {
	if (!Player || !SaveData) return 0;
	// Outside the editor only the chapter's own hands exist; the editor may step onto any layout file.
	if (!EditorMode && (hand < 1 || hand > GetChapterBossHand(Player->Level))) return 0;
	SaveData->hand = hand;
	JumpToHandUsed = 1;
	if (TestRun) TestRun->StopDuelTestRun();
	LoadBackground();
	LoadBackgroundLoop();
	if (SaveData->GetSubLevelUnlocked(Player->Level, hand) == 0) SaveData->UpdateSubLevelUnlocked(Player->Level, hand, 1);
	if (SaveData->handSnapshot) SaveData->handSnapshot->FillFromCurrentState();
	RestartLevel(0, 0);
	if (EditorMode && LevelEditor) LevelEditor->CountStacks();
	return 1;
}

int TGameScreen::JumpToChapter(int chapter, int hand) {
	if (!Player || !SaveData || chapter < 1 || chapter > TSaveData::MAX_CHAPTERS) return 0;
	Player->Level = chapter;
	Player->Unlocked = std::max(Player->Unlocked, chapter);
	Player->UnlockedBackup = std::max(Player->UnlockedBackup, chapter);
	TMapNodeList chapters;
	chapters.Init(0, 0);
	chapters.LoadRequired("Chapters.txt");
	SaveData->ApplyToChapterNodes(chapters);
	if (TMapNodePtr node = chapters.FindNodeByID(chapter); node && node->unlocked == 0) node->unlocked = 1;
	SaveData->UpdateFromChapterNodes(chapters);
	return JumpToHand(hand);
}

int TGameScreen::JumpToLevelEndUsed() {
	return LevelCompleteScreen ? LevelCompleteScreen->JumpToLevelEndUsed : 0;
}
