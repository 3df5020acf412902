#pragma once
// TShopScreen: the screen between hands where the hero's items are managed: the owned cards with the slots they
// are worn in, the row of items on sale, and the character sheet with the skill tree. The rules of trading and
// wearing live here, apart from the drawing, so that every change to what the hero owns goes through one place and
// reaches the profile at once.

#include "shell/Screen.h"

#include <array>
#include <list>
#include <memory>
#include <string>

class TButton;
class TCollectibleCard;
class TDialogOK;
class TDialogYesNo;
class TGameImage;
class TImageBank;
class TMapNode;
class TMenu;
class TScrollBar;
class TSineCounter;
class TToolTip;
class TWeapon;

class TShopScreen final : public TScreen {
public:
	static constexpr int MODE_CHARACTER_SHEET = 0, MODE_WEAPONS = 1, MODE_OUTFIT = 2, MODE_GEAR = 3, MODE_ABILITIES = 4;
	static constexpr int ITEMS_SHOWN = 5;
	static constexpr int SHOP_ITEM_X = 676, SHOP_ITEM_Y = 858, SHOP_ITEM_X_SPREAD = 116;
	static constexpr int INVENTORY_CARD_LEFT = 617, INVENTORY_CARD_TOP = 115;
	static constexpr int INVENTORY_CARD_X_SPREAD = 116, INVENTORY_CARD_Y_SPREAD = 172;
	static constexpr int CARDS_PER_ROW = 6, TOTAL_INVENTORY_SLOTS = 24;
	static constexpr int MELEE_X = 68, MAGIC_ATTACK_X = 238, MAGIC_DEFENSE_X = 408, WEAPON_SLOT_Y = 524;
	static constexpr int GEAR_Y = 706, ACTIVE_ABILITY_Y = 576, PASSIVE_ABILITY_Y = 839;
	static constexpr int SHOP_X = 598, SHOP_Y = 896, SHOP_W = 744, SHOP_H = 266;
	// Selling is switched off in the shipped game: owned items stay owned. With the switch on, an owned item
	// dropped on the open shop is offered back to it for a tenth of its price. `sellToShop` starts from the switch;
	// only the tests turn it on.
	static constexpr int SELL_TO_SHOP = 0;
	int sellToShop = SELL_TO_SHOP;
	// The item every hero starts with and may not sell.
	static constexpr int UNSELLABLE_ID = 1;
	// The most copies of one consumable the hero may own.
	static constexpr int MAX_CONSUMABLE_COPIES = 9;
	// x of the worn gear slots (y GEAR_Y) and of the ability slots (1-3 at ACTIVE_ABILITY_Y, 4-6 at PASSIVE_ABILITY_Y).
	static constexpr std::array<int, 4> gearSlotX{70, 240, 410, 630};
	static constexpr std::array<int, 4> abilitySlotX{70, 240, 410, 630};
	// The panel's left edge from the right of the screen, and where the slot pictures sit around their cards.
	static constexpr int INVENTORY_PANEL_OFFSET = -578;
	static constexpr int SLOT_OFFSET_X = -17, SLOT_OFFSET_Y = -16;
	static constexpr int WEAPON_SLOTS_X_GAP = 170;

	using CardPtr = std::shared_ptr<TCollectibleCard>;

	int mode = MODE_WEAPONS;
	int lastInventoryMode = MODE_WEAPONS;
	int newLevelUp = 0, newWeapon = 0, newOutfit = 0, newGear = 0, newAbility = 0;
	// The first visible item on sale and the first visible inventory row.
	int CurrentItem = 0;
	int scrollBarIndex = 0;
	// Set while chapters or a duel are in progress: nothing can be bought then.
	int shopClosed = 0;
	// Set by the results of a chapter's last hand before they switch here: the chapter's stock arrives on load.
	int showShopMessage = 0;
	std::list<CardPtr> filteredList;
	// The cards of the inventory grid in their cell order (worn and hidden cards are not in it).
	std::list<CardPtr> gridList;
	// The item whose purchase question is open.
	CardPtr cardToPurchase;
	CardPtr cardToSell;
	// The card enlarged under the pointer, drawn over everything else.
	CardPtr scaledCard;

	// Pictures, loaded on every visit and dropped on leaving.
	std::shared_ptr<TGameImage> Background, GoldPanel;
	std::shared_ptr<TGameImage> meleeSlot, magicAttackSlot, magicDefenseSlot, abilitySlot;
	std::shared_ptr<TGameImage> slotGlowMelee, slotGlowMagicAttack, slotGlowMagicDefense, slotGlowBomb, slotGlowPotion,
	    slotGlowActiveAbility, slotGlowPassiveAbility;
	std::shared_ptr<TGameImage> newIcon, newIconSmall, heartIcon;
	std::shared_ptr<TGameImage> characterPanel, inventoryPanel, inventoryPanelShifted, currentPanel;
	// Set while the shop is closed.
	std::shared_ptr<TGameImage> closedSign;
	// The sale row's two arrows.
	std::shared_ptr<TMenu> ScrollMenu;
	std::shared_ptr<TScrollBar> scrollBar;
	// The small tab of the open inventory kind, drawn over the others.
	std::shared_ptr<TButton> activeTabButton;
	std::shared_ptr<TToolTip> toolTip, iconsToolTip;
	std::shared_ptr<TSineCounter> slotGlow;
	std::shared_ptr<TDialogOK> MessageDialog;
	std::shared_ptr<TDialogYesNo> YesNoDialog;
	int lastToolTip = -1, lastIconsToolTip = -1;
	// Where the enemy stood on the table before its preview moved it; it goes back there when the shop is left.
	float enemyTableOffX = 0, enemyTableOffY = 0;
	int glowActive = 0, lastGlowActive = 0;
	int draggingSomething = 0;

	TShopScreen() { name = "shop"; }

	// Opens the shop over a fade and comes back to `returnTo` when it is left; with `newStock` set the current
	// chapter's wares arrive and its shop message shows (the end of a chapter).
	static int Open(const std::shared_ptr<TScreen>& returnTo, int newStock);

	// The image registry's hook at the start of the start-up's image loading; the shop registers nothing there.
	int LoadData(const std::shared_ptr<TImageBank>&) { return 0; }

	// The screen's life (ShopScreenLife.cpp). Whoever opens the shop sets Destination to the screen to return to.
	int Load() override;
	int Start() override;
	int PostFadeIn() override;
	int PostFadeOut() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;
	// The tab the shop opens on: the abilities when equipping before a hand, and after chapters 8 and 10.
	int SetInitialMode();
	// A click on a tab: 1 when it changed the mode.
	int SelectTab(int newMode);
	// The large inventory tab returns to the inventory mode last open.
	int SelectInventoryTab();
	// Leaving: the new-item marks end, the profile is written and the screen returns to Destination.
	int CloseNow();
	// Leaving through the reminders: an unarmed slot keeps the shop open, unspent points and wearable items ask.
	int Close();

	// Tabs, panels and the scroll bar (ShopScreenView.cpp).
	int LoadImages();
	int LoadTabs();
	int LoadTab(const std::string& name, int x, int y);
	int ActivateTab(const std::string& name, int remember);
	int DeactivateAllTabs(int smallTabs);
	int ShowModeTabs();
	int LoadScrollbar();
	int InitInventoryScrollBar(int max);
	int ApplyScrollBarValue();
	int ManageScrollBar();

	// Input (ShopScreenInput.cpp).
	int ManageTabs();
	int ManageInventory();
	int ManageShopItemButtons();
	// A card let go over the open shop: 1 when its sale is offered (a question, or the message that it may not be
	// sold).
	int OfferSale(const CardPtr& card, int dropX, int dropY);
	int ManageShopArrows();
	// 1 while the question stays open.
	int ManageYesNoDialog();
	int ManageMessageDialog();
	int ManageSkillTree();
	int ManageToolTip(int show);
	int InitEnemyCard();
	int ManageEnemyCard();

	// Drawing (ShopScreenDraw.cpp).
	int DrawHealthDefense();
	int DrawItemSlots();
	int DrawShopItems();
	int DrawInventory();
	int DrawNewIcons();
	int DrawNewIcon(float x, float y);
	int DrawNewIconSmall(float x, float y);
	int DrawSlotGlow(const std::shared_ptr<TGameImage>& image, float x, float y);
	int DrawCharacterSheet();
	int DrawCharacterStat(const std::string& label, int value, float x, float y, int atMaximum, int highlighted,
	                      float labelOffset, float valueOffset, int percent);
	int DrawSkillTree();
	int DrawEnemyCard();
	int GetLevelUpStatsX() const;
	// Where the number of points to spend starts, after its label.
	double PointsToSpendX() const;
	int GetLevelUpStatsY() const { return 195; }
	int GetLevelUpStatsYGap() const { return 47; }

	// The tab of an item kind: weapons 1, consumables 3, abilities 4 (0 for anything else).
	static int GetModeForCard(const TCollectibleCard& card);
	int LoadMode(int resetShop);

	// The inventory grid and the sale row (ShopScreenLists.cpp).
	int PositionInventory(int ignored, const CardPtr& focus);
	int SortInventoryTempList(std::list<CardPtr>& list) const;
	int GetInventoryScrollMax() const;
	int GenerateFilteredList();
	int PositionShopItems(int toEnd);
	int GetShopItemsEndPoint() const;
	int ClampCurrentItem();
	// Each sale-row arrow is disabled at its end of the row.
	int DisableShopArrows();
	int SpawnShopItems();
	int SetNewFlag(const CardPtr& card);
	int ClearNewFlags();
	int UpdateNewIcons();

	// Buying, selling and wearing (ShopScreenTrade.cpp).
	// A click on an item on sale: 1 when the purchase question may open, 0 when refused (too dear, or a tenth copy).
	int OfferPurchase(const CardPtr& card);
	int PurchaseItem(const CardPtr& card);
	int SellItem(const CardPtr& card);
	int RemoveWeapon(const CardPtr& card);
	int MoveCardToEndOfInventory(const CardPtr& card);
	int MoveDoubleClickedCard(const CardPtr& card);
	// A drag starting: the card leaves whatever slot wore it.
	int PickUpCard(const CardPtr& card);
	// A drag ending with the card's top left at its current position: worn in the first slot it overlaps that takes
	// it (1), else back to where it was in the grid (0).
	int DropCard(const CardPtr& card);
	// Writes the profile now, so a purchase, a sale or a change of gear survives the game being ended at once.
	int SaveProgress();

	// The character sheet (ShopScreenSkills.cpp): spends one point on the node, 1 when spent and 0 when refused.
	int UseAttributePoint(const std::shared_ptr<TMapNode>& node);

private:
	int EquipWeapon(const std::shared_ptr<TWeapon>& weapon);
	int ReturnToGrid(const CardPtr& card);
};

inline std::shared_ptr<TShopScreen> ShopScreen;
