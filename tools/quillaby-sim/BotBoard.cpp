/*
 * Takes a snapshot of a running headless game as plain values a bot can read. Read sizes the cell
 * list to the board, classifies each cell with ReadCell, then gathers the goals not yet completed
 * with ReadGoal. Cells are addressed row by row, so (x, y) lies at x + y * Width, as IsColor
 * expects.
 */
#include "BotBoard.h"

#include "app/HeadlessGame.h"
#include "board/Slot.h"
#include "core/components/BlockerData.h"
#include "core/components/BoosterData.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TileData.h"
#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/LevelGoal.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "pools/TilePools.h"
#include "systems/LevelCreationSystem.h"

#include <algorithm>

namespace Quillaby::Sim
{

namespace
{

using Platform::Ecs::Entity;

BotBoard::Cell ReadCell(const LevelCreationSystem& board, const Platform::Ecs::World& world,
                        std::size_t index)
{
    // Fields that do not fit the cell's kind keep their defaults, so Color, Booster and Blocker
    // mean something only after What and HasBooster are checked.
    BotBoard::Cell cell;
    const Entity entity = board.TileEntities[index];
    // The order decides: a hole is recognised before the missing game object that would make it
    // Empty, and whatever is neither tile nor blocker falls through to Collectible.
    if (world.HasComponent<HoleSlotData>(entity))
        cell.What = BotBoard::Kind::Hole;
    else if (!board.TileGos[index])
        cell.What = BotBoard::Kind::Empty;
    else if (world.HasComponent<TileData>(entity))
    {
        cell.What = BotBoard::Kind::Color;
        cell.Color = world.GetComponent<TileData>(entity).Type;
        cell.HasBooster = world.HasComponent<BoosterData>(entity);
        if (cell.HasBooster)
            cell.Booster = world.GetComponent<BoosterData>(entity).Type;
    }
    else if (world.HasComponent<BlockerData>(entity))
    {
        cell.What = BotBoard::Kind::Blocker;
        cell.Blocker = world.GetComponent<BlockerData>(entity).Type;
    }
    else
        cell.What = BotBoard::Kind::Collectible;
    // Read for every kind, holes included; without a slot object the type stays Normal.
    if (const Platform::GameObject* slotObject = board.Slots[index])
        if (const Slot* slot = slotObject->GetComponent<Slot>())
            cell.Slot = slot->Type;
    return cell;
}

BotBoard::Goal ReadGoal(const LevelGoal& playing, const std::vector<ColorTileType>& colors)
{
    const LevelGoalData& data = playing.Data();
    BotBoard::Goal goal{playing.Type(), playing.Amount(), data.ColorTileType,
                        data.SlotType,  data.BlockerType, data.CollectibleType};
    // The stored random colour is an index into this play's colours, wrapped to fit: with 4
    // colours, 5 picks index 1. The empty check also keeps the modulo from dividing by zero.
    if (goal.Type == GoalType::CollectRandomTiles && !colors.empty())
        goal.Color = colors[std::size_t(data.RandomColorTileType) % colors.size()];
    return goal;
}

} // namespace

void BotBoard::Read(HeadlessGame& game)
{
    const LevelCreationSystem& board = game.Board();
    const Platform::Ecs::World& world = game.World();
    Width = board.Width;
    Height = board.Height;
    Cells.resize(std::size_t(Width * Height));
    for (std::size_t i = 0; i < Cells.size(); ++i)
        Cells[i] = ReadCell(board, world, i);
    // Cleared before the early return, so a screen without goals leaves none from an earlier read.
    Goals.clear();
    const GoalsWidget* widgets = game.Screen().GetGoalsWidget();
    const auto* pools = game.Scene().FindObjectOfType<TilePools>();
    if (!widgets || !pools)
        return;
    for (const GoalWidget* widget : widgets->Widgets())
        if (const LevelGoal* goal = widget->Goal(); goal && !goal->IsCompleted())
            Goals.push_back(ReadGoal(*goal, pools->RandomizedColors()));
}

int BotBoard::BoosterCount() const
{
    return int(std::count_if(Cells.begin(), Cells.end(),
                             [](const Cell& cell) { return cell.HasBooster; }));
}

} // namespace Quillaby::Sim
