/*
 * Turns one tap into the list of board indices that hold the tapped tile's colour, then hands that
 * list first to the sweep effect and next to the clear. A tap that misses returns before the last
 * list is touched, so OnResolvedPowerup follows only a real clear.
 */
#include "systems/ColorBombPowerupResolutionSystem.h"

#include "board/PowerupEffect.h"
#include "board/Tile.h"
#include "board/TileUtils.h"
#include "core/components/TileData.h"
#include "core/components/TilePosition.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"

namespace Quillaby
{

using Platform::Ecs::Entity;

namespace
{

// Starting capacity only: both vectors grow past it when more tiles match.
constexpr std::size_t CellsRoom = 16;

} // namespace

void ColorBombPowerupResolutionSystem::OnCreate()
{
    Listen<Event>();
    cells.reserve(CellsRoom);
    struck.reserve(CellsRoom);
}

void ColorBombPowerupResolutionSystem::ResolvePowerup()
{
    if (!PointerWentDown())
        return;
    Platform::GameObject* tile = Pick(tileLayer);
    if (!tile || !tile->GetComponent<Tile>())
        return;
    auto& world = World();
    const Entity target = EntityOf(*tile);
    if (!world.HasComponent<TileData>(target))
        return;
    const ColorTileType color = world.GetComponent<TileData>(target).Type;
    Board& board = GetBoard();
    cells.clear();
    for (const Entity entity : board.TileEntities)
    {
        // The null test comes first, so components are looked up only for cells that hold an
        // entity.
        if (entity.IsNull() || !world.HasComponent<TileData>(entity) ||
            world.GetComponent<TileData>(entity).Type != color)
            continue;
        const TilePosition position = world.GetComponent<TilePosition>(entity);
        cells.push_back(board.Index(position.X, position.Y));
    }
    const TilePosition tapped = world.GetComponent<TilePosition>(target);
    // The sweep reads its objects from TileGos, so it must run before the clear destroys those
    // tiles.
    Sweep(board.Index(tapped.X, tapped.Y));
    TileUtils::DestroyTiles(cells, board, World(), ClearCause::Powerup);
    OnResolvedPowerup();
}

// Sparks from the tapped tile reach the tiles of its colour in turn.
void ColorBombPowerupResolutionSystem::Sweep(int from)
{
    PowerupEffect* effect = Effect();
    // Without an effect the sparks are skipped and the clear still goes ahead.
    if (!effect)
        return;
    struck.clear();
    for (const int cell : cells)
        struck.push_back(GetBoard().TileGos[std::size_t(cell)]);
    effect->PlaySweep(struck, CentreOf(from), CellSize());
}

} // namespace Quillaby
