#pragma once

#include "core/events/SlotDestroyedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every SlotDestroyedEvent for the goals (IGoalsDisplay::OnSlotDestroyed) and destroys it.
class CollectSlotsGoalTrackingSystem : public GoalTrackingSystem<SlotDestroyedEvent>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;

protected:
    void UpdateUi(IGoalsDisplay& widget, const SlotDestroyedEvent& event) override
    {
        widget.OnSlotDestroyed(event.Type);
    }
};

} // namespace Quillaby
