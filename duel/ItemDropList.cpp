/*
 * Turns a compile-time table of loot into a list of shared records and answers lookups by type,
 * chapter and hand. Fill walks the table from top to bottom and passes each new record to AddDrop,
 * which stamps the ID and checks it against the save data's limit. The other list methods only
 * read, scanning from the front, so table order decides which row a lookup meets first. Before
 * Fill has run, lookups find nothing and the integrity check and dialog pass have nothing to do.
 */
#include "duel/ItemDropList.h"

#include "campaign/LevelDialogs.h"
#include "shell/ErrorReport.h"
#include "table/SaveData.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// The initialisers are positional: {52, E, 402, 1, 2, 1} is drop 52, enemy loot, card 402, chapter
// 1, hand 2, worn in slot 1. All six fields are ints, so reordering them would still compile but
// change the meaning of the table.
struct DropRow {
	int dropID, dropType, cardID, chapter, hand, wearing;
};

// One-letter aliases keep the table columns narrow; B is the shop type and G the TYPE_GAME items.
constexpr int S = TItemDropData::TYPE_STORY, E = TItemDropData::TYPE_ENEMY, B = TItemDropData::TYPE_SHOP,
              G = TItemDropData::TYPE_GAME;

// The campaign's drops in table order: the two starting items and the six items found during hands, the loot of
// the won hands (drop 52, the first ability, is worn at once in active slot 1), then the shop stock from chapter 2
// on, in blocks of ten IDs per chapter (drop 403 was added to chapter 3 after 413, and keeps its place).
constexpr std::array<DropRow, 194> Drops{{
	    {1, S, 1, 0, 0, 1},
	    {2, S, 60, 0, 0, 3},
	    {30, G, 500, 3, 2, 0},
	    {31, G, 507, 4, 4, 0},
	    {32, G, 501, 6, 4, 0},
	    {33, G, 508, 8, 7, 0},
	    {34, G, 505, 9, 9, 0},
	    {35, G, 506, 10, 6, 0},
	    {51, E, 10, 1, 2, 0},
	    {52, E, 402, 1, 2, 1},
	    {53, E, 1000, 1, 2, 0},
	    {55, E, 1000, 2, 2, 0},
	    {56, E, 1003, 2, 2, 0},
	    {60, E, 15, 2, 5, 0},
	    {61, E, 1000, 2, 5, 0},
	    {62, E, 1003, 2, 5, 0},
	    {65, E, 50, 2, 6, 0},
	    {66, E, 206, 2, 6, 0},
	    {67, E, 1000, 2, 6, 0},
	    {70, E, 208, 3, 1, 0},
	    {71, E, 1000, 3, 1, 0},
	    {75, E, 1000, 3, 3, 0},
	    {76, E, 1003, 3, 3, 0},
	    {80, E, 100, 3, 4, 0},
	    {81, E, 1000, 3, 4, 0},
	    {85, E, 1000, 3, 6, 0},
	    {90, E, 504, 3, 8, 0},
	    {91, E, 200, 3, 8, 0},
	    {92, E, 1000, 3, 8, 0},
	    {95, E, 1000, 3, 10, 0},
	    {96, E, 1003, 3, 10, 0},
	    {97, E, 1003, 3, 10, 0},
	    {100, E, 51, 4, 2, 0},
	    {101, E, 205, 4, 2, 0},
	    {102, E, 1000, 4, 2, 0},
	    {105, E, 208, 4, 3, 0},
	    {106, E, 1000, 4, 3, 0},
	    {107, E, 1003, 4, 3, 0},
	    {110, E, 1000, 4, 5, 0},
	    {111, E, 1003, 4, 5, 0},
	    {115, E, 200, 4, 7, 0},
	    {117, E, 1000, 4, 7, 0},
	    {120, E, 104, 4, 8, 0},
	    {121, E, 1000, 4, 8, 0},
	    {122, E, 1003, 4, 8, 0},
	    {125, E, 105, 4, 10, 0},
	    {126, E, 1000, 4, 10, 0},
	    {130, E, 41, 4, 12, 0},
	    {131, E, 404, 4, 12, 0},
	    {132, E, 1000, 4, 12, 0},
	    {135, E, 102, 5, 1, 0},
	    {136, E, 1000, 5, 1, 0},
	    {137, E, 1003, 5, 1, 0},
	    {140, E, 105, 5, 3, 0},
	    {141, E, 1000, 5, 3, 0},
	    {145, E, 502, 5, 6, 0},
	    {146, E, 1000, 5, 6, 0},
	    {147, E, 1003, 5, 6, 0},
	    {150, E, 103, 5, 8, 0},
	    {151, E, 1000, 5, 8, 0},
	    {155, E, 205, 5, 9, 0},
	    {156, E, 1000, 5, 9, 0},
	    {157, E, 1003, 5, 9, 0},
	    {160, E, 100, 5, 10, 0},
	    {161, E, 206, 5, 10, 0},
	    {162, E, 1000, 5, 10, 0},
	    {165, E, 30, 5, 12, 0},
	    {166, E, 61, 5, 12, 0},
	    {167, E, 1000, 5, 12, 0},
	    {170, E, 1000, 6, 2, 0},
	    {171, E, 1003, 6, 2, 0},
	    {175, E, 200, 6, 5, 0},
	    {176, E, 1000, 6, 5, 0},
	    {177, E, 1003, 6, 5, 0},
	    {180, E, 103, 6, 6, 0},
	    {181, E, 1000, 6, 6, 0},
	    {185, E, 104, 6, 8, 0},
	    {186, E, 1000, 6, 8, 0},
	    {187, E, 1003, 6, 8, 0},
	    {190, E, 1000, 6, 9, 0},
	    {195, E, 100, 6, 10, 0},
	    {196, E, 100, 6, 10, 0},
	    {197, E, 1000, 6, 10, 0},
	    {200, E, 503, 7, 1, 0},
	    {201, E, 1000, 7, 1, 0},
	    {202, E, 1003, 7, 1, 0},
	    {205, E, 105, 7, 3, 0},
	    {206, E, 1000, 7, 3, 0},
	    {210, E, 405, 7, 5, 0},
	    {211, E, 200, 7, 5, 0},
	    {212, E, 1000, 7, 5, 0},
	    {215, E, 204, 7, 6, 0},
	    {216, E, 204, 7, 6, 0},
	    {217, E, 1000, 7, 6, 0},
	    {220, E, 100, 7, 7, 0},
	    {221, E, 206, 7, 7, 0},
	    {222, E, 1000, 7, 7, 0},
	    {225, E, 208, 7, 11, 0},
	    {227, E, 1000, 7, 11, 0},
	    {230, E, 1000, 7, 12, 0},
	    {231, E, 1003, 7, 12, 0},
	    {232, E, 1003, 7, 12, 0},
	    {235, E, 100, 8, 2, 0},
	    {236, E, 1000, 8, 2, 0},
	    {240, E, 207, 8, 3, 0},
	    {241, E, 1000, 8, 3, 0},
	    {242, E, 1003, 8, 3, 0},
	    {245, E, 1000, 8, 5, 0},
	    {246, E, 1003, 8, 5, 0},
	    {250, E, 103, 8, 6, 0},
	    {251, E, 1000, 8, 6, 0},
	    {255, E, 205, 8, 8, 0},
	    {256, E, 1000, 8, 8, 0},
	    {257, E, 1003, 8, 8, 0},
	    {260, E, 200, 8, 9, 0},
	    {262, E, 1000, 8, 9, 0},
	    {265, E, 202, 8, 11, 0},
	    {266, E, 1000, 8, 11, 0},
	    {267, E, 1003, 8, 11, 0},
	    {270, E, 105, 9, 2, 0},
	    {271, E, 1000, 9, 2, 0},
	    {275, E, 104, 9, 4, 0},
	    {276, E, 203, 9, 4, 0},
	    {277, E, 1000, 9, 4, 0},
	    {280, E, 107, 9, 5, 0},
	    {281, E, 1000, 9, 5, 0},
	    {282, E, 1003, 9, 5, 0},
	    {285, E, 208, 9, 7, 0},
	    {286, E, 1000, 9, 7, 0},
	    {287, E, 1003, 9, 7, 0},
	    {290, E, 101, 9, 8, 0},
	    {291, E, 206, 9, 8, 0},
	    {292, E, 1000, 9, 8, 0},
	    {295, E, 204, 9, 10, 0},
	    {296, E, 1000, 9, 10, 0},
	    {300, E, 1000, 9, 11, 0},
	    {301, E, 1003, 9, 11, 0},
	    {302, E, 1003, 9, 11, 0},
	    {305, E, 204, 10, 2, 0},
	    {306, E, 1000, 10, 2, 0},
	    {310, E, 205, 10, 3, 0},
	    {311, E, 1000, 10, 3, 0},
	    {315, E, 1000, 10, 5, 0},
	    {316, E, 1003, 10, 5, 0},
	    {317, E, 1003, 10, 5, 0},
	    {320, E, 200, 10, 7, 0},
	    {321, E, 1000, 10, 7, 0},
	    {325, E, 100, 10, 9, 0},
	    {326, E, 1000, 10, 9, 0},
	    {330, E, 1000, 10, 10, 0},
	    {331, E, 1003, 10, 10, 0},
	    {332, E, 1003, 10, 10, 0},
	    {335, E, 207, 10, 12, 0},
	    {336, E, 1000, 10, 12, 0},
	    {337, E, 1003, 10, 12, 0},
	    {340, E, 104, 11, 1, 0},
	    {341, E, 1000, 11, 1, 0},
	    {342, E, 1003, 11, 1, 0},
	    {345, E, 100, 11, 3, 0},
	    {346, E, 1000, 11, 3, 0},
	    {350, E, 106, 11, 4, 0},
	    {351, E, 1000, 11, 4, 0},
	    {352, E, 1003, 11, 4, 0},
	    {355, E, 102, 11, 5, 0},
	    {356, E, 1000, 11, 5, 0},
	    {357, E, 1003, 11, 5, 0},
	    {360, E, 103, 11, 6, 0},
	    {361, E, 1000, 11, 6, 0},
	    {365, E, 1000, 11, 8, 0},
	    {366, E, 1003, 11, 8, 0},
	    {367, E, 1003, 11, 8, 0},
	    {370, E, 207, 11, 9, 0},
	    {371, E, 1000, 11, 9, 0},
	    {375, E, 1000, 11, 10, 0},
	    {400, B, 31, 2, 0, 0},
	    {401, B, 35, 2, 0, 0},
	    {402, B, 400, 2, 0, 0},
	    {410, B, 53, 3, 0, 0},
	    {411, B, 62, 3, 0, 0},
	    {412, B, 25, 3, 0, 0},
	    {413, B, 401, 3, 0, 0},
	    {403, B, 403, 3, 0, 0},
	    {420, B, 36, 4, 0, 0},
	    {421, B, 410, 4, 0, 0},
	    {430, B, 52, 5, 0, 0},
	    {431, B, 40, 5, 0, 0},
	    {440, B, 20, 6, 0, 0},
	    {441, B, 406, 6, 0, 0},
	    {450, B, 63, 7, 0, 0},
	    {451, B, 26, 7, 0, 0},
	    {452, B, 409, 7, 0, 0},
	    {460, B, 407, 8, 0, 0},
	    {470, B, 11, 9, 0, 0},
	    {480, B, 408, 10, 0, 0},
}};

} // namespace

// Leaves dropID at 0, a value CheckIDIntegrity skips, until AddDrop takes the row.
std::shared_ptr<TItemDropData> TItemDropData::Create(int dropType, int cardID, int chapter, int hand, int wearing) {
	auto row = std::make_shared<TItemDropData>();
	row->dropType = dropType;
	row->cardID = cardID;
	row->chapter = chapter;
	row->hand = hand;
	row->wearing = wearing;
	return row;
}

// The row must not be null, because the ID is written through the pointer. It lands in the shared
// record, so adding one record under two IDs would leave both entries with the second.
int TItemDropList::AddDrop(int dropID, const TItemDropDataPtr& row) {
	push_back(row);
	row->dropID = dropID;
	// The limit itself is accepted; only a larger ID throws. The row is already appended and
	// stamped by then, so a caller that catches the exception still has it in the list. Duplicates
	// pass here and are left to CheckIDIntegrity.
	if (dropID > TSaveData::MAX_ITEM_DROPS)
		throw std::runtime_error("Item drop ID " + std::to_string(dropID) + " exceeds TSaveData.MAX_ITEM_DROPS");
	return 1;
}

// Compares each row only with the rows after it, so a clashing pair is met once and no row is
// compared with itself. The work is quadratic: 194 rows with distinct IDs take 194 * 193 / 2 =
// 18721 comparisons.
int TItemDropList::CheckIDIntegrity() const {
	for (auto row = begin(); row != end(); ++row) {
		// Rows without a real ID, such as the 0 that Create leaves, may repeat unreported.
		if ((*row)->dropID < 1) continue;
		for (auto other = std::next(row); other != end(); ++other)
			if ((*other)->dropID == (*row)->dropID)
				ShowError("Item Drop ID " + std::to_string((*row)->dropID) + " is a duplicate!", 1, 1);
	}
	return 1;
}

// Appends without clearing first, so a second call on the same list would add the whole table
// again and make CheckIDIntegrity report duplicates.
int TItemDropList::Fill() {
	for (const DropRow& row : Drops)
		AddDrop(row.dropID, TItemDropData::Create(row.dropType, row.cardID, row.chapter, row.hand, row.wearing));
	return 1;
}

// Adds one dialog per row, not per hand: drops 51, 52 and 53 share chapter 1, hand 2, and so make
// three AddDialog calls with identical arguments. Shop stock and TYPE_GAME rows match neither
// branch and add nothing.
int TItemDropList::CreateDialogs() const {
	for (const TItemDropDataPtr& row : *this) {
		if (row->dropType == TItemDropData::TYPE_STORY)
			LevelDialogs::AddDialog("Item Drop Header", "", row->chapter, row->hand, 5, -1, "");
		else if (row->dropType == TItemDropData::TYPE_ENEMY)
			LevelDialogs::AddDialog("Item Drop Header", "", row->chapter, row->hand, 2, -1, "");
	}
	return 1;
}

int TItemDropList::DropExists(int dropType, int chapter, int hand) const {
	return GetDrop(dropType, chapter, hand) ? 1 : 0;
}

// GetDrop(TYPE_ENEMY, 1, 2) stops at drop 51 and does not reach 52 or 53; use GetDropList where a
// hand can give several items. The result is the list's own record, so a change made through it
// shows in later lookups.
TItemDropDataPtr TItemDropList::GetDrop(int dropType, int chapter, int hand) const {
	for (const TItemDropDataPtr& row : *this)
		if (row->dropType == dropType && row->chapter == chapter && row->hand == hand) return row;
	return nullptr;
}

// Applies GetDrop's test without stopping: enemy loot of chapter 1, hand 2 gives drops 51, 52 and
// 53, and shop stock of chapter 3, hand 0 gives 410, 411, 412, 413, 403. No match gives an empty
// list. Removing entries from the result leaves the table alone, but its pointers still share the
// records.
std::list<TItemDropDataPtr> TItemDropList::GetDropList(int dropType, int chapter, int hand) const {
	std::list<TItemDropDataPtr> rows;
	for (const TItemDropDataPtr& row : *this)
		if (row->dropType == dropType && row->chapter == chapter && row->hand == hand) rows.push_back(row);
	return rows;
}
