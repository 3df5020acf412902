#pragma once
// TCollectibleCardList: the item catalogue (global CollectibleCardList): one template card of every kind of item,
// built in code at start-up and never changed, with the per-chapter list of gear that a random story item may turn
// into. Every other item card is a copy of a template. The templates themselves are in CollectibleCardCatalogue.cpp.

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
	// The templates in the order Fill appends them.
	std::list<TCollectibleCardPtr> library;
	std::list<TGearChapterDataPtr> gearPerChapterList;

	// Appends the 87 templates: gold, the joker, the weapons, bombs, potions, then active and passive abilities.
	int Fill();
	// The healing elixir from chapter 3 on, the fire bomb from chapter 4 on.
	int FillGearPerChapterList();
	// The template with that ID, or null; with report set a missing template is a fatal, logged error.
	TCollectibleCardPtr GetTemplate(int id, int report) const;
	// The gear list in order up to the first entry introduced after the hero's chapter, keeping the bombs and/or
	// the other gear as the flags ask.
	std::list<TGearChapterDataPtr> GetUnlockedGearList(int bombs, int nonBombs) const;
};

inline std::shared_ptr<TCollectibleCardList> CollectibleCardList;
