// The shop's furniture: its pictures, the two large and three small tabs, the inventory scroll bar, and which panel
// and tabs show for the open mode.

#include "campaign/ShopScreen.h"

#include "campaign/GameDialogs.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/ScrollBar.h"

namespace {

// Passes 0 as the last argument, where the new-item marks below pass 1 to hang from their middles.
std::shared_ptr<TGameImage> ShopPicture(const std::string& name) {
	return TGameImage::Create(Game->ImagePath + "ShopScreen/" + name + ".png", -1, 0);
}

// Position is that of the plain button; key is the GameText entry for its caption.
struct TabRow {
	const char* name;
	int x, y;
	const char* key;
};

// Each name does double duty: it is the plain button's name and, with "Active" appended, the name
// of its highlighted twin. ShowModeTabs spells these names out again, so a rename has to be made
// there too.
constexpr TabRow LargeTabs[] = {{"InventoryTab", 594, 7, "Tab Inventory"}, {"CharacterTab", 958, 7, "Tab Character"}};
constexpr TabRow SmallTabs[] = {
    {"ActionsTab", 596, 54, "Tab Actions"}, {"GearTab", 839, 54, "Tab Gear"}, {"AbilitiesTab", 1082, 54, "Tab Abilities"}};

// The rail of the inventory bar stands at the right edge of the panel, beside the shifted grid.
constexpr int SCROLL_RAIL_FROM_PANEL_RIGHT = 45, SCROLL_BACK_FROM_PANEL_RIGHT = 40;
constexpr int SCROLL_RAIL_Y = 140, SCROLL_BACK_Y = 134, SCROLL_RAIL_LENGTH = 623;

// A missing menu or button is passed over, so callers need not check that a tab was created.
void SetActive(const std::shared_ptr<TMenu>& menu, const std::string& name, int on) {
	if (!menu) return;
	if (auto button = menu->FindButton(name)) button->Active = on;
}

} // namespace

int TShopScreen::LoadImages() {
	Background = TGameImage::Create(Game->ImagePath + "Backgrounds/Shop.jpg", -1, 0);
	Background->Precache();
	GoldPanel = ImageBank->Find("GoldPanel", 0);
	meleeSlot = ShopPicture("MeleeSlot");
	magicAttackSlot = ShopPicture("MagicAttackSlot");
	magicDefenseSlot = ShopPicture("MagicDefenseSlot");
	abilitySlot = ShopPicture("BlankSlot");
	slotGlowMelee = ShopPicture("slotGlowMelee");
	slotGlowMagicAttack = ShopPicture("slotGlowMagicAttack");
	slotGlowMagicDefense = ShopPicture("slotGlowMagicDefense");
	slotGlowBomb = ShopPicture("slotGlowBomb");
	slotGlowPotion = ShopPicture("slotGlowPotion");
	slotGlowActiveAbility = ShopPicture("slotGlowActiveAbility");
	slotGlowPassiveAbility = ShopPicture("slotGlowPassiveAbility");
	// The new-item marks hang from their middles: a tab's mark stands at its left end, a card's over its corner.
	newIcon = TGameImage::Create(Game->ImagePath + "ShopScreen/NewIcon.png", -1, 1);
	newIconSmall = TGameImage::Create(Game->ImagePath + "ShopScreen/NewIconSmall.png", -1, 1);
	heartIcon = ShopPicture("Heart");
	characterPanel = ShopPicture("CharacterPanel");
	inventoryPanel = ShopPicture("InventoryPanelWithShop");
	inventoryPanelShifted = ShopPicture("InventoryPanelWithShopForScrollbar");
	// ShowModeTabs replaces this with the character panel when that sheet is open.
	currentPanel = inventoryPanel;
	// Decided once, while loading, so shopClosed must already be set when this runs.
	closedSign = shopClosed ? ShopPicture("ClosedSign") : nullptr;
	return 0;
}

// The position comes from the caller; the table row only supplies the caption key. A name outside
// SmallTabs, a large tab's included, returns 0 and creates nothing.
int TShopScreen::LoadTab(const std::string& name, int x, int y) {
	const TabRow* row = nullptr;
	for (const TabRow& tab : SmallTabs)
		if (name == tab.name) row = &tab;
	if (!row || !Menu) return 0;
	// Builds two buttons for one tab, plain first and then its "Active" twin, and ActivateTab
	// later swaps them. The twin stands 4 higher with a box 4 taller, so both end on the same
	// line: for y = 54, 54 + 46 and 50 + 50 both give 100.
	for (int active = 0; active <= 1; ++active) {
		auto tab = Menu->AddQuickAuto(active ? "SmallTabActive" : "SmallTab", name + (active ? "Active" : ""));
		if (!tab) continue;
		tab->MoveTo(static_cast<float>(x), static_cast<float>(active ? y - 4 : y));
		tab->SetBoundingBox(2, 0, 238, active ? 50 : 46, 0, 1);
		tab->SetFixedGlowOnMO(0.2f, 0.007f, 0);
		SetButtonCaption(tab, GameText->FindString(row->key), 220, 0.9f, nullptr, active, 0, 0);
		if (tab->Caption) tab->Caption->Y += 1;
	}
	return 1;
}

int TShopScreen::LoadTabs() {
	if (!Menu) return 0;
	for (const TabRow& row : LargeTabs) {
		for (int active = 0; active <= 1; ++active) {
			auto tab = Menu->AddQuickAuto(active ? "LargeTabActive" : "LargeTab",
			                              std::string(row.name) + (active ? "Active" : ""));
			if (!tab) continue;
			// The same 4-pixel rise as for the small tabs: 7 + 43 and 3 + 47 both end at 50.
			tab->MoveTo(static_cast<float>(row.x), static_cast<float>(active ? row.y - 4 : row.y));
			tab->SetBoundingBox(2, 0, 362, active ? 47 : 43, 0, 1);
			tab->SetFixedGlowOnMO(0.2f, 0.007f, 0);
			SetButtonCaption(tab, GameText->FindString(row.key), 330, 1, nullptr, active, 0, 0);
			if (tab->Caption) tab->Caption->Y += 2;
		}
	}
	for (const TabRow& row : SmallTabs)
		LoadTab(row.name, row.x, row.y);
	return 0;
}

// Swaps one tab's pair of buttons and leaves the other tabs alone, so DeactivateAllTabs has to run
// first or two tabs would look open.
int TShopScreen::ActivateTab(const std::string& tabName, int remember) {
	SetActive(Menu, tabName, 0);
	SetActive(Menu, tabName + "Active", 1);
	if (remember && Menu) activeTabButton = Menu->FindButton(tabName + "Active");
	return 0;
}

// Returns the large tabs to their plain buttons, which always stay available. With smallTabs 0 the
// small tabs lose both buttons and vanish.
int TShopScreen::DeactivateAllTabs(int smallTabs) {
	for (const TabRow& row : LargeTabs) {
		SetActive(Menu, row.name, 1);
		SetActive(Menu, std::string(row.name) + "Active", 0);
	}
	for (const TabRow& row : SmallTabs) {
		SetActive(Menu, row.name, smallTabs);
		SetActive(Menu, std::string(row.name) + "Active", 0);
	}
	return 0;
}

// Resets all tabs before opening the right ones. The character sheet has no small tab, so it also
// forgets activeTabButton and turns off both scroll bar flags, which makes ManageScrollBar do
// nothing.
int TShopScreen::ShowModeTabs() {
	DeactivateAllTabs(mode != MODE_CHARACTER_SHEET ? 1 : 0);
	if (mode == MODE_CHARACTER_SHEET) {
		currentPanel = characterPanel;
		ActivateTab("CharacterTab", 0);
		activeTabButton = nullptr;
		if (scrollBar) scrollBar->visible = scrollBar->active = 0;
		return 0;
	}
	ActivateTab("InventoryTab", 0);
	// Modes other than gear and abilities fall through to the actions tab.
	const char* small = mode == MODE_GEAR ? "GearTab" : mode == MODE_ABILITIES ? "AbilitiesTab" : "ActionsTab";
	ActivateTab(small, 1);
	return 0;
}

int TShopScreen::LoadScrollbar() {
	// An earlier bar is ended before its pointer is overwritten.
	if (scrollBar) scrollBar->Kill();
	const float panelRight = static_cast<float>(VirtualWidth + INVENTORY_PANEL_OFFSET);
	auto slider = TGameImage::Create(Game->MenuPath + "InventoryScreenTractionBar.png", -1, 0);
	scrollBar = TScrollBar::Create(slider, SCROLL_RAIL_LENGTH, 1, panelRight - SCROLL_RAIL_FROM_PANEL_RIGHT,
	                               static_cast<float>(SCROLL_RAIL_Y), 1);
	scrollBar->SetBackground(ShopPicture("InventoryScrollbar"), panelRight - SCROLL_BACK_FROM_PANEL_RIGHT,
	                         static_cast<float>(SCROLL_BACK_Y));
	scrollBar->SetArrows("InventoryArrowUp", "InventoryArrowDown", 200);
	if (scrollBar->Menu) {
		// Moves the two arrows 7 towards each other. The box is set after the move because it is
		// built from the arrow's new position; it starts 1 further right and is 1 narrower, so its
		// right edge stays in place.
		for (const auto& [name, dy] : {std::pair{"InventoryArrowUp", 7.0f}, std::pair{"InventoryArrowDown", -7.0f}}) {
			auto arrow = scrollBar->Menu->FindButton(name);
			if (!arrow) continue;
			arrow->MoveBy(-1, dy);
			arrow->SetBoundingBox(static_cast<int>(arrow->x) + 1, static_cast<int>(arrow->y), arrow->w - 1, arrow->h,
			                      0, 0);
			arrow->SetFixedGlowOnMO(0.2f, 0.007f, 0);
		}
	}
	scrollBar->FixedGlowOnMO = 1;
	// The index is zeroed first because InitInventoryScrollBar writes it into the bar, and
	// ApplyScrollBarValue then reads the bar back and lays out the grid.
	scrollBarIndex = 0;
	InitInventoryScrollBar(1);
	return ApplyScrollBarValue();
}

// Sets the range before the value, so the remembered index is applied to the new range. A negative
// max, as when there is nothing to scroll, becomes 0.
int TShopScreen::InitInventoryScrollBar(int max) {
	if (!scrollBar) return 0;
	scrollBar->ValueMax = max < 0 ? 0 : max;
	scrollBar->SetValue(scrollBarIndex);
	return 0;
}

// Here the bar is the source: its value overwrites scrollBarIndex, the reverse of
// InitInventoryScrollBar.
int TShopScreen::ApplyScrollBarValue() {
	if (!scrollBar) return 0;
	scrollBarIndex = scrollBar->Value;
	return PositionInventory(0, nullptr);
}

int TShopScreen::ManageScrollBar() {
	if (!scrollBar || (!scrollBar->active && !scrollBar->visible)) return 0;
	const int before = scrollBar->Value;
	scrollBar->Manage();
	// The grid is laid out again only when the bar really moved, not on every call.
	if (scrollBar->Value != before) ApplyScrollBarValue();
	return 0;
}
