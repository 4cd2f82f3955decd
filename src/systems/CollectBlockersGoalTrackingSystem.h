#pragma once

#include "core/events/BlockerDestroyedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every BlockerDestroyedEvent for the goals (IGoalsDisplay::OnBlockerDestroyed) and destroys
// it.
class CollectBlockersGoalTrackingSystem : public GoalTrackingSystem<BlockerDestroyedEvent>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;

protected:
    void UpdateUi(IGoalsDisplay& widget, const BlockerDestroyedEvent& event) override
    {
        widget.OnBlockerDestroyed(event.Type);
    }
};

} // namespace Quillaby
