/*
 * Picks the picture of a goal: its type selects one of four sprite lists, and the value belonging
 * to that type is the index into it.
 */
#include "ui/GoalSprites.h"

#include <cstddef>

namespace Quillaby
{

using Platform::Render::Sprite;

namespace
{

template <class Enum> const Sprite* At(const std::vector<const Sprite*>& sprites, Enum value)
{
    // A negative value would wrap to a huge index in this cast, so the single upper check covers
    // both ends.
    const auto index = static_cast<std::size_t>(value);
    return index < sprites.size() ? sprites[index] : nullptr;
}

} // namespace

const Sprite* GoalSprites::IconFor(const LevelGoalData& goal, ColorTileType resolvedColor) const
{
    switch (goal.Type)
    {
    case GoalType::CollectTiles:
        return At(ColorTileSprites, goal.ColorTileType);
    case GoalType::CollectRandomTiles:
        return At(ColorTileSprites, resolvedColor);
    case GoalType::CollectSlots:
        return At(SlotSprites, goal.SlotType);
    case GoalType::CollectBlockers:
        return At(BlockerTileSprites, goal.BlockerType);
    case GoalType::CollectCollectibles:
        return At(CollectibleTileSprites, goal.CollectibleType);
    }
    return nullptr;
}

} // namespace Quillaby
