#include "systems/ColorBombPowerupResolutionSystem.h"

#include "board/BlastEffect.h"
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

constexpr std::size_t CellsRoom = 16;

} // namespace

void ColorBombPowerupResolutionSystem::OnCreate()
{
    Listen<Event>();
    cells.reserve(CellsRoom);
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
        if (entity.IsNull() || !world.HasComponent<TileData>(entity) ||
            world.GetComponent<TileData>(entity).Type != color)
            continue;
        const TilePosition position = world.GetComponent<TilePosition>(entity);
        cells.push_back(board.Index(position.X, position.Y));
    }
    const TilePosition tapped = world.GetComponent<TilePosition>(target);
    Sweep(board.Index(tapped.X, tapped.Y));
    TileUtils::DestroyTiles(cells, board, Particles());
    OnResolvedPowerup();
}

// A flash on the tapped tile and a thin sweep from it to every tile of its
// colour (the effect shows as many as it has sweeps).
void ColorBombPowerupResolutionSystem::Sweep(int from)
{
    BlastEffect* effect = Effect();
    if (!effect)
        return;
    const Platform::Vector3 at = CentreOf(from);
    effect->PlayFlash(at);
    for (const int cell : cells)
        if (cell != from)
            effect->PlayLine(at, CentreOf(cell), CellSize() * 0.35f);
}

} // namespace Quillaby
