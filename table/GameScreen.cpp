/*
 * Runs the life of the playing screen, from loading its pictures, sounds and level to starting,
 * restarting and leaving a hand. Load creates the Level and the animations that StartLevel then
 * relies on, and Start calls StartLevel to deal a hand, reset the screen's state and open on a
 * story scene or the intro. RestartLevel goes through the same StartLevel after optionally rolling
 * the saved progress back. Kill drops what Load and the hand built up, except that a duel survives
 * a trip to the shop for equipment. PostFadeOut stores the player's progress in the profile when
 * the screen is being left for good.
 */
#include "table/GameScreen.h"

#include "campaign/DialogGoals.h"
#include "campaign/ShopScreen.h"
#include "campaign/StoryMode.h"
#include "campaign/GameState.h"
#include "campaign/InGameMenu.h"
#include "campaign/InstructionsScreen.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/LevelDialogs.h"
#include "campaign/TitleScreen.h"
#include "devtools/LevelEditor.h"
#include "devtools/TestRun.h"
#include "duel/Enemy.h"
#include "effects/ParticleList.h"
#include "shell/FixedRateLogic.h"
#include "shell/GameFade.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/ImageBank.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "shell/SoundBank.h"
#include "table/CardList.h"
#include "table/Goal.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/Counter.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/ToolTip.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/SineCounter.h"
#include "toolkit/Sprite.h"

#include <array>

namespace {

// The intro, outro and HUD timings in milliseconds.
constexpr int IntroLengthMs = 2000;
// A starting point within the intro, not a length: with 2000 ms in all, the second phase also has
// 1000 ms.
constexpr int IntroPhase2Ms = 1000;
// A hand that opens on a scripted message takes a little longer to deal, so the message does not land on cards
// still flying in.
constexpr int IntroBeforeMessageMs = 200;
constexpr int CardsAppearMs = 1200;
constexpr int OutroMs = 1000;
constexpr int WellDoneMs = 3300;

// The ambience loop of each background.
const std::array<const char*, 17> AmbienceNames = {"",
                                                   "ambience5_music_spooky",
                                                   "ambience2_music_wolves",
                                                   "ambience1_music_birds",
                                                   "ambience2_music_wolves",
                                                   "ambience3_music_glow",
                                                   "ambience4_music_chill",
                                                   "ambience5_music_spooky",
                                                   "ambience5_music_spooky",
                                                   "ambience2_music_wolves",
                                                   "ambience6_music_rockyroad",
                                                   "ambience4_music_chill",
                                                   "ambience1_music_birds",
                                                   "ambience5_music_spooky",
                                                   "ambience1_music_birds",
                                                   "ambience2_music_wolves",
                                                   "ambience5_music_spooky"};

} // namespace

TGameScreen::TGameScreen() {
	name = "game";
}

// The loop runs over the size of ColorArray, so that array must not grow beyond the seven rows
// given here.
int TGameScreen::FillColorArray() {
	const int rgb[7][3] = {{255, 59, 9},   {255, 174, 8},  {252, 215, 13}, {76, 222, 4},
	                       {15, 227, 255}, {66, 132, 255}, {154, 118, 255}};
	for (size_t i = 0; i < ColorArray.size(); i++)
		ColorArray[i] = TColor::Create(rgb[i][0], rgb[i][1], rgb[i][2], 1.0f);
	return 0;
}

// The order matters in places: LoadBackground sets the backgroundID by which LoadBackgroundLoop
// picks its sound, and Level must exist before StartLevel deals into it. Kill clears the
// animations made here, so the screen needs another Load before it can start again.
int TGameScreen::Load() {
	name = "game";
	if (Game->LoadingScreen) {
		Game->LoadingScreen->LoadingY = VirtualHeight / 2;
		Game->LoadingScreen->DrawLoading(1);
	}
	LoadBackground();
	LoadBackgroundLoop();
	Game->FadeMusic = 1;
	CardsAppearAnim = TAnimation::Create(CardsAppearMs, 0, 0, 0, 0);
	WaitForFlipAnim = TAnimation::Create(300, 0, 0, 0, 0);
	OutroAnim = TAnimation::Create(OutroMs, 1, 0, 0, 0);
	WellDoneAnim = TAnimation::Create(WellDoneMs, 0, 0, 0, 0);
	LoadMenu();
	LoadButtons();
	LoadToolTip();
	if (InGameMenu) InGameMenu->Load();
	if (LevelCompleteScreen) LevelCompleteScreen->Load();
	TopPanelImage = ImageBank->Find("TopPanel", 0);
	MultiplierPanelImage = ImageBank->Find("GoldPanel", 0);
	TurnsPanelImage = ImageBank->Find("TurnsPanel", 1);
	BottomPanelImage = ImageBank->Find("BottomPanel", 0);
	PreDuelDialogImage = ImageBank->Find("PreDuelDialog", 0);
	CharacterPanelImage = ImageBank->Find("CharacterPanel", 0);
	WildcardHolderImage = ImageBank->Find("WildcardHolder", 0);
	Level = std::make_shared<TLevel>();
	if (Tutorial) Tutorial->SetImages();
	return 1;
}

int TGameScreen::LoadBackground() {
	backgroundID = 0;
	if (Player && SaveData && Player->Level > 0 && SaveData->hand > 0) {
		TMapNodeList nodes;
		nodes.Init(0, 0);
		nodes.Load("Chapter" + std::to_string(Player->Level) + ".txt");
		if (auto node = nodes.FindNodeByID(SaveData->hand)) backgroundID = node->Data1;
	}
	BackgroundFileName = "Backgrounds/bg" + std::to_string(backgroundID) + ".jpg";
	ImageLoad(BackgroundFileName, -1, 1);
	if (LevelEditor) LevelEditor->EditorBackground = backgroundID;
	return 1;
}

// Only numbers 1 to 16 have a loop; 5, for example, gives ambience3_music_glow. For 0 or anything
// past the table the old loop is still dropped, and PlayBackgroundLoop then does nothing.
int TGameScreen::LoadBackgroundLoop() {
	backgroundAmbience = nullptr;
	if (backgroundID <= 0 || backgroundID >= static_cast<int>(AmbienceNames.size())) return 0;
	backgroundAmbience =
	    TGameSound::Create(Game->SoundPath + "ambience/" + AmbienceNames[static_cast<size_t>(backgroundID)] + ".ogg",
	                       0);
	return 1;
}

int TGameScreen::PlayBackgroundLoop(int setVolume) {
	if (!backgroundAmbience) return 0;
	// The loop starts silent on the speech channel; the intro's speech and the ambience never play together.
	Game->SpeechPlay(backgroundAmbience, 1);
	// StartLevel passes its restarting flag as setVolume: a first start begins at volume 0, while
	// a restart is heard at once, a SpeechVolume of 80 giving 0.8.
	if (Game->SpeechChannel) {
		Game->SpeechChannel->SetVolume(setVolume ? static_cast<float>(Game->SpeechVolume) / 100.0f : 0.0f);
	}
	return 1;
}

int TGameScreen::PlayAmbientSounds() {
	return 0;
}

int TGameScreen::Start() {
	TScreen::Start();
	StartLevel(0);
	Game->FixedRateLogic->Init();
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 0, Game->MusicChannel, 1, 0, nullptr);
	return 1;
}

int TGameScreen::CoreStart() {
	TScreen::CoreStart();
	Game->IgnoreEscapeKey = 1;
	ResetStops();
	// The pause menu's button that led away (Options) would come back still pressed: its press stood still meanwhile.
	if (InGameMenu && InGameMenu->Menu) InGameMenu->Menu->ClearStates();
	// The fade is started here only for a return to a hand already under way, from the open pause
	// menu or the instructions.
	const bool fromInstructions = InstructionsScreen && Game->LastTScreen == InstructionsScreen;
	if ((InGameMenu && InGameMenu->Active) || fromInstructions)
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 0, Game->MusicChannel, 1, 0, nullptr);
	Game->FixedRateLogic->Init();
	return 1;
}

// Deals a hand and brings the screen to its opening state; restarting only affects the volume of
// the ambience. The function can return early for a test run or a story scene, in which case
// neither the ambience nor the intro is started here.
int TGameScreen::StartLevel(int restarting) {
	FadingIn = 1;
	CalcDuelModeBasedOnHand();
	// Zeroed before the deal because ClearAll, which also resets it, runs only after the layout
	// has been generated.
	duelModeRefreshCount = 0;
	Level->GenerateSafeLayout(0);
	// A solitaire test run only simulates each deal.
	if (TestRun && TestRun->testRunCounter > 0) return TestRun->ManageTestRun(), 1;

	InitGoals();
	if (SaveData) {
		// The backup comes last, so it is taken with this hand's stats already cleared and, on the
		// first hand, the chapter's too.
		if (SaveData->hand == 1) SaveData->ClearChapterStats(1);
		SaveData->ClearHandStats();
		SaveData->BackupChapterStats();
	}
	Player->InitNewLevelStats();

	introAnimLength = IntroLengthMs;
	introAnimPhase2Start = IntroPhase2Ms;
	// Both values move by the same 200 ms, so the intro lasts 2200 ms with its second phase at
	// 1200, and that phase keeps its 1000 ms.
	if (SaveData && LevelDialogs::HasDialog(Player->Level, SaveData->hand, LevelDialogInfo::PRE_LEVEL)) {
		introAnimLength += IntroBeforeMessageMs;
		introAnimPhase2Start += IntroBeforeMessageMs;
	}
	IntroAnim = TAnimation::Create(introAnimLength, 0, 0, 0, 0);

	// Must come before ClearAll, which throws away the stored pointer image and subtype.
	RestorePointer();
	ClearAll();
	// Follows ClearAll so that the enemy is set up on freshly reset duel state, and precedes the
	// duel test run below.
	LoadEnemy();
	LoadGoSprite();
	PositionSpecialCards();
	Game->FixedRateLogic->Init();
	if (DuelTestRunOn() && TestRun->ManageTestRunDuel()) return 1;

	// A hand with a story scene opens on it, unless the hand is restarted or the player comes from the shop.
	const bool fromShop = ShopScreen && Game->LastTScreen == std::static_pointer_cast<TScreen>(ShopScreen);
	if (StoryMode && SaveData && StoryMode->StoryExistsForHand(Player->Level, SaveData->hand) && !EditorMode &&
	    showStoryOnHand1 == 1 && !fromShop) {
		StoryMode->Show(Player->Level, SaveData->hand);
		return 1;
	}
	// Skipping the story holds for one start only: any other value is set back to 1 here, so the
	// next start may show it again.
	showStoryOnHand1 = 1;
	PlayBackgroundLoop(restarting);
	StartIntroAnim();
	return 1;
}

// Resets what one hand leaves behind on the screen. It runs after the deal, so nothing that the
// layout has to keep may be cleared here. The enemy, the dialogs and the buttons themselves stay;
// Kill is what releases them.
int TGameScreen::ClearAll() {
	if (StoryMode) StoryMode->enabled = StoryMode->chapterStart = 0;
	ResetButtons();
	ResetComboPanel();
	ClearAnims();
	ClearCounters();
	ClearGlows();
	ClearParticles();
	SoundTriggers->ClearSoundTriggers();
	SoundTriggers->TriggerCardLandCounter = 0;
	BlockInput = BlockStockInput = BlockTableauInput = 0;
	HUDSliding = MouseUpFlag = PlayShown = PointerIsKey = 0;
	StockPileDelay = 0;
	storyItemAnimInProgress = ShownNewItemMessage = ShownWrongDefenseMessage = 0;
	PointerSubType = HUDPowerDragging = HUDPowerupBlockInput = 0;
	PointerPowerupType = PointerPowerupTypeStored = nullptr;
	PointerImageStored = nullptr;
	PointerSubTypeStored = 0;
	lastToolTip = -1;
	ClearCurrentAbilities();
	duelModeAttackAnim = duelModeHurtAnim = nullptr;
	duelModePlayerTurnsTaken = duelModeRefreshCount = duelModeRefreshingLayout = 0;
	// Every hand opens on the player's turn, with the previous turn recorded as the player's as
	// well.
	duelModePlayersTurn = duelModeCurrentTurn = oldDuelModePlayersTurn = 1;
	duelModeCharacterAttacked = duelModeCounterAttack = duelModeStunned = 0;
	duelModeRefreshDueToEndTurn = duelModeRefreshDueToRefreshButton = duelModeRefreshCountDueToButton = 0;
	duelModePlayerStrikes.fill(0);
	duelModeEnemyStrikes.fill(0);
	duelModePlayerComboStrikes = 0;
	duelModeHurtDelayCounter = duelModeHurtSoundCounter = 0;
	duelModeHurtSound = duelModeDeflectSound = nullptr;
	RefreshAnim = nullptr;
	if (Tutorial) Tutorial->Clear();
	return 1;
}

// The animations are cleared but kept, since StartLevel goes on to use them; one that does not
// exist is skipped.
int TGameScreen::ClearAnims() {
	for (auto* anim : {&CardsAppearAnim, &IntroAnim, &OutroAnim, &WaitForFlipAnim, &WellDoneAnim})
		if (*anim) (*anim)->Clear();
	return 1;
}

int TGameScreen::ClearCounters() {
	wellDoneMusicFadeCounter = 0;
	EndComboAnimCounter = 0;
	EndComboAnimActive = 0;
	GoldParticleDelay = std::make_shared<TCounterList>();
	GaugeFillDelay = std::make_shared<TCounterList>();
	return 1;
}

int TGameScreen::ClearGlows() {
	ChargedCardGlow = TSineCounter::Create(0, 360, 1.0f, 0);
	glowUndo = glowRefresh = 0;
	return 1;
}

int TGameScreen::ClearParticles() {
	for (const auto& layer : {CardParticles, EffectParticles, TopParticles, AnimParticles, HUDParticles})
		if (layer) layer->Clear();
	return 1;
}

int TGameScreen::KillGameObjects() {
	return 1;
}

// Starts the hand over without a screen change. With rollBack set, the saved state is put back
// before StartLevel deals from it; clearWildcards has no effect unless rollBack is set too.
int TGameScreen::RestartLevel(int rollBack, int clearWildcards) {
	KillGameObjects();
	if (Game->MusicIsPlaying()) Game->MusicStop();
	Game->SpeechStop();
	if (rollBack && SaveData) {
		SaveData->RevertChapterStatsForCurrentHand(SaveData->hand);
		SaveData->RollbackHandItemDrops();
		SaveData->handSnapshot->ApplyToCurrentState();
		// Comes after the snapshot is applied, so that wildcards it may restore are removed as
		// well, from both the save and the card list.
		if (clearWildcards) {
			SaveData->ClearWildcards();
			Level->cardList->ClearWildcards();
		}
	}
	StartLevel(1);
	// StartLevel has set FadingIn, and no fade is started here to end it, so it is cleared by
	// hand.
	PostFadeIn();
	for (auto& button :
	     {MenuButton, UndoButton, EndComboButton, EndHandButton, DuelButton, EquipButton, RefreshButton, EndTurnButton})
		if (button) button->ClearClick();
	Game->FixedRateLogic->Init();
	return 1;
}

int TGameScreen::Kill() {
	TScreen::Kill();
	backgroundAmbience = nullptr;
	// The trip to equip comes back to this duel; leaving for anywhere else ends it, so that no later hand or
	// screen takes a past duel's enemy for a running one.
	const bool equipTrip =
	    ShopScreen && Game->DestinationTScreen == ShopScreen && ShopScreen->Destination == GameScreen;
	// On an equip trip the enemy, both duel cards and the attack and hurt animations and sounds
	// are kept; everything below is released either way.
	if (!equipTrip) {
		duelModePlayerCard = duelModeEnemyCard = nullptr;
		duelModeAttackAnim = duelModeHurtAnim = nullptr;
		duelModeHurtSound = duelModeDeflectSound = nullptr;
		if (enemy) enemy->Kill();
		enemy = nullptr;
	}
	Go = Vs = nullptr;
	RefreshAnim = nullptr;
	expandedAbilityCard = nullptr;
	expandedWeaponCard = nullptr;
	PointerPowerupType = PointerPowerupTypeStored = nullptr;
	// The list holds the members' addresses, so the members themselves become null. A list of
	// copies, as in RestartLevel, would leave them set.
	for (auto* button : {&UndoButton, &EndComboButton, &EndHandButton, &DuelButton, &MenuButton, &RefreshButton,
	                     &EndTurnButton, &SkipStoryButton, &EquipButton})
		*button = nullptr;
	// Each dialog is killed before its pointer is dropped, as afterwards this screen could no
	// longer reach it.
	if (MessageDialog) MessageDialog->Kill();
	if (yesNoDialog) yesNoDialog->Kill();
	if (GoalsDialog) GoalsDialog->Kill();
	MessageDialog = nullptr;
	yesNoDialog = nullptr;
	GoalsDialog = nullptr;
	if (toolTip) toolTip->Kill();
	toolTip = nullptr;
	comboPanelCounter = nullptr;
	CardsAppearAnim = IntroAnim = OutroAnim = WaitForFlipAnim = WellDoneAnim = nullptr;
	ChargedCardGlow = nullptr;
	if (InGameMenu) InGameMenu->Kill();
	if (LevelCompleteScreen) LevelCompleteScreen->Kill();
	KillGameObjects();
	ClearParticles();
	return 1;
}

// In the editor FadingIn stays set.
int TGameScreen::PostFadeIn() {
	if (!EditorMode) FadingIn = 0;
	return 1;
}

int TGameScreen::PostFadeOut() {
	// The flag is cleared at once, so one exit rolls back and saves only once; fades out for other
	// reasons do nothing here.
	if (!exitingGameScreen) return 1;
	exitingGameScreen = 0;
	// The unfinished hand is undone before the profile is written. LockedLevel is one past
	// Unlocked, so 4 unlocked stores 5.
	RollBackCurrentHand();
	if (Game->CurrentProfile) {
		Game->CurrentProfile->CurrentLevel = Player->Level;
		Game->CurrentProfile->LockedLevel = Player->Unlocked + 1;
		Game->CurrentProfile->Save();
	}
	return 1;
}

int TGameScreen::SetEscDestination() {
	Game->DestinationTScreen = TitleScreen;
	return 0;
}

int TGameScreen::SpecificKeys() {
	return 0;
}
