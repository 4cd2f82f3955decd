#pragma once

#include "core/events/SlotDestroyedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every SlotDestroyedEvent for the play's goals and destroys it.
class CollectSlotsGoalTrackingSystem
    : public GoalTrackingSystem<SlotDestroyedEvent, GoalType::CollectSlots>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;
};

} // namespace Quillaby
