/*
 * Makes one GoalWidget for each goal of the level and treats them as a whole. Destruction events
 * go out to all widgets, and the win test and the list of open goals are read back from their
 * LevelGoals, not from the shown amounts. It also lands or cancels the flying pictures when the
 * shown amounts must settle or start over.
 */
#include "game/GoalsWidget.h"

#include "game/GoalFlights.h"
#include "game/GoalWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace Quillaby
{
namespace
{

// Every goal hears every counted event; each counts only what it asks for.
template <class Type>
void Broadcast(const std::vector<GoalWidget*>& widgets, void (GoalWidget::*handler)(Type),
               Type type)
{
    for (GoalWidget* widget : widgets)
        (widget->*handler)(type);
}

} // namespace

// Appends to the list, so a second call would double the goals; a restart goes through
// OnGameRestarted instead.
void GoalsWidget::Initialize(const std::vector<LevelGoalData>& goals, TilePools& tilePools)
{
    assert(widgets.empty() && "the goal widgets are made once per level start");
    for (const LevelGoalData& goal : goals)
    {
        Platform::GameObject& object = GetScene().Instantiate(GoalPrefab, &GetGameObject());
        auto* widget = object.GetComponent<GoalWidget>();
        assert(widget && "the goal template carries a GoalWidget");
        widget->Initialize(goal, tilePools);
        AddWidget(*widget);
    }
}

void GoalsWidget::AddWidget(GoalWidget& widget)
{
    widgets.push_back(&widget);
}

void GoalsWidget::OnTileDestroyed(ColorTileType type)
{
    Broadcast(widgets, &GoalWidget::OnTileDestroyed, type);
}

void GoalsWidget::OnSlotDestroyed(SlotType type)
{
    Broadcast(widgets, &GoalWidget::OnSlotDestroyed, type);
}

void GoalsWidget::OnBlockerDestroyed(BlockerType type)
{
    Broadcast(widgets, &GoalWidget::OnBlockerDestroyed, type);
}

void GoalsWidget::OnCollectibleCollected(CollectibleType type)
{
    Broadcast(widgets, &GoalWidget::OnCollectibleCollected, type);
}

// True for a level without goals. It may turn true while pictures are still flying and a label is
// above 0.
bool GoalsWidget::HasPlayerWon() const
{
    return std::all_of(widgets.begin(), widgets.end(),
                       [](const GoalWidget* widget) { return widget->IsCompleted(); });
}

void GoalsWidget::ReadOpenGoals(std::vector<BoardView::Goal>& goals) const
{
    goals.clear();
    for (const GoalWidget* widget : widgets)
    {
        const LevelGoal* goal = widget->Goal();
        if (!goal || goal->IsCompleted())
            continue;
        const LevelGoalData& data = goal->Data();
        // A random-colour goal counts the colour its widget resolved from the pools, not the
        // record's ColorTileType.
        const ColorTileType color = goal->Type() == GoalType::CollectRandomTiles
                                        ? widget->ResolvedColor()
                                        : data.ColorTileType;
        goals.push_back({goal->Type(), goal->Amount(), color, data.SlotType, data.BlockerType,
                         data.CollectibleType});
    }
}

void GoalsWidget::LandFlights()
{
    if (flights)
        flights->LandAll();
}

// Pictures are cancelled before the widgets reset; one left in the air would land on a goal that
// has already started over.
void GoalsWidget::OnGameRestarted()
{
    if (flights)
        flights->CancelAll();
    for (GoalWidget* widget : widgets)
        widget->OnGameRestarted();
}

} // namespace Quillaby
