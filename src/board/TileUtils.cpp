/*
 * Takes pieces off the board and raises a record for each. A piece is handled in one pattern: its
 * kind and position are read, the record is created, and the object goes back to its pool while
 * the board's entries become null. Both public ways of clearing tiles end in DestroyTile, which
 * also breaks the slot beneath. The records draw their order from one counter on the board, so the
 * sequence of calls here is the sequence they carry.
 */
#include "board/TileUtils.h"

#include "board/Slot.h"
#include "core/LevelData.h"
#include "core/components/BlockerData.h"
#include "core/components/CollectibleData.h"
#include "core/components/TileData.h"
#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CellsClearedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "pools/PooledObject.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Vector3;
using Platform::Ecs::Entity;
using Platform::Ecs::World;

namespace
{

ClearRecord NextRecord(Board& board, ClearCause cause)
{
    // The counter's old value goes into the record: at 7, this record gets 7 and the next one 8.
    return {.Cause = cause, .Order = board.RecordsRaised++};
}

void ReturnToPool(GameObject& object)
{
    auto* pooled = object.GetComponent<PooledObject>();
    assert(pooled && "a board object that did not come from a pool");
    pooled->ReturnToPool();
}

bool IsDamagedByNeighbours(const World& world, Entity entity)
{
    // Has to come before GetComponent, as colour tiles, collectibles and empty cells reach this
    // too. Grass carries the component but is turned down below.
    if (!world.HasComponent<BlockerData>(entity))
        return false;
    const BlockerType type = world.GetComponent<BlockerData>(entity).Type;
    return type == BlockerType::Stone || type == BlockerType::Wood;
}

// Calls `visit` with the cells above, below, left and right of `idx` that lie on the board.
template <class Visit> void VisitSideCells(int idx, int width, int height, Visit&& visit)
{
    // On a board 5 wide and 3 high, cell 7 is x 2, y 1, and the visits go to 2, 12, 6 and 8. The
    // tests on x matter because idx - 1 from column 0 would land at the end of the row above.
    const int y = idx / width;
    const int x = idx % width;
    if (y - 1 >= 0)
        visit(x + (y - 1) * width);
    if (y + 1 < height)
        visit(x + (y + 1) * width);
    if (x - 1 >= 0)
        visit(idx - 1);
    if (x + 1 < width)
        visit(idx + 1);
}

void ClearCell(int idx, Board& board)
{
    // Needs an object in the cell; callers check that first. Entity and object entries are emptied
    // together, so neither outlives the other.
    ReturnToPool(*board.TileGos[std::size_t(idx)]);
    board.TileEntities[std::size_t(idx)] = Entity::Null();
    board.TileGos[std::size_t(idx)] = nullptr;
}

// Breaks the slot of cell `idx` when it holds one; its record stands at `position`.
void BreakSlot(int idx, Board& board, Vector3 position, World& world, ClearCause cause)
{
    GameObject* slotObject = board.Slots[std::size_t(idx)];
    const Slot* slot = slotObject ? slotObject->GetComponent<Slot>() : nullptr;
    if (!slot)
        return;
    // Copied while the slot still belongs to the board, since the object is handed to its pool
    // before the record is made.
    const SlotType type = slot->Type;
    ReturnToPool(*slotObject);
    board.Slots[std::size_t(idx)] = nullptr;
    world.CreateEntity(SlotDestroyedEvent{type, position, NextRecord(board, cause)});
}

void CloseClear(Board& board, World& world, ClearCause cause)
{
    // Takes the next order number, so it stands after the pieces of its clear. Being marked as
    // counted already, it waits only for the pictures.
    ClearRecord record = NextRecord(board, cause);
    // No goal counts a clear as a whole.
    record.Counted = true;
    world.CreateEntity(CellsClearedEvent{record});
}

} // namespace

void TileUtils::DestroyTiles(const std::vector<int>& indices, Board& board, World& world,
                             ClearCause cause)
{
    // Every cell at most once, so a board-sized buffer holds any blast without
    // touching the heap.
    std::array<int, std::size_t(LevelData::MaxSide * LevelData::MaxSide)> blockers;
    // Only the first blockerCount entries of the buffer are set; the search for duplicates must
    // stop there.
    std::size_t blockerCount = 0;
    for (int i : indices)
    {
        // The same cells GetNeighbours gives (a null entity is no blocker), without its list.
        VisitSideCells(i, board.Width, board.Height,
                       [&](int n)
                       {
                           const auto collected = blockers.begin() + long(blockerCount);
                           if (IsDamagedByNeighbours(world, board.TileEntities[std::size_t(n)]) &&
                               std::find(blockers.begin(), collected, n) == collected)
                               blockers[blockerCount++] = n;
                       });
        const Entity entity = board.TileEntities[std::size_t(i)];
        // Blockers and holes listed in the indices are passed over, slots included. A collectible
        // gets through, but the false below keeps it in place while its slot breaks. An index
        // listed twice finds its tile gone the second time.
        if (world.HasComponent<TileData>(entity) || world.HasComponent<CollectibleData>(entity))
            DestroyTile(i, board, world, false, cause);
    }
    // Blockers wait until the tiles are done, so their records follow those of the tiles. A stone
    // beside three cleared tiles was gathered once and breaks once.
    for (std::size_t b = 0; b < blockerCount; ++b)
        DestroyBlocker(blockers[b], board, world, cause);
    CloseClear(board, world, cause);
}

void TileUtils::DestroyTile(int idx, Board& board, World& world, bool destroyCollectibles,
                            ClearCause cause)
{
    GameObject* go = board.TileGos[std::size_t(idx)];
    if (!go)
        return;
    const Entity entity = board.TileEntities[std::size_t(idx)];
    // Read before ClearCell gives the object away; the slot's record below uses it too.
    const Vector3 position = go->GetTransform().Position();
    if (world.HasComponent<TileData>(entity))
    {
        const ColorTileType color = world.GetComponent<TileData>(entity).Type;
        world.CreateEntity(TileDestroyedEvent{color, position, NextRecord(board, cause)});
        ClearCell(idx, board);
    }
    else if (destroyCollectibles && world.HasComponent<CollectibleData>(entity))
    {
        const CollectibleType kind = world.GetComponent<CollectibleData>(entity).Type;
        world.CreateEntity(CollectibleCollectedEvent{kind, position, NextRecord(board, cause)});
        ClearCell(idx, board);
    }
    // Reached whatever the cell's object was, so the slot breaks even under a piece that stays.
    BreakSlot(idx, board, position, world, cause);
}

void TileUtils::CollectLanded(int idx, Board& board, World& world)
{
    // Here true lets the collectible itself leave, unlike in DestroyTiles.
    DestroyTile(idx, board, world, true, ClearCause::Landing);
    CloseClear(board, world, ClearCause::Landing);
}

void TileUtils::DestroyBlocker(int idx, Board& board, World& world, ClearCause cause)
{
    GameObject* go = board.TileGos[std::size_t(idx)];
    if (!go)
        return;
    // An object in this cell must be a blocker, as its component is read without a check. Any
    // blocker type is taken, grass too.
    const BlockerType type =
        world.GetComponent<BlockerData>(board.TileEntities[std::size_t(idx)]).Type;
    const Vector3 position = go->GetTransform().Position();
    world.CreateEntity(BlockerDestroyedEvent{type, position, NextRecord(board, cause)});
    ClearCell(idx, board);
}

void TileUtils::DestroySlot(GameObject& slot, Board& board, World& world, ClearCause cause)
{
    const auto found = std::find(board.Slots.begin(), board.Slots.end(), &slot);
    assert(found != board.Slots.end() && "the slot is not on the board");
    const int i = int(found - board.Slots.begin());
    // The cell may have no tile to give a position, so the board's own position for the cell is
    // used.
    BreakSlot(i, board, board.TilePositions[std::size_t(i)], world, cause);
}

std::vector<int> TileUtils::GetNeighbours(int idx, const Board& board)
{
    std::vector<int> neighbours;
    VisitSideCells(idx, board.Width, board.Height,
                   [&](int n) { AddNeighbour(n, board, neighbours); });
    return neighbours;
}

void TileUtils::AddNeighbour(int idx, const Board& board, std::vector<int>& neighbours)
{
    // The index must already lie on the board, which VisitSideCells sees to for GetNeighbours.
    if (!board.TileEntities[std::size_t(idx)].IsNull())
        neighbours.push_back(idx);
}

} // namespace Quillaby
