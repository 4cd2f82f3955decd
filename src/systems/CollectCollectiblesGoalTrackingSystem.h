#pragma once

#include "core/events/CollectibleCollectedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every CollectibleCollectedEvent for the goals (GoalsWidget::OnCollectibleCollected) and
// destroys it.
class CollectCollectiblesGoalTrackingSystem : public GoalTrackingSystem<CollectibleCollectedEvent>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;

protected:
    void UpdateUi(GoalsWidget& widget, const CollectibleCollectedEvent& event) override
    {
        widget.OnCollectibleCollected(event.Type);
    }
};

} // namespace Quillaby
