#include "table/SaveData.h"

#include "duel/CollectibleCardList.h"
#include "duel/Inventory.h"
#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/MainBody.h"
#include "table/BlockReader.h"

#include <iostream>

// The block's layout: the version line, nine header ints, the chapter-sized runs (written for 11 chapters, read
// for the stored count), the current chapter's hands as (perfect, stars) pairs, the chapter statistics, the two
// snapshot records, the drop states, the shop's item IDs, the hero's level and attributes and the consumables
// seen.
int TSaveData::Save(plat::WriteStream& stream) const {
	PrintDebugLine("SaveData.Save");
	stream.WriteLine("V" + GameVersion);
	for (int value :
	     {gaugeLevel, showTips, showBlood, timer, MAX_CHAPTERS, hand, goldCollected, recordCombo, recordOverkill})
		stream.WriteInt(value);
	for (int state : chaptersUnlocked)
		stream.WriteInt(state);
	for (int state : subLevelsUnlocked)
		stream.WriteInt(state);
	for (int state : skillsUnlocked)
		stream.WriteInt(state);
	for (const auto* stars : {&recordStars, &recordStarsHard, &recordStarsRelaxed})
		for (int value : *stars)
			stream.WriteInt(value);
	for (int i = 0; i < HANDS_PER_CHAPTER_ENTRIES; ++i) {
		stream.WriteInt(chapterPerfects[i]);
		stream.WriteInt(chapterStars[i]);
	}
	for (int value : {chapterGold, chapterHealth, chapterStoryItemFound, chapterBossDefeated, chapterTrainingComplete,
	                  chapterMaxCombo, chapterMaxMultiplierSlot, chapterMaxOverkill})
		stream.WriteInt(value);
	chapterSnapshot->Save(stream);
	handSnapshot->Save(stream);
	for (int state : itemDrops)
		stream.WriteInt(state);
	stream.WriteInt(shopItemList ? static_cast<int32_t>(shopItemList->size()) : 0);
	if (shopItemList)
		for (const TCollectibleCardPtr& item : *shopItemList)
			stream.WriteInt(item->ID);
	for (int value :
	     {characterLevel, attributePointsToSpend, willpower, insight, guile, prosperity, finesse, luck, maxHealth})
		stream.WriteInt(value);
	for (int seen : consumablesSeen)
		stream.WriteInt(seen);
	return 0;
}

int TSaveData::Load(plat::ReadStream& stream) {
	PrintDebugLine("SaveData.Load");
	// The block is read into a copy and taken over only when it was read whole: a file cut short or damaged
	// leaves nothing of itself in the hero, so a profile that fails to load never carries on half read.
	TSaveData read = *this;
	read.chapterSnapshot = std::make_shared<TSnapshot>();
	read.chapterSnapshot->name = chapterSnapshot->name;
	read.handSnapshot = std::make_shared<TSnapshot>();
	read.handSnapshot->name = handSnapshot->name;
	read.shopItemList = std::make_shared<TShopItemList>();
	if (read.ReadBlock(stream) != 0) {
		read.shopItemList->Clear();
		return -1;
	}
	// The lists and snapshots keep their identity, so whatever holds them sees the loaded ones.
	shopItemList->Clear();
	shopItemList->splice(shopItemList->end(), *read.shopItemList);
	read.shopItemList = shopItemList;
	*chapterSnapshot = *read.chapterSnapshot;
	read.chapterSnapshot = chapterSnapshot;
	*handSnapshot = *read.handSnapshot;
	read.handSnapshot = handSnapshot;
	*this = read;
	return 0;
}

int TSaveData::ReadBlock(plat::ReadStream& stream) {
	std::cout << "SavaData Version=" << stream.ReadLine() << std::endl;
	TBlockReader block(stream);
	int chapters = 0;
	if (!block.Int(gaugeLevel) || !block.Int(showTips) || !block.Int(showBlood) || !block.Int(timer) ||
	    !block.Int(chapters))
		return -1;
	// A stored chapter count outside the arrays can only come from a damaged file.
	if (chapters < 0 || chapters > MAX_CHAPTERS) return -1;
	chaptersInSaveFile = chapters;
	const size_t hands = static_cast<size_t>(chapters) * HANDS_PER_CHAPTER_ENTRIES;
	if (!block.Int(hand) || !block.Int(goldCollected) || !block.Int(recordCombo) || !block.Int(recordOverkill) ||
	    !block.Ints(chaptersUnlocked, chapters) || !block.Ints(subLevelsUnlocked, hands) ||
	    !block.Ints(skillsUnlocked, MAX_SKILLS) || !block.Ints(recordStars, hands) ||
	    !block.Ints(recordStarsHard, hands) || !block.Ints(recordStarsRelaxed, hands))
		return -1;
	for (int i = 0; i < HANDS_PER_CHAPTER_ENTRIES; ++i)
		if (!block.Int(chapterPerfects[i]) || !block.Int(chapterStars[i])) return -1;
	if (!block.Int(chapterGold) || !block.Int(chapterHealth) || !block.Int(chapterStoryItemFound) ||
	    !block.Int(chapterBossDefeated) || !block.Int(chapterTrainingComplete) || !block.Int(chapterMaxCombo) ||
	    !block.Int(chapterMaxMultiplierSlot) || !block.Int(chapterMaxOverkill))
		return -1;
	if (chapterSnapshot->Load(stream, chapters) != 0 || handSnapshot->Load(stream, chapters) != 0) return -1;
	if (!block.Ints(itemDrops, itemDrops.size())) return -1;
	int shopItems = 0;
	if (!block.Count(shopItems, 4)) return -1;
	shopItemList->Clear();
	for (int i = 0; i < shopItems; ++i) {
		int id = 0;
		if (!block.Int(id)) return -1;
		// An item the catalogue no longer knows is left out of the shop rather than refusing every start.
		TCollectibleCardPtr item = CollectibleCardList->GetTemplate(id, 0);
		if (!item) {
			AppendErrorLog("Shop item " + std::to_string(id) + " is not in the collectible card library; skipped");
			continue;
		}
		// Each stored item takes its place at the end, so the shop's order comes back as it was saved.
		if (TCollectibleCardPtr copy = shopItemList->AddFromTemplate(item)) {
			shopItemList->remove(copy);
			shopItemList->push_back(copy);
		}
	}
	if (!block.Int(characterLevel) || !block.Int(attributePointsToSpend) || !block.Int(willpower) ||
	    !block.Int(insight) || !block.Int(guile) || !block.Int(prosperity) || !block.Int(finesse) || !block.Int(luck) ||
	    !block.Int(maxHealth) || !block.Ints(consumablesSeen, consumablesSeen.size()))
		return -1;
	if (block.AtEnd()) PrintDebugLine("EOF reached: Profile was <VXXX");
	return 0;
}
