#include "board/PlayGoals.h"

#include <algorithm>

namespace Quillaby
{

void PlayGoals::Start(const std::vector<LevelGoalData>& records,
                      std::span<const ColorTileType> colorOrder)
{
    goals.clear();
    for (const LevelGoalData& record : records)
    {
        // The colour order has a position for every goal's colour once checked
        // against the level; a shorter one is still never read past its end.
        const auto position = static_cast<std::size_t>(record.RandomColorTileType);
        goals.emplace_back(record, position < colorOrder.size() ? colorOrder[position]
                                                                : ColorTileType::Color1);
    }
}

void PlayGoals::CountCleared(GoalType piece, int type, Platform::Vector3 position)
{
    for (std::size_t i = 0; i < goals.size(); ++i)
    {
        if (!goals[i].Counts(piece, type))
            continue;
        goals[i].UpdateAmount(-1);
        if (listener)
            listener->OnGoalCounted(i, position);
    }
}

bool PlayGoals::AllMet() const
{
    return std::all_of(goals.begin(), goals.end(),
                       [](const LevelGoal& goal) { return goal.IsCompleted(); });
}

void PlayGoals::ReadOpen(std::vector<LevelGoal>& open) const
{
    open.clear();
    for (const LevelGoal& goal : goals)
        if (!goal.IsCompleted())
            open.push_back(goal);
}

} // namespace Quillaby
