#pragma once
// TGoal: a chapter goal. No hand sets a goal, so the three slots stay empty and ChapterGoalCount stays 0; the goal
// types come with the chapter statistics.

#include <array>
#include <memory>
#include <string>

class TGoal {
public:
	virtual ~TGoal() = default;

	// The goal as the goals display shows it.
	virtual std::string GetGoalString() { return ""; }
	// Combo 0, Multiplier 1, Perfects 2, Stars 3, Gold 4, StoryItem 5, Boss 6, Training 7, Overkill 9.
	int goalType = 0;
	int requiredHand = 0;
	int storyItem = 0;
	int target = 0;

	// The goal kinds with their tests come with the chapter goals.
	virtual int Complete() const { return 0; }
	// The number of story items to find: the target, at least 1.
	virtual int GetTarget() const { return target > 0 ? target : 1; }
};

inline std::array<std::shared_ptr<TGoal>, 3> ChapterGoals;
inline int ChapterGoalCount = 0;
