#pragma once

#include "core/events/TileDestroyedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every TileDestroyedEvent for the play's goals and destroys it.
class CollectTilesGoalTrackingSystem
    : public GoalTrackingSystem<TileDestroyedEvent, GoalType::CollectTiles>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;
};

} // namespace Quillaby
