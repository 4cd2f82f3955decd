#pragma once

#include "core/MoveDirection.h"

#include <cstdint>

namespace Quillaby
{

// A request, put on the tile standing in a chain's last cell, to turn it into a
// booster if the chain was long enough.
struct AddBoosterData
{
    std::int32_t MatchSize = 0;
    MoveDirection MatchDirection = MoveDirection::Horizontal;
};

} // namespace Quillaby
