#pragma once

#include "board/PlayGoals.h"
#include "core/IRestartable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Prefab.h"

#include <vector>

namespace Quillaby
{

class GoalFlights;
class GoalWidget;

// The row of the play's goals on the game screen, at "GoalsCanvas/GoalsWidget":
// one GoalWidget per goal, in goal order, as the only children of its object
// (the end-of-level popups read child i as goal i). Listens to the play's
// goals, so each count shows in the frame it is made.
class GoalsWidget : public Platform::Behaviour, public IRestartable, public PlayGoals::IListener
{
public:
    // Set in the scene: a template whose root carries a GoalWidget.
    Platform::Prefab GoalPrefab;

    // Once per level start, after the play's goals have started.
    void Initialize(PlayGoals& playGoals);
    void AddWidget(GoalWidget& widget);
    // The pictures flying to the goals' icons, wired in the scene (may stay null).
    void SetFlights(GoalFlights* goalFlights) { flights = goalFlights; }
    // Lands every picture in the air, so the shown amounts are the goals' own.
    void LandFlights();

    // A picture of the counted piece flies to the goal where pictures are
    // drawn; its amount waits for it.
    void OnGoalCounted(std::size_t goal, Platform::Vector3 from) override;
    // After the play's goals have started anew.
    void OnGameRestarted() override;

    // In goal order.
    const std::vector<GoalWidget*>& Widgets() const { return widgets; }

protected:
    void OnDestroy() override;

private:
    PlayGoals* goals = nullptr;
    std::vector<GoalWidget*> widgets;
    GoalFlights* flights = nullptr;
};

} // namespace Quillaby
