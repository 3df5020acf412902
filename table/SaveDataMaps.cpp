/*
 * Carries unlock states between the save's arrays and the nodes of the maps, keeps the star and
 * overkill records, and looks up the chapter's goals by type. Chapters, hands and node IDs count
 * from 1 while the arrays count from 0, so hand lookups pass HandInRecord before HandIndex turns
 * the pair into an index. The Apply methods write the save's states into the nodes; the
 * Update...Nodes methods read them back and return how many differed. Out-of-range hands read as 0
 * and are not written.
 */
#include "table/SaveData.h"

#include "devtools/TestRun.h"
#include "shell/Records.h"
#include "table/Goal.h"
#include "table/Player.h"
#include "toolkit/MapNodeList.h"

#include <algorithm>

namespace {

// Must hold before HandIndex is used, which does no checking of its own.
bool HandInRecord(int chapter, int hand) {
	return chapter >= 1 && chapter <= TSaveData::MAX_CHAPTERS && hand >= 1 && hand <= TSaveData::HANDS_PER_CHAPTER_ENTRIES;
}

// All chapters lie end to end in one array: chapter 1 hand 1 is entry 0, and chapter 2 hand 1 is
// entry HANDS_PER_CHAPTER_ENTRIES, right after chapter 1's block.
size_t HandIndex(int chapter, int hand) {
	return static_cast<size_t>((chapter - 1) * TSaveData::HANDS_PER_CHAPTER_ENTRIES + hand - 1);
}

// The index in ChapterGoals of the first goal in use of that type, -1 when there is none.
int GoalIndex(int type) {
	// Bounded by both the count in use and the array's size, so a count larger than the array
	// cannot read past its end.
	for (int i = 0; i < ChapterGoalCount && i < static_cast<int>(ChapterGoals.size()); ++i)
		if (ChapterGoals[static_cast<size_t>(i)] && ChapterGoals[static_cast<size_t>(i)]->goalType == type) return i;
	return -1;
}

// Goes by ID, not by the order of the list: state 0 belongs to node 1. An ID without a node is
// passed over, and a node with an ID beyond the array keeps the state it had.
template <typename Array> int ApplyStates(const Array& states, TMapNodeList& nodes) {
	for (int id = 1; id <= static_cast<int>(states.size()); ++id)
		if (TMapNodePtr node = nodes.FindNodeByID(id)) node->unlocked = states[static_cast<size_t>(id - 1)];
	return 0;
}

// The number of states that changed.
template <typename Array> int TakeStates(Array& states, const TMapNodeList& nodes) {
	int changed = 0;
	for (int id = 1; id <= static_cast<int>(states.size()); ++id)
		if (TMapNodePtr node = nodes.FindNodeByID(id)) {
			auto& state = states[static_cast<size_t>(id - 1)];
			// Compared before the next line overwrites the old state, otherwise no change would
			// ever be counted.
			changed += state != node->unlocked ? 1 : 0;
			state = node->unlocked;
		}
	return changed;
}

} // namespace

int TSaveData::ApplyToChapterNodes(TMapNodeList& nodes) const {
	return ApplyStates(chaptersUnlocked, nodes);
}

int TSaveData::UpdateFromChapterNodes(const TMapNodeList& nodes) {
	return TakeStates(chaptersUnlocked, nodes);
}

int TSaveData::ApplyToSkillNodes() {
	return skillNodes ? ApplyStates(skillsUnlocked, *skillNodes) : 0;
}

int TSaveData::UpdateFromSkillNodes() {
	return skillNodes ? TakeStates(skillsUnlocked, *skillNodes) : 0;
}

int TSaveData::ApplyToSubLevelNodes(int chapter, TMapNodeList& nodes) const {
	for (int id = 1; id <= HANDS_PER_CHAPTER_ENTRIES; ++id)
		if (TMapNodePtr node = nodes.FindNodeByID(id)) node->unlocked = GetSubLevelUnlocked(chapter, id);
	return 0;
}

// Walks the nodes instead of the IDs, so the list must hold no null entry. A node whose ID is
// outside the record reads as 0 and is refused by UpdateSubLevelUnlocked, so it is not counted as
// a change.
int TSaveData::UpdateFromSubLevelNodes(int chapter, const TMapNodeList& nodes) {
	int changed = 0;
	for (const TMapNodePtr& node : nodes) {
		const int before = GetSubLevelUnlocked(chapter, node->ID);
		if (UpdateSubLevelUnlocked(chapter, node->ID, node->unlocked) && before != node->unlocked) ++changed;
	}
	return changed;
}

int TSaveData::GetSubLevelUnlocked(int chapter, int hand) const {
	return HandInRecord(chapter, hand) ? subLevelsUnlocked[HandIndex(chapter, hand)] : 0;
}

// Returns 1 when the state was stored, even if it was the same as before; 0 means the hand is
// outside the record.
int TSaveData::UpdateSubLevelUnlocked(int chapter, int hand, int state) {
	if (!HandInRecord(chapter, hand)) return 0;
	subLevelsUnlocked[HandIndex(chapter, hand)] = state;
	return 1;
}

// Adds up the states rather than counting the open hands: states 2, 1 and 0 give 3.
int TSaveData::CountSubLevelsUnlocked(int chapter) const {
	if (chapter < 1 || chapter > MAX_CHAPTERS) return 0;
	int sum = 0;
	for (int hand = 1; hand <= HANDS_PER_CHAPTER_ENTRIES; ++hand)
		sum += subLevelsUnlocked[HandIndex(chapter, hand)];
	return sum;
}

int TSaveData::CurrentChapterIsComplete() const {
	// Without a Player the chapter is 0, which fails the range test below before the array is
	// indexed.
	const int chapter = Player ? Player->Level : 0;
	return chapter >= 1 && chapter <= MAX_CHAPTERS && chaptersUnlocked[static_cast<size_t>(chapter - 1)] == 2 ? 1 : 0;
}

namespace {

// The best-stars table of the difficulty: 1 Hard, 2 Relaxed, anything else Normal.
template <typename Save> auto& StarsOfDifficulty(Save& save) {
	// Returns a reference, so writers change the table itself. As a template it serves the const
	// getter and the writing methods with one choice of table.
	if (save.timer == 1) return save.recordStarsHard;
	return save.timer == 2 ? save.recordStarsRelaxed : save.recordStars;
}

} // namespace

int TSaveData::GetRecordStars(int chapter, int hand) const {
	return HandInRecord(chapter, hand) ? StarsOfDifficulty(*this)[HandIndex(chapter, hand)] : 0;
}

// Only raises the record: with 2 stored, 1 leaves it at 2 and 3 makes it 3. The result tells
// whether the hand exists, not whether the record rose.
int TSaveData::UpdateRecordStars(int chapter, int hand, int stars) {
	if (!HandInRecord(chapter, hand)) return 0;
	int& record = StarsOfDifficulty(*this)[HandIndex(chapter, hand)];
	if (stars > record) record = stars;
	return 1;
}

// Overwrites the record without comparing, so unlike UpdateRecordStars it can also lower it.
int TSaveData::RestoreRecordStars(int chapter, int hand, int stars) {
	if (!HandInRecord(chapter, hand)) return 0;
	StarsOfDifficulty(*this)[HandIndex(chapter, hand)] = stars;
	return 1;
}

int TSaveData::UpdateRecordOverkill(int value) {
	if (value > recordOverkill) recordOverkill = value;
	if (DuelTestRunOn()) {
		// The biggest value is kept and the total grows by every call: starting from 0, calls with
		// 5 and 3 leave 5 and 8.
		TestRun->DuelBiggestOverkill = std::max(TestRun->DuelBiggestOverkill, value);
		TestRun->DuelTotalOverkillWhenWon += value;
	}
	return 0;
}

// The number passed here and in the getters below is matched against goalType, so the two must
// change together.
int TSaveData::GetComboGoalIndex() const {
	return GoalIndex(0);
}

int TSaveData::GetMultiplierGoalIndex() const {
	return GoalIndex(1);
}

int TSaveData::GetPerfectsGoalIndex() const {
	return GoalIndex(2);
}

int TSaveData::GetStarsGoalIndex() const {
	return GoalIndex(3);
}

int TSaveData::GetGoldGoalIndex() const {
	return GoalIndex(4);
}

int TSaveData::GetStoryItemGoalIndex() const {
	return GoalIndex(5);
}

int TSaveData::GetBossGoalIndex() const {
	return GoalIndex(6);
}

int TSaveData::GetTrainingGoalIndex() const {
	return GoalIndex(7);
}

int TSaveData::GetOverkillGoalIndex() const {
	return GoalIndex(9);
}

// Empty slots are skipped, so a chapter without goals counts as complete.
int TSaveData::AllGoalsComplete() const {
	for (int i = 0; i < ChapterGoalCount && i < static_cast<int>(ChapterGoals.size()); ++i)
		if (ChapterGoals[static_cast<size_t>(i)] && !ChapterGoals[static_cast<size_t>(i)]->Complete()) return 0;
	return 1;
}
