#pragma once
// TCollectibleCard: the base of every item the hero can own, buy, loot, wear or fight with. It is a clickable,
// draggable card with its art, a name, rules text and lore from the text table, a price, a charge counter and a list
// of item properties. Each kind of item exists once as a template in the catalogue; every card shown anywhere is a
// copy of its template. The operations are split by theme: copying, text and queries (CollectibleCard.cpp), the
// charge counter (CollectibleCardCharge.cpp) and drawing at the card's three sizes (CollectibleCardDraw.cpp).

#include "duel/Property.h"
#include "toolkit/Button.h"

#include <memory>
#include <string>
#include <vector>

class TCombatStats;

class TCollectibleCard : public TButton {
public:
	static constexpr int LARGE_WIDTH = 400, LARGE_HEIGHT = 608;
	static constexpr int HALF_WIDTH = 200, HALF_HEIGHT = 304;
	static constexpr int SMALL_WIDTH = 106, SMALL_HEIGHT = 160;
	static constexpr int DRAG_DEAD_ZONE = 6;
	static constexpr int DOUBLE_CLICK_TIME = 500;
	static constexpr int LINE_GAP = 26, PARA_GAP = 18;
	static constexpr int GOLD_CRATE_AWARD = 50, STAND_AND_DELIVER_AWARD = 25;

	// Item IDs: stored in the saved progress and the loot table.
	static constexpr int ID_NONE = 0;
	static constexpr int ID_MELEE1 = 1, ID_MELEE2 = 2;
	static constexpr int ID_FIRE1 = 10, ID_FIRE2 = 11, ID_FIRE1_ENEMY = 12, ID_FIRE1_GOLEM = 13, ID_FIRE2_GOLEM = 14;
	static constexpr int ID_ICE1 = 15, ID_ICE1_ENEMY = 16, ID_LIGHTNING1 = 20;
	static constexpr int ID_DARK1 = 25, ID_DARK2 = 26, ID_DARK1_ENEMY = 27, ID_DARK2_ENEMY = 28;
	static constexpr int ID_MAGIC2 = 30, ID_MAGIC3 = 31;
	static constexpr int ID_EARTH1 = 35, ID_EARTH2 = 36, ID_EARTH1_ENEMY = 37;
	static constexpr int ID_VAMPIRIC1 = 40, ID_MAGIC1 = 41;
	static constexpr int ID_MAGIC_DEFENSE1 = 50, ID_MAGIC_DEFENSE2 = 51, ID_MAGIC_DEFENSE3 = 52,
	                     ID_MAGIC_DEFENSE4 = 53;
	static constexpr int ID_PHYSICAL1 = 60, ID_PHYSICAL2 = 61, ID_PHYSICAL3 = 62, ID_PHYSICAL4 = 63;
	static constexpr int ID_PHYSICAL4_ENEMY = 64;
	static constexpr int ID_ENEMY_PHYSICAL_DEFENSE = 70, ID_ENEMY_PHYSICAL_DEFENSE2 = 71,
	                     ID_ENEMY_PHYSICAL_DEFENSE3 = 72, ID_ENEMY_MAGIC_DEFENSE = 73,
	                     ID_ENEMY_COMBINED_DEFENSE = 74;
	static constexpr int ID_BOMB_FIRE = 100, ID_BOMB_FIRE2 = 101, ID_THROWING_KNIFE = 102, ID_BOMB_BLEED = 103,
	                     ID_BOMB_POISON = 104, ID_BOMB_WEAKEN = 105, ID_BOMB_SLOW = 106, ID_BOMB_STUN = 107;
	static constexpr int ID_FIRST_BOMB = 100, ID_LAST_BOMB = 107, TOTAL_BOMB_IDS = 8;
	static constexpr int ID_HEALING_ELIXIR = 200, ID_HEALING_ELIXIR2 = 201, ID_CURE = 202, ID_POULTICE = 203,
	                     ID_RECHARGE = 204, ID_DEXTERITY = 205, ID_STRENGTH = 206, ID_DEFENSE = 207,
	                     ID_HASTE = 208, ID_CLARITY = 209;
	static constexpr int ID_FIRST_POTION = 200, ID_LAST_POTION = 209, TOTAL_POTION_IDS = 10;
	static constexpr int ID_CLUB = 300, ID_ENEMY_DAGGER2 = 301, ID_BOAR = 305, ID_CLEAVER = 310, ID_CLEAVER2 = 311,
	                     ID_SWORD = 320, ID_SWORD2 = 321, ID_SWORD3 = 322, ID_SWORD4 = 323, ID_MACE = 325,
	                     ID_PICKAXE = 330, ID_CLAW = 335;
	static constexpr int ID_ABILITY_SHUFFLE = 400, ID_ABILITY_CHANGE_NUMBER = 401, ID_ABILITY_REMOVE_CARD = 402,
	                     ID_ABILITY_REMOVE_RANDOM = 403, ID_ABILITY_HAMMER = 404, ID_ABILITY_CREATE_GOLD = 405,
	                     ID_ABILITY_CREATE_JOKER = 406, ID_ABILITY_REMOVE_SUIT = 407,
	                     ID_ABILITY_REMOVE_RANDOM2 = 408, ID_ABILITY_REMOVE_STACK = 409,
	                     ID_ABILITY_CHANGE_SUIT = 410, ID_CRYSTAL_BALL = 450;
	static constexpr int ID_EXTRA_UNDO = 500, ID_EXTRA_UNDO2 = 501, ID_POWER_MAGNIFIER = 502, ID_INSIGHT = 503,
	                     ID_LOWER_COMBO = 504, ID_REMOVE_CARDS_AT_START = 505, ID_START_WITH_JOKERS = 506,
	                     ID_JOKER_CHANCE = 507, ID_LUCK = 508, ID_EYE_MINIATURE = 509, ID_FAMILY_JEWELS = 510,
	                     ID_HEIRLOOM_BROOCH = 511;
	static constexpr int ID_RANDOM_ALL = 600, ID_RANDOM_POTION = 601, ID_RANDOM_BOMB = 602;
	static constexpr int ID_FIRST_RANDOM = 600, ID_LAST_RANDOM = 602;
	static constexpr int ID_GOLD_SMALL = 1000, ID_JOKER = 1003;

	TCollectibleCard();

	int ID = 0;
	int sortID = 0;
	// The art name: the small picture's key, and by default the text keys and the large picture's stem.
	std::string smallImageName;
	std::string nameOverride, textLabelOverride, loreLabelOverride, largeImageNameOverride;
	int chargeMax = 0;
	int price = 0;
	std::vector<std::string> itemText, lorePart1, lorePart2;
	// Shared with the template and every other copy of it, and read-only through them; only a template adds.
	std::shared_ptr<const TPropertyList> properties;
	// 1 on a catalogue template.
	int isTemplate = 0;
	// The weapon slot 1-4 recorded when the inventory is snapshotted.
	int location = 0;
	int parentIsPlayer = 0;
	int chargeCurrent = 0;
	int chargeLast = 0;
	int drawChargeState = 0;
	int glowWhenCharged = 1;
	int newItem = 0;
	// 0 while not worn, else the slot it is worn in.
	int wearing = 0;
	int shopItem = 0;
	int hidden = 0;
	// While the weapon panel draws the card: how far the card drawn over it hides its left side, so the small
	// card's name keeps to the part of its name bar left in view.
	int coveredLeft = 0;

	// Copying and set-up.
	virtual int CopyFromTemplate(const TCollectibleCard& from, const std::string& textLabel);
	virtual int InitCollectibleCard();
	virtual int InitButton();
	virtual int ConvertToInventoryItem(int draggable);
	virtual int ConvertToShopItem();
	virtual int CalcSortID();
	int Kill() override;

	// Text.
	virtual std::string GetTextLabel() const;
	virtual std::string GetLoreLabel() const;
	virtual std::string GetLargeImageName() const;
	virtual int SetText();
	virtual int InsertTextValues();
	virtual int WordWrapText();
	virtual int GetTurns() const;
	static std::string GetTrimmedName(const std::string& name);

	// Properties. AddProperty works only on a template; a copy gets null and the list stays as it was.
	virtual std::shared_ptr<const TProperty> AddProperty(int id, int value, int damage, int comboRequired);
	virtual std::shared_ptr<const TProperty> GetProperty(int id) const;
	virtual int GetPropertyValue(int id) const;
	virtual int CheckStartFullyChargedProperty();

	// Charge.
	virtual int GetChargeMax() const;
	virtual float GetChargeRatio() const;
	virtual int IncreaseCharge(int amount, int showEffect);
	virtual int UndoCharge();
	virtual int ClearCharge();
	virtual int FullyCharge();
	virtual int ClampChargeToMax();
	virtual int SetChargeRatio(float ratio);
	virtual int IsCharged() const;
	virtual int IsAlmostCharged() const;
	virtual int IsChargedNextTurn() const;
	virtual int IsPartlyCharged() const;
	virtual int ShowFullyChargedEffect();

	// Ownership, place and numbers.
	virtual std::shared_ptr<TCombatStats> GetParentCombatStats() const;
	virtual int GetLocationConst();
	virtual int SetLocation(int slot);
	virtual int Wear(int slot);
	virtual int Unwear();
	virtual int GetPrice() const;
	virtual int GetSellPrice() const;
	virtual int GetConsumableStat() const;
	virtual int IsChaotic() const;
	static int compareIDs(const TCollectibleCard& a, const TCollectibleCard& b);
	static int getGoldCardID();
	static int isGoldCardID(int id);

	// Drawing.
	virtual int SetAllImages();
	int Draw() override;
	int DrawShopNewMark();
	static int DrawScaledElements(TButton& button, float scale, int fullSize);
	virtual int DrawCompositeWeaponScaled();
	virtual int DrawCompositeConsumableScaled();
	virtual int DrawCompositeAbilityScaled();
	virtual int DrawCompositeWeaponFullSize();
	virtual int DrawCompositeConsumableFullSize();
	virtual int DrawCompositeAbilityFullSize();
	virtual int DrawName(float scale, int roundCoords, int small);
	int DrawNameInView(const std::string& text, float scale);
	virtual int DrawCardType(float scale, int roundCoords, int small);
	virtual int DrawEffectLabel(float scale, int roundCoords, int small);
	virtual int DrawChargeLabel(float scale, int roundCoords, int small);
	virtual int DrawCharge(float scale, int roundCoords, int small);
	virtual int DrawStat(float scale, int roundCoords, int small);
	virtual int DrawItemText(float scale, int roundCoords);

protected:
	// The list a template appends to; null on copies.
	std::shared_ptr<TPropertyList> ownProperties_;
	// The frame drawn under the art, by kind; "" for a card drawn as a plain button.
	virtual std::string GetFrameImageName() const;
	// The card's type line and effect label keys; "" when the card has none.
	virtual std::string GetCardTypeKey() const;
	virtual std::string GetEffectLabelKey() const;
	// The composite drawing: the frame with the texts, then the art over it.
	int DrawComposite(const std::string& frame);
};
using TCollectibleCardPtr = std::shared_ptr<TCollectibleCard>;
