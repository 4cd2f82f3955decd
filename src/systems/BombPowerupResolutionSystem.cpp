/*
 * Resolves the bomb powerup on a press: the tile under the pointer gives the centre, Cells lists
 * the block around it, Blast shows the effect and TileUtils clears the cells. Both the picture and
 * the clear use the same cell list.
 */
#include "systems/BombPowerupResolutionSystem.h"

#include "board/PowerupEffect.h"
#include "board/Tile.h"
#include "board/TileUtils.h"
#include "core/components/TilePosition.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"

namespace Quillaby
{

void BombPowerupResolutionSystem::OnCreate()
{
    Listen<Event>();
}

void BombPowerupResolutionSystem::AddTileToDestroyIfValid(int x, int y, std::vector<int>& tiles,
                                                          int width, int height)
{
    if (x >= 0 && x < width && y >= 0 && y < height)
        tiles.push_back(x + y * width);
}

// Cells off the board are left out: on a 3 by 3 board, the corner (0, 0) gives 0, 1, 3 and 4.
std::vector<int> BombPowerupResolutionSystem::Cells(int x, int y, int width, int height)
{
    constexpr int offsets[9][2] = {{0, 0},  {-1, 0}, {1, 0}, {-1, -1}, {0, -1},
                                   {1, -1}, {-1, 1}, {0, 1}, {1, 1}};
    std::vector<int> tiles;
    tiles.reserve(9);
    for (const auto& [dx, dy] : offsets)
        AddTileToDestroyIfValid(x + dx, y + dy, tiles, width, height);
    return tiles;
}

void BombPowerupResolutionSystem::ResolvePowerup()
{
    // A frame without a press, or a press that hits no tile, returns before OnResolvedPowerup, so
    // the bomb is not used up.
    if (!PointerWentDown())
        return;
    Platform::GameObject* tile = Pick(tileLayer);
    if (!tile || !tile->GetComponent<Tile>())
        return;
    const TilePosition cell = World().GetComponent<TilePosition>(EntityOf(*tile));
    Board& board = GetBoard();
    const std::vector<int> cells = Cells(cell.X, cell.Y, board.Width, board.Height);
    // Must come before the clear, because Blast collects the tiles' objects from TileGos.
    Blast(board.Index(cell.X, cell.Y), cells);
    TileUtils::DestroyTiles(cells, board, World(), ClearCause::Powerup);
    OnResolvedPowerup();
}

// The bomb's fuse burns down on the centre, over the pictures of its cells.
void BombPowerupResolutionSystem::Blast(int centre, const std::vector<int>& cells)
{
    PowerupEffect* effect = Effect();
    // The effect is optional; the caller clears the cells without it too.
    if (!effect)
        return;
    struck.clear();
    for (const int cell : cells)
        struck.push_back(GetBoard().TileGos[std::size_t(cell)]);
    effect->PlayFuse(struck, CentreOf(centre), CellSize());
}

} // namespace Quillaby
