#include "board/LevelGoal.h"

namespace Quillaby
{

LevelGoal::LevelGoal(const LevelGoalData& goalData, ColorTileType randomColor)
    : data(goalData),
      color(goalData.Type == GoalType::CollectRandomTiles ? randomColor : goalData.ColorTileType),
      amount(goalData.Amount)
{
}

void LevelGoal::UpdateAmount(int diff)
{
    const int updated = amount + diff;
    amount = updated > 0 ? updated : 0;
}

bool LevelGoal::Counts(GoalType piece, int type) const
{
    switch (piece)
    {
    case GoalType::CollectTiles:
        return (data.Type == GoalType::CollectTiles || data.Type == GoalType::CollectRandomTiles) &&
               type == int(color);
    case GoalType::CollectSlots:
        return data.Type == piece && type == int(data.SlotType);
    case GoalType::CollectBlockers:
        return data.Type == piece && type == int(data.BlockerType);
    case GoalType::CollectCollectibles:
        return data.Type == piece && type == int(data.CollectibleType);
    case GoalType::CollectRandomTiles:
        return false;
    }
    return false;
}

} // namespace Quillaby
