#include "table/SaveData.h"

#include "campaign/ShopScreen.h"
#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "duel/ItemDropList.h"
#include "duel/Weapon.h"
#include "shell/SteamAchievementList.h"
#include "shell/ErrorReport.h"
#include "table/Goal.h"
#include "table/Player.h"

#include <iostream>

namespace {

constexpr int SaverGold = 4000;
constexpr int FirstConsumableID = 100;
constexpr int LastConsumableID = 249;
// Items 1 and 60 are the hero's first weapon and potion: given once, they are kept for good at once.
constexpr int StartingWeaponID = 1, StartingPotionID = 60;

TCollectibleCardPtr Template(int id) {
	return CollectibleCardList ? CollectibleCardList->GetTemplate(id, 1) : nullptr;
}

// An item that comes in is marked new by the shop, which also lights its tab and leaves a consumable of a kind met
// before unmarked; without a shop screen the card carries its own mark alone.
void MarkNew(const TCollectibleCardPtr& item) {
	if (ShopScreen)
		ShopScreen->SetNewFlag(item);
	else
		item->newItem = 1;
}

// Every drop state above `keep` becomes `to`.
void SettleDrops(std::array<int, TSaveData::MAX_ITEM_DROPS + 1>& drops, int keep, int to, const char* line) {
	std::cout << line << std::endl;
	for (int& state : drops)
		if (state > keep) state = to;
}

// A dropped item that says where it is worn is put on at once, making room in the first slot of its kind.
void WearDroppedItem(TInventory& inventory, const TCollectibleCardPtr& item, int wearing) {
	if (auto ability = std::dynamic_pointer_cast<TAbility>(item)) {
		if (wearing <= TInventory::ACTIVE_ABILITIES_END) {
			int slot = inventory.GetFreeActiveAbilitySlot();
			if (slot == 0) inventory.UnwearAbility(slot = TInventory::ACTIVE_ABILITIES_START);
			ability->Wear(slot);
		} else if (wearing <= inventory.GetPassiveAbilitiesEnd()) {
			int slot = inventory.GetFreePassiveAbilitySlot();
			if (slot == 0) inventory.UnwearAbility(slot = TInventory::PASSIVE_ABILITIES_START);
			ability->Wear(slot);
		}
		return;
	}
	auto weapon = std::dynamic_pointer_cast<TWeapon>(item);
	if (!weapon) return;
	if (weapon->consumable) {
		int slot = inventory.GetFreeGearSlot(0);
		if (slot == 0) inventory.UnwearGear(slot = TInventory::GEAR_START);
		weapon->Wear(slot);
	} else if (wearing <= TCombatStats::MAX_WEAPONS && Player && Player->combatStats) {
		if (auto worn = Player->combatStats->weapons[static_cast<size_t>(wearing - 1)]) worn->Unwear();
		Player->combatStats->SetWeapon(weapon, wearing - 1);
		weapon->Wear(1);
	}
}

} // namespace

int TSaveData::CollectGold(int amount) {
	const int before = goldCollected;
	goldCollected += amount;
	// The achievement asks for 4,000 or more; a total reaching exactly 4,000 earns it too.
	if (before < SaverGold && goldCollected >= SaverGold && SteamAchievements)
		SteamAchievements->SetAchievement("Saver", 1, 1, 1);
	return 0;
}

int TSaveData::SpendGold(int amount) {
	goldCollected -= amount;
	if (goldCollected <= 0) goldCollected = 0;
	return 0;
}

int TSaveData::CanPurchaseItem(const TCollectibleCard& item) const {
	return GoldAvailable() >= item.GetPrice() ? 1 : 0;
}

int TSaveData::PurchaseItem(const TCollectibleCardPtr& item) {
	if (!item || !CanPurchaseItem(*item)) return 0;
	goldCollected -= item->GetPrice();
	inventory->AddCard(item);
	shopItemList->remove(item);
	return 1;
}

int TSaveData::SellItem(const TCollectibleCardPtr& item) {
	if (!item) return 0;
	goldCollected += item->GetSellPrice();
	inventory->remove(item);
	shopItemList->push_back(item);
	return 1;
}

int TSaveData::StartItemDrop() {
	inventory->lastItemsAdded.clear();
	inventory->CalcConsumableTotals();
	return 0;
}

int TSaveData::AddItems(const std::shared_ptr<TItemDropData>& drop, int cheat, int enemyGold) {
	// The developer shortcuts are reached only from keys that every build switches off.
	if (cheat != 0 || !drop) return 0;
	const bool keepsState = drop->dropID > 0 && drop->dropID <= MAX_ITEM_DROPS;
	if (keepsState && itemDrops[static_cast<size_t>(drop->dropID)] > 0) return 0;
	int state = 0;
	switch (drop->dropType) {
	case TItemDropData::TYPE_GAME: state = 3; break;
	case TItemDropData::TYPE_STORY:
		state = drop->cardID == StartingWeaponID || drop->cardID == StartingPotionID ? 1 : 2;
		break;
	case TItemDropData::TYPE_ENEMY: state = 2; break;
	default: state = 1; break;
	}
	if (drop->dropType == TItemDropData::TYPE_SHOP) {
		TCollectibleCardPtr item = shopItemList->AddFromTemplate(Template(drop->cardID));
		if (!item) return 0;
		if (keepsState) itemDrops[static_cast<size_t>(drop->dropID)] = state;
		MarkNew(item);
		return 1;
	}
	int cardID = drop->cardID;
	if (TCollectibleCard::isGoldCardID(cardID) && enemyGold > 0) cardID = TCollectibleCard::getGoldCardID();
	TCollectibleCardPtr item = inventory->AddFromTemplate(Template(cardID), 0, 1, enemyGold, 0);
	if (!item) return 0;
	// The drop counts as given only once its item really was added: a full fan or a full stack keeps it open.
	if (keepsState) itemDrops[static_cast<size_t>(drop->dropID)] = state;
	if (std::dynamic_pointer_cast<TAbility>(item) && drop->dropType == TItemDropData::TYPE_STORY)
		AllAbilityCardsOwnedAchievement();
	if (drop->wearing > 0) WearDroppedItem(*inventory, item, drop->wearing);
	MarkNew(item);
	return 1;
}

int TSaveData::GetItemDropState(int dropID) const {
	return dropID >= 0 && dropID <= MAX_ITEM_DROPS ? itemDrops[static_cast<size_t>(dropID)] : 0;
}

int TSaveData::FinaliseHandItemDrops() {
	SettleDrops(itemDrops, 2, 2, "Finalise Hand item drops");
	return 0;
}

int TSaveData::FinaliseChapterItemDrops() {
	SettleDrops(itemDrops, 1, 1, "Finalise Chapter item drops");
	return 0;
}

int TSaveData::RollbackHandItemDrops() {
	SettleDrops(itemDrops, 2, 0, "Rollback Hand item drops");
	return 0;
}

int TSaveData::RollbackChapterItemDrops() {
	SettleDrops(itemDrops, 1, 0, "Rollback Chapter item drops");
	return 0;
}

std::shared_ptr<TWeapon> TSaveData::AddStoryItemConsumable(int itemID) {
	auto weapon = std::dynamic_pointer_cast<TWeapon>(inventory->AddFromTemplate(Template(itemID), 0, 1, 0, 1));
	if (!weapon) return nullptr;
	MarkNew(weapon);
	if (const int slot = inventory->GetFreeGearSlot(1); slot > 0) {
		if (Player && Player->combatStats) Player->combatStats->SetConsumable(weapon, slot);
		weapon->Wear(slot);
		// Found in the middle of a duel, it takes its place among the hero's consumables at once and shows itself
		// enlarged before it shrinks into its slot.
		weapon->LoadDynamicParticleImages();
		if (Player && Player->combatStats) Player->combatStats->PositionCurrentConsumables();
		weapon->ScaleOnMO = 4.0f;
	}
	return weapon;
}

int TSaveData::AwardMissedStoryItem(int chapter, int hand) {
	int itemID = 0;
	if (const int goal = GetStoryItemGoalIndex(); goal >= 0) {
		itemID = ChapterGoals[static_cast<size_t>(goal)]->storyItem;
		chapterStoryItemFound = ChapterGoals[static_cast<size_t>(goal)]->GetTarget();
	}
	std::cout << "AWARD MISSED STORY ITEM ID " << itemID << std::endl;
	if (itemID == 100) {
		AddStoryItemConsumable(100);
		return 0;
	}
	if (ItemDropList)
		if (auto drop = ItemDropList->GetDrop(TItemDropData::TYPE_GAME, chapter, hand)) {
			StartItemDrop();
			AddItems(drop, 0, 0);
		}
	return 0;
}

int TSaveData::GetConsumableSeenForID(int itemID) const {
	if (itemID < FirstConsumableID || itemID > LastConsumableID) return 0;
	return consumablesSeen[static_cast<size_t>(itemID - FirstConsumableID)];
}

int TSaveData::SetConsumableSeenForID(int itemID) {
	if (itemID < FirstConsumableID || itemID > LastConsumableID) return 0;
	consumablesSeen[static_cast<size_t>(itemID - FirstConsumableID)] = 1;
	return 1;
}

// The developer jump to a chapter: every drop of the chapters before it, then the chapter's shop bought out.
int TSaveData::DropItemsToChapter(int chapter) {
	if (!ItemDropList) return 0;
	for (int c = 1; c < chapter; ++c) {
		for (int hand = 1; hand <= 10; ++hand)
			for (int type : {TItemDropData::TYPE_STORY, TItemDropData::TYPE_ENEMY, TItemDropData::TYPE_GAME})
				AddItemsFromDropList(ItemDropList->GetDropList(type, c, hand));
		AddItemsFromDropList(ItemDropList->GetDropList(TItemDropData::TYPE_SHOP, c, 1));
	}
	AddItemsFromDropList(ItemDropList->GetDropList(TItemDropData::TYPE_SHOP, chapter, 1));
	CollectGold(100000);
	const std::list<TCollectibleCardPtr> stock(shopItemList->begin(), shopItemList->end());
	for (const TCollectibleCardPtr& item : stock)
		if (PurchaseItem(item)) {
			item->ConvertToInventoryItem(1);
			item->parentIsPlayer = 1;
		}
	return 0;
}

TSaveData TSaveData::ProgressBeforeHand() const {
	TSaveData before = *this;
	before.RevertChapterStatsForCurrentHand(hand);
	if (hand == 1) {
		before.RollbackChapterItemDrops();
		before.handSnapshot = chapterSnapshot;
		before.hand = 0;
		before.chapterHealth = maxHealth;
	} else if (hand > 1) {
		before.RollbackHandItemDrops();
	}
	return before;
}
