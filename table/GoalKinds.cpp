/*
 * Measures the kinds of chapter goal against the statistics in SaveData and words them for the
 * player. Completion, to-go and text are worked out afresh at each call, so nothing here needs
 * telling when a statistic changes. Perfects, stars and gold derive Complete from GetToGo; combo,
 * multiplier, overkill, boss and training test their statistic directly and keep the base's to-go
 * of 0. Texts pass through Text, WithValue and WithToGo, which fall back to the bare key while
 * there is no GameText.
 */
#include "table/GoalKinds.h"

#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/GameText.h"

namespace {

std::string Text(const std::string& key) {
	return GameText ? GameText->FindString(key) : key;
}

// The text with its "XX" replaced by the value.
std::string WithValue(const std::string& key, const std::string& value) {
	std::string text = Text(key);
	// Only the first "XX" is replaced; a text without one comes back unchanged.
	if (const auto at = text.find("XX"); at != std::string::npos) text.replace(at, 2, value);
	return text;
}

// The goal's text followed by its to-go text, when there is one.
std::string WithToGo(const std::string& text, const TGoal& goal) {
	const std::string toGo = goal.GetToGoString();
	return toGo.empty() ? text : text + " " + toGo;
}

// A statistic of the chapter in progress; 0 without a progress record.
template <typename Read> int Stat(Read read) {
	return SaveData ? read(*SaveData) : 0;
}

} // namespace

std::string TGoal::GetToGoString() const {
	const int toGo = GetToGo();
	// A to-go equal to the target means no progress. With a target of 5, a count of 0 gives "", 2
	// gives the text for 3, and 5 or more gives "".
	if (toGo == target || toGo < 1) return "";
	return WithValue("GoalValueToGo", std::to_string(toGo));
}

int InitGoals() {
	// Bounded by the array as well as the count, so a count above 3 cannot run past the slots;
	// empty slots are skipped.
	for (int i = 0; i < ChapterGoalCount && i < static_cast<int>(ChapterGoals.size()); ++i)
		if (const auto& goal = ChapterGoals[static_cast<size_t>(i)]) goal->Init();
	return 1;
}

int TGoalCombo::Complete() const { return Stat([](const TSaveData& s) { return s.chapterMaxCombo; }) >= target; }
std::string TGoalCombo::GetGoalString() const { return WithValue("GoalCombo", std::to_string(target)); }
int TGoalCombo::Init() {
	goalType = 0;
	return 1;
}

int TGoalMultiplier::Complete() const {
	return Stat([](const TSaveData& s) { return s.chapterMaxMultiplierSlot; }) >= target;
}
std::string TGoalMultiplier::GetGoalString() const {
	// The target is a multiplier slot, not the factor itself, so Player supplies the wording;
	// without Player the slot number is shown.
	return WithValue("GoalMultiplier", Player ? Player->GetMultiplierText(target) : std::to_string(target));
}
int TGoalMultiplier::Init() {
	goalType = 1;
	return 1;
}

// Passing the target makes the to-go negative, which still counts as complete.
int TGoalPerfects::Complete() const { return GetToGo() <= 0; }
int TGoalPerfects::GetToGo() const {
	return target - Stat([](const TSaveData& s) { return s.CountChapterPerfects(); });
}
std::string TGoalPerfects::GetGoalString() const {
	return WithToGo(WithValue("GoalPerfects", std::to_string(target)), *this);
}
int TGoalPerfects::Init() {
	goalType = 2;
	return 1;
}

int TGoalStars::Complete() const { return GetToGo() <= 0; }
int TGoalStars::GetToGo() const { return target - Stat([](const TSaveData& s) { return s.CountChapterStars(); }); }
std::string TGoalStars::GetGoalString() const {
	return WithToGo(WithValue("GoalStars", std::to_string(target)), *this);
}
int TGoalStars::Init() {
	goalType = 3;
	return 1;
}

int TGoalGold::Complete() const { return GetToGo() <= 0; }
int TGoalGold::GetToGo() const {
	const int inFlight = Player ? Player->levelGoldInTransit : 0;
	// Gold in flight raises the bar until it lands: target 500, chapterGold 520 and 50 in flight
	// leave 30 to go.
	return target + inFlight - Stat([](const TSaveData& s) { return s.chapterGold; });
}
std::string TGoalGold::GetGoalString() const {
	return WithToGo(WithValue("GoalGold", std::to_string(target)), *this);
}
int TGoalGold::Init() {
	goalType = 4;
	return 1;
}

int TGoalStoryItem::Complete() const {
	// GetTarget rather than target: with a target of 0 the goal still needs one item found.
	return Stat([](const TSaveData& s) { return s.chapterStoryItemFound; }) >= GetTarget();
}
int TGoalStoryItem::GetToGo() const {
	return GetTarget() - Stat([](const TSaveData& s) { return s.chapterStoryItemFound; });
}
std::string TGoalStoryItem::GetGoalString() const {
	const std::string key = "GoalStoryItem" + std::to_string(storyItem);
	// A single item shows its text as it stands, with no number filled in and no to-go part.
	if (target <= 1) return Text(key);
	return WithToGo(WithValue(key, std::to_string(target)), *this);
}
int TGoalStoryItem::Init() {
	goalType = 5;
	return 1;
}

// A yes-or-no statistic: target plays no part.
int TGoalBoss::Complete() const { return Stat([](const TSaveData& s) { return s.chapterBossDefeated; }) != 0; }
std::string TGoalBoss::GetGoalString() const { return Text("GoalBoss"); }
int TGoalBoss::Init() {
	goalType = 6;
	return 1;
}

int TGoalTraining::Complete() const {
	return Stat([](const TSaveData& s) { return s.chapterTrainingComplete; }) != 0;
}
std::string TGoalTraining::GetGoalString() const { return Text("GoalTraining"); }
int TGoalTraining::Init() {
	goalType = 7;
	return 1;
}

int TGoalOverkill::Complete() const {
	return Stat([](const TSaveData& s) { return s.chapterMaxOverkill; }) >= target;
}
std::string TGoalOverkill::GetGoalString() const { return WithValue("GoalOverkill", std::to_string(target)); }
int TGoalOverkill::Init() {
	goalType = 9;
	return 1;
}
