#pragma once
// TGoal: a chapter goal, measured against the chapter statistics of the progress record. No chapter sets goals yet,
// so the three slots stay empty and ChapterGoalCount stays 0; the goal kinds (table/GoalKinds.h) are complete so
// that a chapter table can fill the slots.

#include <array>
#include <memory>
#include <string>

class TGoal {
public:
	virtual ~TGoal() = default;

	// Combo 0, Multiplier 1, Perfects 2, Stars 3, Gold 4, StoryItem 5, Boss 6, Training 7, Overkill 9.
	int goalType = 0;
	// The hand the goal belongs to (kept for the record).
	int requiredHand = 0;
	// Item ID of the story item (story-item goals).
	int storyItem = 0;
	// The number to reach.
	int target = 0;

	virtual int Complete() const { return 0; }
	// The goal as the goals display shows it.
	virtual std::string GetGoalString() const { return ""; }
	// How much is still missing.
	virtual int GetToGo() const { return 0; }
	// "(n to go)" while some progress has been made and the goal is not reached yet; "" before and after.
	virtual std::string GetToGoString() const;
	virtual int Init() { return 0; }
	// The number of story items to find: the target, at least 1.
	virtual int GetTarget() const { return target > 0 ? target : 1; }
};

inline std::array<std::shared_ptr<TGoal>, 3> ChapterGoals;
inline int ChapterGoalCount = 0;

// Runs Init on every goal in use; the play screen calls it when a hand starts.
int InitGoals();
