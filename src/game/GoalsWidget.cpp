/*
 * Builds one GoalWidget per goal and routes each counted piece to the widget with the same index.
 * It registers itself as the goals' listener in Initialize and removes itself in OnDestroy, so the
 * goals do not keep a pointer to a destroyed row.
 */
#include "game/GoalsWidget.h"

#include "board/Play.h"
#include "game/GoalFlights.h"
#include "game/GoalWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <cassert>

namespace Quillaby
{

void GoalsWidget::Initialize(PlayGoals& playGoals)
{
    assert(widgets.empty() && "the goal widgets are made once per level start");
    goals = &playGoals;
    goals->SetListener(this);
    for (std::size_t i = 0; i < goals->InOrder().size(); ++i)
    {
        Platform::GameObject& object = GetScene().Instantiate(GoalPrefab, &GetGameObject());
        auto* widget = object.GetComponent<GoalWidget>();
        assert(widget && "the goal template carries a GoalWidget");
        widget->Initialize(*goals, i);
        AddWidget(*widget);
    }
}

void GoalsWidget::AddWidget(GoalWidget& widget)
{
    widgets.push_back(&widget);
}

void GoalsWidget::OnGoalCounted(std::size_t goal, Platform::Vector3 from)
{
    if (goal >= widgets.size())
        return;
    // Launch comes first because it raises the widget's flying count, which makes UpdateAmount
    // below wait for the landing. If no picture is launched and none is in the air, the amount
    // changes at once.
    if (flights)
        flights->Launch(*widgets[goal], from);
    widgets[goal]->UpdateAmount();
}

void GoalsWidget::LandFlights()
{
    if (flights)
        flights->LandAll();
}

void GoalsWidget::OnDestroy()
{
    // Found again: the play is gone from the services once its world has ended.
    if (auto* play = GetServices().Find<Play>(); play && play->Goals().Listener() == this)
        play->Goals().SetListener(nullptr);
}

void GoalsWidget::OnGameRestarted()
{
    // Flights are cancelled before the widgets reset, so no picture from the old play lands on a
    // restarted amount.
    if (flights)
        flights->CancelAll();
    for (GoalWidget* widget : widgets)
        widget->OnGameRestarted();
}

} // namespace Quillaby
