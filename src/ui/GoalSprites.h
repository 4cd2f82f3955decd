#pragma once

#include "core/ColorTileType.h"
#include "core/LevelGoalData.h"

#include <vector>

namespace Quillaby::Platform::Render
{
struct Sprite;
}

namespace Quillaby
{

// The goal icons, each list indexed by its enumeration's values in order
// (ColorTileType, SlotType, BlockerType, CollectibleType).
struct GoalSprites
{
    std::vector<const Platform::Render::Sprite*> ColorTileSprites;
    std::vector<const Platform::Render::Sprite*> SlotSprites;
    std::vector<const Platform::Render::Sprite*> BlockerTileSprites;
    std::vector<const Platform::Render::Sprite*> CollectibleTileSprites;

    // The icon of the goal; a random-colour goal shows `resolvedColor`. Null for
    // a type outside the enumeration or a list too short for the value.
    const Platform::Render::Sprite* IconFor(const LevelGoalData& goal,
                                            ColorTileType resolvedColor) const;
};

} // namespace Quillaby
