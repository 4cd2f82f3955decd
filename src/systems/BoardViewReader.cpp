#include "systems/BoardViewReader.h"

#include "board/Slot.h"
#include "core/components/BlockerData.h"
#include "core/components/BoosterData.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TileData.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/LevelGoal.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "pools/TilePools.h"
#include "systems/LevelCreationSystem.h"

namespace Quillaby
{

namespace
{

using Platform::Ecs::Entity;

BoardView::Cell ReadCell(const LevelCreationSystem& board, const Platform::Ecs::World& world,
                         std::size_t index)
{
    BoardView::Cell cell;
    const Entity entity = board.TileEntities[index];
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
        cell.What = BoardView::Kind::Collectible;
    if (const Platform::GameObject* slotObject = board.Slots[index])
        if (const Slot* slot = slotObject->GetComponent<Slot>())
            cell.Slot = slot->Type;
    return cell;
}

BoardView::Goal ReadGoal(const LevelGoal& playing, const std::vector<ColorTileType>& colors)
{
    const LevelGoalData& data = playing.Data();
    BoardView::Goal goal{playing.Type(), playing.Amount(), data.ColorTileType,
                         data.SlotType,  data.BlockerType, data.CollectibleType};
    if (goal.Type == GoalType::CollectRandomTiles && !colors.empty())
        goal.Color = colors[std::size_t(data.RandomColorTileType) % colors.size()];
    return goal;
}

} // namespace

void ReadBoardView(const Platform::Scene& scene, const Platform::Ecs::World& world, BoardView& view)
{
    const LevelCreationSystem& board = world.GetSystem<LevelCreationSystem>();
    view.Width = board.Width;
    view.Height = board.Height;
    view.Cells.resize(std::size_t(view.Width * view.Height));
    for (std::size_t i = 0; i < view.Cells.size(); ++i)
        view.Cells[i] = ReadCell(board, world, i);
    view.Goals.clear();
    const Platform::GameObject* widgets = scene.Find(GoalsWidget::ScenePath);
    const auto* goals = widgets ? widgets->GetComponent<GoalsWidget>() : nullptr;
    const auto* pools = scene.FindObjectOfType<TilePools>();
    if (!goals || !pools)
        return;
    for (const GoalWidget* widget : goals->Widgets())
        if (const LevelGoal* goal = widget->Goal(); goal && !goal->IsCompleted())
            view.Goals.push_back(ReadGoal(*goal, pools->RandomizedColors()));
}

} // namespace Quillaby
