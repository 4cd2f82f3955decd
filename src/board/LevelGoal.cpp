/*
 * Settles a goal's colour once at construction, then counts down without passing 0: 1 left and a
 * diff of -3 gives 0.
 */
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

} // namespace Quillaby
