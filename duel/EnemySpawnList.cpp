/*
 * Turns a compile-time table of encounters into shared row objects and looks them up by chapter
 * and hand. Fill walks the table in order and passes each row through Create, adding the two
 * values the table does not carry: a deathAnim of 1 and a noLoot of 0. GetDataForHand scans the
 * filled list, so it finds nothing until Fill has run. The list hands out the stored row itself,
 * not a copy, so a change made through a returned pointer shows up in later lookups.
 */
#include "duel/EnemySpawnList.h"

#include <array>

namespace {

// The array of these rows has a fixed size of 66 that must match the rows written out. One row too
// many does not compile, but one too few leaves a zeroed row at the end, and Create would then be
// given a std::string built from a null name, which is undefined behaviour.
struct TEncounterRow {
	int chapter, hand;
	const char* name;
	const char* music;
	// Goals are turn counts, so the harder gold goal is the smaller number in every row: 10, 14,
	// 50 means ten turns for gold, fourteen for silver and 50 gold carried. All three are plain
	// ints, so swapped values would compile unnoticed.
	int goldGoal, silverGoal, gold;
};

// Every enemy dies with its animation and leaves loot; goals count the hero's turns.
// clang-format off
constexpr std::array<TEncounterRow, 66> EncounterRows{{
	{1, 2, "bandit2", "Battle1Bandit", 5, 8, 20},
	{2, 2, "boar1", "Battle4Vengeance", 6, 9, 10},
	{2, 5, "bandit1", "Battle1Bandit", 6, 9, 20},
	{2, 6, "fey1", "Battle2Boss", 10, 14, 50},
	{3, 1, "bandit3", "Battle1Bandit", 4, 6, 30},
	{3, 3, "golem1", "Battle3Gothic", 6, 8, 50},
	{3, 4, "bandit2", "Battle1Bandit", 2, 3, 20},
	{3, 6, "boar1", "Battle4Vengeance", 4, 6, 10},
	{3, 8, "bandit1", "Battle1Bandit", 7, 9, 20},
	{3, 10, "harrowed1", "Battle3Gothic", 6, 8, 100},
	{4, 2, "bandit4", "Battle1Bandit", 3, 5, 30},
	{4, 3, "bandit3", "Battle1Bandit", 4, 6, 30},
	{4, 5, "golem1", "Battle3Gothic", 5, 8, 40},
	{4, 7, "bandit1", "Battle1Bandit", 6, 8, 20},
	{4, 8, "sewn1", "Battle2Boss", 5, 7, 50},
	{4, 10, "boar2", "Battle4Vengeance", 3, 5, 20},
	{4, 12, "skeletal", "Battle3Gothic", 6, 8, 100},
	{5, 1, "bandit2", "Battle1Bandit", 2, 4, 20},
	{5, 3, "boar2", "Battle4Vengeance", 4, 6, 20},
	{5, 6, "harrowed1", "Battle3Gothic", 5, 7, 50},
	{5, 8, "boar3", "Battle4Vengeance", 5, 7, 30},
	{5, 9, "bandit4", "Battle1Bandit", 4, 6, 30},
	{5, 10, "fey1", "Battle2Boss", 7, 9, 40},
	{5, 12, "fungalknight", "Battle2Boss", 8, 10, 100},
	{6, 2, "golem1", "Battle3Gothic", 4, 6, 40},
	{6, 5, "sewn2", "Battle2Boss", 5, 8, 50},
	{6, 6, "boar3", "Battle4Vengeance", 6, 9, 30},
	{6, 8, "sewn1", "Battle2Boss", 4, 6, 40},
	{6, 9, "boar1", "Battle4Vengeance", 2, 3, 10},
	{6, 10, "yeth1", "Battle2Boss", 6, 8, 100},
	{7, 1, "skeletal", "Battle3Gothic", 4, 6, 50},
	{7, 3, "boar2", "Battle4Vengeance", 5, 7, 20},
	{7, 5, "sewn2", "Battle2Boss", 6, 9, 40},
	{7, 6, "yeth2", "Battle3Gothic", 7, 8, 50},
	{7, 7, "fey1", "Battle2Boss", 7, 9, 40},
	{7, 11, "bandit3", "Battle1Bandit", 2, 4, 40},
	{7, 12, "harrowed2", "Battle3Gothic", 9, 12, 100},
	{8, 2, "yeth1", "Battle2Boss", 6, 9, 50},
	{8, 3, "fungalknight", "Battle2Boss", 7, 9, 50},
	{8, 5, "harrowed1", "Battle3Gothic", 6, 8, 40},
	{8, 6, "boar3", "Battle4Vengeance", 6, 8, 30},
	{8, 8, "bandit4", "Battle1Bandit", 4, 6, 30},
	{8, 9, "bandit1", "Battle1Bandit", 7, 10, 20},
	{8, 11, "shadowmage", "Battle2Boss", 11, 14, 100},
	{9, 2, "boar2", "Battle4Vengeance", 3, 5, 20},
	{9, 4, "sewn1", "Battle2Boss", 5, 7, 40},
	{9, 5, "skeletal", "Battle3Gothic", 6, 8, 40},
	{9, 7, "bandit3", "Battle1Bandit", 4, 6, 30},
	{9, 8, "fey1", "Battle2Boss", 7, 10, 40},
	{9, 10, "yeth2", "Battle3Gothic", 4, 6, 50},
	{9, 11, "golem2", "Battle3Gothic", 8, 11, 100},
	{10, 2, "yeth2", "Battle3Gothic", 5, 7, 40},
	{10, 3, "bandit4", "Battle1Bandit", 3, 5, 30},
	{10, 5, "harrowed2", "Battle3Gothic", 6, 10, 50},
	{10, 7, "sewn2", "Battle2Boss", 6, 9, 40},
	{10, 9, "yeth1", "Battle2Boss", 3, 4, 40},
	{10, 10, "golem2", "Battle3Gothic", 8, 11, 40},
	{10, 12, "fey2", "Battle2Boss", 11, 14, 100},
	{11, 1, "sewn1", "Battle2Boss", 3, 5, 40},
	{11, 3, "yeth1", "Battle2Boss", 3, 5, 40},
	{11, 4, "fungalknight", "Battle2Boss", 6, 8, 40},
	{11, 5, "bandit2", "Battle1Bandit", 2, 4, 20},
	{11, 6, "boar3", "Battle4Vengeance", 3, 5, 30},
	{11, 8, "golem2", "Battle3Gothic", 7, 10, 50},
	{11, 9, "fey2", "Battle2Boss", 12, 15, 50},
	{11, 10, "karnwyth", "Battle3Gothic", 11, 15, 100},
}};
// clang-format on

} // namespace

std::shared_ptr<TEnemySpawnData> TEnemySpawnData::Create(int chapter, int hand, const std::string& name,
                                                         const std::string& musicName, int deathAnim, int goldGoal,
                                                         int silverGoal, int gold, int noLoot) {
	auto row = std::make_shared<TEnemySpawnData>();
	row->chapter = chapter;
	row->hand = hand;
	row->name = name;
	row->displayName = name;
	row->musicName = musicName;
	row->deathAnim = deathAnim;
	row->goldGoal = goldGoal;
	row->silverGoal = silverGoal;
	row->gold = gold;
	row->noLoot = noLoot;
	return row;
}

int TEnemySpawnList::Fill() {
	// Nothing is cleared first: a second call would append all the rows again, and lookups would
	// go on returning the first set.
	for (const TEncounterRow& row : EncounterRows)
		push_back(TEnemySpawnData::Create(row.chapter, row.hand, row.name, row.music, 1, row.goldGoal, row.silverGoal,
		                                  row.gold, 0));
	return 0;
}

// Walks the list from the front. For chapter 2, hand 5 it passes {1, 2} and {2, 2} and returns the
// bandit1 row; for chapter 2, hand 3 it runs through the whole list and returns null.
TEnemySpawnDataPtr TEnemySpawnList::GetDataForHand(int chapter, int hand) const {
	for (const TEnemySpawnDataPtr& row : *this)
		if (row->chapter == chapter && row->hand == hand) return row;
	return nullptr;
}
