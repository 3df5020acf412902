/*
 * Looks up item templates by ID and picks the gear open to the hero's chapter. Both lookups walk
 * their lists from the front, so the order in which entries were appended matters.
 */
#include "duel/CollectibleCardList.h"

#include "shell/ErrorReport.h"
#include "table/Player.h"

#include <string>

std::shared_ptr<TGearChapterData> TGearChapterData::Create(int id, int chapterIntroduced, int bomb) {
	auto gear = std::make_shared<TGearChapterData>();
	gear->ID = id;
	gear->chapterIntroduced = chapterIntroduced;
	gear->bomb = bomb;
	return gear;
}

TCollectibleCardPtr TCollectibleCardList::GetTemplate(int id, int report) const {
	for (const TCollectibleCardPtr& item : library)
		if (item->ID == id) return item;
	if (report)
		ShowError("Could not find card template " + std::to_string(id) + " in the collectible card library!", 1, 1);
	return nullptr;
}

std::list<TGearChapterDataPtr> TCollectibleCardList::GetUnlockedGearList(int bombs, int nonBombs) const {
	// Without a player the chapter counts as 1, which is before both entries that
	// FillGearPerChapterList adds.
	const int chapter = Player ? Player->Level : 1;
	std::list<TGearChapterDataPtr> unlocked;
	for (const TGearChapterDataPtr& gear : gearPerChapterList) {
		// Stopping here relies on ascending chapters: in chapter 3 the elixir is considered and
		// the fire bomb, from chapter 4, ends the walk.
		if (gear->chapterIntroduced > chapter) break;
		if ((gear->bomb == 1 && bombs) || (gear->bomb == 0 && nonBombs)) unlocked.push_back(gear);
	}
	return unlocked;
}

int TCollectibleCardList::FillGearPerChapterList() {
	gearPerChapterList.push_back(TGearChapterData::Create(TCollectibleCard::ID_HEALING_ELIXIR, 3, 0));
	gearPerChapterList.push_back(TGearChapterData::Create(TCollectibleCard::ID_BOMB_FIRE, 4, 1));
	return 0;
}
