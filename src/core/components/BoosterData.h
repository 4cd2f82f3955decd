#pragma once

#include "core/BoosterType.h"

namespace Quillaby
{

// Marks a colour tile that holds a booster.
struct BoosterData
{
    BoosterType Type = BoosterType::Horizontal;
};

} // namespace Quillaby
