#pragma once
// TGoal: a chapter goal. No hand sets a goal, so the three slots stay empty and ChapterGoalCount stays 0; the goal
// types come with the chapter statistics.

#include <array>
#include <memory>

class TGoal {
public:
	virtual ~TGoal() = default;
};

inline std::array<std::shared_ptr<TGoal>, 3> ChapterGoals;
inline int ChapterGoalCount = 0;
