#pragma once
// TGameScreen: the play screen (global GameScreen), the one screen on which a hand is dealt, played and ended. It is
// reused for every hand. It owns the hand's buttons and HUD animations, the pre-duel panel, the pointer state and the
// input blocks that the cards read, runs the results overlay and the pause menu inside its own tick, and takes a hand
// from its deal through the intro and play to the well-done phase, the outro and the results. Its operations are
// split by theme: life cycle (GameScreen.cpp), per-tick logic, intro and outro (GameScreenLogic.cpp), drawing and
// the HUD (GameScreenDraw.cpp), buttons, undo and the combo panel (GameScreenButtons.cpp) and the duel's turn
// (GameScreenDuel.cpp).

#include "shell/Screen.h"

#include "platform/Image.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class TAmbientSoundsNew;
class TAbility;
class TAnimation;
class TButton;
class TCard;
class TCombatStats;
class TCounterList;
class TDialogGoals;
class TDialogOK;
class TDialogYesNo;
class TEnemy;
class TGameImage;
class TGameSound;
class TParticle;
class THUDPowerup;
class TSineCounter;
class TSprite;
class TWeapon;
class TToolTip;

class TGameScreen final : public TScreen {
public:
	// HUD button homes and build switches.
	static constexpr int UNDO_X = 1127, UNDO_Y = 1012;
	static constexpr int REFRESH_X = 748, REFRESH_Y = 944;
	// The centre of the draw pile's count, before the bottom HUD's slide, and the half side of its tool tip's square.
	static constexpr int STOCK_COUNT_X = 782, STOCK_COUNT_Y = 1051, STOCK_COUNT_TIP_HALF = 30;
	static constexpr int MULTIPLIER_X = 236, MULTIPLIER_Y = 36;
	static constexpr int CHARACTER_CARD_Y = 190;
	static constexpr int MAX_PEARLS = 30;
	static constexpr int ENEMY_PLAYS_CARDS = 0;
	static constexpr int CHARGE_WEAPONS_ON_END_TURN = 1;
	static constexpr int REFRESH_BUTTON_ENDS_TURN = 1;

	TGameScreen();

	std::shared_ptr<TEnemy> enemy;
	int PreDuelDialogShowing = 0;
	int PreDuelDialogSlidingOff = 0;
	// The intro time of the pre-duel panel's slide-off: it follows the intro, and goes on while a message holds it.
	float preDuelSlideCounter = 0;
	int PreduelTipsShown = 0;
	int duelMode = 0;
	std::shared_ptr<TAnimation> duelModeAttackAnim;
	std::shared_ptr<TAnimation> duelModeHurtAnim;
	int duelModePlayersTurn = 1;
	int duelModePlayerTurnsTaken = 0;
	int duelModeCurrentTurn = 1;
	int oldDuelModePlayersTurn = 1;
	int duelModeRefreshingLayout = 0;
	int duelModeRefreshCount = 0;
	int stockRevealed = 0;
	int duelModeDisplayInEditor = 0;
	// The hero's attacks since the last counter-attack; a long run without one makes the next one certain.
	int AttacksSinceCounterAttack = 0;
	std::shared_ptr<TGameImage> duelModePlayerCard, duelModeEnemyCard;
	int duelModeCharacterAttacked = 0;
	int duelModeCounterAttack = 0;
	float duelModeHurtDelayCounter = 0;
	std::shared_ptr<TGameSound> duelModeDeflectSound;
	float duelModeHurtSoundCounter = 0;
	int duelModeRefreshDueToEndTurn = 0;
	int duelModeStunned = 0;
	int duelModeRefreshCountDueToButton = 0;
	// Blows per weapon slot in this duel, and the hero's blows struck with the combo at its minimum or above; only
	// a duel test run counts them.
	std::array<int, 4> duelModePlayerStrikes{}, duelModeEnemyStrikes{};
	int duelModePlayerComboStrikes = 0;
	std::shared_ptr<TSprite> Vs;
	std::shared_ptr<TAnimation> RefreshAnim;

	std::shared_ptr<TSprite> Go;
	std::shared_ptr<TGameImage> BottomPanelImage, PreDuelDialogImage, CharacterPanelImage, WildcardHolderImage,
	    TopPanelImage, MultiplierPanelImage, TurnsPanelImage;
	std::shared_ptr<TButton> UndoButton, EndComboButton, EndHandButton, DuelButton, MenuButton, RefreshButton,
	    EndTurnButton, SkipStoryButton, EquipButton;
	// The HUD tool tip and the number of its current target (-1: none).
	std::shared_ptr<TToolTip> toolTip;
	int lastToolTip = -1;
	int duelModeRefreshDueToRefreshButton = 0;

	std::shared_ptr<TAnimation> CardsAppearAnim, IntroAnim, OutroAnim, WaitForFlipAnim, WellDoneAnim;
	float lastRatio = 0, newRatio = 0;
	std::shared_ptr<TSineCounter> comboPanelCounter;
	int introAnimLength = 0;
	int introAnimPhase2Start = 0;
	int wellDoneLength = 0;
	float wellDoneMusicFadeCounter = 0;
	float EndComboAnimCounter = 0;
	int EndComboAnimActive = 0;
	std::shared_ptr<TSineCounter> ChargedCardGlow;
	int glowUndo = 0, glowRefresh = 0;
	std::shared_ptr<TGameSound> backgroundAmbience;
	// The longer background recordings of a hand; none until a hand loads them.
	std::shared_ptr<TAmbientSoundsNew> ambientSounds;
	std::string BackgroundFileName;
	int backgroundID = 0;
	int BlockInput = 0;
	int BlockStockInput = 0, BlockTableauInput = 0;
	int EditorMode = 0;
	int FadingIn = 0;
	int FirstTime = 1;
	int HUDSliding = 0;
	int MouseUpFlag = 0;
	int PlayShown = 0;
	int showComboPanel = 0;
	int showStoryOnHand1 = 1;
	float StockPileDelay = 0;
	int storyItemAnimInProgress = 0;
	int exitingGameScreen = 0;
	int ShownGoalsMessage = 0, ShownCharacterMessage = 0, ShownStartMessage = 0, ShownWrongDefenseMessage = 0,
	    ShownNewItemMessage = 0;
	std::shared_ptr<TDialogOK> MessageDialog;
	std::shared_ptr<TDialogYesNo> yesNoDialog;
	// Opened when a chapter goal is reached during a hand.
	std::shared_ptr<TDialogGoals> GoalsDialog;
	int PointerIsKey = 0;
	int PointerSubType = 0;
	std::shared_ptr<THUDPowerup> PointerPowerupType;
	int PointerAnimated = 0;
	float PointerAnimCounter = 0, PointerAnimCounterStored = 0;
	std::shared_ptr<THUDPowerup> PointerPowerupTypeStored;
	std::shared_ptr<plat::Image> PointerImageStored;
	int PointerSubTypeStored = 0;
	int HUDPowerDragging = 0;
	int HUDPowerupBlockInput = 0;
	// Gold amounts on their way to the HUD counter (value = gold).
	std::shared_ptr<TCounterList> GoldParticleDelay;
	// Waits before a gauge on the HUD starts to fill.
	std::shared_ptr<TCounterList> GaugeFillDelay;
	// The worn active abilities in slot order, and how many there are.
	std::array<std::shared_ptr<TAbility>, 3> currentAbilities;
	int totalAbilities = 0;
	// The ability drawn enlarged on top of the HUD this frame (the pointer rests on it).
	std::shared_ptr<TAbility> expandedAbilityCard;
	// The duel's weapon card grown under the pointer this frame, drawn on top like the ability.
	std::shared_ptr<TWeapon> expandedWeaponCard;

	// Fills the shared ColorArray of the burst recipes, once at start-up.
	static int FillColorArray();
	// A revealed story item has shown itself (the particle's Data1 is the item number): the hero collects it.
	static int ShowStoryItemFoundDialog(const std::shared_ptr<TParticle>& particle);

	// Screen life cycle (GameScreen.cpp).
	int Load() override;
	int Start() override;
	int CoreStart() override;
	int PostFadeIn() override;
	int PostFadeOut() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;
	int SpecificKeys() override;

	virtual int StartLevel(int restarting);
	virtual int RestartLevel(int rollBack, int clearWildcards);
	virtual int ClearAll();
	virtual int ClearAnims();
	virtual int ClearCounters();
	virtual int ClearGlows();
	static int ClearParticles();
	virtual int KillGameObjects();
	virtual int LoadBackground();
	virtual int LoadBackgroundLoop();
	virtual int PlayBackgroundLoop(int setVolume);
	virtual int PlayAmbientSounds();

	// Per tick, intro, outro and the hand's end (GameScreenLogic.cpp).
	virtual int ManageDialogs();
	virtual int ManageSubScreens();
	virtual int StartIntroAnim();
	virtual int ManageIntroAnim();
	virtual int StopIntroAnim();
	virtual int StartOutroAnim();
	virtual int ManageOutroAnim();
	virtual int StopOutroAnim();
	virtual int EndHand();
	virtual int SetMusicAndAmbienceVolumes(float music, float ambience);
	virtual int StartLevelEndParticles();
	virtual int CheckTestKeys();
	// The developer's jump to another hand of the chapter (the layout editor's file stepping); 0 when refused.
	virtual int JumpToHand(int hand);
	// The same jump into another chapter, opening the chapter on the map when it was still locked.
	virtual int JumpToChapter(int chapter, int hand);
	// Set by a jump during the developer-key check, which then ends the tick's logic.
	int JumpToHandUsed = 0;
	virtual int JumpToLevelEndUsed();

	// Drawing, HUD geometry and the pointer (GameScreenDraw.cpp).
	virtual int DrawHUD();
	// The duel's table half dark under the "VS" behind the pre-duel panel.
	virtual int DrawDarkLayer();
	virtual int DrawHUDTopLayer();
	virtual int DrawMultiplierPanel();
	// A duel's turn count and the enemy's silver and gold goals beside the gold panel.
	virtual int DrawTurnsPanel();
	virtual int DrawCombo();
	virtual int DrawPreDuelDialog();
	virtual int DrawStatusText();
	virtual int DimBackground();
	virtual float GetDimBackgroundAlpha();
	virtual float GetIntroOutroRatio();
	virtual float GetTopHUDY();
	virtual float GetBottomHUDY();
	virtual float GetBottomHUDOffsetY();
	virtual float GetBottomHUDOffsetX();
	// The duel sides' sideways slide: the hero's to the left, the enemy's (negated) to the right.
	virtual float GetSideHUDOffsetX();
	virtual float GetPowerupIntroY();
	virtual int GetComboY();
	virtual float GetPreDuelDialogY();
	virtual float GetPreDuelRatio(int isSigned);
	virtual int ManageHUDSlide();
	virtual int PositionSpecialCards();
	virtual int RestorePointer();
	virtual int SetPointerImage(const std::shared_ptr<TGameImage>& picture, const std::shared_ptr<THUDPowerup>& powerUp,
	                            int full, int subType);
	virtual int SetPointerFrame();
	virtual int SetPointerSubType(int subType);
	// 2: the pause menu opened (the pointer state is stored and the arrow shown); 3: it closed (the state returns).
	virtual int TogglePointer(int kind);
	static int DrawLanternGlowUnder(int x, int y);
	static int DrawLanternGlowTop(int x, int y);
	virtual std::string GetCursorName(int subType);
	virtual int PointerIsTarget();
	virtual int ClearHUDPointer(int sound);
	virtual int ManageToolTip(int enabled);
	virtual int LoadToolTip();
	// The duel's tool-tip targets (GameScreenDuelToolTip.cpp): the enemy's info button, then both sides' shields,
	// health and status icons. A hit sets the tip's number, text, line limit and drawing; returns 1 on a hit.
	virtual int ManageDuelToolTip(float px, float py, int& number, std::string& text, int& lineLimit,
	                              std::function<int(TToolTip&)>& draw);
	// The status lists (one buff a line) drawn on their own taller panel; the enemy's stands left of the pointer.
	static int DrawToolTipBuffList(TToolTip& tip, int xOffset);
	static int DrawToolTipPlayerBuffList(TToolTip& tip);
	static int DrawToolTipEnemyBuffList(TToolTip& tip);
	// The combo panel's picture, sliding in while a combo counts and out when it ends.
	virtual int DrawComboPanel();

	// Buttons, undo and the combo panel (GameScreenButtons.cpp).
	virtual int LoadMenu();
	virtual int LoadButtons();
	virtual int ResetButtons();
	virtual int ManageButtons();
	virtual int IsSafeToCheckButtons();
	virtual int ShowEndHandButton();
	virtual int HideEndHandButton();
	virtual int SetUndoButtonState(int enable);
	virtual int SetUndoButtonCaption();
	virtual int UndoClicked();
	virtual int StartUndo();
	virtual int SetRefreshButtonState(int enable);
	virtual int SetRefreshButtonCaption();
	// 0 when Refresh is hidden (a solitaire hand).
	virtual int RefreshClicked();
	virtual int ShowEndTurnButton(int show);
	virtual int PositionEndTurnButton();
	// A click on the top of the stock while End Turn or End Combo shows presses that button; 1 when it did.
	virtual int PressPileButton();
	virtual int ShowRefreshButtonDialog();
	virtual int StartCombo(int silent);
	virtual int ComboPanelIsVisible();
	virtual int HideComboPanel(int hideEndCombo);
	virtual int ResetComboPanel();
	virtual int StartEndComboAnim();
	virtual int ManageEndComboAnim();
	virtual int StopEndComboAnim();
	virtual int StopEndComboAnimPart2();
	virtual int ManageHUDEffects();
	virtual int ManageGoldParticles();
	virtual int ManageGaugeDelays();
	virtual int StopStoryItemRevealed();
	virtual int ManageHUDClicks();

	// The duel's turn (GameScreenDuel.cpp).
	virtual int CalcDuelModeBasedOnHand();
	virtual int HidePreDuelDialog();
	virtual int IsPlayersTurn();
	virtual int StartDuelModeNextTurn();
	virtual int StartDuelModeRefreshLayout(int dueToEndTurn);
	virtual int EndTurn();
	virtual int DuelModeGetPlayerWon();
	virtual int LoadGoSprite();
	virtual int RechargeRandomAbility();
	virtual int LoadEnemy();
	virtual int LoadEnemyMusic();
	virtual int LoadDuelModePlayer();
	virtual int SetPreDuelButtonCaptions();
	// The pre-duel tutorial tips of the hands that teach the duel, offered once per hand.
	virtual int ShowPreduelTips();
	// The pre-duel panel's Equip button: fades to the shop, which returns to this hand.
	virtual int EquipClicked();
	// 0 or 1: the hero moves first; 2: the enemy does.
	virtual int StartDuel(int startKind);
	virtual int EndTurnPart2();
	virtual int EndTurnPart3();
	virtual int DuelModeChargeWeaponsOneNotch(const std::shared_ptr<TCard>& card);
	virtual int StopDuelModeAttackAnim();
	virtual int StartDuelModeCounterAttack(const std::shared_ptr<TWeapon>& weapon);
	virtual int StopDuelModeCounterAttack();
	virtual int ManageDuelModeCounterAttack();
	virtual int ManageDuelModeStatusEffect();
	virtual int StartDuelModeHurtAnim();
	virtual int StopDuelModeHurtAnim();
	virtual int ManageDuelModeStun();
	virtual int DuelModeFinishStun();
	virtual int ManageDuelModeBuffs();
	virtual int ManageDuelModeAnim();
	virtual float DuelModeGetSlideOnRatio();
	virtual int DuelModeSetSlideOnOffset(float ratio);
	virtual float DuelModeGetHurtRatio();
	virtual int DuelModeRefreshLayout();
	// Per tick of the play phase: the enemy acts on its turn and the re-deal of an emptied table runs.
	virtual int ManageDuel();
	// The two combatants, their cards and panels, in the order that keeps the mover on top.
	virtual int DrawDuel();
	virtual int DimBehindFighters();

	// The worn abilities on the HUD and the power-ups they arm (GameScreenAbilities.cpp).
	virtual int CalcCurrentAbilities();
	virtual int ClearCurrentAbilities();
	virtual int PositionCurrentAbilities();
	virtual int DrawHUDPowers(float y);
	// Every enlarged item card goes back to its size: both duel sides' and the worn abilities.
	virtual int ShrinkLargeCards();
	// The hero drops an armed power-up (a click beside every target): its ability gets the charge back.
	virtual int CancelArmedPowerup();
	// The worn ability whose card lies at the point (its slot in currentAbilities), or -1.
	int AbilityCardAt(float x, float y);
	// 1 when a worn ability at the point is drawn over the card, so that the ability and not the card takes a click.
	int AbilityCovers(const TCard& card, float x, float y);
	// The worn ability drawn on top at the point, which a click there uses, or -1.
	int AbilitySlotAt(float x, float y);
	// 1 when a click at the point is a worn ability's to take this tick, so that the table leaves it alone.
	int AbilityTakesClick(float x, float y);
	// Opens the hand's message dialog (or its yes/no question) with the texts of the two keys; the tag tells what its
	// closing does.
	virtual int ShowMessage(const std::string& header, const std::string& body, const std::string& tag);
	virtual int ShowQuestion(const std::string& header, const std::string& body, const std::string& tag);
	virtual int ManageMessageDialog();
	virtual int ManageYesNoDialog();
	virtual int ManageGoalsDialog();
	// Puts the next message of a chain in place of the one closing, with its tag; 0 when there is none.
	int ReplaceMessage(const std::shared_ptr<TDialogOK>& next, const std::string& tag);
	virtual int DrawDialogs();
	// The level-dialog table's messages as the intro ends (GameScreenMessages.cpp).
	virtual int ShowStartMessage();
	virtual int ShowCharacterMessageDialog();
	virtual int ShowGoalsDialog();
	// Asks before a duel fought with a defence that cannot stop the enemy's blows; 1 when it asked.
	virtual int ShowWrongDefenseMessage();
	// End Turn asks first when a charged weapon's open hit would go to waste.
	virtual int EndTurnClicked();
	// A duel combo: a ring burst at the mover and its melee weapons fully charged.
	virtual int StartComboEffects();
	void QuietMenu();
	virtual std::shared_ptr<TCombatStats> GetCurrentCombatStats();
	// What the duel's combatants and cards ask of the play screen.
	std::shared_ptr<TGameSound> duelModeHurtSound;
	int duelModeEnemyUsedStun = 0;
	virtual std::shared_ptr<TCombatStats> GetNonCurrentCombatStats();
	// The stereo pan of the attacker (0) or of its target (1): the hero stands left, the enemy right.
	virtual float DuelModeGetPan(int target);
	virtual int RechargeAbilities();
	virtual int StartDuelModeAttack();
	virtual int CharacterIsDead();
	virtual int DuelModeShowDeathSkullParticle();
	// A message box over the table with a header and a body, replacing any message shown.
	virtual int ShowMessageDialog(const std::string& header, const std::string& body);
	// 1 while a duel's attack or hurt animation runs; the cards and the level keep still meanwhile.
	int AttackOrHurtAnimRunning() const;
	// 1 with the free-refresh skill, under which a Refresh keeps the turn.
	int FreeRefreshSkill() const;
	// 1 while a Refresh pressed with the free-refresh skill deals the table afresh: the mover keeps the turn, which
	// goes on as the same turn.
	int RefreshKeepsTurn() const;
	// The pointer rests on the Undo button, where a fan wildcard is not taken.
	int PointerOnUndoButton() const;
};

inline std::shared_ptr<TGameScreen> GameScreen;
// The home of the pre-duel panel's Duel button, set when the buttons are loaded; the Equip button sits one row below.
inline int PreDuelButtonX = 0;
inline int PreDuelButtonY = 0;
// The refresh hint, shown at most once per chapter of the first four and twice in all.
inline std::array<int, 12> RefreshTipShownByChapter{};
inline int RefreshTipCount = 0;
