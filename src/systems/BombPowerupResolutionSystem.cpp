#include "systems/BombPowerupResolutionSystem.h"

#include "board/BlastEffect.h"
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
    if (!PointerWentDown())
        return;
    Platform::GameObject* tile = Pick(tileLayer);
    if (!tile || !tile->GetComponent<Tile>())
        return;
    const TilePosition cell = World().GetComponent<TilePosition>(EntityOf(*tile));
    Board& board = GetBoard();
    Blast(board.Index(cell.X, cell.Y));
    TileUtils::DestroyTiles(Cells(cell.X, cell.Y, board.Width, board.Height), board, Particles());
    OnResolvedPowerup();
}

// A flash on the centre and a sweep three cells wide over the three rows.
void BombPowerupResolutionSystem::Blast(int centre)
{
    BlastEffect* effect = Effect();
    if (!effect)
        return;
    const Platform::Vector3 at = CentreOf(centre);
    effect->PlayFlash(at);
    effect->PlayLine({at.X - CellSize(), at.Y, at.Z}, {at.X + CellSize(), at.Y, at.Z},
                     CellSize() * 3.0f);
}

} // namespace Quillaby
