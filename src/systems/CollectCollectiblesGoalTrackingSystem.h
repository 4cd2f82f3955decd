#pragma once

#include "core/events/CollectibleCollectedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every CollectibleCollectedEvent for the goals (IGoalsDisplay::OnCollectibleCollected) and
// destroys it.
class CollectCollectiblesGoalTrackingSystem : public GoalTrackingSystem<CollectibleCollectedEvent>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;

protected:
    void UpdateUi(IGoalsDisplay& widget, const CollectibleCollectedEvent& event) override
    {
        widget.OnCollectibleCollected(event.Type);
    }
};

} // namespace Quillaby
