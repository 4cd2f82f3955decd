#pragma once

#include "core/GoalType.h"
#include "core/LevelGoalData.h"

namespace Quillaby
{

// One goal being played: a counter that runs down from the record's Amount and
// never goes below 0. The record must outlive the goal; it is never modified.
// A restart builds a new goal rather than resetting this one.
class LevelGoal
{
public:
    explicit LevelGoal(const LevelGoalData& goalData) : data(&goalData), amount(goalData.Amount) {}

    // The remaining amount becomes amount + diff, or 0 when that is 0 or less.
    void UpdateAmount(int diff);

    GoalType Type() const { return data->Type; }
    const LevelGoalData& Data() const { return *data; }
    int Amount() const { return amount; }
    bool IsCompleted() const { return amount == 0; }

private:
    const LevelGoalData* data;
    int amount;
};

} // namespace Quillaby
