#pragma once
// TCollectibleCardList: the catalogue of item templates with the per-chapter gear list, held in
// CollectibleCardList. So far the catalogue is empty (its built-in items come with the duel's gear); what is here
// are the look-ups the campaign progress and the card table make of it.

#include "duel/CollectibleCard.h"

#include <list>
#include <memory>

// One piece of gear that a random story item can turn into, and the chapter from which it can.
class TGearChapterData final {
public:
	int ID = 0;
	int chapterIntroduced = 0;
	// 1 for a bomb.
	int bomb = 0;

	static std::shared_ptr<TGearChapterData> Create(int id, int chapterIntroduced, int bomb);
};
using TGearChapterDataPtr = std::shared_ptr<TGearChapterData>;

class TCollectibleCardList final {
public:
	std::list<TCollectibleCardPtr> library;
	std::list<TGearChapterDataPtr> gearPerChapterList;

	// Stand-ins: the item templates and the gear handed out per chapter come with the item catalogue.
	int Fill() { return 0; }
	int FillGearPerChapterList() { return 0; }
	// The template with that ID, or null; with report set a missing template is a fatal, logged error.
	TCollectibleCardPtr GetTemplate(int id, int report) const;
	// The gear list in order up to the first entry introduced after the hero's chapter, keeping the bombs and/or
	// the other gear as the flags ask.
	std::list<TGearChapterDataPtr> GetUnlockedGearList(int bombs, int nonBombs) const;
};

inline std::shared_ptr<TCollectibleCardList> CollectibleCardList;
