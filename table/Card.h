#pragma once
// TCard: one card of a hand: a normal card of value 1 to 10 in one of three suits, a joker or wildcard, or a special
// card (key, lock, event card, story item, skull, shield, recharge). It knows what it is, where it lies (tableau,
// stock, foundation, fan), what blocks it (cards above it, a suit-lock counter), what it pays, how it looks and the
// counters of its moves. Every card of the hand lives in the level's card list, whose order is the drawing order.
// Its operations are split by theme: creation, pictures and blocking (Card.cpp), gold, labels and play hooks
// (CardPlay.cpp), hover and hints (CardHover.cpp), drawing (CardDraw.cpp) and the placements of the moves
// (CardMoves.cpp).

#include "toolkit/Sprite.h"

#include <memory>
#include <string>

class TCardList;
class TColor;
class TGameImage;
class TLabel;

class TCard final : public TSprite {
public:
	static constexpr int WIDTH = 104, HEIGHT = 158;
	static constexpr int HALF_WIDTH = 52, HALF_HEIGHT = 79;
	static constexpr int DIM_CARD = 200;
	static constexpr int SUIT_LOCK_NUMBER_OFFSET_X = 16, SUIT_LOCK_NUMBER_OFFSET_Y = 3;
	static constexpr int SUIT_MELEE = 0, SUIT_MAGIC_ATTACK = 1, SUIT_MAGIC_DEFENSE = 2;
	static constexpr int TOTAL_SUITS = 3;
	static constexpr int SPECIAL_KEY = 1, SPECIAL_LOCK = 2, SPECIAL_EVENT = 3, SPECIAL_STORY = 4, SPECIAL_SKULL = 5,
	                     SPECIAL_SHIELD = 6, SPECIAL_RECHARGE = 7;
	static constexpr int MAX_KEY_SUBTYPES = 3, MAX_LOCK_SUBTYPES = 3;
	static constexpr int ROTATION_TOTAL = 720;
	static constexpr int MAX_LOCK_COUNTER = 9;
	static constexpr int STORY_ITEM_RANGE = 99;
	static constexpr int MAX_STORY_ITEM = 6;
	static constexpr int MOUSE_OVER_GLOW_MS = 150;
	static constexpr int FAN_TO_FOUNDATION_ANIM_LENGTH = 300, FAN_TO_STOCK_ANIM_LENGTH = 300, FLIP_ANIM_LENGTH = 300,
	                     TABLEAU_TO_FAN_ANIM_LENGTH = 300;
	static constexpr int STOCK_TO_FOUNDATION_ANIM_LENGTH = 280;
	static constexpr int STOCK_TO_FAN_ANIM_LENGTH = 200, WILDCARD_EXPAND_ANIM_LENGTH = 200;
	static constexpr int TABLEAU_TO_FOUNDATION_ANIM_LENGTH = 650;
	static constexpr int WIGGLE_LENGTH = 500, WILDCARD_TABLEAU_PAUSE_ANIM_LENGTH = 500;
	static constexpr int WILDCARD_STOCK_PAUSE_ANIM_LENGTH = 750;
	static constexpr float WILDCARD_EXPANDED_SCALE = 0.5f;
	static constexpr int FLOATING_TEXT_GAP = 40;
	static constexpr int GUNPOWDER_BARREL_RADIUS = 185;
	// Lock variants 3 to 6 are the large locks; the torch (key variant 2) also opens variant 6.
	static constexpr int FIRST_LARGE_LOCK = 3, LAST_LARGE_LOCK = 6;
	// A picture of the card folder that the loading sequence leaves out because few hands show it (the wildcards'
	// faces, the event card, the large locks and their keys, the large glow): registered by the first card that
	// needs it, as a story item loads its own picture, then found in the registry like any other.
	static std::shared_ptr<TGameImage> FindOrLoadImage(const std::string& folder, const std::string& name);
	static constexpr int LARGE_LOCK_WIDTH = 306, LARGE_LOCK_HEIGHT = 466;
	static constexpr int STORY_ITEM_SIZE = 158;

	// The size used for hit and overlap tests.
	int visibleW = WIDTH, visibleH = HEIGHT;
	// A tableau wildcard taken on the enemy's turn flies to the enemy instead of the fan.
	int enemyOwned = 0;
	int faceUp = 0;
	int originalFaceUp = 0;
	int goldAward = 0;
	// Face up and free: may be clicked.
	int inPlay = 0;
	// Index in the card list; higher lies on top.
	int listPosition = 0;
	int mouseOverCard = 0;
	float mouseOverGlow = 0;
	float mouseOverCounter = 0;
	int multiSelect = 0;
	float originalRotation = 0;
	int playedLockCounterUndoSound = 0;
	float rotationDelta = 0;
	float spinDir = 0;
	int targeted = 0;
	float totalRotation = 0;
	int thisCardRevealedStoryItem = 0;
	float burnCounter = 0, burnCounterMax = 0;
	float fadeOutCounter = 0;
	float fadeInCounter = 0;
	float fanToFoundationCounter = 0, fanToStockCounter = 0, flipCounter = 0, flipBackCounter = 0,
	      foundationToFanCounter = 0, foundationToStockCounter = 0, foundationToTableauCounter = 0;
	int inPlayAfterFlip = 0;
	float revealAlpha = 0;
	float revealAlphaDelay = 0;
	float stockToFanCounter = 0, stockToFoundationCounter = 0, tableauToFoundationCounter = 0, tableauToFanCounter = 0;
	float wiggleCounter = 0;
	int wigglefast = 0;
	float wildcardExpandCounter = 0, wildcardPauseCounter = 0;
	// 1..10; 0 for a joker, a key or a lock; the item number of a story item; the multiplier of a skull or shield.
	int value = 0;
	int suit = 0;
	// The first play of a card with a bow only takes the bow away.
	int bow = 0, originalBow = 0;
	// Cards of lockSuit still to be played before the card frees itself.
	int lockCounter = 0, originalLockCounter = 0;
	int normal = 1;
	int specialType = 0, specialSubType = 0;
	// The deal checker's copies.
	int testBow = 0, testLockCounter = 0;
	// A wildcard (value 1..10) or, with value 0, a joker.
	int wildcard = 0;
	int lockSuit = 0;
	// 0 the ordinary back, 1 a dark card.
	int cardBack = 0;
	int moving = 0;
	int fanSlot = -1;
	int fan = 0, foundation = 0, tableau = 0, stock = 0;
	int fromFan = 0, fromStock = 0, fromTableau = 0;
	std::shared_ptr<TGameImage> storyImage, largeStoryImage;

	// Creation, pictures and blocking (Card.cpp).
	static std::shared_ptr<TCard> CreateNormal(int value, int suit);
	static std::shared_ptr<TCard> CreateWildCard(int value);
	static std::shared_ptr<TCard> CreateSpecialCard(int type, int value);
	std::shared_ptr<TCard> MakeCopy() const;
	// This card as the list holds it, for the calls that take a card by pointer.
	std::shared_ptr<TCard> Self() const;
	int CopyFields(TCard& target, int withPlace, int recalcImage, int withIdentity) const;
	int IsJoker() const;
	int HasMultiplierValue() const;
	int SetFaceUp(int inPlay);
	int SetFaceDown();
	int CalcImage();
	int SetFaceDownImage();
	// The face picture, made the card's picture when apply is set; null for a kind without one.
	std::shared_ptr<TGameImage> SetFaceUpImage(int apply);
	int LoadStoryImage();
	int RandomiseStoryItem();
	// With no list: the level's card list, and a suit-lock counter blocks; with a list (the deal checker's), the
	// test counter blocks.
	int IsUnblocked(const TCardList* list) const;
	int IsBottomOfStack() const;
	int MouseOverFunc(float px, float py, int needInPlay) const;
	// 1 when the two cards' rotated hit rectangles overlap or touch.
	int Overlaps(const TCard& other) const;
	int ClearLocation();
	int ClearSpecialFeatures();
	int SetFanCoords();
	int SnapToEditorGridPosition(float px, float py);
	int StopMoving();
	// 1 when a key of this card's variant opens the given lock variant.
	static int KeyOpensLock(int keyVariant, int lockVariant);
	// The registry names of the key and lock pictures by variant.
	static std::string KeyImageName(int variant);
	static std::string LockImageName(int variant);
	// 1 when a key or lock picture of that name is registered or can be loaded when a card first shows it.
	static int SpecialPictureExists(const std::string& name);

	// Gold, labels and the play hooks (CardPlay.cpp).
	int GetGoldAward() const;
	int AwardGoldCoin();
	int GetMultiplierValue() const;
	std::shared_ptr<TColor> GetMultiplierLabelColour() const;
	std::shared_ptr<TLabel> GetMultiplierNumberLabel(float lx, float ly) const;
	std::shared_ptr<TLabel> GetSuitLockNumberLabel(float lx, float ly) const;
	int IncreaseComboFunc(int playSound);
	int IncreaseChargeFunc();
	int DuelModeCardPickedUp();
	// -1 at the left edge of the screen, +1 at the right.
	float CalcPan() const;
	int RemoveLockCounter();

	// Hover, hints, wiggle and reveal (CardHover.cpp).
	int InvalidClick();
	int Wiggle(int fast);
	int ClearWiggle();
	int UpdateMouseOver(float px, float py);
	int SetMouseOverGlow();
	int BoostReveal(float rate);
	int FadeReveal(float rate);
	int ClearReveal();

	// Per tick and drawing (CardDraw.cpp).
	int Manage();
	int Draw() override;
	int DrawBow();
	int DrawLockedCounter();
	int DrawMultiplierValue();
	int DrawReveal();

	// Moves and their placements (CardMoves.cpp): a move starts, runs a tick at a time in ManageAnims and ends by
	// placing the card. A move's ratio rises from 0 to 1 over its length.
	float GetTableauToFoundationAnimRatio();
	float GetFoundationToTableauAnimRatio();
	float GetStockToFoundationAnimRatio();
	float GetFoundationToStockAnimRatio();
	float GetFlipAnimRatio();
	float GetFlipBackAnimRatio();
	float GetFanToStockAnimRatio();
	float GetStockToFanAnimRatio();
	// The spin of a flight: at least two whole turns, arriving upright (back: at the dealt rotation).
	int CalcTotalRotation(float start, int back);
	int ManageAnims();
	int StartFlipAnim(int inPlayAfter);
	int StartFlipBackAnim();
	int StartTableauToFoundationAnim(int combo, int setTop, int bowOff, int tutorial, int charge, int recordValue);
	int EndTableauToFoundation();
	int StartStockToFoundationAnim();
	int EndStockToFoundation();
	int StartFanToFoundationAnim();
	int EndFanToFoundation();
	int StartTableauToFanAnim();
	int EndTableauToFan();
	int StartStockToFanAnim();
	int EndStockToFan();
	int StartFoundationToTableauAnim();
	int EndFoundationToTableau();
	int StartFoundationToStockAnim();
	int EndFoundationToStock();
	int StartFoundationToFanAnim();
	int EndFoundationToFan();
	int StartFanToStockAnim();
	int EndFanToStock();
	// Leaves a copy without the bow in the card's place; the card itself loses its bow.
	int RemoveBow();
	int MarkAsFoundation(int setTop, int toTop);
	// The landing on the foundation; tip says where the card came from for the first lesson's tips: 1 a play from
	// the table, 2 a turn of the stock, 0 anything else.
	int PlaceOnFoundation(int sound, int tip);
	int MarkAndPlaceOnFoundation();
	int PlaceOnStock(int sound, int index);
	int PlaceOnFan();

	// Pickups of special cards and the reveal of a story item (CardPickups.cpp).
	int StartPickupKey();
	int StartUnlockLock();
	int StartPickupEventCard();
	int StartPickupSkull();
	int StartPickupShield();
	int StartPickupRecharge();
	int StartStoryItemRevealed();

private:
	// A wildcard's growth, pause and flight to the fan.
	int ManageWildcardFlight();
	// What every pickup does first: undo cleared, gold paid, the card off the table's places.
	int PickupPrologue();
};
using TCardPtr = std::shared_ptr<TCard>;

// The texts of one play stack this many gaps above the card (gold, doubled gold, the lucky card).
inline int FloatingTextCounter = 0;
