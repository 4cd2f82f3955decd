#pragma once

#include "core/IRestartable.h"
#include "core/LevelGoalData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Prefab.h"
#include "systems/IGoalsDisplay.h"

#include <vector>

namespace Quillaby
{

class GoalFlights;
class GoalWidget;
class TilePools;

// The row of the level's goals on the game screen, at "GoalsCanvas/GoalsWidget":
// one GoalWidget per goal, in goal order, as the only children of its object
// (the end-of-level popups read child i as goal i). Receives the counted
// destruction events and answers the win test.
class GoalsWidget : public Platform::Behaviour, public IRestartable, public IGoalsDisplay
{
public:
    // Set in the scene: a template whose root carries a GoalWidget.
    Platform::Prefab GoalPrefab;

    // Once per level start, after the tile pools are set up for the level.
    void Initialize(const std::vector<LevelGoalData>& goals, TilePools& tilePools);
    void AddWidget(GoalWidget& widget);
    // The pictures flying to the goals' icons, wired in the scene (may stay null).
    void SetFlights(GoalFlights* goalFlights) { flights = goalFlights; }
    // Lands every picture in the air, so the shown amounts are the goals' own.
    void LandFlights();

    void OnTileDestroyed(ColorTileType type) override;
    void OnSlotDestroyed(SlotType type) override;
    void OnBlockerDestroyed(BlockerType type) override;
    void OnCollectibleCollected(CollectibleType type) override;
    bool HasPlayerWon() const override;
    void ReadOpenGoals(std::vector<BoardView::Goal>& goals) const override;
    void OnGameRestarted() override;

    // In goal order.
    const std::vector<GoalWidget*>& Widgets() const { return widgets; }

private:
    std::vector<GoalWidget*> widgets;
    GoalFlights* flights = nullptr;
};

} // namespace Quillaby
