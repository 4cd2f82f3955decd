/*
 * Builds goal records directly, without parsing level text. Each helper pairs a goal type with the
 * one field that says what to collect, and the other fields keep their defaults. Designated
 * initialisers must follow the member order of LevelGoalData, so reordering its members breaks
 * these functions.
 */
#pragma once

#include "core/LevelGoalData.h"

namespace Quillaby::GoalRecords
{

// Level goal records of each type, as a level file would give them.
inline LevelGoalData Tiles(ColorTileType color, int amount)
{
    return {.Type = GoalType::CollectTiles, .ColorTileType = color, .Amount = amount};
}

inline LevelGoalData RandomTiles(RandomColorTileType position, int amount)
{
    return {
        .Type = GoalType::CollectRandomTiles, .RandomColorTileType = position, .Amount = amount};
}

inline LevelGoalData Slots(SlotType slot, int amount)
{
    return {.Type = GoalType::CollectSlots, .SlotType = slot, .Amount = amount};
}

inline LevelGoalData Blockers(BlockerType blocker, int amount)
{
    return {.Type = GoalType::CollectBlockers, .BlockerType = blocker, .Amount = amount};
}

inline LevelGoalData Collectibles(CollectibleType collectible, int amount)
{
    return {
        .Type = GoalType::CollectCollectibles, .CollectibleType = collectible, .Amount = amount};
}

} // namespace Quillaby::GoalRecords
