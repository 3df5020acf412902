#pragma once
// The kinds of chapter goal. Each Init sets its goalType; each text comes from the text table with "XX" replaced.

#include "table/Goal.h"

class TGoalCombo final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int Init() override;
};

class TGoalMultiplier final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int Init() override;
};

class TGoalPerfects final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int GetToGo() const override;
	int Init() override;
};

class TGoalStars final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int GetToGo() const override;
	int Init() override;
};

// Gold still flying to the counter is not collected yet.
class TGoalGold final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int GetToGo() const override;
	int Init() override;
};

// The text is the item's own: the key "GoalStoryItem" followed by the item ID.
class TGoalStoryItem final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int GetToGo() const override;
	int Init() override;
};

class TGoalBoss final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int Init() override;
};

class TGoalTraining final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int Init() override;
};

class TGoalOverkill final : public TGoal {
public:
	int Complete() const override;
	std::string GetGoalString() const override;
	int Init() override;
};
