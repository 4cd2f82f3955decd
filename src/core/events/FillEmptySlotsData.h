#pragma once

#include "core/MoveDirection.h"

#include <cstdint>

namespace Quillaby
{

// The same values as ApplyGravityData in another order: copy them by name.
struct FillEmptySlotsData
{
    std::int32_t MatchIndex = 0;
    std::int32_t MatchSize = 0;
    MoveDirection MatchDirection = MoveDirection::Horizontal;
};

} // namespace Quillaby
