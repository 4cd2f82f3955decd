#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/LevelGoalData.h"
#include "core/SlotType.h"
#include "game/IRestartable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Prefab.h"

#include <string_view>
#include <vector>

namespace Quillaby
{

class GoalWidget;
class TilePools;

// The row of the level's goals on the game screen, at "GoalsCanvas/GoalsWidget":
// one GoalWidget per goal, in goal order, as the only children of its object
// (the end-of-level popups read child i as goal i). Receives the counted
// destruction events and answers the win test.
class GoalsWidget : public Platform::Behaviour, public IRestartable
{
public:
    static constexpr std::string_view ScenePath = "GoalsCanvas/GoalsWidget";

    // Set in the scene: a template whose root carries a GoalWidget.
    Platform::Prefab GoalPrefab;

    // Once per level start, after the tile pools are set up for the level.
    void Initialize(const std::vector<LevelGoalData>& goals, TilePools& tilePools);
    void AddWidget(GoalWidget& widget);

    void OnTileDestroyed(ColorTileType type);
    void OnSlotDestroyed(SlotType type);
    void OnBlockerDestroyed(BlockerType type);
    void OnCollectibleCollected(CollectibleType type);

    // Every goal met; true for a level without goals.
    bool HasPlayerWon() const;
    void OnGameRestarted() override;

    // In goal order.
    const std::vector<GoalWidget*>& Widgets() const { return widgets; }

private:
    std::vector<GoalWidget*> widgets;
};

} // namespace Quillaby
