#pragma once

#include "core/BoosterType.h"
#include "core/LevelTileData.h"

#include <optional>

namespace Quillaby
{

// What one token of a level's Grid describes.
struct GridCell
{
    LevelTileData Tile;
    std::optional<BoosterType> Booster;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

} // namespace Quillaby
