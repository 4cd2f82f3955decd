/*
 * Carries the destroyed tile's colour; the sender must set it, since the default is Color1.
 */
#pragma once

#include "core/ColorTileType.h"

namespace Quillaby
{

struct TileDestroyedEvent
{
    ColorTileType Type = ColorTileType::Color1;
};

} // namespace Quillaby
