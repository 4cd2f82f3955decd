/*
 * Holds a tile's concrete colour; left unset, it reads as Color1.
 */
#pragma once

#include "core/ColorTileType.h"

namespace Quillaby
{

struct TileData
{
    ColorTileType Type = ColorTileType::Color1;
};

} // namespace Quillaby
