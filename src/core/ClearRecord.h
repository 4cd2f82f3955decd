#pragma once

#include "core/ClearCause.h"

#include <cstdint>

namespace Quillaby
{

// What every record of a clear carries besides its piece. Two systems take
// it in, in either order within a frame: the goals count it, the pictures
// show it; whichever comes last destroys it.
struct ClearRecord
{
    ClearCause Cause = ClearCause::Chain;
    // Raised in this order on the board: the sounds keep it across record types.
    std::uint32_t Order = 0;
    bool Counted = false;
    bool Shown = false;
};

} // namespace Quillaby
