#pragma once

#include "core/events/CollectibleCollectedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every CollectibleCollectedEvent for the play's goals and destroys it.
class CollectCollectiblesGoalTrackingSystem
    : public GoalTrackingSystem<CollectibleCollectedEvent, GoalType::CollectCollectibles>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;
};

} // namespace Quillaby
