#pragma once

#include "core/events/TileDestroyedEvent.h"
#include "systems/GoalTrackingSystem.h"

namespace Quillaby
{

// Counts every TileDestroyedEvent for the goals (IGoalsDisplay::OnTileDestroyed) and destroys it.
class CollectTilesGoalTrackingSystem : public GoalTrackingSystem<TileDestroyedEvent>
{
public:
    using GoalTrackingSystem::GoalTrackingSystem;

protected:
    void UpdateUi(IGoalsDisplay& widget, const TileDestroyedEvent& event) override
    {
        widget.OnTileDestroyed(event.Type);
    }
};

} // namespace Quillaby
