/*
 * Finds goals that the level's own data rules out, by comparing each goal with the colours, the
 * crusher flag and the cells the level offers. Check walks the goals in order and hands each to
 * CheckGoal, which returns the first reason it finds or an empty string; for the last test
 * CheckGoal asks Supply how many cells match. No play is simulated, so an empty result means just
 * that none of these tests failed.
 */
#include "core/GoalFeasibility.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quillaby::GoalFeasibility
{

namespace
{

template <typename Predicate> std::int32_t CountCells(const LevelData& level, Predicate predicate)
{
    return std::int32_t(std::count_if(level.Tiles.begin(), level.Tiles.end(), predicate));
}

// How many of the goal's things the layout holds at most; -1 when unbounded.
std::int32_t Supply(const LevelData& level, const LevelGoalData& goal)
{
    // Slots are counted whatever tile stands on them. Blockers and collectibles must match in tile
    // kind as well as subtype, because the subtype field alone does not tell what the cell holds.
    switch (goal.Type)
    {
    case GoalType::CollectSlots:
        return CountCells(level, [&](const auto& tile) { return tile.SlotType == goal.SlotType; });
    case GoalType::CollectBlockers:
        return CountCells(
            level, [&](const auto& tile)
            { return tile.TileType == TileType::Blocker && tile.BlockerType == goal.BlockerType; });
    case GoalType::CollectCollectibles:
        return CountCells(level,
                          [&](const auto& tile) {
                              return tile.TileType == TileType::Collectible &&
                                     tile.CollectibleType == goal.CollectibleType;
                          });
    default:
        return -1;
    }
}

std::string CheckGoal(const LevelData& level, const LevelGoalData& goal)
{
    const auto& colors = level.AvailableColors;
    if (goal.Type == GoalType::CollectTiles &&
        std::find(colors.begin(), colors.end(), goal.ColorTileType) == colors.end())
    {
        return fmt::format("{} is not among AvailableColors, so no new tile has it",
                           EnumName(goal.ColorTileType));
    }
    if (goal.Type == GoalType::CollectBlockers && goal.BlockerType == BlockerType::Grass &&
        !level.IsCrusherAvailable)
    {
        return "grass breaks only under the crusher, which this level does not offer";
    }
    // A negative supply means no limit and skips the test. A goal of 12 with 10 matching cells
    // gives "asks for 12, the layout holds 10"; a goal of exactly 10 passes.
    if (const auto supply = Supply(level, goal); supply >= 0 && goal.Amount > supply)
    {
        return fmt::format("asks for {}, the layout holds {}", goal.Amount, supply);
    }
    return {};
}

} // namespace

std::vector<std::string> Check(const LevelData& level)
{
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < level.Goals.size(); ++i)
    {
        if (auto problem = CheckGoal(level, level.Goals[i]); !problem.empty())
        {
            problems.push_back(fmt::format("Goals[{}]: {}", i, problem));
        }
    }
    return problems;
}

} // namespace Quillaby::GoalFeasibility
