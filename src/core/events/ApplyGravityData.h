#pragma once

#include "core/MoveDirection.h"

#include <cstdint>

namespace Quillaby
{

// MatchSize 0 (after a blast, a collectible or a powerup) asks for no booster.
struct ApplyGravityData
{
    std::int32_t MatchSize = 0;
    std::int32_t MatchIndex = 0;
    MoveDirection MatchDirection = MoveDirection::Horizontal;
};

} // namespace Quillaby
