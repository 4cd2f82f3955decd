#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/RandomColorTileType.h"
#include "core/SlotType.h"
#include "core/TileType.h"

namespace Quillaby
{

// One cell of a level layout. Only the field that belongs to TileType is
// meaningful; SlotType applies to every kind of cell.
struct LevelTileData
{
    Quillaby::TileType TileType = Quillaby::TileType::Color;
    Quillaby::ColorTileType ColorTileType = Quillaby::ColorTileType::Color1;
    Quillaby::RandomColorTileType RandomColorTileType = Quillaby::RandomColorTileType::RandomColor1;
    Quillaby::BlockerType BlockerType = Quillaby::BlockerType::Grass;
    Quillaby::CollectibleType CollectibleType = Quillaby::CollectibleType::Cake;
    Quillaby::SlotType SlotType = Quillaby::SlotType::Normal;

    friend bool operator==(const LevelTileData&, const LevelTileData&) = default;
};

} // namespace Quillaby
