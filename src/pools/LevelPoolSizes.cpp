/*
 * Works out from a level's tile list and dimensions how many objects of each kind its board needs.
 * Placed tiles are tallied first; counts that follow from the board's area are then written over
 * or beside those tallies.
 */
#include "pools/LevelPoolSizes.h"

#include "core/EnumNames.h"

#include <algorithm>

namespace Quillaby
{

LevelPoolSizes LevelPoolSizes::Of(const LevelData& level)
{
    LevelPoolSizes sizes;
    sizes.ColorTiles.assign(EnumCount<ColorTileType>(), 0);
    sizes.Slots.assign(EnumCount<SlotType>(), 0);
    sizes.Blockers.assign(EnumCount<BlockerType>(), 0);
    sizes.Collectibles.assign(EnumCount<CollectibleType>(), 0);
    for (const LevelTileData& tile : level.Tiles)
    {
        // Each tile has a slot type whatever its tile type, so this stands outside the chain
        // below.
        ++sizes.Slots[std::size_t(tile.SlotType)];
        if (tile.TileType == TileType::Color)
            ++sizes.ColorTiles[std::size_t(tile.ColorTileType)];
        else if (tile.TileType == TileType::Blocker)
            ++sizes.Blockers[std::size_t(tile.BlockerType)];
        else if (tile.TileType == TileType::Collectible)
            ++sizes.Collectibles[std::size_t(tile.CollectibleType)];
    }
    // Plain cells need no slot object.
    sizes.Slots[std::size_t(SlotType::Normal)] = 0;
    // A negative width or height counts as 0 and gives a board without cells.
    const int cells = std::max(level.Width, 0) * std::max(level.Height, 0);
    for (const ColorTileType color : level.AvailableColors)
        sizes.ColorTiles[std::size_t(color)] = cells;
    // The squares alternate, the dark one on the first cell.
    sizes.DarkBackgroundTiles = (cells + 1) / 2;
    // Dark rounds up and light rounds down, so together they make up cells: 81 cells give 41 dark
    // and 40 light.
    sizes.LightBackgroundTiles = cells / 2;
    return sizes;
}

} // namespace Quillaby
