#pragma once

#include "board/Board.h"
#include "core/BoosterType.h"
#include "core/ClearCause.h"

#include <vector>

namespace Quillaby::Platform
{
class GameObject;
namespace Ecs
{
class EntityCommandBuffer;
class EntityManager;
class World;
} // namespace Ecs
} // namespace Quillaby::Platform

namespace Quillaby
{

// The rules by which tiles, collectibles, slots and blockers leave the board.
// They change the board's arrays in place, read components and raise at once
// in `world` one record per piece that leaves (its kind, where it stood, the
// cause, the board's order): the goals count the records, a presentation
// system shows them.
class TileUtils
{
public:
    // Clears the colour tiles of `indices` and the slots under them (a
    // collectible stays, its slot breaks), then destroys once each stone and
    // wood blocker beside them; closes with a CellsClearedEvent.
    static void DestroyTiles(const std::vector<int>& indices, Board& board,
                             Platform::Ecs::World& world, ClearCause cause);
    // Nothing happens, the slot included, when the cell has no object.
    static void DestroyTile(int idx, Board& board, Platform::Ecs::World& world,
                            bool destroyCollectibles, ClearCause cause);
    // The collectible of cell `idx` reached the bottom: collects it and
    // closes with a CellsClearedEvent of its landing.
    static void CollectLanded(int idx, Board& board, Platform::Ecs::World& world);
    // Leaves the slot under the blocker alone.
    static void DestroyBlocker(int idx, Board& board, Platform::Ecs::World& world,
                               ClearCause cause);
    // `slot` must be one of the board's Slots.
    static void DestroySlot(Platform::GameObject& slot, Board& board, Platform::Ecs::World& world,
                            ClearCause cause);

    // Above, below, left, right: the cells that hold an entity (holes included).
    static std::vector<int> GetNeighbours(int idx, const Board& board);
    static void AddNeighbour(int idx, const Board& board, std::vector<int>& neighbours);

    // Gives the tile a booster of `type` unless it has one or is no Tile;
    // BoosterData is added through `buffer`. Defined with booster creation.
    static void AddBoosterToTile(Platform::GameObject& go, BoosterType type,
                                 Platform::Ecs::EntityManager& entityManager,
                                 Platform::Ecs::EntityCommandBuffer& buffer);
    // The same, adding BoosterData at once.
    static void AddBoosterToTile(Platform::GameObject& go, BoosterType type,
                                 Platform::Ecs::EntityManager& entityManager);
};

} // namespace Quillaby
