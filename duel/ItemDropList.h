#pragma once
// The fixed loot table: every item the campaign hands out, as TItemDropData rows in one TItemDropList held in the
// global ItemDropList, filled once at start-up. There is no chance in it: each row has a drop ID under which the
// campaign progress records that the drop was given, so every drop comes at most once per profile and can be taken
// back when a hand or chapter is played again. Drop IDs index the progress's per-drop array and are part of the
// profile format.

#include <list>
#include <memory>

class TItemDropData final {
public:
	// Given by the story and at the start, enemy loot of a won hand, shop stock, a story item found in a hand.
	static constexpr int TYPE_STORY = 1, TYPE_ENEMY = 2, TYPE_SHOP = 3, TYPE_GAME = 4;

	int dropID = 0;
	int dropType = 0;
	// The item; 1000 gives gold and 1003 a joker.
	int cardID = 0;
	// 0 for the starting items.
	int chapter = 0;
	// 0 for the starting items and the shop stock.
	int hand = 0;
	// The slot the item is worn in when given: weapons 1-4, abilities 1-3 active, 4-6 passive; 0 none.
	int wearing = 0;

	// A row without a drop ID; AddDrop gives it one.
	static std::shared_ptr<TItemDropData> Create(int dropType, int cardID, int chapter, int hand, int wearing);
};
using TItemDropDataPtr = std::shared_ptr<TItemDropData>;

class TItemDropList final : public std::list<TItemDropDataPtr> {
public:
	int IDCount = 1;

	// Appends the row under that ID; an ID beyond the progress's drop array is an error (the row stays).
	int AddDrop(int dropID, const TItemDropDataPtr& row);
	// A repeated drop ID is a fatal error.
	int CheckIDIntegrity() const;
	// The 194 rows of the campaign.
	int Fill();
	// The loot messages of the story and enemy rows.
	int CreateDialogs() const;
	int DropExists(int dropType, int chapter, int hand) const;
	// The first row of that type, chapter and hand, or null.
	TItemDropDataPtr GetDrop(int dropType, int chapter, int hand) const;
	// Every such row in table order.
	std::list<TItemDropDataPtr> GetDropList(int dropType, int chapter, int hand) const;
};

inline std::shared_ptr<TItemDropList> ItemDropList;
