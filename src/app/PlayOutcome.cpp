/*
 * Takes a snapshot of a running play as plain values that can be compared, printed or stored.
 * PlayOutcome::Read finds the game screen in the scene and the board system in the world, then
 * gathers the rows, score, moves, goals and verdict. For the rows, BoardRows visits the cells in
 * order, CellAt gathers what the board arrays and components say of each, and CellToken::Format
 * turns that into text.
 */
#include "app/PlayOutcome.h"

#include "board/Slot.h"
#include "core/CellToken.h"
#include "core/EnumNames.h"
#include "core/GameState.h"
#include "core/components/BlockerData.h"
#include "core/components/BoosterData.h"
#include "core/components/CollectibleData.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TileData.h"
#include "game/GameScreen.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "systems/LevelCreationSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

namespace Quillaby
{

namespace
{

using Platform::Ecs::Entity;

// The first component found decides the kind, and a booster is looked for only on a colour tile.
// With none of the three the cell stays Empty, as CellAt set it.
void ReadTile(const Platform::Ecs::World& world, Entity entity, GridCell& cell)
{
    if (world.HasComponent<TileData>(entity))
    {
        cell.Tile.TileType = TileType::Color;
        cell.Tile.ColorTileType = world.GetComponent<TileData>(entity).Type;
        if (world.HasComponent<BoosterData>(entity))
            cell.Booster = world.GetComponent<BoosterData>(entity).Type;
    }
    else if (world.HasComponent<BlockerData>(entity))
    {
        cell.Tile.TileType = TileType::Blocker;
        cell.Tile.BlockerType = world.GetComponent<BlockerData>(entity).Type;
    }
    else if (world.HasComponent<CollectibleData>(entity))
    {
        cell.Tile.TileType = TileType::Collectible;
        cell.Tile.CollectibleType = world.GetComponent<CollectibleData>(entity).Type;
    }
}

// A hole is tested first, and the tile's components are read only where the board has a tile
// object. The slot is read separately, so an empty cell still reports its own.
GridCell CellAt(const LevelCreationSystem& board, const Platform::Ecs::World& world,
                std::size_t index)
{
    GridCell cell;
    const Entity entity = board.TileEntities[index];
    cell.Tile.TileType = TileType::Empty;
    if (world.HasComponent<HoleSlotData>(entity))
        cell.Tile.TileType = TileType::Hole;
    else if (board.TileGos[index])
        ReadTile(world, entity, cell);
    if (const Platform::GameObject* slotObject = board.Slots[index])
        if (const Slot* slot = slotObject->GetComponent<Slot>())
            cell.Tile.SlotType = slot->Type;
    return cell;
}

// A win is tested first and so takes precedence over a loss.
std::string Verdict(const GameScreen& screen)
{
    if (screen.PlayerWon())
        return "won";
    return screen.PlayerLost() ? "out_of_moves" : "playing";
}

} // namespace

std::vector<std::string> BoardRows(const LevelCreationSystem& board,
                                   const Platform::Ecs::World& world)
{
    std::vector<std::string> rows;
    for (int y = 0; y < board.Height; ++y)
    {
        std::string row;
        for (int x = 0; x < board.Width; ++x)
        {
            // Puts exactly Width - 1 spaces in a row, which PlayJournal relies on to count the
            // cells.
            if (x > 0)
                row += ' ';
            // Cells are stored row by row: with a width of 5, x = 2 and y = 3 give index 17.
            row += CellToken::Format(CellAt(board, world, std::size_t(x + y * board.Width)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<PlayOutcome> PlayOutcome::Read(Platform::Scene& scene, Platform::Ecs::World& world)
{
    const auto* screen = scene.FindObjectOfType<GameScreen>();
    const auto* board = world.FindSystem<LevelCreationSystem>();
    // The size test keeps the index into TileGos within range for each cell visited.
    if (!screen || !board || board->Width <= 0 ||
        board->TileGos.size() != std::size_t(board->Width * board->Height))
        return std::nullopt;
    PlayOutcome outcome;
    outcome.Board = BoardRows(*board, world);
    outcome.Score = screen->GetGameState() ? screen->GetGameState()->Score : 0;
    const auto* moves = world.FindSystem<UpdateRemainingMovesUiSystem>();
    outcome.MovesLeft = moves ? moves->NumRemainingMoves() : 0;
    // The order matters, since a PlayMark keeps the amounts without their types.
    for (const LevelGoal& goal : board->GetPlay().Goals().InOrder())
        outcome.Goals.emplace_back(std::string(EnumName(goal.Type())), goal.Amount());
    outcome.State = Verdict(*screen);
    return outcome;
}

} // namespace Quillaby
