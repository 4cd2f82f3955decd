#pragma once

#include "core/events/TileDestroyedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every TileDestroyedEvent for the goals (GoalsWidget::OnTileDestroyed) and destroys it.
class CollectTilesGoalTrackingSystem : public GoalTrackingSystem<TileDestroyedEvent>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;

protected:
    void UpdateUi(GoalsWidget& widget, const TileDestroyedEvent& event) override
    {
        widget.OnTileDestroyed(event.Type);
    }
};

} // namespace Quillaby
