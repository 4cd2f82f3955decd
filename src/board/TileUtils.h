#pragma once

#include "board/Board.h"
#include "core/BlockerType.h"
#include "core/BoosterType.h"
#include "core/SlotType.h"

#include <vector>

namespace Quillaby::Platform
{
class GameObject;
namespace Ecs
{
class EntityCommandBuffer;
class EntityManager;
} // namespace Ecs
} // namespace Quillaby::Platform

namespace Quillaby
{

class ParticlePools;

// The rules by which tiles, collectibles, slots and blockers leave the board.
// They change the board's arrays in place, read components and create event
// entities at once in the entity world found in the particle pools' Services,
// and play their sounds through SoundPlayer.
class TileUtils
{
public:
    // Clears the colour tiles of `indices` and the slots under them (a
    // collectible stays, its slot breaks), then destroys once each stone and
    // wood blocker beside them; plays "TileMatch".
    static void DestroyTiles(const std::vector<int>& indices, Board& board,
                             ParticlePools& particlePools);
    // Nothing happens, the slot included, when the cell has no object.
    static void DestroyTile(int idx, Board& board, ParticlePools& particlePools,
                            bool destroyCollectibles);
    // Leaves the slot under the blocker alone.
    static void DestroyBlocker(int idx, Board& board, ParticlePools& particlePools);
    // `slot` must be one of the board's Slots.
    static void DestroySlot(Platform::GameObject& slot, Board& board, ParticlePools& particlePools);

    // Above, below, left, right: the cells that hold an entity (holes included).
    static std::vector<int> GetNeighbours(int idx, const Board& board);
    static void AddNeighbour(int idx, const Board& board, std::vector<int>& neighbours);

    static void PlaySlotSoundFx(SlotType type);
    static void PlayBlockerSoundFx(BlockerType type);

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
