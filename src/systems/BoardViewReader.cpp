/*
 * Copies the live board into a plain BoardView. ReadBoardView takes the size from
 * LevelCreationSystem, fills one cell per board index from the entity, object and slot arrays,
 * then adds the open goals. The three arrays share one index, so a cell's parts belong together.
 */
#include "systems/BoardViewReader.h"

#include "board/Slot.h"
#include "core/components/BlockerData.h"
#include "core/components/BoosterData.h"
#include "core/components/CollectibleData.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TileData.h"
#include "platform/ecs/World.h"
#include "systems/LevelCreationSystem.h"

namespace Quillaby
{

namespace
{

using Platform::Ecs::Entity;

BoardView::Cell ReadCell(const LevelCreationSystem& board, const Platform::Ecs::World& world,
                         std::size_t index)
{
    // Starts from a fresh cell, so nothing of the previous reading survives in the view's reused
    // storage.
    BoardView::Cell cell;
    const Entity entity = board.TileEntities[index];
    // The order of the tests matters: a hole is named before its object is looked at, so it is not
    // mistaken for an empty cell.
    if (world.HasComponent<HoleSlotData>(entity))
        cell.What = BoardView::Kind::Hole;
    else if (!board.TileGos[index])
        cell.What = BoardView::Kind::Empty;
    else if (world.HasComponent<TileData>(entity))
    {
        cell.What = BoardView::Kind::Color;
        cell.Color = world.GetComponent<TileData>(entity).Type;
        cell.HasBooster = world.HasComponent<BoosterData>(entity);
        if (cell.HasBooster)
            cell.Booster = world.GetComponent<BoosterData>(entity).Type;
    }
    else if (world.HasComponent<BlockerData>(entity))
    {
        cell.What = BoardView::Kind::Blocker;
        cell.Blocker = world.GetComponent<BlockerData>(entity).Type;
    }
    else
    {
        // What is neither colour tile nor blocker is taken for a collectible, so a new kind of
        // piece needs its own branch above.
        cell.What = BoardView::Kind::Collectible;
        cell.Collectible = world.GetComponent<CollectibleData>(entity).Type;
    }
    // The slot is read apart from the piece, so an empty cell can still report one.
    if (const Platform::GameObject* slotObject = board.Slots[index])
        if (const Slot* slot = slotObject->GetComponent<Slot>())
            cell.Slot = slot->Type;
    return cell;
}

} // namespace

void ReadBoardView(const Platform::Ecs::World& world, BoardView& view)
{
    const LevelCreationSystem& board = world.GetSystem<LevelCreationSystem>();
    view.Width = board.Width;
    view.Height = board.Height;
    view.Cells.resize(std::size_t(view.Width * view.Height));
    for (std::size_t i = 0; i < view.Cells.size(); ++i)
        view.Cells[i] = ReadCell(board, world, i);
    board.GetPlay().Goals().ReadOpen(view.Goals);
}

} // namespace Quillaby
