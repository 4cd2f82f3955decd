#pragma once

#include "core/ClearRecord.h"

namespace Quillaby
{

// Raised after the piece records of one clear of many cells (a chain, a
// blast, a bomb) or of a landing: the clear sounds once, after its pieces.
struct CellsClearedEvent
{
    ClearRecord Record;
};

} // namespace Quillaby
