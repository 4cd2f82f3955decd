#pragma once

#include "core/events/BlockerDestroyedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every BlockerDestroyedEvent for the play's goals and destroys it.
class CollectBlockersGoalTrackingSystem
    : public GoalTrackingSystem<BlockerDestroyedEvent, GoalType::CollectBlockers>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;
};

} // namespace Quillaby
