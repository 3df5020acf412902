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
	virtual int Complete() { return 0; }
};

inline std::array<std::shared_ptr<TGoal>, 3> ChapterGoals;
inline int ChapterGoalCount = 0;
