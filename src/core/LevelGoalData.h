#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/GoalType.h"
#include "core/RandomColorTileType.h"
#include "core/SlotType.h"

#include <cstdint>
#include <string>

namespace Quillaby
{

// One goal of a level; only the field named by Type is meaningful, and Amount.
struct LevelGoalData
{
    GoalType Type = GoalType::CollectTiles;
    Quillaby::ColorTileType ColorTileType = Quillaby::ColorTileType::Color1;
    Quillaby::RandomColorTileType RandomColorTileType = Quillaby::RandomColorTileType::RandomColor1;
    Quillaby::SlotType SlotType = Quillaby::SlotType::Normal;
    Quillaby::BlockerType BlockerType = Quillaby::BlockerType::Grass;
    Quillaby::CollectibleType CollectibleType = Quillaby::CollectibleType::Cake;
    std::int32_t Amount = 0;

    // "Collect 5 slots"; "" for a Type outside the enumeration.
    std::string ToString() const;

    friend bool operator==(const LevelGoalData&, const LevelGoalData&) = default;
};

} // namespace Quillaby
