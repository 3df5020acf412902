/*
 * Turns catalogue templates into usable cards and answers questions about them. CopyFromTemplate
 * takes over the identity, art, price and label overrides, and shares the property list instead of
 * copying it. The text is built in steps whose order matters: SetText loads the lines,
 * InsertTextValues fills the *X* and *T* markers, and WordWrapText breaks the finished lines to
 * the card's width. Queries about worn weapons and stacks go through the globals Player,
 * GameScreen and SaveData, and give a neutral result when these are null.
 */
#include "duel/CollectibleCard.h"

#include "campaign/ShopScreen.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "shell/TextHelpers.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/GameText.h"

#include <iostream>

// Starting with an empty list instead of null lets the loops over the properties run without a
// null check.
TCollectibleCard::TCollectibleCard() : properties(std::make_shared<const TPropertyList>()) {}

int TCollectibleCard::CopyFromTemplate(const TCollectibleCard& from, const std::string& textLabel) {
	ID = from.ID;
	CalcSortID();
	properties = from.properties;
	smallImageName = from.smallImageName;
	chargeMax = from.chargeMax;
	price = from.price;
	if (!from.nameOverride.empty())
		name = from.nameOverride;
	else
		name = GameText ? GameText->FindString(smallImageName) : "";
	textLabelOverride = textLabel.empty() ? from.textLabelOverride : textLabel;
	loreLabelOverride = from.loreLabelOverride;
	largeImageNameOverride = from.largeImageNameOverride;
	return 0;
}

int TCollectibleCard::InitCollectibleCard() {
	if (SoundBank) {
		SoundClick = SoundBank->Find("buttonclick");
		SoundMouseOver = SoundBank->Find("buttonMO");
	}
	SetFixedGlowOnMO(0.2f, 0.007f, 0);
	SetupScaleOnMO(0, 0.1f, 0.2f, 500);
	// The full-size picture sets how far the card may grow under the pointer: as wide as that picture.
	if (ImageBank) SetImageScaled(ImageBank->Find(GetLargeImageName() + "_large", 0));
	ScaleOnMORoundCoords = 1;
	ScaleOnMOStayOnScreen = 1;
	ScaleOnMOUseGlow = 0;
	ScaleOnMODrawUserFunction = &TCollectibleCard::DrawScaledElements;
	// Keeps the card off the screen until something gives it a place.
	MoveTo(-1000, -1000);
	return 0;
}

int TCollectibleCard::InitButton() {
	ClearClick();
	ScaleOnMO = 1.0f;
	return 0;
}

int TCollectibleCard::ConvertToInventoryItem(int draggable) {
	Draggable = draggable;
	DragDeadZone = DRAG_DEAD_ZONE;
	SetDoubleClickTime(DOUBLE_CLICK_TIME);
	shopItem = 0;
	return 0;
}

int TCollectibleCard::ConvertToShopItem() {
	Draggable = 0;
	DragDeadZone = 0;
	SetDoubleClickTime(0);
	shopItem = 1;
	return 0;
}

int TCollectibleCard::CalcSortID() {
	sortID = ID;
	return 0;
}

int TCollectibleCard::Kill() {
	TButton::Kill();
	// Only this card's pointer is replaced; the shared list lives on for whoever else holds it.
	properties = std::make_shared<const TPropertyList>();
	return 0;
}

std::string TCollectibleCard::GetTextLabel() const {
	return textLabelOverride.empty() ? smallImageName : textLabelOverride;
}

std::string TCollectibleCard::GetLoreLabel() const {
	return loreLabelOverride.empty() ? smallImageName : loreLabelOverride;
}

std::string TCollectibleCard::GetLargeImageName() const {
	return largeImageNameOverride.empty() ? smallImageName : largeImageNameOverride;
}

int TCollectibleCard::SetText() {
	itemText = GameText ? GameText->Find(GetTextLabel() + "_Text") : std::vector<std::string>{};
	lorePart1 = GameText ? GameText->Find(GetLoreLabel() + "_Lore") : std::vector<std::string>{};
	return 0;
}

int TCollectibleCard::InsertTextValues() {
	const auto* weapon = dynamic_cast<const TWeapon*>(this);
	const bool byCombo = weapon && !weapon->consumable;
	for (const TPropertyPtr& property : *properties) {
		// A weapon that is not consumable shows the combo it needs, everything else shows the
		// value. Only the first property with a positive number counts: item 40 lists leach health
		// with 0 and then bleed with a combo of 10, so *X* becomes 10.
		const int number = byCombo ? property->comboRequired : property->value;
		if (number <= 0) continue;
		ReplaceInArray(itemText, "*X*", std::to_string(number));
		ReplaceInArray(lorePart1, "*X*", std::to_string(number));
		break;
	}
	ReplaceInArray(itemText, "*T*", std::to_string(GetTurns()));
	ReplaceInArray(lorePart1, "*T*", std::to_string(GetTurns()));
	return 0;
}

int TCollectibleCard::WordWrapText() {
	itemText = WordWrapLines(itemText, 306, FontCard, 1.0f);
	lorePart1 = WordWrapLines(lorePart1, 306, FontCardItalic, 1.0f);
	return 0;
}

int TCollectibleCard::GetTurns() const {
	return 0;
}

std::string TCollectibleCard::GetTrimmedName(const std::string& name) {
	const size_t underscore = name.find('_');
	// Cuts at the first underscore only: weaponArt_magicAttack_flame becomes magicAttack_flame,
	// and a name without an underscore becomes empty.
	return underscore == std::string::npos ? "" : name.substr(underscore + 1);
}

std::shared_ptr<const TProperty> TCollectibleCard::AddProperty(int id, int value, int damage, int comboRequired) {
	if (!isTemplate) {
		// A copy shares its template's list with every other copy: adding to it would change them all.
		std::cout << "PROPERTY " << id << " NOT ADDED TO A COPY OF ITEM " << ID << std::endl;
		return nullptr;
	}
	if (!ownProperties_) {
		// The first addition clones the current list. From then on ownProperties_ and properties
		// point to the same vector, one writable and one read-only, so later additions show
		// through both.
		ownProperties_ = std::make_shared<TPropertyList>(*properties);
		properties = ownProperties_;
	}
	std::shared_ptr<const TProperty> property = TProperty::Create(id, value, damage, comboRequired);
	ownProperties_->push_back(property);
	return property;
}

std::shared_ptr<const TProperty> TCollectibleCard::GetProperty(int id) const {
	for (const TPropertyPtr& property : *properties)
		if (property->id == id) return property;
	return nullptr;
}

int TCollectibleCard::GetPropertyValue(int id) const {
	const std::shared_ptr<const TProperty> property = GetProperty(id);
	return property ? property->value : 0;
}

int TCollectibleCard::CheckStartFullyChargedProperty() {
	if (GetProperty(TProperty::ID_START_FULLY_CHARGED)) FullyCharge();
	return 0;
}

std::shared_ptr<TCombatStats> TCollectibleCard::GetParentCombatStats() const {
	// A player's card has combat stats only while it is worn; a card that is not the player's gets
	// the current enemy's, worn or not.
	if (parentIsPlayer) return wearing && Player ? Player->combatStats : nullptr;
	return GameScreen && GameScreen->enemy ? GameScreen->enemy->combatStats : nullptr;
}

int TCollectibleCard::GetLocationConst() {
	if (!dynamic_cast<TWeapon*>(this) || !Player || !Player->combatStats) return 0;
	// Compares by identity, because two copies of one weapon share an ID. Array index 0 is
	// reported as 1, which leaves 0 free to mean not equipped.
	for (int slot = 0; slot < TCombatStats::MAX_WEAPONS; ++slot)
		if (Player->combatStats->weapons[slot].get() == this) return slot + 1;
	return 0;
}

int TCollectibleCard::SetLocation(int slot) {
	if (slot <= 0) return 0;
	auto* weapon = dynamic_cast<TWeapon*>(this);
	if (!weapon || !Player || !Player->combatStats) return 0;
	// The slot comes from a saved profile: a number beyond the four weapon slots is not trusted.
	if (slot > TCombatStats::MAX_WEAPONS) {
		std::cout << "ITEM " << ID << " HAS NO WEAPON SLOT " << slot << std::endl;
		return 0;
	}
	// Saved slots count from 1 and the weapons array from 0, so slot 4 goes to index 3.
	// shared_from_this needs the card to be owned by a shared_ptr already.
	Player->combatStats->SetWeapon(std::static_pointer_cast<TWeapon>(shared_from_this()), slot - 1);
	Wear(1);
	return 0;
}

int TCollectibleCard::Wear(int slot) {
	wearing = slot;
	return 0;
}

int TCollectibleCard::Unwear() {
	wearing = 0;
	return 0;
}

int TCollectibleCard::GetPrice() const {
	return price;
}

int TCollectibleCard::GetSellPrice() const {
	return RoundToInt(price * 0.1);
}

int TCollectibleCard::GetConsumableStat() const {
	const auto* weapon = dynamic_cast<const TWeapon*>(this);
	if (!weapon || !weapon->consumable || !parentIsPlayer || wearing || Dragging) return 1;
	if (!Game || !ShopScreen || Game->CurrentTScreen != ShopScreen || !SaveData || !SaveData->inventory) return 1;
	// The shop shows an unworn consumable as the stack of its kind that is neither worn nor being dragged.
	int stack = 0;
	for (const TCollectibleCardPtr& item : *SaveData->inventory) {
		const auto* other = dynamic_cast<const TWeapon*>(item.get());
		// The card counts itself when it lies in the inventory, so three loose potions of one ID
		// each report 3; dragging one away makes the other two report 2.
		if (other && other->consumable && other->ID == ID && !other->wearing && !other->Dragging) stack++;
	}
	return stack;
}

int TCollectibleCard::IsChaotic() const {
	return ID == ID_MAGIC2 || ID == ID_MAGIC_DEFENSE3 ? 1 : 0;
}

int TCollectibleCard::compareIDs(const TCollectibleCard& a, const TCollectibleCard& b) {
	// Equal sort IDs give 0 in both directions, so neither card is put before the other.
	return a.sortID > b.sortID ? 1 : 0;
}

int TCollectibleCard::getGoldCardID() {
	return ID_GOLD_SMALL;
}

int TCollectibleCard::isGoldCardID(int id) {
	return id == ID_GOLD_SMALL ? 1 : 0;
}
